// The getopt-style option scanner: grouping, parameters in their three
// forms, the longest name winning, arguments mixed with switches, and the
// two kinds of refusal.
#include "core/capture.h"
#include "core/option_scanner.h"
#include "core/osint_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Test_Support::Fake_Command_Line;

// Every switch as "name=parameter", then "|" and the other arguments, or
// the refusal: "invalid:<switch>" or "missing:<switch>".
std::string Scan(const char* Switches, std::vector<std::string> Args) {
  Args.insert(Args.begin(), "/usr/bin/tool");
  Fake_Command_Line Line(Args);
  Option_Scanner::Initialize_Option_Scan();
  std::string Result;
  try {
    for (;;) {
      const std::string_view S = Option_Scanner::Getopt(Switches);
      if (S.empty()) {
        break;
      }
      Result += std::string(S) + "=" + std::string(Option_Scanner::Parameter()) + " ";
    }
  } catch (const Option_Scanner::Invalid_Switch&) {
    return Result + "invalid:" + std::string(Option_Scanner::Full_Switch());
  } catch (const Option_Scanner::Invalid_Parameter&) {
    return Result + "missing:" + std::string(Option_Scanner::Full_Switch());
  }
  Result += "|";
  while (Option_Scanner::Arguments_Remain()) {
    Result += " [" + std::string(Option_Scanner::Get_Argument()) + "]";
  }
  return Result;
}

TEST(Option_Scanner, SwitchesParametersAndArguments) {
  const struct {
    const char* Switches;
    std::vector<std::string> Args;
    const char* Expected;
  } Cases[] = {
      {"D: a b c", {}, "|"},
      {"D: a b c", {"in", "-a", "out"}, "a= | [in] [out]"},
      {"D: a b c", {"-bca"}, "b= c= a= |"},
      {"D: a b c", {"-Dx=1", "f", "-D", "y", "g"}, "D=x=1 D=y | [f] [g]"},
      // A separate parameter is taken whatever it looks like.
      {"D: a b c", {"-D", "-a"}, "D=-a |"},
      {"D: a b c", {"-aDx"}, "a= D=x |"},
      {"D: a b c", {"-", "", "x"}, "| [-] [] [x]"},
      {"D: a b c", {"-x"}, "invalid:x"},
      {"D: a b c", {"-xyz"}, "invalid:xyz"},
      {"D: a b c", {"-abx"}, "a= b= invalid:x"},
      {"D: a b c", {"a", "-D"}, "missing:D"},
      {"D: a b c", {"-A"}, "invalid:A"},
      // Attached and optional parameters; the longest name wins.
      {"c vurl? k? -ZEK=!", {"-vurlg", "-k", "-k8", "--ZEK=zz"}, "vurl=g k= k=8 -ZEK==zz |"},
      {"c vurl? k? -ZEK=!", {"--ZEK="}, "missing:-ZEK="},
      {"c vurl? k? -ZEK=!", {"-vurl", "-c"}, "vurl= c= |"},
      {"c cc", {"-cc", "-ccc"}, "cc= cc= c= |"},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Scan(C.Switches, C.Args), C.Expected) << C.Switches;
  }
}

TEST(Option_Scanner, TryHelpNamesTheCommand) {
  Fake_Command_Line Line({"/opt/bin/vurltool.exe"});
  Test_Support::Output_Capture Capture;
  Option_Scanner::Try_Help();
  EXPECT_EQ(Capture.Text(), "try \"vurltool --help\" for more information.\n");
}

} // namespace
