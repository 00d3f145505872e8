// Osint: finding files on the search paths, loading them, the names that
// belong together, and the output file.
#include "core/osint-internal.h"
#include "core/osint.h"

namespace Osint {

namespace Detail {

void Initialize_Lookup() {}

} // namespace Detail

} // namespace Osint
