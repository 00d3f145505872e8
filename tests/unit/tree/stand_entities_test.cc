// The further entities of package Standard, which nothing in the tools
// builds: absent entries match nothing.
#include "tree/stand.h"

#include <gtest/gtest.h>

namespace {

TEST(Stand_Entities, PlaceholderClassTypes) {
  EXPECT_FALSE(Stand::Is_Any_Class_Type(Types::Empty));
  Stand::Any_Modular = 57;
  EXPECT_TRUE(Stand::Is_Any_Class_Type(57));
  EXPECT_FALSE(Stand::Is_Any_Class_Type(58));
  Stand::Any_Modular = Types::Empty;
  EXPECT_FALSE(Stand::Is_Any_Class_Type(57));
  EXPECT_FALSE(Stand::Is_Any_Class_Type(Types::Empty));
}

} // namespace
