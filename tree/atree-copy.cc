// Parents, originals, parenthesis counts, and the operations that copy,
// overwrite and substitute nodes.
#include "core/opt.h"
#include "tree/aspects.h"
#include "tree/atree-internal.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree/sinfo-utils.h"

namespace Atree {

using namespace Sinfo::Nodes;
using namespace Internal;
using Types::Empty;

namespace {

// Node ids run from Empty up to Types::Node_High_Bound. Copy_Detached_Tree and Repoint_Children
// treat a raw field value in this window as a node reference.
bool In_Node_Window(int32_t V) {
  return V >= 0 && V <= Types::Node_High_Bound;
}

// A raw field value in First_List_Id..No_List is handled as a list reference; values in neither
// window are left as they are.
bool In_List_Window(int32_t V) {
  return V >= Types::First_List_Id && V <= Types::No_List;
}

// Copies the dynamic slots of From onto To's and From's header words onto
// To's (Offsets kept).
void Copy_Contents(Node_Id From, Node_Id To) {
  // The slot count comes from From's kind, so To must already own at least that many dynamic
  // slots. Only the three header words are copied, which carry the kind and the common flags,
  // while To's Offset keeps pointing at To's own slots.
  Move_Slots(First_Dynamic_Slot(From), First_Dynamic_Slot(To), Dynamic_Slot_Count(From));
  for (int K = 0; K <= 2; ++K) {
    Node_Offsets[To].Slot[K] = Node_Offsets[From].Slot[K];
  }
}

} // namespace

// ---------------------------------------------------------------------------
// Parents and originals

Node_Id Parent_Node(Node_Id N) {
  VURL_CHECK(N != Empty, "atree");
  // For a list member the parent is the one recorded on the containing list, not the link field;
  // for any other node the link field holds the parent id.
  if (Flag(N, F_IN_LIST)) {
    return Nlists::List_Parent(Nlists::Containing_List(N));
  }
  return static_cast<Node_Id>(Raw_Field(N, F_LINK));
}

void Set_Parent_Node(Node_Id N, Node_Id Parent) {
  VURL_CHECK(N != Empty, "atree");
  // Only nodes outside lists can be given a parent here; a list member's parent is whatever its
  // list records.
  VURL_CHECK(!Flag(N, F_IN_LIST), "atree");
  Set_Link(N, Parent);
}

Node_Id Original_Of(Node_Id N) {
  Check_Node_Access(N);
  return Orig_Nodes[N];
}

void Set_Original(Node_Id N, Node_Id Orig) {
  Check_Node_Write(N);
  Orig_Nodes[N] = Orig;
}

bool Differs_From_Original(Node_Id N) {
  // There is no access validation here, unlike Original_Of. A node starts as its own original, so
  // this is true only after Set_Original has pointed it at another node.
  return Orig_Nodes[N] != N;
}

bool Is_Rewrite_Inserted(Node_Id N) {
  return Rewrite_Ins(N);
}

void Mark_Rewrite_Inserted(Node_Id N) {
  Set_Rewrite_Ins(N, true);
}

void Copy_Source_Flag(Node_Id Target, Node_Id Source) {
  Set_Comes_From_Source(Target, Comes_From_Source(Source));
}

// ---------------------------------------------------------------------------
// Parenthesis counts

int32_t Parenthesis_Count(Node_Id N) {
  // Counts 0 to 2 live in the node itself; the small value 3 marks an overflow whose real count
  // sits in Paren_Counts, searched linearly by node. Example: 5 parentheses give a small count of
  // 3 plus the entry {N, 5}.
  const int32_t Small = Small_Paren_Count(N);
  if (Small < 3) {
    return Small;
  }
  for (int32_t I = Paren_Counts.First; I <= Paren_Counts.Last(); ++I) {
    if (Paren_Counts[I].Node == N) {
      return Paren_Counts[I].Count;
    }
  }
  // A small count of 3 with no table entry breaks that rule and raises Program_Error.
  Raise_Program_Error("atree", __LINE__);
}

void Set_Parenthesis_Count(Node_Id N, int32_t Count) {
  VURL_CHECK(Is_Subexpression(N), "atree");
  // Below 3 only the small count is written. Otherwise the marker 3 is set and an existing entry
  // for N is updated rather than duplicated; if there is none, one is appended.
  if (Count < 3) {
    Set_Small_Paren_Count(N, static_cast<Small_Paren_Count_Type>(Count));
    return;
  }
  Set_Small_Paren_Count(N, 3);
  for (int32_t I = Paren_Counts.First; I <= Paren_Counts.Last(); ++I) {
    if (Paren_Counts[I].Node == N) {
      Paren_Counts[I].Count = Count;
      return;
    }
  }
  Paren_Counts.Add_Item({N, Count});
}

void Copy_Parenthesis_Count(Node_Id Target, Node_Id Source) {
  // Only an overflowed count needs work, because the table is keyed by node id and Target has no
  // entry of its own. A small count must already match, or the check below fails.
  if (Is_Subexpression(Source) && Small_Paren_Count(Source) == 3) {
    Set_Parenthesis_Count(Target, Parenthesis_Count(Source));
  }
  VURL_CHECK(Parenthesis_Count(Target) == Parenthesis_Count(Source), "atree");
}

int32_t Paren_Counts_Last() {
  return Paren_Counts.Last();
}

// ---------------------------------------------------------------------------
// Copies

Node_Id Clone_Node(Node_Id Source) {
  // Ids up to Types::Error, which are the reserved Empty and Error nodes, are returned as they are
  // and never cloned.
  Check_Node_Access(Source);
  if (Source <= Types::Error) {
    return Source;
  }
  // A header entry and the dynamic slots are appended at the ends of Node_Offsets and Slots.
  // Offset is First - 3, so that word 3 of New maps to Slots[First]. Orig_Nodes grows in step, so
  // New starts as its own original.
  const Node_Id New = Next_Node_Id();
  const int32_t D = Node_Allocation_Size(Source);
  const int32_t First = Reserve_Slots(D);
  Node_Offsets[New].Offset = First - 3;
  Orig_Nodes.Add_Item(New);

  VURL_CHECK(Source != New, "atree");
  Copy_Contents(Source, New);

  Set_Check_Actuals(New, false);
  // As the table is keyed by node, an overflowed parenthesis count needs a fresh entry under New's
  // id.
  if (Is_Subexpression(Source) && Small_Paren_Count(Source) == 3) {
    Set_Parenthesis_Count(New, Parenthesis_Count(Source));
  }
  VURL_CHECK(Parenthesis_Count(New) == Parenthesis_Count(Source), "atree");

  Nlists::Extend_Link_Tables(New);
  // The report hook sees New while it still carries Source's list, link, rewrite and aspect flags;
  // they are reset just below.
  if (Report_Hook != nullptr) {
    Report_Hook(New, Source);
  }

  // The clone is left detached: outside any list, with no parent, not rewrite-inserted and without
  // aspects, whatever Source had.
  Set_In_List(New, false);
  Set_Link(New, Empty);
  Set_Rewrite_Ins(New, false);
  if (Is_Subexpression(Source)) {
    Set_Is_Overloaded(New, false);
  }
  Set_Has_Aspects(New, false);

  Mark_Ghost_If_Needed(New);
  Sinfo::Utils::Trace_New_Node(New);
  return New;
}

Node_Id Duplicate_Node(Node_Id Source) {
  if (Source == Empty) {
    return Empty;
  }
  const Node_Id New = Clone_Node(Source);
  if (New <= Types::Error) {
    return New;
  }
  // Children and child lists whose parent was Source are re-parented to New, so they are shared,
  // not copied, and now belong to the duplicate. New also takes Source's parent and, if Source had
  // been rewritten, its original.
  Repoint_Children(Source, New);
  Set_Parent_Node(New, Parent_Node(Source));
  if (Orig_Nodes[Source] != Source) {
    Set_Original(New, Orig_Nodes[Source]);
  }
  const Node_Kind K = Raw_Kind(Source);
  // When Opt::Move_Call_Actuals_On_Copy is set, a call's actuals list, if present, is set on New
  // as well; this is the same list, not a copy.
  if ((K == N_FUNCTION_CALL || K == N_PROCEDURE_CALL_STATEMENT) && Opt::Move_Call_Actuals_On_Copy) {
    const List_Id Actuals = Parameter_Associations(Source);
    if (Actuals != Nlists::No_List_Id) {
      Set_Parameter_Associations(New, Actuals);
    }
  }
  return New;
}

Entity_Id Fresh_Entity_Like(Entity_Id E) {
  VURL_CHECK(Raw_Is_Entity(E), "atree");
  // Only the kind, location and name are carried over; every other entity field starts as
  // Make_Entity leaves it.
  const Entity_Id New = Make_Entity(Raw_Kind(E), Sloc(E));
  Set_Chars(New, Chars(E));
  return New;
}

Node_Id Copy_Detached_Tree(Node_Id Source) {
  Check_Node_Access(Source);
  if (Source <= Types::Error) {
    return Source;
  }
  // Entities met anywhere in the tree are never copied field by field: each becomes a fresh entity
  // with the same kind, location and name.
  if (Raw_Is_Entity(Source)) {
    return Fresh_Entity_Like(Source);
  }
  const Node_Id New = Clone_Node(Source);
  VURL_CHECK(Raw_Kind(New) == Raw_Kind(Source), "atree");

  // Only the syntactic fields are copied deeply: a reference field shares
  // its node, so that linked pairs of nodes cannot make the copy recurse
  // without end.
  for (Tree_Field F : Fields_Of_Node_Kind(Raw_Kind(New))) {
    // The link field is skipped because Clone_Node has already set it to Empty. Non-syntactic
    // fields are skipped, so they keep Clone_Node's copy of Source's value and still share their
    // nodes.
    if (F == F_LINK || !Is_Syntactic_Field(F)) {
      continue;
    }
    VURL_CHECK(Field_Layout[F].Type_Only == NO_TYPE_ONLY, "atree");
    const int32_t W = Field_Layout[F].Offset;
    auto V = static_cast<int32_t>(Sinfo::Utils::Field_Word(Source, W));
    // A node child is copied recursively, and Empty copies to Empty. Only a child whose parent was
    // Source gives its copy New as parent; a copy of a child parented elsewhere stays detached.
    if (In_Node_Window(V)) {
      const Node_Id C = Copy_Detached_Tree(V);
      if (V != Empty && Parent_Node(V) == Source) {
        Set_Parent_Node(C, New);
      }
      V = C;
    } else if (In_List_Window(V)) {
      const List_Id C = Copy_Detached_List(V);
      if (V != Nlists::No_List_Id && Nlists::List_Parent(V) == Source) {
        Nlists::Set_List_Parent(C, New);
      }
      V = C;
    }
    // Values in neither window pass through unchanged.
    Sinfo::Utils::Set_Field_Word(New, W, static_cast<uint32_t>(V));
  }

  // The aspect specifications follow the copy.
  if (Aspects::Permits_By_Node_Kind[Raw_Kind(Source)] && Has_Aspects(Source)) {
    const List_Id Specs = Aspects::Specifications_Of(Source);
    if (Specs != Nlists::No_List_Id) {
      // The specification list is copied deeply, like any syntactic child list.
      Aspects::Set_Specifications(New, Copy_Detached_List(Specs));
    }
  }

  const Node_Kind K = Raw_Kind(New);
  // The copy carries no semantic results from Source. The entity or associated node is cleared for
  // N_EXPANDED_NAME through N_ATTRIBUTE_REFERENCE and for N_FREEZE_ENTITY, the Etype for kinds in
  // Etype_Kinds, and the Analyzed flag for every kind.
  if ((K >= N_EXPANDED_NAME && K <= N_ATTRIBUTE_REFERENCE) || K == N_FREEZE_ENTITY) {
    Set_Entity_Or_Associated_Node(New, Empty);
  }
  if (Etype_Kinds.Contains(K)) {
    Set_Etype(New, Empty);
  }
  Set_Analyzed(New, false);

  // An expanded name is turned into a selected component. These fields are zeroed first, so that
  // any of them the new kind lacks cannot make the vanishing-field check in Change_Kind_Sized
  // raise Program_Error.
  if (K == N_EXPANDED_NAME) {
    for (Tree_Field F :
         {F_CHARS, F_HAS_PRIVATE_VIEW, F_IS_ELABORATION_CHECKS_OK_NODE,
          F_IS_ELABORATION_WARNINGS_OK_NODE, F_IS_QORDA_MODE_ON_NODE, F_REDUNDANT_USE}) {
      Zero_Field(New, F);
    }
    Change_Kind_Sized(New, N_SELECTED_COMPONENT, Dynamic_Slot_Count(New));
  }
  return New;
}

List_Id Copy_Detached_List(List_Id List) {
  // The result is always a new list: No_List_Id yields an empty one, and members are copied in
  // order.
  const List_Id R = Nlists::Make_List();
  if (List == Nlists::No_List_Id) {
    return R;
  }
  for (Node_Id M = Nlists::First_Of_List(List); M != Empty; M = Nlists::Next_In_List(M)) {
    Nlists::Append_To_List(Raw_Is_Entity(M) ? Fresh_Entity_Like(M) : Copy_Detached_Tree(M), R);
  }
  return R;
}

void Copy_Slots_And_Header(Node_Id From, Node_Id To) {
  VURL_CHECK(From != To, "atree");
  Copy_Contents(From, To);
}

// Destination keeps its place in the tree. Its list membership and link are saved before the copy
// and written back after it, so it stays in the same list or under the same parent.
void Overwrite_Node(Node_Id Source, Node_Id Destination) {
  VURL_CHECK(Source != Destination, "atree");
  const bool In_List = Flag(Destination, F_IN_LIST);
  const uint32_t Link = Raw_Field(Destination, F_LINK);
  Sinfo::Utils::Trace_New_Node(Source);
  Sinfo::Utils::Trace_New_Node(Destination);

  const int32_t Src = Node_Allocation_Size(Source);
  const int32_t Dst = Node_Allocation_Size(Destination);
  // If Destination's slots are too small, its old slots and header are zeroed and it moves to new
  // slots at the end of Slots. Example: Slots.Last() = 100 and Src = 5 give Offset 98 and slots
  // 101 to 105, while the old slots stay behind, zeroed.
  if (Dst < Src) {
    const int32_t First = First_Dynamic_Slot(Destination);
    Zero_Slots(First, First + Dst - 1);
    Zero_Header(Destination);
    Node_Offsets[Destination].Offset = Slots.Last() - 2;
    Slots.Set_Last_Index(Slots.Last() + Src);
  }
  Copy_Contents(Source, Destination);

  Set_Flag(Destination, F_IN_LIST, In_List);
  Set_Raw_Field(Destination, F_LINK, Link);

  // As in Clone_Node, an overflowed parenthesis count needs its own table entry under
  // Destination's id.
  if (Is_Subexpression(Source) && Small_Paren_Count(Source) == 3) {
    Set_Parenthesis_Count(Destination, Parenthesis_Count(Source));
  }
  VURL_CHECK(Parenthesis_Count(Destination) == Parenthesis_Count(Source), "atree");
}

void Substitute_Keeping_Original(Node_Id Old, Node_Id New) {
  // New's contents go into Old's id, so every reference to Old now sees New's node. These
  // properties of Old are saved first and restored after the overwrite; the subexpression ones are
  // restored only when New is a subexpression.
  const bool Actuals = Check_Actuals(Old);
  const bool Ghost = Is_Ignored_Ghost_Node(Old);
  const bool Posted = Error_Posted(Old);
  const bool Had_Aspects = Has_Aspects(Old);
  const bool Old_Subexpression = Is_Subexpression(Old);
  const bool Freeze = Old_Subexpression && Must_Not_Freeze(Old);
  const int32_t Parens = Old_Subexpression ? Parenthesis_Count(Old) : 0;

  Sinfo::Utils::Trace_New_Node(Old);
  Sinfo::Utils::Trace_New_Node(New);
  VURL_CHECK(!Flag(New, F_IN_LIST) && !Raw_Is_Entity(Old) && !Raw_Is_Entity(New), "atree");

  // Only the first rewrite saves an original; once Old's original differs from Old, it is kept.
  // Example: rewriting A into B and then into C leaves A's original as the clone holding A's first
  // contents.
  if (Orig_Nodes[Old] == Old) {
    const Node_Id Sav = Clone_Node(Old);
    Orig_Nodes[Sav] = Sav;
    Set_Original(Old, Sav);
    // The original shares Old's aspect specifications, whose parent stays Old.
    const List_Id Specs = Had_Aspects ? Aspects::Specifications_Of(Old) : Nlists::No_List_Id;
    // Clone_Node cleared Sav's aspect flag, and setting the specifications on Sav would move the
    // list's parent to Sav, so the parent is set back to Old.
    if (Specs != Nlists::No_List_Id) {
      Aspects::Set_Specifications(Sav, Specs);
      Nlists::Set_List_Parent(Specs, Old);
    }
  }

  // Old keeps its list membership and link through Overwrite_Node, so it stays where it was in the
  // tree.
  Overwrite_Node(New, Old);

  Set_Error_Posted(Old, Posted);
  Set_Has_Aspects(Old, Had_Aspects);
  Set_Check_Actuals(Old, Actuals);
  Set_Is_Ignored_Ghost_Node(Old, Ghost);

  if (Is_Subexpression(New)) {
    Set_Parenthesis_Count(Old, Parens);
    Set_Must_Not_Freeze(Old, Freeze);
  }

  // Children parented to New move to Old, which now holds New's fields; New itself is left
  // allocated with its contents.
  Repoint_Children(New, Old);

  if (Report_Hook != nullptr) {
    Report_Hook(Old, New);
  }
  // Unlike Replace_In_Place, this also calls the rewrite hook.
  if (Rewrite_Hook != nullptr) {
    Rewrite_Hook(Old, New);
  }
}

void Replace_In_Place(Node_Id Old, Node_Id New) {
  // Old takes New's contents as in Substitute_Keeping_Original, but no original is kept: Old
  // becomes its own original and New is wiped.
  const bool Posted = Error_Posted(Old);
  const bool Had_Aspects = Has_Aspects(Old);
  const bool From_Source = Comes_From_Source(Old);
  Sinfo::Utils::Trace_New_Node(Old);
  Sinfo::Utils::Trace_New_Node(New);
  VURL_CHECK(!Flag(New, F_IN_LIST) && Old != New && !Raw_Is_Entity(Old) && !Raw_Is_Entity(New),
             "atree");

  Overwrite_Node(New, Old);
  Set_Error_Posted(Old, Posted);
  Set_Has_Aspects(Old, Had_Aspects);
  Set_Comes_From_Source(Old, From_Source);
  Repoint_Children(New, Old);

  // New's dynamic slot count is read while its header still gives its kind; once Zero_Header has
  // run it can no longer be derived. Afterwards New's id points at Discarded_Offset with a zeroed
  // header.
  const int32_t First = First_Dynamic_Slot(New);
  Zero_Slots(First, First + Dynamic_Slot_Count(New) - 1);
  Zero_Header(New);
  Node_Offsets[New].Offset = Discarded_Offset;

  Set_Original(Old, Old);
  if (Report_Hook != nullptr) {
    Report_Hook(Old, New);
  }
}

void Swap_Entities(Entity_Id E1, Entity_Id E2) {
  Check_Node_Write(E1);
  Check_Node_Write(E2);
  VURL_CHECK(Raw_Is_Entity(E1) && Raw_Is_Entity(E2) && !Flag(E1, F_IN_LIST) && !Flag(E2, F_IN_LIST),
             "atree");
  // Whole header records are swapped, Offset included, so the two ids exchange all their fields
  // and slots without moving any slot.
  const Node_Header Saved = Node_Offsets[E1];
  Node_Offsets[E1] = Node_Offsets[E2];
  Node_Offsets[E2] = Saved;

  // The parents are read after the swap, so P1 is the parent of the contents that were E2's. Its
  // defining identifier becomes E1, the id that now carries those contents, and likewise P2 gets
  // E2. This is done only when both parents exist.
  const Node_Id P1 = Parent_Node(E1);
  const Node_Id P2 = Parent_Node(E2);
  if (P1 != Empty && P2 != Empty) {
    Set_Defining_Identifier(P1, E1);
    Set_Defining_Identifier(P2, E2);
  }
  Sinfo::Utils::Trace_New_Node(E1);
  Sinfo::Utils::Trace_New_Node(E2);
}

void Repoint_Children(Node_Id Ref, Node_Id Fix) {
  // Only Node_Id and List_Id fields are examined. A child moves from Ref to Fix only if Ref is its
  // recorded parent, so references to nodes parented elsewhere stay as they are.
  VURL_CHECK(Raw_Kind(Ref) == Raw_Kind(Fix), "atree");
  for (Tree_Field F : Fields_Of_Node_Kind(Raw_Kind(Fix))) {
    const Field_Value_Kind K = Field_Layout[F].Kind;
    if (K != NODE_ID_FIELD && K != LIST_ID_FIELD) {
      continue;
    }
    const auto V = static_cast<int32_t>(Node_Slot(Fix, Field_Layout[F].Offset));
    if (In_Node_Window(V)) {
      // List members are skipped, since their parent comes from their list, which is re-parented
      // when its own field is met.
      if (V != Empty && !Flag(V, F_IN_LIST) && Parent_Node(V) == Ref) {
        Set_Parent_Node(V, Fix);
      }
    } else if (In_List_Window(V) && V != Nlists::No_List_Id && Nlists::List_Parent(V) == Ref) {
      Nlists::Set_List_Parent(V, Fix);
    }
  }
}

} // namespace Atree
