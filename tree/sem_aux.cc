// Scopes, types, discriminants and tags.
#include "tree/sem_aux.h"

#include "core/snames.h"
#include "core/uintp.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree/stand.h"

namespace Sem_Aux {

using namespace Einfo::Entities;
namespace EU = Einfo::Utils;
namespace SN = Sinfo::Nodes;
using Types::Empty;

constinit Table::Table<Obsolescent_Warning, int32_t> Obsolescent_Warnings(0, 50, 200,
                                                                          "Obsolescent_Warnings");

namespace {

// An inclusive range over the order of Entity_Kind; each Is_*_Kind helper below relies on its
// family of kinds being contiguous in that order.
bool In(Entity_Kind K, Entity_Kind First, Entity_Kind Last) {
  return K >= First && K <= Last;
}

bool Is_Private_Kind(Entity_Kind K) {
  return In(K, E_RECORD_TYPE_WITH_PRIVATE, E_LIMITED_PRIVATE_SUBTYPE);
}

bool Is_Record_Kind(Entity_Kind K) {
  // The range starts at E_CLASS_WIDE_TYPE, so class-wide kinds count as record kinds in every test
  // that uses this helper.
  return In(K, E_CLASS_WIDE_TYPE, E_RECORD_SUBTYPE_WITH_PRIVATE);
}

bool Is_Array_Kind(Entity_Kind K) {
  return In(K, E_ARRAY_TYPE, E_STRING_LITERAL_SUBTYPE);
}

bool Is_Concurrent_Kind(Entity_Kind K) {
  return In(K, E_TASK_TYPE, E_PROTECTED_SUBTYPE);
}

bool Is_Class_Wide_Kind(Entity_Kind K) {
  return In(K, E_CLASS_WIDE_TYPE, E_CLASS_WIDE_SUBTYPE);
}

Entity_Id Standard_Package() {
  return Stand::Standard_Entity(Stand::Standard_Entity_Kind::S_STANDARD);
}

// Empty never counts as Standard, even while the standard package entity is itself Empty.
bool Is_Standard(Entity_Id E) {
  return E != Empty && E == Standard_Package();
}

// Walks that follow links which a broken tree could turn into a cycle stop
// with an internal check after visiting more steps than there are nodes.
class Step_Guard {
public:
  // Each guarded walk builds its own guard, so the count covers only the steps of that one walk.
  void Step() {
    ++Steps;
    VURL_CHECK(Steps <= int64_t{Atree::Last_Node_Id()} + 2, "sem_aux");
  }

private:
  int64_t Steps = 0;
};

// The entity that a name node denotes.
Entity_Id Entity_Of(Node_Id N) {
  return SN::Entity_Or_Associated_Node(N);
}

// The subtype mark of an indication, or the indication when it is a name.
Entity_Id Entity_Of_Indication(Node_Id I) {
  return Entity_Of(SN::Nkind(I) == SN::N_SUBTYPE_INDICATION ? SN::Subtype_Mark(I) : I);
}

template <typename Test> bool Some_Component(Entity_Id T, Test Accept) {
  for (Entity_Id C = EU::First_Component_Of(T); C != Empty; C = EU::Next_Component_Of(C)) {
    if (Accept(C)) {
      return true;
    }
  }
  return false;
}

// The first entity of T, past a leading _tag component.
Entity_Id First_Past_Tag(Entity_Id T) {
  // Only the first entity is tested for the _tag name; the entities after it are returned as they
  // come.
  Entity_Id E = First_Entity(T);
  if (E != Empty && SN::Chars(E) == Snames::Name_uTag) {
    E = SN::Next_Entity(E);
  }
  return E;
}

} // namespace

void Initialize() {
  Obsolescent_Warnings.Reset_Table();
}

// ---------------------------------------------------------------------------
// Scopes

Entity_Id Climb_To_Dynamic_Scope(Entity_Id E) {
  Step_Guard Guard;
  Entity_Id S = E;
  for (;;) {
    Guard.Step();
    // The climb starts at E's scope, so E itself is never returned. Each pass goes one scope
    // outward.
    S = SN::Scope(S);
    if (S == Empty) {
      return Standard_Package();
    }
    if (Is_Standard(S) || EU::Is_Dynamic_Scope(S)) {
      return S;
    }
    // A private type whose full view is a dynamic scope stops the climb; the private view, not the
    // full view, is returned.
    if (Is_Private_Kind(Ekind(S))) {
      const Entity_Id Full = Full_View(S);
      if (Full != Empty && EU::Is_Dynamic_Scope(Full)) {
        return S;
      }
    }
  }
}

Entity_Id Enclosing_Dynamic_Scope_Of(Entity_Id E) {
  // Standard is its own enclosing dynamic scope; every other entity starts the climb from its
  // scope.
  return Is_Standard(E) ? E : Climb_To_Dynamic_Scope(E);
}

Entity_Id Nearest_Dynamic_Scope_Of(Entity_Id E) {
  // Unlike Enclosing_Dynamic_Scope_Of, this answers E itself when E is already a dynamic scope.
  return Is_Standard(E) || EU::Is_Dynamic_Scope(E) ? E : Climb_To_Dynamic_Scope(E);
}

bool In_Generic_Body(Entity_Id S) {
  Step_Guard Guard;
  // S itself is tested first, then each enclosing scope, stopping before Standard or at Empty.
  for (Entity_Id C = S; C != Empty && !Is_Standard(C); C = SN::Scope(C)) {
    Guard.Step();
    const Entity_Kind K = Ekind(C);
    if (K == E_GENERIC_PACKAGE && In_Package_Body(C)) {
      return true;
    }
    // A function or procedure counts when its unit declaration node is a generic subprogram
    // declaration.
    if (In(K, E_FUNCTION, E_PROCEDURE) &&
        SN::Nkind(Unit_Declaration_Node_Of(C)) == SN::N_GENERIC_SUBPROGRAM_DECLARATION) {
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// Types

Entity_Id First_Named_Subtype_Of(Entity_Id T) {
  const Entity_Id B = EU::Base_Type_Of(T);
  // The freeze node's First_Subtype_Link gives the answer when the base type has a freeze node; a
  // freeze node rewritten as a null statement is read through its original.
  Node_Id F = Freeze_Node(B);
  if (F != Empty) {
    if (SN::Nkind(F) == SN::N_NULL_STATEMENT) {
      F = Atree::Original_Of(F);
    }
    const Entity_Id Link = SN::First_Subtype_Link(F);
    // A freeze node with no link means the base type is its own first named subtype.
    return Link != Empty ? Link : B;
  }
  using enum Stand::Standard_Entity_Kind;
  // Without a freeze node, a base type shared with one of these standard integer types answers
  // that standard type; the first match in list order wins.
  for (Stand::Standard_Entity_Kind K :
       {S_INTEGER, S_LONG_INTEGER, S_SHORT_SHORT_INTEGER, S_SHORT_INTEGER, S_LONG_LONG_INTEGER,
        S_LONG_LONG_LONG_INTEGER}) {
    const Entity_Id Standard = Stand::Standard_Entity(K);
    if (Standard != Empty && EU::Base_Type_Of(Standard) == B) {
      return Standard;
    }
  }
  // A generic type answers the defining identifier of its parent declaration, or of its associated
  // node when it has no parent.
  if (Is_Generic_Type(T)) {
    Node_Id P = Atree::Parent_Node(B);
    if (P == Empty) {
      P = Associated_Node_For_Itype(B);
    }
    return SN::Defining_Identifier(P);
  }
  return B;
}

Entity_Id Ancestor_Subtype_Of(Entity_Id T) {
  // First subtypes and base types have no ancestor subtype. Otherwise only a subtype declaration
  // gives one: the mark of its indication, so subtype S2 is S1 range 1 .. 5 answers S1.
  if (Is_First_Subtype(T) || EU::Is_Base_Kind(T)) {
    return Empty;
  }
  const Node_Id D = EU::Declaration_Node(T);
  if (SN::Nkind(D) != SN::N_SUBTYPE_DECLARATION) {
    return Empty;
  }
  return Entity_Of_Indication(SN::Subtype_Indication(D));
}

Entity_Id Available_View_Of(Entity_Id E) {
  if (EU::Has_Non_Limited_View_Of(E)) {
    // A limited view is replaced by its non-limited view, and by that view's full view where it
    // has one.
    return EU::Full_View_Or_Self(Non_Limited_View(E));
  }
  return E;
}

Entity_Id Corresponding_Unsigned_Of(Entity_Id T) {
  VURL_CHECK(In(Ekind(T), E_SIGNED_INTEGER_TYPE, E_SIGNED_INTEGER_SUBTYPE), "sem_aux");
  // T's base type size is compared with each standard signed type in row order, and the first
  // equal size gives the paired unsigned type. For example, if the size equals that of
  // Long_Integer and no earlier row matched, Long_Unsigned_Type is returned. With no match,
  // Program_Error is raised.
  const Types::Uint Z = Esize(EU::Base_Type_Of(T));
  using enum Stand::Standard_Entity_Kind;
  const struct {
    Entity_Id Signed;
    Entity_Id Unsigned;
  } Pairs[] = {
      {Stand::Standard_Entity(S_SHORT_SHORT_INTEGER), Stand::Short_Short_Unsigned_Type},
      {Stand::Standard_Entity(S_SHORT_INTEGER), Stand::Short_Unsigned_Type},
      {Stand::Unsigned_Type, Stand::Unsigned_Type},
      {Stand::Standard_Entity(S_LONG_INTEGER), Stand::Long_Unsigned_Type},
      {Stand::Standard_Entity(S_LONG_LONG_INTEGER), Stand::Long_Long_Unsigned_Type},
      {Stand::Standard_Entity(S_LONG_LONG_LONG_INTEGER), Stand::Long_Long_Long_Unsigned_Type},
  };
  for (const auto& P : Pairs) {
    if (P.Signed != Empty && Uintp::Equal(Z, Esize(P.Signed))) {
      return P.Unsigned;
    }
  }
  Atree::Raise_Program_Error("sem_aux", __LINE__);
}

bool Is_Derived_Type_Of(Entity_Id T) {
  // Empty and non-types answer false, and so do class-wide and subprogram types.
  if (T == Empty || !EU::Kind_Is_Type(T)) {
    return false;
  }
  const Entity_Kind K = Ekind(T);
  if (Is_Class_Wide_Kind(K) || K == E_SUBPROGRAM_TYPE) {
    return false;
  }
  const Entity_Id R = EU::Root_Type_Of(T);
  // A type whose base type is its own root is not derived.
  if (EU::Base_Type_Of(T) == R) {
    return false;
  }
  // Outside this numeric range, a root that differs from the base type is enough to count as
  // derived.
  if (!In(Ekind(R), E_SIGNED_INTEGER_TYPE, E_FLOATING_POINT_SUBTYPE)) {
    return true;
  }
  // Inside the numeric range, a differing root alone does not decide. The first named subtype must
  // be declared by a full type declaration with a derived type definition.
  const Node_Id P = Atree::Parent_Node(First_Named_Subtype_Of(T));
  return P != Empty && SN::Nkind(P) == SN::N_FULL_TYPE_DECLARATION &&
         SN::Nkind(SN::Type_Definition(P)) == SN::N_DERIVED_TYPE_DEFINITION;
}

Entity_Id Declared_Parent_Type(Entity_Id T) {
  Step_Guard Guard;
  Entity_Id Typ = T;
  for (;;) {
    Guard.Step();
    // The original declaration is read, so a rewritten declaration is judged as written.
    const Node_Id D = Atree::Original_Of(EU::Declaration_Node(Typ));
    const SN::Node_Kind DK = SN::Nkind(D);
    if (DK == SN::N_SUBTYPE_DECLARATION) {
      return Entity_Of_Indication(SN::Subtype_Indication(D));
    }
    if (DK == SN::N_FULL_TYPE_DECLARATION) {
      const Node_Id Def = SN::Type_Definition(D);
      if (SN::Nkind(Def) == SN::N_DERIVED_TYPE_DEFINITION) {
        const Node_Id I = SN::Subtype_Indication(Def);
        // A derived definition's indication is either a plain name or a subtype indication whose
        // mark names the parent.
        return EU::Denotes_Entity_By_Name(I) ? Entity_Of(I) : Entity_Of(SN::Subtype_Mark(I));
      }
      // A concurrent type, or its record counterpart, with a non-empty interface list answers its
      // first interface.
      if ((Is_Concurrent_Kind(Ekind(Typ)) || Is_Concurrent_Record_Type(Typ)) &&
          Nlists::List_Has_Members(SN::Interface_List(Def))) {
        return Entity_Of(Nlists::First_Of_List(SN::Interface_List(Def)));
      }
    }
    // When the declaration gives no answer, a derived private type is retried through its full
    // view; any other case answers Empty.
    if (Is_Derived_Type_Of(Typ) && Is_Private_Kind(Ekind(Typ)) && Full_View(Typ) != Empty) {
      Typ = Full_View(Typ);
      continue;
    }
    return Empty;
  }
}

bool Is_Definite_Subtype_Of(Entity_Id T) {
  VURL_CHECK(EU::Kind_Is_Type(T), "sem_aux");
  if (Is_Constrained(T)) {
    return true;
  }
  // Unconstrained kinds from E_ARRAY_TYPE through E_CLASS_WIDE_SUBTYPE, and types with unknown
  // discriminants, are indefinite.
  if (In(Ekind(T), E_ARRAY_TYPE, E_CLASS_WIDE_SUBTYPE) || Has_Unknown_Discriminants(T)) {
    return false;
  }
  if (Has_Discriminants(T)) {
    // Only the first discriminant's default is examined to decide definiteness.
    return Discriminant_Default_Value(First_Discriminant_Of(T)) != Empty;
  }
  return true;
}

bool Has_Variant_Part_Of(Entity_Id T) {
  if (!EU::Kind_Is_Type(T)) {
    return false;
  }
  // Only the first named subtype's declaration is examined. It must be a full type declaration
  // with a record definition whose component list has a variant part; any other shape answers
  // false.
  const Entity_Id F = First_Named_Subtype_Of(T);
  if (!Has_Discriminants(F)) {
    return false;
  }
  const Node_Id D = EU::Declaration_Node(F);
  if (SN::Nkind(D) != SN::N_FULL_TYPE_DECLARATION) {
    return false;
  }
  const Node_Id Def = SN::Type_Definition(D);
  if (SN::Nkind(Def) != SN::N_RECORD_DEFINITION) {
    return false;
  }
  const Node_Id Components = SN::Component_List(Def);
  return SN::Nkind(Components) == SN::N_COMPONENT_LIST && SN::Variant_Part(Components) != Empty;
}

bool Has_Unconstrained_Discriminated_Part(Entity_Id T) {
  Step_Guard Guard;
  Entity_Id Typ = T;
  for (;;) {
    Guard.Step();
    // The walk descends through array component types. For example, an array of arrays of an
    // unconstrained discriminated record answers true, and a type with no underlying type answers
    // false.
    const Entity_Id U = EU::Underlying_Type_Of(Typ);
    if (U == Empty) {
      return false;
    }
    const Entity_Kind K = Ekind(U);
    if (Is_Record_Kind(K)) {
      return Has_Discriminants(U) && !Is_Constrained(U);
    }
    if (!Is_Array_Kind(K)) {
      return false;
    }
    Typ = Component_Type(U);
  }
}

bool Initialization_Suppressed(Entity_Id E) {
  // Suppression on either E or its base type is enough.
  return Suppress_Initialization(E) || Suppress_Initialization(EU::Base_Type_Of(E));
}

bool Is_Elementary_View(Entity_Id T) {
  const Entity_Kind K = Ekind(T);
  // Relies on the elementary kinds lying between E_ENUMERATION_TYPE and E_ANONYMOUS_ACCESS_TYPE. A
  // private view is judged by its underlying type, and answers false when it has none.
  if (In(K, E_ENUMERATION_TYPE, E_ANONYMOUS_ACCESS_TYPE)) {
    return true;
  }
  if (!Is_Private_Kind(K)) {
    return false;
  }
  const Entity_Id U = EU::Underlying_Type_Of(T);
  return U != Empty && In(Ekind(U), E_ENUMERATION_TYPE, E_ANONYMOUS_ACCESS_TYPE);
}

bool Passed_By_Reference(Entity_Id T) {
  Step_Guard Guard;
  Entity_Id B = EU::Base_Type_Of(T);
  // This loop strips private and incomplete views down to a base type. A private type with no
  // underlying type answers false, and an incomplete type with no full view answers whether it is
  // tagged.
  for (;;) {
    Guard.Step();
    const Entity_Kind K = Ekind(B);
    if (Is_Private_Kind(K)) {
      const Entity_Id U = EU::Underlying_Type_Of(B);
      if (U == Empty) {
        return false;
      }
      B = EU::Base_Type_Of(U);
    } else if (In(K, E_INCOMPLETE_TYPE, E_INCOMPLETE_SUBTYPE)) {
      const Entity_Id Full = Full_View(B);
      if (Full == Empty) {
        return Is_Tagged_Type(B);
      }
      B = EU::Base_Type_Of(Full);
    } else {
      break;
    }
  }
  const Entity_Kind K = Ekind(B);
  if (Is_Concurrent_Kind(K)) {
    return true;
  }
  if (Is_Record_Kind(K)) {
    // A record type is by reference when it is limited, tagged or volatile, or when any
    // component's type is by reference, or when a component or its type is volatile.
    if (Is_Limited_Record(B) || Is_Tagged_Type(B) || EU::Is_Volatile_Entity(B)) {
      return true;
    }
    return Some_Component(B, [](Entity_Id C) {
      const Entity_Id CT = SN::Etype(C);
      return Passed_By_Reference(CT) || EU::Is_Volatile_Entity(CT) || EU::Is_Volatile_Entity(C);
    });
  }
  if (Is_Array_Kind(K)) {
    const Entity_Id CT = Component_Type(B);
    // An array is by reference when it is volatile, when its component type is by reference or
    // volatile, or when it has volatile components.
    if (EU::Is_Volatile_Entity(B) || Passed_By_Reference(CT) || EU::Is_Volatile_Entity(CT)) {
      return true;
    }
    return Has_Volatile_Components(B);
  }
  return false;
}

bool Is_Limited_Type_Of(Entity_Id T) {
  Step_Guard Guard;
  Entity_Id Typ = T;
  for (;;) {
    Guard.Step();
    if (!EU::Kind_Is_Type(Typ)) {
      return false;
    }
    const Entity_Id B = EU::Base_Type_Of(Typ);
    const Entity_Id R = EU::Root_Type_Of(B);
    const Entity_Kind K = Ekind(B);
    if (K == E_LIMITED_PRIVATE_TYPE || Is_Limited_Composite(B) || Is_Concurrent_Kind(K) ||
        (Is_Limited_Record(Typ) && !Is_Interface(Typ))) {
      return true;
    }
    // A type with an error posted answers false once the direct tests above have failed.
    if (SN::Error_Posted(Typ)) {
      return false;
    }
    if (Is_Record_Kind(K)) {
      if (Is_Limited_Interface(Typ)) {
        return true;
      }
      if (Is_Limited_Record(R)) {
        // When the root type is a limited record, a non-interface root makes the type limited; an
        // interface root does so only when it is a protected, synchronized or task interface.
        return !Is_Interface(R) || EU::Is_Protected_Interface_Type(R) ||
               EU::Is_Synchronized_Interface_Type(R) || EU::Is_Task_Interface_Type(R);
      }
      // A class-wide type is judged by its root; an array is judged by its component type; any
      // other record type is limited when any of its components' types is.
      if (Is_Class_Wide_Kind(K)) {
        Typ = R;
        continue;
      }
      return Some_Component(B, [](Entity_Id C) { return Is_Limited_Type_Of(SN::Etype(C)); });
    }
    if (Is_Array_Kind(K)) {
      Typ = Component_Type(B);
      continue;
    }
    return false;
  }
}

namespace {

bool Limited_By(Entity_Id T, bool Components) {
  Step_Guard Guard;
  Entity_Id Typ = T;
  for (;;) {
    Guard.Step();
    Entity_Id B = EU::Base_Type_Of(Typ);
    // A limited view is swapped for its non-limited view, and for that view's full view where it
    // has one, before any test is made.
    if (EU::Has_Non_Limited_View_Of(B)) {
      B = EU::Full_View_Or_Self(Non_Limited_View(B));
    }
    const Entity_Kind K = Ekind(B);
    if (Is_Limited_Record(B)) {
      return true;
    }
    // A limited private generic formal type answers the negation of In_Package_Body for its scope.
    if (K == E_LIMITED_PRIVATE_TYPE &&
        SN::Nkind(Atree::Parent_Node(B)) == SN::N_FORMAL_TYPE_DECLARATION) {
      return !In_Package_Body(SN::Scope(B));
    }
    if (Is_Private_Kind(K)) {
      const Entity_Id Parent = SN::Etype(B);
      // A private type derived from a generic formal type is limited only when that parent is
      // limited and declared directly in a generic package, and then under the same package-body
      // test.
      if (Is_Derived_Type_Of(B) && Is_Generic_Type(Parent)) {
        if (Is_Limited_Type_Of(Parent) && Ekind(SN::Scope(Parent)) == E_GENERIC_PACKAGE) {
          return !In_Package_Body(SN::Scope(B));
        }
        return false;
      }
      // Other private types are judged by their underlying type, and answer false without one.
      const Entity_Id U = EU::Underlying_Type_Of(B);
      if (U == Empty) {
        return false;
      }
      Typ = U;
      continue;
    }
    if (Is_Concurrent_Kind(K)) {
      return true;
    }
    // Limited_By_Declaration stops here. Limited_By_Declaration_Or_Components goes on to
    // class-wide roots, record components and array component types.
    if (!Components) {
      return false;
    }
    if (Is_Class_Wide_Kind(K)) {
      Typ = EU::Root_Type_Of(B);
      continue;
    }
    if (Is_Record_Kind(K)) {
      return Some_Component(B, [](Entity_Id C) {
        const Entity_Id CT = SN::Etype(C);
        // Components whose type is an interface are skipped.
        return !Is_Interface(CT) && Limited_By(CT, true);
      });
    }
    if (Is_Array_Kind(K)) {
      Typ = Component_Type(B);
      continue;
    }
    return false;
  }
}

} // namespace

bool Limited_By_Declaration(Entity_Id T) {
  return Limited_By(T, false);
}

bool Limited_By_Declaration_Or_Components(Entity_Id T) {
  return Limited_By(T, true);
}

bool Is_Record_Or_Limited(Entity_Id T) {
  return Is_Record_Kind(Ekind(T)) || Is_Limited_Type_Of(T);
}

bool Constrained_Partial_View_Needed(Entity_Id T, Entity_Id S) {
  if (Has_Constrained_Partial_View(T)) {
    return true;
  }
  const Entity_Id B = EU::Base_Type_Of(T);
  // Without the flag, every condition must hold: S is in a generic body, T's base type is a
  // private or derived generic type, and T is not tagged, is not an unconstrained array and has
  // discriminants.
  return In_Generic_Body(S) && Is_Generic_Type(B) &&
         (Is_Private_Kind(Ekind(B)) || Is_Derived_Type_Of(B)) && !Is_Tagged_Type(T) &&
         !(Is_Array_Kind(Ekind(T)) && !Is_Constrained(T)) && Has_Discriminants(T);
}

// ---------------------------------------------------------------------------
// Discriminants and tags

Entity_Id First_Discriminant_Of(Entity_Id T) {
  VURL_CHECK(Has_Discriminants(T) || Has_Unknown_Discriminants(T), "sem_aux");
  // Skips a leading _tag and any completely hidden discriminant, so the result is the first
  // visible discriminant, or Empty when there is none.
  for (Entity_Id E = First_Past_Tag(T); E != Empty; E = SN::Next_Entity(E)) {
    if (Ekind(E) == E_DISCRIMINANT && !Is_Completely_Hidden(E)) {
      return E;
    }
  }
  return Empty;
}

Entity_Id First_Stored_Discriminant_Of(Entity_Id T) {
  VURL_CHECK(Has_Discriminants(T) || Has_Unknown_Discriminants(T), "sem_aux");
  Entity_Id D = First_Past_Tag(T);
  // The first entity after the tag must be a discriminant.
  VURL_CHECK(D != Empty && Ekind(D) == E_DISCRIMINANT, "sem_aux");
  bool Hidden_Exists = false;
  for (Entity_Id E = D; E != Empty; E = SN::Next_Entity(E)) {
    // Stored discriminants start at the first completely hidden discriminant when a non-itype
    // hidden one exists; otherwise they start at the first discriminant. For example, D1 and D2
    // visible followed by hidden H1 answers H1.
    if (Ekind(E) == E_DISCRIMINANT && !Is_Itype(E) && Is_Completely_Hidden(E)) {
      Hidden_Exists = true;
      break;
    }
  }
  if (Hidden_Exists) {
    while (D != Empty && !(Ekind(D) == E_DISCRIMINANT && Is_Completely_Hidden(D))) {
      D = SN::Next_Entity(D);
    }
  }
  VURL_CHECK(D != Empty && Ekind(D) == E_DISCRIMINANT, "sem_aux");
  return D;
}

int32_t Discriminant_Count(Entity_Id T) {
  int32_t Count = 0;
  // Counts from the first visible discriminant; an Empty start gives zero.
  for (Entity_Id D = First_Discriminant_Of(T); D != Empty;
       EU::Advance_To_Following_Discriminant(D)) {
    ++Count;
  }
  return Count;
}

Entity_Id First_Tag_Component_Of(Entity_Id T) {
  VURL_CHECK(Is_Tagged_Type(T), "sem_aux");
  Entity_Id Typ = T;
  // A class-wide type is searched through its root, and a private type through its underlying
  // type. Empty when no underlying type exists.
  if (Is_Class_Wide_Kind(Ekind(Typ))) {
    Typ = EU::Root_Type_Of(Typ);
  }
  if (Is_Private_Kind(Ekind(Typ))) {
    Typ = EU::Underlying_Type_Of(Typ);
    if (Typ == Empty) {
      return Empty;
    }
  }
  for (Entity_Id C = First_Entity(Typ); C != Empty; C = SN::Next_Entity(C)) {
    if (Is_Tag(C)) {
      return C;
    }
  }
  return Empty;
}

Entity_Id Next_Tag_Component_Of(Entity_Id C) {
  VURL_CHECK(Is_Tag(C), "sem_aux");
  for (Entity_Id X = SN::Next_Entity(C); X != Empty; X = SN::Next_Entity(X)) {
    if (Is_Tag(X)) {
      // A later tag component must not be named _tag; the check fails otherwise.
      VURL_CHECK(SN::Chars(X) != Snames::Name_uTag, "sem_aux");
      return X;
    }
  }
  return Empty;
}

} // namespace Sem_Aux
