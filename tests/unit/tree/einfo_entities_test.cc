// Entity kinds and classes, and the generated entity accessors: their
// checks, type-only redirection, conversions and special assertions.
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree_support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Einfo::Entities;
using Sinfo::Nodes::Node_Kind;
using Test_Support::Failure_Of;
using Test_Support::Starts_With;
using Types::Empty;

// Fixture on the shared tree test base. Its static helpers build bare entities whose only set
// fields are the kind and, for types, Etype, so each test controls every other field.
class Einfo_Entities_Test : public Test_Support::Tree_Test {
protected:
  // Makes a defining identifier node, then changes its kind, so accessors see an entity of exactly
  // K with every other field at its fresh value.
  static Entity_Id Entity(Entity_Kind K) {
    const Entity_Id E = Atree::Make_Entity(Sinfo::Nodes::N_DEFINING_IDENTIFIER, 1);
    Atree::Change_Entity_Kind(E, K);
    return E;
  }
  // A type that is its own base type and Etype.
  static Entity_Id Type(Entity_Kind K) {
    const Entity_Id T = Entity(K);
    Sinfo::Nodes::Set_Etype(T, T);
    return T;
  }
  // Unlike Type, Etype points at Base. That is what lets type-only reads on the subtype go to Base
  // in the tests below.
  static Entity_Id Subtype(Entity_Kind K, Entity_Id Base) {
    const Entity_Id T = Entity(K);
    Sinfo::Nodes::Set_Etype(T, Base);
    return T;
  }
};

// Message expected when Ekind's own precondition fails. Ekind_Line comes from the entity header,
// so this text follows that check wherever it sits.
const std::string Ekind_Failure =
    "failed precondition from einfo-entities:" + std::to_string(Ekind_Line);

// The message of a failed accessor precondition on the given line.
std::string Precondition(int Line) {
  // Same prefix as Ekind_Failure. Tests pass either a field rule's Line or that line plus
  // Setter_Line_Offset.
  return "failed precondition from einfo-entities:" + std::to_string(Line);
}

TEST_F(Einfo_Entities_Test, EkindAndClassTests) {
  const Node_Id Ident = Atree::Make_Node(Sinfo::Nodes::N_IDENTIFIER, 1);
  // An unset node, an identifier that is no entity, an id far past anything made and a negative id
  // all fail inside Ekind. N is streamed so a failing case names itself.
  for (Node_Id N : {Empty, Ident, 2'000'000'000, -3}) {
    EXPECT_EQ(Failure_Of([&] { Ekind(N); }), Ekind_Failure) << N;
  }
  // Class checks call Ekind first, so an Empty or non-entity argument reports Ekind's line rather
  // than a line of the class test.
  EXPECT_EQ(Failure_Of([] { Entity_In_Class(Empty, Kinds(E_VOID, E_SUBPROGRAM_TYPE)); }),
            Ekind_Failure);
  EXPECT_EQ(Failure_Of([&] { Entity_In_Class(Ident, E_VOID); }), Ekind_Failure);
  // The Or_Empty form accepts Empty for each class in Further_Sets. Ids that are no entity answer
  // false here instead of failing as Entity_In_Class does above.
  for (const Entity_Class& C : Further_Sets) {
    EXPECT_TRUE(Entity_In_Class_Or_Empty(Empty, C));
    EXPECT_FALSE(Entity_In_Class_Or_Empty(2'000'000'000, C));
    EXPECT_FALSE(Entity_In_Class_Or_Empty(Nlists::Error_List_Id, C));
    EXPECT_FALSE(Entity_In_Class_Or_Empty(Types::No_Elmt, C));
  }
  // A single kind is accepted where a class is expected.
  EXPECT_TRUE(Entity_In_Class_Or_Empty(Empty, E_PACKAGE));

  const Entity_Id Str = Entity(E_STRING_LITERAL_SUBTYPE);
  // Kinds(A, B) covers the kinds from A to B inclusive. The string literal subtype therefore
  // matches both ranges below but not the class-wide pair.
  EXPECT_TRUE(Entity_In_Class(Str, Kinds(E_ARRAY_TYPE, E_STRING_LITERAL_SUBTYPE)));
  EXPECT_TRUE(Entity_In_Class_Or_Empty(Str, Kinds(E_ARRAY_TYPE, E_PROTECTED_SUBTYPE)));
  EXPECT_FALSE(Entity_In_Class(Str, Kinds(E_CLASS_WIDE_TYPE, E_CLASS_WIDE_SUBTYPE)));

  // Kinds in a class but in none of its subdivisions.
  auto In_A_Type_Subdivision = [](Entity_Kind K) {
    // Looks only at Tree_Classes entries that lie inside the type range without being that whole
    // range, and reports whether K falls in one of them.
    for (const auto& C : Tree_Classes) {
      if (C.First >= E_ENUMERATION_TYPE && C.Last <= E_SUBPROGRAM_TYPE &&
          !(C.First == E_ENUMERATION_TYPE && C.Last == E_SUBPROGRAM_TYPE) && K >= C.First &&
          K <= C.Last) {
        return true;
      }
    }
    return false;
  };
  // E_EXCEPTION_TYPE, E_SUBPROGRAM_TYPE and E_VOID fall in no such subdivision; a floating-point
  // subtype does.
  EXPECT_FALSE(In_A_Type_Subdivision(E_EXCEPTION_TYPE));
  EXPECT_FALSE(In_A_Type_Subdivision(E_SUBPROGRAM_TYPE));
  EXPECT_FALSE(In_A_Type_Subdivision(E_VOID));
  EXPECT_TRUE(In_A_Type_Subdivision(E_FLOATING_POINT_SUBTYPE));
  // The lower bound is inclusive: E_VOID is the first kind of the range and still counts.
  EXPECT_TRUE(Entity_In_Class(Entity(E_VOID), Kinds(E_VOID, E_SUBPROGRAM_TYPE)));
  const Entity_Class Overloadable = Kinds(E_ENUMERATION_LITERAL, E_ENTRY);
  // Membership follows kind order. E_ABSTRACT_STATE lies between the bounds and is counted, while
  // E_ENTRY_FAMILY falls outside.
  EXPECT_TRUE(Entity_In_Class(Entity(E_ABSTRACT_STATE), Overloadable));
  EXPECT_TRUE(Entity_In_Class(Entity(E_ENTRY), Overloadable));
  EXPECT_FALSE(Entity_In_Class(Entity(E_ENTRY_FAMILY), Overloadable));

  // Ekind_In_Class takes a kind value rather than an entity, so no Ekind precondition is involved.
  EXPECT_TRUE(Ekind_In_Class(E_IN_OUT_PARAMETER, Assignable_Kinds));
  EXPECT_FALSE(Ekind_In_Class(E_IN_PARAMETER, Assignable_Kinds));
  EXPECT_TRUE(Ekind_In_Class(E_LABEL, Object_Literal_Subprogram_Or_Label_Kinds));
}

TEST_F(Einfo_Entities_Test, FreshEntityReadsAsUnset) {
  const Entity_Id V = Entity(E_VARIABLE);
  EXPECT_EQ(Alignment(V), 0); // a natural number field: no conversion
  // An unset Uint field reads as No_Uint, while the Alignment and convention fields above read 0.
  EXPECT_EQ(Esize(V), Types::No_Uint);
  EXPECT_EQ(Part_Of_References(V), Types::No_Elist);
  EXPECT_EQ(Renamed_Or_Alias(V), Empty);
  EXPECT_FALSE(Is_Frozen(V));
  EXPECT_EQ(Basic_Convention(V), 0);
  EXPECT_EQ(Mechanism(Entity(E_IN_PARAMETER)), 0);

  const Entity_Id C = Entity(E_COMPONENT);
  // No_Uint and Uint_0 are distinct values and both survive a set and get, so a stored zero is
  // never mistaken for an unset field.
  Set_Component_Bit_Offset(C, Types::No_Uint);
  EXPECT_EQ(Component_Bit_Offset(C), Types::No_Uint);
  Set_Component_Bit_Offset(C, Uintp::Uint_0);
  EXPECT_EQ(Component_Bit_Offset(C), Uintp::Uint_0);
  Set_Is_Frozen(C, true);
  EXPECT_TRUE(Is_Frozen(C));
}

TEST_F(Einfo_Entities_Test, TypeOnlyFields) {
  // Component_Alignment is type-only. The setter on a subtype fails with an entity-header message,
  // while the getter on the subtype reads the base type's value.
  const Entity_Id Rec = Type(E_RECORD_TYPE);
  const Entity_Id Sub = Subtype(E_RECORD_SUBTYPE, Rec);
  const std::string Base_Failure = Failure_Of(
      [&] { Set_Component_Alignment(Sub, Types::Component_Alignment_Kind::CALIGN_STORAGE_UNIT); });
  EXPECT_TRUE(Starts_With(Base_Failure, "einfo-entities:")) << Base_Failure;

  // Slot 28 starts with every bit set except bits 12 and 13. Afterwards only bit 12 is clear, so
  // the setter changed bit 13 alone and kept the neighbouring bits of the shared slot.
  Atree::Set_Node_Slot(Rec, 28, 0xFFFF'FFFFu & ~(3u << 12));
  Set_Component_Alignment(Rec, Types::Component_Alignment_Kind::CALIGN_COMPONENT_SIZE_4);
  EXPECT_EQ(Atree::Node_Slot(Rec, 28), 0xFFFF'FFFFu & ~(1u << 12));
  EXPECT_EQ(Component_Alignment(Sub), Types::Component_Alignment_Kind::CALIGN_COMPONENT_SIZE_4);

  const Entity_Id Arr = Type(E_ARRAY_TYPE);
  const Entity_Id Arr_Sub = Subtype(E_ARRAY_SUBTYPE, Arr);
  // Written on the base type, the value 64 is read back through the subtype while the subtype's
  // slot 36 stays zero, so the read is redirected rather than copied.
  Set_Component_Size(Arr, Uintp::Uint_64);
  EXPECT_EQ(Component_Size(Arr_Sub), Uintp::Uint_64);
  EXPECT_EQ(Atree::Node_Slot(Arr_Sub, 36), 0u);

  // A type-only read of something that is no entity fails in Ekind.
  const Node_Id Ident = Atree::Make_Node(Sinfo::Nodes::N_IDENTIFIER, 1);
  EXPECT_EQ(Failure_Of([&] { Default_Aspect_Value(Ident); }), Ekind_Failure);
}

TEST_F(Einfo_Entities_Test, ChecksOfEachKind) {
  const Entity_Id Pkg = Entity(E_PACKAGE);
  const Entity_Id Fn = Entity(E_FUNCTION);
  const Node_Id Ident = Atree::Make_Node(Sinfo::Nodes::N_IDENTIFIER, 1);

  // Check K: the accessor's own line for a wrong kind, Ekind's for a non-entity.
  EXPECT_EQ(Abstract_States(Pkg), Types::No_Elist);
  // Abstract_States checks the kind: a package reads the unset list, a function fails.
  const std::string Get_Failure = Failure_Of([&] { Abstract_States(Fn); });
  const std::string Set_Failure = Failure_Of([&] { Set_Abstract_States(Fn, Types::No_Elist); });
  // The getter fails at its field rule's line, and the setter fails at a different line of the
  // same header.
  EXPECT_EQ(Get_Failure, Precondition(Rule_Of(Sinfo::Nodes::F_ABSTRACT_STATES).Line));
  EXPECT_TRUE(Starts_With(Set_Failure, "failed precondition from einfo-entities:"));
  EXPECT_NE(Get_Failure, Set_Failure);
  EXPECT_EQ(Failure_Of([] { Abstract_States(Empty); }), Ekind_Failure);
  EXPECT_EQ(Failure_Of([&] { Associated_Node_For_Itype(Ident); }), Ekind_Failure);
  // An id past all nodes fails at the accessor's own line, not at Ekind's as the identifier above
  // does.
  EXPECT_EQ(Failure_Of([] { Abstract_States(2'000'000'000); }),
            Precondition(Rule_Of(Sinfo::Nodes::F_ABSTRACT_STATES).Line));

  // Check E: the accessor's own line, Empty included.
  EXPECT_EQ(Failure_Of([] { Is_Frozen(Empty); }),
            Precondition(Rule_Of(Sinfo::Nodes::F_IS_FROZEN).Line));
  // Setter messages use the getter's rule line shifted by Setter_Line_Offset. Here the entity
  // check of the setter itself rejects an identifier node.
  EXPECT_EQ(Failure_Of([&] { Set_Is_Child_Unit(Ident, true); }),
            Precondition(Rule_Of(Sinfo::Nodes::F_IS_CHILD_UNIT).Line + Setter_Line_Offset));

  // No check: the caller's duty.
  EXPECT_NO_THROW(Directly_Designated_Type(Entity(E_ACCESS_TYPE)));
}

TEST_F(Einfo_Entities_Test, SpecialAssertions) {
  // Tells assertions from preconditions. Both carry the entity header's prefix, but only
  // precondition failures contain the word "precondition".
  auto Is_Assertion = [](const std::string& M) {
    return Starts_With(M, "einfo-entities:") && M.find("precondition") == std::string::npos;
  };

  // Dependent_Instances: any kind with the generic instance flag.
  const Entity_Id Proc = Entity(E_PROCEDURE);
  // A procedure without the generic instance flag fails the assertion. After the flag is set, the
  // read returns the unset list.
  EXPECT_TRUE(Is_Assertion(Failure_Of([&] { Dependent_Instances(Proc); })));
  Set_Is_Generic_Instance(Proc, true);
  EXPECT_EQ(Dependent_Instances(Proc), Types::No_Elist);
  // Empty fails at the Is_Generic_Instance rule line, the first flag the check reads.
  EXPECT_EQ(Failure_Of([] { Dependent_Instances(Empty); }),
            Precondition(Rule_Of(Sinfo::Nodes::F_IS_GENERIC_INSTANCE).Line));

  // Discriminant_Constraint: discriminants, or a constrained entity.
  const Entity_Id Rec = Type(E_RECORD_TYPE);
  // A record type with neither Is_Constrained nor Has_Discriminants is refused. Either flag alone
  // lets the read pass.
  EXPECT_TRUE(Is_Assertion(Failure_Of([&] { Discriminant_Constraint(Rec); })));
  Set_Is_Constrained(Rec, true);
  EXPECT_NO_THROW(Discriminant_Constraint(Rec));
  Set_Is_Constrained(Rec, false);
  Set_Has_Discriminants(Rec, true);
  EXPECT_NO_THROW(Discriminant_Constraint(Rec));
  // The setter on a variable raises nothing, so the assertion applies to the getter only.
  EXPECT_NO_THROW(Set_Discriminant_Constraint(Entity(E_VARIABLE), Types::No_Elist));
  // Types::Error fails at the Is_Constrained rule line, the first field the check reads.
  EXPECT_EQ(Failure_Of([] { Discriminant_Constraint(Types::Error); }),
            Precondition(Rule_Of(Sinfo::Nodes::F_IS_CONSTRAINED).Line));

  // Flags of the entity that other accessors require.
  struct Flag_Case {
    // Reads the guarded field, or writes it in the Has_Private_Extension case.
    std::function<void(Entity_Id)> Access;
    std::function<void(Entity_Id, bool)> Set_Flag;
    Entity_Kind Kind;
    // The flag value under which Access is allowed. Static_Initialization is the one case that
    // needs the flag false.
    bool Required;
  };
  const Flag_Case Cases[] = {
      {[](Entity_Id E) { Dt_Entry_Count(E); }, Set_Is_Tag, E_COMPONENT, true},
      {[](Entity_Id E) { Dt_Offset_To_Top_Func(E); }, Set_Is_Tag, E_COMPONENT, true},
      {[](Entity_Id E) { Has_Dispatch_Table(E); }, Set_Is_Tagged_Type, E_RECORD_TYPE, true},
      {[](Entity_Id E) { Set_Has_Private_Extension(E, true); }, Set_Is_Tagged_Type, E_RECORD_TYPE,
       true},
      {[](Entity_Id E) { No_Tagged_Streams_Pragma(E); }, Set_Is_Tagged_Type, E_RECORD_TYPE, true},
      {[](Entity_Id E) { Itype_Printed(E); }, Set_Is_Itype, E_ARRAY_SUBTYPE, true},
      {[](Entity_Id E) { Static_Initialization(E); }, Set_Is_Dispatching_Operation, E_PROCEDURE,
       false},
      {[](Entity_Id E) { Thunk_Entity(E); }, Set_Is_Thunk, E_FUNCTION, true},
      {[](Entity_Id E) { Wrapped_Entity(E); }, Set_Is_Primitive_Wrapper, E_PROCEDURE, true},
  };
  for (size_t I = 0; I < std::size(Cases); ++I) {
    const Flag_Case& C = Cases[I];
    const Entity_Id E = Entity(C.Kind);
    C.Set_Flag(E, !C.Required);
    EXPECT_TRUE(Is_Assertion(Failure_Of([&] { C.Access(E); }))) << I;
    C.Set_Flag(E, C.Required);
    EXPECT_EQ(Failure_Of([&] { C.Access(E); }), "no failure") << I;
  }
  // Thunk_Entity and Wrapped_Entity first check the kind.
  EXPECT_EQ(Failure_Of([] { Thunk_Entity(Entity(E_PACKAGE)); }),
            Precondition(Rule_Of(Sinfo::Nodes::F_THUNK_ENTITY).Line));

  // Dt_Position: the getter needs a dispatch table component; the setter
  // checks the kind only.
  const Entity_Id Fn = Entity(E_FUNCTION);
  // The getter asserts until Dtc_Entity names a component, while the setter succeeds at once. The
  // value set before the link is the one read after it.
  EXPECT_TRUE(Is_Assertion(Failure_Of([&] { Dt_Position(Fn); })));
  EXPECT_NO_THROW(Set_Dt_Position(Fn, Uintp::Uint_1));
  Set_Dtc_Entity(Fn, Entity(E_COMPONENT));
  EXPECT_EQ(Dt_Position(Fn), Uintp::Uint_1);
  // A package fails the setter's kind check at the rule line plus Setter_Line_Offset.
  EXPECT_EQ(Failure_Of([] { Set_Dt_Position(Entity(E_PACKAGE), Uintp::Uint_1); }),
            Precondition(Rule_Of(Sinfo::Nodes::F_DT_POSITION).Line + Setter_Line_Offset));

  // Prival: a component of a protected type.
  const Entity_Id Comp = Entity(E_COMPONENT);
  // A component with no Scope is refused. Once its Scope is a protected type, the read gives the
  // unset Empty.
  EXPECT_TRUE(Is_Assertion(Failure_Of([&] { Prival(Comp); })));
  Sinfo::Nodes::Set_Scope(Comp, Type(E_PROTECTED_TYPE));
  EXPECT_EQ(Prival(Comp), Empty);

  // Entry_Bodies_Array: a protected type that declares entries.
  const Entity_Id Prot = Type(E_PROTECTED_TYPE);
  // A protected type with no First_Entity is refused. Linking an entry as First_Entity lets the
  // read pass.
  EXPECT_TRUE(Is_Assertion(Failure_Of([&] { Entry_Bodies_Array(Prot); })));
  const Entity_Id Entry = Entity(E_ENTRY);
  Set_First_Entity(Prot, Entry);
  EXPECT_EQ(Entry_Bodies_Array(Prot), Empty);
  // An E_VOID entity fails inside the utilities header before reaching the entity header's own
  // assertion.
  EXPECT_TRUE(Starts_With(Failure_Of([] { Entry_Bodies_Array(Entity(E_VOID)); }), "einfo-utils:"));

  // Corresponding_Equality: an equality made by the compiler, named "One".
  const Entity_Id Eq = Entity(E_FUNCTION);
  // With the fresh name the read asserts. After the name below is set, and while Comes_From_Source
  // is false, it passes. Marking the entity as from source makes it assert again.
  EXPECT_TRUE(Is_Assertion(Failure_Of([&] { Corresponding_Equality(Eq); })));
  Sinfo::Nodes::Set_Chars(Eq, -399'999'580);
  EXPECT_EQ(Corresponding_Equality(Eq), Empty);
  Sinfo::Nodes::Set_Comes_From_Source(Eq, true);
  EXPECT_TRUE(Is_Assertion(Failure_Of([&] { Corresponding_Equality(Eq); })));

  // Can_Use_Internal_Rep: the base type is an access-to-subprogram type.
  const Entity_Id Acc = Type(E_ACCESS_SUBPROGRAM_TYPE);
  // A fresh access-to-subprogram type reads false. A subtype reads true once the base is set, so
  // the value lives on the base type; a record type is refused.
  EXPECT_FALSE(Can_Use_Internal_Rep(Acc));
  Set_Can_Use_Internal_Rep(Acc, true);
  EXPECT_TRUE(Can_Use_Internal_Rep(Subtype(E_ACCESS_SUBTYPE, Acc)));
  EXPECT_TRUE(Is_Assertion(Failure_Of([] { Can_Use_Internal_Rep(Type(E_RECORD_TYPE)); })));
}

TEST_F(Einfo_Entities_Test, NonzeroIsTrueNeedsTheStandardBoolean) {
  const Entity_Id Bool = Type(E_ENUMERATION_TYPE);
  const Entity_Id Other = Type(E_ENUMERATION_TYPE);
  EXPECT_NO_THROW(Set_Nonzero_Is_True(Other, true)); // no standard Boolean: nothing to check
  // Installs Bool as the standard Boolean. Before this, the setter on Other passed with nothing to
  // compare against.
  Stand::Standard_Entity_Table[static_cast<int>(Stand::Standard_Entity_Kind::S_BOOLEAN)] = Bool;
  // Now an enumeration type other than the standard Boolean is refused.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Nonzero_Is_True(Other); }), "einfo-entities:"));
  Set_Nonzero_Is_True(Bool, true);
  // The subtype reads the flag from Bool, its base type.
  EXPECT_TRUE(Nonzero_Is_True(Subtype(E_ENUMERATION_SUBTYPE, Bool)));
}

} // namespace
