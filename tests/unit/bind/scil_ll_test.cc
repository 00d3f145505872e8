// The node-to-SCIL map: lookups, updates, copies through the node store's
// copy hook, and resets.
#include "bind/scil_ll.h"
#include "tree/tree_support.h"

namespace {

using namespace Sinfo::Nodes;
using Types::Node_Id;

class Scil_LL_Test : public Test_Support::Tree_Test {
protected:
  void SetUp() override {
    Tree_Test::SetUp();
    Opt::Generate_SCIL = true;
    Scil_LL::Reset();
  }
  void TearDown() override {
    Opt::Generate_SCIL = false;
    Scil_LL::Initialize();
    Tree_Test::TearDown();
  }
  static Node_Id Call() { return Atree::Make_Node(N_SCIL_DISPATCHING_CALL, 0); }
};

TEST_F(Scil_LL_Test, GetSetAndUpdate) {
  const Node_Id N = Atree::Make_Node(N_PROCEDURE_CALL_STATEMENT, 0);
  // A node 4096 ids further shares N's bucket.
  const Node_Id Other = N + Scil_LL::Bucket_Count;
  const Node_Id C1 = Call();
  const Node_Id C2 = Call();
  EXPECT_EQ(Scil_LL::Get_SCIL_Node(N), Types::Empty);
  Scil_LL::Set_SCIL_Node(N, C1);
  Scil_LL::Set_SCIL_Node(Other, C2);
  EXPECT_EQ(Scil_LL::Get_SCIL_Node(N), C1);
  EXPECT_EQ(Scil_LL::Get_SCIL_Node(Other), C2);
  Scil_LL::Set_SCIL_Node(N, C2);
  EXPECT_EQ(Scil_LL::Get_SCIL_Node(N), C2);
  EXPECT_EQ(Scil_LL::Get_SCIL_Node(Types::Empty), Types::Empty);

  // Nothing is answered while the SCIL form is not produced.
  Opt::Generate_SCIL = false;
  EXPECT_EQ(Scil_LL::Get_SCIL_Node(N), Types::Empty);
}

TEST_F(Scil_LL_Test, OnlySCILNodesAreValues) {
  const Node_Id N = Atree::Make_Node(N_PROCEDURE_CALL_STATEMENT, 0);
  EXPECT_TRUE(Test_Support::Starts_With(
      Test_Support::Failure_Of([&] { Scil_LL::Set_SCIL_Node(N, N); }), "scil_ll:"));
}

TEST_F(Scil_LL_Test, CopiesCarryTheSCILNodeAndEmptyingForgets) {
  const Node_Id N = Atree::Make_Node(N_PROCEDURE_CALL_STATEMENT, 0);
  const Node_Id C = Call();
  Scil_LL::Set_SCIL_Node(N, C);
  const Node_Id Copy = Atree::Clone_Node(N);
  EXPECT_EQ(Scil_LL::Get_SCIL_Node(Copy), C);

  // (Reset, which the set-up ran, also registers the copy hook, which the
  // node store takes once.)
  Scil_LL::Initialize();
  EXPECT_EQ(Scil_LL::Get_SCIL_Node(N), Types::Empty);
  EXPECT_EQ(Scil_LL::Get_SCIL_Node(Copy), Types::Empty);
}

} // namespace
