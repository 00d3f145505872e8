// The switches that belong to vurlmake itself.
#pragma once

#include "core/table.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Switch::M {

// Records the effect of one make switch (a whole argument beginning with
// '-') in the global options. True when the switch is a make switch (or is
// accepted and ignored), False when it is not one, so that the caller
// passes it to the compiler. A malformed make switch stops the program.
bool Process_Make_Switch(std::string_view Switch_Chars);

// ---------------------------------------------------------------------------
// Compiler switches in elementary form, as "-s" compares them with the
// switches a library information file records.

// One copy of every distinct elementary switch produced so far (owned,
// NUL-terminated, never removed); the switch lists point into it.
extern constinit Table::Table<const char*, int32_t> Normalized_Switches;

// A list of elementary switches; entries 1 .. Last of a call are at
// positions 0 .. Last - 1, what lies beyond is left over.
using Switch_List = std::vector<const char*>;

// The length of a fresh list.
inline constexpr size_t Initial_Switch_List_Length = 10;

// Start-up: an empty table of elementary switches.
void Initialize();

// Splits one compiler switch into its elementary switches, stored in
// Switches from the first entry on (the list doubles when full; an empty
// list first gets Initial_Switch_List_Length entries). Last = 0: nothing
// to compare, because the switch does not affect the object or is not
// understood.
void Expand_Compiler_Switch(std::string_view Switch_Chars, Switch_List& Switches, int32_t& Last);

// The same as a list of exactly the elementary switches.
Switch_List Expanded_Compiler_Switches(std::string_view Switch_Chars);

} // namespace Switch::M
