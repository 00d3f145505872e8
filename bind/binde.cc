#include "bind/binde.h"

namespace Binde {

// Until the legacy order exists: the units as they were read.
void Compute_Order(Bindo::Unit_Order& Order, Types::Name_Id Main_Library_File) {
  for (ALI::Unit_Entry_Index U = 1; U <= ALI::Last_Unit_Entry(); ++U) {
    Order.Add_Item(U);
    ALI::Unit[U].Elab_Position = Order.Last();
  }
}

} // namespace Binde
