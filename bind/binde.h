// The legacy elaboration order (-H): dependency links between units, their
// strongly connected components, the choice of the next unit by optimistic
// or pessimistic rules, the explanation of a circularity and the listings.
#pragma once

#include "bind/order/bindo.h"

namespace Binde {

// Fills Order and sets every unit's Elab_Position; writes the -l and -R
// listings. Raises Types::Unrecoverable_Error after reporting a circularity.
// Main_Library_File is not used.
void Compute_Order(Bindo::Unit_Order& Order, Types::Name_Id Main_Library_File);

} // namespace Binde
