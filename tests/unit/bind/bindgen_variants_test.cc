// The generated main program under switches, target parameters and
// partitions that change it, each checked by the lines it changes.
#include "bindgen_support.h"
#include "core/capture.h"

#include <algorithm>
#include <functional>

namespace {

using Rident::Restriction_Id;
using Test_Support::Has_Lines;
using Test_Support::Lacks_Lines;

// Adds nothing to the base fixture; the tests below drive its Small_Program, Library_File,
// Elaborate and Generate helpers and read the two texts Generate returns, spec first and body
// second.
class Bindgen_Variants : public Test_Support::Bindgen_Test {};

// One configuration of the generator: Set changes global options or target parameters, Spec_Has
// and Body_Has name lines the spec and body must contain, and Absent names lines that must appear
// in neither text.
struct Variant {
  const char* Name;
  std::function<void()> Set;
  std::vector<std::string> Spec_Has;
  std::vector<std::string> Body_Has;
  std::vector<std::string> Absent; // from both
};

TEST_F(Bindgen_Variants, SwitchesAndTargetParameters) {
  // Indentation is part of each line: under -n and -F a call sits at nine spaces inside an if on
  // its counter, and the -F row lists the six-space unguarded form of the same call as absent.
  const Variant Variants[] = {
      {"-n: no main program, calls under their counters",
       [] { Opt::Bind_Main_Program = false; },
       {"   procedure adainit;", "   type Version_32 is mod 2 ** 32;"},
       {"      if E4 = 0 then", "         Q'Elab_Spec;", "      end if;", "      E4 := E4 + 1;",
        "      if E3 = 0 then", "         P'Elab_Spec;", "      end if;", "      if E3 = 0 then",
        "         P'Elab_Body;", "      end if;", "      E3 := E3 + 1;"},
       {"   vurl_argc : Integer;", "   procedure Ada_Main_Program;", "      adainit;",
        "   vurl_exit_status : Integer;"}},
      {"-P: analysis output",
       [] { Opt::Mirkelan_Mode = true; },
       {"with System.Standard_Library;", "package ada_main_for_main is"},
       {"package body ada_main_for_main is", "      Runtime_Finalize;",
        "      System.Standard_Library.Adafinal;", "   procedure adainit is", "   begin",
        "      Q'Elab_Spec;", "      P'Elab_Spec;", "      P'Elab_Body;",
        "      Main'Elab_Subp_Body;", "   procedure call_main_subprogram is ",
        "      Ada_Main_Program;", "   end call_main_subprogram;", "      call_main_subprogram;",
        "      adafinal;"},
       {"   E4 : Short_Integer; pragma Import (Ada, E4, \"q_E\");", "      E4 := E4 + 1;",
        "   Is_Elaborated : Boolean := False;", "      Initialize (SEH'Address);",
        "      Finalize_Library_Objects := null;", "   type No_Param_Proc is access procedure;"}},
      {"-minimal",
       [] { Opt::Minimal_Binder = true; },
       {"   pragma Import (C, vurl_exit_status);", "   procedure adainit;"},
       {"      SEH : aliased array (1 .. 2) of Integer;", "   begin"},
       {"   VURL_Version : constant String :=", "   pragma Volatile (Ensure_Reference);"}},
      {"no command-line arguments, no exit status",
       [] {
         // Both parameters are turned off together; the expected output then exports a
         // parameterless procedure main that zeroes vurl_argc and nulls argv and envp before
         // running the main program, with no function main and no returned status.
         Targparm::Command_Line_Args = false;
         Targparm::Exit_Status_Supported = false;
       },
       {"   procedure main;", "   pragma Export (C, main, \"main\");"},
       {"   procedure main is", "      vurl_argc := 0;", "      vurl_argv := System.Null_Address;",
        "      vurl_envp := System.Null_Address;", "      Ada_Main_Program;", "   end;"},
       {"     (argc : Integer;", "      return (vurl_exit_status);", "   function main"}},
      {"-z on a target without command-line arguments",
       [] {
         // With -z on such a target the expected main is a parameterless function that initializes
         // with a null address, runs adainit and adafinal and returns the exit status, and never
         // declares or calls Ada_Main_Program.
         Opt::No_Main_Subprogram = true;
         Targparm::Command_Line_Args = false;
       },
       {"   function main return Integer;"},
       {"   function main return Integer is", "      Initialize (System.Null_Address);",
        "      adainit;", "      adafinal;", "      return (vurl_exit_status);"},
       {"   procedure Ada_Main_Program;", "      Ada_Main_Program;",
        "      SEH : aliased array (1 .. 2) of Integer;"}},
      {"-F: calls under their counters",
       [] { Opt::Force_Elaboration_Flag_Checks = true; },
       {},
       {"      if E4 = 0 then", "         Q'Elab_Spec;", "      end if;", "      E4 := E4 + 1;"},
       {"      Q'Elab_Spec;"}},
      {"-Es, -T, -d, -X",
       [] {
         // Several switches share one row and each shows up as its own assignment in the body,
         // e.g. the slice value 5 as "Time_Slice_Value := 5;" in place of the -1 listed as absent,
         // the size 4096 as Default_Stack_Size and the status 3 as the call Set_Exit_Status (3).
         Opt::Exception_Tracebacks = true;
         Opt::Symbolic_Tracebacks = true;
         Opt::Time_Slice_Set = true;
         Opt::Time_Slice_Value = 5;
         Opt::Default_Primary_Stack_Size = 4096;
         Opt::Default_Exit_Status = 3;
       },
       {},
       {"      Exception_Tracebacks : Integer;",
        "      pragma Import (C, Exception_Tracebacks, \"__gl_exception_tracebacks\");",
        "      Exception_Tracebacks_Symbolic : Integer;", "      Time_Slice_Value := 5;",
        "      Exception_Tracebacks := 1;", "      Exception_Tracebacks_Symbolic := 1;",
        "      Default_Stack_Size := 4096;", "      procedure Set_Exit_Status (Status : Integer);",
        "      Set_Exit_Status (3);", "      adainit;"},
       {"      Time_Slice_Value := -1;"}},
      {"-Lmylib: a library",
       [] {
         // Library binding is set together with -n; of the three names the expected output uses
         // mylibmain for the package and mylibinit and mylibfinal for the exported procedures,
         // while the standard library's adafinal, the version string and main are absent.
         Opt::Bind_Main_Program = false;
         Opt::Bind_For_Library = true;
         Opt::Main_Program_Names = {"mylibfinal", "mylibinit", "mylibmain"};
       },
       {"package mylibmain is", "   procedure mylibinit;",
        "   pragma Export (C, mylibinit, \"mylibinit\");", "   procedure mylibfinal;",
        "   pragma Export (C, mylibfinal, \"mylibfinal\");", "   type Version_32 is mod 2 ** 32;",
        "end mylibmain;"},
       {"   procedure mylibfinal is", "      Runtime_Finalize;", "      null;",
        "   end mylibfinal;", "   procedure mylibinit is", "      Runtime_Initialize (1);",
        "      if E4 = 0 then", "   end mylibinit;"},
       {"      procedure s_stalib_adafinal;", "   VURL_Version : constant String :=",
        "      Finalize_Library_Objects := null;", "   function main"}},
      {"-M: the main function's name",
       [] {
         // Both the flag and the name are set; the expected output declares and exports start
         // under that name and has no function main.
         Opt::Alternate_Main_Name_Given = true;
         Opt::Alternate_Main_Name = "start";
       },
       {"   function start", "   pragma Export (C, start, \"start\");"},
       {"   function start"},
       {"   function main"}},
      {"the main unit's own name for the main function",
       [] { Targparm::Use_Ada_Main_Program_Name = true; },
       {"   function main", "   pragma Export (C, main, \"main\");"},
       {},
       {}},
  };
  // Each row restarts the fixture with TearDown and SetUp so options set by the previous row do
  // not leak into this one; on the first pass this tears down the setup made before the test body
  // ran.
  for (const Variant& V : Variants) {
    // Labels any failure below with the row's name.
    SCOPED_TRACE(V.Name);
    TearDown();
    SetUp();
    Small_Program();
    // Set runs after Small_Program and before Generate, so its options are in force when the texts
    // are produced.
    V.Set();
    const auto [Spec, Body] = Generate();
    EXPECT_TRUE(Has_Lines(Spec, V.Spec_Has));
    EXPECT_TRUE(Has_Lines(Body, V.Body_Has));
    // Absent lines are checked against spec and body joined, so a line that turns up in either
    // text fails the row.
    EXPECT_TRUE(Lacks_Lines(Spec + Body, V.Absent));
  }
}

// Each generated package name must differ from every unit name in the closure; the library files
// below occupy candidate names in turn.
TEST_F(Bindgen_Variants, PackageNameAvoidsUnitNames) {
  struct Case {
    int Taken; // ada_main, then ada_main_01 .. ada_main_<Taken - 1> are units
    std::string Package;
  };
  // Traced: with Taken 3 the units ada_main, ada_main_01 and ada_main_02 exist, so the first free
  // name is ada_main_03; with Taken 100 every name up to ada_main_99 is occupied and the expected
  // name is the one in the table.
  const Case Cases[] = {
      {0, "ada_main"}, {1, "ada_main_01"}, {3, "ada_main_03"}, {100, "Qwertyuiop"}};
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Package);
    TearDown();
    SetUp();
    Small_Program();
    for (int J = 0; J < C.Taken; ++J) {
      char Name[32];
      // J 0 gives the bare name and any other J a two-digit suffix, e.g. J 7 gives ada_main_07;
      // the largest J here is 99, so the suffix stays two digits and fits the 32-byte buffer.
      std::snprintf(Name, sizeof Name, J == 0 ? "ada_main" : "ada_main_%02d", J);
      // Each name gets its own library file holding one spec unit of that name.
      Library_File(std::string(Name) + ".ali",
                   Ali("U " + std::string(Name) + "%s x.ads 55555555 NE PK\n"));
    }
    const auto [Spec, Body] = Generate();
    EXPECT_TRUE(Has_Lines(Spec, {"package " + C.Package + " is", "end " + C.Package + ";"}));
    EXPECT_TRUE(Has_Lines(Body, {"package body " + C.Package + " is"}));
  }
}

// Main plus the nine units u2 to u10 bring counter numbers up to 10, so every counter is written
// with two digits: u2's counter is E02, not E2, while its import name u2_E stays unpadded.
TEST_F(Bindgen_Variants, CountersOfTenUnitsArePadded) {
  Library_File("main.ali", Ali("U main%b main.adb 11111111 NE SU\n", "M P W=b\n"));
  std::vector<std::string> Names;
  for (int J = 2; J <= 10; ++J) {
    const std::string N = "u" + std::to_string(J);
    Library_File(N + ".ali", Ali("U " + N + "%s " + N + ".ads 55555555 EE PK\n"));
    // The elaboration order lists u2 to u10 first and main last.
    Names.push_back(N + "%s");
  }
  Names.push_back("main%b");
  Elaborate(Names);
  const auto [Spec, Body] = Generate();
  EXPECT_TRUE(Has_Lines(Body, {"   E02 : Short_Integer; pragma Import (Ada, E02, \"u2_E\");",
                               "   E10 : Short_Integer; pragma Import (Ada, E10, \"u10_E\");",
                               "      U2'Elab_Spec;", "      E02 := E02 + 1;",
                               "      U10'Elab_Spec;", "      E10 := E10 + 1;"}));
}

TEST_F(Bindgen_Variants, FinalizationOfAPackage) {
  struct Case {
    const char* Name;
    const char* Body_Codes;
    const char* Spec_Codes;
    std::vector<std::string> Lines;
  };
  // In the first row the body's finalizer F1 precedes the spec's F2 and only F1's block decrements
  // E3; in the second row the body has no PF code, so the single F1 imports the spec's finalizer
  // and its block carries the decrement.
  const Case Cases[] = {
      {"finalizers on spec and body",
       "EE PF PK",
       "EE PF PK",
       {"with Ada.Exceptions;",
        "   procedure finalize_library is",
        "   begin",
        "      declare",
        "         procedure F1;",
        "         pragma Import (Ada, F1, \"p__finalize_body\");",
        "      begin",
        "         E3 := E3 - 1;",
        "         F1;",
        "      end;",
        "      declare",
        "         procedure F2;",
        "         pragma Import (Ada, F2, \"p__finalize_spec\");",
        "      begin",
        "         F2;",
        "      end;",
        "         Reraise_Library_Exception_If_Any;",
        "   end finalize_library;",
        "   procedure adafinal is",
        "      Finalize_Library_Objects := finalize_library'access;"}},
      {"a finalizer on the spec only",
       "EE PK",
       "EE PF PK",
       {"   procedure finalize_library is", "   begin", "      E3 := E3 - 1;", "      declare",
        "         procedure F1;", "         pragma Import (Ada, F1, \"p__finalize_spec\");",
        "         F1;", "   end finalize_library;"}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    TearDown();
    SetUp();
    Library_File("main.ali", Ali("U main%b main.adb 11111111 NE SU\n", "M P W=b\n"));
    // The file holds both parts of the child unit p.q, body first, separated by a blank line.
    Library_File("p.ali", Ali(std::string("U p.q%b p-q.adb 22222222 ") + C.Body_Codes +
                              "\n\nU p.q%s p-q.ads 33333333 " + C.Spec_Codes + "\n"));
    // Spec, body, then main, in that elaboration order.
    Elaborate({"p.q%s", "p.q%b", "main%b"});
    const auto [Spec, Body] = Generate();
    std::vector<std::string> Lines = C.Lines;
    for (std::string& L : Lines) {
      // The expected lines are written with the symbol prefix of a unit p; replacing the single
      // character at the match with "p__q" turns "p__finalize_body" into "p__q__finalize_body",
      // the prefix of the child p.q.
      const size_t At = L.find("p__finalize");
      if (At != std::string::npos) {
        L.replace(At, 1, "p__q");
      }
    }
    EXPECT_TRUE(Has_Lines(Body, Lines));
  }
}

// Without a main program the finalizer runs under its counter: the block decrements E2 and calls
// F1 only once E2 reaches 0, unlike the unconditional F1 of the test above.
TEST_F(Bindgen_Variants, FinalizationUnderGuardsWithoutMainProgram) {
  Library_File("main.ali", Ali("U main%b main.adb 11111111 NE SU\n", "M P W=b\n"));
  Library_File("p.ali", Ali("U p%s p.ads 33333333 EE PF PK\n"));
  Elaborate({"p%s", "main%b"});
  Opt::Bind_Main_Program = false;
  const auto [Spec, Body] = Generate();
  EXPECT_TRUE(Has_Lines(Body, {"         pragma Import (Ada, F1, \"p__finalize_spec\");",
                               "      begin", "         E2 := E2 - 1;", "         if E2 = 0 then",
                               "            F1;", "         end if;"}));
}

TEST_F(Bindgen_Variants, NoFinalizationRestriction) {
  Small_Program();
  // With this restriction every finalization step is gone while the calls of adainit and the main
  // program and the status return remain.
  ALI::Cumulative_Restrictions.Set[Restriction_Id::NO_FINALIZATION] = true;
  const auto [Spec, Body] = Generate();
  EXPECT_TRUE(Has_Lines(
      Body, {"      adainit;", "      Ada_Main_Program;", "      return (vurl_exit_status);"}));
  EXPECT_TRUE(Lacks_Lines(Spec + Body,
                          {"   procedure adafinal;", "   procedure adafinal is", "      adafinal;",
                           "      Finalize;", "      Initialize (SEH'Address);"}));
}

TEST_F(Bindgen_Variants, RunTimeWithoutStandardLibrary) {
  Small_Program();
  // With the standard library suppressed, adainit starts with null and initialization passes a
  // null address instead of the SEH buffer's address.
  Targparm::Suppress_Standard_Library = true;
  const auto [Spec, Body] = Generate();
  // The finalization routine tests Is_Elaborated, and there is no adafinal
  // of the standard library to call.
  EXPECT_TRUE(
      Has_Lines(Body, {"   Is_Elaborated : Boolean := False;", "   procedure adafinal is",
                       "      if not Is_Elaborated then", "      Runtime_Finalize;",
                       "   end adafinal;", "   procedure adainit is", "   begin", "      null;",
                       "      Q'Elab_Spec;", "      Initialize (System.Null_Address);"}));
  // Also gone are the argument imports and the local interrupt-state string, besides the standard
  // library's finalization hooks.
  EXPECT_TRUE(Lacks_Lines(
      Spec + Body, {"      s_stalib_adafinal;", "      procedure s_stalib_adafinal;",
                    "   type No_Param_Proc is access procedure;",
                    "      Finalize_Library_Objects := null;", "   pragma Import (C, vurl_argc);",
                    "   Local_Interrupt_States : constant String := \"\";"}));
}

TEST_F(Bindgen_Variants, RestrictionsRecordOfThePartition) {
  Small_Program();
  // System.Restrictions is added to the closure and elaborated; the expected body withs it and
  // assigns its Run_Time_Restrictions record.
  Library_File("s-restri.ali", Ali("U system.restrictions%s s-restri.ads 55555555 NE PK\n"));
  Elaborate({"system.restrictions%s"});
  // Each array of the record gets marked entries: two Set flags, one Violated flag, the value 7,
  // and the count 2 with its Unknown flag.
  ALI::Cumulative_Restrictions.Set[Restriction_Id::SIMPLE_BARRIERS] = true;
  ALI::Cumulative_Restrictions.Set[Restriction_Id::MAX_STORAGE_AT_BLOCKING] = true;
  ALI::Cumulative_Restrictions.Violated[Restriction_Id::NO_IO] = true;
  ALI::Cumulative_Restrictions.Value[Restriction_Id::MAX_STORAGE_AT_BLOCKING] = 7;
  ALI::Cumulative_Restrictions.Count[Restriction_Id::MAX_TASKS] = 2;
  ALI::Cumulative_Restrictions.Unknown[Restriction_Id::MAX_TASKS] = true;
  const auto [Spec, Body] = Generate();
  // Eight False entries with their separators, the unit of each full row of a printed Boolean
  // array.
  const std::string F8 = "False, False, False, False, False, False, False, False, ";
  // Set prints as a first row of eight entries opening with True, eleven full rows and a last row
  // of two ending in True: 8 + 88 + 2 = 98 entries, with exactly two True, matching the two
  // restrictions set above.
  std::vector<std::string> Set = {"          (True, False, False, False, False, False, False, "
                                  "False, "};
  for (int J = 0; J < 11; ++J) {
    Set.push_back("           " + F8);
  }
  Set.push_back("           False, True),");
  std::vector<std::string> Expected = {
      "with System.Restrictions;",
      "      System.Restrictions.Run_Time_Restrictions :=", "        (Set =>"};
  Expected.insert(Expected.end(), Set.begin(), Set.end());
  // Value has ten entries with 7 the last, and Count and Unknown mark the seventh; only four rows
  // of Violated are checked, whose True is the 31st entry, after 3 rows of 8 and 6 more.
  Expected.push_back("         Value => (0, 0, 0, 0, 0, 0, 0, 0, 0, 7),");
  Expected.push_back("         Violated =>");
  Expected.push_back("          (" + F8);
  Expected.push_back("           " + F8);
  Expected.push_back("           " + F8);
  Expected.push_back("           False, False, False, False, False, False, True, False, ");
  Expected.push_back("         Count => (0, 0, 0, 0, 0, 0, 2, 0, 0, 0),");
  Expected.push_back("         Unknown => (False, False, False, False, False, False, True, False, "
                     "False, False));");
  // Checking the next assignment pins where the record ends.
  Expected.push_back("      Priority_Specific_Dispatching :=");
  EXPECT_TRUE(Has_Lines(Body, Expected));
}

TEST_F(Bindgen_Variants, InterruptStatesAndDispatchingFromThePragmaLines) {
  Library_File("main.ali", Ali("U main%b main.adb 11111111 NE SU\n", "M P W=b\n"));
  Library_File("p.ali", "V \"VURL Lib v12\"\nP ZX\nRN\nI 3 s 10\nI 1 u 11\nS R 2 4 12\n\n"
                        "U p%s p.ads 33333333 NE PK\n\nD p.ads 20240101000000 33333333\n");
  Elaborate({"p%s", "main%b"});
  const auto [Spec, Body] = Generate();
  EXPECT_TRUE(Has_Lines(
      Body, {"   Local_Priority_Specific_Dispatching : constant String := \"FFRRR\";",
             "   Local_Interrupt_States : constant String := \"nuns\";",
             "      Num_Specific_Dispatching := 5;", "      Num_Interrupt_States := 4;"}));
}

// Each row pairs a setting that conflicts with No_Multiple_Elaboration with the message it must
// print; the message is a regular expression, hence the escaped parentheses.
TEST_F(Bindgen_Variants, NoMultipleElaborationRefusesTheGuards) {
  struct Case {
    const char* Name;
    std::function<void()> Set;
    const char* Message;
  };
  const Case Cases[] = {
      {"-F", [] { Opt::Force_Elaboration_Flag_Checks = true; },
       "-F \\(force elaboration checks\\) switch not allowed with restriction "
       "No_Multiple_Elaboration active"},
      {"library interface", [] { Opt::Stand_Alone_Interface_Seen = true; },
       "binding of interfaced libraries not allowed with restriction No_Multiple_Elaboration "
       "active"},
      {"-n", [] { Opt::Bind_Main_Program = false; },
       "non-Ada main program not allowed with restriction No_Multiple_Elaboration active"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    TearDown();
    SetUp();
    Small_Program();
    ALI::Cumulative_Restrictions.Set[Restriction_Id::NO_MULTIPLE_ELABORATION] = true;
    C.Set();
    // EXPECT_EXIT runs Generate in a child process that must exit with status 4 and print the
    // message.
    EXPECT_EXIT(Generate(), ::testing::ExitedWithCode(4), C.Message);
    // The refused run must leave no generated body file behind.
    EXPECT_FALSE(std::ifstream(Dir / "b~main.adb").good());
  }
  // Without those, the restriction only drops the guards.
  TearDown();
  SetUp();
  Small_Program();
  ALI::Cumulative_Restrictions.Set[Restriction_Id::NO_MULTIPLE_ELABORATION] = true;
  const auto [Spec, Body] = Generate();
  // Without a conflicting setting the call is bare at six spaces and the counter is still
  // incremented, unlike the guarded form under -n.
  EXPECT_TRUE(Has_Lines(Body, {"      Q'Elab_Spec;", "      E4 := E4 + 1;"}));
}

TEST_F(Bindgen_Variants, BindEnvironment) {
  Small_Program();
  Bindgen::Set_Bind_Environment_Pair("a", "1");
  // Setting "a" twice keeps one entry, with the later value 2.
  Bindgen::Set_Bind_Environment_Pair("a", "2");
  // The explicit length 6 stops before the literal's terminator: x, quote, y, tab, z, newline.
  Bindgen::Set_Bind_Environment_Pair("q\"k", std::string("x\"y\tz\n", 6));
  Bindgen::Set_Bind_Environment_Pair("empty", "");
  const auto [Spec, Body] = Generate();
  const std::vector<std::string> Lines = Test_Support::Lines_Of(Body);
  std::vector<std::string> Pairs;
  bool In = false;
  // Gathers the lines between the Bind_Env header and its NUL terminator, stripping each line's
  // leading blanks and ampersands.
  for (const std::string& L : Lines) {
    if (L == "   Bind_Env : aliased constant String :=") {
      In = true;
    } else if (In && L == "     & ASCII.NUL;") {
      break;
    } else if (In) {
      Pairs.push_back(L.substr(L.find_first_not_of(" &")));
    }
  }
  // Sorting makes the comparison independent of the order in which the pairs are emitted.
  std::sort(Pairs.begin(), Pairs.end());
  // Key and value are each preceded by their length as a character: "q\"k" counts 3 with its quote
  // doubled in the literal, the value counts 6 with tab and newline written as Character'Val (9)
  // and (10), and the empty value counts 0 with an empty literal.
  EXPECT_EQ(Pairs, (std::vector<std::string>{
                       "Character'Val (1) & \"a\" & Character'Val (1) & \"2\"",
                       "Character'Val (3) & \"q\"\"k\" & Character'Val (6) & \"x\"\"y\" & "
                       "Character'Val (9) & \"z\" & Character'Val (10)",
                       "Character'Val (5) & \"empty\" & Character'Val (0) & \"\""}));
  EXPECT_TRUE(Has_Lines(Body, {"      Bind_Env_Addr := Bind_Env'Address;"}));
}

TEST_F(Bindgen_Variants, BindEnvironmentLimits) {
  // A key or value of 256 characters is refused with exit status 4; the messages are regular
  // expressions matching the repeated letter.
  EXPECT_EXIT(Bindgen::Set_Bind_Environment_Pair(std::string(256, 'k'), "v"),
              ::testing::ExitedWithCode(4), "bind environment key \"k+\" too long");
  EXPECT_EXIT(Bindgen::Set_Bind_Environment_Pair("k", std::string(256, 'v')),
              ::testing::ExitedWithCode(4), "bind environment value \"v+\" too long");
  Small_Program();
  // 255 characters each is accepted, and each length is written as the single Character'Val (255).
  Bindgen::Set_Bind_Environment_Pair(std::string(255, 'k'), std::string(255, 'v'));
  const auto [Spec, Body] = Generate();
  EXPECT_TRUE(Has_Lines(Body, {"     Character'Val (255) & \"" + std::string(255, 'k') +
                               "\" & Character'Val (255) & \"" + std::string(255, 'v') + "\""}));
  EXPECT_TRUE(Has_Lines(Body, {"      Bind_Env_Addr := Bind_Env'Address;"}));
}

TEST_F(Bindgen_Variants, NoBindEnvironmentWithoutPairs) {
  Small_Program();
  const auto [Spec, Body] = Generate();
  // With no pair set, neither the string nor the address assignment is generated.
  EXPECT_TRUE(Lacks_Lines(Body, {"   Bind_Env : aliased constant String :=",
                                 "      Bind_Env_Addr := Bind_Env'Address;"}));
}

} // namespace

namespace {

// Beyond 99,999 units the serial names of the unit versions grow a digit
// and stay unique.
TEST_F(Bindgen_Variants, UnitVersionNamesBeyondFiveDigits) {
  Small_Program();
  // The last unit is copied by value and each copy only gets a new name, so every added unit
  // carries the same version, 16#44444444# in the expected lines.
  const ALI::Unit_Record Model = ALI::Unit[ALI::Unit.Last()];
  // Units are added up to index 100,001, so the serial numbers cross the five-digit boundary after
  // 99,999.
  for (int J = ALI::Unit.Last() + 1; J <= 100'001; ++J) {
    ALI::Unit_Record U = Model;
    U.Unit_Name = Namet::Find_Or_Add_Name_Of_Text("v" + std::to_string(J) + "%s");
    ALI::Unit.Add_Item(U);
  }
  const auto [Spec, Body] = Generate();
  EXPECT_TRUE(Has_Lines(Spec, {"   u99999 : constant Version_32 := 16#44444444#;",
                               "   pragma Export (C, u99999, \"v99999S\");",
                               "   u100000 : constant Version_32 := 16#44444444#;",
                               "   pragma Export (C, u100000, \"v100000S\");",
                               "   u100001 : constant Version_32 := 16#44444444#;",
                               "   pragma Export (C, u100001, \"v100001S\");"}));
  // The counters of the units in the order take the widest padding.
  EXPECT_TRUE(Has_Lines(Body, {"   E004 : Short_Integer; pragma Import (Ada, E004, \"q_E\");"}));
}

} // namespace
