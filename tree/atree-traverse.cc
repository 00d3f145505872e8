// The syntactic children of a node, for the tree walks.
#include "tree/atree-internal.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"

namespace Atree {

using namespace Sinfo::Nodes;

// Members are appended in list order, and an empty list adds nothing.
void Append_List_Members(List_Id L, std::vector<Node_Id>& Into) {
  for (Node_Id M = Nlists::First_Of_List(L); M != Types::Empty; M = Nlists::Next_In_List(M)) {
    Into.push_back(M);
  }
}

void Append_Syntactic_Children(Node_Id N, std::vector<Node_Id>& Into) {
  // Syntactic_Child_Slots lists each kind's child slot indices, ended by a negative entry. A
  // positive value is a child node and Empty is skipped, while list ids below Empty are flattened
  // into their members.
  for (const int8_t W : Syntactic_Child_Slots[Nkind(N)]) {
    if (W < 0) {
      break;
    }
    const auto V = static_cast<int32_t>(Node_Slot(N, W));
    if (V > Types::Empty && V <= Types::Node_High_Bound) {
      Into.push_back(V);
    } else if (V < Types::Empty && V >= Types::First_List_Id) {
      Append_List_Members(V, Into);
    }
  }
}

} // namespace Atree
