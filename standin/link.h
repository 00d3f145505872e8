// Linking: the objects, libraries and linker options go to the host C
// compiler, which links an executable for this host. The switches that only
// choose the kind of run time library (-shared-libzek, -static-libzek) are
// taken here: the run time exists as a static archive only.
#pragma once

#include "standin/args.h"

namespace Standin::Link {

// The exit status of the host linker (1 when it cannot be started).
int Link(const Args::Settings& Settings);

} // namespace Standin::Link
