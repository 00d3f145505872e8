// Parents, originals, parenthesis counts, copies, substitution and the
// syntactic traversal.
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Sinfo::Nodes;
using Test_Support::Failure_Of;
using Test_Support::Starts_With;
using Types::Empty;

// Node makes a node of kind K at location 1; Ident makes an identifier carrying the given name
// value.
class Atree_Copy_Test : public Test_Support::Tree_Test {
protected:
  static Node_Id Node(Node_Kind K) { return Atree::Make_Node(K, 1); }
  static Node_Id Ident(Types::Name_Id Chars_Value) {
    const Node_Id N = Atree::Make_Node(N_IDENTIFIER, 1);
    Set_Chars(N, Chars_Value);
    return N;
  }
};

// Holds one text line per hook call, in call order; the hooks are capture-free lambdas and log
// here.
std::vector<std::string> Hook_Calls;

TEST_F(Atree_Copy_Test, Parents) {
  // Both the getter and the setter reject Empty with an "atree:" failure.
  EXPECT_TRUE(Starts_With(Failure_Of([] { Atree::Parent_Node(Empty); }), "atree:"));
  EXPECT_TRUE(Starts_With(Failure_Of([] { Atree::Set_Parent_Node(Empty, 1); }), "atree:"));
  const Node_Id Spec = Node(N_PACKAGE_SPECIFICATION);
  const Node_Id Decl = Node(N_NULL_STATEMENT);
  const List_Id L = Nlists::Make_List_With(Decl);
  Set_Visible_Declarations(Spec, L);
  // Decl's parent is found through the list that Spec owns.
  EXPECT_EQ(Atree::Parent_Node(Decl), Spec);
  // A list member's parent cannot be set directly; it only changes through its list.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Set_Parent_Node(Decl, Spec); }), "atree:"));
}

TEST_F(Atree_Copy_Test, ParenthesisCounts) {
  const Node_Id Op = Node(N_OP_ADD);
  // Counts 0 to 2 fit in the node itself and read back as set.
  for (int32_t Count : {0, 1, 2}) {
    Atree::Set_Parenthesis_Count(Op, Count);
    EXPECT_EQ(Atree::Parenthesis_Count(Op), Count);
  }
  const int32_t Entries = Atree::Paren_Counts_Last();
  // A count above 2 stores 3 in the small field and the real value in a side table, adding one
  // entry; a later large count for the same node reuses that entry.
  Atree::Set_Parenthesis_Count(Op, 5);
  EXPECT_EQ(Small_Paren_Count(Op), 3);
  EXPECT_EQ(Atree::Parenthesis_Count(Op), 5);
  EXPECT_EQ(Atree::Paren_Counts_Last(), Entries + 1);
  Atree::Set_Parenthesis_Count(Op, 7); // the same entry
  EXPECT_EQ(Atree::Paren_Counts_Last(), Entries + 1);

  Atree::Set_Parenthesis_Count(Op, 5);
  // The clone reads the count through the table and gets an entry of its own; setting a small
  // count afterwards does not free that entry.
  const Node_Id Clone = Atree::Clone_Node(Op);
  EXPECT_EQ(Atree::Parenthesis_Count(Clone), 5);
  EXPECT_EQ(Atree::Paren_Counts_Last(), Entries + 2);
  Atree::Set_Parenthesis_Count(Clone, 1);
  EXPECT_EQ(Atree::Parenthesis_Count(Clone), 1);
  EXPECT_EQ(Atree::Paren_Counts_Last(), Entries + 2);

  EXPECT_TRUE(
      Starts_With(Failure_Of([] { Atree::Set_Parenthesis_Count(Node(N_PRAGMA), 1); }), "atree:"));
  const Node_Id Bare = Node(N_OP_ADD);
  // The marker 3 with no table entry behind it is a broken state, and reading it raises
  // Program_Error.
  Set_Small_Paren_Count(Bare, 3); // no entry behind it
  EXPECT_EQ(Failure_Of<Atree::Program_Error>([&] { Atree::Parenthesis_Count(Bare); }).substr(0, 6),
            "atree:");

  const Node_Id Target = Node(N_OP_SUBTRACT);
  // The count is copied through the table, so Target reads 5.
  Atree::Copy_Parenthesis_Count(Target, Op);
  EXPECT_EQ(Atree::Parenthesis_Count(Target), 5);
}

TEST_F(Atree_Copy_Test, CloneNode) {
  // Empty and Error come back unchanged, and no node is allocated for them.
  const Node_Id Last = Atree::Last_Node_Id();
  EXPECT_EQ(Atree::Clone_Node(Empty), Empty);
  EXPECT_EQ(Atree::Clone_Node(Types::Error), Types::Error);
  EXPECT_EQ(Atree::Last_Node_Id(), Last);

  const Node_Id Owner = Node(N_PACKAGE_SPECIFICATION);
  const Node_Id Op = Node(N_OP_ADD);
  const Node_Id Left = Ident(-399'999'000);
  Set_Left_Opnd(Op, Left);
  Set_Is_Overloaded(Op, true);
  Set_Analyzed(Op, true);
  Set_Error_Posted(Op, true);
  Set_Check_Actuals(Op, true);
  Set_Has_Aspects(Op, true);
  Set_Rewrite_Ins(Op, true);
  Set_Comes_From_Source(Op, true);
  Set_Visible_Declarations(Owner, Nlists::Make_List_With(Op));

  // The clone is detached from list and parent and is its own original; children are shared, not
  // copied, and still name Op as their parent.
  const Node_Id C = Atree::Clone_Node(Op);
  EXPECT_EQ(Nkind(C), N_OP_ADD);
  EXPECT_FALSE(Nlists::Belongs_To_List(C));
  EXPECT_EQ(Atree::Parent_Node(C), Empty);
  EXPECT_EQ(Left_Opnd(C), Left); // shared, still Op's child
  EXPECT_EQ(Atree::Parent_Node(Left), Op);
  // Analyzed, Error_Posted and Comes_From_Source are kept; Is_Overloaded, Check_Actuals,
  // Has_Aspects and the rewrite-inserted mark are cleared.
  EXPECT_TRUE(Analyzed(C));
  EXPECT_TRUE(Error_Posted(C));
  EXPECT_TRUE(Comes_From_Source(C));
  EXPECT_FALSE(Is_Overloaded(C));
  EXPECT_FALSE(Check_Actuals(C));
  EXPECT_FALSE(Has_Aspects(C));
  EXPECT_FALSE(Atree::Is_Rewrite_Inserted(C));
  EXPECT_EQ(Atree::Original_Of(C), C);
}

TEST_F(Atree_Copy_Test, DuplicateNode) {
  EXPECT_EQ(Atree::Duplicate_Node(Empty), Empty);
  const Node_Id Owner = Node(N_PACKAGE_SPECIFICATION);
  const Node_Id Op = Node(N_OP_ADD);
  const Node_Id Left = Ident(-399'999'000);
  Set_Left_Opnd(Op, Left);
  Set_Visible_Declarations(Owner, Nlists::Make_List_With(Op));
  // The duplicate takes Op's parent, here the owner of Op's list, but is not a list member; Op's
  // children are repointed, so Left now names D as parent.
  const Node_Id D = Atree::Duplicate_Node(Op);
  EXPECT_EQ(Atree::Parent_Node(D), Owner); // the list's parent
  EXPECT_FALSE(Nlists::Belongs_To_List(D));
  EXPECT_EQ(Atree::Parent_Node(Left), D); // Op's own children now name the duplicate

  // A substituted node's duplicate shares its original.
  const Node_Id Sub = Node(N_OP_ADD);
  Atree::Substitute_Keeping_Original(Sub, Node(N_OP_MINUS));
  // The duplicate shares the substituted node's original instead of being its own.
  EXPECT_EQ(Atree::Original_Of(Atree::Duplicate_Node(Sub)), Atree::Original_Of(Sub));

  // Either way, the duplicate takes over the actuals that the call owned.
  for (bool Move : {false, true}) {
    // The option is set anew on each pass, and the checked outcome is the same for both values.
    Opt::Move_Call_Actuals_On_Copy = Move;
    const Node_Id Call = Node(N_PROCEDURE_CALL_STATEMENT);
    const List_Id Actuals = Nlists::Make_List();
    Set_Parameter_Associations(Call, Actuals);
    const Node_Id Copy = Atree::Duplicate_Node(Call);
    EXPECT_EQ(Parameter_Associations(Copy), Actuals);
    EXPECT_EQ(Nlists::List_Parent(Actuals), Copy);
  }
}

TEST_F(Atree_Copy_Test, SubstituteKeepingOriginal) {
  Hook_Calls.clear();
  Atree::Set_Report_Hook([](Node_Id T, Node_Id S) {
    Hook_Calls.push_back("report " + std::to_string(T) + " " + std::to_string(S));
  });
  Atree::Set_Rewrite_Hook([](Node_Id T, Node_Id S) {
    Hook_Calls.push_back("rewrite " + std::to_string(T) + " " + std::to_string(S));
  });

  const Node_Id Owner = Node(N_PACKAGE_SPECIFICATION);
  const Node_Id Before = Node(N_NULL_STATEMENT);
  const Node_Id Old = Node(N_OP_ADD);
  const Node_Id After = Node(N_NULL_STATEMENT);
  const List_Id L = Nlists::Make_List_With(Before, Old, After);
  Set_Visible_Declarations(Owner, L);
  Set_Error_Posted(Old, true);
  Set_Must_Not_Freeze(Old, true);
  Atree::Set_Parenthesis_Count(Old, 4);
  const Node_Id Old_Left = Ident(-399'999'001);
  Set_Left_Opnd(Old, Old_Left);

  const Node_Id New = Node(N_OP_MINUS);
  const Node_Id Operand = Ident(-399'999'002);
  Set_Right_Opnd(New, Operand);
  Hook_Calls.clear();

  // Old takes New's kind and children, which now name Old, and keeps its place in L, its parent,
  // Error_Posted, Must_Not_Freeze and parenthesis count; a separate node keeps the old content as
  // original.
  Atree::Substitute_Keeping_Original(Old, New);
  EXPECT_EQ(Nkind(Old), N_OP_MINUS);
  EXPECT_EQ(Right_Opnd(Old), Operand);
  EXPECT_EQ(Atree::Parent_Node(Operand), Old);
  EXPECT_EQ(Nlists::Next_In_List(Before), Old);
  EXPECT_EQ(Nlists::Next_In_List(Old), After);
  EXPECT_EQ(Atree::Parent_Node(Old), Owner);
  EXPECT_TRUE(Error_Posted(Old));
  EXPECT_TRUE(Must_Not_Freeze(Old));
  EXPECT_EQ(Atree::Parenthesis_Count(Old), 4);
  EXPECT_TRUE(Atree::Differs_From_Original(Old));
  const Node_Id Orig = Atree::Original_Of(Old);
  EXPECT_EQ(Nkind(Orig), N_OP_ADD);
  EXPECT_EQ(Left_Opnd(Orig), Old_Left);
  EXPECT_EQ(Atree::Original_Of(Orig), Orig);
  EXPECT_EQ(Nkind(New), N_OP_MINUS); // New itself is left as it was
  // The setup calls were cleared, so the last two entries belong to the substitution: the report
  // hook runs just before the rewrite hook, both given Old then New.
  ASSERT_GE(Hook_Calls.size(), 2u);
  EXPECT_EQ(Hook_Calls[Hook_Calls.size() - 2],
            "report " + std::to_string(Old) + " " + std::to_string(New));
  EXPECT_EQ(Hook_Calls.back(), "rewrite " + std::to_string(Old) + " " + std::to_string(New));

  // A second substitution keeps the first original.
  Atree::Substitute_Keeping_Original(Old, Node(N_OP_PLUS));
  EXPECT_EQ(Nkind(Old), N_OP_PLUS);
  EXPECT_EQ(Atree::Original_Of(Old), Orig);

  const Node_Id Member = Node(N_NULL_STATEMENT);
  Nlists::Append_To_List(Member, L);
  // Member already belongs to a list, so it cannot be substituted in; below, an entity cannot be
  // the target.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Substitute_Keeping_Original(Before, Member); }),
                          "atree:"));
  const Entity_Id E = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 1);
  EXPECT_TRUE(Starts_With(
      Failure_Of([&] { Atree::Substitute_Keeping_Original(E, Node(N_IDENTIFIER)); }), "atree:"));
}

TEST_F(Atree_Copy_Test, ReplaceInPlace) {
  const Node_Id Old = Node(N_OP_ADD);
  Atree::Substitute_Keeping_Original(Old, Node(N_OP_MINUS));
  Set_Error_Posted(Old, true);
  Set_Comes_From_Source(Old, true);
  const Node_Id New = Node(N_PRAGMA); // bigger than Old
  const Node_Id Ident = Node(N_IDENTIFIER);
  Set_Pragma_Identifier(New, Ident);

  // Old takes New's content and children and keeps its own Error_Posted and Comes_From_Source, but
  // unlike a substitution it keeps no original: the earlier one is dropped and Old is its own.
  Atree::Replace_In_Place(Old, New);
  EXPECT_EQ(Nkind(Old), N_PRAGMA);
  EXPECT_EQ(Pragma_Identifier(Old), Ident);
  EXPECT_EQ(Atree::Parent_Node(Ident), Old);
  EXPECT_TRUE(Error_Posted(Old));
  EXPECT_TRUE(Comes_From_Source(Old));
  EXPECT_EQ(Atree::Original_Of(Old), Old);
  // New is discarded: its kind is reset, its first three slots are zeroed, its offset becomes
  // Discarded_Offset, and asking its size fails.
  EXPECT_EQ(Nkind(New), N_UNUSED_AT_START);
  for (int K = 0; K <= 2; ++K) {
    EXPECT_EQ(Atree::Raw_Slot(New, K), 0u);
  }
  EXPECT_EQ(Atree::Slot_Offset(New), Atree::Discarded_Offset);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Size_In_Slots(New); }), "atree:"));
  // A node cannot be replaced by itself.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Replace_In_Place(Old, Old); }), "atree:"));
}

TEST_F(Atree_Copy_Test, OverwriteKeepsTheDestinationsPlace) {
  const Node_Id Owner = Node(N_PACKAGE_SPECIFICATION);
  const Node_Id Dest = Node(N_NULL_STATEMENT);
  Set_Visible_Declarations(Owner, Nlists::Make_List_With(Dest));
  const Node_Id Source = Node(N_ALLOCATOR);
  Set_Storage_Pool(Source, 1); // slot 8: beyond the destination's size
  // Dest grows to Source's nine slots and takes its kind and fields, yet keeps its own parent and
  // list membership.
  Atree::Overwrite_Node(Source, Dest);
  EXPECT_EQ(Nkind(Dest), N_ALLOCATOR);
  EXPECT_EQ(Storage_Pool(Dest), 1);
  EXPECT_EQ(Atree::Size_In_Slots(Dest), 9);
  EXPECT_EQ(Atree::Parent_Node(Dest), Owner);
  EXPECT_TRUE(Nlists::Belongs_To_List(Dest));
  // Overwriting a node, or copying its slots, onto itself fails.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Overwrite_Node(Dest, Dest); }), "atree:"));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Copy_Slots_And_Header(Dest, Dest); }), "atree:"));
}

TEST_F(Atree_Copy_Test, CopyDetachedTreeOfAnExpandedName) {
  const Node_Id Pre = Ident(-399'999'003);
  const Node_Id Selector = Ident(-399'999'004);
  const Node_Id X = Node(N_EXPANDED_NAME);
  Set_Prefix(X, Pre);
  Set_Selector_Name(X, Selector);
  Set_Chars(X, -399'999'004);
  Set_Entity_Or_Associated_Node(X, Types::Error);
  Set_Etype(X, Types::Error);
  Set_Redundant_Use(X, true);
  Set_Has_Private_View(X, true);
  Set_Is_Elaboration_Checks_Ok_Node(X, true);
  Set_Analyzed(X, true);
  Set_Is_Static_Expression(X, true);

  // The copy becomes a selected component; Entity and Etype are cleared and so is Analyzed, while
  // Is_Static_Expression stays. Prefix and selector are fresh copies with the same names, parented
  // by the copy.
  const Node_Id C = Atree::Copy_Detached_Tree(X);
  EXPECT_EQ(Nkind(C), N_SELECTED_COMPONENT);
  EXPECT_EQ(Entity_Or_Associated_Node(C), Empty);
  EXPECT_EQ(Etype(C), Empty);
  EXPECT_FALSE(Analyzed(C));
  EXPECT_TRUE(Is_Static_Expression(C));
  EXPECT_NE(Prefix(C), Pre);
  EXPECT_EQ(Chars(Prefix(C)), -399'999'003);
  EXPECT_EQ(Atree::Parent_Node(Prefix(C)), C);
  EXPECT_NE(Selector_Name(C), Selector);
  EXPECT_EQ(Chars(Selector_Name(C)), -399'999'004);
  EXPECT_EQ(Atree::Parent_Node(Selector_Name(C)), C);
  // The source is untouched.
  EXPECT_EQ(Nkind(X), N_EXPANDED_NAME);
  EXPECT_EQ(Prefix(X), Pre);
  EXPECT_EQ(Atree::Parent_Node(Pre), X);
}

TEST_F(Atree_Copy_Test, CopyDetachedTreeEntitiesListsAndReferences) {
  const Node_Id Spec = Node(N_PACKAGE_SPECIFICATION);
  const Node_Id Decl = Node(N_OBJECT_DECLARATION);
  const Entity_Id E = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 42);
  Set_Chars(E, -399'999'005);
  Einfo::Entities::Set_Is_Frozen(E, true);
  Set_Defining_Identifier(Decl, E);
  const Node_Id Exit1 = Node(N_EXIT_STATEMENT);
  const Node_Id Exit2 = Node(N_EXIT_STATEMENT);
  Set_Next_Exit_Statement(Exit1, Exit2); // references in a ring
  Set_Next_Exit_Statement(Exit2, Exit1);
  Set_Handler_List_Entry(Decl, Exit1);
  Set_Visible_Declarations(Spec, Nlists::Make_List_With(Decl, Exit1));

  // Both list members are copied into a new list; Decl's entity is replaced by a fresh defining
  // identifier that keeps location 42 and the name but not Is_Frozen, parented by the copy.
  const Node_Id C = Atree::Copy_Detached_Tree(Spec);
  const List_Id Copied = Visible_Declarations(C);
  EXPECT_NE(Copied, Visible_Declarations(Spec));
  EXPECT_EQ(Nlists::List_Parent(Copied), C);
  ASSERT_EQ(Nlists::Member_Count(Copied), 2);
  const Node_Id Decl_Copy = Nlists::First_Of_List(Copied);
  EXPECT_NE(Decl_Copy, Decl);
  const Entity_Id Fresh = Defining_Identifier(Decl_Copy);
  EXPECT_NE(Fresh, E);
  EXPECT_EQ(Nkind(Fresh), N_DEFINING_IDENTIFIER);
  EXPECT_EQ(Sloc(Fresh), 42);
  EXPECT_EQ(Chars(Fresh), -399'999'005);
  EXPECT_FALSE(Einfo::Entities::Is_Frozen(Fresh));
  EXPECT_EQ(Atree::Parent_Node(Fresh), Decl_Copy);
  // Reference fields are not syntactic children: Handler_List_Entry and Next_Exit_Statement still
  // name the original Exit1 and Exit2 although Exit1 itself was copied.
  EXPECT_EQ(Handler_List_Entry(Decl_Copy), Exit1); // a reference is shared
  const Node_Id Exit_Copy = Nlists::Next_In_List(Decl_Copy);
  EXPECT_EQ(Next_Exit_Statement(Exit_Copy), Exit2);

  // Empty and Error come back unchanged, and copying No_List_Id yields a new empty list rather
  // than No_List_Id.
  EXPECT_EQ(Atree::Copy_Detached_Tree(Empty), Empty);
  EXPECT_EQ(Atree::Copy_Detached_Tree(Types::Error), Types::Error);
  const List_Id None = Atree::Copy_Detached_List(Nlists::No_List_Id);
  EXPECT_NE(None, Nlists::No_List_Id);
  EXPECT_TRUE(Nlists::List_Is_Empty(None));
  // Fresh_Entity_Like rejects a node that is not an entity.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Fresh_Entity_Like(Decl); }), "atree:"));
}

TEST_F(Atree_Copy_Test, SwapEntities) {
  const Node_Id D1 = Node(N_OBJECT_DECLARATION), D2 = Node(N_OBJECT_DECLARATION);
  const Entity_Id E1 = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 1);
  const Entity_Id E2 = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 2);
  Set_Chars(E1, -399'999'011);
  Set_Chars(E2, -399'999'012);
  Set_Defining_Identifier(D1, E1);
  Set_Defining_Identifier(D2, E2);
  // The two entities trade contents, so E1 now carries E2's name; each declaration still reads the
  // name it had before and stays the parent of its defining identifier.
  Atree::Swap_Entities(E1, E2);
  EXPECT_EQ(Chars(E1), -399'999'012);
  EXPECT_EQ(Chars(Defining_Identifier(D1)), -399'999'011);
  EXPECT_EQ(Chars(Defining_Identifier(D2)), -399'999'012);
  EXPECT_EQ(Atree::Parent_Node(Defining_Identifier(D1)), D1);
  // Both arguments must be entities.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Swap_Entities(E1, D1); }), "atree:"));
}

TEST_F(Atree_Copy_Test, RepointChildren) {
  const Node_Id Ref = Node(N_IF_STATEMENT), Fix = Node(N_IF_STATEMENT);
  const Node_Id Cond = Ident(-399'999'020);
  Set_Condition(Ref, Cond);
  const List_Id Then = Nlists::Make_List();
  Set_Then_Statements(Ref, Then);
  // After the slot copy Fix holds Ref's condition and list, but both still name Ref; repointing
  // makes Fix the parent of the node child and of the list alike.
  Atree::Copy_Slots_And_Header(Ref, Fix);
  Atree::Repoint_Children(Ref, Fix);
  EXPECT_EQ(Atree::Parent_Node(Cond), Fix);
  EXPECT_EQ(Nlists::List_Parent(Then), Fix);
  EXPECT_TRUE(
      Starts_With(Failure_Of([&] { Atree::Repoint_Children(Ref, Node(N_PRAGMA)); }), "atree:"));
}

// A small tree: an if statement with then, else and elsif parts.
class Traversal_Test : public Atree_Copy_Test {
protected:
  // Builds If with condition Cond, then-list S1 and S2, else-list S3, and one elsif part whose
  // condition is Cond2.
  void SetUp() override {
    Atree_Copy_Test::SetUp();
    If = Node(N_IF_STATEMENT);
    Cond = Ident(-399'999'030);
    S1 = Node(N_NULL_STATEMENT);
    S2 = Node(N_NULL_STATEMENT);
    S3 = Node(N_NULL_STATEMENT);
    Elsif = Node(N_ELSIF_PART);
    Cond2 = Ident(-399'999'031);
    Set_Condition(If, Cond);
    Set_Then_Statements(If, Nlists::Make_List_With(S1, S2));
    Set_Else_Statements(If, Nlists::Make_List_With(S3));
    Set_Elsif_Parts(If, Nlists::Make_List_With(Elsif));
    Set_Condition(Elsif, Cond2);
  }

  // Runs Traverse_Subtree from From, records each node before returning Answer's verdict for it,
  // and hands back the overall result through Result when given.
  std::vector<Node_Id> Walk(Node_Id From, bool Originals,
                            const std::function<Atree::Walk_Result(Node_Id)>& Answer,
                            Atree::Walk_Result* Result = nullptr) {
    std::vector<Node_Id> Seen;
    const Atree::Walk_Result R = Atree::Traverse_Subtree(
        From,
        [&](Node_Id N) {
          Seen.push_back(N);
          return Answer(N);
        },
        Originals);
    if (Result != nullptr) {
      *Result = R;
    }
    return Seen;
  }

  Node_Id If{}, Cond{}, S1{}, S2{}, S3{}, Elsif{}, Cond2{};
};

TEST_F(Traversal_Test, VisitsSyntacticChildrenInSlotOrder) {
  // Then (word 2), Else (slot 5), Condition (slot 6), Elsif parts (slot 7).
  Atree::Walk_Result R{};
  EXPECT_EQ(Walk(
                If, false, [](Node_Id) { return Atree::OK; }, &R),
            (std::vector<Node_Id>{If, S1, S2, S3, Cond, Elsif, Cond2}));
  EXPECT_EQ(R, Atree::OK);
  // SKIP on Elsif still visits it but not its condition Cond2, and the walk goes on.
  EXPECT_EQ(Walk(If, false, [&](Node_Id N) { return N == Elsif ? Atree::SKIP : Atree::OK; }),
            (std::vector<Node_Id>{If, S1, S2, S3, Cond, Elsif}));
  // ABANDON at S3 stops at once, leaving Cond and the elsif part unvisited, and becomes the walk's
  // result.
  EXPECT_EQ(Walk(
                If, false, [&](Node_Id N) { return N == S3 ? Atree::ABANDON : Atree::OK; }, &R),
            (std::vector<Node_Id>{If, S1, S2, S3}));
  EXPECT_EQ(R, Atree::ABANDON);

  std::vector<Node_Id> Members;
  // Traverse_List visits each member of the list in order.
  Atree::Traverse_List(Then_Statements(If), [&](Node_Id N) {
    Members.push_back(N);
    return Atree::OK;
  });
  EXPECT_EQ(Members, (std::vector<Node_Id>{S1, S2}));
}

TEST_F(Traversal_Test, VisitsOriginalsWhenAsked) {
  // Rewrite the elsif part as a null statement, keeping the original.
  Atree::Substitute_Keeping_Original(Elsif, Node(N_NULL_STATEMENT));
  const Node_Id Orig = Atree::Original_Of(Elsif);
  // Without originals the rewritten node is a null statement with no children, so Cond2 is not
  // reached.
  EXPECT_EQ(Walk(If, false, [](Node_Id) { return Atree::OK; }),
            (std::vector<Node_Id>{If, S1, S2, S3, Cond, Elsif}));
  // With originals the walk visits Orig in place of Elsif and then Cond2 beneath it.
  EXPECT_EQ(Walk(If, true, [](Node_Id) { return Atree::OK; }),
            (std::vector<Node_Id>{If, S1, S2, S3, Cond, Orig, Cond2}));
  // OK_ORIG descends into the original of the node just visited.
  EXPECT_EQ(Walk(If, false, [&](Node_Id N) { return N == Elsif ? Atree::OK_ORIG : Atree::OK; }),
            (std::vector<Node_Id>{If, S1, S2, S3, Cond, Elsif, Cond2}));
}

} // namespace
