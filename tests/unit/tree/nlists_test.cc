// Node lists: every operation at its edges (first, last, only member, empty
// list, no list), the "-dn" trace, locks and frozen tables.
#include "core/capture.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Nlists;
using namespace Sinfo::Nodes;
using Test_Support::Failure_Of;
using Test_Support::Starts_With;
using Types::Empty;

// Exercises the node-list module on top of the tree fixture, using nodes made without a source
// location so that traced output needs no source text. Members reads a list forward from
// First_Of_List and backward from Last_Of_List. It checks that both walks agree and that every
// member reports the list as its containing list, so each contents check also checks both link
// directions. Most tests set Debug_Flag_n after building their nodes and compare the captured
// trace text exactly, calling Capture.Take to throw away output from setup steps. Failures are
// recognised by the "nlists:" prefix of the reported message.
class Nlists_Test : public Test_Support::Tree_Test {
protected:
  // Nodes without a location, so that the node trace needs no source.
  Node_Id Node(Node_Kind K = N_NULL_STATEMENT) { return Atree::Make_Node(K, Types::No_Location); }

  // The members from First, checked against the walk back from Last.
  static std::vector<Node_Id> Members(List_Id L) {
    std::vector<Node_Id> Forward;
    for (Node_Id N = First_Of_List(L); N != Empty; N = Next_In_List(N)) {
      EXPECT_EQ(Containing_List(N), L);
      Forward.push_back(N);
    }
    std::vector<Node_Id> Backward;
    for (Node_Id N = Last_Of_List(L); N != Empty; N = Previous_In_List(N)) {
      // Inserting at the front rebuilds forward order from the backward walk, so the two vectors
      // compare directly.
      Backward.insert(Backward.begin(), N);
    }
    EXPECT_EQ(Forward, Backward);
    return Forward;
  }

  // Ids appear in traces as plain decimal numbers, which this helper reproduces.
  static std::string Id(int32_t V) { return std::to_string(V); }
};

using Ids = std::vector<Node_Id>;

TEST_F(Nlists_Test, AppendAndPrepend) {
  Test_Support::Output_Capture Capture;
  Debug::Debug_Flag_n = true;
  const List_Id L = Make_List();
  const Node_Id A = Node(), B = Node(), C = Node();
  // Throws away what Make_List and Make_Node printed under the flag, so the expected trace starts
  // with the first append.
  Capture.Take();

  Append_To_List(A, L); // to an empty list
  EXPECT_EQ(Members(L), Ids{A});
  EXPECT_EQ(Next_In_List(A), Empty);
  EXPECT_EQ(Previous_In_List(A), Empty);
  // Add_To_End takes the list first and the node second, the reverse order of Append_To_List.
  Add_To_End(L, B);
  Prepend_To_List(C, L);
  EXPECT_EQ(Members(L), (Ids{C, A, B}));
  EXPECT_EQ(Capture.Take(), "Append node " + Id(A) + " to list " + Id(L) + "\nAppend node " +
                                Id(B) + " to list " + Id(L) + "\nPrepend node " + Id(C) +
                                " to list " + Id(L) + "\n");

  Append_To_List(Types::Error, L); // nothing, not even the trace
  Prepend_To_List(Types::Error, L);
  EXPECT_EQ(Members(L), (Ids{C, A, B}));
  EXPECT_EQ(Capture.Take(), "");

  // A node already on a list cannot be appended again, and neither the append nor the prepend
  // accepts No_List_Id as its target.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Append_To_List(A, L); }), "nlists:"));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Append_To_List(Node(), No_List_Id); }), "nlists:"));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Prepend_To_List(Node(), No_List_Id); }), "nlists:"));

  // Append_Creating and Prepend_Creating_To take the list by reference: here the append allocates
  // Created, and the prepend reuses it, since both nodes end up in one list.
  List_Id Created = No_List_Id;
  const Node_Id D = Node(), E = Node();
  Append_Creating(D, Created);
  Prepend_Creating_To(Created, E);
  EXPECT_NE(Created, No_List_Id);
  EXPECT_EQ(Members(Created), (Ids{E, D}));
}

// Make_List_With leaves the new list without a parent, skips an Error argument, and fails on a
// node that already belongs to a list.
TEST_F(Nlists_Test, MakeListWithNodes) {
  const Node_Id A = Node(), B = Node(), C = Node();
  const List_Id L = Make_List_With(A, B, C);
  EXPECT_EQ(Members(L), (Ids{A, B, C}));
  EXPECT_EQ(List_Parent(L), Empty);
  const Node_Id D = Node();
  const List_Id M = Make_List_With(Types::Error, D); // an empty list, then D
  EXPECT_EQ(Members(M), Ids{D});
  // A is already a member of L, so listing it again fails.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Make_List_With(A); }), "nlists:"));
}

// Covers inserting before the first member, after the last and in the middle; an Error node passed
// for insertion is skipped and traces nothing.
TEST_F(Nlists_Test, InsertAtEveryPlace) {
  Test_Support::Output_Capture Capture;
  const Node_Id A = Node(), B = Node(), C = Node(), D = Node(), E = Node();
  const List_Id L = Make_List_With(B);
  Debug::Debug_Flag_n = true;
  Insert_Node_Before(B, A); // before the first: new first
  Insert_Node_After(B, D);  // after the last: new last
  Insert_Node_After(B, C);  // in the middle
  Insert_Node_Before(D, Types::Error);
  EXPECT_EQ(Members(L), (Ids{A, B, C, D}));
  EXPECT_EQ(Capture.Take(), "Insert node" + Id(A) + " before node " + Id(B) + "\nInsert node" +
                                Id(D) + " after node " + Id(B) + "\nInsert node" + Id(C) +
                                " after node " + Id(B) + "\n");
  // E is on no list, so it cannot serve as an anchor, and C is already a member, so it cannot be
  // inserted again.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Insert_Node_After(E, Node()); }), "nlists:"));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Insert_Node_Before(A, C); }), "nlists:"));
}

TEST_F(Nlists_Test, RemoveAtEveryPlace) {
  Test_Support::Output_Capture Capture;
  const Node_Id Parent = Node(N_PACKAGE_SPECIFICATION);
  const Node_Id A = Node(), B = Node(), C = Node(), D = Node();
  const List_Id L = Make_List_With(A, B, C, D);
  // Setting the visible declarations makes Parent the list's parent, and the members report it as
  // their parent node until they are removed.
  Set_Visible_Declarations(Parent, L);
  EXPECT_EQ(Atree::Parent_Node(B), Parent);
  Debug::Debug_Flag_n = true;

  Remove_Member(B); // middle
  EXPECT_FALSE(Belongs_To_List(B));
  EXPECT_EQ(Atree::Parent_Node(B), Empty);
  Remove_Member(A); // first
  Remove_Member(D); // last
  EXPECT_EQ(Members(L), Ids{C});
  // Removing the only member empties the list but keeps the list's parent.
  Remove_Member(C); // only
  EXPECT_EQ(First_Of_List(L), Empty);
  EXPECT_EQ(Last_Of_List(L), Empty);
  EXPECT_EQ(List_Parent(L), Parent);
  EXPECT_EQ(Capture.Take(), "Remove node " + Id(B) + "\nRemove node " + Id(A) + "\nRemove node " +
                                Id(D) + "\nRemove node " + Id(C) + "\n");
  // C is no longer on any list, so removing it again fails.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Remove_Member(C); }), "nlists:"));

  // Remove_First answers Empty for no list and for an empty list but still traces both calls, and
  // the absent list shows as 0 in the trace.
  EXPECT_EQ(Remove_First(No_List_Id), Empty);
  EXPECT_EQ(Remove_First(L), Empty);
  EXPECT_EQ(Capture.Take(), "Remove head of list 0\nRemove head of list " + Id(L) + "\n");
  Append_To_List(A, L);
  Append_To_List(B, L);
  Capture.Take();
  // Remove_First returns the removed head and clears its parent.
  EXPECT_EQ(Remove_First(L), A);
  EXPECT_EQ(Atree::Parent_Node(A), Empty);
  EXPECT_EQ(Members(L), Ids{B});
  EXPECT_EQ(Remove_First(L), B); // the only member
  EXPECT_TRUE(List_Is_Empty(L));
  Capture.Take();

  Append_To_List(A, L);
  Append_To_List(B, L);
  Append_To_List(C, L);
  Capture.Take();
  EXPECT_EQ(Remove_Following(C), Empty); // last: nothing, no trace
  EXPECT_EQ(Capture.Take(), "");
  EXPECT_EQ(Remove_Following(B), C); // the new last is B
  EXPECT_EQ(Remove_Following(A), B);
  EXPECT_EQ(Members(L), Ids{A});
  EXPECT_FALSE(Belongs_To_List(C));
  // Only the two successful removals trace; the call on the last member printed nothing.
  EXPECT_EQ(Capture.Take(),
            "Remove next node after " + Id(B) + "\nRemove next node after " + Id(A) + "\n");
  // C was removed above and is on no list, so asking to remove its successor fails.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Remove_Following(C); }), "nlists:"));
}

TEST_F(Nlists_Test, MoveWholeLists) {
  Test_Support::Output_Capture Capture;
  const Node_Id Owner = Node(N_PACKAGE_SPECIFICATION);
  const Node_Id A = Node(), B = Node(), C = Node(), D = Node(), E = Node();
  const List_Id From = Make_List_With(A, B);
  Set_Visible_Declarations(Owner, From);
  const List_Id To = Make_List();
  const List_Id Empty_List = Make_List();
  const List_Id More = Make_List_With(C, D);
  const List_Id Front = Make_List_With(E);
  Debug::Debug_Flag_n = true;

  Move_List_To_End(Empty_List, To); // nothing moves
  Move_List_To_End(No_List_Id, To);
  // Empty or absent sources trace nothing.
  EXPECT_EQ(Capture.Take(), "");
  Move_List_To_End(From, To); // into an empty list
  EXPECT_EQ(Members(To), (Ids{A, B}));
  // Moving all the members empties the source list, but the source keeps its parent.
  EXPECT_TRUE(List_Is_Empty(From));
  EXPECT_EQ(List_Parent(From), Owner);
  // Move_List_To_End_Of takes the target first and the source second, the reverse of
  // Move_List_To_End; Move_List_To_Front_Of below follows the same order.
  Move_List_To_End_Of(To, More);
  EXPECT_EQ(Members(To), (Ids{A, B, C, D}));
  Move_List_To_Front(Front, To);
  EXPECT_EQ(Members(To), (Ids{E, A, B, C, D}));
  EXPECT_TRUE(List_Is_Empty(Front));
  EXPECT_EQ(Capture.Take(), "Append list " + Id(From) + " to list " + Id(To) + "\nAppend list " +
                                Id(More) + " to list " + Id(To) + "\nPrepend list " + Id(Front) +
                                " to list " + Id(To) + "\n");
  Move_List_To_Front_Of(Empty_List, To); // into an empty list
  EXPECT_EQ(Members(Empty_List), (Ids{E, A, B, C, D}));
  // No_List_Id is not accepted as the target of a move.
  EXPECT_TRUE(
      Starts_With(Failure_Of([&] { Move_List_To_Front(Empty_List, No_List_Id); }), "nlists:"));
}

TEST_F(Nlists_Test, SpliceLists) {
  Test_Support::Output_Capture Capture;
  const Node_Id A = Node(), B = Node(), C = Node(), D = Node(), E = Node(), F = Node();
  const List_Id L = Make_List_With(A, B);
  const List_Id After_Last = Make_List_With(C, D);
  const List_Id Before_First = Make_List_With(E);
  const List_Id Middle = Make_List_With(F);
  Debug::Debug_Flag_n = true;
  // Splicing moves every member of the second list into L at the anchor and leaves that list
  // empty; splicing an empty list changes nothing.
  Splice_List_After(B, After_Last);
  Splice_List_Before(A, Before_First);
  Splice_List_After(A, Middle);
  Splice_List_Before(A, Make_List()); // empty: nothing
  EXPECT_EQ(Members(L), (Ids{E, A, F, B, C, D}));
  EXPECT_TRUE(List_Is_Empty(After_Last));
  // The trace is searched rather than matched whole, so only the lines for two of the splices are
  // pinned down.
  const std::string Out = Capture.Take();
  EXPECT_NE(Out.find("Insert list " + Id(After_Last) + " after node " + Id(B) + "\n"),
            std::string::npos);
  EXPECT_NE(Out.find("Insert list " + Id(Before_First) + " before node " + Id(A) + "\n"),
            std::string::npos);
  // The anchor must be on a list, and a fresh node is not.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Splice_List_After(Node(), Make_List_With(Node())); }),
                          "nlists:"));
}

TEST_F(Nlists_Test, Queries) {
  // First_Of_List tolerates No_List_Id and answers Empty, while Last_Of_List and List_Parent fail
  // on it; an id past Last_List fails in each of the three calls tried.
  EXPECT_EQ(First_Of_List(No_List_Id), Empty);
  EXPECT_TRUE(Starts_With(Failure_Of([] { Last_Of_List(No_List_Id); }), "nlists:"));
  EXPECT_TRUE(Starts_With(Failure_Of([] { First_Of_List(Last_List() + 1); }), "nlists:"));
  EXPECT_EQ(Member_Count(No_List_Id), 0);
  EXPECT_TRUE(List_Is_Empty(No_List_Id));
  EXPECT_FALSE(List_Has_Members(No_List_Id));
  EXPECT_TRUE(List_Absent(No_List_Id));
  EXPECT_TRUE(Starts_With(Failure_Of([] { List_Parent(No_List_Id); }), "nlists:"));
  EXPECT_TRUE(Starts_With(Failure_Of([] { List_Parent(Last_List() + 1); }), "nlists:"));
  EXPECT_TRUE(Starts_With(Failure_Of([] { Set_List_Parent(Last_List() + 1, 0); }), "nlists:"));

  const Node_Id A = Node(), B = Node(), C = Node(), Loner = Node();
  const List_Id L = Make_List_With(A, B, C);
  EXPECT_EQ(Member_Count(L), 3);
  EXPECT_TRUE(List_Has_Members(L));
  // Nth_Member counts from one: 3 gives the third member C and 4 is past the end, while 0 also
  // yields A.
  EXPECT_EQ(Nth_Member(L, 0), A);
  EXPECT_EQ(Nth_Member(L, 3), C);
  EXPECT_EQ(Nth_Member(L, 4), Empty);
  Node_Id N = A;
  // Advance_In_List and Retreat_In_List move N in place.
  Advance_In_List(N);
  EXPECT_EQ(N, B);
  Retreat_In_List(N);
  EXPECT_EQ(N, A);
  // Share_List is true for two members of one list and fails when either node is on no list.
  EXPECT_TRUE(Share_List(A, C));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Share_List(A, Loner); }), "nlists:"));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Next_In_List(Loner); }), "nlists:"));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Previous_In_List(Loner); }), "nlists:"));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Containing_List(Loner); }), "nlists:"));
  EXPECT_EQ(List_Count(), Last_List() + 100'000'000);
  // In the raw tables, list entries are indexed from Error_List_Id, while the next and previous
  // link arrays are indexed directly by node id.
  EXPECT_EQ(Lists_Base()[L - Error_List_Id].First, A);
  EXPECT_EQ(Next_Links_Base()[A], B);
  EXPECT_EQ(Prev_Links_Base()[C], B);
}

TEST_F(Nlists_Test, SignificantMembers) {
  const Node_Id Null = Node(N_NULL_STATEMENT), Pragma = Node(N_PRAGMA);
  const List_Id L = Make_List_With(Null, Pragma);
  EXPECT_EQ(First_Significant(L), Empty);
  EXPECT_EQ(Last_Significant(L), Null);
  EXPECT_EQ(First_Significant(No_List_Id), Empty);
  EXPECT_EQ(Last_Significant(No_List_Id), Empty);

  const Node_Id P1 = Node(N_PRAGMA), S1 = Node(N_ASSIGNMENT_STATEMENT), N1 = Node(N_NULL_STATEMENT),
                P2 = Node(N_PRAGMA), S2 = Node(N_ASSIGNMENT_STATEMENT);
  const List_Id M = Make_List_With(P1, S1, N1, P2, S2);
  EXPECT_EQ(First_Significant(M), S1);
  EXPECT_EQ(Next_Significant(S1), S2);
  EXPECT_EQ(Previous_Significant(S2), N1);
  EXPECT_EQ(Previous_Significant(S1), Empty);
  Node_Id N = S1;
  Advance_Significant(N);
  EXPECT_EQ(N, S2);
  Retreat_Significant(N);
  EXPECT_EQ(N, N1);
}

TEST_F(Nlists_Test, CopiesOfMembersAreShallow) {
  const Node_Id A = Node(N_OBJECT_DECLARATION), B = Node(N_OBJECT_DECLARATION);
  const Node_Id Init = Node(N_IDENTIFIER);
  Set_Expression(A, Init);
  Set_Comes_From_Source(B, true);
  const List_Id L = Make_List_With(A, B);
  // Copy_List_Members makes new member nodes whose children are shared with the originals, and
  // those children keep the originals as parent; the source list stays as it was.
  const List_Id Copy = Copy_List_Members(L);
  const Ids Copies = Members(Copy);
  ASSERT_EQ(Copies.size(), 2u);
  EXPECT_NE(Copies[0], A);
  EXPECT_EQ(Expression(Copies[0]), Init); // shared child
  EXPECT_EQ(Atree::Parent_Node(Init), A);
  EXPECT_EQ(Members(L), (Ids{A, B}));
  const Ids Source = Members(Copy_Source_Members(L));
  ASSERT_EQ(Source.size(), 1u);
  EXPECT_TRUE(Comes_From_Source(Source[0]));
  // Copy_Source_Members keeps only members marked as coming from source, so only B's copy remains,
  // and both copies of an absent list answer No_List_Id.
  EXPECT_EQ(Copy_List_Members(No_List_Id), No_List_Id);
  EXPECT_EQ(Copy_Source_Members(No_List_Id), No_List_Id);
}

TEST_F(Nlists_Test, LockedListsRefuseChanges) {
  const Node_Id A = Node(), B = Node(), C = Node();
  const List_Id Empty_List = Make_List();
  const List_Id L = Make_List_With(A);
  Lock_Lists();
  // Locking twice fails, and so does unlocking twice.
  EXPECT_TRUE(Starts_With(Failure_Of([] { Lock_Lists(); }), "nlists:"));
  const std::string To_Empty = Failure_Of([&] { Append_To_List(B, Empty_List); });
  const std::string To_Filled = Failure_Of([&] { Append_To_List(C, L); });
  EXPECT_TRUE(Starts_With(To_Empty, "nlists:"));
  EXPECT_TRUE(Starts_With(To_Filled, "nlists:"));
  EXPECT_NE(To_Empty, To_Filled); // the first store made differs
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Set_List_Parent(L, A); }), "nlists:"));
  Unlock_Lists();
  EXPECT_TRUE(Starts_With(Failure_Of([] { Unlock_Lists(); }), "nlists:"));
  // The refused appends left both lists as they were, and B is still on no list.
  EXPECT_EQ(Members(Empty_List), Ids{});
  EXPECT_EQ(Members(L), Ids{A});
  EXPECT_FALSE(Belongs_To_List(B));
}

// Freezing stops both list and node allocation; after thawing, the next list takes the id right
// after the last one made before freezing.
TEST_F(Nlists_Test, FrozenTablesCannotGrow) {
  const List_Id Before = Last_List();
  Freeze_Tables();
  EXPECT_NE(Failure_Of([] { Make_List(); }), "no failure");
  EXPECT_NE(Failure_Of([] { Atree::Make_Node(N_NULL_STATEMENT, 1); }), "no failure");
  Thaw_Tables();
  EXPECT_EQ(Make_List(), Before + 1);
  EXPECT_NO_THROW(Atree::Make_Node(N_NULL_STATEMENT, 1));
}

// Initialization leaves exactly one list, Error_List_Id, which is empty and has no parent, so the
// first list a test makes comes right after it.
TEST_F(Nlists_Test, ErrorListIsTheFirstList) {
  EXPECT_EQ(Last_List(), Error_List_Id);
  EXPECT_EQ(List_Count(), 1);
  EXPECT_EQ(List_Parent(Error_List_Id), Empty);
  EXPECT_TRUE(List_Is_Empty(Error_List_Id));
  EXPECT_EQ(Make_List(), Error_List_Id + 1);
}

} // namespace
