// Element lists: ordered lists of references to nodes or entities, kept
// outside the nodes so that a node can be on any number of them. One table
// holds a First/Last header per list, another one entry per element; the
// Next of the last element of a list is the id of the list itself, so that
// the owner of a last element is always known. Elements are never freed:
// removal only unlinks them.
#pragma once

#include "core/types.h"

#include <cstdint>

namespace Elists {

using Types::Elist_Id;
using Types::Elmt_Id;
using Types::Node_Id;

inline constexpr Elist_Id No_Elist_Id = Types::No_Elist;
inline constexpr Elmt_Id No_Elmt_Id = Types::No_Elmt;

struct List_Entry {
  Elmt_Id First;
  Elmt_Id Last;
};

struct Element_Entry {
  Node_Id Node;
  int32_t Next; // the following element, or the owning list after the last
};

// Start-up: both tables empty, unlocked, at their initial lengths.
void Initialize();

Elist_Id New_List();
Elist_Id New_List_With(Node_Id N1);
Elist_Id New_List_With(Node_Id N1, Node_Id N2);
Elist_Id New_List_With(Node_Id N1, Node_Id N2, Node_Id N3);
Elist_Id New_List_With(Node_Id N1, Node_Id N2, Node_Id N3, Node_Id N4);
Elist_Id Copy_List(Elist_Id List);

void Append_Element(Node_Id N, Elist_Id To);
void Append_Element_Once(Node_Id N, Elist_Id To);
void Append_Creating(Node_Id N, Elist_Id& To);
void Prepend_Element(Node_Id N, Elist_Id To);
void Prepend_Element_Once(Node_Id N, Elist_Id To);
void Insert_Element_After(Node_Id N, Elmt_Id After);

void Remove_Element(Elist_Id List, Elmt_Id Elmt);
void Remove_Node(Elist_Id List, Node_Id N);
void Remove_Last_Element(Elist_Id List);
void Replace_Element_Node(Elmt_Id Elmt, Node_Id N);

Elmt_Id First_Element(Elist_Id List);
Elmt_Id Last_Element(Elist_Id List);
Elmt_Id Next_Element(Elmt_Id Elmt);
inline void Advance_Element(Elmt_Id& Elmt) {
  Elmt = Next_Element(Elmt);
}
Node_Id Element_Node(Elmt_Id Elmt);

bool Is_Empty_List(Elist_Id List);
bool Holds_Node(Elist_Id List, Node_Id N);
int32_t Element_Count(Elist_Id List);

inline bool List_Absent(Elist_Id List) {
  return List == No_Elist_Id;
}
inline bool List_Present(Elist_Id List) {
  return List != No_Elist_Id;
}
inline bool Element_Absent(Elmt_Id Elmt) {
  return Elmt == No_Elmt_Id;
}
inline bool Element_Present(Elmt_Id Elmt) {
  return Elmt != No_Elmt_Id;
}

// The highest ids handed out (the low bound minus one when none), and the
// number of elements ever made.
Elist_Id Last_List_Id();
Elmt_Id Last_Element_Id();
int32_t Allocated_Element_Count();

// The data of the two tables, from their first ids, for readers that index
// the entries directly; valid until a table grows.
const List_Entry* Lists_Table_Base();
const Element_Entry* Elements_Table_Base();

void Reset_Tables();
// Trims both tables to their contents and locks them: while locked, making
// a list or an element fails.
void Lock_Tables();
void Unlock_Tables();

} // namespace Elists
