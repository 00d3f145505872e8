/*
 * Checks the casing rules applied to identifiers held as name text: Classify_Casing finds whether
 * a name is all lower, all upper, mixed or of no single style, and Apply_Casing rewrites a text
 * buffer to a requested style. Each test first rebuilds the character tables for set '1' and
 * resets the name table, since letter tests and folding read those global tables. The cases that
 * switch the wide-character method or the upper-half flag leave them in process-wide options,
 * which TearDown puts back so later tests start from brackets encoding.
 */
#include "core/casing.h"
#include "core/csets.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/widechar.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Casing::Casing_Kind;

class Casing_Test : public ::testing::Test {
protected:
  void SetUp() override {
    Opt::Identifier_Set_Code = '1';
    Csets::Build_Tables();
    Namet::Initialize();
  }
  void TearDown() override {
    Opt::Upper_Half_Encoding = false;
    Opt::Wide_Encoding_Method = Widechar::Method_Brackets;
    Widechar::Extra_Byte_Count = 0;
  }
};

// A word made of one capital, as in "X" or "A_B", fits both upper and mixed case, and the cases
// expect UNKNOWN for it; an empty name counts as all lower case, and upper-half letters count as
// letters of the set.
TEST_F(Casing_Test, ClassifyFindsTheStyleOfAnIdentifier) {
  const struct {
    const char* Text;
    Casing_Kind Kind;
  } Cases[] = {
      {"ab_cd", Casing::ALL_LOWER_CASE},
      {"", Casing::ALL_LOWER_CASE},
      {"x1", Casing::ALL_LOWER_CASE},
      {"AB_CD", Casing::ALL_UPPER_CASE},
      {"TEXT_IO.PUT", Casing::ALL_UPPER_CASE},
      {"Ab_Cd", Casing::MIXED_CASE},
      {"Text_Io.Put_Line", Casing::MIXED_CASE},
      {"A_B", Casing::UNKNOWN},
      {"X", Casing::UNKNOWN},
      {"AbCd", Casing::UNKNOWN},
      {"aB", Casing::UNKNOWN},
      {"QORDA_Mode", Casing::MIXED_CASE},
      {"\xc9t\xe9", Casing::MIXED_CASE},
      {"\xc9t\xc9", Casing::UNKNOWN},
      {"\xc9T\xc9", Casing::ALL_UPPER_CASE},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Casing::Classify_Casing(C.Text), C.Kind) << C.Text;
  }
}

struct Apply_Case {
  const char* Text;
  // Requested style; when it is UNKNOWN the style in D is used instead, as the two "Text_IO" cases
  // show.
  Casing_Kind C;
  // Fallback style, ignored when C names a style: "Text_io" with ALL_UPPER_CASE gives "TEXT_IO"
  // whatever D says.
  Casing_Kind D;
  const char* Result;
  // Stored in Opt::Wide_Encoding_Method before the call, so that encoded sequences are recognised
  // and copied unchanged.
  uint8_t Method;
  bool Upper_Half;
};

// In mixed case a letter after '_', '-', '.' or a blank starts a word and is raised, while a digit
// starts none, so "x1y" becomes "X1y".
TEST_F(Casing_Test, ApplyRewritesLettersAndLeavesWideSequences) {
  const uint8_t Brackets = Widechar::Method_Brackets;
  const uint8_t Utf8 = Widechar::Method_UTF_8;
  const Apply_Case Cases[] = {
      {"text_io.put_line", Casing::MIXED_CASE, Casing::MIXED_CASE, "Text_Io.Put_Line", Brackets,
       false},
      {"TEXT_IO.PUT_LINE", Casing::MIXED_CASE, Casing::MIXED_CASE, "Text_Io.Put_Line", Brackets,
       false},
      {"Text_IO", Casing::UNKNOWN, Casing::ALL_LOWER_CASE, "text_io", Brackets, false},
      {"Text_IO", Casing::UNKNOWN, Casing::MIXED_CASE, "Text_Io", Brackets, false},
      {"Text_io", Casing::ALL_UPPER_CASE, Casing::MIXED_CASE, "TEXT_IO", Brackets, false},
      {"a-b c", Casing::MIXED_CASE, Casing::MIXED_CASE, "A-B C", Brackets, false},
      {"x1y", Casing::MIXED_CASE, Casing::MIXED_CASE, "X1y", Brackets, false},
      // Brackets sequences are copied unchanged and end a word start.
      {"ab[\"00e9\"]cd", Casing::ALL_UPPER_CASE, Casing::MIXED_CASE, "AB[\"00e9\"]CD", Brackets,
       false},
      {"ab_[\"00e9\"]cd", Casing::MIXED_CASE, Casing::MIXED_CASE, "Ab_[\"00e9\"]cd", Brackets,
       false},
      // Upper-half characters are letters of the set, or encoded sequences.
      {"\xe9t\xe9", Casing::ALL_UPPER_CASE, Casing::MIXED_CASE, "\xc9T\xc9", Brackets, false},
      {"\xc9T\xc9", Casing::MIXED_CASE, Casing::MIXED_CASE, "\xc9t\xe9", Brackets, false},
      {"x\xc3\xa9y", Casing::ALL_UPPER_CASE, Casing::MIXED_CASE, "X\xc3\xa9Y", Utf8, true},
  };
  for (const Apply_Case& C : Cases) {
    SCOPED_TRACE(C.Text);
    Opt::Wide_Encoding_Method = C.Method;
    Opt::Upper_Half_Encoding = C.Upper_Half;
    // Set to a known value so the check after the call shows that Apply_Casing leaves the count as
    // it was, even though it steps over encoded sequences.
    Widechar::Extra_Byte_Count = 3;
    Namet::Text_Buffer Buf(64);
    Namet::Text_Buffer_Add_Text(Buf, C.Text);
    Casing::Apply_Casing(Buf, C.C, C.D);
    EXPECT_EQ(Namet::Text_Buffer_Image(Buf), C.Result);
    EXPECT_EQ(Widechar::Extra_Byte_Count, 3);
  }
}

TEST_F(Casing_Test, SharedBufferForms) {
  Namet::Shared_Name_Buffer.Length = 0;
  Namet::Shared_Buffer_Add_Text("ada.text_io%s");
  Casing::Upper_Case_Shared_Buffer();
  EXPECT_EQ(Namet::Shared_Name_Buffer.Text(), "ADA.TEXT_IO%S");
  Casing::Apply_Casing_To_Shared_Buffer(Casing::ALL_LOWER_CASE);
  EXPECT_EQ(Namet::Shared_Name_Buffer.Text(), "ada.text_io%s");
  // UNKNOWN on the shared buffer gives mixed case, and the letter after '%' starts a word, so "%s"
  // becomes "%S".
  Casing::Apply_Casing_To_Shared_Buffer(Casing::UNKNOWN);
  EXPECT_EQ(Namet::Shared_Name_Buffer.Text(), "Ada.Text_Io%S");
}

} // namespace
