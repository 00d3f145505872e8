// Element lists: building, walking, removing at every position, the
// tolerance of the absent list, the traces and the table lock.
#include "core/capture.h"
#include "core/debug.h"
#include "core/output.h"
#include "tree/elists.h"
#include "tree_support.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace Elists;
using Test_Support::Failure_Of;
using Types::Empty;

// Exercises the element-list module through its public calls, with fresh tables for every test.
// SetUp clears the trace flag and reinitializes output and the list tables. TearDown clears the
// flag again and unlocks the tables, so a test that locks them cannot make later tests refuse
// allocation. The helpers cover three jobs: reading a list back into a vector by walking from
// First_Element, building a list by appending nodes in order, and finding the element at a
// zero-based position. That lets each test compare whole contents in one expectation.
// Expect_Consistent_Last checks the list's last-element bookkeeping after each structural change.
class Elists_Test : public ::testing::Test {
protected:
  void SetUp() override {
    Debug::Debug_Flag_n = false;
    Output::Initialize();
    Elists::Initialize();
  }
  void TearDown() override {
    Debug::Debug_Flag_n = false;
    Elists::Unlock_Tables();
  }

  // The loop relies on Advance_Element moving E forward in place, as Nth does too; it stops at the
  // first position where Element_Present fails.
  static std::vector<Node_Id> Contents(Elist_Id L) {
    std::vector<Node_Id> R;
    for (Elmt_Id E = First_Element(L); Element_Present(E); Advance_Element(E)) {
      R.push_back(Element_Node(E));
    }
    return R;
  }

  // The list's Last is its final element, and that element links back to
  // the list.
  static void Expect_Consistent_Last(Elist_Id L) {
    const std::vector<Node_Id> C = Contents(L);
    if (C.empty()) {
      EXPECT_EQ(Last_Element(L), No_Elmt_Id);
      EXPECT_TRUE(Is_Empty_List(L));
      return;
    }
    const Elmt_Id Last = Last_Element(L);
    EXPECT_EQ(Element_Node(Last), C.back());
    // Raw table access: element entries start at slot zero for Types::First_Elmt_Id, so
    // subtracting that base gives the slot, whose Next holds the list id rather than a successor.
    EXPECT_EQ(Elements_Table_Base()[Last - Types::First_Elmt_Id].Next, L);
    // Although the raw Next field holds the list id, Next_Element must still report that there is
    // no successor.
    EXPECT_EQ(Next_Element(Last), No_Elmt_Id);
  }

  static Elist_Id List_Of(const std::vector<Node_Id>& Nodes) {
    const Elist_Id L = New_List();
    for (Node_Id N : Nodes) {
      Append_Element(N, L);
    }
    return L;
  }

  // Zero-based position: Nth(L, 0) is First_Element(L), and Nth(L, 2) advances twice from there.
  static Elmt_Id Nth(Elist_Id L, int I) {
    Elmt_Id E = First_Element(L);
    while (I-- > 0) {
      Advance_Element(E);
    }
    return E;
  }
};

// On fresh tables both high-water marks sit one below their first ids and no elements are
// allocated.
TEST_F(Elists_Test, NewListsAndIds) {
  EXPECT_EQ(Last_List_Id(), Types::First_Elist_Id - 1);
  EXPECT_EQ(Last_Element_Id(), Types::First_Elmt_Id - 1);
  EXPECT_EQ(Allocated_Element_Count(), 0);

  const Elist_Id L = New_List();
  EXPECT_EQ(L, -199'999'998);
  EXPECT_EQ(First_Element(L), No_Elmt_Id);
  EXPECT_TRUE(Is_Empty_List(L));
  EXPECT_EQ(Element_Count(L), 0);
  Expect_Consistent_Last(L);

  // Duplicates are kept: node 7 appears twice, giving four elements, and the second list id
  // directly follows the first.
  const Elist_Id M = New_List_With(7, 8, 9, 7);
  EXPECT_EQ(M, L + 1);
  EXPECT_EQ(Contents(M), (std::vector<Node_Id>{7, 8, 9, 7}));
  EXPECT_EQ(Element_Count(M), 4);
  EXPECT_EQ(First_Element(M), -299'999'998);
  EXPECT_EQ(Allocated_Element_Count(), 4);
  // Four elements allocated from a fresh table put the last element id at First_Elmt_Id + 3.
  EXPECT_EQ(Last_Element_Id(), Types::First_Elmt_Id + 3);
  Expect_Consistent_Last(M);

  // Reset_Tables rewinds allocation, so the next New_List hands out the same id as L again.
  Reset_Tables();
  EXPECT_EQ(Last_List_Id(), Types::First_Elist_Id - 1);
  EXPECT_EQ(New_List(), L);
}

// Counting, membership, removal and copying on No_Elist_Id all answer an empty result without
// allocating any list.
TEST_F(Elists_Test, AbsentListIsTolerated) {
  EXPECT_EQ(Element_Count(No_Elist_Id), 0);
  EXPECT_FALSE(Holds_Node(No_Elist_Id, 5));
  Remove_Node(No_Elist_Id, 5);
  EXPECT_EQ(Copy_List(No_Elist_Id), No_Elist_Id);
  EXPECT_EQ(Element_Node(No_Elmt_Id), Empty);
  EXPECT_EQ(Last_List_Id(), Types::First_Elist_Id - 1); // nothing allocated

  // Append_Creating takes the list by reference: the first call allocates a list and stores its id
  // in L, and the second appends to that list.
  Elist_Id L = No_Elist_Id;
  Append_Creating(42, L);
  EXPECT_NE(L, No_Elist_Id);
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{42}));
  Append_Creating(43, L);
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{42, 43}));
  Expect_Consistent_Last(L);
}

// After a single prepend to an empty list, the one element is both first and last.
TEST_F(Elists_Test, PrependAndInsert) {
  const Elist_Id L = New_List();
  Prepend_Element(2, L);
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{2}));
  EXPECT_EQ(First_Element(L), Last_Element(L));
  Expect_Consistent_Last(L);

  Prepend_Element(1, L);
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{1, 2}));
  Expect_Consistent_Last(L);

  // Inserting after the last element must also move the list's Last, which Expect_Consistent_Last
  // confirms.
  Insert_Element_After(4, Last_Element(L)); // after the last: new last
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{1, 2, 4}));
  EXPECT_EQ(Element_Node(Last_Element(L)), 4);
  Expect_Consistent_Last(L);

  Insert_Element_After(3, Nth(L, 1)); // in the middle
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{1, 2, 3, 4}));
  Expect_Consistent_Last(L);

  // Replacing changes only the node the element references; the element keeps its position in the
  // list.
  Replace_Element_Node(Nth(L, 2), 30);
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{1, 2, 30, 4}));
}

// Each case builds a fresh list from Before and removes the element at Position: the only element,
// then first, middle and last of three, then the last of two.
TEST_F(Elists_Test, RemoveElementAtEveryPosition) {
  struct Case {
    std::vector<Node_Id> Before;
    int Position;
    std::vector<Node_Id> After;
  };
  const Case Cases[] = {
      {{5}, 0, {}},           {{5, 6, 7}, 0, {6, 7}}, {{5, 6, 7}, 1, {5, 7}},
      {{5, 6, 7}, 2, {5, 6}}, {{5, 6}, 1, {5}},
  };
  for (const Case& C : Cases) {
    const Elist_Id L = List_Of(C.Before);
    const Elmt_Id E = Nth(L, C.Position);
    // Remove_Element takes both the list and the element; the Failures test shows that a
    // mismatched pair fails.
    Remove_Element(L, E);
    EXPECT_EQ(Contents(L), C.After) << "removing position " << C.Position;
    Expect_Consistent_Last(L);
    // The removed element keeps its own entry.
    EXPECT_EQ(Element_Node(E), C.Before[C.Position]);
  }
}

// Remove_Node removes only the first element that references the node: of the two 1s in {1, 2, 1,
// 3}, only the leading one goes, and an absent node leaves the list unchanged.
TEST_F(Elists_Test, RemoveByNodeAndRemoveLast) {
  const Elist_Id L = List_Of({1, 2, 1, 3});
  Remove_Node(L, 1);
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{2, 1, 3}));
  Remove_Node(L, 99);
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{2, 1, 3}));

  Remove_Last_Element(L);
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{2, 1}));
  Expect_Consistent_Last(L);
  // Two more removals empty the list that was {2, 1}.
  Remove_Last_Element(L);
  Remove_Last_Element(L);
  EXPECT_TRUE(Is_Empty_List(L));
  Expect_Consistent_Last(L);

  Append_Element(8, L); // an emptied list is usable again
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{8}));
  Expect_Consistent_Last(L);
}

// The _Once variants add nothing when the node is already present, while the plain variants add
// duplicates regardless, giving the final {2, 0, 1, 2, 1}.
TEST_F(Elists_Test, OnceVariantsAddNoSecondReference) {
  const Elist_Id L = New_List_With(1);
  Append_Element_Once(1, L);
  Prepend_Element_Once(1, L);
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{1}));
  Append_Element_Once(2, L);
  Prepend_Element_Once(0, L);
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{0, 1, 2}));
  Append_Element(1, L);
  Prepend_Element(2, L);
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{2, 0, 1, 2, 1}));
  EXPECT_TRUE(Holds_Node(L, 0));
  EXPECT_FALSE(Holds_Node(L, 3));
}

// Copy_List builds a new list with its own elements, so removing from the copy leaves the source's
// contents untouched.
TEST_F(Elists_Test, CopyIsIndependent) {
  const Elist_Id L = New_List_With(4, 5, 6);
  const Elist_Id C = Copy_List(L);
  EXPECT_NE(C, L);
  EXPECT_EQ(Contents(C), Contents(L));
  Remove_Node(C, 5);
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{4, 5, 6}));
  EXPECT_EQ(Contents(C), (std::vector<Node_Id>{4, 6}));
  Expect_Consistent_Last(C);
}

// Each action must fail: reading the first element of an absent list, a _Once append to no list,
// inserting after no element, and removing an element through a list it is not on, in either
// direction. Whole-list queries on an id below No_Elist_Id must also fail.
TEST_F(Elists_Test, Failures) {
  const Elist_Id One = New_List_With(1);
  const Elist_Id Three = New_List_With(1, 2, 3);
  const Elmt_Id Elsewhere = First_Element(One);
  // An id below No_Elist_Id is not the absent list, so the queries that tolerate No_Elist_Id
  // reject it.
  const Elist_Id Below = No_Elist_Id - 1;

  const std::function<void()> Cases[] = {
      [] { First_Element(No_Elist_Id); },
      [] { Append_Element_Once(1, No_Elist_Id); },
      [] { Insert_Element_After(1, No_Elmt_Id); },
      [&] { Remove_Element(One, First_Element(Three)); },
      [&] { Remove_Element(Three, Elsewhere); },
      [&] { Holds_Node(Below, 1); },
      [&] { Element_Count(Below); },
      [&] { Remove_Node(Below, 1); },
      [&] { Copy_List(Below); },
  };
  for (const auto& Action : Cases) {
    // Any text from Failure_Of other than "no failure" counts as the expected failure.
    EXPECT_NE(Failure_Of(Action), "no failure");
  }
  // A failed removal changes nothing.
  EXPECT_EQ(Contents(Three), (std::vector<Node_Id>{1, 2, 3}));
  EXPECT_EQ(Contents(One), (std::vector<Node_Id>{1}));
}

// While the tables are locked, allocating either a new list or a new element fails, but existing
// lists can still be read.
TEST_F(Elists_Test, LockedTablesRefuseNewEntries) {
  const Elist_Id L = New_List_With(1);
  Lock_Tables();
  EXPECT_NE(Failure_Of([] { New_List(); }), "no failure");
  EXPECT_NE(Failure_Of([&] { Append_Element(2, L); }), "no failure");
  // Reading and relinking existing entries stays possible.
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{1}));
  // After unlocking, the append that was refused under the lock succeeds.
  Unlock_Tables();
  Append_Element(2, L);
  EXPECT_EQ(Contents(L), (std::vector<Node_Id>{1, 2}));
}

// Traces appear only while Debug_Flag_n is set, and only list allocation and appends print: the
// prepend and the insert at the end of the test print nothing.
TEST_F(Elists_Test, TracesUnderDebugFlagN) {
  Test_Support::Output_Capture Capture;
  // This list is built while the flag is still false, so nothing is captured.
  const Elist_Id Quiet = New_List_With(1);
  EXPECT_EQ(Capture.Take(), "");

  Debug::Debug_Flag_n = true;
  const Elist_Id L = New_List_With(10, 11, 12);
  const Elmt_Id E = First_Element(L);
  // New_List_With first allocates the list and then appends each node in order, taking consecutive
  // element ids E, E + 1 and E + 2.
  const std::string Expected =
      "Allocate new element list, returned ID = " + std::to_string(L) + "\n" +
      "Append new element Elmt_Id = " + std::to_string(E) +
      " to list Elist_Id = " + std::to_string(L) + " referencing Node_Or_Entity_Id = 10\n" +
      "Append new element Elmt_Id = " + std::to_string(E + 1) +
      " to list Elist_Id = " + std::to_string(L) + " referencing Node_Or_Entity_Id = 11\n" +
      "Append new element Elmt_Id = " + std::to_string(E + 2) +
      " to list Elist_Id = " + std::to_string(L) + " referencing Node_Or_Entity_Id = 12\n";
  EXPECT_EQ(Capture.Take(), Expected);

  Prepend_Element(9, L);
  Insert_Element_After(5, First_Element(Quiet));
  EXPECT_EQ(Capture.Take(), "");
}

} // namespace
