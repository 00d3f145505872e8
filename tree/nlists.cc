/*
 * Keeps ordered, doubly linked lists of nodes whose links live outside the nodes. There is a
 * header table (First, Last, Parent), and Next_Node and Prev_Node tables indexed by node id. Each
 * member also carries an In_List flag and a Link naming its list. Every insertion sets In_List,
 * Next, Prev and Link together, while removal clears In_List and the node's parent but leaves the
 * stale links behind Require_Member. The link tables must be extended with Extend_Link_Tables to
 * cover a node id before that node joins a list. The Locked flag makes every store fail, while
 * Freeze_Tables separately trims and locks the tables.
 */
#include "tree/nlists.h"

#include "core/debug.h"
#include "core/output.h"
#include "core/table.h"
#include "tree/atree.h"
#include "tree/sinfo-nodes.h"

namespace Nlists {

using namespace Sinfo::Nodes;
using Types::Empty;

namespace {

// Headers, indexed by List_Id starting at Types::First_List_Id.
constinit Table::Table<List_Header, List_Id> Lists(Types::First_List_Id, 4000, 200, "Lists");
// Successor of each member node, indexed by Node_Id from 0; Empty for a last member.
constinit Table::Table<Node_Id, Node_Id> Next_Node(0, 500'000, 100, "Next_Node");
// Predecessor of each member node; Empty for a first member.
constinit Table::Table<Node_Id, Node_Id> Prev_Node(0, 500'000, 100, "Prev_Node");

// Every store into a header or a link goes through these, which fail while
// the lists are locked.
void Set_First(List_Id L, Node_Id N) {
  VURL_CHECK(!Locked, "nlists");
  Lists[L].First = N;
}

void Set_Last(List_Id L, Node_Id N) {
  VURL_CHECK(!Locked, "nlists");
  Lists[L].Last = N;
}

void Set_List_Link(Node_Id N, List_Id L) {
  VURL_CHECK(!Locked, "nlists");
  Set_Link(N, L);
}

void Set_Next(Node_Id N, Node_Id Next) {
  VURL_CHECK(!Locked, "nlists");
  Next_Node[N] = Next;
}

void Set_Prev(Node_Id N, Node_Id Prev) {
  VURL_CHECK(!Locked, "nlists");
  Prev_Node[N] = Prev;
}

// Writes only while Debug::Debug_Flag_n is set.
void Trace(std::string_view Text, int32_t A, std::string_view Middle, int32_t B) {
  if (!Debug::Debug_Flag_n) {
    return;
  }
  Output::Write_Text(Text);
  Output::Write_Integer(A);
  Output::Write_Text(Middle);
  Output::Write_Integer(B);
  Output::End_Line();
}

void Trace(std::string_view Text, int32_t A) {
  if (!Debug::Debug_Flag_n) {
    return;
  }
  Output::Write_Text(Text);
  Output::Write_Integer(A);
  Output::End_Line();
}

void Check_List(List_Id L) {
  // Only the upper bound is checked.
  VURL_CHECK(L <= Lists.Last(), "nlists");
}

void Require_Member(Node_Id N) {
  VURL_CHECK(Belongs_To_List(N), "nlists");
}

void Require_Not_Member(Node_Id N) {
  VURL_CHECK(!Belongs_To_List(N), "nlists");
}

bool Significant(Node_Id N, bool Skip_Null_Statements) {
  const Node_Kind K = Nkind(N);
  return K != N_PRAGMA && !(Skip_Null_Statements && K == N_NULL_STATEMENT);
}

// The members of List, from First to Last, join To.
void Relink_Members(List_Id List, List_Id To) {
  // Callers run this before joining List's chain to other nodes, so the walk stops at List's own
  // Last instead of running on through the target's members.
  for (Node_Id M = Lists[List].First; M != Empty; M = Next_In_List(M)) {
    Set_List_Link(M, To);
  }
}

} // namespace

void Initialize() {
  Lists.Reset_Table();
  Next_Node.Reset_Table();
  Prev_Node.Reset_Table();
  // Clears the store guard, so Initialize_Lists can write its first header.
  Locked = false;
}

// Creates the first list entry, with no parent and no members, ahead of any entry from Make_List.
void Initialize_Lists() {
  Initialize();
  Lists.Append_Slot();
  const List_Id E = Lists.Last();
  Set_List_Parent(E, Empty);
  Set_First(E, Empty);
  Set_Last(E, Empty);
}

List_Id Make_List() {
  Lists.Append_Slot();
  const List_Id L = Lists.Last();
  Trace("Allocate new list, returned ID = ", L);
  Lists[L] = {Empty, Empty, Empty};
  return L;
}

List_Id Make_List_With_First(Node_Id N1) {
  // The Error node never joins a list; the caller receives an empty list instead.
  if (N1 == Types::Error) {
    return Make_List();
  }
  Require_Not_Member(N1);
  Lists.Append_Slot();
  const List_Id L = Lists.Last();
  Lists[L] = {Empty, Empty, Empty};
  Set_First(L, N1);
  Set_Last(L, N1);
  Set_In_List(N1, true);
  Set_List_Link(N1, L);
  Set_Next(N1, Empty);
  Set_Prev(N1, Empty);
  Trace("Allocate new list, returned ID = ", L);
  return L;
}

// The target's Last is read before the membership check, and a member Error node still fails that
// check. For example, with list A (Last = A), appending B sets Next[A] = B, Prev[B] = A, Next[B] =
// Empty and Last = B.
void Append_To_List(Node_Id Node, List_Id To) {
  const Node_Id L = Last_Of_List(To);
  Require_Not_Member(Node);
  if (Node == Types::Error) {
    return;
  }
  Trace("Append node ", Node, " to list ", To);
  if (L == Empty) {
    Set_First(To, Node);
  } else {
    Set_Next(L, Node);
  }
  Set_Last(To, Node);
  Set_In_List(Node, true);
  Set_Next(Node, Empty);
  Set_Prev(Node, L);
  Set_List_Link(Node, To);
}

// To is taken by reference and receives the list made on first use.
void Append_Creating(Node_Id Node, List_Id& To) {
  if (To == No_List_Id) {
    To = Make_List();
  }
  Append_To_List(Node, To);
}

void Prepend_To_List(Node_Id Node, List_Id To) {
  // The target must be a real list; the twins that append fail the same way.
  Check_List(To);
  VURL_CHECK(To != No_List_Id, "nlists");
  const Node_Id F = First_Of_List(To);
  Require_Not_Member(Node);
  if (Node == Types::Error) {
    return;
  }
  Trace("Prepend node ", Node, " to list ", To);
  // On an empty list the node is also the new Last; otherwise the old first node gets a
  // predecessor.
  if (F == Empty) {
    Set_Last(To, Node);
  } else {
    Set_Prev(F, Node);
  }
  Set_First(To, Node);
  Set_In_List(Node, true);
  Set_Next(Node, F);
  Set_Prev(Node, Empty);
  Set_List_Link(Node, To);
}

void Prepend_Creating(Node_Id Node, List_Id& To) {
  if (To == No_List_Id) {
    To = Make_List();
  }
  Prepend_To_List(Node, To);
}

void Insert_Node_After(Node_Id After, Node_Id Node) {
  VURL_CHECK(Belongs_To_List(After) && !Belongs_To_List(Node), "nlists");
  if (Node == Types::Error) {
    return;
  }
  Trace("Insert node", Node, " after node ", After);
  // An Empty successor means After was last, so the containing list's Last moves to Node.
  const Node_Id Before = Next_Node[After];
  const List_Id LC = Containing_List(After);
  if (Before != Empty) {
    Set_Prev(Before, Node);
  } else {
    Set_Last(LC, Node);
  }
  Set_Next(After, Node);
  Set_In_List(Node, true);
  Set_Prev(Node, After);
  Set_Next(Node, Before);
  Set_List_Link(Node, LC);
}

void Insert_Node_Before(Node_Id Before, Node_Id Node) {
  VURL_CHECK(Belongs_To_List(Before) && !Belongs_To_List(Node), "nlists");
  if (Node == Types::Error) {
    return;
  }
  Trace("Insert node", Node, " before node ", Before);
  // An Empty predecessor means Before was first, so the containing list's First moves to Node.
  const Node_Id After = Prev_Node[Before];
  const List_Id LC = Containing_List(Before);
  if (After != Empty) {
    Set_Next(After, Node);
  } else {
    Set_First(LC, Node);
  }
  Set_Prev(Before, Node);
  Set_In_List(Node, true);
  Set_Prev(Node, After);
  Set_Next(Node, Before);
  Set_List_Link(Node, LC);
}

// Moves every member of List behind To's members, leaving List an empty list with its Parent
// unchanged.
void Move_List_To_End(List_Id List, List_Id To) {
  if (List_Is_Empty(List)) {
    return;
  }
  const Node_Id L = Last_Of_List(To);
  Trace("Append list ", List, " to list ", To);
  Relink_Members(List, To);
  const Node_Id F = Lists[List].First;
  if (L == Empty) {
    Set_First(To, F);
  } else {
    Set_Next(L, F);
  }
  // F had no predecessor; L is Empty when To was empty.
  Set_Prev(F, L);
  Set_Last(To, Lists[List].Last);
  Set_First(List, Empty);
  Set_Last(List, Empty);
}

void Move_List_To_Front(List_Id List, List_Id To) {
  if (List_Is_Empty(List)) {
    return;
  }
  Check_List(To);
  VURL_CHECK(To != No_List_Id, "nlists");
  const Node_Id F = First_Of_List(To);
  const Node_Id L = Lists[List].Last;
  Trace("Prepend list ", List, " to list ", To);
  // Relinks backward from List's Last, a walk that stops at List's First because its Prev is
  // Empty.
  for (Node_Id M = L; M != Empty; M = Previous_In_List(M)) {
    Set_List_Link(M, To);
  }
  if (F == Empty) {
    Set_Last(To, L);
  } else {
    Set_Next(L, F);
    Set_Prev(F, L);
  }
  Set_First(To, Lists[List].First);
  Set_First(List, Empty);
  Set_Last(List, Empty);
}

// Inserts List's members between After and its successor in the same list, then empties List.
void Splice_List_After(Node_Id After, List_Id List) {
  Require_Member(After);
  if (List_Is_Empty(List)) {
    return;
  }
  const Node_Id Before = Next_Node[After];
  const List_Id LC = Containing_List(After);
  const Node_Id F = Lists[List].First;
  const Node_Id L = Lists[List].Last;
  Trace("Insert list ", List, " after node ", After);
  Relink_Members(List, LC);
  if (Before != Empty) {
    Set_Prev(Before, L);
  } else {
    Set_Last(LC, L);
  }
  Set_Next(After, F);
  Set_Prev(F, After);
  Set_Next(L, Before);
  Set_First(List, Empty);
  Set_Last(List, Empty);
}

void Splice_List_Before(Node_Id Before, List_Id List) {
  Require_Member(Before);
  if (List_Is_Empty(List)) {
    return;
  }
  const Node_Id After = Prev_Node[Before];
  const List_Id LC = Containing_List(Before);
  const Node_Id F = Lists[List].First;
  const Node_Id L = Lists[List].Last;
  Trace("Insert list ", List, " before node ", Before);
  Relink_Members(List, LC);
  if (After != Empty) {
    Set_Next(After, F);
  } else {
    Set_First(LC, F);
  }
  Set_Prev(Before, L);
  Set_Prev(F, After);
  Set_Next(L, Before);
  Set_First(List, Empty);
  Set_Last(List, Empty);
}

// Patches the neighbours, or the header when N is at an end. N's own Next, Prev and Link stay as
// they were, and Require_Member stops them being read through Next_In_List or Previous_In_List.
void Remove_Member(Node_Id N) {
  const List_Id LC = Containing_List(N);
  const Node_Id Prv = Prev_Node[N];
  const Node_Id Nxt = Next_Node[N];
  Trace("Remove node ", N);
  if (Prv == Empty) {
    Set_First(LC, Nxt);
  } else {
    Set_Next(Prv, Nxt);
  }
  if (Nxt == Empty) {
    Set_Last(LC, Prv);
  } else {
    Set_Prev(Nxt, Prv);
  }
  Set_In_List(N, false);
  Atree::Set_Parent_Node(N, Empty);
}

// Yields Empty for an empty list or No_List_Id.
Node_Id Remove_First(List_Id L) {
  Trace("Remove head of list ", L);
  if (List_Is_Empty(L)) {
    return Empty;
  }
  const Node_Id Frst = Lists[L].First;
  const Node_Id Nxt = Next_Node[Frst];
  Set_First(L, Nxt);
  if (Nxt == Empty) {
    Set_Last(L, Empty);
  } else {
    Set_Prev(Nxt, Empty);
  }
  Set_In_List(Frst, false);
  Atree::Set_Parent_Node(Frst, Empty);
  return Frst;
}

// Returns the node that was removed, or Empty when N is last.
Node_Id Remove_Following(Node_Id N) {
  const Node_Id Nxt = Next_In_List(N);
  if (Nxt == Empty) {
    return Empty;
  }
  const Node_Id Nxt2 = Next_Node[Nxt];
  const List_Id LC = Containing_List(N);
  Trace("Remove next node after ", N);
  Set_Next(N, Nxt2);
  if (Nxt2 == Empty) {
    Set_Last(LC, N);
  } else {
    Set_Prev(Nxt2, N);
  }
  Set_In_List(Nxt, false);
  Atree::Set_Parent_Node(Nxt, Empty);
  return Nxt;
}

Node_Id First_Of_List(List_Id L) {
  if (L == No_List_Id) {
    return Empty;
  }
  Check_List(L);
  return Lists[L].First;
}

Node_Id Last_Of_List(List_Id L) {
  Check_List(L);
  return Lists[L].Last;
}

Node_Id First_Significant(List_Id L) {
  Node_Id N = First_Of_List(L);
  while (N != Empty && !Significant(N, true)) {
    N = Next_In_List(N);
  }
  return N;
}

// Checked here because Last_Of_List has no No_List_Id test.
Node_Id Last_Significant(List_Id L) {
  if (L == No_List_Id) {
    return Empty;
  }
  Node_Id N = Last_Of_List(L);
  while (N != Empty && !Significant(N, false)) {
    N = Previous_In_List(N);
  }
  return N;
}

Node_Id Next_In_List(Node_Id N) {
  Require_Member(N);
  return Next_Node[N];
}

Node_Id Previous_In_List(Node_Id N) {
  Require_Member(N);
  return Prev_Node[N];
}

Node_Id Next_Significant(Node_Id N) {
  Node_Id M = Next_In_List(N);
  while (M != Empty && !Significant(M, true)) {
    M = Next_In_List(M);
  }
  return M;
}

Node_Id Previous_Significant(Node_Id N) {
  Node_Id M = Previous_In_List(N);
  while (M != Empty && !Significant(M, false)) {
    M = Previous_In_List(M);
  }
  return M;
}

Node_Id Nth_Member(List_Id L, int32_t I) {
  Node_Id N = First_Of_List(L);
  for (int32_t J = 1; J < I && N != Empty; ++J) {
    N = Next_In_List(N);
  }
  return N;
}

int32_t Member_Count(List_Id L) {
  int32_t Count = 0;
  for (Node_Id N = First_Of_List(L); N != Empty; N = Next_In_List(N)) {
    ++Count;
  }
  return Count;
}

bool List_Is_Empty(List_Id L) {
  // No_List_Id counts as empty, both here and in List_Has_Members.
  return L == No_List_Id || First_Of_List(L) == Empty;
}

bool List_Has_Members(List_Id L) {
  return L != No_List_Id && First_Of_List(L) != Empty;
}

bool Belongs_To_List(Node_Id N) {
  return In_List(N);
}

List_Id Containing_List(Node_Id N) {
  Require_Member(N);
  return Link(N);
}

bool Share_List(Node_Id N1, Node_Id N2) {
  Require_Member(N1);
  Require_Member(N2);
  return Link(N1) == Link(N2);
}

Node_Id List_Parent(List_Id L) {
  VURL_CHECK(L != No_List_Id, "nlists");
  Check_List(L);
  return Lists[L].Parent;
}

void Set_List_Parent(List_Id L, Node_Id Parent) {
  VURL_CHECK(!Locked, "nlists");
  Check_List(L);
  Lists[L].Parent = Parent;
}

// Appends a clone of each member; the original list is left untouched.
List_Id Copy_List_Members(List_Id L) {
  if (L == No_List_Id) {
    return No_List_Id;
  }
  const List_Id R = Make_List();
  for (Node_Id N = First_Of_List(L); N != Empty; N = Next_In_List(N)) {
    Append_To_List(Atree::Clone_Node(N), R);
  }
  return R;
}

List_Id Copy_Source_Members(List_Id L) {
  if (L == No_List_Id) {
    return No_List_Id;
  }
  const List_Id R = Make_List();
  for (Node_Id N = First_Of_List(L); N != Empty; N = Next_In_List(N)) {
    if (Comes_From_Source(N)) {
      Append_To_List(Atree::Clone_Node(N), R);
    }
  }
  return R;
}

List_Id Last_List() {
  return Lists.Last();
}

int32_t List_Count() {
  return Lists.Last() + 100'000'000;
}

const List_Header* Lists_Base() {
  return Lists.begin();
}

const Node_Id* Next_Links_Base() {
  return Next_Node.begin();
}

const Node_Id* Prev_Links_Base() {
  return Prev_Node.begin();
}

// Grows both link tables to end at N and fills the new entries with Empty. For example, if the
// last entry is 10 and N is 13, entries 11 through 13 are set; an N equal to the last entry adds
// nothing.
void Extend_Link_Tables(Node_Id N) {
  const Node_Id Old_Last = Next_Node.Last();
  VURL_CHECK(N >= Old_Last, "nlists");
  Next_Node.Set_Last_Index(N);
  Prev_Node.Set_Last_Index(N);
  for (Node_Id I = Old_Last + 1; I <= N; ++I) {
    Next_Node[I] = Empty;
    Prev_Node[I] = Empty;
  }
}

void Lock_Lists() {
  // Locking and unlocking must alternate; a repeated call fails.
  VURL_CHECK(!Locked, "nlists");
  Locked = true;
}

void Unlock_Lists() {
  VURL_CHECK(Locked, "nlists");
  Locked = false;
}

// Independent of the Locked flag, which guards stores rather than table growth.
void Freeze_Tables() {
  Lists.Trim();
  Lists.Locked = true;
  Prev_Node.Trim();
  Prev_Node.Locked = true;
  Next_Node.Trim();
  Next_Node.Locked = true;
}

void Thaw_Tables() {
  Lists.Locked = false;
  Prev_Node.Locked = false;
  Next_Node.Locked = false;
}

} // namespace Nlists
