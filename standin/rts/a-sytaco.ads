--  Suspension objects: tasks waiting until an object becomes true.

package Ada.Synchronous_Task_Control is
   pragma Preelaborate (Synchronous_Task_Control);

   type Suspension_Object is limited private;

   procedure Set_True (S : in out Suspension_Object);

   procedure Set_False (S : in out Suspension_Object);

   function Current_State (S : Suspension_Object) return Boolean;

   procedure Suspend_Until_True (S : in out Suspension_Object);

private

   protected type Suspension_Object is
      entry Wait;
      procedure Set_False;
      procedure Set_True;
      function Get_Open return Boolean;
   private
      Open : Boolean := False;
   end Suspension_Object;

end Ada.Synchronous_Task_Control;
