package System is
   pragma Pure;
   pragma Restrictions (No_Exception_Handlers);
   pragma Restrictions (Max_Tasks => 0);
   pragma Restrictions (No_Dependence => Ada.Text_IO);
   pragma Restrictions (No_Use_Of_Pragma => Inline);
   pragma Locking_Policy (Ceiling_Locking);
   pragma Discard_Names;
   Run_Time_Name : constant String := "Small run time";
   Executable_Extension : constant String := ".exe";
   type Address is private;
   Max_Priority : constant Positive := 30;

private

   Command_Line_Args         : constant Boolean := False;
   Configurable_Run_Time     : constant Boolean := True;
   ZCX_By_Default            : constant Boolean := True;

end System;
