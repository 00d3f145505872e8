// The hand-written node utilities.
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree/sinfo-utils.h"
#include "tree_support.h"

#include <gtest/gtest.h>

namespace {

using namespace Sinfo::Nodes;
using namespace Sinfo::Utils;
using Test_Support::Failure_Of;
using Test_Support::Starts_With;
using Types::Empty;

class Sinfo_Utils_Test : public Test_Support::Tree_Test {
protected:
  static Node_Id Pragma_Named(Types::Name_Id Name) {
    const Node_Id P = Atree::Make_Node(N_PRAGMA, 1);
    const Node_Id Id = Atree::Make_Node(N_IDENTIFIER, 1);
    Set_Chars(Id, Name);
    Set_Pragma_Identifier(P, Id);
    return P;
  }
};

// Three distinct name ids, used only as mapping keys and values and compared for equality.
constexpr Types::Name_Id A = -399'999'100, B = -399'999'101, C = -399'999'102;

TEST_F(Sinfo_Utils_Test, PragmaNameMapping) {
  const Node_Id P = Pragma_Named(A);
  EXPECT_EQ(Mapped_Pragma_Name(P), Raw_Pragma_Name(P));
  Add_Pragma_Name_Mapping(A, B);
  // A second mapping for A does not replace the first: the next check still expects B.
  Add_Pragma_Name_Mapping(A, C);
  EXPECT_EQ(Mapped_Pragma_Name(P), B);
  EXPECT_EQ(Raw_Pragma_Name(P), A);
  // Lookup is by raw name, so C, so far only a target, maps to itself.
  EXPECT_EQ(Mapped_Pragma_Name(Pragma_Named(C)), C);

  // Two mappings already exist, so starting at 2 fills the table to exactly
  // Max_Pragma_Name_Mappings entries; with a maximum of 4, I = 2 and 3 add the last two.
  for (int I = 2; I < Max_Pragma_Name_Mappings; ++I) {
    Add_Pragma_Name_Mapping(C, A);
  }
  // The overflowing add throws, and C still maps to A, its first mapping, so the table is left
  // unchanged.
  EXPECT_THROW(Add_Pragma_Name_Mapping(C, B), Too_Many_Pragma_Mappings);
  EXPECT_EQ(Mapped_Pragma_Name(Pragma_Named(C)), A);
}

TEST_F(Sinfo_Utils_Test, EndPosition) {
  for (Node_Kind K : {N_IF_STATEMENT, N_CASE_STATEMENT}) {
    const Node_Id N = Atree::Make_Node(K, 100);
    Set_End_Position(N, 250);
    EXPECT_EQ(End_Position(N), 250);
  }
  // A loop statement does not carry End_Position, so the getter fails its sinfo-nodes
  // precondition.
  EXPECT_TRUE(Starts_With(Failure_Of([] { End_Position(Atree::Make_Node(N_LOOP_STATEMENT, 1)); }),
                          "failed precondition from sinfo-nodes:"));
}

TEST_F(Sinfo_Utils_Test, ArgumentExpressionAndParents) {
  const Node_Id Arg = Atree::Make_Node(N_PRAGMA_ARGUMENT_ASSOCIATION, 1);
  const Node_Id Value = Atree::Make_Node(N_IDENTIFIER, 1);
  Set_Expression(Arg, Value);
  EXPECT_EQ(Argument_Expression(Arg), Value);
  EXPECT_EQ(Argument_Expression(Value), Value);

  EXPECT_EQ(Parent_Kind(Empty), N_EMPTY);
  EXPECT_EQ(Parent_Kind(Value), N_PRAGMA_ARGUMENT_ASSOCIATION);
  const Node_Id Spec = Atree::Make_Node(N_PACKAGE_SPECIFICATION, 1);
  const Node_Id Member = Atree::Make_Node(N_NULL_STATEMENT, 1);
  Set_Visible_Declarations(Spec, Nlists::Make_List_With(Member));
  // A list member reports the kind of the node that owns its list.
  EXPECT_EQ(Parent_Kind(Member), N_PACKAGE_SPECIFICATION);

  const Node_Id To = Atree::Make_Node(N_IDENTIFIER, 1);
  Inherit_Parent(To, Value);
  EXPECT_EQ(Atree::Parent_Node(To), Arg);
  Inherit_Parent(Empty, Value); // nothing
  const Node_Id Orphan = Atree::Make_Node(N_IDENTIFIER, 1);
  Inherit_Parent(Orphan, Empty); // already parentless: fine
  // Inheriting from Empty onto a node that already has a parent fails with an sinfo-utils message,
  // and the next check shows To keeps Arg.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Inherit_Parent(To, Empty); }), "sinfo-utils:"));
  EXPECT_EQ(Atree::Parent_Node(To), Arg);
}

TEST_F(Sinfo_Utils_Test, StepAlongChains) {
  const Node_Id First = Atree::Make_Node(N_PRAGMA, 1);
  const Node_Id Second = Atree::Make_Node(N_ATTRIBUTE_DEFINITION_CLAUSE, 1);
  Set_Next_Rep_Item(First, Second);
  Node_Id N = First;
  // Each step overwrites N with the next item; past the last item N becomes Empty.
  Step_Next_Rep_Item(N);
  EXPECT_EQ(N, Second);
  Step_Next_Rep_Item(N);
  EXPECT_EQ(N, Empty);

  const Node_Id U1 = Atree::Make_Node(N_USE_TYPE_CLAUSE, 1);
  const Node_Id U2 = Atree::Make_Node(N_USE_PACKAGE_CLAUSE, 1);
  Set_Next_Use_Clause(U1, U2);
  N = U1;
  Step_Next_Use_Clause(N);
  EXPECT_EQ(N, U2);

  const Node_Id P1 = Atree::Make_Node(N_PARAMETER_ASSOCIATION, 1);
  const Node_Id P2 = Atree::Make_Node(N_PARAMETER_ASSOCIATION, 1);
  Set_Next_Named_Actual(P1, P2);
  N = P1;
  Step_Next_Named_Actual(N);
  EXPECT_EQ(N, P2);

  const Entity_Id E1 = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 1);
  const Entity_Id E2 = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 1);
  Set_Next_Entity(E1, E2);
  N = E1;
  Step_Next_Entity(N);
  EXPECT_EQ(N, E2);

  N = U1;
  // A use clause does not carry Next_Rep_Item, so this step fails the field's precondition.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Step_Next_Rep_Item(N); }), "failed precondition"));
}

TEST_F(Sinfo_Utils_Test, CarrierTests) {
  struct Case {
    Node_Kind Kind;
    bool Entity, Associated;
  };
  const Case Cases[] = {
      {N_EXPANDED_NAME, true, true},
      {N_ATTRIBUTE_REFERENCE, true, true},
      {N_IDENTIFIER, true, true},
      {N_ATTRIBUTE_DEFINITION_CLAUSE, true, false},
      {N_ASPECT_SPECIFICATION, true, false},
      {N_FREEZE_ENTITY, true, false},
      {N_FREEZE_GENERIC_ENTITY, true, false},
      {N_AGGREGATE, false, true},
      {N_EXTENSION_AGGREGATE, false, true},
      {N_SELECTED_COMPONENT, false, true},
      {N_USE_PACKAGE_CLAUSE, false, true},
      {N_PRAGMA, false, false},
      {N_IN, false, false},
  };
  for (const Case& C : Cases) {
    const Node_Id N = Atree::Make_Node(C.Kind, 1);
    EXPECT_EQ(Is_Entity_Carrier(N), C.Entity) << Image(C.Kind);
    EXPECT_EQ(Is_Associated_Node_Carrier(N), C.Associated) << Image(C.Kind);
  }
  // Empty, a negative id, the error list id and a very large id each carry neither field.
  for (Node_Id N : {Empty, -1, Nlists::Error_List_Id, 2'000'000'000}) {
    EXPECT_FALSE(Is_Entity_Carrier(N));
    EXPECT_FALSE(Is_Associated_Node_Carrier(N));
  }
}

TEST_F(Sinfo_Utils_Test, FitsUnionAndFieldWords) {
  for (int K = 0; K < Number_Of_Value_Kinds; ++K) {
    // Kinds NODE_ID_FIELD through UREAL_FIELD in enumeration order, plus UNION_ID_FIELD, fit the
    // union; no other kind does.
    const bool Expected = (K >= NODE_ID_FIELD && K <= UREAL_FIELD) || K == UNION_ID_FIELD;
    EXPECT_EQ(Fits_Union(static_cast<Field_Value_Kind>(K)), Expected) << K;
  }
  const Node_Id N = Atree::Make_Node(N_IDENTIFIER, 9);
  // Word 3 holds Sloc, so the 9 given to Make_Node reads back raw.
  EXPECT_EQ(Field_Word(N, 3), 9u);
  Set_Field_Word(N, 6, static_cast<uint32_t>(A));
  // Word 6 of an identifier holds Chars, so the raw store of A is what Chars returns.
  EXPECT_EQ(Chars(N), A);
  Atree::Slot_Read_Validation = true;
  // With slot-read validation on, reading word 7 of this identifier fails with an atree message.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Field_Word(N, 7); }), "atree:"));
}

} // namespace
