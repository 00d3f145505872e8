/*
 * Runs the legacy Binde algorithm under Opt::Legacy_Elaboration_Order and the graph-based
 * Order_Units otherwise.
 */
#include "bind/order/bindo.h"

#include "bind/binde.h"
#include "core/opt.h"

namespace Bindo {

void Determine_Elaboration_Order(Unit_Order& Order, Types::Name_Id Main_Library_File) {
  if (Opt::Legacy_Elaboration_Order) {
    Binde::Compute_Order(Order, Main_Library_File);
  } else {
    Elaborators::Order_Units(Order);
  }
}

} // namespace Bindo
