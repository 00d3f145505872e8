--  Synchronized queues of unbounded capacity.

with System;
with Ada.Containers.Synchronized_Queue_Interfaces;
generic
   with package Queue_Interfaces is
     new Ada.Containers.Synchronized_Queue_Interfaces (<>);
   Default_Ceiling : System.Any_Priority := System.Priority'Last;
package Ada.Containers.Unbounded_Synchronized_Queues is
   pragma Preelaborate;

   package Implementation is

      type Node_Type;
      type Node_Access is access Node_Type;

      type Node_Type is record
         Element : Queue_Interfaces.Element_Type;
         Next    : Node_Access;
      end record;

      type List_Type is record
         First, Last : Node_Access;
         Length      : Count_Type := 0;
         Max_Length  : Count_Type := 0;
      end record;

   end Implementation;

   protected type Queue
     (Ceiling : System.Any_Priority := Default_Ceiling)
     with Priority => Ceiling
   is new Queue_Interfaces.Queue with

      overriding
      entry Enqueue (New_Item : in Queue_Interfaces.Element_Type);

      overriding
      entry Dequeue (Element : out Queue_Interfaces.Element_Type);

      overriding
      function Current_Use return Count_Type;

      overriding
      function Peak_Use return Count_Type;

   private

      List : Implementation.List_Type;

   end Queue;

end Ada.Containers.Unbounded_Synchronized_Queues;
