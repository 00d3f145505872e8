// Views of the shared renaming field, representation values, numeric
// attributes of real types, derived flags, scope depths and conventions.
#include "core/namet.h"
#include "core/uintp.h"
#include "core/urealp.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/sinfo-nodes.h"
#include "tree/stand.h"

namespace Einfo::Utils {

using namespace Einfo::Entities;
namespace SN = Sinfo::Nodes;
using Types::Empty;
using Types::No_Uint;
using Types::Uint;
using Types::Ureal;

namespace {

bool In(Entity_Kind K, Entity_Kind First, Entity_Kind Last) {
  return K >= First && K <= Last;
}

bool Is_Object_Kind(Entity_Kind K) {
  // Object kinds are the Entity_Kind range from E_COMPONENT through E_GENERIC_IN_PARAMETER.
  return In(K, E_COMPONENT, E_GENERIC_IN_PARAMETER);
}

bool Is_Record_Kind(Entity_Kind K) {
  return In(K, E_CLASS_WIDE_TYPE, E_RECORD_SUBTYPE_WITH_PRIVATE);
}

bool Is_Entity_Or_Empty(Node_Id V) {
  return V == Empty || Atree::Is_Entity_Node(V);
}

bool Is_Expression(Node_Id V) {
  return V != Empty && SN::Node_In_Class(V, SN::Expression_Kinds);
}

bool Known(Uint V) {
  return V != No_Uint;
}

bool Known_Nonnegative(Uint V) {
  return Known(V) && Uintp::Not_Less(V, Uintp::Uint_0);
}

// The digits of a floating-point type's base type, after the kind check
// of the floating-point queries.
int32_t Float_Digits(Entity_Id T) {
  const Entity_Kind K = Ekind(T);
  // E_VOID passes so that the queries also work on entities whose kind is not yet set; the digits
  // come from the base type.
  if (K != E_VOID && K != E_FLOATING_POINT_TYPE && K != E_FLOATING_POINT_SUBTYPE) {
    Atree::Failed_Precondition("einfo-utils", __LINE__);
  }
  return Uintp::To_Integer(Digits_Value(Base_Type_Of(T)));
}

// When a warnings-off flag covers E, notes its use through Note_Use.
template <typename Note> bool Warnings_Off_Noted(Entity_Id E, Note Note_Use) {
  // The callback receives true, so the use of the flag is recorded only when it actually
  // suppresses something.
  if (Warnings_Off(E)) {
    Note_Use(E, true);
    return true;
  }
  return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Renaming views

Entity_Id Alias_Of(Entity_Id E) {
  const Entity_Kind K = Ekind(E);
  VURL_CHECK(In(K, E_ENUMERATION_LITERAL, E_ENTRY) || K == E_SUBPROGRAM_TYPE, "einfo-utils");
  // Renamed_Or_Alias is one field shared by all renaming views; each view checks the entity's kind
  // and what kind of node the field holds.
  const Entity_Id V = Renamed_Or_Alias(E);
  VURL_CHECK(Is_Entity_Or_Empty(V), "einfo-utils");
  return V;
}

void Set_Alias_Of(Entity_Id E, Entity_Id V) {
  const Entity_Kind K = Ekind(E);
  VURL_CHECK(In(K, E_ENUMERATION_LITERAL, E_ENTRY) || K == E_SUBPROGRAM_TYPE, "einfo-utils");
  VURL_CHECK(Is_Entity_Or_Empty(V), "einfo-utils");
  Set_Renamed_Or_Alias(E, V);
}

Entity_Id Renamed_Entity_Of(Entity_Id E) {
  // An object renames an entity only in a tree broken by an error, where
  // its type is the error type.
  const bool Error_Typed_Object =
      Stand::Error_Type_Entity != Empty && SN::Etype(E) == Stand::Error_Type_Entity;
  VURL_CHECK(!Is_Object_Kind(Ekind(E)) || Error_Typed_Object, "einfo-utils");
  const Entity_Id V = Renamed_Or_Alias(E);
  VURL_CHECK(Is_Entity_Or_Empty(V), "einfo-utils");
  return V;
}

void Set_Renamed_Entity_Of(Entity_Id E, Entity_Id V) {
  VURL_CHECK(!Is_Object_Kind(Ekind(E)), "einfo-utils");
  // Unlike the getter, the setter refuses Empty and any object kind, even one with the error type.
  VURL_CHECK(V != Empty && Atree::Is_Entity_Node(V), "einfo-utils");
  Set_Renamed_Or_Alias(E, V);
}

Node_Id Renamed_Object_Of(Entity_Id E) {
  // Formals are exempt from both the kind and the expression checks.
  if (In(Ekind(E), E_OUT_PARAMETER, E_IN_PARAMETER)) {
    return Renamed_Or_Alias(E);
  }
  VURL_CHECK(Is_Object_Kind(Ekind(E)), "einfo-utils");
  const Node_Id V = Renamed_Or_Alias(E);
  VURL_CHECK(V == Empty || Is_Expression(V), "einfo-utils");
  return V;
}

void Set_Renamed_Object_Of(Entity_Id E, Node_Id V) {
  if (!In(Ekind(E), E_OUT_PARAMETER, E_IN_PARAMETER)) {
    VURL_CHECK(Is_Object_Kind(Ekind(E)), "einfo-utils");
    VURL_CHECK(V == Empty || Is_Expression(V), "einfo-utils");
  }
  Set_Renamed_Or_Alias(E, V);
}

Node_Id Renamed_Entity_Or_Object_Of(Entity_Id E) {
  return Is_Object_Kind(Ekind(E)) ? Renamed_Object_Of(E) : Renamed_Entity_Of(E);
}

void Set_Renamed_Object_Unchecked(Entity_Id E, Node_Id V) {
  // No kind check, but V must be a non-Empty expression.
  VURL_CHECK(Is_Expression(V), "einfo-utils");
  Set_Renamed_Or_Alias(E, V);
}

// ---------------------------------------------------------------------------
// Representation values

bool Alignment_Known(Entity_Id E) {
  // An Empty entity counts as known; otherwise a zero field marks an unknown alignment.
  return E == Empty || !Atree::Field_Is_Zero(E, SN::F_ALIGNMENT);
}

void Clear_Alignment(Entity_Id E) {
  Atree::Zero_Field(E, SN::F_ALIGNMENT);
}

void Clear_Esize(Entity_Id E) {
  Atree::Zero_Field(E, SN::F_ESIZE);
}

void Clear_RM_Size(Entity_Id E) {
  Atree::Zero_Field(E, SN::F_RM_SIZE);
}

void Copy_Alignment(Entity_Id To, Entity_Id From) {
  // An unknown value is copied by clearing the target, not by storing No_Uint.
  if (Alignment_Known(From)) {
    Set_Alignment(To, Alignment(From));
  } else {
    Clear_Alignment(To);
  }
}

void Copy_Esize(Entity_Id To, Entity_Id From) {
  if (Known(Esize(From))) {
    Set_Esize(To, Esize(From));
  } else {
    Clear_Esize(To);
  }
}

void Copy_RM_Size(Entity_Id To, Entity_Id From) {
  if (Known(Rm_Size(From))) {
    Set_Rm_Size(To, Rm_Size(From));
  } else {
    Clear_RM_Size(To);
  }
}

bool Component_Bit_Offset_Known(Entity_Id E) {
  return Known(Component_Bit_Offset(E));
}

bool Component_Size_Known(Entity_Id E) {
  return Known(Component_Size(E));
}

bool Esize_Known(Entity_Id E) {
  return Known(Esize(E));
}

bool Normalized_First_Bit_Known(Entity_Id E) {
  return Known(Normalized_First_Bit(E));
}

bool Normalized_Position_Known(Entity_Id E) {
  return Known(Normalized_Position(E));
}

bool RM_Size_Known(Entity_Id E) {
  return Known(Rm_Size(E));
}

bool Has_Known_Nonnegative_Bit_Offset(Entity_Id E) {
  return Known_Nonnegative(Component_Bit_Offset(E));
}

bool Component_Size_Known_Nonnegative(Entity_Id E) {
  return Known_Nonnegative(Component_Size(E));
}

bool Normalized_First_Bit_Known_Nonnegative(Entity_Id E) {
  return Known_Nonnegative(Normalized_First_Bit(E));
}

bool Normalized_Position_Known_Nonnegative(Entity_Id E) {
  return Known_Nonnegative(Normalized_Position(E));
}

bool Esize_Known_Static(Entity_Id E) {
  // Besides a known value of at least 0, the type must not be generic.
  return Known_Nonnegative(Esize(E)) && !Is_Generic_Type(E);
}

bool RM_Size_Known_Static(Entity_Id E) {
  return Known_Nonnegative(Rm_Size(E)) && !Is_Generic_Type(E);
}

void Clear_Component_Location(Entity_Id E) {
  // The location is four separate values, and all are reset together.
  Set_Normalized_First_Bit(E, No_Uint);
  Set_Component_Bit_Offset(E, No_Uint);
  Clear_Esize(E);
  Set_Normalized_Position(E, No_Uint);
}

void Clear_Object_Size_Align(Entity_Id E) {
  Clear_Esize(E);
  Clear_Alignment(E);
}

void Clear_Size_Align(Entity_Id E) {
  // Only kinds up to E_SUBPROGRAM_TYPE in Entity_Kind order are accepted.
  VURL_CHECK(Ekind(E) <= E_SUBPROGRAM_TYPE, "einfo-utils");
  Clear_Esize(E);
  Clear_RM_Size(E);
  Clear_Alignment(E);
}

void Set_Type_Size(Entity_Id T, int32_t Size) {
  VURL_CHECK(Kind_Is_Type(T), "einfo-utils");
  // A size already known must equal Size; both Esize and RM_Size are then set to it.
  VURL_CHECK(!Esize_Known(T) || Uintp::Equal_Integer(Esize(T), Size), "einfo-utils");
  VURL_CHECK(!RM_Size_Known(T) || Uintp::Equal_Integer(Rm_Size(T), Size), "einfo-utils");
  Set_Esize(T, Uintp::From_Integer(Size));
  Set_Rm_Size(T, Uintp::From_Integer(Size));
}

// ---------------------------------------------------------------------------
// Numeric attributes

Uint Machine_Emax_Of(Entity_Id T) {
  const int32_t D = Float_Digits(T);
  // Digits outside 1..33 give No_Uint. With 1..6 the result is 128; with 7..15 it is 2**10 = 1024;
  // with 16..33 it is 2**14 = 16384.
  if (D <= 0 || D > 33) {
    return No_Uint;
  }
  if (D <= 6) {
    return Uintp::Uint_128;
  }
  return Uintp::Integer_Power_Integer(2, D <= 15 ? 10 : 14);
}

Uint Machine_Mantissa_Of(Entity_Id T) {
  const int32_t D = Float_Digits(T);
  if (D <= 0 || D > 33) {
    return No_Uint;
  }
  // Worked example: 6 digits give 24, 15 give 53, 18 give 64, and 19..33 give 113.
  return Uintp::From_Integer(D <= 6 ? 24 : D <= 15 ? 53 : D <= 18 ? 64 : 113);
}

Uint Machine_Emin_Of(Entity_Id T) {
  // Computed as 3 minus Emax; for 6 digits that is 3 - 128 = -125.
  return Uintp::Integer_Minus(3, Machine_Emax_Of(T));
}

Uint Machine_Radix_Of(Entity_Id T) {
  return Uintp::Uint_2;
}

Ureal Model_Epsilon_Of(Entity_Id T) {
  // 2 to the power (1 - mantissa); with mantissa 24 that is 2**-23.
  return Urealp::Real_Power(Urealp::Real_Two(), Uintp::Integer_Minus(1, Machine_Mantissa_Of(T)));
}

Ureal Model_Small_Of(Entity_Id T) {
  const Uint Emin = Uintp::Integer_Minus(3, Machine_Emax_Of(T));
  // 2 to the power (Emin - 1); with Emax 128, Emin is -125 and the result is 2**-126.
  return Urealp::Real_Power(Urealp::Real_Two(), Uintp::Minus_Integer(Emin, 1));
}

Ureal Safe_Last_Of(Entity_Id T) {
  const Uint M = Machine_Mantissa_Of(T);
  // X is Emax minus the mantissa, for 6 digits 128 - 24 = 104.
  const Uint X = Uintp::Difference(Machine_Emax_Of(T), M);
  const Uint S = Uintp::Minus_Integer(Uintp::Integer_Power(2, M), 1);
  // The exponent X is split into X mod 4, folded into the numerator as a power of 2, and X / 4,
  // which becomes a base-16 exponent; for X = 104 that gives 2**0 and 26.
  const Uint Num = Uintp::Product(S, Uintp::Integer_Power(2, Uintp::Modulo_Integer(X, 4)));
  const Uint Den = Uintp::Negated(Uintp::Quotient_By_Integer(X, 4));
  return Urealp::Real_From_Parts(Num, Den, 16, false);
}

Ureal Safe_First_Of(Entity_Id T) {
  return Urealp::Real_Negated(Safe_Last_Of(T));
}

Uint Aft_Value_Of(Entity_Id T) {
  int32_t N = 1;
  Ureal V = Delta_Value(T);
  // Counts decimal places until the delta reaches 0.1. Worked example: delta 0.001 becomes 0.01
  // (N=2), then 0.1 (N=3), and stops at 3; a delta of 0.5 gives 1.
  while (Urealp::Real_Less(V, Urealp::Real_Tenth())) {
    V = Urealp::Real_Product(V, Urealp::Real_Ten());
    ++N;
  }
  return Uintp::From_Integer(N);
}

// ---------------------------------------------------------------------------
// Derived flags

bool Is_Ghost_Entity(Entity_Id E) {
  return Is_Checked_Ghost_Entity(E) || Is_Ignored_Ghost_Entity(E);
}

bool Has_Any_DIC(Entity_Id E) {
  return Has_Own_Dic(E) || Has_Inherited_Dic(E);
}

bool Has_Any_Invariants(Entity_Id E) {
  return Has_Own_Invariants(E) || Has_Inherited_Invariants(E);
}

bool Has_Foreign_Convention(Entity_Id E) {
  // Conventions ordered after Ada_Pass_By_Reference count as foreign; Intrinsic counts only when
  // an interface name is given.
  const Snames::Convention_Id C = static_cast<Snames::Convention_Id>(Basic_Convention(E));
  return C > Snames::CONVENTION_ADA_PASS_BY_REFERENCE ||
         (C == Snames::CONVENTION_INTRINSIC && Interface_Name(E) != Empty);
}

bool Has_Limited_View(Entity_Id E) {
  return Ekind(E) == E_PACKAGE && !Is_Generic_Instance(E) && Limited_View(E) != Empty;
}

bool Has_Non_Limited_View_Of(Entity_Id E) {
  const Entity_Kind K = Ekind(E);
  return (In(K, E_INCOMPLETE_TYPE, E_INCOMPLETE_SUBTYPE) ||
          In(K, E_CLASS_WIDE_TYPE, E_CLASS_WIDE_SUBTYPE) || K == E_ABSTRACT_STATE) &&
         Non_Limited_View(E) != Empty;
}

bool Unmodified_Or_Warnings_Off(Entity_Id E) {
  return Has_Pragma_Unmodified(E) || Warnings_Off_Noted(E, Set_Warnings_Off_Used_Unmodified);
}

bool Unreferenced_Or_Warnings_Off(Entity_Id E) {
  return Has_Pragma_Unreferenced(E) || Warnings_Off_Noted(E, Set_Warnings_Off_Used_Unreferenced);
}

bool Check_And_Note_Warnings_Off(Entity_Id E) {
  return Warnings_Off_Noted(E, Set_Warnings_Off_Used);
}

bool Is_Controlled_Active_Enabled(Entity_Id E) {
  return Is_Controlled_Active(E) && !Disable_Controlled(E);
}

bool Is_Discriminal_Entity(Entity_Id E) {
  const Entity_Kind K = Ekind(E);
  return (K == E_CONSTANT || K == E_IN_PARAMETER) && Discriminal_Link(E) != Empty;
}

bool Is_Prival_Entity(Entity_Id E) {
  const Entity_Kind K = Ekind(E);
  return (K == E_CONSTANT || K == E_VARIABLE) && Prival_Link(E) != Empty;
}

bool Is_Wrapper_Package_Entity(Entity_Id E) {
  return Ekind(E) == E_PACKAGE && Related_Instance(E) != Empty;
}

bool Is_Finalizer_Procedure(Entity_Id E) {
  return Ekind(E) == E_PROCEDURE && SN::Chars(E) == Snames::Name_uFinalizer;
}

bool Is_Atomic_Or_Full_Access(Entity_Id E) {
  return Is_Atomic(E) || Is_Volatile_Full_Access(E);
}

bool Is_Dynamic_Scope(Entity_Id E) {
  switch (Ekind(E)) {
  case E_BLOCK:
  case E_ENTRY:
  case E_ENTRY_FAMILY:
  case E_FUNCTION:
  case E_PROCEDURE:
  case E_RETURN_STATEMENT:
  case E_SUBPROGRAM_BODY:
  case E_TASK_TYPE:
    return true;
  // A limited private type counts only when its full view is a task type.
  case E_LIMITED_PRIVATE_TYPE: {
    const Entity_Id Full = Full_View(E);
    return Full != Empty && Ekind(Full) == E_TASK_TYPE;
  }
  default:
    return false;
  }
}

bool Kind_Is_Object_Unit_Or_Task(Entity_Id E) {
  const Entity_Kind K = Ekind(E);
  return K == E_CONSTANT || K == E_VARIABLE || K == E_PACKAGE || K == E_ENTRY ||
         K == E_ENTRY_FAMILY || In(K, E_GENERIC_FUNCTION, E_GENERIC_PACKAGE) ||
         In(K, E_FUNCTION, E_PROCEDURE) || In(K, E_TASK_TYPE, E_TASK_SUBTYPE);
}

bool Denotes_Entity_By_Name(Node_Id N) {
  switch (SN::Nkind(N)) {
  case SN::N_EXPANDED_NAME:
  case SN::N_IDENTIFIER:
  case SN::N_OPERATOR_SYMBOL:
    return true;
  case SN::N_ATTRIBUTE_REFERENCE:
    return Snames::Is_Entity_Or_Type_Attribute(SN::Attribute_Name(N));
  default:
    return false;
  }
}

bool Is_Volatile_Entity(Entity_Id E) {
  VURL_CHECK(Atree::Is_Entity_Node(E), "einfo-utils");
  // Types keep the flag on their base type, objects on the entity itself.
  if (Kind_Is_Type(E)) {
    return Is_Volatile_Type(Base_Type_Of(E));
  }
  return Is_Volatile_Object(E);
}

void Set_Volatile_Entity(Entity_Id E, bool V) {
  VURL_CHECK(Atree::Is_Entity_Node(E), "einfo-utils");
  if (Kind_Is_Type(E)) {
    Set_Is_Volatile_Type(E, V);
  } else {
    Set_Is_Volatile_Object(E, V);
  }
}

Uint Scope_Depth_Of(Entity_Id E) {
  Entity_Id S = E;
  // Record types hold no depth of their own, so the scope chain is climbed to the first non-record
  // scope.
  while (Is_Record_Kind(Ekind(S))) {
    S = SN::Scope(S);
  }
  return Scope_Depth_Value(S);
}

Uint Scope_Depth_Or_Zero(Entity_Id E) {
  // Instead of climbing, this returns 0 for record kinds and for an unset field.
  if (Is_Record_Kind(Ekind(E)) || Atree::Field_Is_Zero(E, SN::F_SCOPE_DEPTH_VALUE)) {
    return Uintp::Uint_0;
  }
  return Scope_Depth_Of(E);
}

bool Scope_Depth_Known(Entity_Id E) {
  return !Is_Record_Kind(Ekind(E)) && !Atree::Field_Is_Zero(E, SN::F_SCOPE_DEPTH_VALUE);
}

Entity_Id Next_Inlined_Subprogram_Of(Entity_Id E) {
  return Next_Inlined_Subprogram(E);
}

Types::Elist_Id Primitive_Operations_Of(Entity_Id T) {
  // Task and protected types with a corresponding record type report that record's operations.
  if (In(Ekind(T), E_TASK_TYPE, E_PROTECTED_SUBTYPE)) {
    const Entity_Id R = Corresponding_Record_Type(T);
    if (R != Empty) {
      return Direct_Primitive_Operations(R);
    }
  }
  return Direct_Primitive_Operations(T);
}

void Set_Convention_Of(Entity_Id E, Snames::Convention_Id C) {
  Set_Basic_Convention(E, C);
  // Access-to-subprogram types with a foreign convention stop using the internal representation.
  if (In(Ekind(E), E_ACCESS_SUBPROGRAM_TYPE, E_ANONYMOUS_ACCESS_SUBPROGRAM_TYPE) &&
      Has_Foreign_Convention(E)) {
    Set_Can_Use_Internal_Rep(E, false);
  }

  const Entity_Id T = SN::Etype(E);
  // Propagation continues only for objects and E_VOID entities that have a type.
  if (T == Empty || !(Is_Object_Kind(Ekind(E)) || Ekind(E) == E_VOID)) {
    return;
  }
  const Entity_Kind TK = Ekind(T);
  if ((TK == E_ANONYMOUS_ACCESS_SUBPROGRAM_TYPE || TK == E_ANONYMOUS_ACCESS_TYPE) &&
      !Has_Convention_Pragma(T)) {
    Set_Basic_Convention(T, C);
    Set_Has_Convention_Pragma(T, true);
    if (TK == E_ANONYMOUS_ACCESS_SUBPROGRAM_TYPE) {
      const Entity_Id D = Designated_Type_Of(T);
      if (Ekind(D) == E_SUBPROGRAM_TYPE && !Has_Convention_Pragma(D)) {
        Set_Basic_Convention(D, C);
        Set_Has_Convention_Pragma(D, true);
      }
    }
  }
}

} // namespace Einfo::Utils
