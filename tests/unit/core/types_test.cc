/*
 * Tests the small helpers of Types. It checks fourteen-character time stamps in every relation and
 * in both orders, and the building and splitting of stamps. It also checks fixed-width hex images,
 * bounded character conversions, a non-negative hash modulus and the names that Image returns for
 * enumerations.
 */
#include "core/types.h"

#include <gtest/gtest.h>

namespace {

using Types::Stamp_Of;

// One row of the stamp table; Equal must hold both ways, and Before also fixes Not_Before, and
// After and Not_After with the operands swapped.
struct Stamp_Case {
  const char* Left;
  const char* Right;
  bool Equal;
  bool Before; // Stamp_Before (Left, Right)
};

TEST(Types, StampComparisons) {
  // Stamps up to two seconds apart compare equal and three apart do not, yet 235959 against the
  // next day's 000000 is not equal. Blank stamps equal each other and come before any date.
  const Stamp_Case Cases[] = {
      {"20220304120000", "20220304120000", true, false},
      {"20220304120000", "20220304120002", true, false},
      {"20220304120000", "20220304120001", true, false},
      {"20220304120000", "20220304120003", false, true},
      {"20220304120003", "20220304120000", false, false},
      {"20220304235959", "20220305000000", false, true},
      {"20220304120000", "20220305120001", false, true},
      {"              ", "              ", true, false},
      {"              ", "20220304120000", false, true},
      {"20220304120000", "              ", false, false},
  };
  for (const auto& C : Cases) {
    auto L = Stamp_Of(C.Left), R = Stamp_Of(C.Right);
    SCOPED_TRACE(std::string(C.Left) + " vs " + C.Right);
    EXPECT_EQ(Types::Stamps_Equal(L, R), C.Equal);
    EXPECT_EQ(Types::Stamps_Equal(R, L), C.Equal);
    EXPECT_EQ(Types::Stamp_Before(L, R), C.Before);
    EXPECT_EQ(Types::Stamp_Not_Before(L, R), !C.Before);
    // After and Not_After take the operands swapped, so they must mirror Before and its negation
    // exactly.
    EXPECT_EQ(Types::Stamp_After(R, L), C.Before);
    EXPECT_EQ(Types::Stamp_Not_After(R, L), !C.Before);
  }
}

TEST(Types, BuildAndSplitStamp) {
  auto S = Types::Build_Stamp(2022, 3, 4, 5, 6, 7);
  EXPECT_EQ(S.View(), "20220304050607");
  auto F = Types::Split_Stamp(S);
  EXPECT_EQ(F.Year, 2022);
  EXPECT_EQ(F.Month, 3);
  EXPECT_EQ(F.Day, 4);
  EXPECT_EQ(F.Hour, 5);
  EXPECT_EQ(F.Minute, 6);
  EXPECT_EQ(F.Second, 7);
  // Out-of-range fields are not rejected: the year keeps its last four digits (12022 gives 2022),
  // the second its last two (107 gives 07), and month 13 is written as is.
  EXPECT_EQ(Types::Build_Stamp(12022, 13, 4, 5, 6, 107).View(), "20221304050607");
}

TEST(Types, HexImage) {
  // Always eight lowercase digits, padded with zeros on the left.
  EXPECT_EQ(Types::Hex_Image_32(255), "000000ff");
  EXPECT_EQ(Types::Hex_Image_32(0x80000000u), "80000000");
  EXPECT_EQ(Types::Hex_Image_32(0xDEADBEEFu), "deadbeef");
}

TEST(Types, CharacterCodes) {
  EXPECT_EQ(Types::Character_Of_Code(255), '\xff');
  // 255 and 0xFFFF are the largest accepted codes; one more raises Assertion_Failure.
  EXPECT_THROW(Types::Character_Of_Code(256), Types::Assertion_Failure);
  EXPECT_EQ(Types::Wide_Character_Of_Code(0xFFFF), u'\xffff');
  EXPECT_THROW(Types::Wide_Character_Of_Code(0x10000), Types::Assertion_Failure);
}

TEST(Types, HashModIsNonNegative) {
  // The result is a non-negative residue even for a negative value: -1 mod 7 gives 6, as 13 does.
  // 399999999 leaves 33791 modulo 65536, so its negation gives 65536 - 33791 = 31745.
  EXPECT_EQ(Types::Hash_Mod(-399'999'999, 65536), 31745u);
  EXPECT_EQ(Types::Hash_Mod(-1, 7), 6u);
  EXPECT_EQ(Types::Hash_Mod(13, 7), 6u);
}

} // namespace

namespace {

TEST(Types, EnumerationImages) {
  using namespace Types;
  EXPECT_EQ(Image(Float_Format_Kind::IEEE_BINARY), "IEEE_BINARY");
  EXPECT_EQ(Image(Component_Alignment_Kind::CALIGN_COMPONENT_SIZE_4), "CALIGN_COMPONENT_SIZE_4");
  EXPECT_EQ(Image(Component_Alignment_Kind::CALIGN_STORAGE_UNIT), "CALIGN_STORAGE_UNIT");
  EXPECT_EQ(Image(Check_Reason_Kind::SE_REASON), "SE_REASON");
  EXPECT_EQ(Image(Overflow_Mode::NOT_SET), "NOT_SET");
  EXPECT_EQ(Image(Overflow_Mode::ELIMINATED), "ELIMINATED");

  struct Case {
    int Position;
    const char* Image;
  };
  // Positions 0 to 13 are CE_ codes, 14 to 31 PE_, 32 to 35 SE_, and 36 and 37 are PE_ again, so
  // the prefix alone does not give the position.
  const Case Codes[] = {
      {0, "CE_ACCESS_CHECK_FAILED"},
      {13, "CE_TAG_CHECK_FAILED"},
      {14, "PE_ACCESS_BEFORE_ELABORATION"},
      {31, "PE_NON_TRANSPORTABLE_ACTUAL"},
      {32, "SE_EMPTY_STORAGE_POOL"},
      {35, "SE_OBJECT_TOO_LARGE"},
      {36, "PE_STREAM_OPERATION_NOT_ALLOWED"},
      {37, "PE_BUILD_IN_PLACE_MISMATCH"},
  };
  for (const auto& C : Codes) {
    // Cast from the raw position, so these rows also fix the order of the enumerators.
    EXPECT_EQ(Image(static_cast<Run_Time_Check_Code>(C.Position)), C.Image) << C.Position;
  }
}

} // namespace
