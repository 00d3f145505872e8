// Declarations of entities, the entity chains of scopes (components,
// discriminants, formals, entries, literals), and the representation items
// and contract pragmas attached to entities.
#include "core/err_vars.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree/sinfo-utils.h"

#include <array>
#include <string>

namespace Einfo::Utils {

using namespace Einfo::Entities;
namespace SN = Sinfo::Nodes;
using Snames::Attribute_Id;
using Snames::Pragma_Id;
using Types::Empty;

namespace {

// Inclusive range test on the declaration order of Entity_Kind, so any kind declared between First
// and Last passes too.
bool In(Entity_Kind K, Entity_Kind First, Entity_Kind Last) {
  return K >= First && K <= Last;
}

bool Is_Formal_Kind(Entity_Kind K) {
  return In(K, E_OUT_PARAMETER, E_IN_PARAMETER);
}

// The kinds whose formals can be asked for; generic subprograms only when
// With_Generics.
bool Has_Formals_Kind(Entity_Kind K, bool With_Generics) {
  // Enumeration literals pass here so that the formal queries accept them, and each query then
  // returns Empty or 0 for them.
  return (With_Generics && In(K, E_GENERIC_FUNCTION, E_GENERIC_PROCEDURE)) ||
         In(K, E_ENUMERATION_LITERAL, E_ENTRY) || K == E_SUBPROGRAM_TYPE || K == E_ENTRY_FAMILY ||
         K == E_SUBPROGRAM_BODY;
}

// The first entity from E on (E included) whose kind passes Accept.
template <typename Test> Entity_Id First_From(Entity_Id E, Test Accept) {
  // Empty comes back when no entity from E to the end of the chain passes Accept, and also when E
  // itself is Empty.
  Entity_Id C = E;
  while (C != Empty && !Accept(Ekind(C))) {
    C = SN::Next_Entity(C);
  }
  return C;
}

bool Is_Component(Entity_Kind K) {
  return K == E_COMPONENT;
}

bool Is_Component_Or_Discriminant(Entity_Kind K) {
  return K == E_COMPONENT || K == E_DISCRIMINANT;
}

// The chain of pragmas that starts at First, along Next_Pragma.
Node_Id Find_Pragma(Node_Id First, Pragma_Id Id, bool Class_Wide_Only) {
  for (Node_Id P = First; P != Empty; P = SN::Next_Pragma(P)) {
    if (SN::Nkind(P) == SN::N_PRAGMA &&
        Snames::Pragma_Of_Name(SN::Chars(SN::Pragma_Identifier(P))) == Id &&
        (!Class_Wide_Only || SN::Class_Present(P))) {
      return P;
    }
  }
  return Empty;
}

// The first representation item of E that satisfies Accept.
template <typename Test> Node_Id Find_Rep_Item(Entity_Id E, Test Accept) {
  // The scan follows Next_Rep_Item from the newest pushed item, so when two items match, the one
  // pushed later is found.
  for (Node_Id N = First_Rep_Item(E); N != Empty; N = SN::Next_Rep_Item(N)) {
    if (Accept(N)) {
      return N;
    }
  }
  return Empty;
}

bool Has_Mapped_Pragma(Entity_Id T, Types::Name_Id Name) {
  return Find_Rep_Item(T, [Name](Node_Id N) {
           return SN::Nkind(N) == SN::N_PRAGMA && Sinfo::Utils::Mapped_Pragma_Name(N) == Name;
         }) != Empty;
}

constexpr Pragma_Id Classification_Pragmas[] = {Snames::PRAGMA_ABSTRACT_STATE,
                                                Snames::PRAGMA_ASYNC_READERS,
                                                Snames::PRAGMA_ASYNC_WRITERS,
                                                Snames::PRAGMA_ATTACH_HANDLER,
                                                Snames::PRAGMA_CONSTANT_AFTER_ELABORATION,
                                                Snames::PRAGMA_DEPENDS,
                                                Snames::PRAGMA_EFFECTIVE_READS,
                                                Snames::PRAGMA_EFFECTIVE_WRITES,
                                                Snames::PRAGMA_EXTENSIONS_VISIBLE,
                                                Snames::PRAGMA_GLOBAL,
                                                Snames::PRAGMA_INITIAL_CONDITION,
                                                Snames::PRAGMA_INITIALIZES,
                                                Snames::PRAGMA_INTERRUPT_HANDLER,
                                                Snames::PRAGMA_NO_CACHING,
                                                Snames::PRAGMA_PART_OF,
                                                Snames::PRAGMA_REFINED_DEPENDS,
                                                Snames::PRAGMA_REFINED_GLOBAL,
                                                Snames::PRAGMA_REFINED_STATE,
                                                Snames::PRAGMA_VOLATILE_FUNCTION};
constexpr Pragma_Id Test_Case_Pragmas[] = {
    Snames::PRAGMA_CONTRACT_CASES, Snames::PRAGMA_SUBPROGRAM_VARIANT, Snames::PRAGMA_TEST_CASE};
constexpr Pragma_Id Pre_Post_Pragmas[] = {Snames::PRAGMA_POSTCONDITION, Snames::PRAGMA_PRECONDITION,
                                          Snames::PRAGMA_REFINED_POST};

constexpr int Number_Of_Pragma_Ids = Snames::UNKNOWN_PRAGMA + 1;

constexpr auto Pragma_Groups = [] {
  std::array<Pragma_Group, Number_Of_Pragma_Ids> T{};
  T.fill(REP_ITEM);
  for (Pragma_Id P : Classification_Pragmas) {
    T[P] = CLASSIFICATION;
  }
  for (Pragma_Id P : Test_Case_Pragmas) {
    T[P] = TEST_CASE;
  }
  for (Pragma_Id P : Pre_Post_Pragmas) {
    T[P] = PRE_POST;
  }
  return T;
}();

} // namespace

// ---------------------------------------------------------------------------
// Declarations

Node_Id Declaration_Node(Entity_Id E) {
  Node_Id P = E;
  // An incomplete type with a full view is resolved through the full view's parent, so its
  // declaration is the full declaration.
  if (Ekind(E) == E_INCOMPLETE_TYPE && Full_View(E) != Empty) {
    P = Full_View(E);
  }
  for (;;) {
    // Climbs past selected components and expanded names, and past defining program unit names for
    // child units, up to the first enclosing node that can declare E.
    P = Atree::Parent_Node(P);
    const SN::Node_Kind K = SN::Nkind(P);
    if (K == SN::N_SELECTED_COMPONENT || K == SN::N_EXPANDED_NAME ||
        (K == SN::N_DEFINING_PROGRAM_UNIT_NAME && Is_Child_Unit(E))) {
      continue;
    }
    break;
  }
  // An itype has a declaration only when its parent is a full type or subtype declaration; any
  // other parent yields Empty.
  if (Is_Itype(E) && SN::Nkind(P) != SN::N_FULL_TYPE_DECLARATION &&
      SN::Nkind(P) != SN::N_SUBTYPE_DECLARATION) {
    P = Empty;
  }
  switch (SN::Nkind(P)) {
  // These parents hold an entity without declaring it, so the result is Empty.
  case SN::N_ASSIGNMENT_STATEMENT:
  case SN::N_INTEGER_LITERAL:
  case SN::N_PROCEDURE_CALL_STATEMENT:
  case SN::N_TYPE_CONVERSION:
  case SN::N_SUBTYPE_INDICATION:
    P = Empty;
    break;
  default:
    break;
  }
  // The kind check is skipped once serious errors were reported, because a tree broken by errors
  // may leave E under an unexpected parent.
  if (Err_Vars::Serious_Errors == 0 && P != Empty &&
      !SN::Node_In_Class(P, SN::Declaring_Node_Kinds)) {
    throw Types::Assertion_Failure("Declaration_Node incorrect kind: " +
                                   std::string(SN::Image(SN::Nkind(P))));
  }
  return P;
}

Entity_Id Entry_Index_Type_Of(Entity_Id E) {
  VURL_CHECK(Ekind(E) == E_ENTRY_FAMILY, "einfo-utils");
  // The family's parent node carries the discrete subtype definition, and its type is the index
  // type.
  return SN::Etype(SN::Discrete_Subtype_Definition(Atree::Parent_Node(E)));
}

// ---------------------------------------------------------------------------
// Entity chains

void Append_To_Scope(Entity_Id E, Entity_Id S) {
  // The chain is doubly linked and the scope keeps both ends; an empty scope (Last_Entity Empty)
  // makes E both first and last.
  const Entity_Id L = Last_Entity(S);
  SN::Set_Scope(E, S);
  Set_Prev_Entity(E, Empty);
  if (L == Empty) {
    Set_First_Entity(S, E);
  } else {
    Set_Prev_Entity(E, L);
    SN::Set_Next_Entity(L, E);
  }
  // Clearing Next keeps E as the chain's end even if it was linked elsewhere before.
  SN::Set_Next_Entity(E, Empty);
  Set_Last_Entity(S, E);
}

void Link_Entities(Entity_Id A, Entity_Id B) {
  // B may be Empty to end the chain at A; the scope's First_Entity and Last_Entity are not updated
  // here.
  if (B != Empty) {
    Set_Prev_Entity(B, A);
  }
  SN::Set_Next_Entity(A, B);
}

void Remove_From_Scope(Entity_Id E) {
  // Neighbours and scope ends are read before E's own links are cleared below.
  const Entity_Id N = SN::Next_Entity(E);
  const Entity_Id P = Prev_Entity(E);
  const Entity_Id S = SN::Scope(E);
  const Entity_Id First = First_Entity(S);
  const Entity_Id Last = Last_Entity(S);

  Set_Prev_Entity(E, Empty);
  SN::Set_Next_Entity(E, Empty);

  // Four cases: the only entity, the first, the last, or one in the middle; each keeps the scope
  // ends and both link directions consistent.
  if (E == First && E == Last) {
    Set_First_Entity(S, Empty);
    Set_Last_Entity(S, Empty);
  } else if (E == First) {
    Set_First_Entity(S, N);
    Set_Prev_Entity(N, Empty);
  } else if (E == Last) {
    Set_Last_Entity(S, P);
    SN::Set_Next_Entity(P, Empty);
  } else {
    if (N != Empty) {
      Set_Prev_Entity(N, P);
    }
    SN::Set_Next_Entity(P, N);
  }
}

// Cuts the chain after E: the old successor loses its back link, but the scope's Last_Entity is
// left as it was.
void Unlink_Next_Entity(Entity_Id E) {
  const Entity_Id N = SN::Next_Entity(E);
  if (N != Empty) {
    Set_Prev_Entity(N, Empty);
  }
  SN::Set_Next_Entity(E, Empty);
}

Entity_Id First_Component_Of(Entity_Id T) {
  VURL_CHECK(In(Ekind(T), E_CLASS_WIDE_TYPE, E_PROTECTED_SUBTYPE), "einfo-utils");
  // Entities of other kinds, such as discriminants or itypes, are skipped; Empty when the type has
  // no component.
  return First_From(First_Entity(T), Is_Component);
}

Entity_Id First_Component_Or_Discriminant_Of(Entity_Id T) {
  VURL_CHECK(In(Ekind(T), E_CLASS_WIDE_TYPE, E_PROTECTED_SUBTYPE) || Has_Discriminants(T),
             "einfo-utils");
  return First_From(First_Entity(T), Is_Component_Or_Discriminant);
}

Entity_Id Next_Component_Of(Entity_Id C) {
  // Scanning starts after C, so C itself is never returned; the chain is not limited to the type's
  // own entities.
  return First_From(SN::Next_Entity(C), Is_Component);
}

void Next_Component_Of_In_Place(Entity_Id& C) {
  C = Next_Component_Of(C);
}

Entity_Id Next_Component_Or_Discriminant_Of(Entity_Id C) {
  return First_From(SN::Next_Entity(C), Is_Component_Or_Discriminant);
}

void Next_Component_Or_Discriminant_Of_In_Place(Entity_Id& C) {
  C = Next_Component_Or_Discriminant_Of(C);
}

Entity_Id Following_Discriminant(Entity_Id D) {
  VURL_CHECK(Ekind(D) == E_DISCRIMINANT, "einfo-utils");
  const bool Hidden = Is_Completely_Hidden(D);
  // Itypes between discriminants are skipped, but any other non-discriminant entity ends the
  // search, since discriminants are expected to be contiguous.
  for (Entity_Id C = SN::Next_Entity(D); C != Empty; C = SN::Next_Entity(C)) {
    if (Ekind(C) == E_DISCRIMINANT) {
      // A discriminant is returned only when its Is_Completely_Hidden flag equals D's, so hidden
      // and visible discriminants form separate sequences.
      if (Is_Completely_Hidden(C) == Hidden) {
        return C;
      }
    } else if (!Is_Itype(C)) {
      return Empty;
    }
  }
  return Empty;
}

void Advance_To_Following_Discriminant(Entity_Id& D) {
  D = Following_Discriminant(D);
}

Entity_Id First_Formal_Of(Entity_Id S) {
  const Entity_Kind K = Ekind(S);
  VURL_CHECK(Has_Formals_Kind(K, true), "einfo-utils");
  if (K == E_ENUMERATION_LITERAL) {
    return Empty;
  }
  const Entity_Id F = First_Entity(S);
  // For non-generic kinds the formals must head the entity chain; if the first entity is not a
  // formal there are none.
  if (F == Empty || Is_Formal_Kind(Ekind(F))) {
    return F;
  }
  // For generic subprograms other entities can precede the formals, so the chain is searched.
  if (In(K, E_GENERIC_FUNCTION, E_GENERIC_PROCEDURE)) {
    return First_From(F, Is_Formal_Kind);
  }
  return Empty;
}

Entity_Id First_Formal_With_Extras_Of(Entity_Id S) {
  const Entity_Kind K = Ekind(S);
  VURL_CHECK(Has_Formals_Kind(K, true), "einfo-utils");
  if (K == E_ENUMERATION_LITERAL) {
    return Empty;
  }
  const Entity_Id F = First_Formal_Of(S);
  // When there is no ordinary formal, the walk starts directly at the extra formals.
  return F != Empty ? F : Extra_Formals(S);
}

Entity_Id Next_Formal_Of(Entity_Id F) {
  // Internal entities between formals are skipped, but the first non-internal non-formal ends the
  // list.
  for (Entity_Id C = SN::Next_Entity(F); C != Empty; C = SN::Next_Entity(C)) {
    if (Is_Formal_Kind(Ekind(C))) {
      return C;
    }
    if (!Is_Internal(C)) {
      return Empty;
    }
  }
  return Empty;
}

void Next_Formal_Of_In_Place(Entity_Id& F) {
  F = Next_Formal_Of(F);
}

Entity_Id Next_Formal_With_Extras_Of(Entity_Id F) {
  // An extra formal linked from F comes before the next ordinary formal.
  const Entity_Id X = Extra_Formal(F);
  return X != Empty ? X : Next_Formal_Of(F);
}

void Next_Formal_With_Extras_Of_In_Place(Entity_Id& F) {
  F = Next_Formal_With_Extras_Of(F);
}

Entity_Id Last_Formal_Of(Entity_Id S) {
  const Entity_Kind K = Ekind(S);
  // Generic subprograms fail this kind check, unlike in First_Formal_Of.
  VURL_CHECK(Has_Formals_Kind(K, false), "einfo-utils");
  if (K == E_ENUMERATION_LITERAL) {
    return Empty;
  }
  Entity_Id Last = Empty;
  // Walks the whole list since the chain keeps no pointer to the last formal.
  for (Entity_Id F = First_Formal_Of(S); F != Empty; F = Next_Formal_Of(F)) {
    Last = F;
  }
  return Last;
}

int32_t Formal_Count(Entity_Id S) {
  int32_t Count = 0;
  // No kind check here; a kind for which First_Formal_Of returns Empty gives 0.
  for (Entity_Id F = First_Formal_Of(S); F != Empty; F = Next_Formal_Of(F)) {
    ++Count;
  }
  return Count;
}

Entity_Kind Formal_Mode_Of(Entity_Id F) {
  return Ekind(F);
}

int32_t Entry_Count(Entity_Id T) {
  // Entries and entry families are each counted once; a family counts as one however many members
  // it has.
  VURL_CHECK(In(Ekind(T), E_TASK_TYPE, E_PROTECTED_SUBTYPE), "einfo-utils");
  int32_t Count = 0;
  for (Entity_Id C = First_Entity(T); C != Empty; C = SN::Next_Entity(C)) {
    if (In(Ekind(C), E_ENTRY, E_ENTRY_FAMILY)) {
      ++Count;
    }
  }
  return Count;
}

Node_Id Next_Literal_Of(Node_Id L) {
  VURL_CHECK(SN::Node_In_Class(L, SN::Defining_Kinds), "einfo-utils");
  // Literals are linked in a node list, not through Next_Entity, so the list successor is used.
  return Nlists::Next_In_List(L);
}

void Next_Literal_Of_In_Place(Node_Id& L) {
  L = Next_Literal_Of(L);
}

// ---------------------------------------------------------------------------
// Representation items and pragmas

Node_Id Attribute_Clause_For(Entity_Id E, Attribute_Id Id) {
  // The attribute is identified from the clause's own name, so only clauses for attribute Id
  // match.
  return Find_Rep_Item(E, [Id](Node_Id N) {
    return SN::Nkind(N) == SN::N_ATTRIBUTE_DEFINITION_CLAUSE &&
           Snames::Attribute_Of_Name(SN::Chars(N)) == Id;
  });
}

Node_Id Address_Clause_Of(Entity_Id E) {
  return Attribute_Clause_For(E, Snames::ATTRIBUTE_ADDRESS);
}

Node_Id Alignment_Clause_Of(Entity_Id E) {
  return Attribute_Clause_For(E, Snames::ATTRIBUTE_ALIGNMENT);
}

Node_Id Object_Size_Clause_Of(Entity_Id E) {
  return Attribute_Clause_For(E, Snames::ATTRIBUTE_OBJECT_SIZE);
}

Node_Id Stream_Size_Clause_Of(Entity_Id E) {
  return Attribute_Clause_For(E, Snames::ATTRIBUTE_STREAM_SIZE);
}

Node_Id Size_Clause_Of(Entity_Id E) {
  // A Size clause is preferred; only without one does a Value_Size clause count.
  const Node_Id Size = Attribute_Clause_For(E, Snames::ATTRIBUTE_SIZE);
  return Size != Empty ? Size : Attribute_Clause_For(E, Snames::ATTRIBUTE_VALUE_SIZE);
}

Node_Id Record_Rep_Clause_Of(Entity_Id E) {
  return Find_Rep_Item(
      E, [](Node_Id N) { return SN::Nkind(N) == SN::N_RECORD_REPRESENTATION_CLAUSE; });
}

Pragma_Group Group_Of_Pragma(Pragma_Id Id) {
  // Id indexes the table without a range check, so it must not exceed UNKNOWN_PRAGMA.
  return Pragma_Groups[Id];
}

Node_Id Pragma_For(Entity_Id E, Pragma_Id Id) {
  const Pragma_Group G = Group_Of_Pragma(Id);
  if (G == REP_ITEM) {
    return Find_Rep_Item(E, [Id](Node_Id N) {
      return SN::Nkind(N) == SN::N_PRAGMA &&
             Snames::Pragma_Of_Name(SN::Chars(SN::Pragma_Identifier(N))) == Id;
    });
  }
  const Node_Id C = Contract(E);
  if (C == Empty) {
    return Empty;
  }
  const Node_Id First = G == CLASSIFICATION ? SN::Classifications(C)
                        : G == TEST_CASE    ? SN::Contract_Test_Cases(C)
                                            : SN::Pre_Post_Conditions(C);
  return Find_Pragma(First, Id, false);
}

Node_Id Class_Wide_Contract_Pragma(Entity_Id E, Pragma_Id Id) {
  const Node_Id C = Contract(E);
  if (C == Empty) {
    return Empty;
  }
  return Find_Pragma(SN::Pre_Post_Conditions(C), Id, true);
}

bool Has_Attach_Handler_Pragma(Entity_Id T) {
  VURL_CHECK(In(Ekind(T), E_PROTECTED_TYPE, E_PROTECTED_SUBTYPE), "einfo-utils");
  return Has_Mapped_Pragma(T, Snames::Name_Attach_Handler);
}

bool Has_Interrupt_Handler_Pragma(Entity_Id T) {
  VURL_CHECK(In(Ekind(T), E_PROTECTED_TYPE, E_PROTECTED_SUBTYPE), "einfo-utils");
  return Has_Mapped_Pragma(T, Snames::Name_Interrupt_Handler);
}

bool In_Rep_Items(Entity_Id E, Node_Id N) {
  // Matches by node identity, not by kind or name.
  return Find_Rep_Item(E, [N](Node_Id Item) { return Item == N; }) != Empty;
}

void Push_Rep_Item(Entity_Id E, Node_Id N) {
  // N is prepended, so later lookups find it before any older item of the same kind.
  SN::Set_Next_Rep_Item(N, First_Rep_Item(E));
  Set_First_Rep_Item(E, N);
}

} // namespace Einfo::Utils
