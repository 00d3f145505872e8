// What the parts of the unit table share among themselves.
#pragma once

#include "libinfo/lib.h"

namespace Lib {

inline constexpr const char* Unit_Name_For_Checks = "lib";

// The entry of unit U: the placeholder for unit 0 while the table is empty,
// else a stored entry (any other number is an internal error).
Unit_Record& Entry(Unit_Number U);

// The highest unit number to look at when searching: the last unit, or 0
// (the placeholder) while the table is empty.
Unit_Number Last_Searched_Unit();

} // namespace Lib
