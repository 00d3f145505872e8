// Compiling one source: its unit (or unit n of a multi-unit file) is
// checked, the units it depends on are found through the search path and
// the naming scheme, and the library information file and the object are
// written, the library information file first, in the directory of -o or
// the current directory.
#pragma once

#include "standin/args.h"

namespace Standin::Compile {

// The exit status: 0 on success, 1 when the source has errors (nothing is
// then written).
int Compile(const Args::Settings& Settings);

} // namespace Standin::Compile
