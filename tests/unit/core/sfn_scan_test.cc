#include "core/sfn_scan.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A function-local static, so the plain function handlers can append to it; Scan clears it before
// each run.
std::vector<std::string>& Calls() {
  static std::vector<std::string> List;
  return List;
}

void Record_Explicit(char Kind, std::string_view Unit, std::string_view File, int32_t Index) {
  Calls().push_back("E " + std::string(1, Kind) + " " + std::string(Unit) + " " +
                    std::string(File) + " " + std::to_string(Index));
}

void Record_Pattern(std::string_view Pattern, char Kind, std::string_view Dot, char Casing) {
  Calls().push_back("P " + std::string(Pattern) + " " + std::string(1, Kind) + " " +
                    std::string(Dot) + " " + std::string(1, Casing));
}

// The handler calls of a scan, or the error message that ended it.
std::vector<std::string> Scan(const std::string& Text) {
  // Clearing first keeps the calls of an earlier scan out of the result.
  Calls().clear();
  try {
    SFN_Scan::Scan_Pragmas(Text, Record_Explicit, Record_Pattern);
  } catch (const SFN_Scan::Syntax_Error_In_Vurl_Adc& E) {
    Calls().push_back(E.what());
  }
  // Returns a copy, so the next Scan does not change a result that is still being compared.
  return Calls();
}

using Lines = std::vector<std::string>;

TEST(SFN_Scan_Test, NamingPragmasReachTheirHandlers) {
  const struct {
    const char* Text;
    Lines Calls;
  } Cases[] = {
      {"", {}},
      {"  -- only a comment\n\n\t\v\f", {}},
      {"pragma Source_File_Name (My.Pkg, Spec_File_Name => \"my-pkg.ads\");",
       {"E s My.Pkg my-pkg.ads 0"}},
      {"PRAGMA SOURCE_FILE_NAME (UNIT_NAME => X, BODY_FILE_NAME => \"x.adb\", INDEX => 12);",
       {"E b X x.adb 12"}},
      {"pragma Source_File_Name (P, Body_File_Name => \"p.adb\", 3 );", {"E b P p.adb 3"}},
      {"pragma Source_File_Name_Project (Spec_File_Name => \"*.1.ada\", "
       "Dot_Replacement => \".\", Casing => MixedCase);",
       {"P *.1.ada s . m"}},
      {"pragma Source_File_Name (Subunit_File_Name => \"*.sep\");", {"P *.sep u . l"}},
      {"pragma Source_File_Name (Body_File_Name => \"*.%b\", casing => uppercase,\n"
       "  dot_replacement => \"__\");",
       {"P *.%b b __ u"}},
      {"pragma Source_File_Name (Spec_File_Name => \"*.ads\", Dot_Replacement => \"\");",
       {"P *.ads s  l"}},
      {"pragma Source_File_Name (Q, Spec_File_Name => %a%%b\"c%);", {"E s Q a%b\"c 0"}},
      {"pragma Source_File_Name (Q, Spec_File_Name => \"a\"\"b\");", {"E s Q a\"b 0"}},
      {"pragma Source_File_Name (P[\"03C0\"].x_1, Spec_File_Name => \"p.ads\");",
       {"E s P[\"03C0\"].x_1 p.ads 0"}},
      {"pragma Restrictions (No_Tasking);\npragma Ident (\"a;b\", %;%);\n"
       "pragma Source_File_Name (A, Spec_File_Name => \"a.ads\");\n"
       "pragma Source_File_Name (Spec_File_Name => \"*.s\");",
       {"E s A a.ads 0", "P *.s s . l"}},
      {"-- hdr\npragma Source_File_Name (P, Spec_File_Name => \"p.ads\"); -- c\n\x1a",
       {"E s P p.ads 0"}},
      // A pragma left open at the end of the text is skipped to its end.
      {"pragma Foo (A", {}},
      // Names that merely start with a keyword are names.
      {"pragma Source_File_Name (Unit_Name_Helper, Spec_File_Name => \"h.ads\");",
       {"E s Unit_Name_Helper h.ads 0"}},
      {"pragma Source_File_Name (Spec_File_Name_X, Body_File_Name => \"x.adb\");",
       {"E b Spec_File_Name_X x.adb 0"}},
      // An index directly after the comma.
      {"pragma Source_File_Name (P, Body_File_Name => \"p.adb\",Index => 2);", {"E b P p.adb 2"}},
      {"pragma Source_File_Name (P, Body_File_Name => \"p.adb\",7);", {"E b P p.adb 7"}},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    EXPECT_EQ(Scan(C.Text), C.Calls);
  }
}

TEST(SFN_Scan_Test, SyntaxErrorsGiveLineColumnAndText) {
  // SFN is 25 characters long, so the first argument starts at column 26; a comma there gives
  // "null unit name".
  const std::string SFN = "pragma Source_File_Name (";
  // A pattern with two stars, with no star, or empty gets the same "** not allowed" message. An
  // index above 999 is refused.
  const struct {
    std::string Text;
    const char* Message;
  } Cases[] = {
      {"with Foo;", "vurl.adc:1:1: non pragma encountered"},
      {"\n  with", "vurl.adc:2:3: non pragma encountered"},
      {"\twith", "vurl.adc:1:9: non pragma encountered"},
      {"pragma Foo (\"ab\ncd\");", "vurl.adc:1:16: missing string quote"},
      {"pragma Foo (\"abc);", "vurl.adc:1:19: missing string quote"},
      {SFN + "Pkg, Spec_File_Name => \"p\tq\");", "vurl.adc:1:56: tab character in string"},
      {SFN + "Spec_File_Name => \"**.ads\");", "vurl.adc:1:52: ** not allowed"},
      {SFN + "Spec_File_Name => \"x.ads\");", "vurl.adc:1:51: ** not allowed"},
      {SFN + "Spec_File_Name => \"\");", "vurl.adc:1:46: ** not allowed"},
      {SFN + "Body_File_Name => \"*.adb\", Casing => Capitalized);",
       "vurl.adc:1:63: invalid casing argument"},
      {SFN + "Body_File_Name => \"*.adb\", Casing => Lowercase, Casing => Uppercase);",
       "vurl.adc:1:83: duplicate casing argument"},
      {SFN + "Body_File_Name => \"*.adb\", Dot_Replacement => \"-\", Dot_Replacement => \"_\");",
       "vurl.adc:1:95: duplicate dot_replacement"},
      {SFN + "Body_File_Name => \"*.adb\", Foo => 1);", "vurl.adc:1:53: invalid argument"},
      {SFN + "Spec_File_Name => \"*.ads\"", "vurl.adc:1:51: unexpected end of file"},
      {SFN + "Spec_File_Name => \"*.ads\" ; ", "vurl.adc:1:52: missing \",\""},
      {SFN + "Spec_File_Name \"*.ads\");", "vurl.adc:1:41: missing \"=>\""},
      {SFN + ", Spec_File_Name => \"x\");", "vurl.adc:1:26: null unit name"},
      {SFN + "P, Subunit_File_Name => \"p.adb\");", "vurl.adc:1:46: bad pragma"},
      {SFN + "P, Q => \"p\");", "vurl.adc:1:29: bad pragma"},
      {SFN + "P, Spec_File_Name => p.ads);", "vurl.adc:1:47: bad string"},
      {SFN + "P, Spec_File_Name => \"p.ads\", Index => x);",
       "vurl.adc:1:65: missing index parameter"},
      {SFN + "P, Spec_File_Name => \"p.ads\", Index => 1000);",
       "vurl.adc:1:68: index value greater than 999"},
      {SFN + "P, Spec_File_Name => \"p.ads\";", "vurl.adc:1:54: missing \")\""},
      {SFN + "P, Spec_File_Name => \"p.ads\")", "vurl.adc:1:55: missing \";\""},
      {"pragma Source_File_Name P, Spec_File_Name => \"p.ads\");", "vurl.adc:1:25: missing \"(\""},
      {SFN + "Unit_Name P, Spec_File_Name => \"p.ads\");", "vurl.adc:1:36: missing \"=>\""},
      {"pragma X;\n-", "vurl.adc:2:2: bad comment"},
      {"pragma X;\n-\x1a", "vurl.adc:2:2: bad comment"},
      // Line ends: CR LF, a lone CR and a lone LF each end one line.
      {"pragma X;\r\npragma Y;\r\nwith Z;", "vurl.adc:3:1: non pragma encountered"},
      {"pragma X;\rpragma Y;\n\r\n\nwith", "vurl.adc:5:1: non pragma encountered"},
      // Line ends inside a skipped pragma count too.
      {"pragma Foo (A,\r\n   B);\n  with", "vurl.adc:3:3: non pragma encountered"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    // In these cases the error ends the scan before any handler call, so the message is the only
    // line.
    EXPECT_EQ(Scan(C.Text), Lines{C.Message});
  }
}

// A call made before the error stays in the list, ahead of the message.
TEST(SFN_Scan_Test, PragmasBeforeAnErrorStayReported) {
  EXPECT_EQ(Scan("pragma Source_File_Name (P, Spec_File_Name => \"p.ads\");\nwith X;"),
            (Lines{"E s P p.ads 0", "vurl.adc:2:1: non pragma encountered"}));
}

} // namespace
