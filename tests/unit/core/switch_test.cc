/*
 * Tests for the command-line switch helpers: scanning a number after a switch letter, classifying
 * argument strings, and handling version and help requests. Failures end the process with exit
 * status 4 and a message prefixed by the program name, so they are checked with death tests that
 * match the whole of standard error. The fixture initializes Output and Osint and installs a fake
 * command line whose program name is "vurltool".
 */
#include "capture.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"
#include "osint_support.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

using Test_Support::Fake_Command_Line;

class Switch_Test : public ::testing::Test {
protected:
  void SetUp() override {
    Output::Initialize();
    Osint::Initialize();
  }
  // The program name here becomes the prefix of every fatal message below.
  Fake_Command_Line Line{{"vurltool"}};
};

TEST_F(Switch_Test, NaturalNumbersAreScannedWithOrWithoutEquals) {
  struct Case {
    std::string Text;
    int32_t Start;
    int32_t Value;
    int32_t Next;
  };
  // Start is the 0-based index just after the switch letter. An optional '=' is skipped and
  // scanning stops at the first non-digit; for example "-j=8x" from 2 gives 8 and leaves Ptr at 4,
  // on the 'x'. The letter argument only names the switch, as the "-e12x" row, scanned with 'j',
  // shows.
  const Case Cases[] = {
      {"-j8", 2, 8, 3},
      {"-j=8", 2, 8, 4},
      {"-j=8x", 2, 8, 4},
      {"-j999999", 2, 999999, 8},
      {"-j0", 2, 0, 3},
      {"-e12x", 2, 12, 4},
      {std::string("-k7\0", 4), 2, 7, 3},
  };
  for (const Case& C : Cases) {
    int32_t Ptr = C.Start;
    EXPECT_EQ(Switch::Scan_Natural(C.Text, Switch::Switch_Last(C.Text), Ptr, 'j'), C.Value)
        << C.Text;
    EXPECT_EQ(Ptr, C.Next) << C.Text;
  }
}

TEST_F(Switch_Test, BadNumbersAreFatal) {
  struct Case {
    std::string Text;
    bool Positive;
    std::string Message;
  };
  // Values above 999999 are out of range, and Scan_Positive also rejects 0. No digits after the
  // letter or after '=' gives the missing-value message.
  const Case Cases[] = {
      {"-j=", false, "vurltool: missing numeric value for switch: j"},
      {"-j", false, "vurltool: missing numeric value for switch: j"},
      {"-j=x", false, "vurltool: missing numeric value for switch: j"},
      {"-j1000000", false, "vurltool: numeric value out of range for switch: j"},
      {"-j0", true, "vurltool: numeric value out of range for switch: j"},
  };
  for (const Case& C : Cases) {
    EXPECT_EXIT(
        {
          int32_t Ptr = 2;
          const int32_t Max = Switch::Switch_Last(C.Text);
          if (C.Positive) {
            Switch::Scan_Positive(C.Text, Max, Ptr, 'j');
          } else {
            Switch::Scan_Natural(C.Text, Max, Ptr, 'j');
          }
        },
        ::testing::ExitedWithCode(4), "^" + C.Message + "\n$")
        << C.Text;
  }
}

TEST_F(Switch_Test, RejectedSwitchesNameTheSwitch) {
  // Reject_Switch_Char names only the letter, while Reject_Switch names the whole argument.
  EXPECT_EXIT(Switch::Reject_Switch_Char('z'), ::testing::ExitedWithCode(4),
              "^vurltool: invalid switch: z\n$");
  EXPECT_EXIT(Switch::Reject_Switch("-zap"), ::testing::ExitedWithCode(4),
              "^vurltool: invalid switch: -zap\n$");
}

TEST_F(Switch_Test, SwitchClassification) {
  struct Case {
    std::string Text;
    bool Is_Switch;
    bool Front_End;
    bool Back_End_Internal;
  };
  // Only text starting with '-' and longer than that is a switch. "-vurlc" is a front-end switch
  // but "-vur" is not. The internal back-end switches are matched as whole words, so "-dumpbasex"
  // fails while "-dumpbase-ext" and the NUL-ended "-dumpbase" pass.
  const Case Cases[] = {
      {"-Isrc", true, true, false},
      {"-I", true, true, false},
      {"-vurlc", true, true, false},
      {"-vur", true, false, false},
      {"--RTS=x", true, true, false},
      {"-fRTS", true, true, false},
      {"-O2", true, false, false},
      {"-", false, false, false},
      {"x-I", false, false, false},
      {"--param", true, false, true},
      {"-dumpdir", true, false, true},
      {"-dumpbase", true, false, true},
      {std::string("-dumpbase\0", 10), true, false, true},
      {"-dumpbasex", true, false, false},
      {"-dumpbase-ext", true, false, true},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Switch::Is_Switch(C.Text), C.Is_Switch) << C.Text;
    EXPECT_EQ(Switch::Is_Front_End_Switch(C.Text), C.Front_End) << C.Text;
    EXPECT_EQ(Switch::Is_Back_End_Internal_Switch(C.Text), C.Back_End_Internal) << C.Text;
  }
}

TEST_F(Switch_Test, VersionBannerAndCommonHelp) {
  Test_Support::Output_Capture Capture;
  Switch::Show_Version("VURLTOOL", "1995", "12.2.0");
  Switch::Show_Common_Help();
  EXPECT_EQ(Capture.Text(), "VURLTOOL 12.2.0\n"
                            "Copyright (C) 1995-2022, The vurl toolchain developers.\n"
                            "  --version   Display version and exit\n"
                            "  --help      Display usage and exit\n"
                            "\n");
}

// The usage callback that Check_Version_And_Help prints before its own help text.
void Tool_Usage() {
  Output::Write_Text_Line("Usage: vurltool  things");
}

// Runs the version and help check with standard output sent to standard
// error, where the death test sees it.
void Check_With_Output_On_Error() {
  // Descriptor 1 becomes a copy of 2, so everything written to standard output lands on standard
  // error.
  dup2(2, 1);
  Switch::Check_Version_And_Help("vurltool", "1995", Tool_Usage);
  // This line is reached only when no exact --version or --help was found; E_ERRORS then gives
  // exit status 5.
  Output::Write_Text_Line("no answer");
  Osint::Stop_Program(Osint::E_ERRORS);
}

TEST_F(Switch_Test, VersionOrHelpAnywhereAnswersAndExits) {
  const std::string Banner =
      "^VURLTOOL 12\\.2\\.0\nCopyright \\(C\\) 1995-2022, The vurl toolchain "
      "developers\\.\nThe vurl toolchain is free software[^\n]*\n[^\n]+\n\n$";
  const std::string Help = "^Usage: vurltool  things\n\nReport bugs to vurl-bugs@vurl\\.invalid\n$";
  struct Case {
    std::vector<std::string> Args;
    int Status;
    std::string Expected;
  };
  // Either request counts anywhere after the program name, and when both appear the banner is
  // shown ("-x --help --version"). Misspelled forms such as "--helpx" or "--Version" are ignored.
  const Case Cases[] = {
      {{"vurltool", "-x", "--help", "--version"}, 0, Banner},
      {{"vurltool", "--version", "-x"}, 0, Banner},
      {{"vurltool", "a", "b", "--help"}, 0, Help},
      {{"vurltool", "--helpx", "-version", "--Version"}, 5, "^no answer\n$"},
  };
  for (const Case& C : Cases) {
    // Each case sets up its own fake command line before its death test runs.
    Fake_Command_Line Args(C.Args);
    EXPECT_EXIT(Check_With_Output_On_Error(), ::testing::ExitedWithCode(C.Status), C.Expected)
        << C.Args[1];
  }
}

} // namespace
