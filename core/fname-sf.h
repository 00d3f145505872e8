// Reads the naming pragmas of the configuration pragmas file "vurl.adc"
// into the naming scheme: explicit unit-to-file entries and naming
// patterns, in place before the first unit name is turned into a file name.
#pragma once

#include <cstdint>
#include <string_view>

namespace Fname::Sf {

// Reads "vurl.adc", looked for like a source file; a missing file adds
// nothing. A syntax error raises SFN_Scan::Syntax_Error_In_Vurl_Adc, the
// pragmas before it staying in effect.
void Read_Naming_Pragmas();

// The handlers through which the scanner fills the naming scheme: the unit
// name is folded to lower case and given the kind's suffix; the file name
// is kept as written; the casing letter 'l' is lower case, 'u' upper case,
// any other mixed case.
void Add_Explicit_Entry_From_Pragma(char Kind, std::string_view Unit_Name,
                                    std::string_view File_Name, int32_t Index);
void Add_Pattern_From_Pragma(std::string_view Pattern, char Kind, std::string_view Dot_Replacement,
                             char Casing);

} // namespace Fname::Sf
