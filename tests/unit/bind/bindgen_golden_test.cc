// The generated main program of a small partition, whole: a main
// procedure, a package with elaboration code in spec and body, and a
// package without body whose spec has elaboration code.
#include "bindgen_support.h"

namespace {

// Adds nothing to Bindgen_Test, so each test starts from SetUp's fresh tables, with main.ali as
// the command-line library file and lib as the only library directory.
class Bindgen_Golden : public Test_Support::Bindgen_Test {};

// The whole spec, byte for byte. The u0000N constants carry the version of each U line in the
// order the units were read (main%b, then p's body and spec, then q%s), exported as the unit name
// with B or S. The elaboration-order comment instead follows the order given to Elaborate.
const char* const Expected_Spec = R"(pragma Warnings (Off);
pragma Ada_95;
with System;
package ada_main is

   vurl_argc : Integer;
   vurl_argv : System.Address;
   vurl_envp : System.Address;

   pragma Import (C, vurl_argc);
   pragma Import (C, vurl_argv);
   pragma Import (C, vurl_envp);

   vurl_exit_status : Integer;
   pragma Import (C, vurl_exit_status);

   VURL_Version : constant String :=
                    "VURL Version: 12.2.0" & ASCII.NUL;
   pragma Export (C, VURL_Version, "__vurl_version");

   VURL_Version_Address : constant System.Address := VURL_Version'Address;
   pragma Export (C, VURL_Version_Address, "__vurl_version_address");

   Ada_Main_Program_Name : constant String := "_ada_main" & ASCII.NUL;
   pragma Export (C, Ada_Main_Program_Name, "__vurl_ada_main_program_name");

   procedure adainit;
   pragma Export (C, adainit, "adainit");

   procedure adafinal;
   pragma Export (C, adafinal, "adafinal");

   function main
     (argc : Integer;
      argv : System.Address;
      envp : System.Address)
      return Integer;
   pragma Export (C, main, "main");

   type Version_32 is mod 2 ** 32;
   u00001 : constant Version_32 := 16#11111111#;
   pragma Export (C, u00001, "mainB");
   u00002 : constant Version_32 := 16#22222222#;
   pragma Export (C, u00002, "pB");
   u00003 : constant Version_32 := 16#33333333#;
   pragma Export (C, u00003, "pS");
   u00004 : constant Version_32 := 16#44444444#;
   pragma Export (C, u00004, "qS");

   --  BEGIN ELABORATION ORDER
   --  q%s
   --  p%s
   --  p%b
   --  main%b
   --  END ELABORATION ORDER

end ada_main;
)";

// The whole body. E4, E3 and E2 are numbered as the units were read (q%s fourth, p%s third, p%b
// second), and both parts of p import the same "p_E". The adainit calls follow the elaboration
// order. The object list has one object per file in that order, then -Llib/ from the library
// directory, then -static and -lvurl. The END line keeps its three trailing spaces.
const char* const Expected_Body = R"(pragma Warnings (Off);
pragma Ada_95;
pragma Source_File_Name (ada_main, Spec_File_Name => "b~main.ads");
pragma Source_File_Name (ada_main, Body_File_Name => "b~main.adb");
pragma Suppress (Overflow_Check);

package body ada_main is

   E4 : Short_Integer; pragma Import (Ada, E4, "q_E");
   E3 : Short_Integer; pragma Import (Ada, E3, "p_E");
   E2 : Short_Integer; pragma Import (Ada, E2, "p_E");

   Local_Priority_Specific_Dispatching : constant String := "";
   Local_Interrupt_States : constant String := "";

   Is_Elaborated : Boolean := False;

   procedure adafinal is
      procedure s_stalib_adafinal;
      pragma Import (Ada, s_stalib_adafinal, "system__standard_library__adafinal");

      procedure Runtime_Finalize;
      pragma Import (C, Runtime_Finalize, "__vurl_runtime_finalize");

   begin
      if not Is_Elaborated then
         return;
      end if;
      Is_Elaborated := False;
      Runtime_Finalize;
      s_stalib_adafinal;
   end adafinal;

   type No_Param_Proc is access procedure;
   pragma Favor_Top_Level (No_Param_Proc);

   procedure adainit is
      Main_Priority : Integer;
      pragma Import (C, Main_Priority, "__gl_main_priority");
      Time_Slice_Value : Integer;
      pragma Import (C, Time_Slice_Value, "__gl_time_slice_val");
      WC_Encoding : Character;
      pragma Import (C, WC_Encoding, "__gl_wc_encoding");
      Locking_Policy : Character;
      pragma Import (C, Locking_Policy, "__gl_locking_policy");
      Queuing_Policy : Character;
      pragma Import (C, Queuing_Policy, "__gl_queuing_policy");
      Task_Dispatching_Policy : Character;
      pragma Import (C, Task_Dispatching_Policy, "__gl_task_dispatching_policy");
      Priority_Specific_Dispatching : System.Address;
      pragma Import (C, Priority_Specific_Dispatching, "__gl_priority_specific_dispatching");
      Num_Specific_Dispatching : Integer;
      pragma Import (C, Num_Specific_Dispatching, "__gl_num_specific_dispatching");
      Main_CPU : Integer;
      pragma Import (C, Main_CPU, "__gl_main_cpu");
      Interrupt_States : System.Address;
      pragma Import (C, Interrupt_States, "__gl_interrupt_states");
      Num_Interrupt_States : Integer;
      pragma Import (C, Num_Interrupt_States, "__gl_num_interrupt_states");
      Unreserve_All_Interrupts : Integer;
      pragma Import (C, Unreserve_All_Interrupts, "__gl_unreserve_all_interrupts");
      Detect_Blocking : Integer;
      pragma Import (C, Detect_Blocking, "__gl_detect_blocking");
      Default_Stack_Size : Integer;
      pragma Import (C, Default_Stack_Size, "__gl_default_stack_size");
      Bind_Env_Addr : System.Address;
      pragma Import (C, Bind_Env_Addr, "__gl_bind_env_addr");

      procedure Runtime_Initialize (Install_Handler : Integer);
      pragma Import (C, Runtime_Initialize, "__vurl_runtime_initialize");

      Finalize_Library_Objects : No_Param_Proc;
      pragma Import (C, Finalize_Library_Objects, "__vurl_finalize_library_objects");
      Binder_Sec_Stacks_Count : Natural;
      pragma Import (Ada, Binder_Sec_Stacks_Count, "__vurl_binder_ss_count");
      Default_Sized_SS_Pool : System.Address;
      pragma Import (Ada, Default_Sized_SS_Pool, "__vurl_default_ss_pool");

   begin
      if Is_Elaborated then
         return;
      end if;
      Is_Elaborated := True;
      Main_Priority := -1;
      Time_Slice_Value := -1;
      WC_Encoding := 'b';
      Locking_Policy := ' ';
      Queuing_Policy := ' ';
      Task_Dispatching_Policy := ' ';
      Priority_Specific_Dispatching :=
        Local_Priority_Specific_Dispatching'Address;
      Num_Specific_Dispatching := 0;
      Main_CPU := -1;
      Interrupt_States := Local_Interrupt_States'Address;
      Num_Interrupt_States := 0;
      Unreserve_All_Interrupts := 0;
      Detect_Blocking := 0;
      Default_Stack_Size := -1;

      Runtime_Initialize (1);

      Finalize_Library_Objects := null;

      Q'Elab_Spec;
      E4 := E4 + 1;
      P'Elab_Spec;
      P'Elab_Body;
      E3 := E3 + 1;
   end adainit;

   procedure Ada_Main_Program;
   pragma Import (Ada, Ada_Main_Program, "_ada_main");

   function main
     (argc : Integer;
      argv : System.Address;
      envp : System.Address)
      return Integer
   is
      procedure Initialize (Addr : System.Address);
      pragma Import (C, Initialize, "__vurl_initialize");

      procedure Finalize;
      pragma Import (C, Finalize, "__vurl_finalize");
      SEH : aliased array (1 .. 2) of Integer;

      Ensure_Reference : aliased System.Address := Ada_Main_Program_Name'Address;
      pragma Volatile (Ensure_Reference);

   begin
      if vurl_argc = 0 then
         vurl_argc := argc;
         vurl_argv := argv;
      end if;
      vurl_envp := envp;

      Initialize (SEH'Address);
      adainit;
      Ada_Main_Program;
      adafinal;
      Finalize;
      return (vurl_exit_status);
   end;

--  BEGIN Object file/option list
   --   ./q.o
   --   ./p.o
   --   ./main.o
   --   -Llib/
   --   -static
   --   -lvurl
--  END Object file/option list   

end ada_main;
)";

// Compares whole texts, so any change of spacing, order or trailing blanks in the writer fails
// here.
TEST_F(Bindgen_Golden, SpecAndBodyOfASmallProgram) {
  Small_Program();
  const auto [Spec, Body] = Generate();
  EXPECT_EQ(Spec, Expected_Spec);
  EXPECT_EQ(Body, Expected_Body);
}

// An empty file name makes the writer derive "b~main.ad?" from main.ali, the first command-line
// library file set in SetUp. The output must equal what the explicit name gives.
TEST_F(Bindgen_Golden, NamesDerivedFromTheMainLibraryFile) {
  Small_Program();
  Bindgen::Write_Binder_Program("", Order);
  EXPECT_EQ(Test_Support::Read_File(Dir / "b~main.ads"), Expected_Spec);
  EXPECT_EQ(Test_Support::Read_File(Dir / "b~main.adb"), Expected_Body);
}

} // namespace
