// The elaboration routine of the generated body: the partition's settings
// handed to the run time (the full set, the few of a run time without the
// standard library, or none under -P), then the elaboration of every unit
// in the order given, each counted in its unit's counter.
#include "bind/bindgen-internal.h"
#include "core/casing.h"
#include "core/fname.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/targparm.h"
#include "libinfo/ali.h"

#include <string>

namespace Bindgen {

namespace {

using ALI::Unit;
using enum Rident::Restriction_Id;

// The first library information record holds the main unit's settings. The priority, CPU and time
// slice are read from it, and so is the character encoding when no encoding method was given.
const ALI::ALIs_Record& Main_File() {
  return ALI::ALIs[ALI::ALIs.First];
}

// True only when the partition elaboration policy letter is 'S'. The declarations, the policy
// assignment and the final calls of handler installation and task activation each test it, so
// whatever is called is also declared.
bool Sequential_Policy() {
  return ALI::Partition_Elaboration_Policy == 'S';
}

// The stack-limit declaration and its call in the tail both test this, so the procedure is
// declared exactly when it is called.
bool Stack_Limit_Condition() {
  return Targparm::Stack_Check_Limits && (Targparm::Stack_Check_Default || ALI::Any_Stack_Check);
}

// A variable and the import of its link name.
void Write_Import(std::string_view Declaration, std::string_view Convention,
                  std::string_view Variable, std::string_view Link) {
  Write_Line("      " + std::string(Declaration));
  Write_Line("      pragma Import (" + std::string(Convention) + ", " + std::string(Variable) +
             ", \"" + std::string(Link) + "\");");
}

// Last_Empty_Line only decides the blank line after the task-activation block. Form S passes true
// and Form N passes false. Each block is guarded by the same test as its call in
// Write_Common_Tail.
void Write_Handler_Declarations(bool Last_Empty_Line) {
  if (Uses_Interrupts && Sequential_Policy()) {
    Write_Line("      procedure Install_Restricted_Handlers_Sequential;");
    Write_Line("      pragma Import (C,Install_Restricted_Handlers_Sequential, "
               "\"__vurl_attach_all_handlers\");");
    Write_Empty_Line();
  }
  // The policy variable is imported only under this test, and Write_Partition_Policy_Assignment
  // uses the same one, so the assignment never names an undeclared variable.
  if (Uses_Restricted_Stages && Sequential_Policy()) {
    Write_Import("Partition_Elaboration_Policy : Character;", "C", "Partition_Elaboration_Policy",
                 "__vurl_partition_elaboration_policy");
    Write_Empty_Line();
    Write_Line("      procedure Activate_All_Tasks_Sequential;");
    Write_Line("      pragma Import (C, Activate_All_Tasks_Sequential, "
               "\"__vurl_activate_all_tasks\");");
    if (Last_Empty_Line) {
      Write_Empty_Line();
    }
  }
}

void Write_Start_Slave_CPUs_Declaration() {
  Write_Line("      procedure Start_Slave_CPUs;");
  Write_Line("      pragma Import (C, Start_Slave_CPUs, \"__vurl_start_slave_cpus\");");
}

void Write_Stack_Limit_Declaration() {
  Write_Empty_Line();
  Write_Line("      procedure Initialize_Stack_Limit;");
  Write_Line("      pragma Import (C, Initialize_Stack_Limit, \"__vurl_initialize_stack_limit\");");
}

// Same condition as the import in Write_Handler_Declarations. For example, policy 'S' writes
// "Partition_Elaboration_Policy := 'S';".
void Write_Partition_Policy_Assignment() {
  if (Uses_Restricted_Stages && Sequential_Policy()) {
    Write_Line("      Partition_Elaboration_Policy := '" +
               std::string(1, ALI::Partition_Elaboration_Policy) + "';");
  }
}

// ---------------------------------------------------------------------------
// Form S: a run time without the standard library.

void Write_Form_S() {
  // Each optional value is both imported and assigned only when set. A value of -1 means unset for
  // the priority, the CPU and the default stack size.
  const ALI::ALIs_Record& M = Main_File();
  if (M.Main_Priority != -1) {
    Write_Import("Main_Priority : Integer;", "C", "Main_Priority", "__gl_main_priority");
    Write_Empty_Line();
  }
  if (M.Main_CPU != -1) {
    Write_Import("Main_CPU : Integer;", "C", "Main_CPU", "__gl_main_cpu");
    Write_Empty_Line();
  }
  Write_Handler_Declarations(true);
  if (Uses_Multiprocessor_Primitives) {
    Write_Start_Slave_CPUs_Declaration();
    Write_Empty_Line();
  }
  if (Opt::Default_Primary_Stack_Size != -1) {
    Write_Import("Default_Stack_Size : Integer;", "C", "Default_Stack_Size",
                 "__gl_default_stack_size");
  }
  if (Stack_Limit_Condition()) {
    Write_Stack_Limit_Declaration();
  }
  // The stack count is imported whenever the secondary stack unit is in use. The size and pool are
  // imported only when Sec_Stack_Used, matching the statements below.
  if (Uses_Secondary_Stack_Unit) {
    Write_Import("Binder_Sec_Stacks_Count : Natural;", "Ada", "Binder_Sec_Stacks_Count",
                 "__vurl_binder_ss_count");
    Write_Empty_Line();
    if (Opt::Sec_Stack_Used) {
      Write_Import("Default_Secondary_Stack_Size : System.Parameters.Size_Type;", "C",
                   "Default_Secondary_Stack_Size", "__vurl_default_ss_size");
      Write_Import("Default_Sized_SS_Pool : System.Address;", "Ada", "Default_Sized_SS_Pool",
                   "__vurl_default_ss_pool");
      Write_Empty_Line();
    }
  }

  // From here on the declarations are closed and statements follow; the common tail continues this
  // statement part.
  Write_Line("   begin");
  if (Opt::Default_Primary_Stack_Size != -1) {
    Write_Line("      Default_Stack_Size := " + std::to_string(Opt::Default_Primary_Stack_Size) +
               ";");
  }
  if (M.Main_Priority != -1) {
    Write_Line("      Main_Priority := " + std::to_string(M.Main_Priority) + ";");
  }
  if (M.Main_CPU != -1) {
    Write_Line("      Main_CPU := " + std::to_string(M.Main_CPU) + ";");
  }
  Write_Partition_Policy_Assignment();
  // The null statement is written when the priority, the CPU, the stack size and restricted stages
  // are all absent from this part.
  if (M.Main_Priority == -1 && Opt::Default_Primary_Stack_Size == -1 && M.Main_CPU == -1 &&
      !Uses_Restricted_Stages) {
    Write_Line("      null;");
  }
  // With Sec_Stack_Used, the main package body is elaborated before the secondary stack values are
  // set. Otherwise only the count is set, to 0.
  if (Uses_Secondary_Stack_Unit) {
    if (Opt::Sec_Stack_Used) {
      Write_Empty_Line();
      Write_Line("      " + Ada_Main + "'Elab_Body;");
      Write_Line("      Default_Secondary_Stack_Size := " + Secondary_Stack_Size() + ";");
      Write_Line("      Binder_Sec_Stacks_Count := " + std::to_string(Secondary_Stack_Count) + ";");
      Write_Line("      Default_Sized_SS_Pool := Sec_Default_Sized_Stacks'Address;");
      Write_Empty_Line();
    } else {
      Write_Line("      Binder_Sec_Stacks_Count := 0;");
    }
  }
}

// ---------------------------------------------------------------------------
// Form N: the full run time.

// The restrictions record. The Set and Violated blocks hold every
// restriction of the summary, eight a line; the Value, Count and Unknown
// blocks the counted ones, as the library information reader keeps them.
void Write_Boolean_Block(const ALI::Per_Restriction<bool>& Values) {
  // Values go eight to a line, with later lines indented 11 spaces. With 20 positions, lines are
  // flushed after J = 7 and J = 15. At J = 19 the trailing ", " becomes ")," and the final
  // Write_Line writes those 4 values. When the count is a multiple of 8, the last position takes
  // the first branch, so no empty line is written.
  std::string Line = "          (";
  for (int J = 0; J < ALI::Summary_Positions; ++J) {
    Line += Values.Of[J] ? "True, " : "False, ";
    if (J == ALI::Summary_Positions - 1) {
      Line.replace(Line.size() - 2, 2, "),");
    } else if ((J + 1) % 8 == 0) {
      Write_Line(Line);
      Line = std::string(11, ' ');
    }
  }
  Write_Line(Line);
}

// The values are joined with ", " and the trailing separator is replaced by Last. For example {1,
// 0} with Last ")," gives "1, 0),". At least one counted position is assumed.
template <typename T>
std::string Counted_Values(const ALI::Per_Counted_Restriction<T>& Values, std::string_view Last) {
  std::string Line;
  for (int J = 0; J < ALI::Counted_Positions; ++J) {
    // Booleans are written as the Ada literals True and False, and numbers by std::to_string.
    if constexpr (std::is_same_v<T, bool>) {
      Line += Values.Of[J] ? "True, " : "False, ";
    } else {
      Line += std::to_string(Values.Of[J]) + ", ";
    }
  }
  Line.replace(Line.size() - 2, 2, Last);
  return Line;
}

// The aggregate is written component by component. Only the Unknown block closes the record with
// "))", followed by ";".
void Write_Restrictions_Record() {
  const ALI::Restriction_Summary& R = ALI::Cumulative_Restrictions;
  Write_Line("      System.Restrictions.Run_Time_Restrictions :=");
  Write_Line("        (Set =>");
  Write_Boolean_Block(R.Set);
  Write_Line("         Value => (" + Counted_Values(R.Value, "),"));
  Write_Line("         Violated =>");
  Write_Boolean_Block(R.Violated);
  Write_Line("         Count => (" + Counted_Values(R.Count, "),"));
  Write_Line("         Unknown => (" + Counted_Values(R.Unknown, "))") + ";");
}

// An explicit method from 1 to 6 picks a letter of "huse8b": method 5 gives Letters[4], that is
// '8'. Out-of-range methods and partitions without a main subprogram give 'b'. Otherwise the main
// file's recorded encoding is used.
char Encoding_Letter() {
  if (Opt::Wide_Encoding_Method_Specified) {
    constexpr std::string_view Letters = "huse8b";
    const int Method = Opt::Wide_Encoding_Method;
    return Method >= 1 && Method <= 6 ? Letters[static_cast<size_t>(Method - 1)] : 'b';
  }
  if (Opt::No_Main_Subprogram) {
    return 'b';
  }
  return Main_File().Wide_Character_Encoding;
}

// Unlike Form S, the twelve table entries are always imported with convention C and always
// assigned in Write_Form_N_Statements. The later imports are conditional.
void Write_Form_N_Declarations() {
  struct Global {
    std::string_view Declaration;
    std::string_view Variable;
    std::string_view Link;
  };
  const Global Leading[] = {
      {"Main_Priority : Integer;", "Main_Priority", "__gl_main_priority"},
      {"Time_Slice_Value : Integer;", "Time_Slice_Value", "__gl_time_slice_val"},
      {"WC_Encoding : Character;", "WC_Encoding", "__gl_wc_encoding"},
      {"Locking_Policy : Character;", "Locking_Policy", "__gl_locking_policy"},
      {"Queuing_Policy : Character;", "Queuing_Policy", "__gl_queuing_policy"},
      {"Task_Dispatching_Policy : Character;", "Task_Dispatching_Policy",
       "__gl_task_dispatching_policy"},
      {"Priority_Specific_Dispatching : System.Address;", "Priority_Specific_Dispatching",
       "__gl_priority_specific_dispatching"},
      {"Num_Specific_Dispatching : Integer;", "Num_Specific_Dispatching",
       "__gl_num_specific_dispatching"},
      {"Main_CPU : Integer;", "Main_CPU", "__gl_main_cpu"},
      {"Interrupt_States : System.Address;", "Interrupt_States", "__gl_interrupt_states"},
      {"Num_Interrupt_States : Integer;", "Num_Interrupt_States", "__gl_num_interrupt_states"},
      {"Unreserve_All_Interrupts : Integer;", "Unreserve_All_Interrupts",
       "__gl_unreserve_all_interrupts"},
  };
  for (const Global& G : Leading) {
    Write_Import(G.Declaration, "C", G.Variable, G.Link);
  }
  // The symbolic flag is imported only inside the traceback case, matching its assignment.
  if (Opt::Exception_Tracebacks) {
    Write_Import("Exception_Tracebacks : Integer;", "C", "Exception_Tracebacks",
                 "__gl_exception_tracebacks");
    if (Opt::Symbolic_Tracebacks) {
      Write_Import("Exception_Tracebacks_Symbolic : Integer;", "C", "Exception_Tracebacks_Symbolic",
                   "__gl_exception_tracebacks_symbolic");
    }
  }
  Write_Import("Detect_Blocking : Integer;", "C", "Detect_Blocking", "__gl_detect_blocking");
  Write_Import("Default_Stack_Size : Integer;", "C", "Default_Stack_Size",
               "__gl_default_stack_size");
  // The size is imported only with Sec_Stack_Used, while the stack count and pool below are always
  // imported. The statements assign all three only with Sec_Stack_Used.
  if (Opt::Sec_Stack_Used) {
    Write_Import("Default_Secondary_Stack_Size : System.Parameters.Size_Type;", "C",
                 "Default_Secondary_Stack_Size", "__vurl_default_ss_size");
  }
  if (Opt::Leap_Seconds_Support) {
    Write_Import("Leap_Seconds_Support : Integer;", "C", "Leap_Seconds_Support",
                 "__gl_leap_seconds_support");
  }
  Write_Import("Bind_Env_Addr : System.Address;", "C", "Bind_Env_Addr", "__gl_bind_env_addr");
  if (Opt::XDR_Stream) {
    Write_Import("XDR_Stream : Integer;", "C", "XDR_Stream", "__gl_xdr_stream");
  }
  Write_Empty_Line();
  // Runtime_Initialize is the last statement Write_Form_N_Statements writes, after every setting
  // has been assigned.
  Write_Line("      procedure Runtime_Initialize (Install_Handler : Integer);");
  Write_Line("      pragma Import (C, Runtime_Initialize, \"__vurl_runtime_initialize\");");
  Write_Handler_Declarations(false);
  if (Uses_Multiprocessor_Primitives) {
    Write_Start_Slave_CPUs_Declaration();
  }
  // The No_Param_Proc type used here is declared by Emit_Adainit whenever Form N is reached
  // without a configurable run time.
  if (!Targparm::Configurable_Run_Time) {
    Write_Empty_Line();
    Write_Import("Finalize_Library_Objects : No_Param_Proc;", "C", "Finalize_Library_Objects",
                 "__vurl_finalize_library_objects");
  }
  if (Stack_Limit_Condition()) {
    Write_Stack_Limit_Declaration();
  }
  if (Uses_Dispatching_Domains) {
    Write_Line("      procedure Freeze_Dispatching_Domains;");
    Write_Line("      pragma Import");
    Write_Line("        (Ada, Freeze_Dispatching_Domains, \"__vurl_freeze_dispatching_domains\");");
  }
  Write_Import("Binder_Sec_Stacks_Count : Natural;", "Ada", "Binder_Sec_Stacks_Count",
               "__vurl_binder_ss_count");
  Write_Import("Default_Sized_SS_Pool : System.Address;", "Ada", "Default_Sized_SS_Pool",
               "__vurl_default_ss_pool");
  Write_Empty_Line();
}

// The Is_Elaborated test makes a second call of the routine return at once, so units are
// elaborated only once through it.
void Write_Form_N_Statements() {
  const ALI::ALIs_Record& M = Main_File();
  Write_Line("   begin");
  Write_Line("      if Is_Elaborated then");
  Write_Line("         return;");
  Write_Line("      end if;");
  Write_Line("      Is_Elaborated := True;");
  if (Restriction_Set(NO_STANDARD_ALLOCATORS_AFTER_ELABORATION)) {
    Write_Line("      System.Elaboration_Allocators.Mark_Start_Of_Elaboration;");
  }
  Write_Line("      Main_Priority := " + std::to_string(M.Main_Priority) + ";");
  // An unset time slice (-1) becomes 0 under dispatching policy 'F'; otherwise the main file's
  // value is kept as is.
  const int32_t Time_Slice =
      ALI::Partition_Task_Dispatching_Policy == 'F' && M.Time_Slice == -1 ? 0 : M.Time_Slice;
  Write_Line("      Time_Slice_Value := " + std::to_string(Time_Slice) + ";");
  Write_Line("      WC_Encoding := '" + std::string(1, Encoding_Letter()) + "';");
  Write_Line("      Locking_Policy := '" + std::string(1, ALI::Partition_Locking_Policy) + "';");
  Write_Line("      Queuing_Policy := '" + std::string(1, ALI::Partition_Queuing_Policy) + "';");
  Write_Line("      Task_Dispatching_Policy := '" +
             std::string(1, ALI::Partition_Task_Dispatching_Policy) + "';");
  Write_Partition_Policy_Assignment();
  if (Uses_Restrictions_Unit) {
    Write_Restrictions_Record();
  }
  Write_Line("      Priority_Specific_Dispatching :=");
  Write_Line("        Local_Priority_Specific_Dispatching'Address;");
  // The count is written as Last() + 1: for example, Last() of 2 writes 3 and Last() of -1 writes
  // 0.
  Write_Line("      Num_Specific_Dispatching := " + std::to_string(PSD_Pragma_Settings.Last() + 1) +
             ";");
  Write_Line("      Main_CPU := " + std::to_string(M.Main_CPU) + ";");
  Write_Line("      Interrupt_States := Local_Interrupt_States'Address;");
  Write_Line("      Num_Interrupt_States := " + std::to_string(IS_Pragma_Settings.Last() + 1) +
             ";");
  Write_Line(std::string("      Unreserve_All_Interrupts := ") +
             (ALI::Any_Unreserve_All_Interrupts ? "1" : "0") + ";");
  if (Opt::Exception_Tracebacks) {
    Write_Line("      Exception_Tracebacks := 1;");
    if (Opt::Symbolic_Tracebacks) {
      Write_Line("      Exception_Tracebacks_Symbolic := 1;");
    }
  }
  Write_Line(std::string("      Detect_Blocking := ") + (Opt::Detect_Blocking ? "1" : "0") + ";");
  Write_Line("      Default_Stack_Size := " + std::to_string(Opt::Default_Primary_Stack_Size) +
             ";");
  if (Opt::Leap_Seconds_Support) {
    Write_Line("      Leap_Seconds_Support := 1;");
  }
  if (Opt::XDR_Stream) {
    Write_Line("      XDR_Stream := 1;");
  }
  // Bind_Env_Addr is always imported but assigned only when the bind environment table was
  // written.
  if (Bind_Environment_Written) {
    Write_Line("      Bind_Env_Addr := Bind_Env'Address;");
  }
  Write_Empty_Line();
  if (Opt::Sec_Stack_Used) {
    Write_Line("      " + Ada_Main + "'Elab_Body;");
    Write_Line("      Default_Secondary_Stack_Size := " + Secondary_Stack_Size() + ";");
    Write_Line("      Binder_Sec_Stacks_Count := " + std::to_string(Secondary_Stack_Count) + ";");
    // With no default-sized secondary stacks the pool address is System.Null_Address.
    Write_Line(
        std::string("      Default_Sized_SS_Pool := ") +
        (Secondary_Stack_Count > 0 ? "Sec_Default_Sized_Stacks'Address;" : "System.Null_Address;"));
    Write_Empty_Line();
  }
  Write_Line("      Runtime_Initialize (1);");
}

// ---------------------------------------------------------------------------
// The common tail

// The unit's name as the elaboration call writes it: decoded, its "%s" or
// "%b" replaced by the attribute, in the unit's casing.
std::string Elaboration_Call_Name(Unit_Entry_Index U) {
  // The decoded name ends in "%s" or "%b". A final 's' marks a spec, and dropping the last two
  // characters removes the suffix. For example "p.q%b" becomes "p.q'elab_body". In Mirkelan mode a
  // subprogram unit (kind 's') gets 'elab_subp_body instead. The shared buffer uses 1-based
  // indexing and is copied out before return, since later buffer use overwrites it.
  const ALI::Unit_Record& R = Unit[U];
  Namet::Load_Decoded_Name_Bracketed(R.Unit_Name);
  Namet::Text_Buffer& B = Namet::Shared_Name_Buffer;
  const bool Spec = B.Length >= 1 && B[B.Length] == 's';
  // Names shorter than two characters are cut to length 0 rather than becoming negative.
  B.Length = B.Length >= 2 ? B.Length - 2 : 0;
  Namet::Shared_Buffer_Add_Text(Spec                                       ? "'elab_spec"
                                : Opt::Mirkelan_Mode && R.Unit_Kind == 's' ? "'elab_subp_body"
                                                                           : "'elab_body");
  Casing::Apply_Casing_To_Shared_Buffer(R.Identifier_Casing);
  return std::string(B.Text());
}

// Whether the call of a unit with elaboration code is guarded by a test of
// its counter; the checks of the No_Multiple_Elaboration restriction.
bool Check_Flag(Unit_Entry_Index S) {
  if (Opt::Mirkelan_Mode) {
    return false;
  }
  if (Restriction_Set(NO_MULTIPLE_ELABORATION)) {
    if (Opt::Force_Elaboration_Flag_Checks) {
      Osint::Stop_With_Error("-F (force elaboration checks) switch not allowed with restriction "
                             "No_Multiple_Elaboration active");
    }
    if (Opt::Stand_Alone_Interface_Seen) {
      Osint::Stop_With_Error(
          "binding of interfaced libraries not allowed with restriction No_Multiple_Elaboration "
          "active");
    }
    if (!Opt::Bind_Main_Program) {
      Osint::Stop_With_Error(
          "non-Ada main program not allowed with restriction No_Multiple_Elaboration active");
    }
    return false;
  }
  return Unit[S].Elab_Counter && (Opt::Force_Elaboration_Flag_Checks ||
                                  Opt::Stand_Alone_Interface_Seen || !Opt::Bind_Main_Program);
}

// Units are visited in the computed order. Each counter is named by the spec's unit number, so a
// spec and its body share one counter.
void Write_Elaboration_Calls() {
  const Bindo::Unit_Order& Order = *Current_Order;
  for (int32_t J = Order.First; J <= Order.Last(); ++J) {
    const Unit_Entry_Index U = Order[J];
    const ALI::Unit_Record& R = Unit[U];
    // Predefined units in no-run-time mode and stand-alone library interface units get neither a
    // call nor an increment.
    if ((Opt::No_Run_Time_Mode && Fname::Is_Predefined_File(R.Source_File)) || R.SAL_Interface) {
      continue;
    }
    const Unit_Entry_Index S = Spec_Of(U);
    const std::string Number = Unit_Number(S);
    const std::string Increment = "      E" + Number + " := E" + Number + " + 1;";
    const bool Body_Role =
        R.Role == ALI::Unit_Role::IS_BODY || R.Role == ALI::Unit_Role::IS_BODY_ONLY;
    // A unit without elaboration code gets no call. Its counter is raised only for roles IS_BODY
    // and IS_SPEC_ONLY, so a spec and body pair counts once, through the body. A Mirkelan
    // subprogram body (kind 's') still gets its call.
    if (R.No_Elab_Code && !(Opt::Mirkelan_Mode && Body_Role && R.Unit_Kind == 's')) {
      if (!Opt::Mirkelan_Mode &&
          (R.Role == ALI::Unit_Role::IS_BODY || R.Role == ALI::Unit_Role::IS_SPEC_ONLY) &&
          Unit[S].Elab_Counter) {
        Write_Line(Increment);
      }
      continue;
    }
    const bool Guarded = Check_Flag(S);
    if (Guarded) {
      Write_Line("      if E" + Number + " = 0 then");
    }
    Write_Line((Guarded ? "         " : "      ") + Elaboration_Call_Name(U) + ";");
    if (Guarded) {
      Write_Line("      end if;");
    }
    // After a call, the counter is raised for every role except IS_SPEC. A spec with a body leaves
    // the increment to that body.
    if (R.Role != ALI::Unit_Role::IS_SPEC && !Opt::Mirkelan_Mode && Unit[S].Elab_Counter) {
      Write_Line(Increment);
    }
  }
}

// Scalar initialization and the stack limit come before any unit is elaborated. The
// post-elaboration steps follow the calls in a fixed order: allocator marking, domain freezing,
// handler installation, task activation, then slave CPUs.
void Write_Common_Tail() {
  if (ALI::Any_Init_Scalars) {
    Write_Empty_Line();
    Write_Line(std::string("      System.Scalar_Values.Initialize ('") +
               Opt::Initialize_Scalars_Mode1 + "', '" + Opt::Initialize_Scalars_Mode2 + "');");
  }
  if (Stack_Limit_Condition()) {
    Write_Empty_Line();
    Write_Line("      Initialize_Stack_Limit;");
  }
  // Mirkelan mode writes neither finalization setup nor post-elaboration steps, only the calls.
  if (!Opt::Mirkelan_Mode) {
    if (!Opt::Bind_For_Library && !Targparm::Configurable_Run_Time &&
        !Targparm::Suppress_Standard_Library) {
      Write_Empty_Line();
      Write_Line(Finalize_Library_Written
                     ? "      Finalize_Library_Objects := finalize_library'access;"
                     : "      Finalize_Library_Objects := null;");
    }
    Write_Empty_Line();
  }
  Write_Elaboration_Calls();
  if (!Opt::Mirkelan_Mode) {
    if (Restriction_Set(NO_STANDARD_ALLOCATORS_AFTER_ELABORATION)) {
      Write_Line("      System.Elaboration_Allocators.Mark_End_Of_Elaboration;");
    }
    if (Uses_Dispatching_Domains) {
      Write_Line("      Freeze_Dispatching_Domains;");
    }
    // Handler installation and task activation come after every unit has been elaborated, each
    // guarded as in Write_Handler_Declarations.
    if (Sequential_Policy()) {
      if (Uses_Interrupts) {
        Write_Line("      Install_Restricted_Handlers_Sequential;");
      }
      if (Uses_Restricted_Stages) {
        Write_Line("      Activate_All_Tasks_Sequential;");
      }
    }
    if (Uses_Multiprocessor_Primitives) {
      Write_Line("      Start_Slave_CPUs;");
    }
  }
  // The routine is closed under the same Init_Name used to open it in Emit_Adainit.
  Write_Line("   end " + std::string(Init_Name()) + ";");
  Write_Empty_Line();
}

} // namespace

// There are three statement forms. Mirkelan mode writes only "begin", a suppressed standard
// library takes Form S, and otherwise Form N writes its declarations and statements.
// Write_Common_Tail then adds the elaboration calls and closes the routine in every case.
void Emit_Adainit() {
  if (!Targparm::Suppress_Standard_Library && !Opt::Mirkelan_Mode &&
      !Targparm::Configurable_Run_Time) {
    Write_Line("   type No_Param_Proc is access procedure;");
    Write_Line("   pragma Favor_Top_Level (No_Param_Proc);");
    Write_Empty_Line();
  }
  Write_Line("   procedure " + std::string(Init_Name()) + " is");
  // Mirkelan mode writes no declarations, so the tail's statements follow "begin" directly.
  if (Opt::Mirkelan_Mode) {
    Write_Line("   begin");
  } else if (Targparm::Suppress_Standard_Library) {
    Write_Form_S();
  } else {
    Write_Form_N_Declarations();
    Write_Form_N_Statements();
  }
  Write_Common_Tail();
}

} // namespace Bindgen
