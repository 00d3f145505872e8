// Shortening of file names (without extension) to a maximum length by a
// fixed rule, with abbreviations of the predefined hierarchies.
#pragma once

#include <cstdint>

namespace Krunch {

// Shortens the lower-case name Buffer[0 .. Len - 1] in place to at most
// Maxlen characters (the predefined hierarchies have limits of their own
// unless No_Predef) and returns the new length. The buffer never grows.
int32_t Krunch(char* Buffer, int32_t Len, int32_t Maxlen, bool No_Predef);

} // namespace Krunch
