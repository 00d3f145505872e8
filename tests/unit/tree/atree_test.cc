// The node store: creation, sizes, the reserved nodes, raw slots, hooks,
// locks, validation and the node trace.
#include "core/capture.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/sinfo-nodes.h"
#include "tree_support.h"

#include <gtest/gtest.h>

namespace {

using namespace Sinfo::Nodes;
using Test_Support::Failure_Of;
using Test_Support::Starts_With;
using Types::Empty;

class Atree_Test : public Test_Support::Tree_Test {};

// Kept at file scope so the captureless hook lambdas can record into them.
std::vector<std::pair<Node_Id, Node_Id>> Reported;
std::vector<Node_Id> Ghosts;

// The store starts with Empty (id 0) and Error (id 1) already made, using 8 slots. Error is its
// own original and has Error_Posted set.
TEST_F(Atree_Test, ReservedNodes) {
  EXPECT_EQ(Atree::Last_Node_Id(), 1);
  EXPECT_EQ(Atree::Slots_Last(), 8);
  EXPECT_EQ(Nkind(Empty), N_EMPTY);
  EXPECT_EQ(Sloc(Empty), -1);
  EXPECT_EQ(Chars(Empty), Types::No_Name);
  EXPECT_EQ(Nkind(Types::Error), N_ERROR);
  EXPECT_TRUE(Error_Posted(Types::Error));
  EXPECT_EQ(Chars(Types::Error), Types::Error_Name);
  EXPECT_EQ(Atree::Size_In_Slots(Empty), 7);
  EXPECT_EQ(Atree::Original_Of(Types::Error), Types::Error);
}

// A 7-slot identifier adds only 4 slots to the store, because 3 slots are header words. An entity
// takes 63 slots, 60 of them dynamic.
TEST_F(Atree_Test, NodeAndEntitySizes) {
  const int32_t Before = Atree::Slots_Last();
  const Node_Id Id = Atree::Make_Node(N_IDENTIFIER, 10);
  EXPECT_EQ(Atree::Slots_Last(), Before + 4);
  EXPECT_EQ(Atree::Size_In_Slots(Id), 7);
  EXPECT_EQ(Atree::First_Dynamic_Slot(Id), Before + 1);
  EXPECT_EQ(Atree::Last_Slot_Index(Id), Before + 4);

  const Entity_Id E = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 20);
  EXPECT_EQ(Atree::Size_In_Slots(E), 63);
  EXPECT_EQ(Atree::Dynamic_Slot_Count(E), 60);
  EXPECT_EQ(Atree::Slots_Last(), Before + 4 + 60);
  EXPECT_EQ(Einfo::Entities::Ekind(E), Einfo::Entities::E_VOID);
  EXPECT_EQ(Sloc(E), 20);
  for (int K = 5; K < 63; ++K) {
    EXPECT_EQ(Atree::Node_Slot(E, K), 0u) << K;
  }
  EXPECT_EQ(Atree::Allocation_Size(N_DEFINING_OPERATOR_SYMBOL), 60);
  EXPECT_EQ(Atree::Allocation_Size(N_PRAGMA), 6);
  EXPECT_TRUE(Atree::Is_Entity_Node(E));
  EXPECT_FALSE(Atree::Is_Entity_Node(Id));
  EXPECT_TRUE(Atree::Is_Allocated(E));
  // E is the newest node, so the next id is not allocated yet.
  EXPECT_FALSE(Atree::Is_Allocated(E + 1));
}

// Comes_From_Source copies the default. Latest_Located_Node moves only for source nodes with a
// location of 0 or above: -1 and non-source nodes leave it at Empty.
TEST_F(Atree_Test, SourceFlagAndLatestLocatedNode) {
  struct Case {
    bool From_Source;
    Source_Ptr Loc;
    bool Latest_Moves;
  };
  const Case Cases[] = {{false, 5, false}, {true, -1, false}, {true, 0, true}, {true, 12, true}};
  for (const Case& C : Cases) {
    Atree::Latest_Located_Node = Empty;
    Atree::Set_Default_Comes_From_Source(C.From_Source);
    const Node_Id N = Atree::Make_Node(N_NULL_STATEMENT, C.Loc);
    EXPECT_EQ(Comes_From_Source(N), C.From_Source) << C.Loc;
    EXPECT_EQ(Atree::Latest_Located_Node, C.Latest_Moves ? N : Empty) << C.Loc;
  }
}

// Both kind checks fail before any id or slot is used up.
TEST_F(Atree_Test, CreationRefusesTheWrongKindBeforeAllocating) {
  const Node_Id Last = Atree::Last_Node_Id();
  const int32_t Slots = Atree::Slots_Last();
  EXPECT_TRUE(
      Starts_With(Failure_Of([] { Atree::Make_Node(N_DEFINING_IDENTIFIER, 1); }), "atree:"));
  EXPECT_TRUE(Starts_With(Failure_Of([] { Atree::Make_Entity(N_IDENTIFIER, 1); }), "atree:"));
  EXPECT_EQ(Atree::Last_Node_Id(), Last);
  EXPECT_EQ(Atree::Slots_Last(), Slots);
}

// Slot 4 is the link slot: zero for a free node, the list id once the node is in a list.
TEST_F(Atree_Test, LinkSlotHoldsParentOrList) {
  const Node_Id A = Atree::Make_Node(N_NULL_STATEMENT, 1);
  EXPECT_EQ(Atree::Node_Slot(A, 4), 0u);
  const List_Id L = Nlists::Make_List_With(A);
  EXPECT_EQ(static_cast<int32_t>(Atree::Node_Slot(A, 4)), L);
}

// Each hook can be set once; a second setting fails. Before the report hook exists, Report_Change
// does nothing.
TEST_F(Atree_Test, HooksAreSetOnce) {
  Reported.clear();
  Atree::Report_Change(2, 3); // no hook: nothing
  Atree::Set_Report_Hook([](Node_Id T, Node_Id S) { Reported.emplace_back(T, S); });
  EXPECT_TRUE(
      Starts_With(Failure_Of([] { Atree::Set_Report_Hook([](Node_Id, Node_Id) {}); }), "atree:"));
  const Node_Id N = Atree::Make_Node(N_NULL_STATEMENT, 1);
  Atree::Report_Change(N, 1);
  // Make_Node itself reports the new node with Empty as the source, before the explicit report.
  EXPECT_EQ(Reported, (std::vector<std::pair<Node_Id, Node_Id>>{{N, Empty}, {N, 1}}));
  Atree::Set_Rewrite_Hook([](Node_Id, Node_Id) {});
  EXPECT_TRUE(
      Starts_With(Failure_Of([] { Atree::Set_Rewrite_Hook([](Node_Id, Node_Id) {}); }), "atree:"));
  Atree::Set_Ghost_Hook([](Node_Id) {});
  EXPECT_TRUE(Starts_With(Failure_Of([] { Atree::Set_Ghost_Hook([](Node_Id) {}); }), "atree:"));
}

// Mode 1 marks new entities as checked ghost and does not call the hook. Mode 2 marks new entities
// and nodes as ignored ghost and calls the hook on each. Mode 0 marks nothing.
TEST_F(Atree_Test, GhostPolicyMarksNewNodes) {
  Ghosts.clear();
  Atree::Set_Ghost_Hook([](Node_Id N) { Ghosts.push_back(N); });

  Opt::Ghost_Policy_Mode = 1;
  const Entity_Id Checked = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 1);
  EXPECT_TRUE(Einfo::Entities::Is_Checked_Ghost_Entity(Checked));
  EXPECT_FALSE(Is_Ignored_Ghost_Node(Checked));

  Opt::Ghost_Policy_Mode = 2;
  const Entity_Id Ignored = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 1);
  const Node_Id Node = Atree::Make_Node(N_NULL_STATEMENT, 1);
  EXPECT_TRUE(Einfo::Entities::Is_Ignored_Ghost_Entity(Ignored));
  EXPECT_TRUE(Is_Ignored_Ghost_Node(Ignored));
  EXPECT_TRUE(Is_Ignored_Ghost_Node(Node));
  EXPECT_EQ(Ghosts, (std::vector<Node_Id>{Ignored, Node}));

  Opt::Ghost_Policy_Mode = 0;
  EXPECT_FALSE(Is_Ignored_Ghost_Node(Atree::Make_Node(N_NULL_STATEMENT, 1)));
}

// Move_Slots copies like memmove, correct for overlap in either direction. Moving 1,2,3 up by two
// gives 1,2,1,2,3,6; moving the copy back down gives 1,2,3,2,3,6.
TEST_F(Atree_Test, MoveAndZeroSlots) {
  const int32_t First = Atree::Reserve_Slots(6);
  for (int I = 0; I < 6; ++I) {
    Atree::Set_Raw_Slot(0, First - Atree::Slot_Offset(0) + I, static_cast<uint32_t>(I + 1));
  }
  auto Slots_From = [&](int32_t Start, int Count) {
    std::vector<uint32_t> R;
    for (int I = 0; I < Count; ++I) {
      R.push_back(Atree::Raw_Slot(0, Start - Atree::Slot_Offset(0) + I));
    }
    return R;
  };
  Atree::Move_Slots(First, First + 2, 3); // overlapping, upwards
  EXPECT_EQ(Slots_From(First, 6), (std::vector<uint32_t>{1, 2, 1, 2, 3, 6}));
  Atree::Move_Slots(First + 2, First, 3); // overlapping, downwards
  EXPECT_EQ(Slots_From(First, 6), (std::vector<uint32_t>{1, 2, 3, 2, 3, 6}));
  Atree::Move_Slots(First, First, 0); // nothing, no failure
  // Moving a nonzero count onto its own position fails, while a zero count is accepted.
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Move_Slots(First, First, 1); }), "atree:"));
  // Both bounds are included, so four slots are cleared; a reversed range clears nothing.
  Atree::Zero_Slots(First + 1, First + 4);
  EXPECT_EQ(Slots_From(First, 6), (std::vector<uint32_t>{1, 0, 0, 0, 0, 6}));
  Atree::Zero_Slots(First + 4, First + 3); // empty range
}

// Locking twice fails, and so does unlocking twice. While locked, a store fails only with
// validation on, and the failed store leaves the flag as it was.
TEST_F(Atree_Test, LocksAndWriteValidation) {
  const Node_Id N = Atree::Make_Node(N_NULL_STATEMENT, 1);
  Atree::Lock_Nodes();
  EXPECT_TRUE(Starts_With(Failure_Of([] { Atree::Lock_Nodes(); }), "atree:"));
  Set_Analyzed(N, true); // validation off: the store succeeds
  EXPECT_TRUE(Analyzed(N));
  Atree::Node_Write_Validation = true;
  Atree::Slot_Write_Validation = true;
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Set_Analyzed(N, false); }), "atree:"));
  EXPECT_TRUE(Analyzed(N));
  // The validation switches are set anew after the failure rather than assumed to stay on.
  Atree::Node_Write_Validation = true;
  Atree::Slot_Write_Validation = true;
  Atree::Unlock_Nodes();
  Set_Analyzed(N, false);
  EXPECT_FALSE(Analyzed(N));
  EXPECT_TRUE(Starts_With(Failure_Of([] { Atree::Unlock_Nodes(); }), "atree:"));
}

// The node-write validation refuses every field store into locked nodes
// (header flag, header word and dynamic slot alike), with or without the
// slot-write validation, and leaves the field as it was.
TEST_F(Atree_Test, NodeWriteValidationRefusesStoresWhileLocked) {
  struct Switches {
    bool Node_Write;
    bool Slot_Write;
  };
  // Node-write validation alone, and together with slot-write validation.
  for (const Switches S : {Switches{true, false}, Switches{true, true}}) {
    const Node_Id N = Atree::Make_Node(N_IDENTIFIER, 1);
    const Node_Id Other = Atree::Make_Node(N_IDENTIFIER, 1);
    Atree::Lock_Nodes();
    const std::function<void()> Stores[] = {
        [&] { Set_Analyzed(N, true); },                   // header word 0
        [&] { Set_Entity_Or_Associated_Node(N, Other); }, // header word 1
        [&] { Set_Chars(N, 7); },                         // dynamic slot
    };
    for (const auto& Store : Stores) {
      Atree::Node_Write_Validation = S.Node_Write;
      Atree::Slot_Write_Validation = S.Slot_Write;
      EXPECT_TRUE(Starts_With(Failure_Of(Store), "atree:")) << S.Node_Write << S.Slot_Write;
    }
    // Validation is turned off so the reads below go through while the nodes are still locked.
    Atree::Node_Write_Validation = false;
    Atree::Slot_Write_Validation = false;
    EXPECT_FALSE(Analyzed(N));
    EXPECT_EQ(Entity_Or_Associated_Node(N), Empty);
    // A fresh identifier's Chars is zero, so the refused store of 7 did not land.
    EXPECT_EQ(Chars(N), 0);
    Atree::Unlock_Nodes();
  }
}

// Without read validation, reading the last slot passes. With it, an index past the 6-slot node
// fails, so does a negative index, and so does an unallocated node once node access validation is
// on.
TEST_F(Atree_Test, SlotReadValidation) {
  const Node_Id N = Atree::Make_Node(N_NULL_STATEMENT, 1); // 6 slots
  EXPECT_NO_THROW(Atree::Node_Slot(N, 6 - 1));
  Atree::Slot_Read_Validation = true;
  EXPECT_NO_THROW(Atree::Node_Slot(N, 5));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Node_Slot(N, 6); }), "atree:"));
  Atree::Slot_Read_Validation = true;
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Node_Slot(N, -1); }), "atree:"));
  Atree::Slot_Read_Validation = true;
  Atree::Node_Access_Validation = true;
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Node_Slot(N + 1, 0); }), "atree:"));
}

TEST_F(Atree_Test, NodeValidationFindsBrokenNodes) {
  const Node_Id N = Atree::Make_Node(N_IDENTIFIER, 1);
  Atree::Node_Access_Validation = true;
  EXPECT_NO_THROW(Atree::Check_Node_Access(N));
  EXPECT_TRUE(Atree::Node_Access_Validation);
  // An associated node that is no node id.
  Atree::Set_Raw_Slot(N, 1, static_cast<uint32_t>(Types::No_Name));
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Check_Node_Access(N); }), "atree:"));
  Atree::Set_Raw_Slot(N, 1, 0);
  Atree::Node_Access_Validation = true;
  // The low 8 bits of word 0 hold the kind; replacing them with N_UNUSED_AT_END keeps the other
  // header bits but makes the kind invalid.
  Atree::Set_Raw_Slot(N, 0, (Atree::Raw_Slot(N, 0) & ~0xFFu) | N_UNUSED_AT_END);
  EXPECT_TRUE(Starts_With(Failure_Of([&] { Atree::Check_Node_Access(N); }), "atree:"));
}

// Require_Prior_Errors fails unless serious errors or run-time violations were counted.
TEST_F(Atree_Test, RequirePriorErrors) {
  EXPECT_EQ(Failure_Of<Atree::Program_Error>([] { Atree::Require_Prior_Errors(); }).substr(0, 6),
            "atree:");
  Err_Vars::Serious_Errors = 1;
  EXPECT_NO_THROW(Atree::Require_Prior_Errors());
  Err_Vars::Serious_Errors = 0;
  Err_Vars::Run_Time_Violations = 1;
  EXPECT_NO_THROW(Atree::Require_Prior_Errors());
}

TEST_F(Atree_Test, LockedOriginalsStopCreation) {
  Atree::Lock_Originals();
  // Any failure text other than "no failure" passes.
  EXPECT_NE(Failure_Of([] { Atree::Make_Node(N_NULL_STATEMENT, 1); }), "no failure");
  Atree::Unlock_Originals();
  EXPECT_NO_THROW(Atree::Make_Node(N_NULL_STATEMENT, 1));
}

// With Debug_Flag_n, each new node prints id, "node" or "entity", location and kind. Sloc -1
// prints as no location and -2 as the standard location.
TEST_F(Atree_Test, NodeTrace) {
  Test_Support::Output_Capture Capture;
  const Node_Id Quiet = Atree::Make_Node(N_NULL_STATEMENT, -1);
  EXPECT_EQ(Capture.Take(), "");

  Debug::Debug_Flag_n = true;
  const Node_Id Traced = Atree::Make_Node(N_NULL_STATEMENT, -1);
  const Entity_Id E = Atree::Make_Entity(N_DEFINING_IDENTIFIER, -2);
  EXPECT_EQ(Capture.Take(), "Node node Id = " + std::to_string(Traced) +
                                "  <no location>  N_NULL_STATEMENT\n"
                                "Node entity Id = " +
                                std::to_string(E) +
                                "  <standard location>  N_DEFINING_IDENTIFIER\n");

  Debug::Debug_Flag_n = false;
  // With the flag off, Trace_New_Node on an unwatched node prints nothing. Trace_Node prints the
  // node line plus a watched-node line for the watched node.
  Sinfo::Utils::Watch_Node = Quiet;
  Sinfo::Utils::Trace_New_Node(Traced);
  EXPECT_EQ(Capture.Take(), "");
  Sinfo::Utils::Trace_Node(Quiet);
  EXPECT_EQ(Capture.Take(), "Node node Id = " + std::to_string(Quiet) +
                                "  <no location>  N_NULL_STATEMENT\nWatched node " +
                                std::to_string(Quiet) + "\n");
}

} // namespace
