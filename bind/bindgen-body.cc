// The body of the generated main program up to the elaboration routine
// (context clauses, elaboration counters, secondary stack pool, dispatching
// and interrupt strings, the bind environment, finalize_library and the
// finalization routine), and the main function that follows it.
#include "bind/bindgen-internal.h"
#include "core/fname.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/targparm.h"
#include "libinfo/ali.h"

#include <array>
#include <string>
#include <vector>

namespace Bindgen {

void Reset_Bind_Environment();

namespace {

using ALI::Unit;
using enum Rident::Restriction_Id;

// ---------------------------------------------------------------------------
// The bind environment: 37 chains, the most recently added key first; the
// last chain stays empty.

constexpr int Bind_Environment_Buckets = 37;
// Keys and values longer than this are refused by Set_Bind_Environment_Pair, so each length that
// Length_Prefixed_Text writes fits in a single Character'Val prefix.
constexpr size_t Bind_Environment_Max_Length = 255;

// One entry of the bind environment, holding the name ids of the key and value texts as interned
// by Find_Or_Add_Name_Of_Text.
struct Bind_Pair {
  Types::Name_Id Key;
  Types::Name_Id Value;
};

// The chains are a function-local static, so one set serves the whole process and is emptied only
// by Reset_Bind_Environment.
std::array<std::vector<Bind_Pair>, Bind_Environment_Buckets>& Bind_Environment() {
  static std::array<std::vector<Bind_Pair>, Bind_Environment_Buckets> Chains;
  return Chains;
}

// Takes the key's offset from No_Name modulo 36, so only indexes 0 .. 35 can come out. For
// example, No_Name + 40 gives 40 mod 36 = 4. A given key always lands in the same chain, so a
// duplicate lookup has to scan only that chain.
int Bucket_Of(Types::Name_Id Key) {
  return static_cast<int>((static_cast<int64_t>(Key) - Types::No_Name) %
                          (Bind_Environment_Buckets - 1));
}

// "Character'Val (" + length + ") & " + the text as a literal.
std::string Length_Prefixed_Text(Types::Name_Id Name) {
  // The prefix counts the characters of the raw text, not of its quoted form. For example, "PATH"
  // becomes Character'Val (4) & the literal of PATH.
  const std::string Text = Namet::Name_Text(Name);
  return "Character'Val (" + std::to_string(Text.size()) + ") & " + Quoted_Literal(Text);
}

// Writes every pair into one String constant, Bind_Env, visiting the chains in index order and
// each pair as key then value. When there are no pairs, nothing is written and
// Bind_Environment_Written is left as it was.
void Write_Bind_Environment() {
  bool First = true;
  for (const std::vector<Bind_Pair>& Chain : Bind_Environment()) {
    // Stored oldest first; written most recent first.
    for (auto P = Chain.rbegin(); P != Chain.rend(); ++P) {
      if (First) {
        Write_Line("   Bind_Env : aliased constant String :=");
      }
      // The first pair has no leading "&" because it starts the expression.
      Write_Line((First ? "     " : "     & ") + Length_Prefixed_Text(P->Key) + " & " +
                 Length_Prefixed_Text(P->Value));
      First = false;
    }
  }
  if (!First) {
    // The NUL closes the string; it and the flag are written only when at least one pair was.
    Write_Line("     & ASCII.NUL;");
    Bind_Environment_Written = true;
  }
}

// ---------------------------------------------------------------------------
// The start of the body

bool Skipped_Predefined(Unit_Entry_Index U) {
  // In no-run-time mode, predefined units get no counter declaration.
  return Opt::No_Run_Time_Mode && Fname::Is_Predefined_File(Unit[U].Source_File);
}

void Write_Counters() {
  const Bindo::Unit_Order& Order = *Current_Order;
  for (int32_t J = Order.First; J <= Order.Last(); ++J) {
    const Unit_Entry_Index U = Order[J];
    if (!Unit[U].Elab_Counter || Unit[U].SAL_Interface || Skipped_Predefined(U)) {
      continue;
    }
    const std::string Number = Unit_Number(U);
    Write_Line("   E" + Number + " : Short_Integer; pragma Import (Ada, E" + Number + ", \"" +
               Unit_Link_Name(U) + "_E\");");
  }
  Write_Empty_Line();
}

// Joins the table's characters from First to Last into one quoted literal.
std::string Settings_Text(const Table::Table<char, int32_t>& Settings) {
  std::string Text;
  for (int32_t J = Settings.First; J <= Settings.Last(); ++J) {
    Text += Settings[J];
  }
  return Quoted_Literal(Text);
}

// ---------------------------------------------------------------------------
// Finalization

void Write_Finalize_Library_Header() {
  // The header is written at most once, on the first unit that needs it. The same flag later tells
  // whether the procedure must be closed here and whether adafinal calls it.
  if (!Finalize_Library_Written) {
    Write_Line("   procedure finalize_library is");
    Write_Line("   begin");
    Finalize_Library_Written = true;
  }
}

// Walks the order from last to first, so units are finalized in the reverse of their elaboration
// order. Only 'p' units that are not generic and not stand-alone library interfaces count. A unit
// with PF_Flag gets its own declare block with an imported finalizer. A body without it still
// decrements its spec's counter when the spec has PF_Flag.
void Write_Finalize_Library() {
  const Bindo::Unit_Order& Order = *Current_Order;
  // When not binding a main program, or when a stand-alone interface was seen, a finalizer runs
  // only once its counter drops to zero.
  const bool Guarded = !Opt::Bind_Main_Program || Opt::Stand_Alone_Interface_Seen;
  int32_t Count = 0;
  for (int32_t J = Order.Last(); J >= Order.First; --J) {
    const Unit_Entry_Index U = Order[J];
    const ALI::Unit_Record& R = Unit[U];
    if (R.Unit_Kind != 'p' || R.Is_Generic || R.SAL_Interface) {
      continue;
    }
    // The counter belongs to the spec's unit, so a spec and its separate body share one number.
    const Unit_Entry_Index S = Spec_Of(U);
    const std::string Number = Unit_Number(S);
    if (R.PF_Flag) {
      Write_Finalize_Library_Header();
      // Count numbers the local procedures F1, F2, … so that each block's name is distinct.
      const std::string F = "F" + std::to_string(++Count);
      // Both spec roles import the "_spec" finalizer; every other role imports "_body".
      const bool Is_Spec =
          R.Role == ALI::Unit_Role::IS_SPEC || R.Role == ALI::Unit_Role::IS_SPEC_ONLY;
      Write_Line("      declare");
      Write_Line("         procedure " + F + ";");
      Write_Line("         pragma Import (Ada, " + F + ", \"" + Unit_Link_Name(S) + "__finalize_" +
                 (Is_Spec ? "spec" : "body") + "\");");
      Write_Line("      begin");
      // A spec with a separate body leaves the shared counter alone, because the body's entry
      // already decrements it once.
      if (R.Role != ALI::Unit_Role::IS_SPEC) {
        Write_Line("         E" + Number + " := E" + Number + " - 1;");
      }
      if (Guarded) {
        Write_Line("         if E" + Number + " = 0 then");
        Write_Line("            " + F + ";");
        Write_Line("         end if;");
      } else {
        Write_Line("         " + F + ";");
      }
      Write_Line("      end;");
    } else if (R.Role == ALI::Unit_Role::IS_BODY && Unit[S].PF_Flag) {
      Write_Finalize_Library_Header();
      Write_Line("      E" + Number + " := E" + Number + " - 1;");
    }
  }
  // The reraise block and the end of the procedure are written only if some unit opened the
  // procedure, so an empty finalize_library is never produced.
  if (Finalize_Library_Written) {
    Write_Line("      declare");
    Write_Line("         procedure Reraise_Library_Exception_If_Any;");
    Write_Line("            pragma Import (Ada, Reraise_Library_Exception_If_Any, "
               "\"__vurl_reraise_library_exception_if_any\");");
    Write_Line("      begin");
    Write_Line("         Reraise_Library_Exception_If_Any;");
    Write_Line("      end;");
    Write_Line("   end finalize_library;");
    Write_Empty_Line();
  }
}

// Writes the finalization routine under Final_Name(). The standard library's adafinal is imported
// under exactly the conditions under which it is called further down. Outside Mirkelan mode,
// Is_Elaborated makes a second call return at once.
void Emit_Adafinal() {
  const std::string Final(Final_Name());
  // A run time without the standard library has no adafinal of its own.
  const bool Standard_Library_Final = !Targparm::Suppress_Standard_Library;
  Write_Line("   procedure " + Final + " is");
  if (!Opt::Bind_For_Library && !Opt::Mirkelan_Mode && Standard_Library_Final) {
    Write_Line("      procedure s_stalib_adafinal;");
    Write_Line("      pragma Import (Ada, s_stalib_adafinal, "
               "\"system__standard_library__adafinal\");");
  }
  Write_Empty_Line();
  Write_Line("      procedure Runtime_Finalize;");
  Write_Line("      pragma Import (C, Runtime_Finalize, \"__vurl_runtime_finalize\");");
  Write_Empty_Line();
  Write_Line("   begin");
  if (!Opt::Mirkelan_Mode) {
    Write_Line("      if not Is_Elaborated then");
    Write_Line("         return;");
    Write_Line("      end if;");
    Write_Line("      Is_Elaborated := False;");
  }
  Write_Line("      Runtime_Finalize;");
  if (Opt::Mirkelan_Mode) {
    if (Standard_Library_Final) {
      Write_Line("      System.Standard_Library.Adafinal;");
    }
  } else if (!Opt::Bind_For_Library) {
    if (Standard_Library_Final) {
      Write_Line("      s_stalib_adafinal;");
    }
  } else {
    // When binding a library, finalize_library is called only if Write_Finalize_Library actually
    // wrote it.
    Write_Line(Finalize_Library_Written ? "      finalize_library;" : "      null;");
  }
  Write_Line("   end " + Final + ";");
  Write_Empty_Line();
}

// ---------------------------------------------------------------------------
// The main function

bool Main_Is_Function() {
  // The first library file entry is the main unit's, and its Main_Kind decides function or
  // procedure.
  return ALI::ALIs[ALI::ALIs.First].Main_Kind == ALI::Main_Kind::FUNC;
}

// Imports the main subprogram under its link name. In Mirkelan mode it also writes
// call_main_subprogram, which Write_Main_Statements calls in place of Ada_Main_Program.
void Write_Main_Program_Import() {
  Write_Line(Main_Is_Function() ? "   function Ada_Main_Program return Integer;"
                                : "   procedure Ada_Main_Program;");
  Write_Line("   pragma Import (Ada, Ada_Main_Program, \"" + Main_Program_Link_Name() + "\");");
  Write_Empty_Line();
  if (Opt::Mirkelan_Mode) {
    if (Main_Is_Function()) {
      Write_Line("   function call_main_subprogram return Integer is");
      Write_Line("   begin");
      Write_Line("      return Ada_Main_Program;");
    } else {
      Write_Line("   procedure call_main_subprogram is ");
      Write_Line("   begin");
      Write_Line("      Ada_Main_Program;");
    }
    Write_Line("   end call_main_subprogram;");
    Write_Empty_Line();
  }
}

// The routine is a function returning Integer only when the target supports an exit status. It
// takes argc, argv and envp only when the target passes command-line arguments.
void Write_Main_Heading() {
  const bool Is_Function = Targparm::Exit_Status_Supported;
  const std::string Head = (Is_Function ? "   function " : "   procedure ") + Main_Symbol_Name();
  if (Targparm::Command_Line_Args) {
    Write_Line(Head);
    Write_Line("     (argc : Integer;");
    Write_Line("      argv : System.Address;");
    Write_Line("      envp : System.Address)");
    if (Is_Function) {
      Write_Line("      return Integer");
    }
    Write_Line("   is");
  } else {
    Write_Line(Head + (Is_Function ? " return Integer is" : " is"));
  }
}

// Used both for the declaration and for the call, so the import of Set_Exit_Status and its use
// always appear together.
bool Sets_Exit_Status() {
  return Opt::Default_Exit_Status != 0 && !Opt::Configurable_Run_Time_Mode;
}

// Each local declared here matches a condition in Write_Main_Statements. Result exists only for a
// function main, and SEH only when its address is passed to Initialize.
void Write_Main_Declarations() {
  const bool Finalization = !Restriction_Set(NO_FINALIZATION);
  if (Sets_Exit_Status()) {
    Write_Line("      procedure Set_Exit_Status (Status : Integer);");
    Write_Line("      pragma Import (C, Set_Exit_Status, \"__vurl_set_exit_status\");");
    Write_Empty_Line();
  }
  if (!Opt::Mirkelan_Mode && Finalization) {
    Write_Line("      procedure Initialize (Addr : System.Address);");
    Write_Line("      pragma Import (C, Initialize, \"__vurl_initialize\");");
    Write_Empty_Line();
    Write_Line("      procedure Finalize;");
    Write_Line("      pragma Import (C, Finalize, \"__vurl_finalize\");");
  }
  if (Opt::Dynamic_Stack_Measurement) {
    Write_Empty_Line();
    Write_Line("      procedure Output_Results;");
    Write_Line("      pragma Import (C, Output_Results, \"__vurl_stack_usage_output_results\");");
    Write_Empty_Line();
    Write_Line("      procedure Initialize_Stack_Analysis (Buffer_Size : Natural);");
    Write_Line("      pragma Import (C, Initialize_Stack_Analysis, "
               "\"__vurl_stack_usage_initialize\");");
  }
  if (!Opt::No_Main_Subprogram) {
    if (Main_Is_Function()) {
      Write_Line("      Result : Integer;");
      Write_Empty_Line();
    }
    if (!Targparm::Suppress_Standard_Library && !Opt::Mirkelan_Mode) {
      Write_Line("      SEH : aliased array (1 .. 2) of Integer;");
      Write_Empty_Line();
    }
  }
  if (!Opt::Minimal_Binder && !Opt::Mirkelan_Mode && !Opt::Varnoc_Mode) {
    // The volatile variable keeps a reference to Ada_Main_Program_Name in the generated main.
    Write_Line("      Ensure_Reference : aliased System.Address := Ada_Main_Program_Name'Address;");
    Write_Line("      pragma Volatile (Ensure_Reference);");
    Write_Empty_Line();
  }
}

// The order of the written statements is: arguments, exit status, stack analysis, Initialize, the
// elaboration routine, the main subprogram, adafinal, Output_Results, Finalize, then the return.
// Elaboration must come before the main subprogram, and adafinal before Finalize.
void Write_Main_Statements() {
  const bool Finalization = !Restriction_Set(NO_FINALIZATION);
  Write_Line("   begin");
  if (!Opt::Mirkelan_Mode) {
    if (Targparm::Command_Line_Args) {
      // argc and argv are taken only if vurl_argc is still zero, keeping values set earlier; envp
      // is always overwritten.
      Write_Line("      if vurl_argc = 0 then");
      Write_Line("         vurl_argc := argc;");
      Write_Line("         vurl_argv := argv;");
      Write_Line("      end if;");
      Write_Line("      vurl_envp := envp;");
      Write_Empty_Line();
    } else if (!Targparm::Configurable_Run_Time) {
      Write_Line("      vurl_argc := 0;");
      Write_Line("      vurl_argv := System.Null_Address;");
      Write_Line("      vurl_envp := System.Null_Address;");
    }
  }
  if (Sets_Exit_Status()) {
    Write_Line("      Set_Exit_Status (" + std::to_string(Opt::Default_Exit_Status) + ");");
  }
  if (Opt::Dynamic_Stack_Measurement) {
    Write_Line("      Initialize_Stack_Analysis (" +
               std::to_string(Opt::Dynamic_Stack_Measurement_Count) + ");");
  }
  if (!Opt::Mirkelan_Mode && Finalization) {
    Write_Line(!Opt::No_Main_Subprogram && !Targparm::Suppress_Standard_Library
                   ? "      Initialize (SEH'Address);"
                   : "      Initialize (System.Null_Address);");
  }
  Write_Line("      " + std::string(Init_Name()) + ";");
  if (!Opt::No_Main_Subprogram) {
    const std::string Called = Opt::Mirkelan_Mode ? "call_main_subprogram" : "Ada_Main_Program";
    Write_Line(Main_Is_Function() ? "      Result := " + Called + ";" : "      " + Called + ";");
  }
  if (Finalization) {
    Write_Line("      adafinal;");
  }
  if (Opt::Dynamic_Stack_Measurement) {
    Write_Line("      Output_Results;");
  }
  if (!Opt::Mirkelan_Mode && Finalization) {
    Write_Line("      Finalize;");
  }
  if (Targparm::Exit_Status_Supported) {
    // A procedure main, or no main at all, returns vurl_exit_status; a function main returns its
    // own Result.
    Write_Line(Opt::No_Main_Subprogram || !Main_Is_Function() ? "      return (vurl_exit_status);"
                                                              : "      return (Result);");
  }
  Write_Line("   end;");
  Write_Empty_Line();
}

} // namespace

void Reset_Bind_Environment() {
  for (std::vector<Bind_Pair>& Chain : Bind_Environment()) {
    Chain.clear();
  }
}

// Stops the binder if either text is over 255 characters. A key that is already present keeps its
// place in the chain and gets the new value. For example, setting A=1 and then A=2 leaves the
// single pair A=2.
void Set_Bind_Environment_Pair(std::string_view Key, std::string_view Value) {
  if (Key.size() > Bind_Environment_Max_Length) {
    Osint::Stop_With_Error("bind environment key \"" + std::string(Key) + "\" too long");
  }
  if (Value.size() > Bind_Environment_Max_Length) {
    Osint::Stop_With_Error("bind environment value \"" + std::string(Value) + "\" too long");
  }
  const Types::Name_Id K = Namet::Find_Or_Add_Name_Of_Text(Key);
  const Types::Name_Id V = Namet::Find_Or_Add_Name_Of_Text(Value);
  std::vector<Bind_Pair>& Chain = Bind_Environment()[Bucket_Of(K)];
  for (Bind_Pair& P : Chain) {
    if (P.Key == K) {
      P.Value = V;
      return;
    }
  }
  Chain.push_back({K, V});
}

void Write_Body_Start(std::string_view Spec_File, std::string_view Body_File) {
  Write_Line("pragma Warnings (Off);");
  Write_Line("pragma Ada_95;");
  Write_Line("pragma Source_File_Name (" + Ada_Main + ", Spec_File_Name => " +
             std::string(Spec_File) + ");");
  Write_Line("pragma Source_File_Name (" + Ada_Main + ", Body_File_Name => " +
             std::string(Body_File) + ");");
  Write_Line("pragma Suppress (Overflow_Check);");
  // Each with clause is added only when the facts gathered before writing show that the unit is
  // needed.
  if (Uses_Restrictions_Unit && !Targparm::Suppress_Standard_Library) {
    Write_Empty_Line();
    Write_Line("with System.Restrictions;");
  }
  if (Needs_Library_Finalization) {
    Write_Line("with Ada.Exceptions;");
  }
  if (Restriction_Set(NO_STANDARD_ALLOCATORS_AFTER_ELABORATION)) {
    Write_Line("with System.Elaboration_Allocators;");
  }
  Write_Empty_Line();
  Write_Line("package body " + Ada_Main + " is");
  Write_Empty_Line();

  if (!Opt::Mirkelan_Mode) {
    Write_Counters();
  }
  // The pool holds Secondary_Stack_Count stacks, each of the size returned by
  // Secondary_Stack_Size().
  if (Opt::Sec_Stack_Used) {
    Write_Line("   Sec_Default_Sized_Stacks : array (1 .. " +
               std::to_string(Secondary_Stack_Count) +
               ") of aliased System.Secondary_Stack.SS_Stack (" + Secondary_Stack_Size() + ");");
    Write_Empty_Line();
  }
  if (!Opt::Mirkelan_Mode) {
    if (!Targparm::Suppress_Standard_Library) {
      Write_Line("   Local_Priority_Specific_Dispatching : constant String := " +
                 Settings_Text(PSD_Pragma_Settings) + ";");
      Write_Line("   Local_Interrupt_States : constant String := " +
                 Settings_Text(IS_Pragma_Settings) + ";");
      Write_Empty_Line();
      Write_Line("   Is_Elaborated : Boolean := False;");
      Write_Bind_Environment();
    } else if (!Restriction_Set(NO_FINALIZATION)) {
      // The finalization routine tests it.
      Write_Line("   Is_Elaborated : Boolean := False;");
    }
    Write_Empty_Line();
  }
}

// finalize_library must be written before Emit_Adafinal runs, because Emit_Adafinal reads
// Finalize_Library_Written to decide whether to call it.
void Write_Finalization() {
  if (Needs_Library_Finalization && !Opt::Mirkelan_Mode) {
    Write_Finalize_Library();
  }
  Emit_Adafinal();
}

// The main program import is skipped when there is no main subprogram; the heading, declarations
// and statements are always written, in that order.
void Write_Main_Function() {
  if (!Opt::No_Main_Subprogram) {
    Write_Main_Program_Import();
  }
  Write_Main_Heading();
  Write_Main_Declarations();
  Write_Main_Statements();
}

} // namespace Bindgen
