/*
 * Tests the wide-character codec, which reads, steps over, writes and recognizes one encoded
 * character under the method stored in the global Opt::Wide_Encoding_Method. Each step past the
 * first byte of a character adds to the shared counter Widechar::Extra_Byte_Count, which builds up
 * across calls. So each case resets the counter after setting the method, and the fixture restores
 * the Brackets method afterwards. Source-pointer readers expect text ended by Types::EOF_Char (see
 * Loaded), while the string overloads stop at the end of the string. Round-trip tests check that
 * written sequences read back to the same code.
 */
#include "core/opt.h"
#include "core/types.h"
#include "core/widechar.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Types::Char_Code;

// Short aliases for the method codes keep the case tables to one line per row.
constexpr uint8_t HEX = Widechar::Method_Hex_ESC;
constexpr uint8_t UPPER = Widechar::Method_Upper_Half;
constexpr uint8_t SJIS = Widechar::Method_Shift_JIS;
constexpr uint8_t EUC = Widechar::Method_EUC;
constexpr uint8_t UTF8 = Widechar::Method_UTF_8;
constexpr uint8_t BRACKETS = Widechar::Method_Brackets;

class Widechar_Test : public ::testing::Test {
protected:
  void SetUp() override { Widechar::Extra_Byte_Count = 0; }
  // Restores the Brackets method and zeroes the counter so that settings from one test do not leak
  // into the next.
  void TearDown() override {
    Opt::Wide_Encoding_Method = BRACKETS;
    Widechar::Extra_Byte_Count = 0;
  }
};

// A loaded text: the bytes followed by the end mark.
std::string Loaded(const std::string& Bytes) {
  // Source readers need this end mark; a sequence cut short by it ends there instead of reading
  // past the buffer.
  return Bytes + Types::EOF_Char;
}

// One read expectation: on success Final_P is one past the sequence, and on failure it is the
// index of the last byte read; Extra is the counter afterwards.
struct Read_Case {
  uint8_t Method;
  std::string Bytes;
  Char_Code Code;
  bool Err;
  int32_t Final_P;
  int32_t Extra;
};

TEST_F(Widechar_Test, ReadDecodesOneSequenceOrReportsWhereItFailed) {
  // Every failing row expects Code 0 and no extra bytes counted; each successful row counts one
  // extra byte per byte after the first.
  const Read_Case Cases[] = {
      // Brackets are understood under every method.
      {UTF8, "[\"00E9\"]", 0xE9, false, 8, 7},
      {HEX, "[\"20ac\"]", 0x20AC, false, 8, 7},
      {BRACKETS, "[\"41\"]x", 0x41, false, 6, 5},
      {BRACKETS, "[\"01F600\"]", 0x1F600, false, 10, 9},
      {BRACKETS, "[\"7FFFFFFF\"]", 0x7FFFFFFF, false, 12, 11},
      {BRACKETS, "a", 'a', false, 1, 0},
      // Malformed brackets: P stays on the last byte read.
      {BRACKETS, "[\"g", 0, true, 2, 0},
      {UTF8, "[\"g\"]", 0, true, 2, 0},
      {BRACKETS, "[x", 0, true, 1, 0},
      {BRACKETS, "[\"\"]", 0, true, 2, 0},
      {BRACKETS, "[\"123\"]", 0, true, 5, 0},
      {BRACKETS, "[\"0041]", 0, true, 6, 0},
      {BRACKETS, "[\"0041\"x", 0, true, 7, 0},
      {BRACKETS, "[\"0000000041\"]", 0, true, 10, 0},
      {BRACKETS, "[\"80000000\"]", 0, true, 11, 0},
      // Hexadecimal with ESC.
      {HEX,
       "\x1b"
       "20ac",
       0x20AC, false, 5, 4},
      {HEX,
       "\x1b"
       "20g0",
       0, true, 3, 0},
      {HEX, "z", 'z', false, 1, 0},
      // Two-byte methods.
      {UPPER, "\xA4\xA2", 0xA4A2, false, 2, 1},
      {UPPER, "A", 'A', false, 1, 0},
      {SJIS, "\x82\xA0", 0x2422, false, 2, 1},
      {SJIS, "\x81\x40", 0x2121, false, 2, 1},
      {EUC, "\xA4\xA2", 0x2422, false, 2, 1},
      {EUC, "\x8E\xB1", 0xB1, false, 2, 1},
      // UTF-8 of one to six bytes, and its errors.
      {UTF8, "a", 'a', false, 1, 0},
      {UTF8, "\xC3\xA9", 0xE9, false, 2, 1},
      {UTF8, "\xE2\x82\xAC", 0x20AC, false, 3, 2},
      {UTF8, "\xF0\x9F\x98\x80", 0x1F600, false, 4, 3},
      {UTF8, "\xF8\x88\x80\x80\x80", 0x200000, false, 5, 4},
      {UTF8, "\xFD\xBF\xBF\xBF\xBF\xBF", 0x7FFFFFFF, false, 6, 5},
      {UTF8, "\xE2\x41\xAC", 0, true, 1, 0},
      {UTF8, "\x80", 0, true, 0, 0},
      {UTF8, "\xFF", 0, true, 0, 0},
      // A sequence cut by the end mark never reaches past it.
      {UTF8, "\xC3", 0, true, 0, 0},
      {UPPER, "\xA4", 0, true, 0, 0},
  };
  for (const Read_Case& C : Cases) {
    SCOPED_TRACE(::testing::Message() << "method " << int(C.Method) << " text " << C.Bytes);
    Opt::Wide_Encoding_Method = C.Method;
    Widechar::Extra_Byte_Count = 0;
    const std::string Text = Loaded(C.Bytes);
    Types::Source_Ptr P = 0;
    // Code and Err start at values that differ from the expected ones, so a reader that leaves
    // either output unset fails the case.
    Char_Code Code = 12345;
    bool Err = !C.Err;
    Widechar::Read_Wide_Char(Text.data(), P, Code, Err);
    EXPECT_EQ(Code, C.Code);
    EXPECT_EQ(Err, C.Err);
    EXPECT_EQ(P, C.Final_P);
    EXPECT_EQ(Widechar::Extra_Byte_Count, C.Extra);
  }
}

TEST_F(Widechar_Test, EachReadOfAThreeByteSequenceAddsTwo) {
  Opt::Wide_Encoding_Method = UTF8;
  // The counter builds up across calls: two bytes per three-byte character, giving 2 and then 4,
  // with P ending at 6.
  const std::string Text = Loaded("\xE2\x82\xAC\xE2\x82\xAC");
  Types::Source_Ptr P = 0;
  Char_Code Code;
  bool Err;
  Widechar::Read_Wide_Char(Text.data(), P, Code, Err);
  EXPECT_EQ(Widechar::Extra_Byte_Count, 2);
  Widechar::Read_Wide_Char(Text.data(), P, Code, Err);
  EXPECT_EQ(Widechar::Extra_Byte_Count, 4);
  EXPECT_EQ(P, 6);
}

// One stepping case: Start is where P begins, and Final_P and Extra are the expected position and
// counter.
struct Pass_Case {
  uint8_t Method;
  std::string Text;
  int32_t Start;
  int32_t Final_P;
  int32_t Extra;
};

TEST_F(Widechar_Test, PassInTextStepsUnderTheCurrentMethodOnly) {
  // Under other methods a '[' is one ordinary byte, so P moves by 1; in every row Extra equals
  // Final_P - Start - 1.
  const Pass_Case Cases[] = {
      // The brackets form is stepped over whole only under its own method.
      {UTF8, "[\"00E9\"]", 0, 1, 0},
      {BRACKETS, "[\"00E9\"]x", 0, 8, 7},
      {BRACKETS, "ab[\"00E9\"]", 2, 10, 7},
      // A malformed sequence ends just past the last byte examined.
      {BRACKETS, "[\"0g\"]", 0, 4, 3},
      {UTF8, "\xE2\x41", 0, 2, 1},
      // Two-byte methods take the next byte unexamined.
      {UPPER, "\xA4\x01", 0, 2, 1},
      {SJIS, "\x82\xA0z", 0, 2, 1},
      {EUC, "\xA4\xA2", 0, 2, 1},
      {HEX,
       "\x1b"
       "20ACz",
       0, 5, 4},
      {UTF8, "\xE2\x82\xAC", 0, 3, 2},
      // A sequence cut by the end of the text stops at the end.
      {UTF8, "\xE2\x82", 0, 2, 1},
      {UPPER, "\xA4", 0, 1, 0},
      {BRACKETS, "[\"00", 0, 4, 3},
  };
  for (const Pass_Case& C : Cases) {
    SCOPED_TRACE(::testing::Message() << "method " << int(C.Method) << " text " << C.Text);
    Opt::Wide_Encoding_Method = C.Method;
    Widechar::Extra_Byte_Count = 0;
    int32_t P = C.Start;
    Widechar::Pass_Wide_Char_In_Text(C.Text, P);
    EXPECT_EQ(P, C.Final_P);
    EXPECT_EQ(Widechar::Extra_Byte_Count, C.Extra);
  }
}

// Same stepping over loaded text: a sequence cut by the end mark stops on it, e.g. a lone lead
// byte ends at P = 1 with no extra count.
TEST_F(Widechar_Test, PassInSourceStopsAtTheEndMark) {
  const Pass_Case Cases[] = {
      {UTF8, "\xE2\x82\xAC", 0, 3, 2},
      {UTF8, "\xE2", 0, 1, 0},
      {UPPER, "\xA4", 0, 1, 0},
      {BRACKETS, "[\"00E9\"]", 0, 8, 7},
  };
  for (const Pass_Case& C : Cases) {
    SCOPED_TRACE(::testing::Message() << "method " << int(C.Method) << " text " << C.Text);
    Opt::Wide_Encoding_Method = C.Method;
    Widechar::Extra_Byte_Count = 0;
    const std::string Text = Loaded(C.Text);
    Types::Source_Ptr P = C.Start;
    Widechar::Pass_Wide_Char(Text.data(), P);
    EXPECT_EQ(P, C.Final_P);
    EXPECT_EQ(Widechar::Extra_Byte_Count, C.Extra);
  }
}

struct Write_Case {
  uint8_t Method;
  Char_Code Code;
  std::string Bytes;
};

TEST_F(Widechar_Test, WriteEncodesUnderTheCurrentMethod) {
  // Under Brackets, codes up to 0xFF are written as one raw byte, and larger ones in bracket form
  // with 4, 6 or 8 hex digits; under the hex method, codes up to 0xFF are raw and larger ones are
  // ESC followed by 4 hex digits.
  const Write_Case Cases[] = {
      {BRACKETS, 0x41, "A"},
      {BRACKETS, 0xE9, "\xE9"},
      {BRACKETS, 0x20AC, "[\"20AC\"]"},
      {BRACKETS, 0x1F600, "[\"01F600\"]"},
      {BRACKETS, 0x1000000, "[\"01000000\"]"},
      {HEX, 0x20AC,
       "\x1b"
       "20AC"},
      {HEX, 0xE9, "\xE9"},
      {UPPER, 0x41, "A"},
      {UPPER, 0x8140, "\x81\x40"},
      {SJIS, 0x2422, "\x82\xA0"},
      {SJIS, 0x2160, "\x81\x80"},
      {EUC, 0x2422, "\xA4\xA2"},
      {EUC, 0xB1, "\x8E\xB1"},
      {UTF8, 0x41, "A"},
      {UTF8, 0xE9, "\xC3\xA9"},
      {UTF8, 0x7FF, "\xDF\xBF"},
      {UTF8, 0x20AC, "\xE2\x82\xAC"},
      {UTF8, 0x1F600, "\xF0\x9F\x98\x80"},
      {UTF8, 0x200000, "\xF8\x88\x80\x80\x80"},
      {UTF8, 0x7FFFFFFF, "\xFD\xBF\xBF\xBF\xBF\xBF"},
  };
  for (const Write_Case& C : Cases) {
    SCOPED_TRACE(::testing::Message() << "method " << int(C.Method) << " code " << C.Code);
    Opt::Wide_Encoding_Method = C.Method;
    // Starting with "x" checks that the writer appends rather than overwrites.
    std::string Out = "x";
    Widechar::Write_Wide_Char(C.Code, Out);
    EXPECT_EQ(Out, "x" + C.Bytes);

    // The buffer holds one leading byte plus the longest sequence; Last starts on that 'x' and
    // ends on the last byte written, hence the Last + 1 length.
    char Buffer[1 + Widechar::Max_Sequence_Length] = {'x'};
    int32_t Last = 0;
    Widechar::Write_Wide_Char(C.Code, Buffer, Last);
    EXPECT_EQ(std::string(Buffer, Last + 1), "x" + C.Bytes);
  }
}

TEST_F(Widechar_Test, WrittenSequencesReadBackToTheSameCode) {
  const struct {
    uint8_t Method;
    std::vector<Char_Code> Codes;
  } Cases[] = {
      {HEX, {0x20, 0xE9, 0x100, 0x20AC, 0xFFFF}},
      {UPPER, {0x41, 0x8000, 0xA4A2, 0xFFFF}},
      {SJIS, {0x41, 0x2121, 0x2422, 0x2160, 0x305F, 0x7426}},
      {EUC, {0x41, 0xA1, 0xDF, 0x2121, 0x2422, 0x7426}},
      {UTF8,
       {0x0, 0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF, 0x110000, 0x3FFFFFF, 0x4000000,
        0x7FFFFFFF}},
      {BRACKETS, {0x41, 0xFF, 0x100, 0xFFFF, 0x10000, 0xFFFFFF, 0x1000000, 0x7FFFFFFF}},
  };
  for (const auto& C : Cases) {
    Opt::Wide_Encoding_Method = C.Method;
    for (Char_Code Code : C.Codes) {
      SCOPED_TRACE(::testing::Message() << "method " << int(C.Method) << " code " << Code);
      std::string Text;
      Widechar::Write_Wide_Char(Code, Text);
      const int32_t Length = static_cast<int32_t>(Text.size());
      // Each written sequence must fit within Max_Sequence_Length, the size the buffer overload
      // relies on.
      EXPECT_LE(Length, Widechar::Max_Sequence_Length);
      // The end mark lets the source reader run on the written bytes; P must then stop exactly at
      // their length.
      Text += Types::EOF_Char;
      Types::Source_Ptr P = 0;
      Char_Code Read = 0;
      bool Err = true;
      Widechar::Read_Wide_Char(Text.data(), P, Read, Err);
      EXPECT_FALSE(Err);
      EXPECT_EQ(Read, Code);
      EXPECT_EQ(P, Length);
    }
  }
}

TEST_F(Widechar_Test, WriteOfACodeOutsideTheMethodIsAnInternalError) {
  const struct {
    uint8_t Method;
    Char_Code Code;
  } Cases[] = {
      {HEX, 0x10000},      {UPPER, 0xE9},           {UPPER, 0x7FFF},
      {UPPER, 0x10000},    {SJIS, 0x10000},         {EUC, 0x10000},
      {UTF8, 0x80000000u}, {BRACKETS, 0x80000000u}, {HEX, 0xFFFFFFFFu},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(::testing::Message() << "method " << int(C.Method) << " code " << C.Code);
    Opt::Wide_Encoding_Method = C.Method;
    std::string Out;
    EXPECT_THROW(Widechar::Write_Wide_Char(C.Code, Out), Types::Assertion_Failure);
  }
}

TEST_F(Widechar_Test, StartsWideCharFollowsTheMethod) {
  const struct {
    uint8_t Method;
    std::string Text;
    int32_t P;
    bool Starts;
  } Cases[] = {
      {BRACKETS, "[\"0", 0, true},  {BRACKETS, "[\"f", 0, true},  {BRACKETS, "[\"F", 0, true},
      {BRACKETS, "[\"g", 0, false}, {BRACKETS, "[\"", 0, false},  {BRACKETS, "[x0", 0, false},
      {BRACKETS, "\xE9", 0, false}, {BRACKETS, "a[\"0", 1, true}, {HEX, "\x1b", 0, true},
      {HEX, "[\"0", 0, false},      {HEX, "\xE9", 0, false},      {UTF8, "\xE9", 0, true},
      {UTF8, "a", 0, false},        {UTF8, "[\"0", 0, false},     {UPPER, "\x80", 0, true},
      {SJIS, "\x7F", 0, false},     {EUC, "\xFF", 0, true},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(::testing::Message() << "method " << int(C.Method) << " text " << C.Text);
    Opt::Wide_Encoding_Method = C.Method;
    // The string_view and source-pointer overloads must agree, including on "[\"" with nothing
    // after it, where the loaded copy has the end mark in place of a digit.
    EXPECT_EQ(Widechar::Starts_Wide_Char(std::string_view(C.Text), C.P), C.Starts);
    const std::string Text = Loaded(C.Text);
    EXPECT_EQ(Widechar::Starts_Wide_Char(Text.data(), C.P), C.Starts);
  }
}

} // namespace
