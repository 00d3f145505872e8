/*
 * Tests for turning style option letters into Stylesw settings and for reading them back through
 * the 64-character image from Save_Options, together with the effect on Opt::Style_Check. The
 * fixture resets every option, the message and both Opt flags before and after each test.
 * OptionStrings also calls SetUp itself for each row, because all its rows run in one test. Errors
 * come back through the OK flag, an error column and Stylesw::Style_Message.
 */
#include "core/opt.h"
#include "core/stylesw.h"
#include "core/types.h"
#include "tests/unit/core/capture.h"

#include <gtest/gtest.h>

namespace {

// Starts each test with every style option off and style checking off.
class Stylesw_Test : public ::testing::Test {
protected:
  void SetUp() override {
    Stylesw::Reset_Options();
    Stylesw::Style_Message = {};
    Opt::Style_Check = false;
    Opt::Ignore_Unknown_Style_Letters = false;
  }
  void TearDown() override { SetUp(); }
};

// Save_Options is expected to pad to 64 characters; the trailing blanks are cut so that
// expectations list only the letters.
std::string Trimmed_Image() {
  std::string Image = Stylesw::Save_Options();
  EXPECT_EQ(Image.size(), 64u);
  Image.erase(Image.find_last_not_of(' ') + 1);
  return Image;
}

TEST_F(Stylesw_Test, OptionStrings) {
  struct Case {
    const char* Options;
    bool Style_Check_Before;
    bool OK;
    int32_t Err_Col;
    const char* Message;
    const char* Image; // Save_Options without its trailing blanks
    bool Style_Check_After;
  };
  // "N" turns checking off, so "aN" ends with an empty image and Style_Check false, while "Na"
  // keeps 'a'. "m" stands for M79, and a limit of 0 shows nothing. On an error, letters before the
  // bad one stay set ("aMb" keeps "a") and Style_Check ends false. The error column points at the
  // offending character, or one past the end when a number is missing.
  const Case Cases[] = {
      {"", false, true, 0, "", "", true},
      {"3M100", false, true, 0, "", "3M100", true},
      {"aN", true, true, 0, "", "", false},
      {"Na", false, true, 0, "", "a", true},
      {"a-a+b", false, true, 0, "", "b", true},
      {"c", false, true, 0, "", "c", true},
      {"C", false, true, 0, "", "C", true},
      {"m", false, true, 0, "", "M79", true},
      {"m-m", false, true, 0, "", "", true},
      {"M0", false, true, 0, "", "", true},
      {"M32766", false, true, 0, "", "M32766", true},
      {"M32767", false, false, 6, "max line length allowed is 32766", "", false},
      {"M", false, false, 2, "invalid line length in style check", "", false},
      {"aMb", false, false, 3, "invalid line length in style check", "a", false},
      {"L999", false, true, 0, "", "L999", true},
      {"L1000", false, false, 5, "max nesting level (999) exceeded in style check", "", false},
      {"L0", false, true, 0, "", "", true},
      {"L", false, false, 2, "invalid nesting level", "", false},
      // Removing the level keeps its Boolean.
      {"L5-L", false, true, 0, "", "L0", true},
      {"M100-M", false, true, 0, "", "", true},
      {"3-4", false, true, 0, "", "", true},
      {"a b+x", false, true, 0, "", "abx", true},
      {"g", false, true, 0, "", "3aAbcdefhiIklnprsStuxM79", true},
      {"y", false, true, 0, "", "3aAbcefhiklnprstM79", true},
      {"g-g", false, true, 0, "", "", true},
      {"xgB", false, true, 0, "", "3aAbBcdefhiIklnprsStuxM79", true},
      {"ab?c", false, false, 3, "invalid style switch", "ab", false},
      {"a-N", false, false, 3, "invalid style switch", "a", false},
      {"a-y", false, false, 3, "invalid style switch", "a", false},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Options);
    SetUp();
    Opt::Style_Check = C.Style_Check_Before;
    // OK starts as the opposite of the expected result, so a Set_Options that never writes it
    // fails the check.
    bool OK = !C.OK;
    int32_t Err_Col = -1;
    Stylesw::Set_Options(C.Options, OK, Err_Col);
    EXPECT_EQ(OK, C.OK);
    if (!C.OK) {
      EXPECT_EQ(Err_Col, C.Err_Col);
      EXPECT_EQ(Stylesw::Style_Message, C.Message);
    }
    EXPECT_EQ(Trimmed_Image(), C.Image);
    EXPECT_EQ(Opt::Style_Check, C.Style_Check_After);
  }
}

TEST_F(Stylesw_Test, SettingsBehindTheImage) {
  bool OK;
  int32_t Err_Col;
  Stylesw::Set_Options("3M100L7c", OK, Err_Col);
  ASSERT_TRUE(OK);
  EXPECT_EQ(Stylesw::Style_Check_Indentation, 3);
  EXPECT_TRUE(Stylesw::Style_Check_Max_Line_Length);
  EXPECT_EQ(Stylesw::Style_Max_Line_Length, 100);
  EXPECT_TRUE(Stylesw::Style_Check_Max_Nesting_Level);
  EXPECT_EQ(Stylesw::Style_Max_Nesting_Level, 7);
  EXPECT_TRUE(Stylesw::Style_Check_Comments);
  // Setting 'c' also sets the comment spacing to 2.
  EXPECT_EQ(Stylesw::Style_Check_Comments_Spacing, 2);

  Stylesw::Set_Options("-c", OK, Err_Col);
  EXPECT_FALSE(Stylesw::Style_Check_Comments);
}

TEST_F(Stylesw_Test, UnknownLettersIgnoredWhenAsked) {
  Opt::Ignore_Unknown_Style_Letters = true;
  Test_Support::Output_Capture Capture;
  bool OK;
  int32_t Err_Col;
  Stylesw::Set_Options("a?b-!x", OK, Err_Col);
  EXPECT_TRUE(OK);
  // Each unknown letter, including one after '-', is reported and skipped, and the call still
  // succeeds with the known letters set.
  EXPECT_EQ(Capture.Text(), "unrecognized switch -vurly? ignored\n"
                            "unrecognized switch -vurly-! ignored\n");
  EXPECT_EQ(Trimmed_Image(), "ab");
  EXPECT_TRUE(Opt::Style_Check);
}

TEST_F(Stylesw_Test, PresetsAndLayoutChecks) {
  Stylesw::Apply_Default_Style();
  // The default style gives the same letters as "y", and the product style the same as "g".
  EXPECT_EQ(Trimmed_Image(), "3aAbcefhiklnprstM79");
  EXPECT_TRUE(Stylesw::Layout_Checks_On());
  Opt::Style_Check = false;
  // Layout_Checks_On is false both with Style_Check off and after "-l".
  EXPECT_FALSE(Stylesw::Layout_Checks_On());

  Stylesw::Apply_Product_Style();
  EXPECT_EQ(Trimmed_Image(), "3aAbcdefhiIklnprsStuxM79");

  Stylesw::Set_Options_Or_Fail("-l");
  EXPECT_FALSE(Stylesw::Layout_Checks_On());
  // Set_Options_Or_Fail raises Assertion_Failure where Set_Options would report an error.
  EXPECT_THROW(Stylesw::Set_Options_Or_Fail("M"), Types::Assertion_Failure);
}

} // namespace
