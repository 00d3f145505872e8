/*
 * Checks the restriction and profile tables of Rident against fixed positions. It covers the image
 * of each restriction by enum position and the split into 91 boolean and 7 parameter restrictions,
 * booleans first. It also checks how many of each every profile requires, plus selected
 * requirements and limits. Profile_Requirements gives a Profile_Data whose Requires and Value_Of
 * are read per restriction, so adding or moving an enum value changes these numbers.
 */
#include "core/rident.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Rident::Profile_Kind;
using Rident::Restriction_Id;

// The cast does no range check. Callers keep Position below Restriction_Count, or use 98 for the
// sentinel.
Restriction_Id Id(int Position) {
  return static_cast<Restriction_Id>(Position);
}

TEST(Rident, RestrictionImagesByPosition) {
  struct Case {
    int Position;
    const char* Image;
  };
  // Position 98 is one past the 91 + 7 real restrictions and is the sentinel value.
  const Case Cases[] = {
      {0, "SIMPLE_BARRIERS"},
      {1, "PURE_BARRIERS"},
      {35, "NO_IMPLICIT_PROTECTED_OBJECT_ALLOCATIONS"},
      {63, "NO_TASKING"},
      {87, "QORDA_05"},
      {88, "NO_SPECIFICATION_OF_ASPECT"},
      {90, "NO_USE_OF_PRAGMA"},
      {91, "MAX_PROTECTED_ENTRIES"},
      {97, "MAX_STORAGE_AT_BLOCKING"},
      {98, "NOT_A_RESTRICTION_ID"},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Rident::Image(Id(C.Position)), C.Image) << C.Position;
  }
}

TEST(Rident, BooleanAndParameterRestrictions) {
  int Booleans = 0;
  for (int P = 0; P < Rident::Restriction_Count; ++P) {
    if (!Rident::Is_Parameter_Restriction(Id(P))) {
      // Booleans equals P only while no parameter restriction has been passed, so any boolean that
      // comes after a parameter restriction fails here.
      EXPECT_EQ(Booleans, P) << "Boolean restrictions come first";
      ++Booleans;
    }
  }
  EXPECT_EQ(Booleans, 91);
  EXPECT_EQ(static_cast<int>(Rident::First_Parameter_Restriction), 91);
  EXPECT_EQ(Rident::Parameter_Restriction_Count, 7);
  // The sentinel is not treated as a parameter restriction.
  EXPECT_FALSE(Rident::Is_Parameter_Restriction(Restriction_Id::NOT_A_RESTRICTION_ID));
}

TEST(Rident, ProfileImages) {
  const char* Expected[] = {
      "NO_PROFILE", "NO_IMPLEMENTATION_EXTENSIONS", "RESTRICTED_TASKING", "RESTRICTED", "RAVENSCAR",
      "JORVIK",     "VURL_EXTENDED_RAVENSCAR",      "VURL_RAVENSCAR_EDF"};
  for (int P = 0; P < Rident::Profile_Count; ++P) {
    EXPECT_EQ(Rident::Image(static_cast<Profile_Kind>(P)), Expected[P]);
  }
}

struct Required_Counts {
  int Booleans = 0;
  int Parameters = 0;
};

// Visits every restriction and bumps the counter picked by the conditional reference, so one pass
// gives both totals.
Required_Counts Count_Required(const Rident::Profile_Data& D) {
  Required_Counts Counts;
  for (int P = 0; P < Rident::Restriction_Count; ++P) {
    if (D.Requires(Id(P))) {
      ++(Rident::Is_Parameter_Restriction(Id(P)) ? Counts.Parameters : Counts.Booleans);
    }
  }
  return Counts;
}

TEST(Rident, ProfileRequirementCounts) {
  struct Case {
    Profile_Kind Profile;
    int Booleans;
    int Parameters;
  };
  // For example, RESTRICTED requires 13 booleans and 4 limits, 17 in all. RAVENSCAR requires eight
  // more booleans with the same count of limits.
  const Case Cases[] = {
      {Profile_Kind::NO_PROFILE, 0, 0},
      {Profile_Kind::NO_IMPLEMENTATION_EXTENSIONS, 5, 0},
      {Profile_Kind::RESTRICTED_TASKING, 12, 3},
      {Profile_Kind::RESTRICTED, 13, 4},
      {Profile_Kind::RAVENSCAR, 21, 4},
      {Profile_Kind::JORVIK, 19, 3},
      {Profile_Kind::VURL_EXTENDED_RAVENSCAR, 19, 3},
      {Profile_Kind::VURL_RAVENSCAR_EDF, 21, 4},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(Rident::Image(C.Profile));
    const Required_Counts Counts = Count_Required(Rident::Profile_Requirements(C.Profile));
    EXPECT_EQ(Counts.Booleans, C.Booleans);
    EXPECT_EQ(Counts.Parameters, C.Parameters);
  }
}

TEST(Rident, ProfileDetails) {
  const auto& Restricted = Rident::Profile_Requirements(Profile_Kind::RESTRICTED);
  EXPECT_TRUE(Restricted.Requires(Restriction_Id::NO_ENTRY_QUEUE));
  EXPECT_FALSE(Restricted.Requires(Restriction_Id::SIMPLE_BARRIERS));
  // Value_Of gives the limit a profile sets, here 1 for MAX_PROTECTED_ENTRIES.
  EXPECT_EQ(Restricted.Value_Of(Restriction_Id::MAX_PROTECTED_ENTRIES), 1);
  EXPECT_EQ(Restricted.Value_Of(Restriction_Id::MAX_TASK_ENTRIES), 0);
  EXPECT_FALSE(Restricted.Requires(Restriction_Id::MAX_TASKS));

  const auto& Ravenscar = Rident::Profile_Requirements(Profile_Kind::RAVENSCAR);
  EXPECT_TRUE(Ravenscar.Requires(Restriction_Id::SIMPLE_BARRIERS));
  EXPECT_FALSE(Ravenscar.Requires(Restriction_Id::PURE_BARRIERS));
  EXPECT_TRUE(Ravenscar.Requires(Restriction_Id::NO_ENTRY_QUEUE));

  const auto& Jorvik = Rident::Profile_Requirements(Profile_Kind::JORVIK);
  EXPECT_TRUE(Jorvik.Requires(Restriction_Id::PURE_BARRIERS));
  EXPECT_FALSE(Jorvik.Requires(Restriction_Id::NO_ENTRY_QUEUE));
  EXPECT_FALSE(Jorvik.Requires(Restriction_Id::MAX_PROTECTED_ENTRIES));

  // The two vendor profiles require exactly what their models require.
  const std::pair<Profile_Kind, Profile_Kind> Same[] = {
      {Profile_Kind::VURL_RAVENSCAR_EDF, Profile_Kind::RAVENSCAR},
      {Profile_Kind::VURL_EXTENDED_RAVENSCAR, Profile_Kind::JORVIK},
  };
  for (const auto& [A, B] : Same) {
    const auto& DA = Rident::Profile_Requirements(A);
    const auto& DB = Rident::Profile_Requirements(B);
    for (int P = 0; P < Rident::Restriction_Count; ++P) {
      EXPECT_EQ(DA.Requires(Id(P)), DB.Requires(Id(P))) << Rident::Image(Id(P));
      // Limits are compared only where the first profile requires the parameter restriction;
      // values of other entries are not compared.
      if (Rident::Is_Parameter_Restriction(Id(P)) && DA.Requires(Id(P))) {
        EXPECT_EQ(DA.Value_Of(Id(P)), DB.Value_Of(Id(P))) << Rident::Image(Id(P));
      }
    }
  }
}

} // namespace
