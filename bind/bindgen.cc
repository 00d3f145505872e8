#include "bind/bindgen.h"

namespace Bindgen {

void Write_Binder_Program(std::string_view File_Name, const Bindo::Unit_Order& Order) {}

} // namespace Bindgen
