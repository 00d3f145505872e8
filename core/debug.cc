/*
 * Reaches the three flag variables declared in the header through a switch generated from the same
 * character list, and sets one of them after checking that the character names a flag.
 */
#include "core/debug.h"

#include "core/types.h"

namespace Debug {

namespace {

struct Flag_Set {
  bool* Plain;
  bool* Dot;
  bool* Underscore;
};

// The three flags of character C, or nulls when C names no flag.
Flag_Set Flags_Of(char C) {
  // Each case label is the first character of the stringised argument: Each(A) becomes case 'A',
  // which returns the addresses of the three flags ending in A.
  switch (C) {
#define VURL_FLAG_CASE(F)                                                                          \
  case (#F)[0]:                                                                                    \
    return {&Debug_Flag_##F, &Debug_Flag_Dot_##F, &Debug_Flag_Underscore_##F};
    VURL_DEBUG_FLAG_CHARS(VURL_FLAG_CASE)
#undef VURL_FLAG_CASE
  default:
    return {nullptr, nullptr, nullptr};
  }
}

} // namespace

bool Is_Flag_Character(char C) {
  return Flags_Of(C).Plain != nullptr;
}

void Mark_Flag(char C, bool Value) {
  VURL_CHECK(Is_Flag_Character(C), "debug");
  *Flags_Of(C).Plain = Value;
}

void Mark_Dot_Flag(char C, bool Value) {
  VURL_CHECK(Is_Flag_Character(C), "debug");
  *Flags_Of(C).Dot = Value;
}

void Mark_Underscore_Flag(char C, bool Value) {
  VURL_CHECK(Is_Flag_Character(C), "debug");
  *Flags_Of(C).Underscore = Value;
}

} // namespace Debug
