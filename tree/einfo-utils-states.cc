// The subprograms attached to types (invariant, DIC and predicate
// subprograms) and the queries on abstract states and their constituents.
#include "core/namet.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/elists.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"

#include <string>

namespace Einfo::Utils {

using namespace Einfo::Entities;
namespace SN = Sinfo::Nodes;
using Types::Elist_Id;
using Types::Empty;

namespace {

// Inclusive at both ends over the Entity_Kind order, so each class tested this way must be a
// contiguous run of kinds.
bool In(Entity_Kind K, Entity_Kind First, Entity_Kind Last) {
  return K >= First && K <= Last;
}

// The first member of List that passes Accept, or Empty.
template <typename Test> Entity_Id First_Member(Elist_Id List, Test Accept) {
  if (List == Elists::No_Elist_Id) {
    return Empty;
  }
  // The scan runs from the front, and Attach_Once prepends, so when several members pass Accept
  // the one attached last is returned.
  for (Elists::Elmt_Id E = Elists::First_Element(List); E != Elists::No_Elmt_Id;
       Elists::Advance_Element(E)) {
    if (Accept(Elists::Element_Node(E))) {
      return Elists::Element_Node(E);
    }
  }
  return Empty;
}

// The attached subprograms of T's base type.
Elist_Id Base_Type_List(Entity_Id T) {
  // Invariant and DIC procedures are stored and read on Base_Type_Of(T), so all subtypes of one
  // base type share one list.
  return Subprograms_For_Type(Base_Type_Of(T));
}

// Puts S in front of the list of Owner, making the list when absent; then
// fails with a program error at Line when a member that was already there
// passes Duplicate.
template <typename Test> void Attach_Once(Entity_Id Owner, Entity_Id S, Test Duplicate, int Line) {
  Elist_Id L = Subprograms_For_Type(Owner);
  if (L == Elists::No_Elist_Id) {
    L = Elists::New_List();
    Set_Subprograms_For_Type(Owner, L);
  }
  Elists::Prepend_Element(S, L);
  // The scan starts at the second element, so S itself is skipped and only members attached
  // earlier are tested; a second invariant procedure, for example, fails when the first is found
  // here.
  for (Elists::Elmt_Id E = Elists::Next_Element(Elists::First_Element(L)); E != Elists::No_Elmt_Id;
       Elists::Advance_Element(E)) {
    if (Duplicate(Elists::Element_Node(E))) {
      // Line is the caller's __LINE__, so the error names the setter and not this helper.
      Atree::Raise_Program_Error("einfo-utils", Line);
    }
  }
}

bool Is_Predicate_Function_Entity(Entity_Id S) {
  return Ekind(S) == E_FUNCTION && Is_Predicate_Function(S);
}

bool Is_Predicate_Function_M_Entity(Entity_Id S) {
  return Ekind(S) == E_FUNCTION && Is_Predicate_Function_M(S);
}

// The view of T whose list holds its predicate functions: the full view
// of a private type that has none of its own.
Entity_Id Private_Predicate_View(Entity_Id T) {
  // The range is the private kinds. A private T goes to its full view unless T both has predicates
  // and owns a list. A private type with no predicates but with a full view gives that view; any
  // other T gives Empty.
  if (In(Ekind(T), E_RECORD_TYPE_WITH_PRIVATE, E_LIMITED_PRIVATE_SUBTYPE) &&
      !(Has_Predicates(T) && Subprograms_For_Type(T) != Elists::No_Elist_Id) &&
      Full_View(T) != Empty) {
    return Full_View(T);
  }
  return Empty;
}

// Constituent lists can hold non-entity nodes such as N_NULL, so the node is checked to be an
// entity before Ekind is read.
bool Is_State(Node_Id N) {
  return Is_Entity_Kind_Node(N) && Ekind(N) == E_ABSTRACT_STATE;
}

// The first element node of a present, non-empty list; Empty otherwise.
Node_Id First_Node_Of(Elist_Id L) {
  if (L == Elists::No_Elist_Id) {
    return Empty;
  }
  return Elists::Element_Node(Elists::First_Element(L));
}

} // namespace

// ---------------------------------------------------------------------------
// Attached subprograms

Entity_Id Invariant_Procedure_Of(Entity_Id T) {
  VURL_CHECK(Kind_Is_Type(T), "einfo-utils");
  return First_Member(Base_Type_List(T), [](Entity_Id S) { return Is_Invariant_Procedure(S); });
}

Entity_Id Partial_Invariant_Procedure_Of(Entity_Id T) {
  VURL_CHECK(Kind_Is_Type(T), "einfo-utils");
  return First_Member(Base_Type_List(T),
                      [](Entity_Id S) { return Is_Partial_Invariant_Procedure(S); });
}

Entity_Id DIC_Procedure_Of(Entity_Id T) {
  VURL_CHECK(Kind_Is_Type(T), "einfo-utils");
  return First_Member(Base_Type_List(T), [](Entity_Id S) {
    // Members that pass Is_Partial_DIC_Procedure are excluded even when flagged as DIC procedures,
    // which keeps the full and partial procedures apart.
    return Is_Dic_Procedure(S) && !Is_Partial_DIC_Procedure(S);
  });
}

Entity_Id Partial_DIC_Procedure_Of(Entity_Id T) {
  VURL_CHECK(Kind_Is_Type(T), "einfo-utils");
  return First_Member(Base_Type_List(T), Is_Partial_DIC_Procedure);
}

bool Is_Partial_DIC_Procedure(Entity_Id S) {
  VURL_CHECK(Ekind(S) == E_FUNCTION || Ekind(S) == E_PROCEDURE, "einfo-utils");
  constexpr std::string_view Suffix = "Partial_DIC";
  const std::string Name = Namet::Name_Text(SN::Chars(S));
  // The name must be strictly longer than the suffix. The 13-character name T_Partial_DIC passes,
  // while a name that is exactly Partial_DIC gives false.
  return Name.size() > Suffix.size() && Name.ends_with(Suffix);
}

Entity_Id Predicate_Function_Of(Entity_Id T) {
  VURL_CHECK(Kind_Is_Type(T), "einfo-utils");
  // Predicate functions are looked up on T or one of its views, never on the base type. The order
  // is the full view of a private T, then the predicated parent of an array or record subtype, and
  // otherwise T itself.
  Entity_Id View = Private_Predicate_View(T);
  if (View == Empty) {
    const Entity_Kind K = Ekind(T);
    if ((K == E_ARRAY_SUBTYPE || K == E_RECORD_SUBTYPE || K == E_RECORD_SUBTYPE_WITH_PRIVATE) &&
        Predicated_Parent(T) != Empty) {
      View = Predicated_Parent(T);
    } else {
      View = T;
    }
  }
  return First_Member(Subprograms_For_Type(View), Is_Predicate_Function_Entity);
}

Entity_Id Predicate_Function_M_Of(Entity_Id T) {
  VURL_CHECK(Kind_Is_Type(T), "einfo-utils");
  const Entity_Id Full = Private_Predicate_View(T);
  // Unlike Predicate_Function_Of, this lookup never consults a predicated parent; it reads only T
  // or the full view of a private T.
  return First_Member(Subprograms_For_Type(Full != Empty ? Full : T),
                      Is_Predicate_Function_M_Entity);
}

void Add_Subprogram_For_Type(Entity_Id T, Entity_Id S) {
  VURL_CHECK(Kind_Is_Type(T), "einfo-utils");
  Attach_Once(
      Base_Type_Of(T), S, [](Entity_Id) { return false; }, __LINE__);
}

void Set_Invariant_Procedure_Of(Entity_Id T, Entity_Id P) {
  VURL_CHECK(Kind_Is_Type(T), "einfo-utils");
  Attach_Once(
      Base_Type_Of(T), P, [](Entity_Id S) { return Is_Invariant_Procedure(S); }, __LINE__);
}

void Set_Partial_Invariant_Procedure_Of(Entity_Id T, Entity_Id P) {
  VURL_CHECK(Kind_Is_Type(T), "einfo-utils");
  Attach_Once(
      Base_Type_Of(T), P, [](Entity_Id S) { return Is_Partial_Invariant_Procedure(S); }, __LINE__);
}

void Set_Predicate_Function_Of(Entity_Id T, Entity_Id F) {
  VURL_CHECK(Kind_Is_Type(T) && Has_Predicates(T), "einfo-utils");
  // Predicate functions go on T itself and not on its base type, which is why the lookups read T
  // or its views. T must have predicates, and a second predicate function on T raises a program
  // error.
  Attach_Once(T, F, Is_Predicate_Function_Entity, __LINE__);
}

void Set_Predicate_Function_M_Of(Entity_Id T, Entity_Id F) {
  VURL_CHECK(Kind_Is_Type(T) && Has_Predicates(T), "einfo-utils");
  Attach_Once(T, F, Is_Predicate_Function_M_Entity, __LINE__);
}

// ---------------------------------------------------------------------------
// Abstract states

bool State_Has_Simple_Option(Entity_Id S, Types::Name_Id Name) {
  VURL_CHECK(Ekind(S) == E_ABSTRACT_STATE, "einfo-utils");
  const Node_Id Decl = Atree::Parent_Node(S);
  // Only a state whose parent is an extension aggregate carries options; any other parent,
  // including the N_NULL of a null state, gives false.
  if (SN::Nkind(Decl) != SN::N_EXTENSION_AGGREGATE) {
    return false;
  }
  // An option counts only as a bare identifier, either in the positional part or as the first
  // choice of a named association. A name inside an association's value, or in a later choice, is
  // not seen.
  auto Names = [Name](Node_Id N) {
    return N != Empty && SN::Nkind(N) == SN::N_IDENTIFIER && SN::Chars(N) == Name;
  };
  for (Node_Id X = Nlists::First_Of_List(SN::Expressions(Decl)); X != Empty;
       X = Nlists::Next_In_List(X)) {
    if (Names(X)) {
      return true;
    }
  }
  for (Node_Id A = Nlists::First_Of_List(SN::Component_Associations(Decl)); A != Empty;
       A = Nlists::Next_In_List(A)) {
    if (Names(Nlists::First_Of_List(SN::Choices(A)))) {
      return true;
    }
  }
  return false;
}

bool Is_External_State(Entity_Id S) {
  // A state with only the Synchronous option also counts as external.
  return Ekind(S) == E_ABSTRACT_STATE && (State_Has_Simple_Option(S, Snames::Name_External) ||
                                          State_Has_Simple_Option(S, Snames::Name_Synchronous));
}

bool Is_Synchronous_State(Entity_Id S) {
  return Ekind(S) == E_ABSTRACT_STATE && State_Has_Simple_Option(S, Snames::Name_Synchronous);
}

bool State_Has_Relaxed_Initialization(Entity_Id S) {
  return Ekind(S) == E_ABSTRACT_STATE &&
         State_Has_Simple_Option(S, Snames::Name_Relaxed_Initialization);
}

bool Is_Null_State(Entity_Id S) {
  return Ekind(S) == E_ABSTRACT_STATE && SN::Nkind(Atree::Parent_Node(S)) == SN::N_NULL;
}

bool Has_Null_Abstract_State(Entity_Id P) {
  VURL_CHECK(Ekind(P) == E_PACKAGE || Ekind(P) == E_GENERIC_PACKAGE, "einfo-utils");
  // Only the first state in the list decides. With no list, both this test and
  // Has_Non_Null_Abstract_State give false.
  const Node_Id First = First_Node_Of(Abstract_States(P));
  return First != Empty && Is_Null_State(First);
}

bool Has_Non_Null_Abstract_State(Entity_Id P) {
  VURL_CHECK(Ekind(P) == E_PACKAGE || Ekind(P) == E_GENERIC_PACKAGE, "einfo-utils");
  const Node_Id First = First_Node_Of(Abstract_States(P));
  return First != Empty && !Is_Null_State(First);
}

bool Has_Non_Null_Visible_Refinement_Of(Entity_Id S) {
  VURL_CHECK(Ekind(S) == E_ABSTRACT_STATE, "einfo-utils");
  // A partial refinement alone makes this true. A full refinement is non-null when its first
  // constituent is anything but N_NULL.
  if (Has_Partial_Visible_Refinement(S)) {
    return true;
  }
  if (!Has_Visible_Refinement(S)) {
    return false;
  }
  const Node_Id First = First_Node_Of(Refinement_Constituents(S));
  return First != Empty && SN::Nkind(First) != SN::N_NULL;
}

bool Has_Null_Visible_Refinement_Of(Entity_Id S) {
  VURL_CHECK(Ekind(S) == E_ABSTRACT_STATE, "einfo-utils");
  // Only a full visible refinement can be null here, so a state with just a partial refinement
  // gives false.
  if (!Has_Visible_Refinement(S)) {
    return false;
  }
  const Node_Id First = First_Node_Of(Refinement_Constituents(S));
  return First != Empty && SN::Nkind(First) == SN::N_NULL;
}

void Collect_Constituents(Elist_Id List, Elist_Id& Result) {
  if (List == Elists::No_Elist_Id) {
    return;
  }
  for (Elists::Elmt_Id E = Elists::First_Element(List); E != Elists::No_Elmt_Id;
       Elists::Advance_Element(E)) {
    const Node_Id X = Elists::Element_Node(E);
    // A fully refined state is replaced by its constituents and is not itself added. A partially
    // refined state is added and then followed by its Part_Of constituents. For List [A, B], with
    // A refined into [C, D] and B not a state, Result becomes [C, D, B].
    if (Is_State(X) && Has_Visible_Refinement(X)) {
      Collect_Constituents(Refinement_Constituents(X), Result);
    } else if (Is_State(X) && Has_Partial_Visible_Refinement(X)) {
      Elists::Append_Creating(X, Result);
      Collect_Constituents(Part_Of_Constituents(X), Result);
    } else {
      Elists::Append_Creating(X, Result);
    }
  }
}

Elist_Id Refinement_Or_Part_Of_Constituents(Entity_Id S) {
  VURL_CHECK(Ekind(S) == E_ABSTRACT_STATE, "einfo-utils");
  if (Has_Visible_Refinement(S)) {
    // The state's own list id is returned as it is, so the caller sees the refinement list itself.
    return Refinement_Constituents(S);
  }
  if (Has_Partial_Visible_Refinement(S)) {
    Elist_Id Result = Elists::No_Elist_Id;
    Collect_Constituents(Part_Of_Constituents(S), Result);
    return Result;
  }
  // A state with neither refinement visible raises a program error here, so callers must test both
  // flags first.
  Atree::Raise_Program_Error("einfo-utils", __LINE__);
}

} // namespace Einfo::Utils
