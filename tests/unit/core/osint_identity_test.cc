/*
 * Tests how Osint names the running program and how it stops it. The tests cover the exit status
 * for each code, flushing pending output before the exit, the simple command name taken from
 * argument zero, sibling tool names, setting the program kind once, raising instead of exiting,
 * and the command-line file list. Each test calls Run_As, which installs a fake command line and
 * then initializes Output, Namet and Osint so they read it. TearDown turns raising off and
 * reinitializes Osint without the fake line, so the next test starts plain. Death tests run the
 * stopping call in a child process and check its exit code and standard error.
 */
#include "capture.h"
#include "core/namet.h"
#include "core/osint.h"
#include "core/output.h"
#include "osint_support.h"

#include <csignal>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace {

using Test_Support::Fake_Command_Line;

// Builds a regex that matches exactly Text followed by one newline, putting a backslash before
// each regex special character ($& is the whole match). For example "a.b" becomes "^a\.b\n$". The
// backslashes matter because death-test messages are matched as regexes.
std::string Quoted(const std::string& Text) {
  static const std::regex Special(R"([.^$|()\[\]{}*+?\\])");
  return "^" + std::regex_replace(Text, Special, R"(\$&)") + "\n$";
}

class Osint_Identity : public ::testing::Test {
protected:
  // emplace destroys any earlier fake line before building the new one, so one test can call
  // Run_As repeatedly in a loop.
  void Run_As(std::vector<std::string> Args) {
    Line.emplace(std::move(Args));
    Output::Initialize();
    Namet::Initialize();
    Osint::Initialize();
  }
  // Raising is switched off first because Initialize keeps that setting, as the last stopping test
  // shows.
  void TearDown() override {
    Osint::Raise_On_Stop(false);
    Line.reset();
    Osint::Initialize();
  }
  std::optional<Fake_Command_Line> Line;
};

// Warnings exit with status 0, the same as success. E_ABORT is checked separately because it ends
// by SIGABRT rather than by an exit code.
TEST_F(Osint_Identity, ExitStatusesFollowTheCodes) {
  Run_As({"vurltool"});
  struct Case {
    Osint::Exit_Status_Code Code;
    int Status;
  };
  const Case Cases[] = {{Osint::E_SUCCESS, 0},    {Osint::E_WARNINGS, 0}, {Osint::E_NO_CODE, 6},
                        {Osint::E_NO_COMPILE, 1}, {Osint::E_ERRORS, 5},   {Osint::E_FATAL, 4}};
  for (const Case& C : Cases) {
    EXPECT_EXIT(Osint::Stop_Program(C.Code), ::testing::ExitedWithCode(C.Status), "") << C.Code;
  }
  EXPECT_EXIT(Osint::Stop_Program(Osint::E_ABORT), ::testing::KilledBySignal(SIGABRT), "");
}

// The text has no End_Line, so matching "^unfinished$" on standard error shows that Stop_Program
// flushes the partial line before exiting with 5.
TEST_F(Osint_Identity, PendingOutputIsWrittenBeforeTheExit) {
  Run_As({"vurltool"});
  EXPECT_EXIT(
      {
        Output::Select_Standard_Error();
        Output::Write_Text("unfinished");
        Osint::Stop_Program(Osint::E_ERRORS);
      },
      ::testing::ExitedWithCode(5), "^unfinished$");
}

TEST_F(Osint_Identity, SimpleCommandNameComesFromArgumentZero) {
  struct Case {
    std::string Argument_0;
    std::string Simple;
    std::string Written; // as the fatal message shows it
  };
  // The directory and a ".exe" suffix in any letter case are dropped, and the case of the simple
  // name is kept. The written form is lowercased. A bare ".exe" stays whole, and a name ending in
  // "/" gives an empty name.
  const Case Cases[] = {
      {"/opt/x/bin/VURLMAKE.EXE", "VURLMAKE", "vurlmake"},
      {"vurlbind.Exe", "vurlbind", "vurlbind"},
      {".exe", ".exe", ".exe"},
      {"a.exe", "a", "a"},
      {"dir/", "", ""},
      {"", "", ""},
      {"./Vurl-Tool_1", "Vurl-Tool_1", "vurl-tool_1"},
  };
  for (const Case& C : Cases) {
    Run_As({C.Argument_0});
    EXPECT_EQ(Osint::Command_Simple_Name(), C.Simple) << C.Argument_0;
    Osint::Load_Command_Simple_Name();
    EXPECT_EQ(Namet::Shared_Name_Buffer.Text(), C.Simple) << C.Argument_0;
    // Writing the name leaves what the shared buffer holds alone.
    Namet::Shared_Name_Buffer.Length = 0;
    Namet::Shared_Buffer_Add_Text("held");
    {
      Test_Support::Output_Capture Capture;
      Osint::Write_Command_Name();
      Output::End_Line();
      EXPECT_EQ(Capture.Text(), C.Written + "\n") << C.Argument_0;
    }
    EXPECT_EQ(Namet::Shared_Name_Buffer.Text(), "held");
    // Stop_With_Error writes "<written name>: message" and exits with 4, the E_FATAL status.
    EXPECT_EXIT(Osint::Stop_With_Error("it failed"), ::testing::ExitedWithCode(4),
                Quoted(C.Written + ": it failed"))
        << C.Argument_0;
  }
}

// Argument zero may have a directory, a ".exe" suffix, a "c:" start, the target prefix and the
// version suffix, each present or absent. Every form gives the same full sibling name, so the
// result does not depend on which parts argument zero has.
TEST_F(Osint_Identity, SiblingNamesCarryTheTargetPrefixAndVersionSuffix) {
  const std::string Target = "riscv64-linux-kiv-";
  const std::string Expected = Target + "vurlbind-12";
  for (const std::string& Argument_0 : std::vector<std::string>{
           "vurlmake", "vurlmake-12", Target + "vurlmake", Target + "vurlmake-12",
           "/opt/tc/bin/" + Target + "vurlmake", "/usr/bin/vurlmake.exe", "c:vurlmake"}) {
    Run_As({Argument_0});
    EXPECT_EQ(Osint::Program_Name("vurlbind", "vurlmake"), Expected) << Argument_0;
  }
}

TEST_F(Osint_Identity, SiblingNamesRejectOtherCommandNames) {
  const std::string Must_End = "Osint.Program_Name: must end with vurlmake or vurlmake-12";
  const std::string Must_Start =
      "Osint.Program_Name: must start with vurlmake or riscv64-linux-kiv-vurlmake";
  struct Case {
    std::string Argument_0;
    std::string Message;
  };
  // The first three names fail the ending check, "vurlmake-11" because its version suffix is
  // wrong. The last two end correctly but have a leading part other than the target prefix. Each
  // message begins with the lowercased simple name.
  const Case Cases[] = {
      {"vurlmk", "vurlmk: " + Must_End},
      {"vurlmake-11", "vurlmake-11: " + Must_End},
      {"/bin/My-VurlMake", "my-vurlmake: " + Must_End},
      {"my-vurlmake", "my-vurlmake: " + Must_Start},
      {"x86_64-linux-gnu-vurlmake-12", "x86_64-linux-gnu-vurlmake-12: " + Must_Start},
  };
  for (const Case& C : Cases) {
    Run_As({C.Argument_0});
    EXPECT_EXIT(Osint::Program_Name("vurlbind", "vurlmake"), ::testing::ExitedWithCode(4),
                Quoted(C.Message))
        << C.Argument_0;
  }
}

TEST_F(Osint_Identity, ProgramKindIsSetOnce) {
  Run_As({"vurlbind"});
  EXPECT_EQ(Osint::Current_Program(), Osint::UNSPECIFIED);
  Osint::Set_Program(Osint::BINDER);
  EXPECT_EQ(Osint::Current_Program(), Osint::BINDER);
  // A second call is fatal even when the kind differs.
  EXPECT_EXIT(Osint::Set_Program(Osint::MAKE), ::testing::ExitedWithCode(4),
              Quoted("vurlbind: Set_Program called twice"));
}

TEST_F(Osint_Identity, StopThroughExceptionKeepsTheStatus) {
  Run_As({"vurltool"});
  // Stop_Through_Exception throws Types::Terminate_Program and records the status for
  // Current_Exit_Status.
  EXPECT_THROW(Osint::Stop_Through_Exception(5), Types::Terminate_Program);
  EXPECT_EQ(Osint::Current_Exit_Status(), 5);
}

TEST_F(Osint_Identity, StopRaisesInsteadOfExitingOnlyWhileAsked) {
  Run_As({"vurltool"});
  Osint::Raise_On_Stop(true);
  Osint::Initialize(); // keeps the setting
  // A status of 0 last: an exit there would pass unnoticed.
  for (const Osint::Exit_Status_Code Code : {Osint::E_FATAL, Osint::E_ERRORS, Osint::E_SUCCESS}) {
    try {
      Osint::Stop_Program(Code);
      ADD_FAILURE() << "returned for " << Code;
    } catch (const Osint::Program_Stopped& Stopped) {
      EXPECT_EQ(Stopped.Code, Code);
    }
  }
  {
    Test_Support::Output_Capture Capture;
    try {
      Osint::Stop_With_Error("it failed");
    } catch (const Osint::Program_Stopped& Stopped) {
      EXPECT_EQ(Stopped.Code, Osint::E_FATAL);
    }
    // The message is written before Program_Stopped is thrown.
    EXPECT_EQ(Capture.Text(), "vurltool: it failed\n");
  }
  // Abort still kills the process by signal while raising is on.
  EXPECT_EXIT(Osint::Stop_Program(Osint::E_ABORT), ::testing::KilledBySignal(SIGABRT), "");

  Osint::Raise_On_Stop(false);
  EXPECT_EXIT(Osint::Stop_Program(Osint::E_ERRORS), ::testing::ExitedWithCode(5), "");
}

TEST_F(Osint_Identity, CommandLineFileListGrowsBeyondTheArguments) {
  Run_As({"vurlmake", "a"});
  // Plain arguments do not enter the file list. Only Add_Command_Line_File adds to it.
  EXPECT_FALSE(Osint::Files_Remain());
  for (int J = 1; J <= 20; ++J) {
    Osint::Add_Command_Line_File("file" + std::to_string(J), J * 10);
  }
  EXPECT_EQ(Osint::Command_Line_File_Count(), 20);
  EXPECT_EQ(Osint::First_Command_Line_File(), "file1");
  Test_Support::Output_Capture Capture;
  Osint::Write_Command_Line_Files();
  Output::End_Line();
  std::string All;
  // Write_Command_Line_Files separates names with single spaces, with none after the last one.
  for (int J = 1; J <= 20; ++J) {
    All += "file" + std::to_string(J) + (J < 20 ? " " : "\n");
  }
  EXPECT_EQ(Capture.Text(), All);
}

} // namespace
