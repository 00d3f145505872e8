--  The package System of the stand-in run time, for 64-bit RISC-V Linux.
--  The tools read the target parameters from the lines of its private part
--  exactly as they are written here: keep each at the start of its line.

package System is
pragma Pure (System);

   type Name is (SYSTEM_NAME_VURL);
   System_Name : constant Name := SYSTEM_NAME_VURL;

   --  System-dependent named numbers

   Min_Int               : constant := -2 ** 63;
   Max_Int               : constant := 2 ** 63 - 1;
   Max_Binary_Modulus    : constant := 2 ** 64;
   Max_Nonbinary_Modulus : constant := 2 ** 32 - 1;
   Max_Base_Digits       : constant := 18;
   Max_Digits            : constant := 18;
   Max_Mantissa          : constant := 63;
   Fine_Delta            : constant := 2.0 ** (-63);
   Tick                  : constant := 0.0;

   --  Storage-related declarations

   type Address is private;
   pragma Preelaborable_Initialization (Address);
   Null_Address : constant Address;

   Storage_Unit : constant := 8;
   Word_Size    : constant := 64;
   Memory_Size  : constant := 2 ** 64;

   type Bit_Order is (High_Order_First, Low_Order_First);
   Default_Bit_Order : constant Bit_Order := Low_Order_First;

   --  Priority-related declarations

   Max_Priority           : constant Positive := 97;
   Max_Interrupt_Priority : constant Positive := 98;

   subtype Any_Priority       is Integer      range  0 .. 98;
   subtype Priority           is Any_Priority range  0 .. 97;
   subtype Interrupt_Priority is Any_Priority range 98 .. 98;

   Default_Priority : constant Priority := 48;

private

   type Address is mod Memory_Size;
   Null_Address : constant Address := 0;

   --  The target parameters

   Run_Time_Name : constant String := "Stand in run time";
   Executable_Extension : constant String := "";

   Always_Compatible_Rep     : constant Boolean := True;
   Atomic_Sync_Default       : constant Boolean := True;
   Backend_Divide_Checks     : constant Boolean := False;
   Backend_Overflow_Checks   : constant Boolean := True;
   Command_Line_Args         : constant Boolean := True;
   Configurable_Run_Time     : constant Boolean := False;
   Duration_32_Bits          : constant Boolean := False;
   Denorm                    : constant Boolean := True;
   Exit_Status_Supported     : constant Boolean := True;
   Frontend_Exceptions       : constant Boolean := False;
   Machine_Overflows         : constant Boolean := False;
   Machine_Rounds            : constant Boolean := True;
   Preallocated_Stacks       : constant Boolean := False;
   Support_Aggregates        : constant Boolean := True;
   Support_Atomic_Primitives : constant Boolean := True;
   Support_Composite_Assign  : constant Boolean := True;
   Support_Composite_Compare : constant Boolean := True;
   Stack_Check_Default       : constant Boolean := False;
   Stack_Check_Limits        : constant Boolean := False;
   Stack_Check_Probes        : constant Boolean := True;
   Support_Long_Shifts       : constant Boolean := True;
   Signed_Zeros              : constant Boolean := True;
   Suppress_Standard_Library : constant Boolean := False;
   Use_Ada_Main_Program_Name : constant Boolean := False;
   ZCX_By_Default            : constant Boolean := True;

end System;
