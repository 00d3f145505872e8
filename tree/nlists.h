// Node lists: doubly linked sequences of nodes whose links live outside the
// nodes, in two tables indexed by node id, with a small header per list. A
// node is a member of at most one list; while it is, its In_List flag is set
// and its Link slot holds the list, whose header holds the parent.
#pragma once

#include "core/types.h"

#include <cstdint>

namespace Nlists {

using Types::List_Id;
using Types::Node_Id;

inline constexpr List_Id No_List_Id = Types::No_List;
inline constexpr List_Id Error_List_Id = Types::Error_List;

struct List_Header {
  Node_Id First;
  Node_Id Last;
  Node_Id Parent;
};

// While set, every change of a list header, a link or a member's list link
// fails.
inline bool Locked = false;

// Start-up: empties the three tables (without making Error_List_Id).
void Initialize();
// Full initialisation for a program that builds a tree: Initialize, then
// make Error_List_Id.
void Initialize_Lists();

List_Id Make_List();
List_Id Make_List_With_First(Node_Id N1);
template <typename... More> List_Id Make_List_With(Node_Id N1, More... Rest);

void Append_To_List(Node_Id Node, List_Id To);
inline void Add_To_End(List_Id To, Node_Id Node) {
  Append_To_List(Node, To);
}
void Append_Creating(Node_Id Node, List_Id& To);
inline void Append_Creating_To(List_Id& To, Node_Id Node) {
  Append_Creating(Node, To);
}
void Prepend_To_List(Node_Id Node, List_Id To);
inline void Add_To_Front(List_Id To, Node_Id Node) {
  Prepend_To_List(Node, To);
}
void Prepend_Creating(Node_Id Node, List_Id& To);
inline void Prepend_Creating_To(List_Id& To, Node_Id Node) {
  Prepend_Creating(Node, To);
}
void Insert_Node_After(Node_Id After, Node_Id Node);
void Insert_Node_Before(Node_Id Before, Node_Id Node);
void Move_List_To_End(List_Id List, List_Id To);
inline void Move_List_To_End_Of(List_Id To, List_Id List) {
  Move_List_To_End(List, To);
}
void Move_List_To_Front(List_Id List, List_Id To);
inline void Move_List_To_Front_Of(List_Id To, List_Id List) {
  Move_List_To_Front(List, To);
}
void Splice_List_After(Node_Id After, List_Id List);
void Splice_List_Before(Node_Id Before, List_Id List);

void Remove_Member(Node_Id N);
Node_Id Remove_First(List_Id L);
Node_Id Remove_Following(Node_Id N);

Node_Id First_Of_List(List_Id L);
Node_Id Last_Of_List(List_Id L);
Node_Id First_Significant(List_Id L);
Node_Id Last_Significant(List_Id L);
Node_Id Next_In_List(Node_Id N);
inline void Advance_In_List(Node_Id& N) {
  N = Next_In_List(N);
}
Node_Id Previous_In_List(Node_Id N);
inline void Retreat_In_List(Node_Id& N) {
  N = Previous_In_List(N);
}
Node_Id Next_Significant(Node_Id N);
inline void Advance_Significant(Node_Id& N) {
  N = Next_Significant(N);
}
Node_Id Previous_Significant(Node_Id N);
inline void Retreat_Significant(Node_Id& N) {
  N = Previous_Significant(N);
}
Node_Id Nth_Member(List_Id L, int32_t I);
int32_t Member_Count(List_Id L);
bool List_Is_Empty(List_Id L);
bool List_Has_Members(List_Id L);
inline bool List_Absent(List_Id L) {
  return L == No_List_Id;
}
inline bool List_Present(List_Id L) {
  return L != No_List_Id;
}
bool Belongs_To_List(Node_Id N);
List_Id Containing_List(Node_Id N);
bool Share_List(Node_Id N1, Node_Id N2);
Node_Id List_Parent(List_Id L);
void Set_List_Parent(List_Id L, Node_Id Parent);

List_Id Copy_List_Members(List_Id L);
List_Id Copy_Source_Members(List_Id L);

List_Id Last_List();
int32_t List_Count();

// The data of the three tables (Lists from Error_List_Id, the links from node
// 0), for readers that index them directly; valid until the tables grow.
const List_Header* Lists_Base();
const Node_Id* Next_Links_Base();
const Node_Id* Prev_Links_Base();

// Called by the node store for every new node N.
void Extend_Link_Tables(Node_Id N);

void Lock_Lists();
void Unlock_Lists();
void Freeze_Tables();
void Thaw_Tables();

template <typename... More> List_Id Make_List_With(Node_Id N1, More... Rest) {
  static_assert(sizeof...(More) <= 5, "a list is made with one to six nodes");
  const List_Id L = Make_List_With_First(N1);
  (Append_To_List(static_cast<Node_Id>(Rest), L), ...);
  return L;
}

} // namespace Nlists
