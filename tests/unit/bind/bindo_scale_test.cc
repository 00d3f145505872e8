// A generated closure of 10,000 units with invocation records: both graphs,
// the components and the order are built in linear time and without
// recursion, and the order is valid.
#include "bindo_support.h"

#include <chrono>
#include <cstdio>

namespace {

using Test_Support::Header;

// Package p<I> has a spec and a body; its body withs the specs of up to four
// earlier packages, and its elaboration calls a function of each, which
// calls a function of its own body.
std::string Package_Text(int I) {
  const std::string P = "p" + std::to_string(I);
  std::string T = Header() + "U " + P + "%b " + P + ".adb DE\n";
  for (int K = 1; K <= 4 && I - K * 7 >= 0; ++K) {
    T += "W p" + std::to_string(I - K * 7) + "%s\n";
  }
  T += "U " + P + "%s " + P + ".ads DE\n";
  T += "G c b b b [" + P + "__elab " + P + " 1 1 none]\n";
  T += "G c Z b b [f " + P + " 2 4 none]\nG c Z b b [g " + P + " 3 4 none]\n";
  T += "G r c none [f " + P + " 2 4 none] [g " + P + " 3 4 none]\n";
  for (int K = 1; K <= 4 && I - K * 7 >= 0; ++K) {
    T += "G r c none [" + P + "__elab " + P + " 1 1 none] [f p" + std::to_string(I - K * 7) +
         " 2 4 none]\n";
  }
  return T;
}

class Bindo_Scale : public Test_Support::Bindo_Test {};

TEST_F(Bindo_Scale, OrdersTenThousandUnits) {
  constexpr int Packages = 5000;
  for (int I = 0; I < Packages; ++I) {
    ASSERT_NE(
        Test_Support::Read(Package_Text(I), Test_Support::Strict, "p" + std::to_string(I) + ".ali"),
        0);
  }
  ASSERT_EQ(ALI::Last_Unit_Entry(), 2 * Packages);

  Bindo::Unit_Order Order{1, 16, 100, "Order"};
  Order.Init();
  const auto Start = std::chrono::steady_clock::now();
  Build();
  const auto Built = std::chrono::steady_clock::now();
  const auto Outcome = Bindo::Elaborators::Order_Library_Graph(*G, Order);
  const auto Done = std::chrono::steady_clock::now();
  using Ms = std::chrono::duration<double, std::milli>;
  std::printf("graphs and components: %.1f ms, order: %.1f ms (%d library edges, %d invocation "
              "vertices, %d invocation edges)\n",
              Ms(Built - Start).count(), Ms(Done - Built).count(), G->Number_Of_Edges(),
              IG->Number_Of_Vertices(), IG->Number_Of_Edges());

  ASSERT_EQ(Outcome, Bindo::Elaborators::Order_Outcome::ORDER_OK);
  ASSERT_EQ(Order.Last(), 2 * Packages);
  // Every unit once, each after everything it depends on.
  std::vector<int32_t> Position(size_t(2 * Packages) + 1, 0);
  for (int32_t I = 1; I <= Order.Last(); ++I) {
    ASSERT_EQ(Position[size_t(Order[I])], 0);
    Position[size_t(Order[I])] = I;
  }
  G->For_Each_Edge([&](Bindo::Graphs::LGE_Id E) {
    EXPECT_LT(Position[size_t(G->Unit(G->Predecessor(E)))],
              Position[size_t(G->Unit(G->Successor(E)))]);
  });
  Order.Free_Storage();
}

} // namespace
