#include "bind/order/bindo.h"

namespace Bindo::Elaborators {

// Until the graph-based order exists: the units as they were read.
void Order_Units(Unit_Order& Order) {
  for (ALI::Unit_Entry_Index U = 1; U <= ALI::Last_Unit_Entry(); ++U) {
    Order.Add_Item(U);
    ALI::Unit[U].Elab_Position = Order.Last();
  }
}

} // namespace Bindo::Elaborators
