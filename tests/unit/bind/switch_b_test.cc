/*
 * Tests the binder's command-line scanning: the option values that each accepted switch leaves,
 * how main library file names are completed with ".ali", and the fatal exit on an oversized stack
 * size. Switches are fed one argument at a time to Vurlbind::Scan_Argument inside a run named
 * vurlbind. Option state is global and is not reset between cases, so all cases of a test
 * accumulate into the same options. A test that clears a flag later tests rely on sets it back at
 * its end.
 */
#include "bind/switch-b.h"
#include "bind/vurlbind.h"
#include "core/debug.h"
#include "core/opt.h"
#include "core/osint_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The arguments are scanned in order, then Holds is checked; What labels a failing case.
struct Accepted_Case {
  std::vector<std::string> Arguments;
  std::function<bool()> Holds;
  const char* What;
};

// Switches whose values the generated program or later steps use: the
// value each one leaves in the options.
TEST(Binder_Switches, ValuesOfAcceptedSwitches) {
  Test_Support::Osint_Run Run({"vurlbind"});
  // Size suffixes multiply: k by 1024 and m by 1048576, so 2m = 2097152, and 2047m is accepted
  // (2048m overflows below). -D=12 without a suffix stays 12. -T25 is stored as 25000. -O keeps
  // everything after its first '=', so the name "o=1" is kept whole.
  const std::vector<Accepted_Case> Cases = {
      {{"-d1k"}, [] { return Opt::Default_Primary_Stack_Size == 1024; }, "-d1k"},
      {{"-d=2m"}, [] { return Opt::Default_Primary_Stack_Size == 2097152; }, "-d=2m"},
      {{"-d2047m"}, [] { return Opt::Default_Primary_Stack_Size == 2047 * 1048576; }, "-d2047m"},
      {{"-D=12"}, [] { return Opt::Default_Secondary_Stack_Size == 12; }, "-D=12"},
      {{"-T0"}, [] { return Opt::Time_Slice_Set && Opt::Time_Slice_Value == 0; }, "-T0"},
      {{"-T25"}, [] { return Opt::Time_Slice_Value == 25000; }, "-T25"},
      {{"-m7"}, [] { return Opt::Maximum_Messages == 7; }, "-m7"},
      {{"-Q0"}, [] { return Opt::Default_Secondary_Stack_Count == 0; }, "-Q0"},
      {{"-u3"},
       [] { return Opt::Dynamic_Stack_Measurement && Opt::Dynamic_Stack_Measurement_Count == 3; },
       "-u3"},
      {{"-X42"}, [] { return Opt::Default_Exit_Status == 42; }, "-X42"},
      {{"-g"}, [] { return Opt::Debugger_Level == 2; }, "-g"},
      {{"-g0"}, [] { return Opt::Debugger_Level == 0; }, "-g0"},
      {{"-Es"}, [] { return Opt::Exception_Tracebacks && Opt::Symbolic_Tracebacks; }, "-Es"},
      {{"-Ra"}, [] { return Opt::List_Closure && Opt::List_Closure_All; }, "-Ra"},
      {{"-We"},
       [] {
         // -We selects method 4 with upper-half encoding and marks the method as given; -Wb
         // selects 6 without upper-half encoding.
         return Opt::Wide_Encoding_Method == 4 && Opt::Upper_Half_Encoding &&
                Opt::Wide_Encoding_Method_Specified;
       },
       "-We"},
      {{"-Wb"}, [] { return Opt::Wide_Encoding_Method == 6 && !Opt::Upper_Half_Encoding; }, "-Wb"},
      {{"-wE"},
       [] {
         return Opt::Warning_Mode == Opt::Warning_Treatment::TREAT_RUN_TIME_WARNINGS_AS_ERRORS;
       },
       "-wE"},
      {{"-iw"}, [] { return Opt::Identifier_Set_Code == 'w'; }, "-iw"},
      {{"-A=all.txt"},
       [] { return Opt::List_ALI_Files && Opt::ALI_List_File_Name == "all.txt"; },
       "-A=all.txt"},
      {{"-O=o=1"}, [] { return Opt::Object_List_File_Name == "o=1"; }, "-O=o=1"},
      {{"-x"}, [] { return !Opt::Check_Source_Files && !Opt::All_Sources_Required; }, "-x"},
      {{"-s"}, [] { return Opt::Check_Source_Files && Opt::All_Sources_Required; }, "-s"},
      {{"-Sev"},
       [] { return Opt::Initialize_Scalars_Mode1 == 'E' && Opt::Initialize_Scalars_Mode2 == 'V'; },
       "-Sev"},
      {{"-S0f"},
       [] { return Opt::Initialize_Scalars_Mode1 == '0' && Opt::Initialize_Scalars_Mode2 == 'F'; },
       "-S0f"},
      {{"-Lpre"},
       [] {
         // -L binds a library: it clears the main-program binding and names the init, final and
         // main package routines from the prefix "pre".
         return Opt::Bind_For_Library && !Opt::Bind_Main_Program &&
                Opt::Main_Program_Names.Init_Name == "preinit" &&
                Opt::Main_Program_Names.Final_Name == "prefinal" &&
                Opt::Main_Program_Names.Main_Package_Name == "premain";
       },
       "-Lpre"},
      {{"-Mentry"},
       [] { return Opt::Alternate_Main_Name_Given && Opt::Alternate_Main_Name == "entry"; },
       "-Mentry"},
      {{"-I-"}, [] { return !Opt::Search_Primary_Directory; }, "-I-"},
      {{"-static"}, [] { return !Opt::Shared_Runtime; }, "-static"},
      {{"-dxy"}, [] { return Debug::Debug_Flag_x && Debug::Debug_Flag_y; }, "-dxy"},
      {{"-d.b_c"},
       [] { return Debug::Debug_Flag_Dot_b && Debug::Debug_Flag_Underscore_c; },
       "-d.b_c"},
      // Both marks pending: the dotted flag first, the underscore one next.
      {{"-d._gh"},
       [] { return Debug::Debug_Flag_Dot_g && Debug::Debug_Flag_Underscore_h; },
       "-d._gh"},
      {{"-F=one.map"}, [] { return Vurlbind::Mapping_File_Name == "one.map"; }, "-F=one.map"},
  };
  // All cases run in the same run, one after another, without resetting options.
  for (const Accepted_Case& Case : Cases) {
    for (const std::string& Argument : Case.Arguments) {
      Vurlbind::Scan_Argument(Argument);
    }
    EXPECT_TRUE(Case.Holds()) << Case.What;
  }
  // -I- cleared this global flag; it is set back so later tests see the default.
  Opt::Search_Primary_Directory = true;
}

// The main file names: ".ali" is added unless the name has at least five
// characters and ends in it.
TEST(Binder_Switches, MainFileNames) {
  Test_Support::Osint_Run Run({"vurlbind"});
  // "main" gets ".ali"; "main.ali" and "x.ali" (exactly five characters) are kept; ".ali" has only
  // four, so it becomes ".ali.ali"; "-" is taken as a file name and becomes "-.ali"; "dir/a.b" is
  // recorded as "a.b.ali".
  for (const char* Argument : {"main", "main.ali", "x.ali", ".ali", "-", "dir/a.b"}) {
    Vurlbind::Scan_Argument(Argument);
  }
  std::vector<std::string> Recorded;
  // Take_Next_Main_File advances to the next main file until none remain.
  while (Osint::Files_Remain()) {
    Osint::Take_Next_Main_File();
    Recorded.push_back(Test_Support::Text(Osint::Current_Main()));
  }
  EXPECT_EQ(Recorded, (std::vector<std::string>{"main.ali", "main.ali", "x.ali", ".ali.ali",
                                                "-.ali", "a.b.ali"}));
}

TEST(Binder_Switches, StackSizeOverflowIsFatal) {
  // Ptr 2 is the index just past "-d". 2048m = 2147483648 exceeds the 32-bit range, so the scan
  // exits with code 4. In "-D3kx", 3k = 3072, and Ptr stops at 4, on the unconsumed 'x'.
  int32_t Ptr = 2;
  EXPECT_EXIT(Switch::B::Scan_Stack_Size('d', "-d2048m", Ptr), ::testing::ExitedWithCode(4),
              "numeric value out of range for switch: d");
  Ptr = 2;
  EXPECT_EQ(Switch::B::Scan_Stack_Size('D', "-D3kx", Ptr), 3072);
  EXPECT_EQ(Ptr, 4);
}

} // namespace
