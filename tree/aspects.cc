/*
 * Keeps each node's list of aspect specifications in a chained hash table keyed by the node, with
 * the node's Has_Aspects flag saying whether to look there at all. A second table maps aspect
 * names to kinds and is filled by Initialize, which must run before any lookup by name. Setting,
 * dropping, transferring, exchanging and moving lists keep three things in step: the flag, the
 * table entry and the list's parent. Find_Specification searches an entity's representation items
 * first and then the specification list of its declaration.
 */
#include "tree/aspects.h"

#include "core/htable.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"

namespace Aspects {

using namespace Sinfo::Nodes;
using Types::Empty;
using Types::No_List;

namespace {

// The specification lists by node: chained buckets of (node, list) cells.
class Specification_Map {
public:
  // The constexpr constructor lets the table be constinit; copying is deleted because the map owns
  // its cells and frees them in Reset and Remove.
  constexpr Specification_Map() = default;
  Specification_Map(const Specification_Map&) = delete;
  Specification_Map& operator=(const Specification_Map&) = delete;

  // Walks the bucket's chain; a node that was never set, or has been removed, gives No_List.
  List_Id Get(Node_Id N) const {
    for (const Cell* C = Buckets[Node_Hash(N)]; C != nullptr; C = C->Next) {
      if (C->Key == N) {
        return C->Value;
      }
    }
    return No_List;
  }

  // An existing entry for N is overwritten in place; otherwise a new cell is pushed at the head of
  // its bucket, so each node has at most one cell.
  void Set(Node_Id N, List_Id L) {
    Cell*& Head = Buckets[Node_Hash(N)];
    for (Cell* C = Head; C != nullptr; C = C->Next) {
      if (C->Key == N) {
        C->Value = L;
        return;
      }
    }
    Head = new Cell{N, L, Head};
  }

  // P points at the link that holds the current cell, so a match is spliced out by rewriting that
  // link; a node with no cell leaves the table unchanged.
  void Remove(Node_Id N) {
    for (Cell** P = &Buckets[Node_Hash(N)]; *P != nullptr; P = &(*P)->Next) {
      if ((*P)->Key == N) {
        Cell* Gone = *P;
        *P = Gone->Next;
        delete Gone;
        return;
      }
    }
  }

  // Frees every cell and leaves each bucket null, so the map can be filled again.
  void Reset() {
    for (Cell*& Head : Buckets) {
      while (Head != nullptr) {
        Cell* Next = Head->Next;
        delete Head;
        Head = Next;
      }
    }
  }

private:
  struct Cell {
    Node_Id Key;
    List_Id Value;
    Cell* Next;
  };
  std::array<Cell*, Node_Buckets> Buckets{};
};

// Both tables are constant-initialised empty, so they exist before any dynamic initialisation;
// Initialize still resets them.
constinit Specification_Map Specifications_Table;
constinit HTable::Simple_HTable<Name_Buckets, Aspect_Kind, NO_ASPECT, Name_Id> Kind_By_Name;

// The stub and proper body kinds that All_Body_Aspects requires of its node.
bool Is_Body_Kind(Node_Kind K) {
  switch (K) {
  case N_PACKAGE_BODY_STUB:
  case N_PROTECTED_BODY_STUB:
  case N_SUBPROGRAM_BODY_STUB:
  case N_TASK_BODY_STUB:
  case N_PACKAGE_BODY:
  case N_SUBPROGRAM_BODY:
  case N_PROTECTED_BODY:
  case N_TASK_BODY:
  case N_ENTRY_BODY:
    return true;
  default:
    return false;
  }
}

void Require_Specification(Node_Id Spec) {
  VURL_CHECK(Nkind(Spec) == N_ASPECT_SPECIFICATION, "aspects");
}

} // namespace

void Initialize() {
  Specifications_Table.Reset();
  Kind_By_Name.Reset();
  // Entry 0 maps No_Name to NO_ASPECT, which Get already returns for any name that is not entered.
  for (int A = 0; A < Number_Of_Aspects; ++A) {
    Kind_By_Name.Set(Aspect_Names[A], static_cast<Aspect_Kind>(A));
  }
}

// Spreads node ids over 0 to 510, the buckets of Specification_Map.
uint32_t Node_Hash(Node_Id N) {
  return Types::Hash_Mod(N, Node_Buckets);
}

uint32_t Name_Hash(Name_Id N) {
  return Types::Hash_Mod(N, Name_Buckets);
}

// ---------------------------------------------------------------------------
// Specification lists

List_Id Specifications_Of(Node_Id N) {
  // The flag is tested first, so a node whose Has_Aspects is false gives No_List without a table
  // lookup.
  if (!Has_Aspects(N)) {
    return No_List;
  }
  return Specifications_Table.Get(N);
}

bool Permits_Specifications(Node_Id N) {
  VURL_CHECK(N != Empty, "aspects");
  return Permits_By_Node_Kind[Nkind(N)];
}

// Preconditions: N's kind permits aspects, N has no list yet, and L is a real list; afterwards L's
// parent is N.
void Set_Specifications(Node_Id N, List_Id L) {
  VURL_CHECK(Permits_Specifications(N), "aspects");
  VURL_CHECK(!Has_Aspects(N), "aspects");
  VURL_CHECK(L != No_List, "aspects");
  Set_Has_Aspects(N, true);
  Nlists::Set_List_Parent(L, N);
  Specifications_Table.Set(N, L);
}

void Drop_Specifications(Node_Id N) {
  if (Has_Aspects(N)) {
    Specifications_Table.Remove(N);
    Set_Has_Aspects(N, false);
  }
}

// To must have no list, and To's kind is checked by Set_Specifications; when From has no list, To
// is left as it was. The list is reparented to To before From's entry and flag are cleared.
void Transfer_Specifications(Node_Id From, Node_Id To) {
  VURL_CHECK(!Has_Aspects(To), "aspects");
  if (!Has_Aspects(From)) {
    return;
  }
  Set_Specifications(To, Specifications_Of(From));
  Specifications_Table.Remove(From);
  Set_Has_Aspects(From, false);
}

// Nothing happens unless both nodes have aspects, so a node with aspects is never swapped with one
// that has none. Both flags stay set, and each list's parent is moved to its new node.
void Exchange_Specifications(Node_Id N1, Node_Id N2) {
  VURL_CHECK(Permits_Specifications(N1), "aspects");
  VURL_CHECK(Permits_Specifications(N2), "aspects");
  if (!Has_Aspects(N1) || !Has_Aspects(N2)) {
    return;
  }
  const List_Id L1 = Specifications_Of(N1);
  const List_Id L2 = Specifications_Of(N2);
  if (L1 != No_List) {
    Nlists::Set_List_Parent(L1, N2);
  }
  if (L2 != No_List) {
    Nlists::Set_List_Parent(L2, N1);
  }
  Specifications_Table.Set(N1, L2);
  Specifications_Table.Set(N2, L1);
}

void Move_Selected_Specifications(Node_Id From, Node_Id To) {
  if (!Has_Aspects(From)) {
    return;
  }
  // A subprogram body stub with no spec moves only body aspects and Pre or Precondition. A node
  // originally a single protected or task declaration moves only those in
  // Single_Concurrent_Movable. Any other node moves everything.
  enum { STUB_WITHOUT_SPEC, SINGLE_CONCURRENT, ANY } Rule = ANY;
  if (Nkind(From) == N_SUBPROGRAM_BODY_STUB && Corresponding_Spec_Of_Stub(From) == Empty) {
    Rule = STUB_WITHOUT_SPEC;
  } else {
    const Node_Kind K = Nkind(Atree::Original_Of(From));
    if (K == N_SINGLE_PROTECTED_DECLARATION || K == N_SINGLE_TASK_DECLARATION) {
      Rule = SINGLE_CONCURRENT;
    }
  }

  Node_Id Spec = Nlists::First_Of_List(Specifications_Of(From));
  while (Spec != Empty) {
    // Next is read before Spec is unlinked, since Remove_Member takes it out of its list.
    const Node_Id Next = Nlists::Next_In_List(Spec);
    bool Move = true;
    if (Rule != ANY) {
      // Under a restricted rule, a specification whose identifier names no aspect is never moved.
      const Aspect_Kind A = Names_An_Aspect(Spec) ? Kind_Of_Specification(Spec) : NO_ASPECT;
      Move = A != NO_ASPECT && (Rule == STUB_WITHOUT_SPEC
                                    ? Body_Aspect[A] || A == ASPECT_PRE || A == ASPECT_PRECONDITION
                                    : Single_Concurrent_Movable[A]);
    }
    if (Move) {
      // To gets a list only when its first specification is moved, so a move that selects nothing
      // leaves To without aspects.
      List_Id Target;
      if (Has_Aspects(To)) {
        Target = Specifications_Of(To);
      } else {
        Target = Nlists::Make_List();
        Set_Specifications(To, Target);
        Set_Has_Aspects(To, true);
      }
      Nlists::Remove_Member(Spec);
      Nlists::Append_To_List(Spec, Target);
    }
    Spec = Next;
  }

  // If every specification was moved, From's empty list is dropped and its flag cleared.
  if (Nlists::List_Is_Empty(Specifications_Of(From))) {
    Drop_Specifications(From);
  }
}

// ---------------------------------------------------------------------------
// Aspects by name

Aspect_Kind Kind_Of_Name(Name_Id Name) {
  // A name that is not an aspect gives NO_ASPECT.
  return Kind_By_Name.Get(Name);
}

Aspect_Kind Kind_Of_Specification(Node_Id Spec) {
  Require_Specification(Spec);
  return Kind_Of_Name(Chars(Identifier(Spec)));
}

bool Is_Aspect_Name(Name_Id Name) {
  return Kind_By_Name.Get(Name) != NO_ASPECT;
}

bool Names_An_Aspect(Node_Id Spec) {
  Require_Specification(Spec);
  return Is_Aspect_Name(Chars(Identifier(Spec)));
}

// Different spellings of one aspect compare equal here, since Canonical_Kind maps them to the same
// kind.
bool Same_Canonical_Kind(Aspect_Kind A1, Aspect_Kind A2) {
  return Canonical_Kind[A1] == Canonical_Kind[A2];
}

bool In_Eight_Aspect_Subset(Aspect_Kind A) {
  return Eight_Aspect_Subset[A];
}

bool All_Body_Aspects(Node_Id N) {
  VURL_CHECK(Has_Aspects(N), "aspects");
  VURL_CHECK(Is_Body_Kind(Nkind(N)), "aspects");
  for (Node_Id Spec = Nlists::First_Of_List(Specifications_Of(N)); Spec != Empty;
       Spec = Nlists::Next_In_List(Spec)) {
    if (!Names_An_Aspect(Spec) || !Body_Aspect[Kind_Of_Specification(Spec)]) {
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// The specification that applies to an entity

Node_Id Find_Specification(Entity_Id E, Aspect_Kind A, bool Class_Present) {
  namespace EU = Einfo::Utils;
  // For a type, Id may move to the base type, then to the root type if it is class-wide, then to
  // the private type's full view, each step only as the aspect's property tables allow.
  Entity_Id Id = E;
  if (EU::Kind_Is_Type(Id)) {
    if (Look_Through_Base_Type[A]) {
      Id = EU::Base_Type_Of(Id);
    }
    if (EU::Kind_Is_Class_Wide(Id) && Look_Through_Root_Type[A]) {
      Id = EU::Root_Type_Of(Id);
    }
    if (EU::Kind_Is_Private_Type(Id) && Einfo::Entities::Full_View(Id) != Empty &&
        !Stay_On_Partial_View[A]) {
      Id = Einfo::Entities::Full_View(Id);
    }
  }

  for (Node_Id Item = Einfo::Entities::First_Rep_Item(Id); Item != Empty;
       Item = Next_Rep_Item(Item)) {
    // A representation item matches only if it is an aspect specification of kind A whose
    // Class_Present equals the one asked for.
    if (Nkind(Item) == N_ASPECT_SPECIFICATION && Kind_Of_Specification(Item) == A &&
        Sinfo::Nodes::Class_Present(Item) == Class_Present) {
      return Item;
    }
  }

  // The declaration is E's parent, or one level further up if that parent's kind cannot carry
  // aspects; a parentless entity gives Empty.
  Node_Id Decl = Atree::Parent_Node(Id);
  if (Decl == Empty) {
    return Empty;
  }
  if (!Permits_Specifications(Decl)) {
    Decl = Atree::Parent_Node(Decl);
    if (!Permits_Specifications(Decl)) {
      return Empty;
    }
  }
  for (Node_Id Spec = Nlists::First_Of_List(Specifications_Of(Decl)); Spec != Empty;
       Spec = Nlists::Next_In_List(Spec)) {
    // A specification naming no aspect yields NO_ASPECT here, which a real A never equals, so it
    // is passed over.
    if (Kind_Of_Specification(Spec) == A && Sinfo::Nodes::Class_Present(Spec) == Class_Present) {
      return Spec;
    }
  }
  return Empty;
}

bool Has_Specification(Entity_Id E, Aspect_Kind A, bool Class_Present) {
  return Find_Specification(E, A, Class_Present) != Empty;
}

Node_Id Find_Value(Entity_Id E, Aspect_Kind A, bool Class_Present) {
  const Node_Id Spec = Find_Specification(E, A, Class_Present);
  if (Spec == Empty) {
    return Empty;
  }
  // For Default_Iterator the value is the expression of the specification's Aspect_Rep_Item, not
  // of the specification itself.
  if (A == ASPECT_DEFAULT_ITERATOR) {
    return Expression(Aspect_Rep_Item(Spec));
  }
  return Expression(Spec);
}

} // namespace Aspects
