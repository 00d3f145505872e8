/*
 * Answers questions about entities from their kind and their type links. Kind classes are
 * inclusive ranges of the Entity_Kind order. Base kinds come from a table built at compile time
 * from the seventeen subtype kinds. The navigation queries climb Etype, Full_View,
 * Underlying_Full_View and Non_Limited_View links, and each climbing loop counts its steps with
 * Count_Step, so a cyclic chain fails a check instead of running forever. Base_Type_Of is the
 * one-step move that Root_Type_Of and Implementation_Base_Type_Of start from. The index queries
 * walk an array's index list and check each node's class as they go.
 */
#include "tree/einfo-utils.h"

#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree/stand.h"

namespace Einfo::Utils {

using namespace Einfo::Entities;
using Sinfo::Nodes::Etype;
using Types::Empty;

namespace {

bool In(Entity_Kind K, Entity_Kind First, Entity_Kind Last) {
  return K >= First && K <= Last;
}

bool Is_In(Entity_Id E, Entity_Kind First, Entity_Kind Last) {
  return In(Ekind(E), First, Last);
}

bool Private_Kind(Entity_Kind K) {
  return In(K, E_RECORD_TYPE_WITH_PRIVATE, E_LIMITED_PRIVATE_SUBTYPE);
}

bool Incomplete_Kind(Entity_Kind K) {
  return In(K, E_INCOMPLETE_TYPE, E_INCOMPLETE_SUBTYPE);
}

// Spans the private run and the incomplete run together, so in the kind order these runs must be
// adjacent, with the private kinds first.
bool Incomplete_Or_Private_Kind(Entity_Kind K) {
  return In(K, E_RECORD_TYPE_WITH_PRIVATE, E_INCOMPLETE_SUBTYPE);
}

bool Protected_Kind(Entity_Kind K) {
  return In(K, E_PROTECTED_TYPE, E_PROTECTED_SUBTYPE);
}

// A climb through type links or views visits each node at most once unless
// the links run in a cycle; past that many steps the tree is broken.
void Count_Step(int64_t& Steps) {
  // The limit is the node count plus two, because a walk that needs more steps than there are
  // nodes has revisited one; with 1,000 nodes, for example, the 1,003rd step fails.
  ++Steps;
  VURL_CHECK(Steps <= int64_t{Atree::Last_Node_Id()} + 2, "einfo-utils");
}

// Lists exactly the subtype kinds. Every other kind counts as a base kind, including non-type
// kinds such as packages or objects.
constexpr bool Compute_Base_Kinds(int K) {
  switch (K) {
  case E_ENUMERATION_SUBTYPE:
  case E_SIGNED_INTEGER_SUBTYPE:
  case E_MODULAR_INTEGER_SUBTYPE:
  case E_ORDINARY_FIXED_POINT_SUBTYPE:
  case E_DECIMAL_FIXED_POINT_SUBTYPE:
  case E_FLOATING_POINT_SUBTYPE:
  case E_ACCESS_SUBTYPE:
  case E_ARRAY_SUBTYPE:
  case E_STRING_LITERAL_SUBTYPE:
  case E_CLASS_WIDE_SUBTYPE:
  case E_RECORD_SUBTYPE:
  case E_RECORD_SUBTYPE_WITH_PRIVATE:
  case E_PRIVATE_SUBTYPE:
  case E_LIMITED_PRIVATE_SUBTYPE:
  case E_INCOMPLETE_SUBTYPE:
  case E_TASK_SUBTYPE:
  case E_PROTECTED_SUBTYPE:
    return false;
  default:
    return true;
  }
}

// Evaluated at compile time by an immediately invoked lambda, so Is_Base_Kind and Base_Type_Of
// each cost one array read; the table is indexed by the kind's value with no bounds check.
constexpr auto Base_Kind_Table = [] {
  std::array<bool, Number_Of_Entity_Kinds> T{};
  for (int K = 0; K < Number_Of_Entity_Kinds; ++K) {
    T[K] = Compute_Base_Kinds(K);
  }
  return T;
}();

bool Is_Standard(Entity_Id E, Stand::Standard_Entity_Kind K) {
  const Entity_Id S = Stand::Standard_Entity(K);
  // Testing for Empty first means an unset standard entity never matches, even when E is Empty.
  return S != Empty && S == E;
}

// The interface test shared by the three interface queries: the flag test
// is applied to the type definition of the type's declaration.
template <typename Flag_Test> bool Interface_Test(Entity_Id E, Flag_Test Test) {
  Entity_Id T = E;
  int64_t Steps = 0;
  for (;;) {
    Count_Step(Steps);
    // Each round takes the base type. A class-wide type steps to its Etype and repeats, so the
    // class-wide type of an interface is tested through the specific interface, whose
    // declaration's type definition holds the flags.
    T = Base_Type_Of(T);
    if (!Is_Interface(T)) {
      return false;
    }
    if (!In(Ekind(T), E_CLASS_WIDE_TYPE, E_CLASS_WIDE_SUBTYPE)) {
      return Test(Sinfo::Nodes::Type_Definition(Atree::Parent_Node(T)));
    }
    T = Etype(T);
  }
}

} // namespace

// Each test is an inclusive range of the kind order, so reordering Entity_Kind changes these
// answers.
#define KIND_TEST(Name, First, Last)                                                               \
  bool Name(Entity_Id E) {                                                                         \
    return Is_In(E, First, Last);                                                                  \
  }
// Some ranges reach past their names: Kind_Is_Record starts at E_CLASS_WIDE_TYPE, so class-wide
// kinds pass it, and Kind_Is_Anonymous_Access shares its first kind with
// Kind_Is_Access_Protected_Subprogram.
KIND_TEST(Kind_Is_Type, E_ENUMERATION_TYPE, E_SUBPROGRAM_TYPE)
KIND_TEST(Kind_Is_Elementary, E_ENUMERATION_TYPE, E_ANONYMOUS_ACCESS_TYPE)
KIND_TEST(Kind_Is_Scalar, E_ENUMERATION_TYPE, E_FLOATING_POINT_SUBTYPE)
KIND_TEST(Kind_Is_Discrete_Or_Fixed_Point, E_ENUMERATION_TYPE, E_DECIMAL_FIXED_POINT_SUBTYPE)
KIND_TEST(Kind_Is_Discrete, E_ENUMERATION_TYPE, E_MODULAR_INTEGER_SUBTYPE)
KIND_TEST(Kind_Is_Enumeration, E_ENUMERATION_TYPE, E_ENUMERATION_SUBTYPE)
KIND_TEST(Kind_Is_Numeric, E_SIGNED_INTEGER_TYPE, E_FLOATING_POINT_SUBTYPE)
KIND_TEST(Kind_Is_Integer, E_SIGNED_INTEGER_TYPE, E_MODULAR_INTEGER_SUBTYPE)
KIND_TEST(Kind_Is_Signed_Integer, E_SIGNED_INTEGER_TYPE, E_SIGNED_INTEGER_SUBTYPE)
KIND_TEST(Kind_Is_Modular_Integer, E_MODULAR_INTEGER_TYPE, E_MODULAR_INTEGER_SUBTYPE)
KIND_TEST(Kind_Is_Real, E_ORDINARY_FIXED_POINT_TYPE, E_FLOATING_POINT_SUBTYPE)
KIND_TEST(Kind_Is_Fixed_Point, E_ORDINARY_FIXED_POINT_TYPE, E_DECIMAL_FIXED_POINT_SUBTYPE)
KIND_TEST(Kind_Is_Ordinary_Fixed_Point, E_ORDINARY_FIXED_POINT_TYPE, E_ORDINARY_FIXED_POINT_SUBTYPE)
KIND_TEST(Kind_Is_Decimal_Fixed_Point, E_DECIMAL_FIXED_POINT_TYPE, E_DECIMAL_FIXED_POINT_SUBTYPE)
KIND_TEST(Kind_Is_Digits, E_DECIMAL_FIXED_POINT_TYPE, E_FLOATING_POINT_SUBTYPE)
KIND_TEST(Kind_Is_Floating_Point, E_FLOATING_POINT_TYPE, E_FLOATING_POINT_SUBTYPE)
KIND_TEST(Kind_Is_Access, E_ACCESS_TYPE, E_ANONYMOUS_ACCESS_TYPE)
KIND_TEST(Kind_Is_Named_Access, E_ACCESS_TYPE, E_ACCESS_PROTECTED_SUBPROGRAM_TYPE)
KIND_TEST(Kind_Is_Access_Protected_Subprogram, E_ACCESS_PROTECTED_SUBPROGRAM_TYPE,
          E_ANONYMOUS_ACCESS_PROTECTED_SUBPROGRAM_TYPE)
KIND_TEST(Kind_Is_Anonymous_Access, E_ANONYMOUS_ACCESS_PROTECTED_SUBPROGRAM_TYPE,
          E_ANONYMOUS_ACCESS_TYPE)
KIND_TEST(Kind_Is_Composite, E_ARRAY_TYPE, E_PROTECTED_SUBTYPE)
KIND_TEST(Kind_Is_Array_Or_Record, E_ARRAY_TYPE, E_RECORD_SUBTYPE)
KIND_TEST(Kind_Is_Array, E_ARRAY_TYPE, E_STRING_LITERAL_SUBTYPE)
KIND_TEST(Kind_Is_Class_Wide, E_CLASS_WIDE_TYPE, E_CLASS_WIDE_SUBTYPE)
KIND_TEST(Kind_Is_Record, E_CLASS_WIDE_TYPE, E_RECORD_SUBTYPE_WITH_PRIVATE)
KIND_TEST(Kind_Is_Incomplete_Or_Private, E_RECORD_TYPE_WITH_PRIVATE, E_INCOMPLETE_SUBTYPE)
KIND_TEST(Kind_Is_Private_Type, E_RECORD_TYPE_WITH_PRIVATE, E_LIMITED_PRIVATE_SUBTYPE)
KIND_TEST(Kind_Is_Incomplete, E_INCOMPLETE_TYPE, E_INCOMPLETE_SUBTYPE)
KIND_TEST(Kind_Is_Concurrent, E_TASK_TYPE, E_PROTECTED_SUBTYPE)
KIND_TEST(Kind_Is_Task, E_TASK_TYPE, E_TASK_SUBTYPE)
KIND_TEST(Kind_Is_Protected, E_PROTECTED_TYPE, E_PROTECTED_SUBTYPE)
KIND_TEST(Kind_Is_Object, E_COMPONENT, E_GENERIC_IN_PARAMETER)
KIND_TEST(Kind_Is_Formal, E_OUT_PARAMETER, E_IN_PARAMETER)
KIND_TEST(Kind_Is_Generic_Formal_Object, E_GENERIC_IN_OUT_PARAMETER, E_GENERIC_IN_PARAMETER)
KIND_TEST(Kind_Is_Named_Number, E_NAMED_INTEGER, E_NAMED_REAL)
KIND_TEST(Kind_Is_Overloadable, E_ENUMERATION_LITERAL, E_ENTRY)
KIND_TEST(Kind_Is_Subprogram, E_FUNCTION, E_PROCEDURE)
KIND_TEST(Kind_Is_Entry, E_ENTRY, E_ENTRY_FAMILY)
KIND_TEST(Kind_Is_Generic_Unit, E_GENERIC_FUNCTION, E_GENERIC_PACKAGE)
KIND_TEST(Kind_Is_Generic_Subprogram, E_GENERIC_FUNCTION, E_GENERIC_PROCEDURE)
KIND_TEST(Kind_Is_Concurrent_Body, E_PROTECTED_BODY, E_TASK_BODY)
#undef KIND_TEST

bool Kind_Is_Subprogram_Or_Entry(Entity_Id E) {
  const Entity_Kind K = Ekind(E);
  return In(K, E_FUNCTION, E_PROCEDURE) || In(K, E_ENTRY, E_ENTRY_FAMILY);
}

bool Kind_Is_Subprogram_Or_Generic_Subprogram(Entity_Id E) {
  const Entity_Kind K = Ekind(E);
  return In(K, E_FUNCTION, E_PROCEDURE) || In(K, E_GENERIC_FUNCTION, E_GENERIC_PROCEDURE);
}

// In parameters are excluded here; Kind_Is_Constant_Object counts them, along with constants and
// loop parameters.
bool Kind_Is_Assignable(Entity_Id E) {
  const Entity_Kind K = Ekind(E);
  return K == E_VARIABLE || K == E_OUT_PARAMETER || K == E_IN_OUT_PARAMETER;
}

bool Kind_Is_Constant_Object(Entity_Id E) {
  const Entity_Kind K = Ekind(E);
  return K == E_CONSTANT || K == E_LOOP_PARAMETER || K == E_IN_PARAMETER;
}

bool Kind_Is_Package_Or_Generic_Package(Entity_Id E) {
  const Entity_Kind K = Ekind(E);
  return K == E_GENERIC_PACKAGE || K == E_PACKAGE;
}

bool Is_Base_Kind(Entity_Kind K) {
  return Base_Kind_Table[K];
}

bool Is_Base_Kind(Entity_Id E) {
  return Base_Kind_Table[Ekind(E)];
}

bool Designates_Object(Entity_Id E) {
  if (!Kind_Is_Access(E)) {
    return false;
  }
  const Entity_Id D = Directly_Designated_Type(E);
  // An absent designated type makes both this test and Designates_Subprogram false.
  return D != Empty && Ekind(D) != E_SUBPROGRAM_TYPE;
}

bool Designates_Subprogram(Entity_Id E) {
  if (!Kind_Is_Access(E)) {
    return false;
  }
  const Entity_Id D = Directly_Designated_Type(E);
  return D != Empty && Ekind(D) == E_SUBPROGRAM_TYPE;
}

bool Is_Packed_Array_Type(Entity_Id E) {
  return Kind_Is_Array(E) && Is_Packed(E);
}

bool Is_Protected_Record(Entity_Id E) {
  if (!Is_Concurrent_Record_Type(E)) {
    return false;
  }
  // A concurrent record type is classified by the kind of its corresponding concurrent type; when
  // none is recorded, the answer is false.
  const Entity_Id C = Corresponding_Concurrent_Type(E);
  return C != Empty && Protected_Kind(Ekind(C));
}

bool Is_Task_Record(Entity_Id E) {
  if (!Is_Concurrent_Record_Type(E)) {
    return false;
  }
  const Entity_Id C = Corresponding_Concurrent_Type(E);
  return C != Empty && In(Ekind(C), E_TASK_TYPE, E_TASK_SUBTYPE);
}

bool Declares_Entries(Entity_Id E) {
  // E_TASK_TYPE through E_PROTECTED_SUBTYPE are the concurrent kinds. The entity chain is scanned
  // until the first entry or entry family.
  VURL_CHECK(In(Ekind(E), E_TASK_TYPE, E_PROTECTED_SUBTYPE), "einfo-utils");
  int64_t Steps = 0;
  for (Entity_Id Ent = First_Entity(E); Ent != Empty; Ent = Sinfo::Nodes::Next_Entity(Ent)) {
    Count_Step(Steps);
    if (In(Ekind(Ent), E_ENTRY, E_ENTRY_FAMILY)) {
      return true;
    }
  }
  return false;
}

bool Is_Protected_Component(Entity_Id E) {
  if (Ekind(E) != E_COMPONENT) {
    return false;
  }
  const Entity_Id S = Sinfo::Nodes::Scope(E);
  return S != Empty && Protected_Kind(Ekind(S));
}

Entity_Id Base_Type_Of(Entity_Id E) {
  // Takes one step only. A subtype kind's Etype is taken as its base type, and every base kind
  // answers itself; a signed integer subtype gives its Etype, while a package gives itself.
  return Base_Kind_Table[Ekind(E)] ? E : Etype(E);
}

Entity_Id Root_Type_Of(Entity_Id E) {
  VURL_CHECK(Is_Entity_Kind_Node(E), "einfo-utils");
  const Entity_Id Start = Base_Type_Of(E);
  Entity_Id T = Start;
  if (Ekind(T) == E_CLASS_WIDE_TYPE) {
    return Etype(T);
  }
  int64_t Steps = 0;
  for (;;) {
    Count_Step(Steps);
    const Entity_Id P = T;
    T = Etype(P);
    // Stops at a type that is its own Etype. For D derived from P, whose Etype is P, the walk goes
    // from D to P, finds that P's Etype equals P, and returns P.
    if (T == P) {
      return T;
    }
    if (T == Empty) {
      // An Empty link is accepted only after Require_Prior_Errors, and the last type reached is
      // the answer.
      Atree::Require_Prior_Errors();
      return P;
    }
    // A step between a private view and its own full view would loop between the two, so the type
    // reached before that step is taken as the root.
    if ((Private_Kind(Ekind(P)) && Full_View(P) == T) ||
        (Private_Kind(Ekind(T)) && Full_View(T) == P)) {
      return P;
    }
    if (T == Start) {
      return T;
    }
  }
}

bool Has_Boolean_Root(Entity_Id T) {
  // Unlike the character and string tests, no type-kind check guards this call; Root_Type_Of only
  // checks that T is an entity.
  const Entity_Id R = Root_Type_Of(T);
  return Is_Standard(R, Stand::Standard_Entity_Kind::S_BOOLEAN);
}

bool Has_Character_Root(Entity_Id E) {
  if (!Kind_Is_Type(E)) {
    return false;
  }
  const Entity_Id R = Root_Type_Of(E);
  using enum Stand::Standard_Entity_Kind;
  return Is_Standard(R, S_CHARACTER) || Is_Standard(R, S_WIDE_CHARACTER) ||
         Is_Standard(R, S_WIDE_WIDE_CHARACTER);
}

bool Has_String_Root(Entity_Id E) {
  if (!Kind_Is_Type(E)) {
    return false;
  }
  const Entity_Id R = Root_Type_Of(E);
  using enum Stand::Standard_Entity_Kind;
  return Is_Standard(R, S_STRING) || Is_Standard(R, S_WIDE_STRING) ||
         Is_Standard(R, S_WIDE_WIDE_STRING);
}

Entity_Id Underlying_Type_Of(Entity_Id E) {
  Entity_Id T = E;
  int64_t Steps = 0;
  for (;;) {
    Count_Step(Steps);
    const Entity_Kind K = Ekind(T);
    // A record type with private answers with its full view directly, even when that view is
    // Empty.
    if (K == E_RECORD_TYPE_WITH_PRIVATE) {
      return Full_View(T);
    }
    if (K == E_CLASS_WIDE_TYPE && From_Limited_With(T) && Non_Limited_View(T) != Empty) {
      T = Non_Limited_View(T);
      continue;
    }
    if (!Incomplete_Or_Private_Kind(K)) {
      return T;
    }
    if (const Entity_Id V = Full_View(T); V != Empty) {
      // A full view that names itself ends the walk with Empty instead of looping.
      if (V == T) {
        return Empty;
      }
      T = V;
      continue;
    }
    // With no full view, the walk tries the underlying full view of a private kind, then the
    // non-limited view of an incomplete kind from a limited with, then Etype. A type that is its
    // own Etype has no underlying type. A private type whose full view is a record R gives R on
    // the second round.
    if (Private_Kind(K) && Underlying_Full_View(T) != Empty) {
      T = Underlying_Full_View(T);
    } else if (Incomplete_Kind(K) && From_Limited_With(T) && Non_Limited_View(T) != Empty) {
      // Only the incomplete kinds carry a non-limited view.
      T = Non_Limited_View(T);
    } else if (Etype(T) == T) {
      return Empty;
    } else {
      T = Etype(T);
    }
  }
}

Entity_Id Implementation_Base_Type_Of(Entity_Id E) {
  const Entity_Id B = Base_Type_Of(E);
  // Only an incomplete or private base type is replaced, by the base of its underlying type; when
  // no underlying type is found, the base type itself is returned.
  if (Incomplete_Or_Private_Kind(Ekind(B))) {
    const Entity_Id U = Underlying_Type_Of(B);
    if (U != Empty) {
      return Base_Type_Of(U);
    }
  }
  return B;
}

Entity_Id Full_View_Or_Self(Entity_Id E) {
  const Entity_Kind K = Ekind(E);
  // Private kinds come back unchanged. Only incomplete types, and class-wide types rooted in an
  // incomplete type with a full view, are switched.
  if (Incomplete_Kind(K)) {
    const Entity_Id V = Full_View(E);
    return V != Empty ? V : E;
  }
  if (In(K, E_CLASS_WIDE_TYPE, E_CLASS_WIDE_SUBTYPE)) {
    const Entity_Id R = Root_Type_Of(E);
    if (Incomplete_Kind(Ekind(R)) && Full_View(R) != Empty) {
      return Class_Wide_Type(Full_View(R));
    }
  }
  return E;
}

Entity_Id Designated_Type_Of(Entity_Id E) {
  const Entity_Id D = Directly_Designated_Type(E);
  // An absent designated type is allowed only when an error was posted on E, and the answer is
  // then Stand::Error_Type_Entity.
  if (D == Empty) {
    VURL_CHECK(Sinfo::Nodes::Error_Posted(E), "einfo-utils");
    return Stand::Error_Type_Entity;
  }
  const Entity_Kind K = Ekind(D);
  if (Incomplete_Kind(K) && Full_View(D) != Empty) {
    return Full_View(D);
  }
  if (In(K, E_CLASS_WIDE_TYPE, E_CLASS_WIDE_SUBTYPE)) {
    // A class-wide designated type whose Etype is an incomplete type with a full view is swapped
    // for the class-wide type of that full view, when one exists.
    const Entity_Id T = Etype(D);
    if (T != Empty && Incomplete_Kind(Ekind(T)) && Full_View(T) != Empty &&
        Class_Wide_Type(Full_View(T)) != Empty) {
      return Class_Wide_Type(Full_View(T));
    }
  }
  return D;
}

Entity_Kind Subtype_Kind_Of(Entity_Kind K) {
  // Each type kind and its subtype kind map to that subtype kind, and all access kinds collapse to
  // E_ACCESS_SUBTYPE. Kinds not listed, such as E_STRING_LITERAL_SUBTYPE and E_SUBPROGRAM_TYPE,
  // raise a program error.
  switch (K) {
  case E_ENUMERATION_TYPE:
  case E_ENUMERATION_SUBTYPE:
    return E_ENUMERATION_SUBTYPE;
  case E_SIGNED_INTEGER_TYPE:
  case E_SIGNED_INTEGER_SUBTYPE:
    return E_SIGNED_INTEGER_SUBTYPE;
  case E_MODULAR_INTEGER_TYPE:
  case E_MODULAR_INTEGER_SUBTYPE:
    return E_MODULAR_INTEGER_SUBTYPE;
  case E_ORDINARY_FIXED_POINT_TYPE:
  case E_ORDINARY_FIXED_POINT_SUBTYPE:
    return E_ORDINARY_FIXED_POINT_SUBTYPE;
  case E_DECIMAL_FIXED_POINT_TYPE:
  case E_DECIMAL_FIXED_POINT_SUBTYPE:
    return E_DECIMAL_FIXED_POINT_SUBTYPE;
  case E_FLOATING_POINT_TYPE:
  case E_FLOATING_POINT_SUBTYPE:
    return E_FLOATING_POINT_SUBTYPE;
  case E_ACCESS_TYPE:
  case E_ACCESS_SUBTYPE:
  case E_ACCESS_ATTRIBUTE_TYPE:
  case E_ALLOCATOR_TYPE:
  case E_GENERAL_ACCESS_TYPE:
  case E_ACCESS_SUBPROGRAM_TYPE:
  case E_ACCESS_PROTECTED_SUBPROGRAM_TYPE:
  case E_ANONYMOUS_ACCESS_PROTECTED_SUBPROGRAM_TYPE:
  case E_ANONYMOUS_ACCESS_SUBPROGRAM_TYPE:
  case E_ANONYMOUS_ACCESS_TYPE:
    return E_ACCESS_SUBTYPE;
  case E_ARRAY_TYPE:
  case E_ARRAY_SUBTYPE:
    return E_ARRAY_SUBTYPE;
  case E_CLASS_WIDE_TYPE:
  case E_CLASS_WIDE_SUBTYPE:
    return E_CLASS_WIDE_SUBTYPE;
  case E_RECORD_TYPE:
  case E_RECORD_SUBTYPE:
    return E_RECORD_SUBTYPE;
  case E_RECORD_TYPE_WITH_PRIVATE:
  case E_RECORD_SUBTYPE_WITH_PRIVATE:
    return E_RECORD_SUBTYPE_WITH_PRIVATE;
  case E_PRIVATE_TYPE:
  case E_PRIVATE_SUBTYPE:
    return E_PRIVATE_SUBTYPE;
  case E_LIMITED_PRIVATE_TYPE:
  case E_LIMITED_PRIVATE_SUBTYPE:
    return E_LIMITED_PRIVATE_SUBTYPE;
  case E_INCOMPLETE_TYPE:
    return E_INCOMPLETE_SUBTYPE;
  case E_TASK_TYPE:
  case E_TASK_SUBTYPE:
    return E_TASK_SUBTYPE;
  case E_PROTECTED_TYPE:
  case E_PROTECTED_SUBTYPE:
    return E_PROTECTED_SUBTYPE;
  default:
    Atree::Raise_Program_Error("einfo-utils", __LINE__);
  }
}

namespace {

Node_Id Bounds_Node(Entity_Id E) {
  const Node_Id R = Scalar_Range(E);
  // A scalar range given as a subtype indication carries its bounds in the range expression of its
  // constraint; otherwise the range node itself has Low_Bound and High_Bound.
  if (Sinfo::Nodes::Nkind(R) == Sinfo::Nodes::N_SUBTYPE_INDICATION) {
    return Sinfo::Nodes::Range_Expression(Sinfo::Nodes::Constraint(R));
  }
  return R;
}

} // namespace

Node_Id Type_Low_Bound_Of(Entity_Id E) {
  return Sinfo::Nodes::Low_Bound(Bounds_Node(E));
}

Node_Id Type_High_Bound_Of(Entity_Id E) {
  return Sinfo::Nodes::High_Bound(Bounds_Node(E));
}

bool Is_String_Type_Entity(Entity_Id E) {
  const Entity_Kind K = Ekind(E);
  // The excluded string type is rejected by identity before any other test. Other array kinds need
  // exactly one index, while a string literal subtype skips the count. The component type must be
  // a character type.
  if (!In(K, E_ARRAY_TYPE, E_STRING_LITERAL_SUBTYPE) || E == Stand::Excluded_String_Type) {
    return false;
  }
  if (K != E_STRING_LITERAL_SUBTYPE && Dimension_Count(E) != 1) {
    return false;
  }
  const Entity_Id C = Component_Type(E);
  return C != Empty && Is_Character_Type(C);
}

int32_t Dimension_Count(Entity_Id E) {
  // A string literal subtype counts as one dimension without any index list. Other arrays are
  // counted by walking their indexes, so a two-dimensional array gives 2.
  if (Ekind(E) == E_STRING_LITERAL_SUBTYPE) {
    return 1;
  }
  int32_t Count = 0;
  for (Node_Id I = First_Index(E); I != Empty; I = Next_Index_Of(I)) {
    ++Count;
  }
  return Count;
}

Node_Id Next_Index_Of(Node_Id I) {
  // Both the index and its successor are checked to be discrete-subtype nodes. The successor may
  // be Empty, which ends a walk such as the one in Dimension_Count.
  VURL_CHECK(Sinfo::Nodes::Node_In_Class(I, Sinfo::Nodes::Discrete_Subtype_Kinds), "einfo-utils");
  const Node_Id N = Nlists::Next_In_List(I);
  VURL_CHECK(Sinfo::Nodes::Node_In_Class_Or_Empty(N, Sinfo::Nodes::Discrete_Subtype_Kinds),
             "einfo-utils");
  return N;
}

void Next_Index_Of_In_Place(Node_Id& I) {
  I = Next_Index_Of(I);
}

bool Is_Protected_Interface_Type(Entity_Id E) {
  return Interface_Test(E, [](Node_Id D) { return Sinfo::Nodes::Protected_Present(D); });
}

bool Is_Task_Interface_Type(Entity_Id E) {
  return Interface_Test(E, [](Node_Id D) { return Sinfo::Nodes::Task_Present(D); });
}

bool Is_Synchronized_Interface_Type(Entity_Id E) {
  // Any one of the protected, synchronized or task flags on the definition makes the interface
  // synchronized.
  return Interface_Test(E, [](Node_Id D) {
    return Sinfo::Nodes::Protected_Present(D) || Sinfo::Nodes::Synchronized_Present(D) ||
           Sinfo::Nodes::Task_Present(D);
  });
}

} // namespace Einfo::Utils
