/*
 * Unit tests for the string table. A string is built with Open_String, the Add_ calls and
 * Close_String, which returns the next String_Id after Null_String_Id, and it is read back code by
 * code. Each test starts from freshly initialized name and string tables. Teardown unlocks the
 * string table, so a freeze left by one test cannot block the next. The helpers wrap the build
 * sequence, turn a string into a vector of codes for comparison, measure how many codes are in
 * use, and capture the printed form of an entry. The tests cover shared copies, remember and
 * forget marks, and freezing.
 */
#include "capture.h"
#include "core/namet.h"
#include "core/stringt.h"
#include "core/types.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Stringt;
using Types::Assertion_Failure;

class Stringt_Test : public ::testing::Test {
protected:
  void SetUp() override {
    // Both tables are reinitialized for every test, so ids restart right after Null_String_Id;
    // ResetMakesTheEmptyString depends on this.
    Namet::Initialize();
    Stringt::Initialize();
  }
  // FrozenTablesCannotGrow ends with the table frozen, and unlocking here keeps later tests able
  // to add strings.
  void TearDown() override { Unlock_String_Table(); }
};

// Builds one whole string from plain text; its id is one past the last string closed before.
String_Id Make(std::string_view Text) {
  Open_String();
  Add_Text(Text);
  return Close_String();
}

// Positions are 1-based, from 1 to String_Length, so the empty string gives an empty vector.
std::vector<Char_Code> Codes(String_Id Id) {
  std::vector<Char_Code> V;
  for (Int I = 1; I <= String_Length(Id); ++I) {
    V.push_back(Get_Char_Code(Id, I));
  }
  return V;
}

// Widens each byte of Text to a Char_Code, giving the expected vector to compare with Codes.
std::vector<Char_Code> Codes_Of(std::string_view Text) {
  return {Text.begin(), Text.end()};
}

// The number of codes in String_Chars: where the next string would start.
Int Chars_In_Use() {
  // An empty string is opened and closed only to learn where its codes would start, then
  // forgotten, so measuring leaves the table as it was.
  Remember_Table_Ends();
  Open_String();
  // Strings_Table_Base is indexed from zero, so the id is shifted down by First_String_Id.
  const Int Next = Strings_Table_Base()[Close_String() - Types::First_String_Id].Start;
  Forget_Since_Remembered();
  return Next;
}

std::string Printed(String_Id Id) {
  Test_Support::Output_Capture Capture;
  Print_String_Entry(Id);
  Output::End_Line();
  std::string Text = Capture.Take();
  // End_Line added exactly one newline, so removing it leaves just the entry's image.
  Text.pop_back();
  return Text;
}

TEST_F(Stringt_Test, ResetMakesTheEmptyString) {
  EXPECT_EQ(Null_String_Id, -499'999'998);
  EXPECT_EQ(String_Length(Null_String_Id), 0);
  EXPECT_EQ(Printed(Null_String_Id), "\"\"");
  EXPECT_EQ(Printed(No_String), "no string");
  const String_Id S = Make("x");
  EXPECT_EQ(S, Null_String_Id + 1);
  Reset_String_Table();
  EXPECT_EQ(Make("y"), Null_String_Id + 1);
}

TEST_F(Stringt_Test, BuildingAndReading) {
  Open_String();
  Add_Character('a');
  Add_Char_Code(0x1F600);
  Add_Text("bc");
  Add_Integer_Image(-45);
  const String_Id S = Close_String();
  // The integer image goes in as separate codes for the sign and each digit, and Add_Char_Code
  // takes codes beyond 16 bits such as 0x1F600.
  EXPECT_EQ(Codes(S), (std::vector<Char_Code>{'a', 0x1F600, 'b', 'c', '-', '4', '5'}));

  struct Case {
    int32_t Value;
    const char* Image;
  };
  const Case Images[] = {
      {0, "0"}, {7, "7"}, {-45, "-45"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
  for (const auto& C : Images) {
    SCOPED_TRACE(C.Image);
    Open_String();
    Add_Integer_Image(C.Value);
    EXPECT_EQ(Codes(Close_String()), Codes_Of(C.Image));
  }

  // Appending a whole string, also the one being built.
  Open_String();
  // Joined is "<" plus the 7 codes of S, so it has 8 codes.
  Add_Text("<");
  Add_String(S);
  const String_Id Joined = Close_String();
  // With no string open, Add_String appends to the last closed string, which is Joined itself, so
  // its 8 codes double to 16: position 9 is the second '<' and position 16 is the final '5'.
  Add_String(Joined);
  EXPECT_EQ(String_Length(Joined), 16);
  EXPECT_EQ(Get_Char_Code(Joined, 1), '<');
  EXPECT_EQ(Get_Char_Code(Joined, 9), '<');
  EXPECT_EQ(Get_Char_Code(Joined, 16), '5');
  // Appending the empty string leaves the length at 16.
  Add_String(Null_String_Id);
  EXPECT_EQ(String_Length(Joined), 16);
}

TEST_F(Stringt_Test, GetCharCodeChecksItsArguments) {
  const String_Id S = Make("ab");
  // Position 0, a position past the length, an id just past the last string and No_String all
  // raise Assertion_Failure.
  EXPECT_THROW(Get_Char_Code(S, 0), Assertion_Failure);
  EXPECT_THROW(Get_Char_Code(S, 3), Assertion_Failure);
  EXPECT_THROW(Get_Char_Code(S + 1, 1), Assertion_Failure);
  EXPECT_THROW(Get_Char_Code(No_String, 1), Assertion_Failure);
  EXPECT_EQ(Get_Char_Code(S, 2), 'b');
}

TEST_F(Stringt_Test, CopiesShareTrailingCodesOnly) {
  const String_Id First = Make("ab");
  const Int Used = Chars_In_Use();
  // First is the last string in the table, so the copy shares its codes: adding 'c' uses only one
  // new code, and First still reads "ab" because its length is unchanged.
  Open_Copy_Of_String(First);
  Add_Character('c');
  const String_Id Copy = Close_String();
  EXPECT_EQ(Codes(First), Codes_Of("ab"));
  EXPECT_EQ(Codes(Copy), Codes_Of("abc"));
  EXPECT_EQ(Chars_In_Use(), Used + 1);

  // With another string in between, the copy gets codes of its own.
  Make("zz");
  const Int Before = Chars_In_Use();
  Open_Copy_Of_String(First);
  const String_Id Second = Close_String();
  // With "zz" stored after First, the copy cannot share and takes 2 codes of its own.
  EXPECT_EQ(Chars_In_Use(), Before + 2);
  EXPECT_EQ(Codes(Second), Codes_Of("ab"));
}

TEST_F(Stringt_Test, DroppingFromASharedCopyKeepsTheOriginal) {
  struct Case {
    const char* Original;
    int Drops;
    const char* Appended;
    const char* Copy;
  };
  const Case Cases[] = {
      {"abc", 1, "X", "abX"},
      {"abc", 3, "XY", "XY"},
      {"a", 1, "", ""},
  };
  // Each case drops codes from a fresh shared copy and then appends, and the original must keep
  // every code; for example "abc" with one drop and "X" appended gives "abX" while the original
  // still reads "abc".
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Copy);
    const String_Id Original = Make(C.Original);
    Open_Copy_Of_String(Original);
    for (int I = 0; I < C.Drops; ++I) {
      Drop_Last_Char();
    }
    Add_Text(C.Appended);
    const String_Id Copy = Close_String();
    EXPECT_EQ(Codes(Original), Codes_Of(C.Original));
    EXPECT_EQ(Codes(Copy), Codes_Of(C.Copy));
  }
  // Dropping what the copy added itself needs no move.
  const String_Id Original = Make("ab");
  Open_Copy_Of_String(Original);
  Add_Text("cd");
  const Int Used = Chars_In_Use();
  Drop_Last_Char();
  Add_Character('e');
  // The dropped 'd' was the copy's own code, so 'e' takes its slot and the number of codes in use
  // does not change.
  EXPECT_EQ(Chars_In_Use(), Used);
  EXPECT_EQ(Codes(Close_String()), Codes_Of("abce"));
  EXPECT_EQ(Codes(Original), Codes_Of("ab"));
}

TEST_F(Stringt_Test, Equality) {
  struct Case {
    const char *Left, *Right;
    bool Equal;
  };
  // The cases cover two empty strings, one string that is a prefix of the other, a difference in
  // the last code, and an empty string against a non-empty one.
  const Case Cases[] = {
      {"", "", true},        {"ab", "abc", false}, {"abc", "abc", true},
      {"abc", "abd", false}, {"", "a", false},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(std::string(C.Left) + " = " + C.Right);
    EXPECT_EQ(Strings_Equal(Make(C.Left), Make(C.Right)), C.Equal);
  }
}

TEST_F(Stringt_Test, ConversionsToTextAndNames) {
  const String_Id S = Make("Hello_World");
  EXPECT_EQ(String_Image(S), "Hello_World");
  Copy_To_Shared_Name_Buffer(S);
  EXPECT_EQ(Namet::Shared_Name_Buffer.Text(), "Hello_World");
  const Name_Id N = String_To_Name(Make("some_name"));
  EXPECT_EQ(Namet::Name_Text(N), "some_name");
  // String_To_Name gives the same Name_Id that a direct lookup of the text finds, so no second
  // name is entered.
  EXPECT_EQ(N, Namet::Find_Or_Add_Name_Of_Text("some_name"));

  Namet::Text_Buffer Buf(20);
  Namet::Text_Buffer_Add_Text(Buf, "from a buffer");
  const String_Id From = String_From_Text_Buffer(Buf);
  EXPECT_EQ(Codes(From), Codes_Of("from a buffer"));

  // Codes beyond Latin-1 have no character.
  Open_String();
  Add_Char_Code(0x100);
  EXPECT_THROW(String_Image(Close_String()), Assertion_Failure);
  // Too long for the 4096-character buffer.
  const String_Id Long = Make(std::string(4'097, 'x'));
  {
    // The capture keeps whatever String_Image writes before it raises out of the test's output.
    Test_Support::Output_Capture Capture;
    EXPECT_THROW(String_Image(Long), Assertion_Failure);
  }
  // Exactly 4096 codes are accepted, so the limit includes the buffer's full size.
  EXPECT_EQ(String_Image(Make(std::string(4'096, 'x'))).size(), 4'096u);
}

TEST_F(Stringt_Test, CharacterCodeImages) {
  struct Case {
    Char_Code Code;
    const char* Image;
  };
  // Printable ASCII is written as itself; control codes, 127 and above are written as ["hh"] in
  // lowercase hex padded to an even digit count, so 256 gives "0100" and 0x1F600 gives "01f600".
  const Case Cases[] = {
      {'A', "A"},
      {' ', " "},
      {'~', "~"},
      {10, "[\"0a\"]"},
      {31, "[\"1f\"]"},
      {127, "[\"7f\"]"},
      {255, "[\"ff\"]"},
      {256, "[\"0100\"]"},
      {0xFFFF, "[\"ffff\"]"},
      {0x1F600, "[\"01f600\"]"},
      {0xFF'FFFF, "[\"ffffff\"]"},
      {0x100'0000, "[\"01000000\"]"},
      {0x7FFF'FFFF, "[\"7fffffff\"]"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Code);
    // A fresh capture for each case means Text holds only that case's line.
    Test_Support::Output_Capture Capture;
    Write_Char_Code(C.Code);
    Output::Write_Character('|'); // keeps a written blank from being trimmed
    Output::End_Line();
    EXPECT_EQ(Capture.Text(), std::string(C.Image) + "|\n");
  }
}

TEST_F(Stringt_Test, StringLiteralImages) {
  Open_String();
  Add_Text("a\"b");
  Add_Char_Code(0xE9);
  Add_Char_Code(0x263A);
  // A quote inside the string is doubled, and codes beyond ASCII use the bracket form even below
  // 256, as 0xE9 shows.
  EXPECT_EQ(Printed(Close_String()), "\"a\"\"b[\"e9\"][\"263a\"]\"");

  const std::string Thousand(1'000, 'q');
  // From 1000 codes on, the image stops after 1000 and adds "...etc" with the full length; 999
  // codes are printed whole.
  EXPECT_EQ(Printed(Make(Thousand)), "\"" + Thousand + "\"...etc (length = 1000)");
  EXPECT_EQ(Printed(Make(Thousand + "rs")), "\"" + Thousand + "\"...etc (length = 1002)");
  EXPECT_EQ(Printed(Make(std::string(999, 'q'))), "\"" + std::string(999, 'q') + "\"");
}

TEST_F(Stringt_Test, RememberAndForget) {
  const String_Id Kept = Make("kept");
  Remember_Table_Ends();
  Make("gone");
  Make("also gone");
  Forget_Since_Remembered();
  // Both strings made after the mark are forgotten, so the next id directly follows Kept.
  EXPECT_EQ(Make("next"), Kept + 1);
  EXPECT_EQ(Codes(Kept), Codes_Of("kept"));
  EXPECT_EQ(Codes(Kept + 1), Codes_Of("next"));

  // A shared copy that was the last string before the remember keeps its
  // protection after the forget.
  const String_Id Original = Make("xyz");
  Open_Copy_Of_String(Original);
  const String_Id Copy = Close_String();
  Remember_Table_Ends();
  Make("temporary");
  Forget_Since_Remembered();
  // With no string open, the drop and the add act on the last string, the copy, and the original
  // must stay "xyz".
  Drop_Last_Char();
  Add_Character('!');
  EXPECT_EQ(Codes(Original), Codes_Of("xyz"));
  EXPECT_EQ(Codes(Copy), Codes_Of("xy!"));
}

TEST_F(Stringt_Test, FrozenTablesCannotGrow) {
  const String_Id S = Make("abc");
  Remember_Table_Ends();
  const String_Id Extra = Make("more");
  Freeze_String_Table();
  EXPECT_EQ(Codes(S), Codes_Of("abc"));
  EXPECT_EQ(Codes(Extra), Codes_Of("more"));
  // While frozen, existing strings can still be read, but opening a string or adding a character
  // raises Assertion_Failure.
  EXPECT_THROW(Open_String(), Assertion_Failure);
  EXPECT_THROW(Add_Character('x'), Assertion_Failure);
  // Cutting back is allowed while frozen.
  Forget_Since_Remembered();
  EXPECT_EQ(Codes(S), Codes_Of("abc"));
  Unlock_String_Table();
  EXPECT_EQ(Codes(Make("after unlock")), Codes_Of("after unlock"));

  // Raising a last index again while frozen is not.
  Make("one");
  Make("two");
  Remember_Table_Ends();
  // The reset lowers the last index below the remembered end, so forgetting would raise it again,
  // and that raises while frozen.
  Reset_String_Table();
  Freeze_String_Table();
  EXPECT_THROW(Forget_Since_Remembered(), Assertion_Failure);
}

} // namespace
