/*
 * Checks the reserved-word support in Scans. It covers how Mark_Reserved_Words tags preset names
 * in the name table with token kinds, how Reserved_Word_Name and Token_Image map between words and
 * kinds, the numeric positions of a few kinds, and how Save_Scan_State and Restore_Scan_State
 * rewind a scan. Each test that reads the marks calls Mark_Reserved_Words first. The scanning test
 * loads its text through the fixture's Load.
 */
#include "core/namet.h"
#include "core/snames.h"
#include "libinfo/scans.h"
#include "libinfo/scng.h"
#include "libinfo/sources_support.h"

#include <gtest/gtest.h>

namespace {

using Scans::Token_Kind;

class Scans_Test : public Test_Support::Sources_Test {};

TEST_F(Scans_Test, ReservedWordsCarryTheirTokenKind) {
  Scans::Mark_Reserved_Words();
  const struct {
    const char* Word;
    int Byte_Info;
  } Cases[] = {
      {"abort", 66},
      {"in", 39},
      {"some", 62},
      {"xor", 32},
      {"access", Scans::TOK_ACCESS},
      {"synchronized", Scans::TOK_SYNCHRONIZED},
      {"range", Scans::TOK_RANGE},
      // Not reserved words.
      {"project", 0},
      {"extends", 0},
      {"float", 0},
      {"hello", 0},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Word);
    // Find_Or_Add_Name_Of_Text enters a word that is not yet in the table, such as hello, so there
    // is always a name to query; the words expected with 0 carry no mark.
    EXPECT_EQ(Namet::Name_Byte_Info(Namet::Find_Or_Add_Name_Of_Text(C.Word)), C.Byte_Info);
  }
  // Exactly the 73 reserved words are marked.
  int Marked = 0;
  // Only preset names, from First_Name_Id to Last_Preset_Name, are counted, so names added by the
  // lookups above cannot change the count of 73.
  for (Types::Name_Id N = Types::First_Name_Id; N <= Snames::Last_Preset_Name; ++N) {
    Marked += Namet::Name_Byte_Info(N) != 0 ? 1 : 0;
  }
  EXPECT_EQ(Marked, 73);
}

// The lookup by text finds exactly the names that the name table marks.
TEST_F(Scans_Test, ReservedWordNameByTextAgreesWithTheMarks) {
  Scans::Mark_Reserved_Words();
  for (Types::Name_Id N = Types::First_Name_Id; N <= Snames::Last_Preset_Name; ++N) {
    const std::string Text = Namet::Name_Text(N);
    SCOPED_TRACE(Text);
    // A marked name must be found by its own text, and an unmarked preset name must give No_Name,
    // so the lookup and the marks cover the same words.
    EXPECT_EQ(Scans::Reserved_Word_Name(Text), Namet::Name_Byte_Info(N) != 0 ? N : Types::No_Name);
  }
  for (const char* Text :
       {"", "a", "Begin", "BEGIN", "begin_", "beginx", "egin", "synchronize", "synchronizedx"}) {
    SCOPED_TRACE(Text);
    EXPECT_EQ(Scans::Reserved_Word_Name(Text), Types::No_Name);
  }
  // The length of the view counts: xor followed by a NUL byte is four characters, so it is not the
  // word xor.
  EXPECT_EQ(Scans::Reserved_Word_Name(std::string_view("xor\0", 4)), Types::No_Name);
}

TEST_F(Scans_Test, TokenImageOfReservedWordsOnly) {
  Scans::Mark_Reserved_Words();
  EXPECT_EQ(Scans::Token_Image(Scans::TOK_ABORT), Snames::Name_Abort);
  EXPECT_EQ(Namet::Name_Text(Scans::Token_Image(Scans::TOK_SYNCHRONIZED)), "synchronized");
  // The image of each marked word's kind is the word itself.
  const char* Words[] = {"abort", "in", "some", "xor", "access", "interface"};
  for (const char* W : Words) {
    SCOPED_TRACE(W);
    const Types::Name_Id N = Namet::Find_Or_Add_Name_Of_Text(W);
    // The byte info of a marked name, cast back to a kind, must lead Token_Image back to that same
    // name.
    EXPECT_EQ(Scans::Token_Image(static_cast<Token_Kind>(Namet::Name_Byte_Info(N))), N);
  }
  for (const Token_Kind K :
       {Scans::TOK_INTEGER_LITERAL, Scans::NO_TOKEN, Scans::TOK_LESS_LESS, Scans::TOK_DOT_DOT}) {
    SCOPED_TRACE(Scans::Image(K));
    EXPECT_THROW(Scans::Token_Image(K), Types::Assertion_Failure);
  }
}

TEST_F(Scans_Test, KindPositionsUsedAsNumbers) {
  EXPECT_EQ(Scans::TOK_INTEGER_LITERAL, 0);
  EXPECT_EQ(Scans::TOK_OPERATOR_SYMBOL, 4);
  EXPECT_EQ(Scans::TOK_IDENTIFIER, 5);
  EXPECT_EQ(Scans::TOK_EOF, 104);
  EXPECT_EQ(Scans::TOK_COMMENT, 113);
  EXPECT_EQ(Scans::NO_TOKEN, 116);
  EXPECT_EQ(Scans::Image(Scans::TOK_GREATER_GREATER), "TOK_GREATER_GREATER");
}

TEST_F(Scans_Test, SaveScanRestore) {
  using Scanner = Scng::Scanner<Scng::Silent_Hooks>;
  Scanner::Initialize_Scanner(Load("x := 12 + 345;\n"));
  Scanner::Scan();
  // Saved after the first Scan, so the state holds the identifier x as its current token.
  const Scans::Scan_State Saved = Scans::Save_Scan_State();
  Scanner::Scan();
  Scanner::Scan();
  ASSERT_EQ(Scans::Token, Scans::TOK_INTEGER_LITERAL);
  // Two scans later the current token is 12; its value is kept to show that restoring leaves token
  // values alone.
  const Types::Uint Twelve = Scans::Int_Literal_Value;
  Scans::Restore_Scan_State(Saved);
  const Scans::Scan_State Now = Scans::Save_Scan_State();
  EXPECT_EQ(Now.Scan_Ptr, Saved.Scan_Ptr);
  EXPECT_EQ(Now.Token, Scans::TOK_IDENTIFIER);
  EXPECT_EQ(Now.Token_Ptr, Saved.Token_Ptr);
  EXPECT_EQ(Now.Checksum, Saved.Checksum);
  EXPECT_EQ(Now.Token_Name, Namet::Find_Or_Add_Name_Of_Text("x"));
  EXPECT_EQ(Now.Prev_Token, Saved.Prev_Token);
  EXPECT_EQ(Now.Prev_Token_Ptr, Saved.Prev_Token_Ptr);
  EXPECT_EQ(Now.Current_Line_Start, Saved.Current_Line_Start);
  EXPECT_EQ(Now.First_Non_Blank_Location, Saved.First_Non_Blank_Location);
  EXPECT_EQ(Now.Start_Column, Saved.Start_Column);
  EXPECT_EQ(Now.Parser_Word, Saved.Parser_Word);
  // The token values are not part of the state.
  EXPECT_EQ(Scans::Int_Literal_Value, Twelve);
  // Scanning again from the restored state gives the same tokens.
  Scanner::Scan();
  // After the restore to x, the next token is := again, as in the first pass.
  EXPECT_EQ(Scans::Token, Scans::TOK_COLON_EQUAL);
}

} // namespace
