#include "bind/vurlbind.h"
#include "core/capture.h"
#include "core/osint.h"
#include "core/osint_support.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

constexpr size_t Limit = 4'194'304;

// Expands the argument files of Args in a scratch directory that holds
// Files; the arguments, or the message of the stop.
class Argument_Files : public ::testing::Test {
protected:
  struct Outcome {
    Strings Arguments;
    std::optional<std::string> Stopped;
  };

  Outcome Expand(const Strings& Args) {
    Strings Line = {"vurlbind"};
    Line.insert(Line.end(), Args.begin(), Args.end());
    Test_Support::Osint_Run Run(Line);
    Test_Support::Scoped_Directory_Change Here(Scratch.Path);
    Test_Support::Output_Capture Capture;
    Osint::Raise_On_Stop(true);
    Outcome Result;
    try {
      Result.Arguments = Vurlbind::Expanded_Arguments();
    } catch (const Osint::Program_Stopped& Stopped) {
      EXPECT_EQ(Stopped.Code, Osint::E_FATAL);
      Result.Stopped = Capture.Text();
    }
    Osint::Raise_On_Stop(false);
    return Result;
  }

  Test_Support::Scratch_Directory Scratch;
};

TEST_F(Argument_Files, FilesMetAgainYieldTheirWordsAgain) {
  Scratch.Write("leaf", "-x 'a b'\n");
  Scratch.Write("twice", "@leaf -q @leaf\n");
  Scratch.Write("sub/up", "@leaf\n");
  symlink("leaf", (Scratch / "link").c_str());
  const Outcome Got = Expand({"@twice", "@sub/up", "@link", "-n"});
  EXPECT_FALSE(Got.Stopped);
  EXPECT_EQ(Got.Arguments,
            (Strings{"-x", "a b", "-q", "-x", "a b", "-x", "a b", "-x", "a b", "-n"}));
}

TEST_F(Argument_Files, CyclesStopTheRunWhateverTheNameTheyTake) {
  Scratch.Write("self", "-c @self\n");
  Scratch.Write("a", "@sub/b\n");
  Scratch.Write("sub/b", "@link\n");
  symlink("a", (Scratch / "link").c_str());
  struct Case {
    Strings Args;
    std::string Message;
  };
  const Case Cases[] = {
      {{"@self"}, "vurlbind: argument file \"self\" includes itself\n"},
      {{"@a"}, "vurlbind: argument file \"link\" includes itself\n"},
      {{"@link"}, "vurlbind: argument file \"link\" includes itself\n"},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Expand(C.Args).Stopped, C.Message) << C.Args[0];
  }
}

// Every word read from a file counts with its separator, "@name" words
// included, each time its file is met; the command line's own words do not.
TEST_F(Argument_Files, TheFilesYieldFourMebibytesAtMost) {
  Scratch.Write("fits", std::string(Limit - 1, 'm'));
  Scratch.Write("over", std::string(Limit, 'm'));
  Scratch.Write("half", std::string(Limit / 2 - 8, 'h'));
  Scratch.Write("both", "@half @half");

  const Outcome Fits = Expand({"@fits"});
  ASSERT_FALSE(Fits.Stopped) << *Fits.Stopped;
  EXPECT_EQ(Fits.Arguments, Strings{std::string(Limit - 1, 'm')});
  EXPECT_EQ(Expand({"@both"}).Arguments.size(), 2u);

  const auto Message = [](const std::string& File) {
    return "vurlbind: argument file \"" + File +
           "\" expands to more than 4194304 bytes of arguments\n";
  };
  EXPECT_EQ(Expand({"@over"}).Stopped, Message("over"));
  EXPECT_EQ(Expand({"@fits", "-q", "@fits"}).Stopped, Message("fits"));

  // Each file of a chain names the next many times: a few kilobytes that
  // stand for billions of arguments.
  std::string Next = "-q";
  for (const char* Name : {"f5", "f4", "f3", "f2", "f1"}) {
    std::string Text;
    for (int J = 0; J < 100; ++J) {
      Text += Next + " ";
    }
    Scratch.Write(Name, Text);
    Next = std::string("@") + Name;
  }
  EXPECT_EQ(Expand({"-v", "@f1"}).Stopped, Message("f1"));
}

} // namespace
