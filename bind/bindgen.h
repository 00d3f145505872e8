// The writer of the generated main program.
#pragma once

#include "bind/order/bindo.h"

#include <string_view>

namespace Bindgen {

// Writes the spec and the body of the generated main program for the units
// of Order (first to elaborate first). File_Name is the -o name, or empty for
// the names derived from the first main library file.
void Write_Binder_Program(std::string_view File_Name, const Bindo::Unit_Order& Order);

} // namespace Bindgen
