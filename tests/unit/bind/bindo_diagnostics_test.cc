// The report of a failed order: the cycles found, their precedence and the
// explanation of the most important one (or of all with -d_C).
#include "bindo_support.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace {

using namespace Bindo::Graphs;
using Test_Support::ALI_File;
using Test_Support::Header;

// The informational lines of a report that are not empty, without their
// prefix and indentation.
std::vector<std::string> Report_Lines(const std::string& Report) {
  std::vector<std::string> Lines;
  size_t Start = 0;
  while (Start < Report.size()) {
    const size_t End = Report.find('\n', Start);
    std::string Line = Report.substr(Start, End - Start);
    Start = End + 1;
    // Only informational lines are kept, so the "error:" headline is dropped.
    if (Line.starts_with("info:")) {
      // Everything up to the first non-space after the five-character "info:" prefix is erased, so
      // "info:    Reason:" becomes "Reason:". A line holding only spaces is erased whole and then
      // skipped.
      Line.erase(0, Line.find_first_not_of(' ', 5) == std::string::npos
                        ? Line.size()
                        : Line.find_first_not_of(' ', 5));
      if (!Line.empty()) {
        Lines.push_back(Line);
      }
    }
  }
  return Lines;
}

class Bindo_Diagnostics : public Test_Support::Bindo_Order_Test {
protected:
  // The whole ordering step on the closure; the report it wrote.
  std::string Fail_To_Order(const std::vector<ALI_File>& Files) {
    Read_Closure(Files);
    EXPECT_THROW(Bindo::Elaborators::Order_Units(Order), Types::Unrecoverable_Error);
    return Capture->Take();
  }
};

TEST_F(Bindo_Diagnostics, ExplainsAnElaborateAllCircularity) {
  // Each body withs the other's spec with EA, so each body lies in the Elaborate_All closure of
  // the other unit.
  const std::string Report = Fail_To_Order({
      {"a.ali", Header() + "U a%b a.adb\nW b%s b.ads b.ali EA\nU a%s a.ads\n"},
      {"b.ali", Header() + "U b%b b.adb\nW a%s a.ads a.ali EA\nU b%s b.ads\n"},
  });
  // The whole report is compared word for word, including the blank info lines between the
  // sections.
  EXPECT_EQ(Report,
            "error: Elaboration circularity detected\n"
            "info:\n"
            "info:    Reason:\n"
            "info:\n"
            "info:      unit \"a (body)\" depends on its own elaboration\n"
            "info:\n"
            "info:    Circularity:\n"
            "info:\n"
            "info:      unit \"a (body)\" has with clause and pragma Elaborate_All for unit "
            "\"b (spec)\"\n"
            "info:      unit \"b (body)\" is in the closure of pragma Elaborate_All\n"
            "info:      unit \"b (body)\" has with clause and pragma Elaborate_All for unit "
            "\"a (spec)\"\n"
            "info:      unit \"a (body)\" is in the closure of pragma Elaborate_All\n"
            "info:\n"
            "info:    Suggestions:\n"
            "info:\n"
            "info:      change pragma Elaborate_All for unit \"b (spec)\" to Elaborate in unit "
            "\"a (body)\"\n"
            "info:      remove pragma Elaborate_All for unit \"b (spec)\" in unit \"a (body)\"\n"
            "info:\n");
  // The informational lines do not count as errors; the report as a whole counts as exactly one.
  EXPECT_EQ(Binderr::Error_Count, 1);
}

// Bodies of x and y that call each other during their elaboration and with
// each other's specs; Encoding is the invocation graph attribute line.
std::vector<ALI_File> Mutual_Calls(std::string_view Encoding) {
  // Encoding is inserted after the unit and with lines and before the construct lines; the "full
  // paths" case passes "G a f\n" here.
  const std::string G_Line(Encoding);
  return {
      {"x.ali", Header() + "U x%b x.adb\nW y%s\nU x%s x.ads\n" + G_Line +
                    "G c b b b [x__elab x 1 1 none]\nG c Z s b [xf x 2 4 none]\n"
                    "G r c none [x__elab x 1 1 none] [yf y 2 4 none]\n"},
      {"y.ali", Header() + "U y%b y.adb\nW x%s\nU y%s y.ads\n" + G_Line +
                    "G c b b b [y__elab y 1 1 none]\nG c Z s b [yf y 2 4 none]\n"
                    "G r c none [y__elab y 1 1 none] [xf x 2 4 none]\n"},
  };
}

std::vector<ALI_File> Elaborate_Circle() {
  return {
      {"a.ali", Header() + "U a%b a.adb\nW b%s b.ads b.ali E\nU a%s a.ads\n"},
      {"b.ali", Header() + "U b%b b.adb\nW a%s a.ads a.ali E\nU b%s b.ads\n"},
  };
}

struct Cycle_Case {
  const char* Name;
  std::vector<ALI_File> Files;
  const char* Order_File;         // forced order, when not null
  std::vector<std::string> Lines; // in this order in the report
};

TEST_F(Bindo_Diagnostics, ExplainsEachKindOfCycle) {
  const Cycle_Case Cases[] = {
      {"Elaborate_Body",
       {{"x.ali", Header() + "U x%b x.adb\nW z%s\nU x%s x.ads EB\n"},
        {"z.ali", Header() + "U z%s z.ads\nW x%s\n"}},
       nullptr,
       {"unit \"x (body)\" has with clause for unit \"z (spec)\"",
        "unit \"z (spec)\" has with clause for unit \"x (spec)\"",
        "unit \"x (spec)\" is subject to pragma Elaborate_Body",
        "unit \"x (body)\" is in the closure of pragma Elaborate_Body",
        "Suggestions:", "remove pragma Elaborate_Body in unit \"x (spec)\""}},
      {"pragma Elaborate",
       Elaborate_Circle(),
       nullptr,
       {"unit \"a (body)\" has with clause and pragma Elaborate for unit \"b (spec)\"",
        "unit \"b (body)\" is in the closure of pragma Elaborate",
        "unit \"b (body)\" has with clause and pragma Elaborate for unit \"a (spec)\"",
        "unit \"a (body)\" is in the closure of pragma Elaborate",
        "Suggestions:", "remove pragma Elaborate for unit \"b (body)\" in unit \"a (body)\""}},
      {"forced",
       {{"x.ali", Header() + "U x%s x.ads\n"}, {"y.ali", Header() + "U y%s y.ads\nW x%s\n"}},
       "y (spec)\nx (spec)\n",
       {"unit \"x (spec)\" has a dependency on unit \"y (spec)\" forced by -f switch",
        "unit \"y (spec)\" has with clause for unit \"x (spec)\"", "Suggestions:",
        "remove the dependency of unit \"x (spec)\" on unit \"y (spec)\" from the argument of "
        "switch -f",
        "remove switch -f"}},
      {"static invocations",
       Mutual_Calls(""),
       nullptr,
       {"unit \"x (body)\" invokes a construct of unit \"y (body)\" at elaboration time",
        "unit \"y (body)\" invokes a construct of unit \"x (body)\" at elaboration time",
        "Suggestions:", "use the dynamic elaboration model (compiler switch -vurlE)",
        "use detailed invocation information (compiler switch -vurld_F)"}},
      {"static invocations with full paths",
       Mutual_Calls("G a f\n"),
       nullptr,
       {"unit \"x (body)\" invokes a construct of unit \"y (body)\" at elaboration time", "path 1:",
        "elaboration of unit \"x (body)\"", "call to subprogram \"yf\" declared at \"y.ads\":2:4",
        "unit \"y (body)\" invokes a construct of unit \"x (body)\" at elaboration time", "path 1:",
        "elaboration of unit \"y (body)\"", "call to subprogram \"xf\" declared at \"x.ads\":2:4",
        "Suggestions:", "use the dynamic elaboration model (compiler switch -vurlE)"}},
      {"self-loop",
       {{"main.ali", Header() + "U main%b main.adb\nW a%s\nG c b b b [main__elab main 1 1 none]\n"
                                "G c Z b b [mf main 2 4 none]\n"
                                "G r c none [main__elab main 1 1 none] [af a 2 4 none]\n"},
        {"a.ali", Header() + "U a%b a.adb\nU a%s a.ads\nG c Z s b [af a 2 4 none]\n"
                             "G r c none [af a 2 4 none] [mf main 2 4 none]\n"}},
       nullptr,
       {"Circularity:",
        "unit \"main (body)\" invokes a construct of unit \"main (body)\" at elaboration time",
        "Suggestions:"}},
  };
  // Each case starts from a fresh fixture, so flags, errors and captured text from one case do not
  // carry into the next.
  for (const Cycle_Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    TearDown();
    SetUp();
    // The process id keeps runs that share the temporary directory from using the same file.
    const std::string Order_File = ::testing::TempDir() + "/forced_" + std::to_string(::getpid());
    if (C.Order_File != nullptr) {
      // The temporary stream is flushed and closed at the end of the statement, before ordering
      // reads the file.
      std::ofstream(Order_File) << C.Order_File;
      Opt::Elaboration_Order_File = Order_File;
    }
    // The leading newline lets the expected error line be matched after a "\n", which pins it to
    // the start of a line.
    const std::string Report = "\n" + Fail_To_Order(C.Files);
    // The file is removed even in cases that never created it; std::remove then just fails
    // quietly.
    std::remove(Order_File.c_str());
    EXPECT_EQ(Binderr::Error_Count, 1);
    EXPECT_THAT(Report, ::testing::HasSubstr("\nerror: Elaboration circularity detected\ninfo:\n"
                                             "info:    Reason:\n"))
        << Report;
    // None of these cases may suggest the -d_C switch.
    EXPECT_THAT(Report_Lines(Report), ::testing::Not(::testing::Contains(
                                          "diagnose all circularities (binder switch -d_C)")));
    // The lines come in the order given, one after the other.
    const std::vector<std::string> All = Report_Lines(Report);
    // The first expected line anchors the match, and std::equal then requires each of the other
    // lines to follow it directly.
    const auto First = std::find(All.begin(), All.end(), C.Lines.front());
    ASSERT_NE(First, All.end());
    EXPECT_TRUE(std::equal(C.Lines.begin(), C.Lines.end(), First)) << Report;
  }
}

} // namespace
