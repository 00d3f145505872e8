// Representation items by name, and the declaration and body nodes of
// constants, packages and subprograms.
#include "core/snames.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/sem_aux.h"
#include "tree/sinfo-nodes.h"
#include "tree/sinfo-utils.h"

namespace Sem_Aux {

using namespace Einfo::Entities;
namespace EU = Einfo::Utils;
namespace SN = Sinfo::Nodes;
using Types::Empty;

namespace {

// The next item of a representation-item chain; a rewritten item (now a
// null statement) continues from its original.
Node_Id Next_Item(Node_Id N) {
  // Only a null statement is redirected to its original's link; every other item reads its own
  // Next_Rep_Item, so a rewritten item does not cut the chain short.
  if (SN::Nkind(N) == SN::N_NULL_STATEMENT) {
    return SN::Next_Rep_Item(Atree::Original_Of(N));
  }
  return SN::Next_Rep_Item(N);
}

bool Pragma_Matches(Node_Id N, Name_Id Nam) {
  if (SN::Chars(SN::Pragma_Identifier(N)) == Nam) {
    return true;
  }
  // The mapped name is read only after the direct identifier test has failed.
  const Name_Id Mapped = Sinfo::Utils::Mapped_Pragma_Name(N);
  return (Nam == Snames::Name_Priority && Mapped == Snames::Name_Interrupt_Priority) ||
         (Nam == Snames::Name_Interrupt_Priority && Mapped == Snames::Name_Priority);
}

// A clause or aspect named Name matches Nam; priority also matches
// interrupt_priority.
bool Item_Name_Matches(Name_Id Name, Name_Id Nam) {
  // The match works one way only: asking for interrupt_priority does not find a clause or aspect
  // named priority.
  return Name == Nam || (Nam == Snames::Name_Priority && Name == Snames::Name_Interrupt_Priority);
}

Node_Id Pragma_Only(Node_Id N) {
  return N != Empty && SN::Nkind(N) == SN::N_PRAGMA ? N : Empty;
}

// Of two items both present, the one nearer the front of E's chain.
Node_Id Earlier_Of(Entity_Id E, Node_Id I1, Node_Id I2) {
  // If only one item was found, it is returned as is; if neither was found, the result is Empty.
  if (I1 == Empty) {
    return I2;
  }
  if (I2 == Empty) {
    return I1;
  }
  // The walk uses the same rewrite-following step as the searches, so the first of the two items
  // met on it is the earlier one.
  for (Node_Id N = First_Rep_Item(E); N != Empty; N = Next_Item(N)) {
    if (N == I1 || N == I2) {
      return N;
    }
  }
  // Reached only when neither item lies on the walked chain; I1 is answered then.
  return I1;
}

// The parent of an entity's node, climbing out of a child unit's name.
Node_Id Parent_Through_Unit_Name(Node_Id N) {
  // For a child unit the defining name sits under an N_DEFINING_PROGRAM_UNIT_NAME; skipping that
  // one level gives callers the specification node in both the child and the non-child case.
  const Node_Id P = Atree::Parent_Node(N);
  return SN::Nkind(P) == SN::N_DEFINING_PROGRAM_UNIT_NAME ? Atree::Parent_Node(P) : P;
}

// The node kinds at which Unit_Declaration_Node_Of stops climbing the parent chain.
bool Is_Unit_Declaration_Kind(SN::Node_Kind K) {
  switch (K) {
  case SN::N_ENTRY_DECLARATION:
  case SN::N_PROTECTED_TYPE_DECLARATION:
  case SN::N_TASK_TYPE_DECLARATION:
  case SN::N_SUBPROGRAM_BODY_STUB:
  case SN::N_FUNCTION_INSTANTIATION:
  case SN::N_PROCEDURE_INSTANTIATION:
  case SN::N_PACKAGE_INSTANTIATION:
  case SN::N_PACKAGE_BODY:
  case SN::N_SUBPROGRAM_BODY:
  case SN::N_PROTECTED_BODY:
  case SN::N_TASK_BODY:
  case SN::N_PACKAGE_DECLARATION:
  case SN::N_SUBPROGRAM_DECLARATION:
  case SN::N_GENERIC_PACKAGE_DECLARATION:
  case SN::N_GENERIC_SUBPROGRAM_DECLARATION:
  case SN::N_PACKAGE_RENAMING_DECLARATION:
  case SN::N_SUBPROGRAM_RENAMING_DECLARATION:
  case SN::N_GENERIC_FUNCTION_RENAMING_DECLARATION:
  case SN::N_GENERIC_PACKAGE_RENAMING_DECLARATION:
  case SN::N_GENERIC_PROCEDURE_RENAMING_DECLARATION:
  case SN::N_FORMAL_ABSTRACT_SUBPROGRAM_DECLARATION:
  case SN::N_FORMAL_CONCRETE_SUBPROGRAM_DECLARATION:
  case SN::N_ABSTRACT_SUBPROGRAM_DECLARATION:
  case SN::N_ENTRY_BODY:
  case SN::N_FORMAL_PACKAGE_DECLARATION:
    return true;
  default:
    return false;
  }
}

} // namespace

// ---------------------------------------------------------------------------
// Representation items by name

Node_Id Find_Rep_Item(Entity_Id E, Name_Id Nam, bool Check_Parents) {
  for (Node_Id N = First_Rep_Item(E); N != Empty; N = Next_Item(N)) {
    switch (SN::Nkind(N)) {
    case SN::N_PRAGMA:
      if (Pragma_Matches(N, Nam)) {
        if (Check_Parents) {
          return N;
        }
        const Entity_Id Parent = Declared_Parent_Type(E);
        if (Parent == Empty || !EU::In_Rep_Items(Parent, N)) {
          return N;
        }
      }
      break;
    case SN::N_ATTRIBUTE_DEFINITION_CLAUSE:
    case SN::N_ASPECT_SPECIFICATION: {
      // A clause carries the attribute name in its own Chars; an aspect carries it in its
      // identifier.
      const Name_Id Name = SN::Nkind(N) == SN::N_ATTRIBUTE_DEFINITION_CLAUSE
                               ? SN::Chars(N)
                               : SN::Chars(SN::Identifier(N));
      // Without Check_Parents, a clause or aspect counts only when its entity is E itself, so an
      // item that belongs to another entity but is reachable from E's chain is passed over.
      if (Item_Name_Matches(Name, Nam) &&
          (Check_Parents || SN::Entity_Or_Associated_Node(N) == E)) {
        return N;
      }
      break;
    }
    default:
      break;
    }
  }
  // Also the answer when E has no representation items at all.
  return Empty;
}

Node_Id Find_Earlier_Rep_Item(Entity_Id E, Name_Id Nam1, Name_Id Nam2, bool Check_Parents) {
  // Each name is searched over the whole chain on its own, and Earlier_Of then keeps whichever
  // match comes first. For example, if Nam2's item precedes Nam1's on the chain, Nam2's item is
  // returned.
  return Earlier_Of(E, Find_Rep_Item(E, Nam1, Check_Parents),
                    Find_Rep_Item(E, Nam2, Check_Parents));
}

Node_Id Find_Rep_Pragma(Entity_Id E, Name_Id Nam, bool Check_Parents) {
  return Pragma_Only(Find_Rep_Item(E, Nam, Check_Parents));
}

Node_Id Find_Rep_Pragma(Entity_Id E, Name_Id Nam1, Name_Id Nam2, bool Check_Parents) {
  return Earlier_Of(E, Find_Rep_Pragma(E, Nam1, Check_Parents),
                    Find_Rep_Pragma(E, Nam2, Check_Parents));
}

bool Has_Rep_Item_Of(Entity_Id E, Name_Id Nam, bool Check_Parents) {
  return Find_Rep_Item(E, Nam, Check_Parents) != Empty;
}

bool Has_Rep_Item_Of(Entity_Id E, Name_Id Nam1, Name_Id Nam2, bool Check_Parents) {
  return Find_Earlier_Rep_Item(E, Nam1, Nam2, Check_Parents) != Empty;
}

bool Has_Rep_Pragma_Of(Entity_Id E, Name_Id Nam, bool Check_Parents) {
  return Find_Rep_Pragma(E, Nam, Check_Parents) != Empty;
}

bool Has_Rep_Pragma_Of(Entity_Id E, Name_Id Nam1, Name_Id Nam2, bool Check_Parents) {
  return Find_Rep_Pragma(E, Nam1, Nam2, Check_Parents) != Empty;
}

bool Has_External_Tag_Clause(Entity_Id T) {
  // The check requires a tagged type. Without Check_Parents, only a clause whose entity is T
  // itself counts.
  VURL_CHECK(Is_Tagged_Type(T), "sem_aux");
  return Find_Rep_Item(T, Snames::Name_External_Tag, false) != Empty;
}

// ---------------------------------------------------------------------------
// Declarations and bodies

Node_Id Constant_Value_Of(Entity_Id E) {
  // The tests run in order: components, renamings, a declaration's own expression, then the full
  // view of a constant.
  const Node_Id D = EU::Declaration_Node(E);
  // Component declarations answer Empty before the expression test below can read them.
  if (D == Empty || SN::Nkind(D) == SN::N_COMPONENT_DECLARATION) {
    return Empty;
  }
  if (SN::Nkind(D) == SN::N_OBJECT_RENAMING_DECLARATION) {
    // For a renaming, the answer is the renamed object, not an expression.
    return EU::Renamed_Object_Of(E);
  }
  // Expression is read only from node kinds that carry that field, and only when it is set.
  if (SN::Node_Field_Carriers[SN::F_EXPRESSION].Contains(SN::Nkind(D)) &&
      SN::Expression(D) != Empty) {
    return SN::Expression(D);
  }
  // When a constant's own declaration gives no expression, the value comes from the declaration of
  // its full view: the renamed name if that is a renaming, otherwise its expression.
  if (Ekind(E) == E_CONSTANT && Full_View(E) != Empty) {
    const Node_Id P = Atree::Parent_Node(Full_View(E));
    return SN::Nkind(P) == SN::N_OBJECT_RENAMING_DECLARATION ? SN::Name(P) : SN::Expression(P);
  }
  return Empty;
}

Entity_Id Called_Entity_Of(Node_Id Call) {
  const Node_Id Nm = SN::Name(Call);
  switch (SN::Nkind(Nm)) {
  // A call through a dereference answers the subprogram type of the dereferenced name, not a
  // subprogram entity.
  case SN::N_EXPLICIT_DEREFERENCE: {
    const Entity_Id T = SN::Etype(Nm);
    VURL_CHECK(Ekind(T) == E_SUBPROGRAM_TYPE, "sem_aux");
    return T;
  }
  case SN::N_SELECTED_COMPONENT:
    return SN::Entity_Or_Associated_Node(SN::Selector_Name(Nm));
  case SN::N_INDEXED_COMPONENT:
    // For an indexed name, the prefix is read as a selected component, and its selector gives the
    // entity.
    return SN::Entity_Or_Associated_Node(SN::Selector_Name(SN::Prefix(Nm)));
  default:
    return SN::Entity_Or_Associated_Node(Nm);
  }
}

bool Is_Body_Node(Node_Id N) {
  switch (SN::Nkind(N)) {
  // Stubs count as bodies here, together with full bodies of every kind.
  case SN::N_PACKAGE_BODY_STUB:
  case SN::N_PROTECTED_BODY_STUB:
  case SN::N_SUBPROGRAM_BODY_STUB:
  case SN::N_TASK_BODY_STUB:
  case SN::N_PACKAGE_BODY:
  case SN::N_SUBPROGRAM_BODY:
  case SN::N_PROTECTED_BODY:
  case SN::N_TASK_BODY:
  case SN::N_ENTRY_BODY:
    return true;
  default:
    return false;
  }
}

Node_Id Package_Specification_Of(Entity_Id P) {
  VURL_CHECK(Ekind(P) == E_PACKAGE || Ekind(P) == E_GENERIC_PACKAGE, "sem_aux");
  // The parent of a package entity, past a child unit's name, must be a package specification;
  // otherwise the check fails.
  const Node_Id N = Parent_Through_Unit_Name(P);
  VURL_CHECK(SN::Nkind(N) == SN::N_PACKAGE_SPECIFICATION, "sem_aux");
  return N;
}

Node_Id Package_Declaration_Of(Entity_Id P) {
  return Atree::Parent_Node(Package_Specification_Of(P));
}

Node_Id Package_Body_Of(Entity_Id P) {
  // The declaration links to the body entity, not the body node. That entity's parent, again past
  // a child unit's name, must be a package body. Empty when the declaration has no
  // Corresponding_Body.
  const Entity_Id B = SN::Corresponding_Body(Package_Declaration_Of(P));
  if (B == Empty) {
    return Empty;
  }
  const Node_Id N = Parent_Through_Unit_Name(B);
  VURL_CHECK(SN::Nkind(N) == SN::N_PACKAGE_BODY, "sem_aux");
  return N;
}

Node_Id Subprogram_Specification_Of(Entity_Id S) {
  Entity_Id Subp = S;
  for (int64_t Steps = 0;; ++Steps) {
    // The bound is more steps than there are nodes, so an alias cycle ends in a failed check
    // instead of an endless loop.
    VURL_CHECK(Steps <= int64_t{Atree::Last_Node_Id()} + 2, "sem_aux");
    const Node_Id P = Parent_Through_Unit_Name(Subp);
    const SN::Node_Kind K = SN::Nkind(P);
    if (K == SN::N_FUNCTION_SPECIFICATION || K == SN::N_PROCEDURE_SPECIFICATION) {
      return P;
    }
    // When the entity's parent is not a function or procedure specification, the walk moves to its
    // Alias, which must exist, and tries again.
    const Entity_Id Alias = EU::Alias_Of(Subp);
    VURL_CHECK(Alias != Empty, "sem_aux");
    Subp = Alias;
  }
}

Entity_Id Subprogram_Body_Entity_Of(Entity_Id S) {
  // The node above the specification tells how S was declared. A declaration or stub leads to its
  // body entity through Corresponding_Body, a body means S is its own body entity, and any other
  // kind answers Empty.
  const Node_Id N = Atree::Parent_Node(Subprogram_Specification_Of(S));
  switch (SN::Nkind(N)) {
  case SN::N_SUBPROGRAM_BODY_STUB:
  case SN::N_SUBPROGRAM_DECLARATION:
    return SN::Corresponding_Body(N);
  case SN::N_SUBPROGRAM_BODY:
    return S;
  default:
    return Empty;
  }
}

Node_Id Subprogram_Body_Node_Of(Entity_Id S) {
  const Entity_Id B = Subprogram_Body_Entity_Of(S);
  if (B == Empty) {
    return Empty;
  }
  // The body entity's specification has the body node as its parent.
  return Atree::Parent_Node(Subprogram_Specification_Of(B));
}

Node_Id Subprogram_Spec_Node_Of(Entity_Id S) {
  const Node_Id N = Atree::Parent_Node(Subprogram_Specification_Of(S));
  // Empty when S was declared by its body alone or by some other kind of declaration.
  return SN::Nkind(N) == SN::N_SUBPROGRAM_DECLARATION ? N : Empty;
}

Entity_Id Ultimate_Alias_Of(Entity_Id S) {
  Entity_Id E = S;
  for (int64_t Steps = 0;; ++Steps) {
    // With no Alias, S itself is returned. An entity that aliases itself fails the check rather
    // than looping.
    VURL_CHECK(Steps <= int64_t{Atree::Last_Node_Id()} + 2, "sem_aux");
    const Entity_Id A = EU::Alias_Of(E);
    if (A == Empty) {
      return E;
    }
    VURL_CHECK(A != E, "sem_aux");
    E = A;
  }
}

Node_Id Unit_Declaration_Node_Of(Entity_Id E) {
  Node_Id N = Atree::Parent_Node(E);
  // Operators answer their immediate parent without climbing.
  if (Ekind(E) == E_OPERATOR) {
    return N;
  }
  // Climbs parent links until one of the unit declaration kinds is found; running out of parents
  // raises Program_Error.
  while (!Is_Unit_Declaration_Kind(SN::Nkind(N))) {
    if (N == Empty) {
      Atree::Raise_Program_Error("sem_aux", __LINE__);
    }
    N = Atree::Parent_Node(N);
  }
  return N;
}

bool Is_Generic_Formal_Entity(Entity_Id E) {
  if (E == Empty) {
    return false;
  }
  // Uses the original of the parent, so a formal declaration that was rewritten still counts.
  const SN::Node_Kind K = SN::Nkind(Atree::Original_Of(Atree::Parent_Node(E)));
  if (K == SN::N_FORMAL_OBJECT_DECLARATION || K == SN::N_FORMAL_TYPE_DECLARATION ||
      Is_Formal_Subprogram(E)) {
    return true;
  }
  // A package is formal when the original of its unit declaration node is a formal package
  // declaration.
  if (Ekind(E) == E_PACKAGE) {
    return SN::Nkind(Atree::Original_Of(Unit_Declaration_Node_Of(E))) ==
           SN::N_FORMAL_PACKAGE_DECLARATION;
  }
  return false;
}

} // namespace Sem_Aux
