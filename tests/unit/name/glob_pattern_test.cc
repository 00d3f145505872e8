/*
 * Tests Glob_Pattern::Pattern. Compile gives an empty optional for malformed text. Matches
 * compares against the whole name, case-sensitively, with *, ?, bracket classes negated by ! or ^,
 * brace alternatives that may be empty or hold wildcards, and backslash escapes.
 */
#include "tools/name/glob_pattern.h"

#include <gtest/gtest.h>

namespace {

using Glob_Pattern::Pattern;

struct Case {
  const char* Pattern;
  const char* Name;
  bool Matches;
};

TEST(Glob_Pattern, Matches_Whole_Names) {
  const Case Cases[] = {
      {"*.ada", "main.ada", true},
      {"*.ada", "main.adb", false},
      {"*.ada", "main.ada.bak", false},
      {"*.ADA", "main.ada", false},
      {"*", "", true},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"?.ads", "x.ads", true},
      {"?.ads", "xy.ads", false},
      {"[a-c]*", "beta", true},
      {"[a-c]*", "delta", false},
      {"[!a-c]*", "delta", true},
      {"[^a-c]*", "alpha", false},
      {"*.{ads,adb}", "p.adb", true},
      {"*.{ads,adb}", "p.ada", false},
      {"{x,y*}.1.ada", "yes.1.ada", true},
      {"{x,y*}.1.ada", "x.1.ada", true},
      {"{x,y*}.1.ada", "z.1.ada", false},
      {"p{,-q}.ads", "p.ads", true},
      {"p{,-q}.ads", "p-q.ads", true},
      {"\\*.ada", "*.ada", true},
      {"\\*.ada", "x.ada", false},
      {"[*]", "*", true},
  };
  for (const Case& C : Cases) {
    const std::optional<Pattern> P = Pattern::Compile(C.Pattern);
    // The match is checked only after the pattern compiles; a failed compile stops that case.
    ASSERT_TRUE(P) << C.Pattern;
    EXPECT_EQ(P->Matches(C.Name), C.Matches) << C.Pattern << " " << C.Name;
  }
}

TEST(Glob_Pattern, Rejects_Malformed_Patterns) {
  // An unclosed class, an empty class, a reversed range, a stray bracket or brace, nested braces
  // and a trailing backslash are all rejected.
  for (const char* Text : {"[a-", "[]", "[z-a]", "a]", "*.{ads", "{a,{b}}", "a}", "x\\"}) {
    EXPECT_FALSE(Pattern::Compile(Text)) << Text;
  }
}

} // namespace
