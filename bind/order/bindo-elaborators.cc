/*
 * Orders the units to elaborate. It collects the units, builds the library and invocation graphs,
 * adds invocation edges, finds components, dumps the tables, and then orders the library graph. A
 * complete order is validated, recorded as each unit's Elab_Position and printed. Otherwise the
 * circularities are diagnosed, and an unrecoverable error is thrown after the phase is closed.
 */
#include "bind/order/bindo-elaborators.h"

#include "bind/order/bindo-augmentors.h"
#include "bind/order/bindo-builders.h"
#include "bind/order/bindo-diagnostics.h"
#include "bind/order/bindo-units.h"
#include "bind/order/bindo-validators.h"
#include "bind/order/bindo-writers.h"
#include "core/types.h"

namespace Bindo::Elaborators {

namespace {

// Releases the unit sets however the ordering ends.
struct Units_Guard {
  Units_Guard() { Units::Initialize_Units(); }
  // The destructor finalizes the unit sets even if an exception leaves the block.
  ~Units_Guard() { Units::Finalize_Units(); }
  Units_Guard(const Units_Guard&) = delete;
  Units_Guard& operator=(const Units_Guard&) = delete;
};

} // namespace

void Order_Units(Unit_Order& Order) {
  Writers::Write_Phase_Start(Writers::Bind_Phase::UNIT_ELABORATION);
  Order_Outcome Outcome;
  {
    Units_Guard Guard;
    Units::Collect_Units_To_Elaborate();
    auto G = Builders::Make_Library_Graph();
    auto IG = Builders::Make_Invocation_Graph(*G);
    Augmentors::Add_Invocation_Edges(*IG);
    G->Find_Components();

    Writers::Dump_ALI_Tables();
    Writers::Dump_Invocation_Graph(*IG);
    Writers::Dump_Library_Graph(*G);

    Outcome = Order_Library_Graph(*G, Order);
    if (Outcome == Order_Outcome::ORDER_OK) {
      Validators::Elaboration_Order_Validators::Check_Order(Order);
      for (int32_t I = 1; I <= Order.Last(); ++I) {
        // Positions start at 1, matching the order's indices.
        ALI::Unit[Order[I]].Elab_Position = I;
      }
      Writers::Print_Order_Dependencies(*G);
      Writers::Print_Elaboration_Order(Order);
      Writers::Print_Referenced_Sources(Order);
    } else {
      Diagnostics::Diagnose_Circularities(*IG);
    }
  }
  Writers::Write_Phase_End(Writers::Bind_Phase::UNIT_ELABORATION);
  if (Outcome != Order_Outcome::ORDER_OK) {
    throw Types::Unrecoverable_Error();
  }
}

} // namespace Bindo::Elaborators
