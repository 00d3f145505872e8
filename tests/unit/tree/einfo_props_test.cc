// Entity properties: the renaming views, representation values, numeric
// attributes of real types, derived flags, conventions, the subprograms
// attached to types and the abstract-state queries.
#include "core/namet.h"
#include "core/snames.h"
#include "core/uintp.h"
#include "core/urealp.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/elists.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree/stand.h"
#include "tree_support.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace Einfo::Entities;
using namespace Einfo::Utils;
namespace SN = Sinfo::Nodes;
using Test_Support::Failure_Of;
using Test_Support::Starts_With;
using Types::Empty;
using Types::No_Uint;
using Types::Uint;

// Fixture whose entities also get a name, since several properties tested here depend on the
// entity's Chars.
class Einfo_Props_Test : public Test_Support::Tree_Test {
protected:
  // Runs the base setup first, then initialises the name table before Enter_Preset_Names, so
  // Snames ids such as Name_Class and Name_uFinalizer exist. Urealp is initialised for the
  // real-valued attributes.
  void SetUp() override {
    Tree_Test::SetUp();
    Namet::Initialize();
    Snames::Enter_Preset_Names();
    Urealp::Initialize();
  }

  // Name defaults to "e". It goes through Find_Or_Add_Name_Of_Text, so the same text gives the
  // same Chars.
  static Entity_Id Entity(Entity_Kind K, const char* Name = "e") {
    const Entity_Id E = Atree::Make_Entity(SN::N_DEFINING_IDENTIFIER, 1);
    Atree::Change_Entity_Kind(E, K);
    SN::Set_Chars(E, Namet::Find_Or_Add_Name_Of_Text(Name));
    return E;
  }

  // With Base left as Empty the type is its own Etype; otherwise it is a subtype of Base.
  static Entity_Id Type(Entity_Kind K, Entity_Id Base = Empty) {
    const Entity_Id T = Entity(K);
    SN::Set_Etype(T, Base == Empty ? T : Base);
    return T;
  }

  static Node_Id Node(SN::Node_Kind K) { return Atree::Make_Node(K, 1); }

  // Collects the nodes of an element list in order. No_Elist_Id gives an empty vector, so an unset
  // list compares equal to {}.
  static std::vector<Node_Id> Members(Types::Elist_Id L) {
    std::vector<Node_Id> R;
    if (L == Elists::No_Elist_Id) {
      return R;
    }
    for (auto E = Elists::First_Element(L); E != Elists::No_Elmt_Id; Elists::Advance_Element(E)) {
      R.push_back(Elists::Element_Node(E));
    }
    return R;
  }

  // Any message counts as a failure except the "no failure" text returned when the action
  // completes.
  static bool Fails(const std::function<void()>& Action) {
    return Failure_Of(Action) != "no failure";
  }
};

TEST_F(Einfo_Props_Test, RenamingViews) {
  const Entity_Id F = Entity(E_FUNCTION);
  const Entity_Id G = Entity(E_FUNCTION);
  const Entity_Id Var = Entity(E_VARIABLE);
  const Entity_Id Pkg = Entity(E_PACKAGE);
  const Entity_Id Formal = Entity(E_IN_PARAMETER);
  const Node_Id Expr = Node(SN::N_IDENTIFIER);
  const Node_Id Stmt = Node(SN::N_NULL_STATEMENT);

  // Alias_Of, Renamed_Entity_Of and Renamed_Object_Of are checked views of the renaming.
  // Renamed_Entity_Or_Object_Of returns whichever one was set, entity or expression.
  Set_Alias_Of(F, G);
  EXPECT_EQ(Alias_Of(F), G);
  Set_Renamed_Entity_Of(Pkg, G);
  EXPECT_EQ(Renamed_Entity_Of(Pkg), G);
  EXPECT_EQ(Renamed_Entity_Or_Object_Of(Pkg), G);
  Set_Renamed_Object_Of(Var, Expr);
  EXPECT_EQ(Renamed_Object_Of(Var), Expr);
  EXPECT_EQ(Renamed_Entity_Or_Object_Of(Var), Expr);
  // Formals are not checked at all.
  Set_Renamed_Object_Of(Formal, Stmt);
  EXPECT_EQ(Renamed_Object_Of(Formal), Stmt);
  // The unchecked setter stores an expression on a package, which the checked
  // Set_Renamed_Object_Of refuses below. G, only the target of F's alias, has no alias itself.
  Set_Renamed_Object_Unchecked(Pkg, Expr);
  EXPECT_EQ(Alias_Of(G), Empty);

  // Each action breaks one rule: a wrong entity kind for the view, a non-entity as alias or
  // renamed entity, Empty as renamed entity or unchecked object, or a statement as a variable's
  // renamed object.
  const std::function<void()> Refused[] = {
      [&] { Alias_Of(Var); },
      [&] { Set_Alias_Of(Var, G); },
      [&] { Set_Alias_Of(F, Expr); },
      [&] { Renamed_Entity_Of(Var); },
      [&] { Set_Renamed_Entity_Of(Var, G); },
      [&] { Set_Renamed_Entity_Of(Pkg, Empty); },
      [&] { Set_Renamed_Entity_Of(Pkg, Expr); },
      [&] { Renamed_Object_Of(Pkg); },
      [&] { Set_Renamed_Object_Of(Var, Stmt); },
      [&] { Set_Renamed_Object_Of(Pkg, Expr); },
      [&] { Set_Renamed_Object_Unchecked(Pkg, Empty); },
      [&] { Alias_Of(Pkg); }, // Pkg holds an expression now
  };
  for (const auto& Action : Refused) {
    // Every refusal comes from the utilities header, not from the generated accessors.
    EXPECT_TRUE(Starts_With(Failure_Of(Action), "einfo-utils:"));
  }
  EXPECT_EQ(Renamed_Object_Of(Var), Expr); // refused setters changed nothing

  // An object of the error type may read the entity view.
  const Entity_Id Error_Type = Type(E_VOID);
  Stand::Error_Type_Entity = Error_Type;
  SN::Set_Etype(Var, Error_Type);
  Set_Renamed_Object_Of(Var, Empty);
  EXPECT_EQ(Renamed_Entity_Of(Var), Empty);
}

TEST_F(Einfo_Props_Test, RepresentationValues) {
  // Empty counts as having a known alignment.
  EXPECT_TRUE(Alignment_Known(Empty));
  const Entity_Id T = Type(E_SIGNED_INTEGER_TYPE);
  const Entity_Id U = Type(E_SIGNED_INTEGER_TYPE);
  EXPECT_FALSE(Alignment_Known(T));
  Set_Alignment(U, Uintp::From_Integer(4));
  // Copy_Alignment copies an unknown value too: copying from a fresh type makes T's alignment
  // unknown again.
  Copy_Alignment(T, U);
  EXPECT_TRUE(Uintp::Equal_Integer(Alignment(T), 4));
  Copy_Alignment(T, Type(E_SIGNED_INTEGER_TYPE));
  EXPECT_FALSE(Alignment_Known(T));

  EXPECT_FALSE(Esize_Known(T));
  Set_Esize(U, Uintp::From_Integer(32));
  Copy_Esize(T, U);
  EXPECT_TRUE(Esize_Known(T));
  Copy_Esize(T, Type(E_SIGNED_INTEGER_TYPE));
  EXPECT_FALSE(Esize_Known(T));
  // Copying an unknown Esize leaves the stored field zero.
  EXPECT_TRUE(Atree::Field_Is_Zero(T, SN::F_ESIZE));
  Set_Rm_Size(U, Uintp::From_Integer(31));
  Copy_RM_Size(T, U);
  EXPECT_TRUE(RM_Size_Known(T));

  // A generic formal type's sizes are never static.
  Set_Esize(T, Uintp::From_Integer(8));
  // An Esize of 8 on a non-generic type is static. After Is_Generic_Type is set the value is still
  // known, but neither Esize nor RM size counts as static.
  EXPECT_TRUE(Esize_Known_Static(T));
  Set_Is_Generic_Type(T, true);
  EXPECT_TRUE(Esize_Known(T));
  EXPECT_FALSE(Esize_Known_Static(T));
  EXPECT_FALSE(RM_Size_Known_Static(T));

  // Sizes of a type: equal values pass, a different one fails first.
  const Entity_Id S = Type(E_RECORD_TYPE);
  // Set_Type_Size writes both Esize and Rm_Size. Repeating 64 passes, while 32 fails before
  // changing anything, so Esize stays 64.
  Set_Type_Size(S, 64);
  EXPECT_TRUE(Uintp::Equal_Integer(Esize(S), 64));
  EXPECT_TRUE(Uintp::Equal_Integer(Rm_Size(S), 64));
  Set_Type_Size(S, 64);
  EXPECT_TRUE(Fails([&] { Set_Type_Size(S, 32); }));
  EXPECT_TRUE(Uintp::Equal_Integer(Esize(S), 64));
  // Only types are accepted, here and by Clear_Size_Align below.
  EXPECT_TRUE(Fails([&] { Set_Type_Size(Entity(E_VARIABLE), 8); }));
  Set_Alignment(S, Uintp::From_Integer(8));
  // Clears Esize, RM size and alignment together.
  Clear_Size_Align(S);
  EXPECT_FALSE(Esize_Known(S) || RM_Size_Known(S) || Alignment_Known(S));
  EXPECT_TRUE(Fails([&] { Clear_Size_Align(Entity(E_VARIABLE)); }));

  // Component positions, known and non-negative.
  const Entity_Id C = Entity(E_COMPONENT);
  EXPECT_FALSE(Component_Bit_Offset_Known(C));
  // A bit offset of -8 is known but not nonnegative, while a normalized first bit of 0 counts as
  // nonnegative.
  Set_Component_Bit_Offset(C, Uintp::From_Integer(-8));
  Set_Normalized_First_Bit(C, Uintp::Uint_0);
  Set_Normalized_Position(C, Uintp::From_Integer(2));
  Set_Esize(C, Uintp::From_Integer(8));
  EXPECT_TRUE(Component_Bit_Offset_Known(C));
  EXPECT_FALSE(Has_Known_Nonnegative_Bit_Offset(C));
  EXPECT_TRUE(Normalized_First_Bit_Known_Nonnegative(C));
  EXPECT_TRUE(Normalized_Position_Known_Nonnegative(C));
  // Clear_Component_Location also clears the component's Esize, besides its three position fields.
  Clear_Component_Location(C);
  EXPECT_FALSE(Component_Bit_Offset_Known(C) || Normalized_First_Bit_Known(C) ||
               Normalized_Position_Known(C) || Esize_Known(C));
  const Entity_Id O = Entity(E_VARIABLE);
  Set_Esize(O, Uintp::From_Integer(8));
  Set_Alignment(O, Uintp::From_Integer(1));
  // The object form clears the Esize and alignment of a variable.
  Clear_Object_Size_Align(O);
  EXPECT_FALSE(Esize_Known(O) || Alignment_Known(O));

  const Entity_Id A = Type(E_ARRAY_TYPE);
  EXPECT_FALSE(Component_Size_Known(A));
  Set_Component_Size(A, Uintp::From_Integer(16));
  EXPECT_TRUE(Component_Size_Known_Nonnegative(A));
}

TEST_F(Einfo_Props_Test, FloatingPointAttributes) {
  struct Case {
    int Digits;
    int Mantissa; // 0: unknown
    int Emax;
  };
  // Digits map to mantissa and Emax in bands. 1 to 6 give 24 and 128; 7 to 15 give 53 and 1024; 16
  // to 18 give 64 and 16384; 19 to 33 give 113 and 16384; 34 has no mapping. Both ends of each
  // band are tested.
  const Case Cases[] = {{1, 24, 128},     {6, 24, 128},     {7, 53, 1024},
                        {15, 53, 1024},   {16, 64, 16384},  {18, 64, 16384},
                        {19, 113, 16384}, {33, 113, 16384}, {34, 0, 0}};
  for (const Case& C : Cases) {
    const Entity_Id T = Type(E_FLOATING_POINT_TYPE);
    Set_Digits_Value(T, Uintp::From_Integer(C.Digits));
    // Attributes are read through a subtype, so they come from the base type's Digits_Value.
    const Entity_Id Sub = Type(E_FLOATING_POINT_SUBTYPE, T);
    if (C.Mantissa == 0) {
      // Beyond 33 digits the attributes are No_Uint rather than a failure.
      EXPECT_EQ(Machine_Mantissa_Of(Sub), No_Uint);
      EXPECT_EQ(Machine_Emax_Of(Sub), No_Uint);
      continue;
    }
    EXPECT_TRUE(Uintp::Equal_Integer(Machine_Mantissa_Of(Sub), C.Mantissa)) << C.Digits;
    EXPECT_TRUE(Uintp::Equal_Integer(Model_Mantissa_Of(Sub), C.Mantissa));
    EXPECT_TRUE(Uintp::Equal_Integer(Machine_Emax_Of(Sub), C.Emax)) << C.Digits;
    EXPECT_TRUE(Uintp::Equal_Integer(Safe_Emax_Of(Sub), C.Emax));
    // Machine_Emin is 3 - Emax, for example -125 for Emax 128. Model and safe values equal the
    // machine ones.
    EXPECT_TRUE(Uintp::Equal_Integer(Machine_Emin_Of(Sub), 3 - C.Emax));
    EXPECT_TRUE(Uintp::Equal_Integer(Machine_Radix_Of(Sub), 2));

    const Types::Ureal Two = Urealp::Real_Two();
    // Model_Epsilon is 2**(1 - M), for example 2**-23 for M = 24. Model_Small is 2**(2 - Emax).
    EXPECT_TRUE(Urealp::Real_Equal(Model_Epsilon_Of(Sub),
                                   Urealp::Real_Power(Two, Uintp::From_Integer(1 - C.Mantissa))));
    EXPECT_TRUE(Urealp::Real_Equal(Model_Small_Of(Sub),
                                   Urealp::Real_Power(Two, Uintp::From_Integer(2 - C.Emax))));

    // Safe_Last is (2**M - 1) x 2**(Emax - M), kept in base 16.
    const int X = C.Emax - C.Mantissa;
    // S is 2**M - 1.
    const Uint S = Uintp::Minus_Integer(Uintp::Integer_Power_Integer(2, C.Mantissa), 1);
    const Types::Ureal Last = Safe_Last_Of(Sub);
    EXPECT_EQ(Urealp::Real_Base(Last), 16);
    // Worked case M = 53, Emax = 1024, so X = 971. The numerator is S x 2**(971 mod 4) = 8S, and
    // the denominator is -(971 / 4) = -242. In base 16 that multiplies by 16**242, so the value is
    // 8S x 2**968 = S x 2**971.
    EXPECT_TRUE(Uintp::Equal(Urealp::Numerator(Last), Uintp::Times_Integer(S, 1 << (X % 4))));
    EXPECT_TRUE(Uintp::Equal_Integer(Urealp::Denominator(Last), -(X / 4)));
    // The base-16 form equals the plain integer S x 2**X.
    EXPECT_TRUE(Urealp::Real_Equal(
        Last, Urealp::Real_From_Integer(Uintp::Product(S, Uintp::Integer_Power_Integer(2, X)))));
    // Safe_First is exactly the negation of Safe_Last.
    EXPECT_TRUE(Urealp::Real_Equal(Safe_First_Of(Sub), Urealp::Real_Negated(Last)));
  }
  const Entity_Id Fixed = Type(E_ORDINARY_FIXED_POINT_TYPE);
  const std::string F = Failure_Of([&] { Machine_Mantissa_Of(Fixed); });
  // A fixed-point type fails the utilities precondition.
  EXPECT_TRUE(Starts_With(F, "failed precondition from einfo-utils:")) << F;
}

TEST_F(Einfo_Props_Test, AftValue) {
  struct Case {
    Types::Ureal Delta;
    int Aft;
  };
  // Real_From_Parts(1, D, B, false) is 1 / B**D here. Deltas 1/2 and 1/10 give Aft 1, 1/100 gives
  // 2, 1/1000 gives 3, and 1/32 = 0.03125 gives 2.
  const Case Cases[] = {
      {Urealp::Real_Half(), 1},
      {Urealp::Real_Tenth(), 1},
      {Urealp::Real_From_Parts(Uintp::Uint_1, Uintp::Uint_2, 10, false), 2}, // 0.01
      {Urealp::Real_From_Parts(Uintp::Uint_1, Uintp::From_Integer(3), 10, false), 3},
      {Urealp::Real_From_Parts(Uintp::Uint_1, Uintp::From_Integer(5), 2, false), 2}, // 1/32
  };
  for (const Case& C : Cases) {
    const Entity_Id T = Type(E_ORDINARY_FIXED_POINT_TYPE);
    // The delta is set on a fresh fixed-point type that is its own base.
    Set_Delta_Value(T, C.Delta);
    EXPECT_TRUE(Uintp::Equal_Integer(Aft_Value_Of(T), C.Aft)) << C.Aft;
  }
}

TEST_F(Einfo_Props_Test, WarningsOffNotes) {
  const Entity_Id E = Entity(E_VARIABLE);
  EXPECT_FALSE(Unmodified_Or_Warnings_Off(E));
  Set_Warnings_Off(E, true);
  Set_Has_Pragma_Unmodified(E, true);
  EXPECT_TRUE(Unmodified_Or_Warnings_Off(E));
  EXPECT_FALSE(Warnings_Off_Used_Unmodified(E)); // the pragma answered
  Set_Has_Pragma_Unmodified(E, false);
  EXPECT_TRUE(Unmodified_Or_Warnings_Off(E));
  EXPECT_TRUE(Warnings_Off_Used_Unmodified(E));

  EXPECT_TRUE(Unreferenced_Or_Warnings_Off(E));
  EXPECT_TRUE(Warnings_Off_Used_Unreferenced(E));
  // The queries record no use. Only Check_And_Note_Warnings_Off sets Warnings_Off_Used, and it
  // returns false for a variable without Warnings_Off.
  EXPECT_FALSE(Warnings_Off_Used(E));
  EXPECT_TRUE(Check_And_Note_Warnings_Off(E));
  EXPECT_TRUE(Warnings_Off_Used(E));
  EXPECT_FALSE(Check_And_Note_Warnings_Off(Entity(E_VARIABLE)));
}

TEST_F(Einfo_Props_Test, DerivedFlags) {
  // Conventions beyond the Ada ones are foreign; intrinsic only with a name.
  struct Convention_Case {
    Snames::Convention_Id C;
    bool With_Name;
    bool Foreign;
  };
  // Ada and Ada_Pass_By_Reference are not foreign even with an interface name; Assembler and C
  // are. Intrinsic counts as foreign only once an Interface_Name is set.
  const Convention_Case Conventions[] = {
      {Snames::CONVENTION_ADA, false, false},
      {Snames::CONVENTION_ADA_PASS_BY_REFERENCE, true, false},
      {Snames::CONVENTION_ASSEMBLER, false, true},
      {Snames::CONVENTION_C, false, true},
      {Snames::CONVENTION_INTRINSIC, false, false},
      {Snames::CONVENTION_INTRINSIC, true, true},
  };
  for (const Convention_Case& C : Conventions) {
    const Entity_Id P = Entity(E_PROCEDURE);
    Set_Basic_Convention(P, C.C);
    if (C.With_Name) {
      Set_Interface_Name(P, Node(SN::N_STRING_LITERAL));
    }
    // The convention is cast to int so the failing case prints as a number.
    EXPECT_EQ(Has_Foreign_Convention(P), C.Foreign) << int(C.C);
  }

  struct Kind_Case {
    Entity_Kind K;
    bool Dynamic;
    bool Object_Unit_Or_Task;
  };
  // Blocks, entries, subprograms, return statements, subprogram bodies and task types are dynamic
  // scopes; task subtypes are not. The second column lists the kinds Kind_Is_Object_Unit_Or_Task
  // accepts.
  const Kind_Case Kinds[] = {
      {E_BLOCK, true, false},           {E_ENTRY, true, true},
      {E_ENTRY_FAMILY, true, true},     {E_FUNCTION, true, true},
      {E_PROCEDURE, true, true},        {E_RETURN_STATEMENT, true, false},
      {E_SUBPROGRAM_BODY, true, false}, {E_TASK_TYPE, true, true},
      {E_TASK_SUBTYPE, false, true},    {E_PACKAGE, false, true},
      {E_OPERATOR, false, true},        {E_GENERIC_PACKAGE, false, true},
      {E_CONSTANT, false, true},        {E_VARIABLE, false, true},
      {E_LOOP_PARAMETER, false, false}, {E_LIMITED_PRIVATE_TYPE, false, false},
  };
  for (const Kind_Case& C : Kinds) {
    const Entity_Id E = Entity(C.K);
    EXPECT_EQ(Is_Dynamic_Scope(E), C.Dynamic) << Image(C.K);
    EXPECT_EQ(Kind_Is_Object_Unit_Or_Task(E), C.Object_Unit_Or_Task) << Image(C.K);
  }
  // A private type is a dynamic scope when its full view is a task type.
  const Entity_Id Private_Task = Entity(E_LIMITED_PRIVATE_TYPE);
  Set_Full_View(Private_Task, Entity(E_TASK_TYPE));
  EXPECT_TRUE(Is_Dynamic_Scope(Private_Task));

  // An attribute reference names an entity only for 'Class, not for 'Size. Selected components do
  // not count.
  const Node_Id Class_Attribute = Node(SN::N_ATTRIBUTE_REFERENCE);
  SN::Set_Attribute_Name(Class_Attribute, Snames::Name_Class);
  const Node_Id Size_Attribute = Node(SN::N_ATTRIBUTE_REFERENCE);
  SN::Set_Attribute_Name(Size_Attribute, Snames::Name_Size);
  EXPECT_TRUE(Denotes_Entity_By_Name(Node(SN::N_IDENTIFIER)));
  EXPECT_TRUE(Denotes_Entity_By_Name(Node(SN::N_EXPANDED_NAME)));
  EXPECT_TRUE(Denotes_Entity_By_Name(Node(SN::N_OPERATOR_SYMBOL)));
  EXPECT_TRUE(Denotes_Entity_By_Name(Class_Attribute));
  EXPECT_FALSE(Denotes_Entity_By_Name(Size_Attribute));
  EXPECT_FALSE(Denotes_Entity_By_Name(Node(SN::N_SELECTED_COMPONENT)));

  // Discriminals and privals, by kind and link.
  const Entity_Id Constant = Entity(E_CONSTANT);
  // A constant becomes a discriminal only once Discriminal_Link is set; a component never does.
  EXPECT_FALSE(Is_Discriminal_Entity(Constant));
  Set_Discriminal_Link(Constant, Entity(E_DISCRIMINANT));
  EXPECT_TRUE(Is_Discriminal_Entity(Constant));
  EXPECT_FALSE(Is_Discriminal_Entity(Entity(E_COMPONENT)));
  const Entity_Id Variable = Entity(E_VARIABLE);
  // Prival_Link likewise marks a variable as a prival.
  Set_Prival_Link(Variable, Entity(E_COMPONENT));
  EXPECT_TRUE(Is_Prival_Entity(Variable));

  const Entity_Id Wrapper = Entity(E_PACKAGE);
  // A package is a wrapper package once Related_Instance is set. Has_Limited_View needs a
  // Limited_View and turns false once the package is a generic instance.
  EXPECT_FALSE(Is_Wrapper_Package_Entity(Wrapper));
  Set_Related_Instance(Wrapper, Entity(E_PACKAGE));
  EXPECT_TRUE(Is_Wrapper_Package_Entity(Wrapper));
  EXPECT_FALSE(Has_Limited_View(Wrapper));
  Set_Limited_View(Wrapper, Entity(E_PACKAGE));
  EXPECT_TRUE(Has_Limited_View(Wrapper));
  Set_Is_Generic_Instance(Wrapper, true);
  EXPECT_FALSE(Has_Limited_View(Wrapper));

  const Entity_Id Finalizer = Entity(E_PROCEDURE);
  // Recognised by Chars equal to Name_uFinalizer; a procedure with the default name is not.
  SN::Set_Chars(Finalizer, Snames::Name_uFinalizer);
  EXPECT_TRUE(Is_Finalizer_Procedure(Finalizer));
  EXPECT_FALSE(Is_Finalizer_Procedure(Entity(E_PROCEDURE)));

  // Incomplete types, class-wide subtypes and abstract states report a non-limited view once one
  // is set. A record type reports none.
  for (Entity_Kind K : {E_INCOMPLETE_TYPE, E_CLASS_WIDE_SUBTYPE, E_ABSTRACT_STATE}) {
    const Entity_Id E = Entity(K);
    EXPECT_FALSE(Has_Non_Limited_View_Of(E));
    Set_Non_Limited_View(E, Entity(E_RECORD_TYPE));
    EXPECT_TRUE(Has_Non_Limited_View_Of(E)) << Image(K);
  }
  EXPECT_FALSE(Has_Non_Limited_View_Of(Entity(E_RECORD_TYPE)));

  const Entity_Id Base = Type(E_RECORD_TYPE);
  const Entity_Id Sub = Type(E_RECORD_SUBTYPE, Base);
  // These flags are read from the base type. The subtype has controlled-active enabled until
  // Disable_Controlled is set on the base, and it takes its invariant and DIC answers from the
  // base.
  Set_Is_Controlled_Active(Base, true);
  EXPECT_TRUE(Is_Controlled_Active_Enabled(Sub));
  Set_Disable_Controlled(Base, true);
  EXPECT_FALSE(Is_Controlled_Active_Enabled(Sub));
  Set_Has_Own_Invariants(Base, true);
  EXPECT_TRUE(Has_Any_Invariants(Sub));
  EXPECT_FALSE(Has_Any_DIC(Sub));
  Set_Has_Inherited_Dic(Base, true);
  EXPECT_TRUE(Has_Any_DIC(Sub));
  // Ghost and full-access flags are read from Sub itself.
  EXPECT_FALSE(Is_Ghost_Entity(Sub));
  Set_Is_Ignored_Ghost_Entity(Sub, true);
  EXPECT_TRUE(Is_Ghost_Entity(Sub));
  EXPECT_FALSE(Is_Atomic_Or_Full_Access(Sub));
  Set_Is_Volatile_Full_Access(Sub, true);
  EXPECT_TRUE(Is_Atomic_Or_Full_Access(Sub));
}

TEST_F(Einfo_Props_Test, VolatilityAndScopeDepth) {
  // A type's volatility lives on its base type; an object's on itself.
  const Entity_Id Base = Type(E_ARRAY_TYPE);
  const Entity_Id Sub = Type(E_ARRAY_SUBTYPE, Base);
  Set_Volatile_Entity(Base, true);
  // Sub reads the base's flag, so clearing Sub's own flag below leaves the answer true.
  EXPECT_TRUE(Is_Volatile_Entity(Sub));
  Set_Volatile_Entity(Sub, false); // the subtype's own flag
  EXPECT_TRUE(Is_Volatile_Entity(Sub));
  const Entity_Id Object = Entity(E_VARIABLE);
  EXPECT_FALSE(Is_Volatile_Entity(Object));
  // Is_Volatile_Object agrees for a variable.
  Set_Volatile_Entity(Object, true);
  EXPECT_TRUE(Is_Volatile_Object(Object));
  const Node_Id Ident = Node(SN::N_IDENTIFIER);
  // A non-entity fails in the utilities header for both the query and the setter.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Is_Volatile_Entity(Ident); }), "einfo-utils:"));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Set_Volatile_Entity(Ident, true); }), "einfo-utils:"));

  // Records take the depth of the nearest scope that is no record.
  const Entity_Id Proc = Entity(E_PROCEDURE);
  Set_Scope_Depth_Value(Proc, Uintp::From_Integer(3));
  const Entity_Id Outer = Type(E_RECORD_TYPE);
  SN::Set_Scope(Outer, Proc);
  const Entity_Id Inner = Type(E_RECORD_SUBTYPE, Outer);
  SN::Set_Scope(Inner, Outer);
  // Inner's scope chain passes through Outer, a record, to Proc with depth 3. Scope_Depth_Or_Zero
  // reads only Inner's own value, which is unset, hence 0.
  EXPECT_TRUE(Uintp::Equal_Integer(Scope_Depth_Of(Inner), 3));
  EXPECT_TRUE(Uintp::Equal_Integer(Scope_Depth_Or_Zero(Inner), 0));
  EXPECT_FALSE(Scope_Depth_Known(Inner));
  EXPECT_TRUE(Scope_Depth_Known(Proc));
  EXPECT_TRUE(Uintp::Equal_Integer(Scope_Depth_Or_Zero(Proc), 3));
  // A fresh package has no depth and reads 0.
  const Entity_Id Fresh = Entity(E_PACKAGE);
  EXPECT_FALSE(Scope_Depth_Known(Fresh));
  EXPECT_TRUE(Uintp::Equal_Integer(Scope_Depth_Or_Zero(Fresh), 0));

  const Entity_Id Next = Entity(E_PROCEDURE);
  Set_Next_Inlined_Subprogram(Proc, Next);
  EXPECT_EQ(Next_Inlined_Subprogram_Of(Proc), Next);

  // A concurrent type's primitives are its record's.
  const Entity_Id Task = Type(E_TASK_TYPE);
  // Each New_List gives a distinct list, so the equalities show which list is returned.
  const Types::Elist_Id Own = Elists::New_List();
  Set_Direct_Primitive_Operations(Task, Own);
  EXPECT_EQ(Primitive_Operations_Of(Task), Own);
  const Entity_Id Record = Type(E_RECORD_TYPE);
  const Types::Elist_Id Records = Elists::New_List();
  Set_Direct_Primitive_Operations(Record, Records);
  // Once Corresponding_Record_Type is set, the record type's list replaces the task's own.
  Set_Corresponding_Record_Type(Task, Record);
  EXPECT_EQ(Primitive_Operations_Of(Task), Records);
}

TEST_F(Einfo_Props_Test, SetConvention) {
  const Entity_Id Access = Type(E_ACCESS_SUBPROGRAM_TYPE);
  Set_Can_Use_Internal_Rep(Access, true);
  // Setting Ada keeps Can_Use_Internal_Rep. Setting C stores the convention and clears the flag.
  Set_Convention_Of(Access, Snames::CONVENTION_ADA);
  EXPECT_TRUE(Can_Use_Internal_Rep(Access));
  Set_Convention_Of(Access, Snames::CONVENTION_C);
  EXPECT_EQ(Basic_Convention(Access), Snames::CONVENTION_C);
  EXPECT_FALSE(Can_Use_Internal_Rep(Access));

  // An object passes the convention to its anonymous access type and on
  // to the designated subprogram type.
  const Entity_Id Profile = Type(E_SUBPROGRAM_TYPE);
  const Entity_Id Anonymous = Type(E_ANONYMOUS_ACCESS_SUBPROGRAM_TYPE);
  Set_Directly_Designated_Type(Anonymous, Profile);
  const Entity_Id Object = Entity(E_VARIABLE);
  SN::Set_Etype(Object, Anonymous);
  Set_Convention_Of(Object, Snames::CONVENTION_C);
  EXPECT_EQ(Basic_Convention(Object), Snames::CONVENTION_C);
  EXPECT_EQ(Basic_Convention(Anonymous), Snames::CONVENTION_C);
  // The convention passes from the object to its anonymous access type and on to the profile, and
  // each of those two gets Has_Convention_Pragma set.
  EXPECT_TRUE(Has_Convention_Pragma(Anonymous));
  EXPECT_EQ(Basic_Convention(Profile), Snames::CONVENTION_C);
  EXPECT_TRUE(Has_Convention_Pragma(Profile));

  // Once the access type has its own convention it keeps it.
  const Entity_Id Second = Entity(E_CONSTANT);
  SN::Set_Etype(Second, Anonymous);
  Set_Convention_Of(Second, Snames::CONVENTION_CPP);
  EXPECT_EQ(Basic_Convention(Anonymous), Snames::CONVENTION_C);

  // A named access type of an object is left alone.
  const Entity_Id Named = Type(E_ACCESS_TYPE);
  const Entity_Id Third = Entity(E_VARIABLE);
  SN::Set_Etype(Third, Named);
  Set_Convention_Of(Third, Snames::CONVENTION_C);
  // Named keeps its fresh Ada convention.
  EXPECT_EQ(Basic_Convention(Named), Snames::CONVENTION_ADA);
}

TEST_F(Einfo_Props_Test, AttachedSubprograms) {
  const Entity_Id Base = Type(E_RECORD_TYPE);
  const Entity_Id Sub = Type(E_RECORD_SUBTYPE, Base);
  EXPECT_EQ(Invariant_Procedure_Of(Sub), Empty);

  const Entity_Id Invariant = Entity(E_PROCEDURE, "t_invariant");
  Set_Is_Invariant_Procedure(Invariant, true);
  const Entity_Id Partial = Entity(E_PROCEDURE, "t_partial_invariant");
  Set_Is_Partial_Invariant_Procedure(Partial, true);
  const Entity_Id DIC = Entity(E_PROCEDURE, "T_DIC");
  Set_Is_Dic_Procedure(DIC, true);
  const Entity_Id Partial_DIC = Entity(E_PROCEDURE, "T_Partial_DIC");
  Set_Is_Dic_Procedure(Partial_DIC, true);

  // Invariant procedures go through dedicated setters and DIC ones through
  // Add_Subprogram_For_Type, yet all land on the base type's one list. Each addition is placed
  // first, so the list reads in reverse order of attachment.
  Set_Invariant_Procedure_Of(Sub, Invariant);
  Set_Partial_Invariant_Procedure_Of(Sub, Partial);
  Add_Subprogram_For_Type(Sub, DIC);
  Add_Subprogram_For_Type(Sub, Partial_DIC);
  EXPECT_EQ(Members(Subprograms_For_Type(Base)),
            (std::vector<Node_Id>{Partial_DIC, DIC, Partial, Invariant}));
  // Lookups search that list by each procedure's flag and work from subtype or base alike. The two
  // DIC procedures share Is_Dic_Procedure and differ only in name.
  EXPECT_EQ(Invariant_Procedure_Of(Sub), Invariant);
  EXPECT_EQ(Partial_Invariant_Procedure_Of(Sub), Partial);
  EXPECT_EQ(DIC_Procedure_Of(Sub), DIC);
  EXPECT_EQ(Partial_DIC_Procedure_Of(Base), Partial_DIC);

  // A second invariant procedure is attached, then refused.
  const Entity_Id Again = Entity(E_PROCEDURE, "again");
  Set_Is_Invariant_Procedure(Again, true);
  // The refusal is a Program_Error, raised only after Again was put at the front of the list, as
  // the next line shows.
  EXPECT_TRUE(Starts_With(
      Failure_Of<Atree::Program_Error>([&] { Set_Invariant_Procedure_Of(Base, Again); }),
      "einfo-utils:"));
  EXPECT_EQ(Members(Subprograms_For_Type(Base)).front(), Again);

  struct Name_Case {
    const char* Name;
    bool Partial;
  };
  // Only a name with text before an exact-case Partial_DIC counts as partial. The bare suffix, the
  // lower-case spelling and plain DIC do not.
  const Name_Case Names[] = {
      {"Partial_DIC", false}, {"XPartial_DIC", true}, {"t_partial_dic", false}, {"DIC", false}};
  for (const Name_Case& C : Names) {
    EXPECT_EQ(Is_Partial_DIC_Procedure(Entity(E_FUNCTION, C.Name)), C.Partial) << C.Name;
  }
  // An entry is refused, and so is a variable, both for the invariant lookup and for attaching.
  EXPECT_TRUE(Fails([&] { Is_Partial_DIC_Procedure(Entity(E_ENTRY)); }));
  EXPECT_TRUE(Fails([&] { Invariant_Procedure_Of(Entity(E_VARIABLE)); }));
  EXPECT_TRUE(Fails([&] { Add_Subprogram_For_Type(Entity(E_VARIABLE), DIC); }));
}

TEST_F(Einfo_Props_Test, PredicateFunctions) {
  // Builds a function flagged either as a plain predicate function or as the M variant.
  auto Predicate = [this](bool M) {
    const Entity_Id F = Entity(E_FUNCTION, "predicate");
    if (M) {
      Set_Is_Predicate_Function_M(F, true);
    } else {
      Set_Is_Predicate_Function(F, true);
    }
    return F;
  };

  // A type keeps its predicate functions on its own list.
  const Entity_Id T = Type(E_SIGNED_INTEGER_TYPE);
  // Attaching fails until Has_Predicates is set on the type.
  EXPECT_TRUE(Fails([&] { Set_Predicate_Function_Of(T, Predicate(false)); }));
  Set_Has_Predicates(T, true);
  const Entity_Id P = Predicate(false);
  const Entity_Id PM = Predicate(true);
  Set_Predicate_Function_Of(T, P);
  Set_Predicate_Function_M_Of(T, PM);
  EXPECT_EQ(Predicate_Function_Of(T), P);
  EXPECT_EQ(Predicate_Function_M_Of(T), PM);
  // A second function of either variant is refused with a Program_Error.
  EXPECT_TRUE(Starts_With(
      Failure_Of<Atree::Program_Error>([&] { Set_Predicate_Function_Of(T, Predicate(false)); }),
      "einfo-utils:"));
  EXPECT_TRUE(Starts_With(
      Failure_Of<Atree::Program_Error>([&] { Set_Predicate_Function_M_Of(T, Predicate(true)); }),
      "einfo-utils:"));

  // A private type without its own looks at its full view.
  const Entity_Id Full = Type(E_RECORD_TYPE);
  Set_Has_Predicates(Full, true);
  const Entity_Id Full_P = Predicate(false);
  Set_Predicate_Function_Of(Full, Full_P);
  const Entity_Id Partial = Type(E_PRIVATE_TYPE);
  Set_Full_View(Partial, Full);
  // Partial has no predicate function of its own yet, so the lookup goes to Full. Once Partial has
  // one, its own wins.
  EXPECT_EQ(Predicate_Function_Of(Partial), Full_P);
  Set_Has_Predicates(Partial, true);
  const Entity_Id Own_P = Predicate(false);
  Set_Predicate_Function_Of(Partial, Own_P);
  EXPECT_EQ(Predicate_Function_Of(Partial), Own_P);

  // A record subtype looks at its predicated parent; other kinds do not.
  const Entity_Id Sub = Type(E_RECORD_SUBTYPE, Full);
  // Only after Predicated_Parent is set does the record subtype return Full's function. Full has
  // no M variant, so that read stays Empty.
  EXPECT_EQ(Predicate_Function_Of(Sub), Empty);
  Set_Predicated_Parent(Sub, Full);
  EXPECT_EQ(Predicate_Function_Of(Sub), Full_P);
  EXPECT_EQ(Predicate_Function_M_Of(Sub), Empty);

  // A procedure flagged as predicate function is no predicate function.
  const Entity_Id U = Type(E_ENUMERATION_TYPE);
  Set_Has_Predicates(U, true);
  const Entity_Id Proc = Entity(E_PROCEDURE);
  Set_Is_Predicate_Function(Proc, true);
  Set_Predicate_Function_Of(U, Proc);
  // The lookup answers only with a function, so a flagged procedure yields Empty even though
  // setting it passed.
  EXPECT_EQ(Predicate_Function_Of(U), Empty);
}

TEST_F(Einfo_Props_Test, AbstractStates) {
  // A state with options is declared by an extension aggregate.
  auto Option = [this](Types::Name_Id Name) {
    const Node_Id Id = Node(SN::N_IDENTIFIER);
    SN::Set_Chars(Id, Name);
    return Id;
  };
  const Entity_Id Synchronous = Entity(E_ABSTRACT_STATE);
  const Node_Id Agg = Node(SN::N_EXTENSION_AGGREGATE);
  // A simple option sits in the aggregate's Expressions, and the state finds it through its
  // Parent. A Synchronous option also makes the state external.
  SN::Set_Expressions(Agg, Nlists::Make_List_With(Option(Snames::Name_Synchronous)));
  Atree::Set_Parent_Node(Synchronous, Agg);
  EXPECT_TRUE(Is_Synchronous_State(Synchronous));
  EXPECT_TRUE(Is_External_State(Synchronous));
  EXPECT_FALSE(State_Has_Relaxed_Initialization(Synchronous));

  const Entity_Id External = Entity(E_ABSTRACT_STATE);
  const Node_Id Agg2 = Node(SN::N_EXTENSION_AGGREGATE);
  const Node_Id Assoc = Node(SN::N_COMPONENT_ASSOCIATION);
  // Options with values sit in component associations; External is the first choice of Assoc.
  SN::Set_Choices(Assoc, Nlists::Make_List_With(Option(Snames::Name_External)));
  const Node_Id Assoc2 = Node(SN::N_COMPONENT_ASSOCIATION);
  // Assoc2's first choice is an integer literal, so the Relaxed_Initialization that follows it is
  // not seen.
  SN::Set_Choices(Assoc2, Nlists::Make_List_With(Node(SN::N_INTEGER_LITERAL),
                                                 Option(Snames::Name_Relaxed_Initialization)));
  SN::Set_Component_Associations(Agg2, Nlists::Make_List_With(Assoc, Assoc2));
  Atree::Set_Parent_Node(External, Agg2);
  EXPECT_TRUE(Is_External_State(External));
  EXPECT_FALSE(Is_Synchronous_State(External));
  EXPECT_FALSE(State_Has_Relaxed_Initialization(External)); // only first choices count

  const Entity_Id Null_State = Entity(E_ABSTRACT_STATE);
  Atree::Set_Parent_Node(Null_State, Node(SN::N_NULL));
  // A state whose parent is an N_NULL node is the null state.
  EXPECT_TRUE(Is_Null_State(Null_State));
  EXPECT_FALSE(Is_Null_State(External));
  EXPECT_FALSE(Is_External_State(Entity(E_VARIABLE)));
  // Asking a variable for a simple option fails, unlike Is_External_State, which answers false.
  EXPECT_TRUE(Fails([&] { State_Has_Simple_Option(Entity(E_VARIABLE), Snames::Name_External); }));

  const Entity_Id Pkg = Entity(E_PACKAGE);
  // No list and an empty list both answer false to both queries.
  EXPECT_FALSE(Has_Null_Abstract_State(Pkg));
  EXPECT_FALSE(Has_Non_Null_Abstract_State(Pkg));
  Set_Abstract_States(Pkg, Elists::New_List());
  EXPECT_FALSE(Has_Null_Abstract_State(Pkg));
  EXPECT_FALSE(Has_Non_Null_Abstract_State(Pkg));
  // A list holding only the null state counts as a null abstract state. A list that also holds
  // External counts as non-null.
  Elists::Append_Element(Null_State, Abstract_States(Pkg));
  EXPECT_TRUE(Has_Null_Abstract_State(Pkg));
  EXPECT_FALSE(Has_Non_Null_Abstract_State(Pkg));
  const Entity_Id Other_Pkg = Entity(E_GENERIC_PACKAGE);
  Set_Abstract_States(Other_Pkg, Elists::New_List_With(External, Null_State));
  EXPECT_TRUE(Has_Non_Null_Abstract_State(Other_Pkg));
  // A procedure is refused.
  EXPECT_TRUE(Fails([&] { Has_Null_Abstract_State(Entity(E_PROCEDURE)); }));
}

TEST_F(Einfo_Props_Test, RefinementsAndConstituents) {
  const Entity_Id State = Entity(E_ABSTRACT_STATE);
  // Without either visible-refinement flag both answers are false, and the constituents query
  // raises Program_Error.
  EXPECT_FALSE(Has_Non_Null_Visible_Refinement_Of(State));
  EXPECT_FALSE(Has_Null_Visible_Refinement_Of(State));
  EXPECT_TRUE(Starts_With(
      Failure_Of<Atree::Program_Error>([&] { Refinement_Or_Part_Of_Constituents(State); }),
      "einfo-utils:"));

  Set_Has_Visible_Refinement(State, true);
  const Node_Id Null = Node(SN::N_NULL);
  // A constituent list holding only an N_NULL node is a null refinement. Replacing it with a
  // variable makes it non-null, and the full refinement's list is returned as it is.
  Set_Refinement_Constituents(State, Elists::New_List_With(Null));
  EXPECT_TRUE(Has_Null_Visible_Refinement_Of(State));
  EXPECT_FALSE(Has_Non_Null_Visible_Refinement_Of(State));
  const Entity_Id V1 = Entity(E_VARIABLE);
  const Types::Elist_Id Constituents = Elists::New_List_With(V1);
  Set_Refinement_Constituents(State, Constituents);
  EXPECT_TRUE(Has_Non_Null_Visible_Refinement_Of(State));
  EXPECT_FALSE(Has_Null_Visible_Refinement_Of(State));
  EXPECT_EQ(Refinement_Or_Part_Of_Constituents(State), Constituents);

  // Partial refinements: a partially refined constituent comes before its
  // own Part_Of constituents; a fully refined one is replaced by its own.
  const Entity_Id V2 = Entity(E_VARIABLE);
  const Entity_Id V3 = Entity(E_VARIABLE);
  const Entity_Id Partly = Entity(E_ABSTRACT_STATE);
  Set_Has_Partial_Visible_Refinement(Partly, true);
  Set_Part_Of_Constituents(Partly, Elists::New_List_With(V2));
  const Entity_Id Top = Entity(E_ABSTRACT_STATE);
  Set_Has_Partial_Visible_Refinement(Top, true);
  // A partial refinement counts as non-null even before it has Part_Of constituents; the query
  // then returns No_Elist_Id.
  EXPECT_TRUE(Has_Non_Null_Visible_Refinement_Of(Top));
  EXPECT_EQ(Refinement_Or_Part_Of_Constituents(Top), Elists::No_Elist_Id);
  Set_Part_Of_Constituents(Top, Elists::New_List_With(Partly, State, V3));
  // Trace: Partly stays, followed by its own V2. State is fully refined, so it is replaced by its
  // refinement list holding V1. V3 is kept. The result is Partly, V2, V1, V3.
  EXPECT_EQ(Members(Refinement_Or_Part_Of_Constituents(Top)),
            (std::vector<Node_Id>{Partly, V2, V1, V3}));
  // A variable fails both queries.
  EXPECT_TRUE(Fails([&] { Refinement_Or_Part_Of_Constituents(V1); }));
  EXPECT_TRUE(Fails([&] { Has_Null_Visible_Refinement_Of(V1); }));
}

} // namespace
