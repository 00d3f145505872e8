/*
 * Tests error posting: how insertion characters take the file, unit, name and number values set
 * beforehand, which stream a message reaches under the verbose and brief options, how warnings are
 * counted or suppressed in each warning mode, and what happens at the message limit. Each call
 * runs inside Run, which flushes the Output buffer while both streams are captured, and TearDown
 * puts back the options and counts the tests change.
 */
#include "core/namet.h"
#include "core/opt.h"
#include "core/output.h"
#include "core/types.h"
#include "libinfo/binderr.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using Opt::Warning_Treatment;

class Binderr_Test : public ::testing::Test {
protected:
  void SetUp() override {
    Output::Initialize();
    Namet::Initialize();
    Binderr::Reset_Counts();
  }
  void TearDown() override {
    Opt::Verbose_Output = false;
    Opt::Brief_Messages = false;
    Opt::Maximum_Messages = 9999;
    Opt::Warning_Mode = Warning_Treatment::NORMAL;
    Opt::Suppress_Info_Prefix = false;
    Binderr::Reset_Counts();
    Output::Initialize();
  }

  static Types::Name_Id N(const std::string& Text) { return Namet::Find_Or_Add_Name_Of_Text(Text); }

  struct Streams {
    std::string Out, Err;
  };

  // What Action writes on standard output and standard error.
  static Streams Run(const std::function<void()>& Action) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Action();
    Output::Flush_Buffer();
    Streams S;
    S.Err = ::testing::internal::GetCapturedStderr();
    S.Out = ::testing::internal::GetCapturedStdout();
    return S;
  }
};

TEST_F(Binderr_Test, InsertionsTakeTheFirstThenTheSecondValue) {
  Binderr::Msg_File_1 = N("a.ali");
  Binderr::Msg_File_2 = N("a.adb");
  Binderr::Msg_Unit_1 = N("pkg.child%s");
  Binderr::Msg_Unit_2 = N("main%b");
  Binderr::Msg_Name_1 = N("xyz");
  Binderr::Msg_Nat_1 = 7;
  Binderr::Msg_Nat_2 = -3;

  // Each insertion character takes its first value at its first use and its second value at any
  // later use in the same message: $ prints pkg.child (spec) and then main (body) twice, and #
  // prints 7 and then -3 twice, while % prints xyz both times. A leading ? makes the message a
  // warning and a trailing ? is dropped, and trailing blanks are trimmed.
  const struct {
    const char* Msg;
    const char* Line;
  } Cases[] = {
      {"{ not found, { must be compiled",
       "error: \"a.ali\" not found, \"a.adb\" must be compiled\n"},
      {"$ depends on $ and $", "error: \"pkg.child (spec)\" depends on \"main (body)\" and "
                               "\"main (body)\"\n"},
      {"% and % at # of # and #", "error: \"xyz\" and \"xyz\" at 7 of -3 and -3\n"},
      {"?odd { here?", "warning: odd \"a.ali\" here\n"},
      {"trailing blanks   ", "error: trailing blanks\n"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Msg);
    const Streams S = Run([&] { Binderr::Post_Error(C.Msg); });
    EXPECT_EQ(S.Err, C.Line);
    EXPECT_EQ(S.Out, "");
  }
  // Four of the messages are errors; the one starting with ? is the single warning.
  EXPECT_EQ(Binderr::Error_Count, 4);
  EXPECT_EQ(Binderr::Warning_Count, 1);
}

TEST_F(Binderr_Test, VerboseAndBriefChooseTheStreams) {
  const struct {
    bool Verbose, Brief;
    const char* Out;
    const char* Err;
  } Cases[] = {
      {false, false, "", "error: e\n"},
      {false, true, "", "error: e\n"},
      {true, false, "error: e\n", ""},
      {true, true, "error: e\n", "error: e\n"},
  };
  // By default a message goes to standard error. Verbose sends it to standard output instead, and
  // brief adds a copy on standard error only when verbose is on.
  for (const auto& C : Cases) {
    SCOPED_TRACE(std::to_string(C.Verbose) + std::to_string(C.Brief));
    Opt::Verbose_Output = C.Verbose;
    Opt::Brief_Messages = C.Brief;
    const Streams S = Run([] { Binderr::Post_Error("e"); });
    EXPECT_EQ(S.Out, C.Out);
    EXPECT_EQ(S.Err, C.Err);
  }
}

TEST_F(Binderr_Test, WarningModes) {
  // SUPPRESS prints nothing and counts nothing.
  Opt::Warning_Mode = Warning_Treatment::SUPPRESS;
  Streams S = Run([] { Binderr::Post_Error("?careful"); });
  EXPECT_EQ(S.Err, "");
  EXPECT_EQ(Binderr::Warning_Count, 0);
  EXPECT_EQ(Binderr::Error_Count, 0);

  // TREAT_AS_ERROR still prints the warning label but counts the message as an error.
  Opt::Warning_Mode = Warning_Treatment::TREAT_AS_ERROR;
  S = Run([] { Binderr::Post_Error("?careful"); });
  EXPECT_EQ(S.Err, "warning: careful\n");
  EXPECT_EQ(Binderr::Warning_Count, 0);
  EXPECT_EQ(Binderr::Error_Count, 1);

  Opt::Warning_Mode = Warning_Treatment::NORMAL;
  S = Run([] { Binderr::Post_Error("?careful"); });
  EXPECT_EQ(Binderr::Warning_Count, 1);
  EXPECT_EQ(Binderr::Error_Count, 1);
}

TEST_F(Binderr_Test, ReachingTheErrorLimitIsUnrecoverable) {
  Opt::Maximum_Messages = 2;
  Streams S = Run([] { Binderr::Post_Error("first"); });
  EXPECT_EQ(S.Err, "error: first\n");
  // EXPECT_THROW stays inside the lambda, so the exception does not escape Run and the streams are
  // still collected. The second error reaches the limit of 2: the message prints first, then the
  // fatal line.
  S = Run([] { EXPECT_THROW(Binderr::Post_Error("second"), Types::Unrecoverable_Error); });
  EXPECT_EQ(S.Err, "error: second\nfatal error: maximum number of errors exceeded\n");
  EXPECT_EQ(Binderr::Error_Count, 2);
}

TEST_F(Binderr_Test, ReachingTheWarningLimitSuppressesWarnings) {
  Opt::Maximum_Messages = 2;
  Streams S = Run([] {
    Binderr::Post_Error("?one");
    Binderr::Post_Error("?two");
    Binderr::Post_Error("?three");
  });
  // The second warning reaches the limit of 2. The notice prints and Warning_Mode becomes
  // SUPPRESS, so the third warning is silent and the count stays at 2.
  EXPECT_EQ(S.Err, "warning: one\nwarning: two\nmaximum number of warnings reached\n"
                   "further warnings will be suppressed\n");
  EXPECT_EQ(Binderr::Warning_Count, 2);
  EXPECT_EQ(Opt::Warning_Mode, Warning_Treatment::SUPPRESS);
}

TEST_F(Binderr_Test, BeyondTheLimitOnlyTheLimitLineIsPrinted) {
  Opt::Maximum_Messages = 3;
  Binderr::Error_Count = 2;
  Binderr::Warning_Count = 2;
  // With both counts at 2 and a limit of 3, only the limit line appears in place of the message,
  // here on standard output.
  const Streams S = Run([] { Binderr::Print_Message("anything {", false); });
  EXPECT_EQ(S.Out, "error: maximum errors exceeded\n");
}

TEST_F(Binderr_Test, InformationMessages) {
  // Info messages carry the prefix "info:" followed by two spaces unless Suppress_Info_Prefix is
  // set. A trailing ? turns one into a warning, yet none of them change the counts.
  Streams S = Run([] { Binderr::Post_Info("note"); });
  EXPECT_EQ(S.Err, "info:  note\n");
  Opt::Suppress_Info_Prefix = true;
  S = Run([] { Binderr::Post_Info("note"); });
  EXPECT_EQ(S.Err, "note\n");
  S = Run([] { Binderr::Post_Info("odd?"); });
  EXPECT_EQ(S.Err, "warning: odd\n");
  EXPECT_EQ(Binderr::Error_Count + Binderr::Warning_Count, 0);
}

TEST_F(Binderr_Test, SummaryOnlyInVerboseMode) {
  // The summary prints only in verbose mode, after a blank line. Zero errors reads "No errors",
  // and warnings are added only when there are any, in singular or plural form.
  EXPECT_EQ(Run([] { Binderr::Print_Summary(); }).Out, "");

  Opt::Verbose_Output = true;
  const struct {
    int32_t Errors, Warnings;
    const char* Line;
  } Cases[] = {
      {0, 0, "No errors"},
      {1, 0, "1 error"},
      {2, 1, "2 errors, 1 warning"},
      {0, 3, "No errors, 3 warnings"},
  };
  for (const auto& C : Cases) {
    Binderr::Error_Count = C.Errors;
    Binderr::Warning_Count = C.Warnings;
    EXPECT_EQ(Run([] { Binderr::Print_Summary(); }).Out, std::string("\n") + C.Line + "\n");
  }
  Binderr::Reset_Counts();
  EXPECT_EQ(Binderr::Error_Count, 0);
  EXPECT_EQ(Binderr::Warning_Count, 0);
}

} // namespace
