// The node store's tables and raw helpers, shared by the files of the
// Atree unit only.
#pragma once

#include "core/table.h"
#include "tree/atree.h"
#include "tree/sinfo-nodes.h"

namespace Atree::Internal {

extern Table::Table<Node_Header, Node_Id> Node_Offsets;
extern Table::Table<uint32_t, int32_t> Slots;
extern Table::Table<Node_Id, Node_Id> Orig_Nodes;
extern Table::Table<Node_Id, int32_t> Parents_Stack;
extern Table::Table<Paren_Count_Entry, int32_t> Paren_Counts;

extern Report_Proc Report_Hook;
extern Report_Proc Rewrite_Hook;
extern Ghost_Proc Ghost_Hook;

// Slot K of N, without any validation. The reference must not be kept
// across anything that can grow the tables.
inline uint32_t& Word(Node_Id N, int32_t K) {
  if (K <= 2) {
    return Node_Offsets[N].Slot[K];
  }
  return Slots[Node_Offsets[N].Offset + K];
}

inline Sinfo::Nodes::Node_Kind Raw_Kind(Node_Id N) {
  return static_cast<Sinfo::Nodes::Node_Kind>(Node_Offsets[N].Slot[0] & 0xFF);
}

inline bool Raw_Is_Entity(Node_Id N) {
  return Sinfo::Nodes::Defining_Kinds.Contains(Raw_Kind(N));
}

// Zeroes every access count.
void Clear_Access_Counts();

// A field's value read or written without validation.
uint32_t Raw_Field(Node_Id N, Sinfo::Nodes::Tree_Field F);
void Set_Raw_Field(Node_Id N, Sinfo::Nodes::Tree_Field F, uint32_t Value);

inline bool Is_Subexpression(Node_Id N) {
  return Sinfo::Nodes::Expression_Kinds.Contains(Raw_Kind(N));
}

// The common flags of header word 0, read and written without validation.
inline bool Flag(Node_Id N, Sinfo::Nodes::Tree_Field F) {
  return Raw_Field(N, F) != 0;
}
inline void Set_Flag(Node_Id N, Sinfo::Nodes::Tree_Field F, bool Value) {
  Set_Raw_Field(N, F, Value ? 1 : 0);
}

} // namespace Atree::Internal
