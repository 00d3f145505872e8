// The unit listing (-vurls -vurlu): every unit of the file, with the
// configuration pragmas before units and the Source_Reference pragmas, on
// standard output, one line each:
//
//   Unit <name> (spec|body) line <l>, file offset <o>, [SR, ]file name <f>
//   Configuration pragmas at line <l>, file offset <o>
//   Source_Reference pragma for file "<f>"
//
// The file names follow the default naming scheme, krunched to the length
// of -vurlk<n>. A syntax error is reported after the items found before it.
#pragma once

#include "standin/args.h"

namespace Standin::Listing {

// The exit status: 0, or 1 after an error.
int List_Units(const Args::Settings& Settings);

} // namespace Standin::Listing
