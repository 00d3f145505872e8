// The binder's usage text.
#pragma once

namespace Bindusg {

// Writes the usage text to the current output, once per run.
void Print_Usage();

} // namespace Bindusg
