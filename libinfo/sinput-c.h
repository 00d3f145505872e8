// The loader of source texts: reads a file whole into a new entry of the
// source table, placed after the texts already loaded.
#pragma once

#include "libinfo/sinput.h"

#include <string_view>

namespace Sinput::C {

// Loads the file at Path; 0 when the path is empty or the file cannot be
// opened, and then no entry is left behind. A text that no longer fits in
// the position space is a fatal error.
Source_File_Number Load_File(std::string_view Path);

} // namespace Sinput::C
