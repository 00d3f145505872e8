// The casing style of an identifier (all upper, all lower, mixed) and the
// rewriting of a name in a given style.
#pragma once

#include "core/namet.h"

#include <cstdint>
#include <string_view>

namespace Casing {

enum class Casing_Kind : uint8_t { ALL_UPPER_CASE, ALL_LOWER_CASE, MIXED_CASE, UNKNOWN };
using enum Casing_Kind;

// The casing style of an identifier text.
Casing_Kind Classify_Casing(std::string_view Ident);

// Rewrites the letters of Buf in casing C, or in D when C is UNKNOWN.
// Encoded wide-character sequences are left unchanged.
void Apply_Casing(Namet::Text_Buffer& Buf, Casing_Kind C, Casing_Kind D = MIXED_CASE);
void Apply_Casing_To_Shared_Buffer(Casing_Kind C, Casing_Kind D = MIXED_CASE);
void Upper_Case_Shared_Buffer();

} // namespace Casing
