/*
 * Checks Stand::Image for sample Standard entity kinds at fixed positions, the total of 131 kinds,
 * and that no Standard entity exists before one is built.
 */
#include "tree/stand.h"

#include <gtest/gtest.h>

namespace {

using Stand::Standard_Entity_Kind;

TEST(Stand, ImagesByPosition) {
  struct Case {
    int Position;
    const char* Image;
  };
  const Case Cases[] = {
      {0, "S_STANDARD"}, {2, "S_BOOLEAN"},  {8, "S_LONG_LONG_LONG_INTEGER"},
      {29, "S_OP_ADD"},  {51, "S_OP_PLUS"}, {52, "S_NUL"},
      {83, "S_US"},      {84, "S_EXCLAM"},  {99, "S_GRAVE"},
      {100, "S_LC_A"},   {125, "S_LC_Z"},   {126, "S_L_BRACE"},
      {130, "S_DEL"},
  };
  for (const auto& C : Cases) {
    // Positions are cast straight to the enum, so each expected image pins the kind's numeric
    // order.
    EXPECT_EQ(Stand::Image(static_cast<Standard_Entity_Kind>(C.Position)), C.Image) << C.Position;
  }
  EXPECT_EQ(Stand::Standard_Entity_Count, 131);
}

TEST(Stand, EntitiesAreEmptyUntilBuilt) {
  EXPECT_EQ(Stand::Standard_Entity(Standard_Entity_Kind::S_BOOLEAN), Types::Empty);
  EXPECT_EQ(Stand::Error_Type_Entity, Types::Empty);
}

} // namespace
