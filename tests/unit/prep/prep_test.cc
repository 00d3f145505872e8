// The engine's pieces that the program's tests reach only in part: reading
// an integer from a symbol's value, case-insensitive comparison, reserved
// words as symbol names, and the symbol table's lookup.
#include "core/csets.h"
#include "core/namet.h"
#include "core/snames.h"
#include "core/stringt.h"
#include "libinfo/scans.h"
#include "libinfo/sources_support.h"
#include "tools/prep/prep.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class Prep_Test : public Test_Support::Sources_Test {
protected:
  void SetUp() override {
    Sources_Test::SetUp();
    Prep::Callbacks_Ready = false;
    // True_Value and False_Value are set here; later cases compare against them.
    Prep::Initialize_True_False();
    Prep::Initialize_Symbol_Table();
  }

  // Each call closes a new string, so equal texts are distinct ids and any comparison must look at
  // content.
  static Types::String_Id S(std::string_view Text) {
    Stringt::Open_String();
    Stringt::Add_Text(Text);
    return Stringt::Close_String();
  }
  // Names are case-sensitive ids: N("a") and N("A") differ, which the symbol tests rely on.
  static Types::Name_Id N(std::string_view Text) { return Namet::Find_Or_Add_Name_Of_Text(Text); }
};

TEST_F(Prep_Test, IntegerValuesOfTexts) {
  // Blanks around the text, a sign and single underscores between digits are accepted. Based
  // literals work in bases 2, 8 and 16 but not in 1 or 17, with # or : as matching delimiters.
  // Exponents must not be negative. Results must fit in int32. For example, 2#1#e+4 is 1 × 2^4 =
  // 16, and 0E99999999999 is 0 despite the exponent.
  const struct {
    const char* Text;
    bool Valid;
    int32_t Value;
  } Cases[] = {
      {"10", true, 10},
      {"  -42 ", true, -42},
      {"+7", true, 7},
      {"1_000", true, 1000},
      {"16#FF#", true, 255},
      {"16#ff#", true, 255},
      {"2#1010#", true, 10},
      {"16:FF:", true, 255},
      {"1E3", true, 1000},
      {"2#1#e+4", true, 16},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0},
      {"4294967296", false, 0},
      {"1E10", false, 0},
      {"0E99999999999", true, 0},
      {"1E-1", false, 0},
      {"1__0", false, 0},
      {"_1", false, 0},
      {"1_", false, 0},
      {"17#1#", false, 0},
      {"1#1#", false, 0},
      {"16#FG#", false, 0},
      {"16#FF", false, 0},
      {"16#FF:", false, 0},
      {"8#9#", false, 0},
      {"1.5", false, 0},
      {"1 2", false, 0},
      {"- 1", false, 0},
      {"abc", false, 0},
      {"", false, 0},
      {"True", false, 0},
  };
  for (const auto& C : Cases) {
    int32_t Value = 0;
    EXPECT_EQ(Prep::Integer_Value_Of_Text(C.Text, Value), C.Valid) << C.Text;
    // Value is checked only for valid texts; for rejected ones the test does not look at what was
    // written.
    if (C.Valid) {
      EXPECT_EQ(Value, C.Value) << C.Text;
    }
  }
}

TEST_F(Prep_Test, StringsEqualIgnoringCase) {
  EXPECT_TRUE(Prep::Strings_Equal_Ignoring_Case(S("XyZ"), S("xYz")));
  EXPECT_TRUE(Prep::Strings_Equal_Ignoring_Case(S(""), S("")));
  EXPECT_FALSE(Prep::Strings_Equal_Ignoring_Case(S("abc"), S("abcd")));
  // Case is ignored but other characters are compared exactly, so underscore and dash differ.
  // False_Value matches "FALSE" in any case.
  EXPECT_FALSE(Prep::Strings_Equal_Ignoring_Case(S("a_b"), S("a-b")));
  EXPECT_TRUE(Prep::Strings_Equal_Ignoring_Case(Prep::False_Value, S("FALSE")));
}

// Which reserved words become identifiers: 58 of them; seven keep their
// kind but have a name; eight have none.
TEST_F(Prep_Test, ReservedWordsAsSymbolNames) {
  // Marks the reserved words so that Token_Image gives their names.
  Scans::Mark_Reserved_Words();
  int Converted = 0;
  int Named = 0;
  for (int K = 0; K <= Scans::NO_TOKEN; ++K) {
    const auto Kind = static_cast<Scans::Token_Kind>(K);
    Scans::Token = Kind;
    // Token_Name is cleared first, so a name seen afterwards was set by Keyword_As_Identifier.
    Scans::Token_Name = Types::No_Name;
    Prep::Keyword_As_Identifier();
    if (Prep::Keyword_Name(Kind) != Types::No_Name) {
      ++Named;
      EXPECT_EQ(Prep::Keyword_Name(Kind), Scans::Token_Image(Kind));
    }
    // Counts kinds that turned into identifiers, skipping the identifier kind itself, and checks
    // that each carries its own image as its name.
    if (Kind != Scans::TOK_IDENTIFIER && Scans::Token == Scans::TOK_IDENTIFIER) {
      ++Converted;
      EXPECT_EQ(Scans::Token_Name, Scans::Token_Image(Kind)) << Scans::Image(Kind);
    }
  }
  EXPECT_EQ(Named, 65);
  EXPECT_EQ(Converted, 58);

  // The fifteen kinds that must stay keywords, whether or not they have a name.
  for (Scans::Token_Kind Kept :
       {Scans::TOK_AND, Scans::TOK_OR, Scans::TOK_THEN, Scans::TOK_ELSE, Scans::TOK_ELSIF,
        Scans::TOK_END, Scans::TOK_IF, Scans::TOK_NOT, Scans::TOK_IN, Scans::TOK_ACCESS,
        Scans::TOK_DO, Scans::TOK_INTERFACE, Scans::TOK_OVERRIDING, Scans::TOK_SOME,
        Scans::TOK_SYNCHRONIZED}) {
    Scans::Token = Kept;
    Prep::Keyword_As_Identifier();
    EXPECT_EQ(Scans::Token, Kept) << Scans::Image(Kept);
  }
}

TEST_F(Prep_Test, StoringReplacesTheEntryOfTheSameName) {
  Prep::Store_Symbol({N("a"), N("A"), false, false, S("1")});
  Prep::Store_Symbol({N("b"), N("b"), false, true, S("2")});
  // Storing "a" again replaces slot 1 in place instead of appending, so the table keeps two
  // entries and "b" stays at 2.
  Prep::Store_Symbol({N("a"), N("a"), true, false, S("3")});
  ASSERT_EQ(Prep::Symbol_Table.Last(), 2);
  EXPECT_EQ(Prep::Find_Symbol(N("a")), 1);
  EXPECT_EQ(Prep::Find_Symbol(N("b")), 2);
  EXPECT_EQ(Prep::Find_Symbol(N("c")), Prep::No_Symbol);
  EXPECT_EQ(Stringt::String_Image(Prep::Symbol_Table[1].Value), "3");
  EXPECT_TRUE(Prep::Symbol_Table[1].From_Command_Line);

  // Reinitialising empties the table, so earlier names are no longer found.
  Prep::Initialize_Symbol_Table();
  EXPECT_EQ(Prep::Find_Symbol(N("a")), Prep::No_Symbol);
}

TEST_F(Prep_Test, SwitchDefinitions) {
  // The name is lowercased while the display name keeps its case. Without "=", the value is
  // True_Value.
  const Prep::Symbol_Data Plain = Prep::Parse_Command_Line_Definition("Flag");
  EXPECT_EQ(Plain.Name, N("flag"));
  EXPECT_EQ(Plain.Display_Name, N("Flag"));
  EXPECT_EQ(Plain.Value, Prep::True_Value);
  EXPECT_TRUE(Plain.From_Command_Line);

  // Quotes stay in the value, and the result is not marked as a string. "E=" gives an empty value.
  const Prep::Symbol_Data Quoted = Prep::Parse_Command_Line_Definition("Q=\"a=b c\"");
  EXPECT_EQ(Stringt::String_Image(Quoted.Value), "\"a=b c\"");
  EXPECT_FALSE(Quoted.Is_String);

  const Prep::Symbol_Data Empty = Prep::Parse_Command_Line_Definition("E=");
  EXPECT_EQ(Stringt::String_Length(Empty.Value), 0);
}

} // namespace
