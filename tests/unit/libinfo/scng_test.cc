/*
 * Tests the generic Scng::Scanner, mostly with the silent hooks. It covers the CRC-32 checksum it
 * accumulates, token kinds under each language version, the names and literal values it leaves in
 * Scans, line starts, the overlong-line limit, preprocessor settings, and the hooks it calls for
 * errors and style checks. The fixture loads whole texts through Sources_Test and reads the shared
 * Scans state after each Scan. Many cases compare the final checksum with Crc_Of over a
 * spelled-out byte string, so each case shows how a token is normalised before its bytes reach the
 * checksum.
 */
#include "core/capture.h"
#include "libinfo/scans.h"
#include "libinfo/scng.h"
#include "libinfo/sinput.h"
#include "libinfo/sources_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Scans::Token_Kind;
using Test_Support::Crc_Of;
using Scanner = Scng::Scanner<Scng::Silent_Hooks>;

// Each helper starts a new scan on freshly loaded text; since the scanner keeps its state in
// Scans, a result reflects only the last text loaded.
class Scng_Test : public Test_Support::Sources_Test {
protected:
  // Scans the whole text; the checksum at the end.
  uint32_t Checksum_Of(const std::string& Text) {
    Scanner::Initialize_Scanner(Load(Text));
    do {
      Scanner::Scan();
    } while (Scans::Token != Scans::TOK_EOF);
    // The loop runs until TOK_EOF, so the checksum covers the whole text.
    return Scans::Checksum;
  }

  std::vector<Token_Kind> Tokens_Of(const std::string& Text) {
    std::vector<Token_Kind> Kinds;
    Scanner::Initialize_Scanner(Load(Text));
    do {
      Scanner::Scan();
      // TOK_EOF is pushed as well, so every expected list ends with it.
      Kinds.push_back(Scans::Token);
    } while (Scans::Token != Scans::TOK_EOF);
    return Kinds;
  }

  // Scans up to the first token and leaves it in the scan state.
  void First_Token(const std::string& Text) {
    Scanner::Initialize_Scanner(Load(Text));
    // Only one Scan is done, so the first token's kind, name and value stay in Scans for the
    // caller to inspect.
    Scanner::Scan();
  }

  static std::string Image(Types::Uint U) {
    if (U == Types::No_Uint) {
      return "<none>";
    }
    // Image_To_Buffer writes into the shared Uintp buffer, so the copy must be taken before
    // another image overwrites it.
    Uintp::Image_To_Buffer(U, Uintp::DECIMAL);
    return std::string(Uintp::Image_Buffer, static_cast<size_t>(Uintp::Image_Length));
  }
};

// As the test name states, starting from all ones and feeding a, b and c must give the standard
// CRC-32 of abc without its final complement.
TEST_F(Scng_Test, ChecksumOfAbcIsTheStandardCrcWithoutComplement) {
  Scans::Checksum = 0xFFFF'FFFF;
  for (const char C : std::string("abc")) {
    Scanner::Accumulate_Checksum(C);
  }
  EXPECT_EQ(Scans::Checksum, 0xCADB'BE3Du);
}

TEST_F(Scng_Test, ChecksumOfARunEqualsOneByteAtATime) {
  std::string Bytes;
  for (int J = 0; J < 40; ++J) {
    // Each byte comes from a simple formula: J = 0 gives 7, J = 1 gives 158, and J = 2 gives 309 &
    // 0xFF = 53.
    Bytes += static_cast<char>((J * 151 + 7) & 0xFF);
  }
  // Every prefix length from 0 to 40 must give the same CRC whether the run overload or the byte
  // overload is used. With N = 0 the lambda returns its start value, so an empty run must leave
  // 0x12345678 unchanged.
  for (size_t N = 0; N <= Bytes.size(); ++N) {
    SCOPED_TRACE(N);
    EXPECT_EQ(Crc32::Update(0x1234'5678, Bytes.data(), N), [&] {
      uint32_t Crc = 0x1234'5678;
      for (size_t J = 0; J < N; ++J) {
        Crc = Crc32::Update(Crc, static_cast<uint8_t>(Bytes[J]));
      }
      return Crc;
    }());
  }
  // The run overload must also agree with the byte-by-byte value that the previous test expects
  // for abc.
  EXPECT_EQ(Crc32::Update(0xFFFF'FFFF, "abc", 3), 0xCADB'BE3Du);
}

TEST_F(Scng_Test, RepeatedIdentifiersKeepTheirNames) {
  const std::string Long = "A_Rather_Long_Identifier_Name";
  // Identifiers are folded to lower case, so Ab and ab are the same name. The long name appears
  // twice to check the lookup of a name that was already entered.
  Scanner::Initialize_Scanner(Load("ab " + Long + " Ab " + Long + " x_y_z_1234567890 ab\n"));
  std::vector<std::string> Names;
  for (Scanner::Scan(); Scans::Token != Scans::TOK_EOF; Scanner::Scan()) {
    Names.push_back(Namet::Name_Text(Scans::Token_Name));
  }
  const std::vector<std::string> Expected = {"ab",
                                             "a_rather_long_identifier_name",
                                             "ab",
                                             "a_rather_long_identifier_name",
                                             "x_y_z_1234567890",
                                             "ab"};
  EXPECT_EQ(Names, Expected);
  // Found again after the name table was started afresh.
  Namet::Initialize();
  Snames::Enter_Preset_Names();
  Scanner::Initialize_Scanner(Load("zz ab " + Long + "\n"));
  Names.clear();
  for (Scanner::Scan(); Scans::Token != Scans::TOK_EOF; Scanner::Scan()) {
    EXPECT_EQ(Scans::Token_Name,
              Namet::Find_Or_Add_Name_Of_Text(Namet::Name_Text(Scans::Token_Name)));
    Names.push_back(Namet::Name_Text(Scans::Token_Name));
  }
  EXPECT_EQ(Names, (std::vector<std::string>{"zz", "ab", "a_rather_long_identifier_name"}));
}

// Case, spacing, comments and a final line end do not change the checksum. x := 1; gives one value
// in all three spellings, as do begin in any case, 16#FF# and 16#ff#, and 1000 and 1_000. Only =>
// against = > differs, because the blank splits the arrow into two delimiters.
TEST_F(Scng_Test, ChecksumVectors) {
  const struct {
    const char* Text;
    uint32_t Expected;
  } Cases[] = {
      {"x := 1;\n", 0x90ABC9A6}, {"X:=1; -- note\n", 0x90ABC9A6},
      {"x := 1;", 0x90ABC9A6},   {"-- only comments\n\n   -- and blank lines\n\n", 0xFFFFFFFF},
      {"begin\n", 0x30308583},   {"BEGIN\n", 0x30308583},
      {"Begin\n", 0x30308583},   {"a=>b;\n", 0xD1F507E9},
      {"a= >b;\n", 0xC01B2F80},  {"16#FF#\n", 0xD47B572F},
      {"16#ff#\n", 0xD47B572F},  {"1000\n", 0xAE9AB216},
      {"1_000\n", 0xAE9AB216},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    EXPECT_EQ(Checksum_Of(C.Text), C.Expected);
  }
}

// Each source and the bytes it feeds into the checksum, in order.
TEST_F(Scng_Test, BytesFedIntoTheChecksum) {
  using namespace std::string_literals;
  // Each Fed string is the exact byte sequence expected in the checksum. Delimiters, character
  // literals and string literals feed their bytes alone. Each identifier, and each numeric
  // literal, is followed by one more byte that is the same for every token of that sort, as x, 1
  // and ; show in the first case.
  const struct {
    std::string Text;
    std::string Fed;
  } Cases[] = {
      {"x := 1;", "x\x05:=1\x00;"s},
      // Exponents: always a lower-case e, the sign, the digits.
      {"1E+3", "1e+3\x00"s},
      {"1e+3", "1e+3\x00"s},
      {"2.5e-3", "2.5e-3\x01"s},
      // Underlines of based digits count, those of decimal digits do not.
      {"16#1_000#", "16#1_000#\x00"s},
      {"16#1000#", "16#1000#\x00"s},
      {"1_000_000", "1000000\x00"s},
      {"16#F#E1", "16#f#e1\x00"s},
      {"16:FF:", "16:ff:\x00"s},
      {"16#FF:", "16#ff\x00"s},
      {"16#F.8#", "16#f.8#\x01"s},
      {"1..2", "1\x00..2\x00"s},
      {".5", ".5\x00"s},
      // Identifiers: folded letters and every underline.
      {"a__b", "a__b\x05"s},
      {"Abc_Def", "abc_def\x05"s},
      {"a\x01z", "a\x05z\x05"s},
      {"\xC9t\xE9", "\xC9t\xE9\x05"s},
      // Delimiters.
      {"(a)", "(a\x05)"s},
      {"a ** b", "a\x05**b\x05"s},
      {"a<>b", "a\x05<>b\x05"s},
      {"a< >b", "a\x05<b\x05"s},
      {"a. .b", "a\x05.b\x05"s},
      {"x :- 1", "x\x05:1\x00"s},
      {"a->b", "a\x05"
               "b\x05"s},
      {"a || b", "a\x05|b\x05"s},
      {"a != b", "a\x05!b\x05"s},
      {"a == b", "a\x05=b\x05"s},
      {"[1, 2]", "1\x00,2\x00"s},
      {"{a}", "a\x05"s},
      {"@", "@"s},
      // Apostrophes, character and string literals.
      {"X'Length", "x\x05'length\x05"s},
      {"('A')", "('A')"s},
      {"(''')", "(''')"s},
      {"range 'x", "range\x05'x\x05"s},
      {"('abc')", "(''abc')"s},
      {"\"ab\"\"c\"", "\"ab\"\"c\""s},
      {"%ab%", "%ab%"s},
      {"\"a\" & \"b\"", "\"a\"&\"b\""s},
      // Things that feed nothing.
      {"$ x ? y ~", "x\x05y\x05"s},
      {"#if DEBUG then\nx", "x\x05"s},
      {"#notdirective x", "notdirective\x05x\x05"s},
      {"a\x0B\x0C"
       "b",
       "a\x05"
       "b\x05"s},
      {"a\x1A"
       "b",
       "a\x05"
       "b\x05"s},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    // Equal checksums mean the scanner fed the bytes of Fed in that order.
    EXPECT_EQ(Checksum_Of(C.Text), Crc_Of(C.Fed));
  }
}

// Wide characters written in the brackets notation (the default encoding).
TEST_F(Scng_Test, WideCharactersInIdentifiersAndLiterals) {
  using namespace std::string_literals;
  // The code of a wide character is fed high byte first: 0100 gives the bytes 01 00, and 010400
  // gives 00 01 04 00.
  const struct {
    std::string Text;
    std::string Fed;
  } Cases[] = {
      // A letter is taken in upper case, as the two bytes of its code.
      {"[\"03A9\"]mega", "\x03\xA9mega\x05"s},
      {"[\"03C9\"]mega", "\x03\xA9mega\x05"s},
      {"ab[\"0100\"]", "ab\x01\x00\x05"s},
      // A format character is passed over, a space separator ends the
      // identifier, a character outside Normalization Form KC is dropped.
      {"ab[\"200B\"]cd", "abcd\x05"s},
      {"a[\"3000\"]b", "a\x05"
                       "b\x05"s},
      {"a[\"FB01\"]b", "ab\x05"s},
      // Codes above 16#FFFF# give four bytes.
      {"a[\"010400\"]", "a\x00\x01\x04\x00\x05"s},
      // A malformed sequence is passed over.
      // A malformed sequence is passed over from one position after the
      // byte where decoding failed; here the rest opens a string.
      {"ab[\"zz\"]", "abz\x05\"]"s},
      // Character and string literals.
      {"'[\"03A9\"]'", "'\x03\xA9'"s},
      {"\"x[\"03A9\"]\"", "\"x\x03\xA9\""s},
      {"\"x[\"01F600\"]\"", "\"x\x00\x01\xF6\x00\""s},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    EXPECT_EQ(Checksum_Of(C.Text), Crc_Of(C.Fed));
  }
}

TEST_F(Scng_Test, Utf8SourcesUnderTheUtf8Encoding) {
  using namespace std::string_literals;
  // Both options are set before the cases because they change how bytes above 127 are decoded.
  // Under UTF-8, C3 A9 is one character, which is fed as the single byte E9.
  Opt::Wide_Encoding_Method = Widechar::Method_UTF_8;
  Opt::Upper_Half_Encoding = true;
  const struct {
    std::string Text;
    std::string Fed;
  } Cases[] = {
      // e-acute is an identifier character of the Latin-1 set: one byte.
      {"caf\xC3\xA9", "caf\xE9\x05"s},
      {"\xCE\xA9mega", "\x03\xA9mega\x05"s},
      // A no-break space between tokens and a pilcrow (which also takes the
      // character after it).
      {"a\xC2\xA0"
       "b",
       "a\x05"
       "b\x05"s},
      {"a \xC2\xB6xb", "a\x05"
                       "b\x05"s},
      // LS ends a comment and a line.
      {"-- note\xE2\x80\xA8x", "x\x05"s},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    EXPECT_EQ(Checksum_Of(C.Text), Crc_Of(C.Fed));
  }
}

TEST_F(Scng_Test, TokenKinds) {
  using namespace Scans;
  // The version decides the kinds. Brackets are tokens of their own only in Ada 2022 and scan as
  // parentheses before that. some is reserved from Ada 2012, and tagged is an identifier in Ada
  // 83. && scans as and, and a quoted operator scans as an operator symbol while "ab" stays a
  // string literal.
  const struct {
    const char* Text;
    Opt::Language_Version Version;
    std::vector<Token_Kind> Kinds;
  } Cases[] = {
      {"[1, 2]",
       Opt::Language_Version::ADA_2022,
       {TOK_LEFT_BRACKET, TOK_INTEGER_LITERAL, TOK_COMMA, TOK_INTEGER_LITERAL, TOK_RIGHT_BRACKET,
        TOK_EOF}},
      {"[1]",
       Opt::Language_Version::ADA_2012,
       {TOK_LEFT_PAREN, TOK_INTEGER_LITERAL, TOK_RIGHT_PAREN, TOK_EOF}},
      {"X'Length",
       Opt::Language_Version::ADA_2012,
       {TOK_IDENTIFIER, TOK_APOSTROPHE, TOK_IDENTIFIER, TOK_EOF}},
      {"('A')",
       Opt::Language_Version::ADA_2012,
       {TOK_LEFT_PAREN, TOK_CHAR_LITERAL, TOK_RIGHT_PAREN, TOK_EOF}},
      {"\"abc);\n",
       Opt::Language_Version::ADA_2012,
       {TOK_STRING_LITERAL, TOK_RIGHT_PAREN, TOK_SEMICOLON, TOK_EOF}},
      {"\"and\" \"+\" \"/=\" \"ab\"",
       Opt::Language_Version::ADA_2012,
       {TOK_OPERATOR_SYMBOL, TOK_OPERATOR_SYMBOL, TOK_OPERATOR_SYMBOL, TOK_STRING_LITERAL,
        TOK_EOF}},
      {"some", Opt::Language_Version::ADA_2005, {TOK_IDENTIFIER, TOK_EOF}},
      {"some", Opt::Language_Version::ADA_2012, {TOK_SOME, TOK_EOF}},
      {"tagged", Opt::Language_Version::ADA_83, {TOK_IDENTIFIER, TOK_EOF}},
      {"a := b /= c <= d >= e << f >> g",
       Opt::Language_Version::ADA_2012,
       {TOK_IDENTIFIER, TOK_COLON_EQUAL, TOK_IDENTIFIER, TOK_NOT_EQUAL, TOK_IDENTIFIER,
        TOK_LESS_EQUAL, TOK_IDENTIFIER, TOK_GREATER_EQUAL, TOK_IDENTIFIER, TOK_LESS_LESS,
        TOK_IDENTIFIER, TOK_GREATER_GREATER, TOK_IDENTIFIER, TOK_EOF}},
      {"a && b | c",
       Opt::Language_Version::ADA_2012,
       {TOK_IDENTIFIER, TOK_AND, TOK_IDENTIFIER, TOK_VERTICAL_BAR, TOK_IDENTIFIER, TOK_EOF}},
      {"1 .. 2.0",
       Opt::Language_Version::ADA_2012,
       {TOK_INTEGER_LITERAL, TOK_DOT_DOT, TOK_REAL_LITERAL, TOK_EOF}},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    // The scanner reads the global version, so it must be set before Tokens_Of starts the scan.
    Opt::Ada_Language_Version = C.Version;
    EXPECT_EQ(Tokens_Of(C.Text), C.Kinds);
  }
}

TEST_F(Scng_Test, UnterminatedStringsBackOff) {
  // Each case gives the stored contents and the kind of the next token. With ), & or a comma, the
  // string is cut at the first such character, which is then scanned again; the blank before & is
  // not stored.
  const struct {
    const char* Text;
    const char* Stored;
    Token_Kind Next;
  } Cases[] = {
      {"\"abc);\nx", "abc", Scans::TOK_RIGHT_PAREN},
      {"\"abc & \nx", "abc", Scans::TOK_AMPERSAND},
      {"\"ab'\nx", "ab", Scans::TOK_IDENTIFIER},
      {"\"a, b, c\nx", "a", Scans::TOK_COMMA},
      {"\"abc", "abc", Scans::TOK_EOF},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    First_Token(C.Text);
    EXPECT_EQ(Scans::Token, Scans::TOK_STRING_LITERAL);
    EXPECT_EQ(Stringt::String_Image(Scans::String_Literal_Id), C.Stored);
    Scanner::Scan();
    EXPECT_EQ(Scans::Token, C.Next);
  }
  // The characters backed over are accumulated again as tokens, the line
  // end once.
  EXPECT_EQ(Checksum_Of("\"abc);\n"), Crc_Of("\"abc);\n);"));
}

// Names are stored in lower case, with each run of underlines shortened by one. An upper-half
// letter is lowered, so C9 is stored as Ue9, while the wide letter 03C9 is stored by its
// upper-case code as W03a9.
TEST_F(Scng_Test, IdentifierNames) {
  const struct {
    const char* Text;
    const char* Name;
  } Cases[] = {
      {"Hello_World", "hello_world"},
      {"a__b", "a_b"},
      {"a___b", "a__b"},
      {"_x", "_x"},
      {"9lives", "9lives"},
      {"[\"03C9\"]", "W03a9"},
      {"\xC9t\xE9", "Ue9tUe9"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    First_Token(C.Text);
    EXPECT_EQ(Scans::Token, Scans::TOK_IDENTIFIER);
    EXPECT_EQ(Namet::Name_Text(Scans::Token_Name), C.Name);
  }
}

// Reserved words are matched in any case, and tagged also sets the global Opt::Tagged_Word_Seen.
TEST_F(Scng_Test, ReservedWordsLeaveNoName) {
  First_Token("Tagged");
  EXPECT_EQ(Scans::Token, Scans::TOK_TAGGED);
  EXPECT_EQ(Scans::Token_Name, Types::No_Name);
  EXPECT_TRUE(Opt::Tagged_Word_Seen);
}

// Values are compared as decimal images. Underlines are ignored and integer exponents are applied,
// so 2#1#E8 is 1 x 2 ** 8 = 256. Literals beyond 64 bits keep every digit, while an exponent of
// 99999999 leaves no value.
TEST_F(Scng_Test, LiteralValues) {
  const struct {
    const char* Text;
    const char* Value;
  } Cases[] = {
      {"16#FF#", "255"},
      {"1_000", "1000"},
      {"2#1#E8", "256"},
      {"12345678901234567890123", "12345678901234567890123"},
      {"1234567890_1234567890_1234567890_1234567890_1234567890_1234567890",
       "123456789012345678901234567890123456789012345678901234567890"},
      {"16#FFFF_FFFF_FFFF#", "281474976710655"},
      {"1E3", "1000"},
      {"17#1#", "1"}, // a base outside 2 .. 16 is taken as 16
      {"1E99999999", "<none>"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    First_Token(C.Text);
    EXPECT_EQ(Scans::Token, Scans::TOK_INTEGER_LITERAL);
    EXPECT_EQ(Image(Scans::Int_Literal_Value), C.Value);
  }

  First_Token("16:F:");
  EXPECT_TRUE(Scans::Based_Literal_Uses_Colon);

  // 3.25E2 is 325 x 10 ** 0: digits 325, two fraction digits, exponent 2.
  First_Token("3.25E2");
  EXPECT_EQ(Scans::Token, Scans::TOK_REAL_LITERAL);
  EXPECT_EQ(Image(Urealp::Numerator(Scans::Real_Literal_Value)), "325");
  EXPECT_EQ(Image(Urealp::Denominator(Scans::Real_Literal_Value)), "0");
  EXPECT_EQ(Urealp::Real_Base(Scans::Real_Literal_Value), 10);
  // 0.1 in base 2 with exponent -1 is one fraction digit plus one more power: numerator 1 and
  // denominator 2 in base 2 mean 1 / 2 ** 2, a quarter. In the same way, 3.25E2 has denominator 0
  // because 2 - 2 = 0.
  First_Token("2#0.1#E-1");
  EXPECT_EQ(Image(Urealp::Numerator(Scans::Real_Literal_Value)), "1");
  EXPECT_EQ(Image(Urealp::Denominator(Scans::Real_Literal_Value)), "2");
  EXPECT_EQ(Urealp::Real_Base(Scans::Real_Literal_Value), 2);

  // Without semantic analysis an integer with an exponent has no value.
  Opt::Front_End_Operation = Opt::Front_End_Mode::CHECK_SYNTAX;
  First_Token("1E3");
  EXPECT_EQ(Scans::Int_Literal_Value, Types::No_Uint);
}

TEST_F(Scng_Test, CharacterAndStringValues) {
  // Character_Code holds the code of the wide character itself, here 16#3A9#.
  First_Token("'[\"03A9\"]'");
  EXPECT_EQ(Scans::Token, Scans::TOK_CHAR_LITERAL);
  EXPECT_EQ(Scans::Character_Code, 0x3A9u);
  First_Token("\"a[\"0100\"]\"");
  // A code above 16#FF# sets Wide_Character_Found; only a code above 16#FFFF#, such as 010000,
  // sets Wide_Wide_Character_Found.
  EXPECT_TRUE(Scans::Wide_Character_Found);
  EXPECT_FALSE(Scans::Wide_Wide_Character_Found);
  First_Token("\"a[\"010000\"]\"");
  EXPECT_TRUE(Scans::Wide_Wide_Character_Found);
  // Each doubled quote inside the string is stored once.
  First_Token("\"he said \"\"hi\"\"\"");
  EXPECT_EQ(Stringt::String_Image(Scans::String_Literal_Id), "he said \"hi\"");
  // A string that spells an operator in any case scans as an operator symbol, with that operator's
  // name in Token_Name.
  First_Token("\"Or\"");
  EXPECT_EQ(Scans::Token, Scans::TOK_OPERATOR_SYMBOL);
  EXPECT_EQ(Scans::Token_Name, Snames::Name_Op_Or);
}

TEST_F(Scng_Test, LineStartsAreRecordedWhileScanning) {
  const Sinput::Source_File_Number S = Load("a\r\nb\x0B\x0C c\n\nd");
  Scanner::Initialize_Scanner(S);
  std::vector<std::pair<int32_t, int32_t>> Where;
  for (Scanner::Scan(); Scans::Token != Scans::TOK_EOF; Scanner::Scan()) {
    Where.emplace_back(Sinput::Physical_Line_Of(Scans::Token_Ptr),
                       Sinput::Column_Of(Scans::Token_Ptr));
  }
  const std::vector<std::pair<int32_t, int32_t>> Expected = {{1, 1}, {2, 1}, {2, 5}, {4, 1}};
  EXPECT_EQ(Where, Expected);
  EXPECT_EQ(Sinput::Line_Count(S), 4);
}

TEST_F(Scng_Test, AnOverlongLineStopsTheScan) {
  std::string Words;
  // 16,400 copies of x and a blank make a line of 32,800 characters, which is over the limit,
  // while the first 32,000 below are within it. Since 10,000 tabs also fail, a tab must count as
  // more than one column.
  for (int J = 0; J < 16'400; ++J) {
    Words += "x ";
  }
  EXPECT_THROW(Checksum_Of(Words + "\n"), Types::Unrecoverable_Error);
  EXPECT_THROW(Checksum_Of(Words), Types::Unrecoverable_Error);
  EXPECT_THROW(Checksum_Of(std::string(10'000, '\t') + "x;\n"), Types::Unrecoverable_Error);
  EXPECT_THROW(Checksum_Of(std::string(40'000, ' ') + "x;\n"), Types::Unrecoverable_Error);
  // An identifier longer than any name: the line is reported, not the name.
  EXPECT_THROW(Checksum_Of("x := " + std::string(40'000, 'y') + ";\n"), Types::Unrecoverable_Error);
  // Long but within the limit.
  EXPECT_NO_THROW(Checksum_Of(Words.substr(0, 32'000) + "\n"));
}

TEST_F(Scng_Test, SpecialCharactersLineEndsAndCommentsAsTokens) {
  // A distinct hooks type gives a separate Scanner instantiation, whose settings leave the
  // Silent_Hooks scanner untouched, as the checks after the scan show.
  struct Preprocessor_Hooks : Scng::Silent_Hooks {};
  using Prep = Scng::Scanner<Preprocessor_Hooks>;
  Prep::Set_Special_Character('#');
  Prep::Set_Special_Character('!'); // not one that can be special
  Prep::Set_End_Of_Line_As_Token(true);
  Prep::Set_Comment_As_Token(true);
  Prep::Initialize_Scanner(Load("#if x -- note\n!\n"));
  std::vector<Token_Kind> Kinds;
  do {
    Prep::Scan();
    Kinds.push_back(Scans::Token);
    if (Scans::Token == Scans::TOK_COMMENT) {
      EXPECT_EQ(Namet::Name_Text(Scans::Comment_Id), " note");
    }
  } while (Scans::Token != Scans::TOK_EOF);
  using namespace Scans;
  // # becomes TOK_SPECIAL, the comment becomes a token holding its text after the dashes, and each
  // line end becomes a token. ! scans as a vertical bar, as it does without these settings.
  const std::vector<Token_Kind> Expected = {TOK_SPECIAL,     TOK_IF,          TOK_IDENTIFIER,
                                            TOK_COMMENT,     TOK_END_OF_LINE, TOK_VERTICAL_BAR,
                                            TOK_END_OF_LINE, TOK_EOF};
  EXPECT_EQ(Kinds, Expected);
  // The checksum scanner's own settings are untouched.
  EXPECT_FALSE(Scanner::Special_Characters['#']);
  EXPECT_FALSE(Scanner::End_Of_Line_Is_Token);
  Prep::Reset_Special_Characters();
  EXPECT_FALSE(Prep::Special_Characters['#']);
}

// Hooks that record what the scanner reports.
struct Recording_Hooks : Scng::Silent_Hooks {
  // Static so that the scanner can call the hooks without an object; the list is shared, so it
  // must be cleared before each scan.
  static inline std::vector<std::string> Calls;
  static void Error_Msg(std::string_view Msg, Types::Source_Ptr Loc) {
    Calls.push_back("error " + std::string(Msg) + " at " + std::to_string(Loc));
  }
  static void Report_Newer_Language_Feature(std::string_view Feature, Types::Source_Ptr Loc) {
    Calls.push_back("feature " + std::string(Feature) + " at " + std::to_string(Loc));
  }
  static void Check_Comma() { Calls.push_back("comma"); }
  static void Check_Comment() { Calls.push_back("comment"); }
  // Len is the length of the line just ended: 9 for a, @ -- c, 10 for BEGIN 1__2, and 0 for the
  // empty end after the last newline.
  static void Check_Line_Terminator(int32_t Len) { Calls.push_back("line " + std::to_string(Len)); }
  static void Check_End_Of_File() { Calls.push_back("end of file"); }
  static void Report_Reserved_Word_Case() { Calls.push_back("word case"); }
};

TEST_F(Scng_Test, HooksReceiveReportsAndStyleChecks) {
  using Recorder = Scng::Scanner<Recording_Hooks>;
  Recording_Hooks::Calls.clear();
  // The comma, comment, line, word-case and end-of-file calls appear only with style checks on,
  // while the target-name report comes either way, as the second half shows.
  Opt::Style_Check = true;
  const Types::Source_Ptr First = Sinput::First_Position_Of(Load("a, @ -- c\nBEGIN 1__2\n"));
  Recorder::Initialize_Scanner(Sinput::Last_Source_File());
  do {
    Recorder::Scan();
  } while (Scans::Token != Scans::TOK_EOF);
  // @ is at offset 3 of the file. The second line starts at offset 10, so 1 is at 16 and the error
  // points at the first underline, offset 17. BEGIN in upper case gives the word-case call.
  const std::vector<std::string> Expected = {
      "comma",
      "feature target name at " + std::to_string(First + 3),
      "comment",
      "line 9",
      "word case",
      "error two consecutive underlines not permitted at " + std::to_string(First + 17),
      "line 10",
      "line 0",
      "end of file"};
  EXPECT_EQ(Recording_Hooks::Calls, Expected);

  // Without style checks only the reports remain.
  Recording_Hooks::Calls.clear();
  Opt::Style_Check = false;
  const Types::Source_Ptr Second = Sinput::First_Position_Of(Load("a, @\n"));
  Recorder::Initialize_Scanner(Sinput::Last_Source_File());
  do {
    Recorder::Scan();
  } while (Scans::Token != Scans::TOK_EOF);
  EXPECT_EQ(Recording_Hooks::Calls,
            std::vector<std::string>{"feature target name at " + std::to_string(Second + 3)});
}

TEST_F(Scng_Test, ScanningWritesNoOutputWithSilentHooks) {
  Test_Support::Output_Capture Capture;
  // The text holds a target name, doubled underlines, an open string, a grave accent, a control
  // character and a bad based digit. With Silent_Hooks none of them may reach the output.
  Checksum_Of("x := @ + 1__2 + \"open\n ` \x01 16#1G#;\n");
  // Flushing first makes any buffered text reach the capture before it is read.
  Output::Flush_Buffer();
  EXPECT_EQ(Capture.Text(), "");
}

} // namespace
