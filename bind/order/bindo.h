// The elaboration order of a partition: the table the binder fills with the
// units in the order they are elaborated, and the driver that fills it.
#pragma once

#include "core/table.h"
#include "core/types.h"
#include "libinfo/ali.h"

namespace Bindo {

// Unit ids, first to elaborate at index 1.
using Unit_Order = Table::Table<ALI::Unit_Entry_Index, int32_t>;

// Fills Order (empty on entry) and sets every unit's Elab_Position, with the
// legacy algorithm under -H and the graph-based one otherwise. Returns only
// when an order was produced; otherwise it has posted the reason and raises
// Types::Unrecoverable_Error. Main_Library_File is not used.
void Determine_Elaboration_Order(Unit_Order& Order, Types::Name_Id Main_Library_File);

namespace Elaborators {

// The graph-based algorithm.
void Order_Units(Unit_Order& Order);

} // namespace Elaborators

} // namespace Bindo
