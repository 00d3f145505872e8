// Named kind-class tests of entities and the navigation between the views
// and ancestors of types.
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree_support.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace Einfo::Entities;
using namespace Einfo::Utils;
using Sinfo::Nodes::Set_Etype;
using Test_Support::Failure_Of;
using Test_Support::Starts_With;
using Types::Empty;

// Fixture helpers build bare entities of any kind and link them by Etype, which is all the
// navigation functions below read; a type whose Etype is itself ends every upward walk in these
// tests.
class Einfo_Utils_Test : public Test_Support::Tree_Test {
protected:
  // Every entity starts as an N_DEFINING_IDENTIFIER and then has its kind changed, so any
  // Entity_Kind, including non-types, can be made the same way.
  static Entity_Id Entity(Entity_Kind K) {
    const Entity_Id E = Atree::Make_Entity(Sinfo::Nodes::N_DEFINING_IDENTIFIER, 1);
    Atree::Change_Entity_Kind(E, K);
    return E;
  }
  // Setting Etype to the entity itself makes it a chain end: Base_Type_Of and Root_Type_Of stop
  // here.
  static Entity_Id Type(Entity_Kind K) {
    const Entity_Id T = Entity(K);
    Set_Etype(T, T);
    return T;
  }
  // The new entity's Etype points at Parent, which is the link that Base_Type_Of and Root_Type_Of
  // follow upward.
  static Entity_Id Derived(Entity_Kind K, Entity_Id Parent) {
    const Entity_Id T = Entity(K);
    Set_Etype(T, Parent);
    return T;
  }
  // Writes straight into Stand::Standard_Entity_Table by the enum's integer value; until a slot is
  // written, the StandardRoots test expects predicates comparing against it to match nothing.
  static void Set_Standard(Stand::Standard_Entity_Kind K, Entity_Id E) {
    Stand::Standard_Entity_Table[static_cast<int>(K)] = E;
  }
};

// Inclusive on both ends: Span(3, 6) gives {3, 4, 5, 6}, and First greater than Last gives an
// empty set.
std::set<int> Span(int First, int Last) {
  std::set<int> R;
  for (int K = First; K <= Last; ++K) {
    R.insert(K);
  }
  return R;
}

// Each predicate is checked against every entity kind by its numeric position, so a kind added or
// moved in the enum shifts these expectations.
TEST_F(Einfo_Utils_Test, KindClassTests) {
  struct Case {
    const char* Name;
    bool (*Test)(Entity_Id);
    std::set<int> Kinds;
  };
  // Nested classes show up as nested spans, e.g. Discrete (1 to 6) lies inside Scalar (1 to 12),
  // which lies inside Elementary (1 to 22); classes whose kinds are not adjacent are written as
  // explicit sets.
  const Case Cases[] = {
      {"Type", Kind_Is_Type, Span(1, 43)},
      {"Elementary", Kind_Is_Elementary, Span(1, 22)},
      {"Scalar", Kind_Is_Scalar, Span(1, 12)},
      {"Discrete_Or_Fixed_Point", Kind_Is_Discrete_Or_Fixed_Point, Span(1, 10)},
      {"Discrete", Kind_Is_Discrete, Span(1, 6)},
      {"Enumeration", Kind_Is_Enumeration, Span(1, 2)},
      {"Numeric", Kind_Is_Numeric, Span(3, 12)},
      {"Integer", Kind_Is_Integer, Span(3, 6)},
      {"Signed_Integer", Kind_Is_Signed_Integer, Span(3, 4)},
      {"Modular_Integer", Kind_Is_Modular_Integer, Span(5, 6)},
      {"Real", Kind_Is_Real, Span(7, 12)},
      {"Fixed_Point", Kind_Is_Fixed_Point, Span(7, 10)},
      {"Ordinary_Fixed_Point", Kind_Is_Ordinary_Fixed_Point, Span(7, 8)},
      {"Decimal_Fixed_Point", Kind_Is_Decimal_Fixed_Point, Span(9, 10)},
      {"Digits", Kind_Is_Digits, Span(9, 12)},
      {"Floating_Point", Kind_Is_Floating_Point, Span(11, 12)},
      {"Access", Kind_Is_Access, Span(13, 22)},
      {"Named_Access", Kind_Is_Named_Access, Span(13, 19)},
      {"Access_Protected_Subprogram", Kind_Is_Access_Protected_Subprogram, Span(19, 20)},
      {"Anonymous_Access", Kind_Is_Anonymous_Access, Span(20, 22)},
      {"Composite", Kind_Is_Composite, Span(23, 41)},
      {"Array_Or_Record", Kind_Is_Array_Or_Record, Span(23, 29)},
      {"Array", Kind_Is_Array, Span(23, 25)},
      {"Class_Wide", Kind_Is_Class_Wide, Span(26, 27)},
      {"Record", Kind_Is_Record, Span(26, 31)},
      {"Incomplete_Or_Private", Kind_Is_Incomplete_Or_Private, Span(30, 37)},
      {"Private_Type", Kind_Is_Private_Type, Span(30, 35)},
      {"Incomplete", Kind_Is_Incomplete, Span(36, 37)},
      {"Concurrent", Kind_Is_Concurrent, Span(38, 41)},
      {"Task", Kind_Is_Task, Span(38, 39)},
      {"Protected", Kind_Is_Protected, Span(40, 41)},
      {"Object", Kind_Is_Object, Span(44, 53)},
      {"Formal", Kind_Is_Formal, Span(49, 51)},
      {"Generic_Formal_Object", Kind_Is_Generic_Formal_Object, Span(52, 53)},
      {"Named_Number", Kind_Is_Named_Number, Span(55, 56)},
      {"Overloadable", Kind_Is_Overloadable, Span(57, 62)},
      {"Subprogram", Kind_Is_Subprogram, Span(58, 60)},
      {"Entry", Kind_Is_Entry, Span(62, 63)},
      {"Generic_Unit", Kind_Is_Generic_Unit, Span(66, 68)},
      {"Generic_Subprogram", Kind_Is_Generic_Subprogram, Span(66, 67)},
      {"Concurrent_Body", Kind_Is_Concurrent_Body, Span(74, 75)},
      {"Subprogram_Or_Entry", Kind_Is_Subprogram_Or_Entry, {58, 59, 60, 62, 63}},
      {"Subprogram_Or_Generic_Subprogram",
       Kind_Is_Subprogram_Or_Generic_Subprogram,
       {58, 59, 60, 66, 67}},
      {"Assignable", Kind_Is_Assignable, {47, 49, 50}},
      {"Constant_Object", Kind_Is_Constant_Object, {46, 48, 51}},
      {"Package_Or_Generic_Package", Kind_Is_Package_Or_Generic_Package, {68, 72}},
  };
  // One entity per kind, built once, so Of_Kind[K] has kind K; kind 0 is in no Kinds set, so every
  // predicate must be false for it.
  std::vector<Entity_Id> Of_Kind;
  for (int K = 0; K < Number_Of_Entity_Kinds; ++K) {
    Of_Kind.push_back(Entity(static_cast<Entity_Kind>(K)));
  }
  for (const Case& C : Cases) {
    for (int K = 0; K < Number_Of_Entity_Kinds; ++K) {
      // count(K) == 1 is set membership, e.g. Signed_Integer must be true for 3 and 4 only; the
      // message carries the class name and kind number to pinpoint a mismatch.
      EXPECT_EQ(C.Test(Of_Kind[K]), C.Kinds.count(K) == 1) << C.Name << " " << K;
    }
    // Every kind-class predicate rejects Empty by failing with a message starting "failed
    // precondition" rather than returning false.
    EXPECT_TRUE(Starts_With(Failure_Of([&] { C.Test(Empty); }), "failed precondition"));
  }
}

TEST_F(Einfo_Utils_Test, BaseAndRootTypes) {
  const Entity_Id Var = Entity(E_VARIABLE);
  const Entity_Id Void = Entity(E_VOID);
  const Entity_Id Base = Type(E_SIGNED_INTEGER_TYPE);
  const Entity_Id Sub = Derived(E_SIGNED_INTEGER_SUBTYPE, Base);
  // A base kind is its own base type, and non-type entities such as a variable or E_VOID also come
  // back unchanged; only the subtype maps to its Etype.
  EXPECT_EQ(Base_Type_Of(Base), Base);
  EXPECT_EQ(Base_Type_Of(Var), Var);
  EXPECT_EQ(Base_Type_Of(Void), Void);
  EXPECT_EQ(Base_Type_Of(Sub), Base);
  EXPECT_TRUE(Is_Base_Kind(Base));
  EXPECT_FALSE(Is_Base_Kind(Sub));

  // A derived type climbs to the first ancestor that is its own Etype.
  const Entity_Id Child = Derived(E_SIGNED_INTEGER_TYPE, Sub);
  // Grandchild -> Child -> Sub -> Base: the walk passes through the subtype Sub as well and ends
  // at Base, the first entity that is its own Etype.
  const Entity_Id Grandchild = Derived(E_SIGNED_INTEGER_TYPE, Child);
  EXPECT_EQ(Root_Type_Of(Grandchild), Base);

  // A class-wide type: the Etype of its base type, no further.
  const Entity_Id Rec = Type(E_RECORD_TYPE);
  const Entity_Id Ext = Derived(E_RECORD_TYPE, Rec);
  const Entity_Id CW = Derived(E_CLASS_WIDE_TYPE, Ext);
  // Ext is returned even though Ext's own Etype is Rec, so the class-wide walk takes exactly one
  // step.
  EXPECT_EQ(Root_Type_Of(CW), Ext);

  // A private type whose Etype is its own full view stops at itself.
  const Entity_Id Full = Type(E_RECORD_TYPE);
  const Entity_Id Priv = Derived(E_PRIVATE_TYPE, Full);
  Set_Full_View(Priv, Full);
  // Priv's Etype is Full and also its Full_View; the walk treats that as the end and returns Priv,
  // not Full.
  EXPECT_EQ(Root_Type_Of(Priv), Priv);

  // A cycle through the start returns the base type.
  const Entity_Id A = Entity(E_RECORD_TYPE);
  const Entity_Id B = Derived(E_RECORD_TYPE, A);
  // A -> B -> A is a cycle in which neither is its own Etype; the walk comes back to A and returns
  // A's base type, which is A.
  Set_Etype(A, B);
  EXPECT_EQ(Root_Type_Of(A), A);

  // A broken chain is accepted only after errors.
  const Entity_Id Broken = Entity(E_RECORD_TYPE);
  // Broken has no Etype set; the walk raises Atree::Program_Error, and substr(0, 6) checks that
  // its message carries the six-character "atree:" prefix.
  EXPECT_EQ(Failure_Of<Atree::Program_Error>([&] { Root_Type_Of(Broken); }).substr(0, 6), "atree:");
  // Once Serious_Errors is nonzero, the same broken chain is tolerated and the walk returns the
  // start entity; this setting stays in effect for the rest of this test body.
  Err_Vars::Serious_Errors = 1;
  EXPECT_EQ(Root_Type_Of(Broken), Broken);

  // Empty fails inside einfo-utils itself, with a different prefix from the kind-class
  // precondition failures.
  EXPECT_TRUE(Starts_With(Failure_Of([] { Root_Type_Of(Empty); }), "einfo-utils:"));
}

TEST_F(Einfo_Utils_Test, StandardRoots) {
  const Entity_Id Bool = Type(E_ENUMERATION_TYPE);
  const Entity_Id Char = Type(E_ENUMERATION_TYPE);
  const Entity_Id Str = Type(E_ARRAY_TYPE);
  const Entity_Id Bool_Sub = Derived(E_ENUMERATION_SUBTYPE, Bool);
  // Absent standard entities match nothing.
  EXPECT_FALSE(Has_Boolean_Root(Bool_Sub));
  EXPECT_FALSE(Has_Character_Root(Char));
  EXPECT_FALSE(Has_String_Root(Str));
  // Boolean, character and string roots are matched against the S_BOOLEAN, S_WIDE_CHARACTER and
  // S_WIDE_WIDE_STRING slots set here.
  Set_Standard(Stand::Standard_Entity_Kind::S_BOOLEAN, Bool);
  Set_Standard(Stand::Standard_Entity_Kind::S_WIDE_CHARACTER, Char);
  Set_Standard(Stand::Standard_Entity_Kind::S_WIDE_WIDE_STRING, Str);
  // Bool_Sub's root is Bool, so registering only the base type is enough for its subtype to match.
  EXPECT_TRUE(Has_Boolean_Root(Bool_Sub));
  EXPECT_TRUE(Has_Character_Root(Derived(E_ENUMERATION_SUBTYPE, Char)));
  EXPECT_TRUE(Has_String_Root(Str));
  // Char is registered only as a character root, so it does not count as a string root.
  EXPECT_FALSE(Has_String_Root(Char));
  // Not a type: False without computing a root type.
  EXPECT_FALSE(Has_Character_Root(Entity(E_VARIABLE)));
}

TEST_F(Einfo_Utils_Test, UnderlyingAndImplementationBaseTypes) {
  // A private type with no view at all follows its Etype.
  const Entity_Id Rec = Type(E_RECORD_TYPE);
  const Entity_Id Priv = Derived(E_PRIVATE_TYPE, Rec);
  // With no Full_View or other view set, the private type's Etype, Rec, is the answer.
  EXPECT_EQ(Underlying_Type_Of(Priv), Rec);
  // Its full view comes first.
  const Entity_Id Full = Type(E_RECORD_TYPE);
  Set_Full_View(Priv, Full);
  // Once set, Full_View takes precedence over the Etype fallback used just above.
  EXPECT_EQ(Underlying_Type_Of(Priv), Full);
  // A full view that is the type itself gives Empty.
  const Entity_Id Self = Type(E_PRIVATE_TYPE);
  Set_Full_View(Self, Self);
  // A full view equal to the type itself yields Empty instead of looping.
  EXPECT_EQ(Underlying_Type_Of(Self), Empty);
  // A private type that is its own Etype and has no view gives Empty.
  EXPECT_EQ(Underlying_Type_Of(Type(E_LIMITED_PRIVATE_TYPE)), Empty);
  // The underlying full view of a private type.
  const Entity_Id Hidden = Type(E_PRIVATE_TYPE);
  // Hidden is its own Etype, so Full can only come from the underlying full view here.
  Set_Underlying_Full_View(Hidden, Full);
  EXPECT_EQ(Underlying_Type_Of(Hidden), Full);
  // A record type with private: its full view, even Empty.
  EXPECT_EQ(Underlying_Type_Of(Type(E_RECORD_TYPE_WITH_PRIVATE)), Empty);
  // An incomplete type from a limited view reaches the non-limited view.
  const Entity_Id Inc = Type(E_INCOMPLETE_TYPE);
  // Both From_Limited_With and Non_Limited_View are set; the result with only one of them is not
  // checked.
  Set_From_Limited_With(Inc, true);
  Set_Non_Limited_View(Inc, Full);
  EXPECT_EQ(Underlying_Type_Of(Inc), Full);
  // A type that is not private or incomplete is its own underlying type.
  EXPECT_EQ(Underlying_Type_Of(Rec), Rec);

  // The implementation base type of a private subtype is its full view's base.
  const Entity_Id Priv_Sub = Derived(E_PRIVATE_SUBTYPE, Priv);
  // Priv_Sub -> base Priv -> underlying Full -> base of Full, which is Full.
  EXPECT_EQ(Implementation_Base_Type_Of(Priv_Sub), Full);
  EXPECT_EQ(Implementation_Base_Type_Of(Rec), Rec);
  // When the underlying type is Empty, the result falls back to the base type.
  EXPECT_EQ(Implementation_Base_Type_Of(Self), Self); // no underlying type
}

TEST_F(Einfo_Utils_Test, ViewsAndDesignatedTypes) {
  const Entity_Id Full = Type(E_RECORD_TYPE);
  const Entity_Id Full_CW = Derived(E_CLASS_WIDE_TYPE, Full);
  Set_Class_Wide_Type(Full, Full_CW);
  const Entity_Id Inc = Type(E_INCOMPLETE_TYPE);
  Set_Full_View(Inc, Full);
  // Full_View_Or_Self swaps in the full view if there is one and otherwise returns the argument,
  // as Lone shows.
  EXPECT_EQ(Full_View_Or_Self(Inc), Full);
  const Entity_Id Lone = Type(E_INCOMPLETE_TYPE);
  EXPECT_EQ(Full_View_Or_Self(Lone), Lone);
  const Entity_Id Inc_CW = Derived(E_CLASS_WIDE_TYPE, Inc);
  // Inc_CW's Etype is Inc, whose full view is Full, whose Class_Wide_Type is Full_CW, so a
  // class-wide type is mapped through its root's full view.
  EXPECT_EQ(Full_View_Or_Self(Inc_CW), Full_CW);
  EXPECT_EQ(Full_View_Or_Self(Full), Full);

  const Entity_Id Acc = Type(E_ACCESS_TYPE);
  Set_Directly_Designated_Type(Acc, Inc);
  // The directly designated type passes through the same view mapping, so designating Inc gives
  // Full and designating Inc_CW gives Full_CW.
  EXPECT_EQ(Designated_Type_Of(Acc), Full);
  Set_Directly_Designated_Type(Acc, Inc_CW);
  EXPECT_EQ(Designated_Type_Of(Acc), Full_CW);
  Set_Directly_Designated_Type(Acc, Full);
  EXPECT_EQ(Designated_Type_Of(Acc), Full);
  EXPECT_TRUE(Designates_Object(Acc));
  EXPECT_FALSE(Designates_Subprogram(Acc));

  const Entity_Id Bare = Type(E_ACCESS_TYPE);
  // An access type with no designated type fails unless errors have been posted on it.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Designated_Type_Of(Bare); }), "einfo-utils:"));
  const Entity_Id Error_Type = Type(E_RECORD_TYPE);
  Stand::Error_Type_Entity = Error_Type;
  // With Error_Posted on the access type, the registered Stand::Error_Type_Entity is returned
  // instead of failing.
  Sinfo::Nodes::Set_Error_Posted(Bare, true);
  EXPECT_EQ(Designated_Type_Of(Bare), Error_Type);

  const Entity_Id To_Sub = Type(E_ACCESS_SUBPROGRAM_TYPE);
  Set_Directly_Designated_Type(To_Sub, Type(E_SUBPROGRAM_TYPE));
  EXPECT_TRUE(Designates_Subprogram(To_Sub));
  EXPECT_FALSE(Designates_Object(To_Sub));
  // A non-access entity designates neither objects nor subprograms.
  EXPECT_FALSE(Designates_Object(Entity(E_VARIABLE)));
}

// Subtype_Kind_Of maps a type kind to its subtype kind, and a subtype kind to itself, as the rows
// with the same kind on both sides check.
TEST_F(Einfo_Utils_Test, SubtypeKinds) {
  struct Case {
    Entity_Kind Type, Subtype;
  };
  // Anonymous access and access-to-subprogram both map to the single E_ACCESS_SUBTYPE.
  const Case Cases[] = {
      {E_ENUMERATION_TYPE, E_ENUMERATION_SUBTYPE},
      {E_SIGNED_INTEGER_SUBTYPE, E_SIGNED_INTEGER_SUBTYPE},
      {E_MODULAR_INTEGER_TYPE, E_MODULAR_INTEGER_SUBTYPE},
      {E_ORDINARY_FIXED_POINT_TYPE, E_ORDINARY_FIXED_POINT_SUBTYPE},
      {E_DECIMAL_FIXED_POINT_SUBTYPE, E_DECIMAL_FIXED_POINT_SUBTYPE},
      {E_FLOATING_POINT_TYPE, E_FLOATING_POINT_SUBTYPE},
      {E_ANONYMOUS_ACCESS_TYPE, E_ACCESS_SUBTYPE},
      {E_ACCESS_SUBPROGRAM_TYPE, E_ACCESS_SUBTYPE},
      {E_ARRAY_TYPE, E_ARRAY_SUBTYPE},
      {E_CLASS_WIDE_TYPE, E_CLASS_WIDE_SUBTYPE},
      {E_RECORD_TYPE, E_RECORD_SUBTYPE},
      {E_RECORD_TYPE_WITH_PRIVATE, E_RECORD_SUBTYPE_WITH_PRIVATE},
      {E_PRIVATE_TYPE, E_PRIVATE_SUBTYPE},
      {E_LIMITED_PRIVATE_SUBTYPE, E_LIMITED_PRIVATE_SUBTYPE},
      {E_INCOMPLETE_TYPE, E_INCOMPLETE_SUBTYPE},
      {E_TASK_TYPE, E_TASK_SUBTYPE},
      {E_PROTECTED_SUBTYPE, E_PROTECTED_SUBTYPE},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Subtype_Kind_Of(C.Type), C.Subtype) << Image(C.Type);
  }
  // E_INCOMPLETE_SUBTYPE is rejected as input even though it is the result for E_INCOMPLETE_TYPE
  // above.
  for (Entity_Kind K : {E_VOID, E_STRING_LITERAL_SUBTYPE, E_INCOMPLETE_SUBTYPE, E_EXCEPTION_TYPE,
                        E_SUBPROGRAM_TYPE, E_VARIABLE, E_PACKAGE}) {
    // substr(0, 12) is exactly the length of "einfo-utils:".
    EXPECT_EQ(Failure_Of<Atree::Program_Error>([&] { Subtype_Kind_Of(K); }).substr(0, 12),
              "einfo-utils:")
        << Image(K);
  }
}

TEST_F(Einfo_Utils_Test, StructuralTests) {
  using namespace Sinfo::Nodes;
  const Entity_Id Arr = Type(E_ARRAY_TYPE);
  EXPECT_FALSE(Is_Packed_Array_Type(Arr));
  // For an array type, the Is_Packed flag alone decides the result.
  Set_Is_Packed(Arr, true);
  EXPECT_TRUE(Is_Packed_Array_Type(Arr));
  EXPECT_FALSE(Is_Packed_Array_Type(Type(E_RECORD_TYPE)));

  // Records that stand for concurrent types.
  const Entity_Id Task = Type(E_TASK_TYPE), Prot = Type(E_PROTECTED_TYPE);
  const Entity_Id Task_Rec = Type(E_RECORD_TYPE), Prot_Rec = Type(E_RECORD_TYPE);
  // Both records are flagged as concurrent and linked to their concurrent type; task versus
  // protected is then told apart by the kind of the linked type.
  for (const auto& [Rec, Conc] : {std::pair{Task_Rec, Task}, std::pair{Prot_Rec, Prot}}) {
    Set_Is_Concurrent_Record_Type(Rec, true);
    Set_Corresponding_Concurrent_Type(Rec, Conc);
  }
  EXPECT_TRUE(Is_Task_Record(Task_Rec));
  EXPECT_FALSE(Is_Protected_Record(Task_Rec));
  EXPECT_TRUE(Is_Protected_Record(Prot_Rec));
  EXPECT_FALSE(Is_Task_Record(Type(E_RECORD_TYPE)));

  // Entries along the entity chain.
  EXPECT_FALSE(Declares_Entries(Task));
  const Entity_Id Obj = Entity(E_CONSTANT), Fam = Entity(E_ENTRY_FAMILY);
  Set_First_Entity(Task, Obj);
  Set_Next_Entity(Obj, Fam);
  // The chain is Obj then Fam: the constant does not count, but the entry family in second
  // position does.
  EXPECT_TRUE(Declares_Entries(Task));
  // An array type is not accepted at all and fails instead of returning false.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Declares_Entries(Arr); }), "einfo-utils:"));

  // A component of a protected type.
  const Entity_Id Comp = Entity(E_COMPONENT);
  EXPECT_FALSE(Is_Protected_Component(Comp));
  Set_Scope(Comp, Prot);
  // A component with no scope is false; only a protected-type scope makes it true, and a task
  // scope does not.
  EXPECT_TRUE(Is_Protected_Component(Comp));
  Set_Scope(Comp, Task);
  EXPECT_FALSE(Is_Protected_Component(Comp));
}

TEST_F(Einfo_Utils_Test, BoundsIndexesAndStrings) {
  using namespace Sinfo::Nodes;
  const Node_Id Lo = Atree::Make_Node(N_INTEGER_LITERAL, 1);
  const Node_Id Hi = Atree::Make_Node(N_INTEGER_LITERAL, 1);
  const Node_Id Range = Atree::Make_Node(N_RANGE, 1);
  Set_Low_Bound(Range, Lo);
  Set_High_Bound(Range, Hi);
  const Entity_Id Int = Type(E_SIGNED_INTEGER_TYPE);
  // A scalar range given directly as an N_RANGE provides both bounds.
  Set_Scalar_Range(Int, Range);
  EXPECT_EQ(Type_Low_Bound_Of(Int), Lo);
  EXPECT_EQ(Type_High_Bound_Of(Int), Hi);

  const Node_Id Indication = Atree::Make_Node(N_SUBTYPE_INDICATION, 1);
  const Node_Id Constraint_Node = Atree::Make_Node(N_RANGE_CONSTRAINT, 1);
  const Node_Id Range2 = Atree::Make_Node(N_RANGE, 1);
  Set_Low_Bound(Range2, Hi);
  Set_High_Bound(Range2, Lo);
  Set_Range_Expression(Constraint_Node, Range2);
  Set_Constraint(Indication, Constraint_Node);
  const Entity_Id Sub = Derived(E_SIGNED_INTEGER_SUBTYPE, Int);
  // When the scalar range is a subtype indication, bounds come from its constraint's range
  // expression; Range2 reverses Lo and Hi so the check shows the subtype's bounds win over Int's
  // range.
  Set_Scalar_Range(Sub, Indication);
  EXPECT_EQ(Type_Low_Bound_Of(Sub), Hi);
  EXPECT_EQ(Type_High_Bound_Of(Sub), Lo);

  // Arrays: indexes and strings.
  const Entity_Id Char = Type(E_ENUMERATION_TYPE);
  Set_Is_Character_Type(Char, true);
  const Node_Id I1 = Atree::Make_Node(N_IDENTIFIER, 1);
  const Node_Id I2 = Atree::Make_Node(N_RANGE, 1);
  const List_Id Indexes = Nlists::Make_List_With(I1);
  const Entity_Id One = Type(E_ARRAY_TYPE);
  // The index chain starts at I1, a member of Indexes, so appending to that list adds dimensions.
  Set_First_Index(One, I1);
  Set_Component_Type(One, Char);
  EXPECT_EQ(Dimension_Count(One), 1);
  // One index and a character component type make a string type.
  EXPECT_TRUE(Is_String_Type_Entity(One));
  // Excluding this exact entity turns the answer false; resetting to Empty keeps the exclusion
  // from affecting the checks below.
  Stand::Excluded_String_Type = One;
  EXPECT_FALSE(Is_String_Type_Entity(One));
  Stand::Excluded_String_Type = Empty;

  // A string literal subtype counts one dimension without looking at indexes.
  const Entity_Id Lit = Derived(E_STRING_LITERAL_SUBTYPE, One);
  // Appending I2 makes One two-dimensional, so it is no longer a string type, while Lit still
  // counts one dimension and stays a string.
  Nlists::Append_To_List(I2, Indexes);
  EXPECT_EQ(Dimension_Count(One), 2);
  EXPECT_FALSE(Is_String_Type_Entity(One));
  EXPECT_EQ(Dimension_Count(Lit), 1);
  EXPECT_TRUE(Is_String_Type_Entity(Lit));

  Node_Id I = I1;
  // The in-place form overwrites its argument with the next index.
  Next_Index_Of_In_Place(I);
  EXPECT_EQ(I, I2);
  // The last index in the list gives Empty.
  EXPECT_EQ(Next_Index_Of(I2), Empty);
  const Node_Id Stray = Atree::Make_Node(N_PRAGMA, 1);
  Nlists::Append_To_List(Stray, Indexes);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Next_Index_Of(I2); }), "einfo-utils:"));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Next_Index_Of(Stray); }), "einfo-utils:"));
}

TEST_F(Einfo_Utils_Test, InterfaceTests) {
  using namespace Sinfo::Nodes;
  struct Case {
    Tree_Field Flag;
    bool Protected_Iface, Task_Iface, Synchronized_Iface;
  };
  // Each row sets one presence flag on the record definition; protected, task and synchronized all
  // make a synchronized interface, while limited makes none.
  const Case Cases[] = {{F_PROTECTED_PRESENT, true, false, true},
                        {F_TASK_PRESENT, false, true, true},
                        {F_SYNCHRONIZED_PRESENT, false, false, true},
                        {F_LIMITED_PRESENT, false, false, false}};
  for (const Case& C : Cases) {
    const Entity_Id T = Type(E_RECORD_TYPE);
    Set_Is_Interface(T, true);
    const Node_Id Decl = Atree::Make_Node(N_FULL_TYPE_DECLARATION, 1);
    const Node_Id Def = Atree::Make_Node(N_RECORD_DEFINITION, 1);
    Set_Defining_Identifier(Decl, T);
    Set_Type_Definition(Decl, Def);
    // The flag is set as a raw field value of 1 on the definition that Decl ties to T.
    Atree::Set_Field_Value(Def, C.Flag, 1);
    // The class-wide type, also marked as an interface, must give the same answers as T.
    const Entity_Id CW = Derived(E_CLASS_WIDE_TYPE, T);
    Set_Is_Interface(CW, true);
    for (Entity_Id E : {T, CW}) {
      EXPECT_EQ(Is_Protected_Interface_Type(E), C.Protected_Iface) << Image(C.Flag);
      EXPECT_EQ(Is_Task_Interface_Type(E), C.Task_Iface) << Image(C.Flag);
      EXPECT_EQ(Is_Synchronized_Interface_Type(E), C.Synchronized_Iface) << Image(C.Flag);
    }
    // Without Is_Interface, the flag on the definition no longer matters and the result is false.
    Set_Is_Interface(T, false);
    EXPECT_FALSE(Is_Synchronized_Interface_Type(T));
  }
}

} // namespace
