// The writer of the generated main program: the package spec and body that
// elaborate the units of a partition in the binder's order, finalize them,
// provide the main function and list the objects and linker options for the
// link driver.
#pragma once

#include "bind/order/bindo.h"

#include <string_view>

namespace Bindgen {

// Start-up: empties the interrupt-state and dispatching tables and the bind
// environment.
void Initialize_Tables();

// Records one -V pair; setting a key again replaces its value. A key or a
// value longer than 255 characters stops the binder.
void Set_Bind_Environment_Pair(std::string_view Key, std::string_view Value);

// Writes the spec and the body of the generated main program for the units
// of Order (first to elaborate first). File_Name is the -o name, or empty for
// the names derived from the first main library file.
void Write_Binder_Program(std::string_view File_Name, const Bindo::Unit_Order& Order);

} // namespace Bindgen
