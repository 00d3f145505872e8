// Kind changes of nodes and entities: growth, vanishing fields, reshaping
// and defining occurrences.
#include "core/capture.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree_support.h"

#include <gtest/gtest.h>

namespace {

using namespace Sinfo::Nodes;
using namespace Einfo::Entities;
using Test_Support::Failure_Of;
using Test_Support::Starts_With;
using Types::Empty;

class Atree_Kind_Test : public Test_Support::Tree_Test {};

// Node N was made last, so its slots end the store. Growing from 6 to 9 slots extends the store by
// 3 in place and keeps the slot offset.
TEST_F(Atree_Kind_Test, LatestNodeGrowsInPlace) {
  const Node_Id N = Atree::Make_Node(N_NULL_STATEMENT, 7); // 6 slots
  const int32_t Offset = Atree::Slot_Offset(N);
  const int32_t Last = Atree::Slots_Last();
  Atree::Change_Kind(N, N_ALLOCATOR); // 9 slots
  EXPECT_EQ(Atree::Slot_Offset(N), Offset);
  // The store grows by the size difference, 9 - 6 = 3.
  EXPECT_EQ(Atree::Slots_Last(), Last + 3);
  EXPECT_EQ(Nkind(N), N_ALLOCATOR);
  EXPECT_EQ(Sloc(N), 7);
  // Slot 5 was already part of the 6-slot node and 6..8 are new; all four read zero after the
  // change.
  for (int K = 5; K < 9; ++K) {
    EXPECT_EQ(Atree::Node_Slot(N, K), 0u);
  }
}

// Later sits right after N, so N cannot grow in place. Its dynamic slots are copied to the end of
// the store, past Item.
TEST_F(Atree_Kind_Test, OlderNodeMovesAndItsOldSlotsAreZeroed) {
  const Node_Id N = Atree::Make_Node(N_NULL_STATEMENT, 7);
  const Node_Id Later = Atree::Make_Node(N_NULL_STATEMENT, 8);
  const int32_t Old_First = Atree::First_Dynamic_Slot(N);
  const Node_Id Item = Atree::Make_Node(N_NULL_STATEMENT, 9);
  Set_Next_Rep_Item(N, Item); // slot 5
  // Taken after Item is made, so the moved node must start just past Item's slots.
  const int32_t Last_With_Item = Atree::Slots_Last();
  Atree::Change_Kind(N, N_ATTRIBUTE_DEFINITION_CLAUSE); // 8 slots; keeps Next_Rep_Item
  EXPECT_EQ(Atree::First_Dynamic_Slot(N), Last_With_Item + 1);
  // An 8-slot kind has 5 dynamic slots, since 3 slots are header words that the store does not
  // count.
  EXPECT_EQ(Atree::Slots_Last(), Last_With_Item + 5);
  EXPECT_EQ(Sloc(N), 7);
  EXPECT_EQ(Next_Rep_Item(N), Item);
  EXPECT_EQ(Sloc(Later), 8);
  // The abandoned slots read as zero through the node that used to own them.
  for (int32_t I = Old_First; I <= Old_First + 2; ++I) {
    EXPECT_EQ(Atree::Raw_Slot(0, I - Atree::Slot_Offset(0)), 0u) << I;
  }
}

// Change_Kind refuses when a nonzero field of the old kind is absent from the new kind. It writes
// one line naming the field and leaves the kind as it was.
TEST_F(Atree_Kind_Test, VanishingNodeFieldFails) {
  Test_Support::Output_Capture Capture;
  const Node_Id N = Atree::Make_Node(N_IDENTIFIER, 1);
  Set_Etype(N, 1);
  Set_Chars(N, Types::Error_Name);
  // Only the first six characters of the failure text are compared: the "atree:" prefix.
  EXPECT_EQ(Failure_Of<Atree::Program_Error>([&] { Atree::Change_Kind(N, N_EMPTY); }).substr(0, 6),
            "atree:");
  EXPECT_EQ(Capture.Take(),
            "N_IDENTIFIER --> N_EMPTY Nonzero field F_ETYPE is vanishing for node " +
                std::to_string(N) + "\n");
  EXPECT_EQ(Nkind(N), N_IDENTIFIER);
  // Once Etype is cleared, nothing nonzero vanishes and the change goes through silently.
  Set_Etype(N, Empty);
  Atree::Change_Kind(N, N_EMPTY); // F_CHARS stays: N_EMPTY has it
  EXPECT_EQ(Nkind(N), N_EMPTY);
  EXPECT_EQ(Chars(N), Types::Error_Name);
  EXPECT_EQ(Capture.Take(), "");
}

// Entity kind changes keep the 63-slot allocation. Vanishing fields are reported only while
// Debug_Flag_Underscore_v is set, and the change proceeds anyway.
TEST_F(Atree_Kind_Test, EntityKindChangeAndVanishingReport) {
  Test_Support::Output_Capture Capture;
  const Entity_Id E = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 1);
  Atree::Change_Entity_Kind(E, E_VARIABLE);
  EXPECT_EQ(Ekind(E), E_VARIABLE);
  Set_Esize(E, 5);
  Set_Last_Assignment(E, 1);

  Debug::Debug_Flag_n = true;
  Atree::Change_Entity_Kind(E, E_VARIABLE); // same kind: nothing, not even the trace
  EXPECT_EQ(Capture.Take(), "");
  Debug::Debug_Flag_n = false;

  // Last_Assignment is nonzero and vanishes here too, but nothing is written because the report
  // switch is off.
  Atree::Change_Entity_Kind(E, E_CONSTANT); // report off: nothing written
  EXPECT_EQ(Capture.Take(), "");
  Atree::Change_Entity_Kind(E, E_VARIABLE);

  Debug::Debug_Flag_Underscore_v = true;
  // Esize is not reported, so the loop parameter keeps it; Last_Assignment is reported with the
  // non-E_Void marker.
  Atree::Change_Entity_Kind(E, E_LOOP_PARAMETER);
  EXPECT_EQ(Capture.Take(), "E_VARIABLE --> E_LOOP_PARAMETER Nonzero field F_LAST_ASSIGNMENT is "
                            "vanishing for node " +
                                std::to_string(E) + "\n    (non-E_Void case)\n");
  // Changing into E_VOID writes nothing even with the report on.
  Atree::Change_Entity_Kind(E, E_VOID);
  EXPECT_EQ(Capture.Take(), "");
  // Every vanishing field is reported, in list order; word 32 holds the
  // last assignment, which E_VOID sees as its discriminant default value.
  Atree::Change_Entity_Kind(E, E_PACKAGE);
  const std::string Id = std::to_string(E);
  EXPECT_EQ(
      Capture.Take(),
      "E_VOID --> E_PACKAGE Nonzero field F_DISCRIMINANT_DEFAULT_VALUE is vanishing for node " +
          Id +
          "\n    (E_Void case)\nE_VOID --> E_PACKAGE Nonzero field F_ESIZE is vanishing "
          "for node " +
          Id + "\n    (E_Void case)\n");
  EXPECT_EQ(Ekind(E), E_PACKAGE);
  // The entity stays at 63 slots whatever its kind.
  EXPECT_EQ(Atree::Size_In_Slots(E), 63);
}

// Zero_Field_For_Kind needs the entity to have exactly the named kind. On a mismatch it fails with
// the actual kind in the text and leaves the field untouched. The Kinds form accepts any kind in
// the set.
TEST_F(Atree_Kind_Test, ZeroFieldForKinds) {
  const Entity_Id E = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 1);
  Atree::Change_Entity_Kind(E, E_VARIABLE);
  Set_Esize(E, 5);
  EXPECT_EQ(Failure_Of([&] { Atree::Zero_Field_For_Kind(E, F_ESIZE, E_CONSTANT); }),
            "Reinit: E_VARIABLE");
  EXPECT_EQ(Esize(E), 5);
  Atree::Zero_Field_For_Kinds(E, F_ESIZE, Kinds(E_CONSTANT, E_VARIABLE));
  // A cleared Esize reads back as No_Uint, not as a raw zero.
  EXPECT_EQ(Esize(E), Types::No_Uint);
}

// The node already got its kind from Make_Node, so a second initial kind fails.
TEST_F(Atree_Kind_Test, InitialKindIsSetOnce) {
  const Node_Id N = Atree::Make_Node(N_NULL_STATEMENT, 1);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Set_Initial_Kind(N, N_PRAGMA); }), "atree:"));
}

// Reshape_Node keeps the link slot (list membership and parent), Sloc, Error_Posted and the
// parenthesis count. It clears Analyzed and kind-specific fields such as the operands.
TEST_F(Atree_Kind_Test, ReshapeKeepsListMembershipAndCommonFlags) {
  const Node_Id Op = Atree::Make_Node(N_OP_ADD, 3);
  const List_Id L = Nlists::Make_List_With(Op);
  const Node_Id Parent = Atree::Make_Node(N_PACKAGE_SPECIFICATION, 1);
  Set_Visible_Declarations(Parent, L);
  Set_Error_Posted(Op, true);
  Set_Analyzed(Op, true);
  Set_Left_Opnd(Op, Atree::Make_Node(N_IDENTIFIER, 1));
  Atree::Set_Parenthesis_Count(Op, 4);

  Atree::Reshape_Node(Op, N_OP_MINUS); // subexpression to subexpression
  EXPECT_EQ(Nkind(Op), N_OP_MINUS);
  EXPECT_TRUE(Nlists::Belongs_To_List(Op));
  EXPECT_EQ(Nlists::Containing_List(Op), L);
  EXPECT_EQ(Atree::Parent_Node(Op), Parent);
  EXPECT_EQ(Sloc(Op), 3);
  EXPECT_TRUE(Error_Posted(Op));
  EXPECT_FALSE(Analyzed(Op));
  EXPECT_EQ(Right_Opnd(Op), Empty);
  EXPECT_EQ(Atree::Parenthesis_Count(Op), 4);

  Atree::Reshape_Node(Op, N_PRAGMA); // grows; not a subexpression
  EXPECT_EQ(Atree::Size_In_Slots(Op), 9);
  EXPECT_EQ(Small_Paren_Count(Op), 0);
  EXPECT_EQ(Pragma_Identifier(Op), Empty);
  EXPECT_EQ(Nlists::Containing_List(Op), L);

  const Entity_Id E = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 1);
  // Entities cannot be reshaped, and no node can be reshaped into an entity kind.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Reshape_Node(E, N_PRAGMA); }), "atree:"));
  EXPECT_TRUE(
      Starts_With(Failure_Of([&] { Atree::Reshape_Node(Op, N_DEFINING_IDENTIFIER); }), "atree:"));
}

// Make_Defining_Occurrence turns each name kind into its defining form. The node is widened to a
// 63-slot E_VOID entity that keeps Sloc and Chars and drops Check_Actuals.
TEST_F(Atree_Kind_Test, DefiningOccurrences) {
  struct Case {
    Node_Kind From, To;
  };
  const Case Cases[] = {{N_IDENTIFIER, N_DEFINING_IDENTIFIER},
                        {N_OPERATOR_SYMBOL, N_DEFINING_OPERATOR_SYMBOL},
                        {N_CHARACTER_LITERAL, N_DEFINING_CHARACTER_LITERAL}};
  for (const Case& C : Cases) {
    const Node_Id N = Atree::Make_Node(C.From, 4);
    Set_Chars(N, Types::Error_Name);
    Set_Check_Actuals(N, true);
    Atree::Make_Defining_Occurrence(N);
    EXPECT_EQ(Nkind(N), C.To);
    EXPECT_EQ(Atree::Size_In_Slots(N), 63);
    EXPECT_EQ(Ekind(N), E_VOID);
    EXPECT_EQ(Chars(N), Types::Error_Name);
    EXPECT_FALSE(Check_Actuals(N));
    EXPECT_EQ(Sloc(N), 4);
    for (int K = 5; K < 63; ++K) {
      // Slot 6 holds Chars, which is kept; every other dynamic slot must be zero.
      if (K != 6) {
        EXPECT_EQ(Atree::Node_Slot(N, K), 0u) << K;
      }
    }
  }
  EXPECT_TRUE(Starts_With(Failure_Of([] { Atree::Make_Defining_Occurrence(Empty); }), "atree:"));
  const Entity_Id E = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 1);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Make_Defining_Occurrence(E); }), "atree:"));
  const Node_Id P = Atree::Make_Node(N_PRAGMA, 1);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Make_Defining_Occurrence(P); }), "atree:"));
}

} // namespace
