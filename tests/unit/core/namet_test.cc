/*
 * Exercises the name table. Each text is entered once and gets a numeric id, hashed into 16-bit
 * buckets whose chains link entries in entry order, and stored with a trailing NUL in one shared
 * character array. The tests also cover decoding encoded operator, literal and wide-character
 * names into the shared buffer or a Text_Buffer, stripping qualification, recognising internal
 * names, per-entry client values, freezing, and hash statistics. The fixture rebuilds the table
 * before each test, so ids start again from the same base. It also resets the process-wide
 * encoding and debug options that tests change.
 */
#include "capture.h"
#include "core/debug.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/types.h"
#include "core/widechar.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Namet::Name_Id;
using Types::First_Name_Id;

class Namet_Test : public ::testing::Test {
protected:
  void SetUp() override { Namet::Initialize(); }
  // Puts back the process-wide options a test may have changed, so the next test sees them unset.
  void TearDown() override {
    Opt::Upper_Half_Encoding = false;
    Opt::Wide_Encoding_Method = Widechar::Method_Brackets;
    Debug::Debug_Flag_h = false;
  }

  // Copies the first Length characters of the shared buffer, which is where each Load call leaves
  // its text.
  static std::string Shared() { return std::string(Namet::Shared_Name_Buffer.Text()); }
};

// A one-character name's id is a fixed base plus its byte value; for example, 'a' is the base plus
// 97. Looking these names up adds nothing, so the table still holds exactly its 256 starting
// entries.
TEST_F(Namet_Test, OneCharacterNamesAreFixedIdsWithoutNewEntries) {
  const struct {
    char C;
    Name_Id Id;
  } Cases[] = {
      {'a', -399'999'997 + 97},
      {'\0', -399'999'997},
      {'\xff', -399'999'997 + 255},
      {'Z', -399'999'997 + 90},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(int(static_cast<unsigned char>(C.C)));
    EXPECT_EQ(Namet::Find_Or_Add_Name_Of_Text(std::string(1, C.C)), C.Id);
    EXPECT_EQ(Namet::Name_Text(C.Id), std::string(1, C.C));
    EXPECT_EQ(Namet::Name_Length(C.Id), 1);
  }
  EXPECT_EQ(Namet::Name_Count(), 256);
  EXPECT_EQ(Namet::Last_Name(), First_Name_Id + 255);
  EXPECT_EQ(Namet::Name_Entries.First, First_Name_Id);
}

TEST_F(Namet_Test, EqualTextsGetOneIdAndUnhashedEntriesAreNeverFound) {
  const Name_Id Ab = Namet::Find_Or_Add_Name_Of_Text("ab");
  // The first text entered after the 256 one-character names gets the next id, First_Name_Id +
  // 256.
  EXPECT_EQ(Ab, First_Name_Id + 256);
  EXPECT_EQ(Namet::Find_Or_Add_Name_Of_Text("ab"), Ab);

  // Find_Or_Add_Name reads the shared buffer, so the buffer is emptied first and then filled with
  // the same text.
  Namet::Shared_Name_Buffer.Length = 0;
  Namet::Shared_Buffer_Add_Text("ab");
  EXPECT_EQ(Namet::Find_Or_Add_Name(), Ab);

  // An unhashed entry takes a new id but joins no chain, so later lookups of "ab" still return the
  // first entry. Same_Name_Text compares texts, not ids.
  const Name_Id Unhashed = Namet::Add_Unhashed_Name_Of_Text("ab");
  EXPECT_EQ(Unhashed, Ab + 1);
  EXPECT_EQ(Namet::Find_Or_Add_Name_Of_Text("ab"), Ab);
  EXPECT_TRUE(Namet::Same_Name_Text(Ab, Unhashed));
  EXPECT_FALSE(Namet::Same_Name_Text(Ab, Namet::Find_Or_Add_Name_Of_Text("ac")));

  // Texts are stored once, each followed by a NUL character.
  const Namet::Name_Entry& E = Namet::Name_Entries[Ab];
  EXPECT_EQ(E.Name_Len, 2);
  // Name_Chars_Index points one place before the first character, so a two-character text's NUL
  // sits at +3.
  EXPECT_EQ(Namet::Name_Chars[E.Name_Chars_Index + 1], 'a');
  EXPECT_EQ(Namet::Name_Chars[E.Name_Chars_Index + 3], '\0');
  EXPECT_EQ(E.Hash_Link, Types::No_Name);
  // Each text takes its length plus one NUL. The 256 one-character names use 512 places, and "ab",
  // the unhashed "ab" and "ac" use 3 each, 521 in all. Last is one less than that count.
  EXPECT_EQ(Namet::Name_Chars.Last(), 256 * 2 + 3 + 3 + 3 - 1);

  // The empty text is an ordinary entry and is found again like any other.
  const Name_Id Empty_Text = Namet::Find_Or_Add_Name_Of_Text("");
  EXPECT_EQ(Namet::Find_Or_Add_Name_Of_Text(""), Empty_Text);
  EXPECT_EQ(Namet::Name_Length(Empty_Text), 0);
}

// The hash starts at 0 and, for each byte, rotates the 16-bit value left by 7 and XORs in the
// byte. For "ab": 97 rotated is 12416, and 12416 XOR 98 gives 12514.
TEST_F(Namet_Test, HashRotatesSevenBitsAndMixesEachCharacter) {
  const struct {
    const char* Text;
    uint32_t Hash;
  } Cases[] = {
      {"", 0},
      {"a", 97},
      {"ab", 12514},
      {"abc", 29051},
      {"hello_world", 33676},
      {"ada.text_io%s", 9965},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Namet::Hash(C.Text), C.Hash) << C.Text;
  }
}

TEST_F(Namet_Test, HashOfEveryLengthAndByteMatchesOneCharacterAtATime) {
  // Texts of every length up to a few times the hash's stride, with bytes of
  // both halves of the range.
  std::string Text;
  for (int Length = 0; Length <= 40; ++Length) {
    uint32_t Expected = 0;
    for (unsigned char C : Text) {
      // The reference recomputes the rotate-and-XOR over the current text one byte at a time.
      Expected = (((Expected << 7) | (Expected >> 9)) & 0xFFFF) ^ C;
    }
    EXPECT_EQ(Namet::Hash(Text), Expected) << "length " << Length;
    // Stepping by 97 mod 256 gives bytes both above and below 128 as the text grows.
    Text += static_cast<char>((Length * 97 + 31) % 256);
  }
}

TEST_F(Namet_Test, NamesOfOneBucketChainInEntryOrder) {
  // The rest of the test depends on this collision, so ASSERT stops the test if the two texts ever
  // hash apart.
  ASSERT_EQ(Namet::Hash("aac"), Namet::Hash("eab"));
  const Name_Id First = Namet::Find_Or_Add_Name_Of_Text("aac");
  const Name_Id Second = Namet::Find_Or_Add_Name_Of_Text("eab");
  EXPECT_NE(First, Second);
  // The bucket holds the earlier entry, and its Hash_Link leads to the later one, so new names go
  // at the end of a chain.
  EXPECT_EQ(Namet::Hash_Buckets[Namet::Hash("aac")], First);
  EXPECT_EQ(Namet::Name_Entries[First].Hash_Link, Second);
  EXPECT_EQ(Namet::Find_Or_Add_Name_Of_Text("eab"), Second);
  EXPECT_EQ(Namet::Find_Or_Add_Name_Of_Text("aac"), First);
}

// Names of one bucket and one length, whose characters also add up alike
// ("a9aa", "caa7") or not ("a9aa", "a9ba" are in different buckets; "aac",
// "eab" add up apart): each is found as itself, whatever is entered after it,
// and after the names are entered again in the other order.
TEST_F(Namet_Test, NamesOfOneBucketAndLengthAreToldApart) {
  const std::pair<const char*, const char*> Pairs[] = {{"a9aa", "caa7"}, {"aac", "eab"}};
  for (const auto& [A, B] : Pairs) {
    ASSERT_EQ(Namet::Hash(A), Namet::Hash(B)) << A << " " << B;
    const Name_Id First = Namet::Find_Or_Add_Name_Of_Text(A);
    const Name_Id Second = Namet::Find_Or_Add_Name_Of_Text(B);
    EXPECT_NE(First, Second) << A << " " << B;
    EXPECT_EQ(Namet::Name_Text(First), A);
    EXPECT_EQ(Namet::Name_Text(Second), B);
    EXPECT_EQ(Namet::Find_Or_Add_Name_Of_Text(B), Second);
    EXPECT_EQ(Namet::Find_Or_Add_Name_Of_Text(A), First);
  }
  // After the table is built again the tags start again with it.
  Namet::Initialize();
  // This time "caa7" is entered first and gets the lower id, and "a9aa" gets the one after it.
  const Name_Id Later = Namet::Find_Or_Add_Name_Of_Text("caa7");
  EXPECT_EQ(Namet::Find_Or_Add_Name_Of_Text("a9aa"), Later + 1);
  EXPECT_EQ(Namet::Find_Or_Add_Name_Of_Text("caa7"), Later);
}

// One decoding case: the stored text, its expected decoded form, and the two encoding options in
// force.
struct Decode_Case {
  const char* Stored;
  std::string Decoded;
  bool Upper_Half;
  uint8_t Method;
};

TEST_F(Namet_Test, DecodingRestoresOperatorsLiteralsAndWideCharacters) {
  const uint8_t Brackets = Widechar::Method_Brackets;
  const uint8_t Utf8 = Widechar::Method_UTF_8;
  // Operator names start with O and character literals with Q. U, W and WW introduce two, four or
  // eight hex digits of a character. How a wide character comes out depends on
  // Wide_Encoding_Method and Upper_Half_Encoding, as the paired xUe9y and W20ac cases show.
  const Decode_Case Cases[] = {
      {"Oadd", "\"+\"", false, Brackets},
      {"Oexpon", "\"**\"", false, Brackets},
      {"Oand", "\"and\"", false, Brackets},
      {"Osubtract", "\"-\"", false, Brackets},
      {"Oge", "\">=\"", false, Brackets},
      {"Onot", "\"not\"", false, Brackets},
      {"Qa", "'a'", false, Brackets},
      {"QU41", "'A'", false, Brackets},
      {"QU27", "'''", false, Brackets},
      {"text_io", "text_io", false, Brackets},
      {"xUe9y", "x\xe9y", false, Brackets},
      {"xUe9y", "x\xc3\xa9y", true, Utf8},
      {"W20ac", "[\"20AC\"]", false, Brackets},
      {"aW20acb",
       "a\xe2\x82\xac"
       "b",
       false, Utf8},
      {"WW0001f600", "[\"01F600\"]", false, Brackets},
      {"QW0100", "'[\"0100\"]'", false, Brackets},
      // A name made by the compiler keeps its upper-case letters.
      {"aOB", "aOB", false, Brackets},
      {"pkgQ", "pkgQ", false, Brackets},
      // Plain texts with encoding letters that do not introduce digits are
      // copied unchanged.
      {"fooUzz", "fooUzz", false, Brackets},
      {"aW12", "aW12", false, Brackets},
      {"Oxx", "Oxx", false, Brackets},
      {"WWffffffff", "WWffffffff", false, Brackets},
      {"W20ac", "W20ac", false, Widechar::Method_Upper_Half},
  };
  for (const Decode_Case& C : Cases) {
    SCOPED_TRACE(C.Stored);
    Opt::Upper_Half_Encoding = C.Upper_Half;
    Opt::Wide_Encoding_Method = C.Method;
    const Name_Id Id = Namet::Find_Or_Add_Name_Of_Text(C.Stored);
    Namet::Load_Decoded_Name(Id);
    EXPECT_EQ(Shared(), C.Decoded);

    // Print_Decoded_Name writes the same text without a line end, which End_Line supplies before
    // the comparison.
    Test_Support::Output_Capture Capture;
    Namet::Print_Decoded_Name(Id);
    Output::End_Line();
    EXPECT_EQ(Capture.Text(), C.Decoded + "\n");
  }
}

// Bit 0 of Flags starts clear. The first decoding sets it only when the text has nothing to
// decode. A trailing Q or W does not count as an encoding, while aQb, Oadd and xUe9 hold real
// ones.
TEST_F(Namet_Test, NamesWithoutEncodingLettersAreMarkedAfterTheirFirstDecoding) {
  const struct {
    const char* Stored;
    bool Marked;
  } Cases[] = {
      {"plain_name", true}, {"abQ", true},   {"abW", true},
      {"aQb", false},       {"Oadd", false}, {"xUe9", false},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Stored);
    const Name_Id Id = Namet::Find_Or_Add_Name_Of_Text(C.Stored);
    EXPECT_EQ(Namet::Name_Entries[Id].Flags & 1, 0);
    Namet::Load_Decoded_Name(Id);
    EXPECT_EQ((Namet::Name_Entries[Id].Flags & 1) != 0, C.Marked);
  }
  // The one-character entry for 'Q' already carries the bit, although this test never decodes it.
  EXPECT_EQ(Namet::Name_Entries[First_Name_Id + 'Q'].Flags & 1, 1);
}

// The bracket form writes each U or W sequence as its lowercase hex digits in quotes and brackets,
// and leaves O and Q names as they are. The decoded choice also turns operators and literals into
// their source form. A U or W without enough hex digits is copied unchanged.
TEST_F(Namet_Test, BracketFormShowsWideCharactersInBrackets) {
  const struct {
    const char* Stored;
    std::string Bracketed; // Text_Buffer_Add_Bracket_Decoded
    std::string Choice;    // Text_Buffer_Add_Decoded_Choice
  } Cases[] = {
      {"abUe9", "ab[\"e9\"]", "ab[\"e9\"]"},
      {"W00e9x", "[\"00e9\"]x", "[\"00e9\"]x"},
      {"aWW0001f600b", "a[\"0001f600\"]b", "a[\"0001f600\"]b"},
      {"aUe9Ue8", "a[\"e9\"][\"e8\"]", "a[\"e9\"][\"e8\"]"},
      {"plain", "plain", "plain"},
      {"Oadd", "Oadd", "\"+\""},
      {"QU41", "Q[\"41\"]", "'A'"},
      {"xU5", "xU5", "xU5"},
      {"aUzz", "aUzz", "aUzz"},
      {"a_W_b", "a_W_b", "a_W_b"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Stored);
    const Name_Id Id = Namet::Find_Or_Add_Name_Of_Text(C.Stored);
    // The leading '>' shows that the bracketed text is appended after what the buffer already
    // holds.
    Namet::Text_Buffer Buf(64);
    Namet::Text_Buffer_Add_Text(Buf, ">");
    Namet::Text_Buffer_Add_Bracket_Decoded(Buf, Id);
    EXPECT_EQ(Namet::Text_Buffer_Image(Buf), ">" + C.Bracketed);
    Namet::Load_Decoded_Name_Bracketed(Id);
    EXPECT_EQ(Shared(), C.Choice);
  }
}

// Everything up to the last "__" is dropped, and so are a trailing "__" number, a "$" number and
// an X suffix after the first character. For example, "ab__" leaves nothing.
TEST_F(Namet_Test, StripQualificationKeepsTheLastComponent) {
  const struct {
    const char* Text;
    const char* Stripped;
  } Cases[] = {
      {"pkg__sub", "sub"},    {"pkg__sub__2", "sub"}, {"fooXbn", "foo"}, {"fooXb", "foo"},
      {"x$3", "x"},           {"p__q$2", "q"},        {"a__b__c", "c"},  {"pkg__'x'", "'x'"},
      {"abc_def", "abc_def"}, {"Xb", "Xb"},           {"a", "a"},        {"", ""},
      {"ab__", ""},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    Namet::Text_Buffer Buf(32);
    Namet::Text_Buffer_Add_Text(Buf, C.Text);
    Namet::Strip_Qualification(Buf);
    EXPECT_EQ(Namet::Text_Buffer_Image(Buf), C.Stripped);
  }
  Namet::Load_Unqualified_Name(Namet::Find_Or_Add_Name_Of_Text("pkg__sub__2"));
  EXPECT_EQ(Shared(), "sub");
  // The unqualified decoded load both strips the qualifier and decodes, so "pkg__Oadd" becomes "+"
  // in quotes.
  Namet::Load_Unqualified_Decoded_Name(Namet::Find_Or_Add_Name_Of_Text("pkg__Oadd"));
  EXPECT_EQ(Shared(), "\"+\"");
}

// A name is internal when its last component starts or ends with an underscore, or ends in an
// upper-case letter other than O, Q, U, W and X. A trailing bracket sequence is passed over, so
// aB["0041"] is internal by its B. The buffer test and the table test must agree.
TEST_F(Namet_Test, InternalNamesAreRecognisedByTheirLastComponent) {
  const struct {
    const char* Text;
    bool Internal;
  } Cases[] = {
      {"", false},          {"_abc", true},      {"abc_", true},         {"'a'", false},
      {"abcB", true},       {"xyzT", true},      {"abcO", false},        {"abcQ", false},
      {"abcU", false},      {"abcW", false},     {"abcX", false},        {"plain", false},
      {"pkgB__sub", false}, {"pkg__subB", true}, {"a[\"00e9\"]", false}, {"aB[\"0041\"]", true},
      {"\"0041\"]", false},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    Namet::Text_Buffer Buf(32);
    Namet::Text_Buffer_Add_Text(Buf, C.Text);
    EXPECT_EQ(Namet::Text_Buffer_Is_Internal(Buf), C.Internal);
    EXPECT_EQ(Namet::Name_Is_Internal(Namet::Find_Or_Add_Name_Of_Text(C.Text)), C.Internal);
  }
  const struct {
    char C;
    bool Plain;
  } Letters[] = {{'A', true},  {'Z', true},  {'O', false}, {'Q', false}, {'U', false},
                 {'W', false}, {'X', false}, {'a', false}, {'_', false}};
  for (const auto& L : Letters) {
    EXPECT_EQ(Namet::Is_Plain_Internal_Letter(L.C), L.Plain) << L.C;
  }
}

TEST_F(Namet_Test, BufferBuildingOperations) {
  Namet::Text_Buffer Buf(40);
  // Values wider than 32 bits are written in full.
  Namet::Text_Buffer_Add_Natural(Buf, 0);
  Namet::Text_Buffer_Add_Char(Buf, ',');
  Namet::Text_Buffer_Add_Natural(Buf, 1234567890123);
  EXPECT_EQ(Namet::Text_Buffer_Image(Buf), "0,1234567890123");

  Buf.Length = 0;
  Namet::Text_Buffer_Add_Text(Buf, "abef");
  // Positions are 1-based: inserting at 3 puts "cd" before the third character, and inserting at
  // Length + 1 appends.
  Namet::Text_Buffer_Insert_Text(Buf, 3, "cd");
  Namet::Text_Buffer_Insert_Text(Buf, 1, "<");
  Namet::Text_Buffer_Insert_Text(Buf, Buf.Length + 1, ">");
  EXPECT_EQ(Namet::Text_Buffer_Image(Buf), "<abcdef>");

  Namet::Text_Buffer Other(8);
  Namet::Text_Buffer_Add_Text(Other, "xy");
  Namet::Text_Buffer_Add_Buffer(Buf, Other);
  EXPECT_EQ(Namet::Text_Buffer_Image(Buf), "<abcdef>xy");
  EXPECT_EQ(Buf[2], 'a');

  // A fresh buffer can be read before anything was written to it.
  const Namet::Text_Buffer Fresh(5);
  EXPECT_EQ(Fresh[5], '\0');
  Namet::Text_Buffer Unwritten(5);
  Unwritten.Length = 3;
  EXPECT_EQ(Unwritten.Text(), std::string(3, '\0'));
  // Indexing reaches up to the capacity rather than Length, and 41 is past a capacity of 40.
  EXPECT_THROW(Buf[41], Types::Assertion_Failure);

  // Lower-case letters and digits stand for themselves. Any other code below 256 becomes U and two
  // hex digits, one up to 16 bits becomes W and four, and a larger one becomes WW and eight. A
  // literal's name adds a leading Q.
  const struct {
    Types::Char_Code Code;
    const char* Encoded;
    const char* Literal;
  } Cases[] = {
      {'a', "a", "Qa"},
      {'5', "5", "Q5"},
      {'A', "U41", "QU41"},
      {'\'', "U27", "QU27"},
      {0xE9, "Ue9", "QUe9"},
      {0x20AC, "W20ac", "QW20ac"},
      {0x1F600, "WW0001f600", "QWW0001f600"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Encoded);
    Namet::Text_Buffer B(16);
    Namet::Text_Buffer_Add_Encoded_Char(B, C.Code);
    EXPECT_EQ(Namet::Text_Buffer_Image(B), C.Encoded);
    Namet::Load_Char_Literal_Name(C.Code);
    EXPECT_EQ(Shared(), C.Literal);
  }

  // A character literal name decodes back to the literal.
  Namet::Load_Char_Literal_Name('A');
  // Load_Char_Literal_Name leaves its text in the shared buffer, which Find_Or_Add_Name then
  // enters.
  Namet::Load_Decoded_Name(Namet::Find_Or_Add_Name());
  EXPECT_EQ(Shared(), "'A'");
}

// The shared buffer holds Shared_Name_Buffer_Max characters, 131064 as the length shows. Filling
// it to the last place is silent. One more character prints the overflow line with the capacity
// and then raises Assertion_Failure.
TEST_F(Namet_Test, BufferOverflowIsReportedAndStops) {
  Test_Support::Output_Capture Capture;
  Namet::Shared_Name_Buffer.Length = 0;
  Namet::Shared_Buffer_Add_Text(std::string(Namet::Shared_Name_Buffer_Max - 1, 'x'));
  Namet::Shared_Buffer_Add_Char('y');
  EXPECT_EQ(Namet::Shared_Name_Buffer.Length, 131064);
  EXPECT_EQ(Capture.Text(), "");
  EXPECT_THROW(Namet::Shared_Buffer_Add_Char('z'), Types::Assertion_Failure);
  EXPECT_EQ(Capture.Take(), "Name buffer overflow; Max_Length = 131064\n");

  // With "ab" already in a four-place buffer, adding "123", inserting "xyz" and adding "W20ac"
  // each need more than four places. Each failure prints its own line.
  Namet::Text_Buffer Small(4);
  Namet::Text_Buffer_Add_Text(Small, "ab");
  EXPECT_THROW(Namet::Text_Buffer_Add_Natural(Small, 123), Types::Assertion_Failure);
  EXPECT_THROW(Namet::Text_Buffer_Insert_Text(Small, 1, "xyz"), Types::Assertion_Failure);
  EXPECT_THROW(Namet::Text_Buffer_Add_Encoded_Char(Small, 0x20AC), Types::Assertion_Failure);
  EXPECT_EQ(Capture.Take(), "Name buffer overflow; Max_Length = 4\n"
                            "Name buffer overflow; Max_Length = 4\n"
                            "Name buffer overflow; Max_Length = 4\n");
}

TEST_F(Namet_Test, ReadingOperationsAndLastTwoCharacters) {
  const Name_Id Id = Namet::Find_Or_Add_Name_Of_Text("xyz");
  Namet::Load_Name(Id);
  EXPECT_EQ(Shared(), "xyz");
  Namet::Load_Name_Append(Namet::Find_Or_Add_Name_Of_Text("ab"));
  EXPECT_EQ(Shared(), "xyzab");
  Namet::Text_Buffer Buf(8);
  Namet::Text_Buffer_Add_Name(Buf, Id);
  EXPECT_EQ(Namet::Text_Buffer_Image(Buf), "xyz");

  const struct {
    const char* Text;
    char C1, C2;
  } Cases[] = {{"xyz", 'y', 'z'}, {"ab", 'a', 'b'}, {"q", '\0', '\0'}, {"", '\0', '\0'}};
  for (const auto& C : Cases) {
    char C1 = '?';
    char C2 = '?';
    Namet::Last_Two_Chars(Namet::Find_Or_Add_Name_Of_Text(C.Text), C1, C2);
    EXPECT_EQ(C1, C.C1) << C.Text;
    EXPECT_EQ(C2, C.C2) << C.Text;
  }
  EXPECT_TRUE(Namet::Name_Is_Operator(Namet::Find_Or_Add_Name_Of_Text("Oadd")));
  EXPECT_FALSE(Namet::Name_Is_Operator(Id));
  EXPECT_FALSE(Namet::Has_Name(Types::No_Name));
  EXPECT_TRUE(Namet::Has_Name(Id));
}

// Clear_Name_Info zeroes the int and byte info of every entry. It leaves the flags and the
// decoding bit set by Load_Decoded_Name untouched. Each flag setter changes only its own flag.
TEST_F(Namet_Test, ClientValuesAreKeptPerEntryAndClearedTogether) {
  const Name_Id A = Namet::Find_Or_Add_Name_Of_Text("alpha");
  const Name_Id B = Namet::Find_Or_Add_Name_Of_Text("beta");
  Namet::Set_Name_Int_Info(A, -7);
  Namet::Set_Name_Byte_Info(A, 200);
  Namet::Set_Name_Flag_2(A, true);
  Namet::Set_Name_Flag_1(B, true);
  Namet::Set_Name_Flag_3(B, true);
  Namet::Load_Decoded_Name(A); // sets the no-decoding bit of A
  EXPECT_EQ(Namet::Name_Int_Info(A), -7);
  EXPECT_EQ(Namet::Name_Byte_Info(A), 200);
  EXPECT_EQ(Namet::Name_Int_Info(B), 0);
  EXPECT_FALSE(Namet::Name_Flag_1(A));
  EXPECT_TRUE(Namet::Name_Flag_2(A));
  EXPECT_FALSE(Namet::Name_Flag_3(A));
  EXPECT_TRUE(Namet::Name_Flag_1(B));
  EXPECT_FALSE(Namet::Name_Flag_2(B));
  EXPECT_TRUE(Namet::Name_Flag_3(B));
  Namet::Set_Name_Flag_3(B, false);
  EXPECT_FALSE(Namet::Name_Flag_3(B));
  EXPECT_TRUE(Namet::Name_Flag_1(B));

  Namet::Clear_Name_Info();
  EXPECT_EQ(Namet::Name_Int_Info(A), 0);
  EXPECT_EQ(Namet::Name_Byte_Info(A), 0);
  EXPECT_TRUE(Namet::Name_Flag_2(A));
  EXPECT_EQ(Namet::Name_Entries[A].Flags & 1, 1);
}

// No_Name, Error_Name and the id one past Last_Name all lie outside the table, and each accessor
// raises Assertion_Failure for them.
TEST_F(Namet_Test, IdsOutsideTheTableAreInternalErrors) {
  const Name_Id Beyond = Namet::Last_Name() + 1;
  for (Name_Id Id : {Types::No_Name, Types::Error_Name, Beyond}) {
    SCOPED_TRACE(Id);
    EXPECT_FALSE(Namet::Name_Id_In_Range(Id));
    EXPECT_THROW(Namet::Load_Name(Id), Types::Assertion_Failure);
    EXPECT_THROW(Namet::Load_Decoded_Name(Id), Types::Assertion_Failure);
    EXPECT_THROW(Namet::Name_Int_Info(Id), Types::Assertion_Failure);
    EXPECT_THROW(Namet::Set_Name_Flag_1(Id, true), Types::Assertion_Failure);
    EXPECT_THROW(Namet::Name_Is_Operator(Id), Types::Assertion_Failure);
  }
  EXPECT_TRUE(Namet::Name_Id_In_Range(First_Name_Id));
}

TEST_F(Namet_Test, DebugPrintNameNamesTheSpecialIds) {
  const Name_Id Id = Namet::Find_Or_Add_Name_Of_Text("some_name");
  const struct {
    Name_Id Id;
    const char* Line;
  } Cases[] = {
      {Types::No_Name, "<No_Name>\n"},
      {Types::Error_Name, "<Error_Name>\n"},
      {Id, "some_name\n"},
      {Id + 1, "<invalid name_id>-399999740\n"},
      {7, "<invalid name_id>7\n"},
  };
  for (const auto& C : Cases) {
    Test_Support::Output_Capture Capture;
    Namet::Debug_Print_Name(C.Id);
    EXPECT_EQ(Capture.Text(), C.Line);
  }
  Test_Support::Output_Capture Capture;
  // Print_Name writes the stored text without decoding it.
  Namet::Print_Name(Namet::Find_Or_Add_Name_Of_Text("Oadd"));
  Output::End_Line();
  EXPECT_EQ(Capture.Text(), "Oadd\n");
}

// Freezing keeps lookups of existing names working but raises on any new entry, hashed or not. The
// refused attempts leave the entry count and character array as they were, so the first name after
// thawing takes the next id.
TEST_F(Namet_Test, FrozenTablesRefuseNewNamesUntilThawed) {
  const Name_Id Known = Namet::Find_Or_Add_Name_Of_Text("known");
  const Name_Id Last = Namet::Last_Name();
  const int32_t Last_Char = Namet::Name_Chars.Last();
  Namet::Freeze_Tables();
  EXPECT_EQ(Namet::Find_Or_Add_Name_Of_Text("known"), Known);
  EXPECT_THROW(Namet::Find_Or_Add_Name_Of_Text("unknown"), Types::Assertion_Failure);
  EXPECT_THROW(Namet::Add_Unhashed_Name_Of_Text("other"), Types::Assertion_Failure);
  Namet::Thaw_Tables();
  EXPECT_EQ(Namet::Last_Name(), Last);
  EXPECT_EQ(Namet::Name_Chars.Last(), Last_Char);
  const Name_Id New = Namet::Find_Or_Add_Name_Of_Text("unknown");
  EXPECT_EQ(New, Last + 1);
  EXPECT_EQ(Namet::Find_Or_Add_Name_Of_Text("unknown"), New);
  EXPECT_EQ(Namet::Name_Text(New), "unknown");
}

// Statistics print only while Debug_Flag_h is set. The chain counts add up to 65536, one per
// 16-bit hash: "ab" and "cd" each fill one bucket, "aac" and "eab" share one, and the
// one-character names are in none. Sizes are 512 + 3 + 3 + 4 + 4 = 526 characters and 256 + 4 =
// 260 entries.
TEST_F(Namet_Test, HashStatisticsUnderDebugFlagH) {
  Namet::Find_Or_Add_Name_Of_Text("ab");
  Namet::Find_Or_Add_Name_Of_Text("cd");
  Namet::Find_Or_Add_Name_Of_Text("aac");
  Namet::Find_Or_Add_Name_Of_Text("eab");
  {
    Test_Support::Output_Capture Capture;
    Namet::Print_Hash_Statistics();
    EXPECT_EQ(Capture.Text(), "");
  }
  Debug::Debug_Flag_h = true;
  Test_Support::Output_Capture Capture;
  Namet::Print_Hash_Statistics();
  EXPECT_EQ(Capture.Text(), "\n"
                            "Number of hash chains of length  0 = 65533\n"
                            "Number of hash chains of length  1 = 2\n"
                            "Number of hash chains of length  2 = 1\n"
                            "\n"
                            "Average number of probes for lookup = 1.16\n"
                            "Max_Chain_Length = 2\n"
                            "Name_Chars'Length = 526\n"
                            "Name_Entries'Length = 260\n"
                            "Nsyms = 3\n");
}

TEST_F(Namet_Test, HashStatisticsOfLongChains) {
  Debug::Debug_Flag_h = true;
  // Sixty three-character texts of one bucket: for each first two
  // characters, the third one that completes the bucket's hash, if any.
  const uint32_t Bucket = Namet::Hash("aac");
  int Entered = 0;
  // Hash(prefix + c) is Hash(prefix) rotated left by 7 and XORed with c. So c = Bucket XOR that
  // rotation lands the text in the bucket. Only values below 256 are a byte, so the other prefixes
  // are skipped.
  for (int A = 0; A < 256 && Entered < 60; ++A) {
    for (int B = 0; B < 256 && Entered < 60; ++B) {
      const std::string Prefix{static_cast<char>(A), static_cast<char>(B)};
      const uint32_t H = Namet::Hash(Prefix);
      const uint32_t C = Bucket ^ (((H << 7) | (H >> 9)) & 0xFFFF);
      if (C < 256) {
        const std::string T = Prefix + static_cast<char>(C);
        ASSERT_EQ(Namet::Hash(T), Bucket);
        Namet::Find_Or_Add_Name_Of_Text(T);
        ++Entered;
      }
    }
  }
  ASSERT_EQ(Entered, 60);
  Test_Support::Output_Capture Capture;
  Namet::Print_Hash_Statistics();
  const std::string Text = Capture.Text();
  EXPECT_NE(Text.find("Number of hash chains of length 50 or greater = 1\n"), std::string::npos)
      << Text;
  // All 60 names share one chain, so the longest chain is 60 and it falls in the 50-or-greater
  // row.
  EXPECT_NE(Text.find("Max_Chain_Length = 60\n"), std::string::npos) << Text;
  EXPECT_NE(Text.find("Average number of probes for lookup = 30.50\n"), std::string::npos) << Text;
}

// With no names entered beyond the one-character ones, no chain is in use, and the statistics call
// raises Assertion_Failure.
TEST_F(Namet_Test, HashStatisticsWithoutChainsIsAnInternalError) {
  Debug::Debug_Flag_h = true;
  Test_Support::Output_Capture Capture;
  EXPECT_THROW(Namet::Print_Hash_Statistics(), Types::Assertion_Failure);
}

} // namespace
