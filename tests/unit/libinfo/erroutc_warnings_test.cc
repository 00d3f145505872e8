// Suppression of warnings: pragma Warnings ranges, specific warnings and
// the wildcard match.
#include "libinfo/messages_support.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Types::No_String;
using Types::Source_Ptr;
using Types::String_Id;

// Exercises the two suppression tables in Erroutc. Start_Warnings_Off and End_Warnings_Off build
// position ranges in Warnings, which Suppression_Reason looks up. Open_Specific_Warning and
// Close_Specific_Warning keep pattern entries in Specific_Warnings, which
// Specific_Suppression_Reason matches and Check_Specific_Warnings reports on. SetUp loads File,
// with six one-letter lines, and Other, named "q.adb", with two, and Line turns a line number into
// the start of that line in either file. The tests read entries from index 1 on, so they expect
// the base SetUp to leave both tables empty.
class Erroutc_Warnings_Test : public Test_Support::Messages_Test {
protected:
  void SetUp() override {
    Messages_Test::SetUp();
    File = Load("a\nb\nc\nd\ne\nf\n");
    Other = Load("x\ny\n", "q.adb");
  }

  // A file number of 0 selects File, so Line(3) and Line(3, File) give the same position.
  Source_Ptr Line(int L, Sinput::Source_File_Number S = 0) {
    return Sinput::Line_Start(L, S == 0 ? File : S);
  }

  // Open_String, Add_Text and Close_String must run in this order; the String_Id returned names
  // the finished string.
  static String_Id Reason(std::string_view Text) {
    Stringt::Open_String();
    Stringt::Add_Text(Text);
    return Stringt::Close_String();
  }

  Sinput::Source_File_Number File = 0;
  Sinput::Source_File_Number Other = 0;
};

TEST_F(Erroutc_Warnings_Test, RangesOpenCloseAndNest) {
  const String_Id Why = Reason("because");
  Erroutc::Start_Warnings_Off(Line(2), Why);
  // A start inside a range that is still open adds no entry, so the table keeps one entry, open up
  // to the last position of the file.
  Erroutc::Start_Warnings_Off(Line(3), No_String); // inside the open range
  ASSERT_EQ(Erroutc::Warnings.Last(), 1);
  EXPECT_EQ(Erroutc::Warnings[1].Last_Position, Sinput::Last_Position_Of(File));

  // Ending at Line(4) closes the open range there; the cases below show that Line(4) itself is
  // still suppressed.
  Erroutc::End_Warnings_Off(Line(4));
  EXPECT_EQ(Erroutc::Warnings[1].Last_Position, Line(4));
  // Line(6) lies past the closed range, so the end finds no range to close and changes nothing.
  Erroutc::End_Warnings_Off(Line(6)); // outside the last range: nothing
  EXPECT_EQ(Erroutc::Warnings[1].Last_Position, Line(4));

  const struct {
    Source_Ptr Loc;
    String_Id Expected;
  } Cases[] = {
      {Line(1), No_String}, {Line(2), Why},           {Line(3), Why},
      {Line(4), Why},       {Line(4) + 1, No_String}, {Types::No_Location, No_String},
  };
  // Inside the range each position yields Why; one position past the close, and No_Location, yield
  // No_String.
  for (const auto& C : Cases) {
    EXPECT_EQ(Erroutc::Suppression_Reason(C.Loc), C.Expected) << C.Loc;
  }
}

TEST_F(Erroutc_Warnings_Test, ARangeWithoutReasonStillSuppresses) {
  Erroutc::Start_Warnings_Off(Line(2), No_String);
  // A range opened with No_String still suppresses and reports Null_String_Id, so only No_String
  // means that nothing is suppressed.
  EXPECT_EQ(Erroutc::Suppression_Reason(Line(3)), Stringt::Null_String_Id);
  EXPECT_EQ(Erroutc::Suppression_Reason(Line(1)), No_String);
}

TEST_F(Erroutc_Warnings_Test, SuppressModeSuppressesEverywhereAndIgnoresPragmas) {
  Opt::Warning_Mode = Opt::Warning_Treatment::SUPPRESS;
  EXPECT_EQ(Erroutc::Suppression_Reason(Line(1)), Stringt::Null_String_Id);
  Erroutc::Start_Warnings_Off(Line(2), Reason("r"));
  EXPECT_EQ(Erroutc::Warnings.Last(), 0);
  Opt::Keep_Warnings_Off_Ranges = true;
  Erroutc::Start_Warnings_Off(Line(2), Reason("r"));
  EXPECT_EQ(Erroutc::Warnings.Last(), 1);
}

TEST_F(Erroutc_Warnings_Test, SpecificWarningsCloseOnlyTheirOwnOpenEntry) {
  Erroutc::Open_Specific_Warning(Line(2), "*unused*", No_String, false);
  const struct {
    Source_Ptr Loc;
    const char* Pattern;
    bool Nothing_Matched;
  } Cases[] = {
      {Line(3), "*Unused*", true},                                     // patterns compare exactly
      {Line(1), "*unused*", true},                                     // before the opening pragma
      {Line(2), "*unused*", true},                                     // at the opening pragma
      {Line(1, Other), "*unused*", true},                              // another file
      {Line(4), "*unused*", false},       {Line(5), "*unused*", true}, // already closed
  };
  // A true result means that no open entry matched. A close matches only later than the opening,
  // in the same file, with exactly the same pattern. Only Line(4) matches, and the entry is closed
  // after it, so Line(5) finds nothing.
  for (const auto& C : Cases) {
    EXPECT_EQ(Erroutc::Close_Specific_Warning(C.Loc, C.Pattern), C.Nothing_Matched)
        << C.Pattern << " at " << C.Loc;
  }
  const Erroutc::Specific_Warning& W = Erroutc::Specific_Warnings[1];
  EXPECT_FALSE(W.Is_Open);
  EXPECT_EQ(W.Last_Position, Line(4));
}

TEST_F(Erroutc_Warnings_Test, SpecificSuppressionMatchesTextOrTagInsideItsRange) {
  const String_Id Why = Reason("known");
  Erroutc::Open_Specific_Warning(Line(2), "*never read*", Why, false);
  Erroutc::Close_Specific_Warning(Line(4), "*never read*");
  Erroutc::Open_Specific_Warning(Line(1), "[-vurlwu]", No_String, true);

  // Line(1) lies before the range, so nothing is suppressed and Was_Used stays false.
  EXPECT_EQ(Erroutc::Specific_Suppression_Reason(Line(1), "x is never read", ""), No_String);
  EXPECT_FALSE(Erroutc::Specific_Warnings[1].Was_Used);
  // The text matches without regard to case; a hit inside the range returns the reason of the
  // entry and sets Was_Used.
  EXPECT_EQ(Erroutc::Specific_Suppression_Reason(Line(3), "X IS NEVER READ", ""), Why);
  EXPECT_TRUE(Erroutc::Specific_Warnings[1].Was_Used);
  EXPECT_EQ(Erroutc::Specific_Suppression_Reason(Line(5), "x is never read", ""), No_String);

  // A configuration entry applies everywhere, and matches the tag too; it
  // gave no reason and still suppresses.
  EXPECT_EQ(Erroutc::Specific_Suppression_Reason(Line(2, Other), "y unused", "[-vurlwu]"),
            Stringt::Null_String_Id);
  EXPECT_TRUE(Erroutc::Specific_Warnings[2].Was_Used);
}

// The posts live in a function-local static that outlasts each test, so a test must clear it
// before it collects.
std::vector<std::pair<std::string, Source_Ptr>>& Posted() {
  static std::vector<std::pair<std::string, Source_Ptr>> Posts;
  return Posts;
}

// Has the callback shape that Check_Specific_Warnings takes, and keeps each post in order.
void Record(std::string_view Msg, Source_Ptr Loc) {
  Posted().emplace_back(Msg, Loc);
}

TEST_F(Erroutc_Warnings_Test, PragmasWithoutEffectAreReported) {
  Erroutc::Open_Specific_Warning(Line(1), "*open*", No_String, false);
  Erroutc::Open_Specific_Warning(Line(2), "*unused*", No_String, false);
  Erroutc::Close_Specific_Warning(Line(3), "*unused*");
  Erroutc::Open_Specific_Warning(Line(2), "*-Wunused*", No_String, false);
  Erroutc::Close_Specific_Warning(Line(3), "*-Wunused*");
  Erroutc::Open_Specific_Warning(Line(2), "*used*", No_String, false, true);
  Erroutc::Close_Specific_Warning(Line(3), "*used*");
  Erroutc::Open_Specific_Warning(Line(4), "*config*", No_String, true);

  Posted().clear();
  // Without Check_Warnings_Pragmas nothing is reported.
  Erroutc::Check_Specific_Warnings(Record);
  EXPECT_TRUE(Posted().empty());

  Opt::Check_Warnings_Pragmas = true;
  // Only two entries are reported: "*open*", which was never closed, and "*unused*", which was
  // closed without suppressing anything. The "*-Wunused*" entry, the "*used*" entry opened with a
  // fifth argument of true, and the configuration entry give no report.
  Erroutc::Check_Specific_Warnings(Record);
  EXPECT_EQ(Posted(), (std::vector<std::pair<std::string, Source_Ptr>>{
                          {"?.w?pragma Warnings Off with no matching Warnings On", Line(1)},
                          {"?.w?no warning suppressed by this pragma", Line(2)}}));
}

TEST_F(Erroutc_Warnings_Test, WildcardMatch) {
  const struct {
    const char* Text;
    const char* Pattern;
    bool Match;
  } Cases[] = {
      {"abc", "a*", true},     {"abc", "*", true},
      {"abc", "abc*", true},   {"abc", "abc**", false},
      {"abc", "a*c*d", false}, {"", "*", true},
      {"ABC", "abc", true},    {"abc", "ab", false},
      {"ab", "abc", false},    {"abc", "*c", true},
      {"abc", "*b", false},    {"", "", true},
      {"a-b", "a.b", false},   {"x [-vurlwu]", "*[-vurlwu]", true},
  };
  // The cases show the rules. "*" matches any run, even an empty one, and letters compare without
  // regard to case. The whole text must be used, so "ab" fails on "abc". "." and "[" match only
  // themselves, and "abc**" fails on "abc".
  for (const auto& C : Cases) {
    EXPECT_EQ(Erroutc::Wildcard_Match(C.Text, C.Pattern), C.Match) << C.Text << " ~ " << C.Pattern;
  }
}

TEST_F(Erroutc_Warnings_Test, ErrorPatternsAreTriedInOrder) {
  // With no patterns set, no text is an error pattern; once they are set, a text that matches any
  // one of them is.
  EXPECT_FALSE(Erroutc::Is_Error_Pattern_Warning("variable x is never read"));
  Opt::Error_Warning_Patterns = {"*assigned*", "*never read*"};
  EXPECT_TRUE(Erroutc::Is_Error_Pattern_Warning("variable x is never read"));
  EXPECT_FALSE(Erroutc::Is_Error_Pattern_Warning("variable x is never used"));
}

} // namespace
