// The writer of the generated main program: the facts gathered before
// writing, the named values of the text, the name of the generated package,
// the package spec, and the order of the sections of the body.
#include "bind/bindgen.h"

#include "bind/bindgen-internal.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/targparm.h"
#include "core/vurlvsn.h"
#include "libinfo/ali.h"

#include <cstdio>
#include <string>
#include <unordered_set>

namespace Bindgen {

// Indexed by interrupt number, each entry the state character a library file recorded for it.
// Gather_Pragma_Settings fills the entries no file names with 'n'. Initialize_Tables empties the
// table, and Gather_Facts empties it again before each fill.
constinit Table::Table<char, int32_t> IS_Pragma_Settings(0, 100, 200, "IS_Pragma_Settings");
// Indexed by priority, each entry the dispatching-policy character recorded for it.
// Gather_Pragma_Settings fills the priorities no range covers with 'F'.
constinit Table::Table<char, int32_t> PSD_Pragma_Settings(0, 100, 200, "PSD_Pragma_Settings");
// The generated package's name. Pick_Main_Package_Name sets it, and both the spec and the body use
// it for their "package" and "end" lines.
constinit std::string Ada_Main;
// Points at the order being written only while Write_Binder_Program runs. It is set at its start
// and set back to nullptr after the body file is closed.
const Bindo::Unit_Order* Current_Order = nullptr;

void Reset_Bind_Environment(); // bindgen-body.cc

namespace {

using ALI::ALIs;
using ALI::Unit;

// The unit's name as stored, with its "%s" or "%b".
std::string Full_Name(Unit_Entry_Index U) {
  return Namet::Name_Text(Unit[U].Unit_Name);
}

// The unit's name less its "%s" or "%b".
std::string Bare_Name(Unit_Entry_Index U) {
  std::string N = Full_Name(U);
  // Drops the two-character "%s"/"%b" tail, so "pkg.child%b" becomes "pkg.child". A name shorter
  // than two characters becomes empty instead of underflowing the size.
  N.resize(N.size() >= 2 ? N.size() - 2 : 0);
  return N;
}

// Copies Name and puts By in place of each '.', so "a.b" with "__" gives "a__b".
std::string Replace_Dots(std::string_view Name, std::string_view By) {
  std::string Result;
  for (char C : Name) {
    if (C == '.') {
      Result += By;
    } else {
      Result += C;
    }
  }
  return Result;
}

// ---------------------------------------------------------------------------
// Facts

void Gather_Pragma_Settings() {
  // Folds every library file's interrupt states and dispatching ranges into the two tables. A
  // later file overwrites an earlier file's entry for the same interrupt or priority.
  for (ALI::Library_Info_Index J = ALIs.First; J <= ALIs.Last(); ++J) {
    for (auto K = ALIs[J].First_Interrupt_State; K <= ALIs[J].Last_Interrupt_State; ++K) {
      const ALI::Interrupt_State_Record& S = ALI::Interrupt_States[K];
      // Grows the table with 'n' until its last index reaches this interrupt. The interrupts
      // skipped in between then read 'n'.
      while (IS_Pragma_Settings.Last() < S.Interrupt) {
        IS_Pragma_Settings.Add_Item('n');
      }
      IS_Pragma_Settings[S.Interrupt] = S.State;
    }
    for (auto K = ALIs[J].First_Dispatching_Range; K <= ALIs[J].Last_Dispatching_Range; ++K) {
      const ALI::Specific_Dispatching_Record& D = ALI::Priority_Specific_Dispatching[K];
      // Grows the table with 'F' up to the range's last priority. Every priority from
      // First_Priority to Last_Priority then takes the range's policy.
      while (PSD_Pragma_Settings.Last() < D.Last_Priority) {
        PSD_Pragma_Settings.Add_Item('F');
      }
      for (int32_t P = D.First_Priority; P <= D.Last_Priority; ++P) {
        PSD_Pragma_Settings[P] = D.Policy;
      }
    }
  }
}

void Gather_Closure_Flags(const Bindo::Unit_Order& Order) {
  struct Flag_Unit {
    bool* Flag;
    std::string_view Name;
  };
  // A flag is set only when its exact stored name, the spec form ending in "%s", is in the order.
  // A body of the same unit does not set it.
  const Flag_Unit Flags[] = {
      {&Uses_Tasking, "system.os_interface%s"},
      {&Uses_Restricted_Stages, "system.tasking.restricted.stages%s"},
      {&Uses_Interrupts, "system.interrupts%s"},
      {&Uses_Dispatching_Domains, "system.multiprocessors.dispatching_domains%s"},
      {&Uses_Restrictions_Unit, "system.restrictions%s"},
      {&Uses_Secondary_Stack_Unit, "system.secondary_stack%s"},
      {&Uses_Multiprocessor_Primitives, "system.bb.cpu_primitives.multiprocessors%s"},
      {&Uses_Version_Control, "system.version_control%s"},
  };
  // Cleared first so that flags from an earlier bind do not carry over.
  for (const Flag_Unit& F : Flags) {
    *F.Flag = false;
  }
  Needs_Library_Finalization = false;
  for (int32_t J = Order.First; J <= Order.Last(); ++J) {
    const Unit_Entry_Index U = Order[J];
    const std::string Name = Full_Name(U);
    for (const Flag_Unit& F : Flags) {
      if (Name == F.Name) {
        *F.Flag = true;
      }
    }
    const ALI::Unit_Record& R = Unit[U];
    // Library finalization is never needed under a configurable run time. Otherwise it is needed
    // as soon as one unit of kind 'p' has PF_Flag set, is not generic and has elaboration code.
    if (!Targparm::Configurable_Run_Time && R.Unit_Kind == 'p' && R.PF_Flag && !R.Is_Generic &&
        !R.No_Elab_Code) {
      Needs_Library_Finalization = true;
    }
  }
}

void Pick_Main_Package_Name() {
  // Mirkelan mode derives the name from the first unit with no clash check. For example, "p.q%b"
  // gives "ada_main_for_p_q".
  if (Opt::Mirkelan_Mode) {
    Ada_Main = "ada_main_for_" + Replace_Dots(Bare_Name(Unit.First), "_");
    return;
  }
  // Otherwise the configured base is kept unless a unit already has that bare name. In that case
  // Base_01 to Base_99 are tried in turn and the first free one wins. For example, with units
  // ada_main and ada_main_01 the result is ada_main_02.
  std::unordered_set<std::string> Unit_Names;
  for (Unit_Entry_Index U = Unit.First; U <= Unit.Last(); ++U) {
    Unit_Names.insert(Bare_Name(U));
  }
  const std::string Base(Opt::Main_Program_Names.Main_Package_Name);
  if (!Unit_Names.contains(Base)) {
    Ada_Main = Base;
    return;
  }
  for (int N = 1; N <= 99; ++N) {
    // Eight bytes hold the widest suffix "_99" and its terminating NUL.
    char Suffix[8];
    std::snprintf(Suffix, sizeof Suffix, "_%02d", N);
    std::string Candidate = Base + Suffix;
    if (!Unit_Names.contains(Candidate)) {
      Ada_Main = std::move(Candidate);
      return;
    }
  }
  // When all 99 suffixed names are taken, the fixed literal is used without any further check.
  Ada_Main = "Qwertyuiop";
}

void Gather_Facts(const Bindo::Unit_Order& Order) {
  // Emptied before gathering so that entries from a previous bind do not survive into this one.
  IS_Pragma_Settings.Init();
  PSD_Pragma_Settings.Init();
  Gather_Pragma_Settings();
  if (Opt::Time_Slice_Set) {
    // A -T value overrides the time slice recorded in the first library file.
    ALIs[ALIs.First].Time_Slice = Opt::Time_Slice_Value;
  }
  // The count starts at the explicit count when one is given, or else at 1 if the secondary stack
  // is used and 0 if not. It then adds every unit's T_Count_2. For example, with no explicit
  // count, the stack used and units with 2 and 3, the result is 6.
  if (Opt::Default_Secondary_Stack_Count >= 0) {
    Secondary_Stack_Count = Opt::Default_Secondary_Stack_Count;
  } else {
    Secondary_Stack_Count = Opt::Sec_Stack_Used ? 1 : 0;
  }
  for (Unit_Entry_Index U = Unit.First; U <= Unit.Last(); ++U) {
    Secondary_Stack_Count += Unit[U].T_Count_2;
  }
  Gather_Closure_Flags(Order);
  Pick_Main_Package_Name();
}

// ---------------------------------------------------------------------------
// The package spec

void Write_Spec_Main_Declarations() {
  // The argument variables are left out only under a configurable run time that has no
  // command-line arguments. They are imported from C only when the standard library is present.
  const bool Has_Arguments = !(Targparm::Configurable_Run_Time && !Targparm::Command_Line_Args);
  if (Has_Arguments) {
    Write_Empty_Line();
    Write_Line("   vurl_argc : Integer;");
    Write_Line("   vurl_argv : System.Address;");
    Write_Line("   vurl_envp : System.Address;");
    if (!Targparm::Suppress_Standard_Library) {
      Write_Empty_Line();
      Write_Line("   pragma Import (C, vurl_argc);");
      Write_Line("   pragma Import (C, vurl_argv);");
      Write_Line("   pragma Import (C, vurl_envp);");
    }
  }
  Write_Empty_Line();
  // A full run time imports the exit status from C. A configurable run time that supports exit
  // status declares its own, starting at 0. Any other run time gets no exit status variable.
  if (!Opt::Configurable_Run_Time_Mode) {
    Write_Line("   vurl_exit_status : Integer;");
    Write_Line("   pragma Import (C, vurl_exit_status);");
  } else if (Targparm::Exit_Status_Supported) {
    Write_Line("   vurl_exit_status : Integer := 0;");
  }
  // A minimal binder file omits the version strings and the main program's name. Each literal ends
  // in ASCII.NUL so that C can read it as a string.
  if (!Opt::Minimal_Binder) {
    Write_Empty_Line();
    Write_Line("   VURL_Version : constant String :=");
    Write_Line("                    \"VURL Version: " + std::string(Vurlvsn::Version_Text) +
               "\" & ASCII.NUL;");
    Write_Line("   pragma Export (C, VURL_Version, \"__vurl_version\");");
    Write_Empty_Line();
    Write_Line("   VURL_Version_Address : constant System.Address := VURL_Version'Address;");
    Write_Line("   pragma Export (C, VURL_Version_Address, \"__vurl_version_address\");");
    Write_Empty_Line();
    Write_Line("   Ada_Main_Program_Name : constant String := \"" + Main_Program_Link_Name() +
               "\" & ASCII.NUL;");
    Write_Line("   pragma Export (C, Ada_Main_Program_Name, \"__vurl_ada_main_program_name\");");
  }
}

void Write_Spec_Main_Function() {
  // Becomes a function returning Integer when the target supports exit status, and a procedure
  // otherwise. It takes argc, argv and envp only when the target has command-line arguments. It is
  // exported under its own name, so with both features the declaration reads "function main (argc
  // ... envp : System.Address) return Integer;".
  const std::string Symbol = Main_Symbol_Name();
  const bool Is_Function = Targparm::Exit_Status_Supported;
  const std::string Head = (Is_Function ? "   function " : "   procedure ") + Symbol;
  Write_Empty_Line();
  if (Targparm::Command_Line_Args) {
    Write_Line(Head);
    Write_Line("     (argc : Integer;");
    Write_Line("      argv : System.Address;");
    if (Is_Function) {
      Write_Line("      envp : System.Address)");
      Write_Line("      return Integer;");
    } else {
      Write_Line("      envp : System.Address);");
    }
  } else {
    Write_Line(Head + (Is_Function ? " return Integer;" : ";"));
  }
  Write_Line("   pragma Export (C, " + Symbol + ", \"" + Symbol + "\");");
}

// The version of every unit, each under a serial name of its own.
void Write_Unit_Versions() {
  Write_Empty_Line();
  Write_Line("   type Version_32 is mod 2 ** 32;");
  int32_t Serial = 0;
  for (Unit_Entry_Index U = Unit.First; U <= Unit.Last(); ++U) {
    const ALI::Unit_Record& R = Unit[U];
    // Stand-alone-library interfaces are skipped, and when binding for a library so are units not
    // scanned directly. Serial counts only the units written, so the names run u00001, u00002 and
    // on with no gaps.
    if (R.SAL_Interface || (Opt::Bind_For_Library && !R.Scanned_Directly)) {
      continue;
    }
    ++Serial;
    char Name_Text[16];
    std::snprintf(Name_Text, sizeof Name_Text, "u%05d", Serial);
    const std::string Name = Name_Text;
    // The export name is the unit's link name with "S" for a spec or "B" for a body, so the spec
    // "a.b%s" gives "a__bS".
    const std::string Stem = Unit_Link_Name(U) + (Is_Spec_Name(U) ? "S" : "B");
    Write_Line("   " + Name + " : constant Version_32 := 16#" + std::string(R.Version_Image()) +
               "#;");
    Write_Line("   pragma Export (C, " + Name + ", \"" + Stem + "\");");
  }
}

void Write_Spec(const Bindo::Unit_Order& Order) {
  using enum Rident::Restriction_Id;
  Write_Line("pragma Warnings (Off);");
  Write_Line("pragma Ada_95;");
  if (Restriction_Set(NO_EXCEPTION_HANDLERS)) {
    Write_Line("pragma Restrictions (No_Exception_Handlers);");
  }
  if (Restriction_Set(NO_EXCEPTION_PROPAGATION)) {
    Write_Line("pragma Restrictions (No_Exception_Propagation);");
  }
  if (Opt::No_Run_Time_Mode) {
    Write_Line("pragma No_Run_Time;");
  }
  Write_Line("with System;");
  if (ALI::Any_Init_Scalars) {
    Write_Line("with System.Scalar_Values;");
  }
  if (Opt::Sec_Stack_Used) {
    Write_Line("with System.Parameters;");
    Write_Line("with System.Secondary_Stack;");
  }
  if (!Targparm::Suppress_Standard_Library && Opt::Mirkelan_Mode) {
    Write_Line("with System.Standard_Library;");
  }
  Write_Line("package " + Ada_Main + " is");
  if (Opt::Bind_Main_Program) {
    Write_Spec_Main_Declarations();
  }

  const std::string Init(Init_Name());
  const std::string Final(Final_Name());
  Write_Empty_Line();
  Write_Line("   procedure " + Init + ";");
  Write_Line("   pragma Export (C, " + Init + ", \"" + Init + "\");");
  if (Opt::Automatic_Initialization) {
    Write_Line("   pragma Linker_Constructor (" + Init + ");");
  }
  if (!Restriction_Set(NO_FINALIZATION)) {
    Write_Empty_Line();
    Write_Line("   procedure " + Final + ";");
    Write_Line("   pragma Export (C, " + Final + ", \"" + Final + "\");");
    if (Opt::Automatic_Initialization) {
      Write_Line("   pragma Linker_Destructor (" + Final + ");");
    }
  }
  if (Opt::Bind_Main_Program) {
    Write_Spec_Main_Function();
  }
  // Unit versions are left out only when all three hold: a configurable run time, no
  // version-control unit in the closure, and a main program being bound.
  if (!(Targparm::Configurable_Run_Time && !Uses_Version_Control && Opt::Bind_Main_Program)) {
    Write_Unit_Versions();
  }

  Write_Empty_Line();
  Write_Line("   --  BEGIN ELABORATION ORDER");
  // Lists the order as comments in the form the units are stored, "%s"/"%b" included.
  for (int32_t J = Order.First; J <= Order.Last(); ++J) {
    Write_Line("   --  " + Full_Name(Order[J]));
  }
  Write_Line("   --  END ELABORATION ORDER");
  Write_Empty_Line();
  Write_Line("end " + Ada_Main + ";");
}

// The name of a generated file as a literal of a Source_File_Name pragma,
// its quotation marks doubled; a name with a control character, which no
// literal can hold, is refused before any file is made.
std::string File_Name_Literal(std::string_view File_Name, char Kind) {
  // Each '"' is doubled, so the name a"b becomes the literal "a""b".
  const std::string Name = Osint::B::Output_File_Name_For(File_Name, Kind);
  std::string Literal = "\"";
  for (char C : Name) {
    if (static_cast<unsigned char>(C) < 32 || C == 127) {
      Osint::Stop_With_Error("control character in generated file name " + Quoted_Literal(Name));
    }
    Literal += C;
    if (C == '"') {
      Literal += '"';
    }
  }
  return Literal + "\"";
}

} // namespace

// ---------------------------------------------------------------------------
// Named values

bool Restriction_Set(Rident::Restriction_Id R) {
  // Reads the restrictions accumulated over all library files, not those of a single file.
  return ALI::Cumulative_Restrictions.Set[R];
}

std::string_view Init_Name() {
  return Opt::Main_Program_Names.Init_Name;
}

std::string_view Final_Name() {
  return Opt::Main_Program_Names.Final_Name;
}

std::string Main_Symbol_Name() {
  // An alternate name is used only when one was given and holds a value. Otherwise, on targets
  // that use the program's name, the part after the last dot of the first unit's name is used, so
  // "pkg.hello%b" gives "hello". Any other target gets "main".
  if (Opt::Alternate_Main_Name_Given && Opt::Alternate_Main_Name) {
    return *Opt::Alternate_Main_Name;
  }
  if (Targparm::Use_Ada_Main_Program_Name) {
    const std::string Name = Bare_Name(Unit.First);
    return Name.substr(Name.rfind('.') == std::string::npos ? 0 : Name.rfind('.') + 1);
  }
  return "main";
}

std::string Main_Program_Link_Name() {
  // For a first unit "pkg.hello%b" this gives "_ada_pkg__hello".
  return "_ada_" + Unit_Link_Name(Unit.First);
}

std::string Unit_Link_Name(Unit_Entry_Index U) {
  return Replace_Dots(Bare_Name(U), "__");
}

std::string Unit_Number(Unit_Entry_Index U) {
  // Pads the number with zeros to the width of the unit count, up to three digits. With 150 units,
  // 7 gives "007". With 50 units, 7 gives "07".
  const int32_t Units = ALI::Last_Unit_Entry();
  std::string Number;
  if (Units >= 10 && U < 10) {
    Number += '0';
  }
  if (Units >= 100 && U < 100) {
    Number += '0';
  }
  return Number + std::to_string(U);
}

Unit_Entry_Index Spec_Of(Unit_Entry_Index U) {
  // Relies on a body's entry coming just before its spec's, so the spec of body U is U + 1. A spec
  // or a lone unit is its own spec.
  return Unit[U].Role == ALI::Unit_Role::IS_BODY ? U + 1 : U;
}

bool Is_Spec_Name(Unit_Entry_Index U) {
  char C1 = ' ';
  char C2 = ' ';
  // Only the last character is checked, so a stored name ending "%s" counts as a spec and any
  // other as a body.
  Namet::Last_Two_Chars(Unit[U].Unit_Name, C1, C2);
  return C2 == 's';
}

std::string Secondary_Stack_Size() {
  // A negative option means no size was given, so the text names the run time's default constant.
  return Opt::Default_Secondary_Stack_Size >= 0
             ? std::to_string(Opt::Default_Secondary_Stack_Size)
             : "System.Parameters.Runtime_Default_Sec_Stack_Size";
}

// Printable runs go inside quotes with each '"' doubled. Any other byte becomes Character'Val, and
// the pieces are joined by " & ". For example, "A", a tab and "B" give "A" & Character'Val (9) &
// "B". Empty text gives "".
std::string Quoted_Literal(std::string_view Text) {
  std::string Result;
  bool In_Quotes = false;
  for (char C : Text) {
    const auto Code = static_cast<unsigned char>(C);
    if (Code >= 32 && Code <= 126) {
      if (!In_Quotes) {
        Result += Result.empty() ? "\"" : " & \"";
        In_Quotes = true;
      }
      Result += C;
      if (C == '"') {
        Result += '"';
      }
    } else {
      if (In_Quotes) {
        Result += '"';
        In_Quotes = false;
      }
      Result += Result.empty() ? "" : " & ";
      Result += "Character'Val (" + std::to_string(Code) + ")";
    }
  }
  if (In_Quotes) {
    Result += '"';
  }
  return Result.empty() ? "\"\"" : Result;
}

// ---------------------------------------------------------------------------
// Entries

void Initialize_Tables() {
  IS_Pragma_Settings.Init();
  PSD_Pragma_Settings.Init();
  Reset_Bind_Environment();
}

void Write_Binder_Program(std::string_view File_Name, const Bindo::Unit_Order& Order) {
  // Facts are gathered and the file-name literals built before any file is opened, so a refused
  // name stops the bind before any output exists. The spec is written and closed before the body
  // is opened.
  Current_Order = &Order;
  Finalize_Library_Written = false;
  Bind_Environment_Written = false;
  Gather_Facts(Order);
  if (!List_Items_Are_Sound()) {
    // Thrown instead of writing a program from unsound list items. main catches it and stops with
    // a fatal status.
    throw Types::Unrecoverable_Error();
  }

  const std::string Spec_Literal = File_Name_Literal(File_Name, 's');
  const std::string Body_Literal = File_Name_Literal(File_Name, 'b');

  Osint::B::Open_Output_File(File_Name, 's');
  Write_Spec(Order);
  Osint::B::Close_Output_File();

  Osint::B::Open_Output_File(File_Name, 'b');
  Write_Body_Start(Spec_Literal, Body_Literal);
  // The body's sections come in a fixed order: the start, then finalization unless it is
  // restricted, then adainit, then the main function when binding a main program, then the object
  // and option list, and last the closing line.
  if (!Restriction_Set(Rident::Restriction_Id::NO_FINALIZATION)) {
    Write_Finalization();
  }
  Emit_Adainit();
  if (Opt::Bind_Main_Program) {
    Write_Main_Function();
  }
  Write_Object_And_Option_List();
  Write_Empty_Line();
  Write_Line("end " + Ada_Main + ";");
  Osint::B::Close_Output_File();
  Current_Order = nullptr;
}

} // namespace Bindgen
