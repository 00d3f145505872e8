/*
 * Tests Switch::M::Process_Make_Switch. It returns true after recording a make switch in Opt or
 * Debug globals, and false for text that is not a make switch. For a malformed or duplicate switch
 * it ends the process with exit code 4 and a one-line message prefixed by "vurlmake: ". Cases call
 * Reset_Make_Options first so that an earlier switch cannot decide a later result. The fatal cases
 * run under EXPECT_EXIT, which runs the call in a child process so the exit does not end the test
 * program.
 */
#include "make/switch-m.h"
#include "make_support.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

using Opt::Detail_Level;

class Make_Switches : public ::testing::Test {
protected:
  Test_Support::Make_Run Run;
};

TEST_F(Make_Switches, BooleanSwitchesSetTheirOptions) {
  struct Case {
    const char* Switch;
    bool* Option;
    bool Value;
  };
  // -R clears its option, while the others set theirs. -x and -eL each set two options, so they
  // appear twice.
  const Case Cases[] = {
      {"-B", &Opt::Build_Full_Project, true},
      {"-C", &Opt::Use_Temp_Mapping_Files, true},
      {"-D", &Opt::Object_Directory_Present, true},
      {"-F", &Opt::Full_Path_In_Messages, true},
      {"-M", &Opt::List_Dependencies, true},
      {"-R", &Opt::Use_Run_Path_Option, false},
      {"-a", &Opt::Consider_All_Files, true},
      {"-b", &Opt::Bind_Only, true},
      {"-c", &Opt::Compile_Only, true},
      {"-f", &Opt::Force_Compilations, true},
      {"-h", &Opt::Usage_Requested, true},
      {"-i", &Opt::In_Place_Mode, true},
      {"-k", &Opt::Keep_Going, true},
      {"-l", &Opt::Link_Only, true},
      {"-n", &Opt::Check_Objects_Only, true},
      {"-o", &Opt::Output_File_Name_Present, true},
      {"-p", &Opt::Create_Missing_Dirs, true},
      {"-q", &Opt::Quiet_Output, true},
      {"-s", &Opt::Check_Switches, true},
      {"-v", &Opt::Verbose_Output, true},
      {"-x", &Opt::External_Units_Allowed, true},
      {"-x", &Opt::External_Units_Switch_Seen, true},
      {"-z", &Opt::No_Main_Subprogram, true},
      {"-eL", &Opt::Follow_File_Links, true},
      {"-eL", &Opt::Follow_Directory_Links, true},
      {"-eS", &Opt::Commands_To_Stdout, true},
      {"--create-missing-dirs", &Opt::Create_Missing_Dirs, true},
      {"--unchecked-shared-lib-imports", &Opt::Unchecked_Shared_Lib_Imports, true},
      {"--single-compile-per-obj-dir", &Opt::Single_Compile_Per_Obj_Dir, true},
      {"--no-exit-message", &Opt::Silent_Exit, true},
      {"--keep-temp-files", &Opt::Keep_Temp_Files, true},
  };
  for (const Case& C : Cases) {
    Test_Support::Reset_Make_Options();
    // Checking that the option differs beforehand shows the switch changed it, not the reset.
    ASSERT_NE(*C.Option, C.Value) << C.Switch;
    EXPECT_TRUE(Switch::M::Process_Make_Switch(C.Switch)) << C.Switch;
    EXPECT_EQ(*C.Option, C.Value) << C.Switch;
  }

  // The step switches also record that a step was chosen.
  for (const char* Step : {"-b", "-c", "-l"}) {
    Test_Support::Reset_Make_Options();
    Switch::M::Process_Make_Switch(Step);
    EXPECT_TRUE(Opt::Step_Switch_Given) << Step;
  }
}

TEST_F(Make_Switches, SwitchesThatAreNotMakeSwitches) {
  // None of these is a make switch. Some, like -aP without a directory or -wx, are shapes of make
  // switches with a missing or unknown argument.
  for (const char* Switch : {"-S", "-E", "-1", "-vurl", "-vurlc", "-vur", "-vPx", "-aP", "-wx",
                             "-wes", "-O2", "-vx", "-Xfoo"}) {
    Test_Support::Reset_Make_Options();
    EXPECT_FALSE(Switch::M::Process_Make_Switch(Switch)) << Switch;
  }
  // "-vx" is no make switch, but it already turned verbose mode on.
  Test_Support::Reset_Make_Options();
  // Verbose output is turned on before -vx is rejected, so a false result does not mean nothing
  // changed.
  Switch::M::Process_Make_Switch("-vx");
  EXPECT_TRUE(Opt::Verbose_Output);
}

TEST_F(Make_Switches, SwitchesWithValues) {
  EXPECT_TRUE(Switch::M::Process_Make_Switch("-aPsome/dir"));

  struct Verbosity {
    const char* Switch;
    Detail_Level Detail;
  };
  for (const Verbosity& V : {Verbosity{"-vl", Detail_Level::LOW},
                             {"-vm", Detail_Level::MEDIUM},
                             {"-vh", Detail_Level::HIGH},
                             {"-v", Detail_Level::HIGH}}) {
    Test_Support::Reset_Make_Options();
    // Verbose_Detail is cleared first so the level checked comes from the switch. A bare -v gives
    // HIGH.
    Opt::Verbose_Detail = Detail_Level::NONE;
    EXPECT_TRUE(Switch::M::Process_Make_Switch(V.Switch)) << V.Switch;
    EXPECT_TRUE(Opt::Verbose_Output);
    EXPECT_EQ(Opt::Verbose_Detail, V.Detail) << V.Switch;
  }

  struct Warning {
    const char* Switch;
    Opt::Warning_Treatment Mode;
  };
  for (const Warning& W : {Warning{"-we", Opt::Warning_Treatment::TREAT_AS_ERROR},
                           {"-ws", Opt::Warning_Treatment::SUPPRESS},
                           {"-wn", Opt::Warning_Treatment::NORMAL}}) {
    EXPECT_TRUE(Switch::M::Process_Make_Switch(W.Switch)) << W.Switch;
    EXPECT_EQ(Opt::Warning_Mode, W.Mode) << W.Switch;
  }

  struct Number {
    const char* Switch;
    int32_t* Option;
    int32_t Value;
  };
  // The expectation for -j0 uses the number of online processors, falling back to 1 when sysconf
  // reports none or fails with -1.
  const int32_t Processors = static_cast<int32_t>(sysconf(_SC_NPROCESSORS_ONLN));
  // The "=" after -eI and -j is optional; -eI2 and -eI17 give the same kind of result.
  for (const Number& N : {Number{"-eI=2", &Opt::Main_Index, 2},
                          {"-eI17", &Opt::Main_Index, 17},
                          {"-j=3", &Opt::Maximum_Processes, 3},
                          {"-j12", &Opt::Maximum_Processes, 12},
                          {"-j0", &Opt::Maximum_Processes, Processors > 0 ? Processors : 1}}) {
    EXPECT_TRUE(Switch::M::Process_Make_Switch(N.Switch)) << N.Switch;
    EXPECT_EQ(*N.Option, N.Value) << N.Switch;
  }

  EXPECT_TRUE(Switch::M::Process_Make_Switch("--subdirs=obj"));
  EXPECT_EQ(Opt::Subdirs, "obj");

  // Each letter after -d turns on one debug flag, here a and b.
  EXPECT_TRUE(Switch::M::Process_Make_Switch("-dab"));
  EXPECT_TRUE(Debug::Debug_Flag_a);
  EXPECT_TRUE(Debug::Debug_Flag_b);
}

TEST_F(Make_Switches, MalformedMakeSwitchesStopTheProgram) {
  struct Case {
    const char* Switch;
    const char* Message;
  };
  // The message names only the letter for numeric errors: -jx lacks a number, while -j1000000 and
  // -eI0 are out of range.
  const Case Cases[] = {
      {"-", "invalid switch: -"},
      {"-j", "invalid switch: -j"},
      {"-j3x", "invalid switch: -j3x"},
      {"-jx", "missing numeric value for switch: j"},
      {"-j1000000", "numeric value out of range for switch: j"},
      {"-eI", "missing numeric value for switch: e"},
      {"-eI0", "numeric value out of range for switch: e"},
      {"-eI2x", "invalid switch: -eI2x"},
      {"-eLx", "invalid switch: -eLx"},
      {"-eSS", "invalid switch: -eSS"},
      {"-ex", "invalid switch: -ex"},
      {"-da1", "invalid switch: -da1"},
      {"-d.x", "invalid switch: -d.x"},
      {"-d_x", "invalid switch: -d_x"},
      {"-w", "invalid switch: -w"},
      {"-e", "invalid switch: -e"},
      {"-r", "invalid switch: -r"},
      {"-t", "invalid switch: -t"},
      {"-y", "invalid switch: -y"},
      {"-g", "invalid switch: -g"},
      {"-m", "invalid switch: -m"},
      {"-u", "invalid switch: -u"},
      {"--subdirs=", "invalid switch: --subdirs="},
      {"--foo", "invalid switch: --foo"},
      {"--no-exit-messages", "invalid switch: --no-exit-messages"},
  };
  for (const Case& C : Cases) {
    // The pattern is anchored at both ends, so the message must be exactly one line and nothing
    // else.
    EXPECT_EXIT(Switch::M::Process_Make_Switch(C.Switch), ::testing::ExitedWithCode(4),
                std::string("^vurlmake: ") + C.Message + "\n$")
        << C.Switch;
  }
}

TEST_F(Make_Switches, DuplicateSwitchesAreFatalEvenWithoutExitMessages) {
  for (const char* Switch : {"-o", "-D"}) {
    Test_Support::Reset_Make_Options();
    // Silent_Exit is on, yet a second -o or -D still stops the program with its message. The first
    // use is accepted.
    Opt::Silent_Exit = true;
    EXPECT_TRUE(Switch::M::Process_Make_Switch(Switch));
    EXPECT_EXIT(Switch::M::Process_Make_Switch(Switch), ::testing::ExitedWithCode(4),
                std::string("^vurlmake: duplicate ") + Switch + " switch\n$");
  }
}

} // namespace
