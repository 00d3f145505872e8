/*
 * Keeps element lists as two tables: list headers holding First and Last, and elements holding a
 * Node and a Next. Because the Next of a last element holds its list's id, Is_List_Id tells an
 * element link from the end of a list. Next_Element turns that end into No_Elmt_Id for callers,
 * while Holds_Node and Element_Count walk raw links with Ends_Walk. Appends reach the tail through
 * the header's Last. Removal must scan from First to find the predecessor. Lock_Tables trims both
 * tables and makes further allocation fail.
 */
#include "tree/elists.h"

#include "core/debug.h"
#include "core/output.h"
#include "core/table.h"

namespace Elists {

namespace {

// List headers, indexed by Elist_Id starting at Types::First_Elist_Id.
constinit Table::Table<List_Entry, Elist_Id> Elists_Table(Types::First_Elist_Id, 200, 100,
                                                          "Elists");
// Element entries, indexed by Elmt_Id starting at Types::First_Elmt_Id.
constinit Table::Table<Element_Entry, Elmt_Id> Elmts(Types::First_Elmt_Id, 1200, 100, "Elmts");

// The Next of a last element lies in the window of list ids.
constexpr int32_t Last_Elist_Window_Id = -100'000'000;

// True when V falls in the window from No_Elist_Id up to Last_Elist_Window_Id. This keeps a stored
// list id apart from an element id only while element ids stay outside that window.
bool Is_List_Id(int32_t V) {
  return V >= No_Elist_Id && V <= Last_Elist_Window_Id;
}

// A walk ends at the First of an empty list or after a last element.
bool Ends_Walk(int32_t V) {
  // A stored Next always holds an element or a list id, so No_Elmt_Id only reaches a walk as the
  // First of an empty list.
  return V == No_Elmt_Id || Is_List_Id(V);
}

void Check_List(Elist_Id L) {
  VURL_CHECK(L >= Types::First_Elist_Id && L <= Elists_Table.Last(), "elists");
}

void Check_Element(Elmt_Id E) {
  VURL_CHECK(E >= Types::First_Elmt_Id && E <= Elmts.Last(), "elists");
}

// A list argument that may be No_Elist_Id: True when it is a list to walk.
bool Walkable(Elist_Id L) {
  if (L == No_Elist_Id) {
    return false;
  }
  Check_List(L);
  return true;
}

// The new slot's id is Last() after the append. Next must be either the following element or the
// owning list's id.
Elmt_Id New_Element(Node_Id N, int32_t Next) {
  Elmts.Append_Slot();
  const Elmt_Id E = Elmts.Last();
  Elmts[E] = {N, Next};
  return E;
}

} // namespace

void Initialize() {
  Reset_Tables();
}

void Reset_Tables() {
  Elists_Table.Reset_Table();
  Elmts.Reset_Table();
}

// Each table is trimmed before its Locked is set.
void Lock_Tables() {
  Elists_Table.Trim();
  Elists_Table.Locked = true;
  Elmts.Trim();
  Elmts.Locked = true;
}

void Unlock_Tables() {
  Elists_Table.Locked = false;
  Elmts.Locked = false;
}

// A header of First = Last = No_Elmt_Id is how Append_Element and Is_Empty_List recognise an empty
// list.
Elist_Id New_List() {
  Elists_Table.Append_Slot();
  const Elist_Id L = Elists_Table.Last();
  Elists_Table[L] = {No_Elmt_Id, No_Elmt_Id};
  if (Debug::Debug_Flag_n) {
    Output::Write_Text("Allocate new element list, returned ID = ");
    Output::Write_Integer(L);
    Output::End_Line();
  }
  return L;
}

// Each overload builds the shorter list and appends one more node, so the elements keep the order
// N1, N2, ….
Elist_Id New_List_With(Node_Id N1) {
  const Elist_Id L = New_List();
  Append_Element(N1, L);
  return L;
}

Elist_Id New_List_With(Node_Id N1, Node_Id N2) {
  const Elist_Id L = New_List_With(N1);
  Append_Element(N2, L);
  return L;
}

Elist_Id New_List_With(Node_Id N1, Node_Id N2, Node_Id N3) {
  const Elist_Id L = New_List_With(N1, N2);
  Append_Element(N3, L);
  return L;
}

Elist_Id New_List_With(Node_Id N1, Node_Id N2, Node_Id N3, Node_Id N4) {
  const Elist_Id L = New_List_With(N1, N2, N3);
  Append_Element(N4, L);
  return L;
}

// Copies the node references into new elements; the nodes themselves are shared. No_Elist_Id
// yields No_Elist_Id, and an empty list yields a new empty list.
Elist_Id Copy_List(Elist_Id List) {
  if (List == No_Elist_Id) {
    return No_Elist_Id;
  }
  const Elist_Id R = New_List();
  for (Elmt_Id E = First_Element(List); E != No_Elmt_Id; E = Next_Element(E)) {
    Append_Element(Elmts[E].Node, R);
  }
  return R;
}

// The new element becomes last, so its Next is To, and the old last element is repointed at it.
// For example, list 5 holding element 10 (Next 5) gains element 11 with Next 5; element 10's Next
// becomes 11, and Last becomes 11.
void Append_Element(Node_Id N, Elist_Id To) {
  Check_List(To);
  const Elmt_Id Old_Last = Elists_Table[To].Last;
  const Elmt_Id E = New_Element(N, To);
  if (Old_Last == No_Elmt_Id) {
    Elists_Table[To].First = E;
  } else {
    Elmts[Old_Last].Next = E;
  }
  Elists_Table[To].Last = E;
  if (Debug::Debug_Flag_n) {
    Output::Write_Text("Append new element Elmt_Id = ");
    Output::Write_Integer(E);
    Output::Write_Text(" to list Elist_Id = ");
    Output::Write_Integer(To);
    Output::Write_Text(" referencing Node_Or_Entity_Id = ");
    Output::Write_Integer(N);
    Output::End_Line();
  }
}

// Duplicates are judged by Node equality, through a scan of the whole list.
void Append_Element_Once(Node_Id N, Elist_Id To) {
  for (Elmt_Id E = First_Element(To); E != No_Elmt_Id; E = Next_Element(E)) {
    if (Elmts[E].Node == N) {
      return;
    }
  }
  Append_Element(N, To);
}

// To is taken by reference, so the caller's variable receives the list made on first use.
void Append_Creating(Node_Id N, Elist_Id& To) {
  if (To == No_Elist_Id) {
    To = New_List();
  }
  Append_Element(N, To);
}

void Prepend_Element(Node_Id N, Elist_Id To) {
  Check_List(To);
  const Elmt_Id Old_First = Elists_Table[To].First;
  // On an empty list the new element is also the last, so its Next must be the list id rather than
  // No_Elmt_Id.
  const Elmt_Id E = New_Element(N, Old_First == No_Elmt_Id ? To : Old_First);
  if (Old_First == No_Elmt_Id) {
    Elists_Table[To].Last = E;
  }
  Elists_Table[To].First = E;
}

void Prepend_Element_Once(Node_Id N, Elist_Id To) {
  if (!Holds_Node(To, N)) {
    Prepend_Element(N, To);
  }
}

// The new element inherits After's Next. If that Next was a list id, After was last, and the
// header of that list is updated without any list argument.
void Insert_Element_After(Node_Id N, Elmt_Id After) {
  VURL_CHECK(After != No_Elmt_Id, "elists");
  Check_Element(After);
  const int32_t Old_Next = Elmts[After].Next;
  const Elmt_Id E = New_Element(N, Old_Next);
  Elmts[After].Next = E;
  if (Is_List_Id(Old_Next)) {
    Elists_Table[Old_Next].Last = E;
  }
}

// Elements link forward only, so the predecessor of Elmt is found by walking from First. The
// checks fail when the list is empty or when Elmt is not in List.
void Remove_Element(Elist_Id List, Elmt_Id Elmt) {
  Check_List(List);
  Elmt_Id P = Elists_Table[List].First;
  VURL_CHECK(P != No_Elmt_Id, "elists");
  int32_t X = Elmts[P].Next;
  if (Is_List_Id(X)) {
    // The only element.
    VURL_CHECK(Elmt == P, "elists");
    Elists_Table[List] = {No_Elmt_Id, No_Elmt_Id};
    return;
  }
  if (Elmt == P) {
    // With two or more elements present, removing the first one leaves Last unchanged.
    Elists_Table[List].First = X;
    return;
  }
  // Fails once the walk reaches the last element without meeting Elmt.
  while (X != Elmt) {
    VURL_CHECK(!Is_List_Id(Elmts[X].Next), "elists");
    P = X;
    X = Elmts[X].Next;
  }
  const int32_t After = Elmts[Elmt].Next;
  Elmts[P].Next = After;
  // A removed last element hands its list-id Next to P, so P becomes Last.
  if (Is_List_Id(After)) {
    Elists_Table[List].Last = P;
  }
}

// Removes only the first element that references N. It does nothing for No_Elist_Id or when N is
// absent, and it returns at once so the walk never continues past a removal.
void Remove_Node(Elist_Id List, Node_Id N) {
  if (!Walkable(List)) {
    return;
  }
  for (Elmt_Id E = Elists_Table[List].First; E != No_Elmt_Id; E = Next_Element(E)) {
    if (Elmts[E].Node == N) {
      Remove_Element(List, E);
      return;
    }
  }
}

void Remove_Last_Element(Elist_Id List) {
  Check_List(List);
  const Elmt_Id F = Elists_Table[List].First;
  VURL_CHECK(F != No_Elmt_Id, "elists");
  if (Is_List_Id(Elmts[F].Next)) {
    Elists_Table[List] = {No_Elmt_Id, No_Elmt_Id};
    return;
  }
  Elmt_Id P = F;
  Elmt_Id X = Elmts[F].Next;
  // Stops at the element whose Next is the list id; P then inherits that id and becomes Last.
  while (!Is_List_Id(Elmts[X].Next)) {
    P = X;
    X = Elmts[X].Next;
  }
  Elmts[P].Next = Elmts[X].Next;
  Elists_Table[List].Last = P;
}

void Replace_Element_Node(Elmt_Id Elmt, Node_Id N) {
  Check_Element(Elmt);
  Elmts[Elmt].Node = N;
}

Elmt_Id First_Element(Elist_Id List) {
  Check_List(List);
  return Elists_Table[List].First;
}

Elmt_Id Last_Element(Elist_Id List) {
  Check_List(List);
  return Elists_Table[List].Last;
}

Elmt_Id Next_Element(Elmt_Id Elmt) {
  Check_Element(Elmt);
  const int32_t N = Elmts[Elmt].Next;
  // Hides the list-id end marker: the element after the last one is reported as No_Elmt_Id.
  return Is_List_Id(N) ? No_Elmt_Id : N;
}

Node_Id Element_Node(Elmt_Id Elmt) {
  if (Elmt == No_Elmt_Id) {
    // Lets callers read past the end of a walk without a check.
    return Types::Empty;
  }
  Check_Element(Elmt);
  return Elmts[Elmt].Node;
}

bool Is_Empty_List(Elist_Id List) {
  Check_List(List);
  return Elists_Table[List].First == No_Elmt_Id;
}

bool Holds_Node(Elist_Id List, Node_Id N) {
  if (!Walkable(List)) {
    return false;
  }
  // Walks raw links with Ends_Walk, skipping the per-step check that Next_Element makes.
  for (int32_t E = Elists_Table[List].First; !Ends_Walk(E); E = Elmts[E].Next) {
    if (Elmts[E].Node == N) {
      return true;
    }
  }
  return false;
}

int32_t Element_Count(Elist_Id List) {
  if (!Walkable(List)) {
    return 0;
  }
  int32_t Count = 0;
  for (int32_t E = Elists_Table[List].First; !Ends_Walk(E); E = Elmts[E].Next) {
    ++Count;
  }
  return Count;
}

Elist_Id Last_List_Id() {
  return Elists_Table.Last();
}

Elmt_Id Last_Element_Id() {
  return Elmts.Last();
}

int32_t Allocated_Element_Count() {
  // Counts every element made since the last reset, including removed ones, because removal never
  // frees. For example, ids First through First+2 give 3.
  return Elmts.Last() - Elmts.First + 1;
}

const List_Entry* Lists_Table_Base() {
  return Elists_Table.begin();
}

const Element_Entry* Elements_Table_Base() {
  return Elmts.begin();
}

} // namespace Elists
