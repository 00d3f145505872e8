// The directed-graph container: outgoing edges, deletion, strongly
// connected components and the misuse errors.
#include "bind/order/bindo-graphs-dg.h"
#include "bind/order/bindo-graphs.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Bindo::Graphs;
using DG = Directed_Graph<LGV_Id, LGE_Id>;

// V wraps a plain integer as a vertex id, so the tests can write vertices as small numbers.
LGV_Id V(int32_t I) {
  return LGV_Id{I};
}
// E does the same for edge ids.
LGE_Id E(int32_t I) {
  return LGE_Id{I};
}

// Ids turns a span of vertex ids into plain integers, so EXPECT_EQ can compare it with an integer
// list and print both sides when they differ.
std::vector<int32_t> Ids(std::span<const LGV_Id> S) {
  std::vector<int32_t> R;
  for (LGV_Id X : S) {
    R.push_back(int32_t(X));
  }
  return R;
}

TEST(Graph_Container, KeepsOutgoingEdgesInOrderAndDeletesThem) {
  DG G("PKG.DG");
  for (int32_t I = 10; I <= 13; ++I) {
    G.Add_Vertex(V(I));
  }
  G.Add_Edge(E(7), V(10), V(11));
  G.Add_Edge(E(5), V(10), V(12));
  G.Add_Edge(E(6), V(10), V(13));
  EXPECT_EQ(G.Number_Of_Edges(), 3);
  // Outgoing edges come back in the order they were added (7, 5, 6), not sorted by id.
  EXPECT_EQ(std::vector<LGE_Id>(G.Outgoing_Edges(V(10)).begin(), G.Outgoing_Edges(V(10)).end()),
            (std::vector<LGE_Id>{E(7), E(5), E(6)}));

  // Deleting the middle edge must drop it from the edge count, from Contains_Edge and from the
  // source's outgoing list, while 7 and 6 keep their relative order.
  G.Delete_Edge(E(5));
  EXPECT_EQ(G.Number_Of_Edges(), 2);
  EXPECT_FALSE(G.Contains_Edge(E(5)));
  EXPECT_EQ(std::vector<LGE_Id>(G.Outgoing_Edges(V(10)).begin(), G.Outgoing_Edges(V(10)).end()),
            (std::vector<LGE_Id>{E(7), E(6)}));
  std::vector<LGE_Id> Live;
  // For_Each_Edge visits only edges that are still present, here 7 then 6.
  G.For_Each_Edge([&](LGE_Id X) { Live.push_back(X); });
  EXPECT_EQ(Live, (std::vector<LGE_Id>{E(7), E(6)}));
  EXPECT_EQ(G.Source(E(6)), V(10));
  EXPECT_EQ(G.Destination(E(6)), V(13));
}

TEST(Graph_Container, FindsComponentsSinksFirst) {
  // 1 -> 2 -> 3 -> 2, 3 -> 4, 5 alone, 4 -> 6 -> 4.
  DG G("PKG.DG");
  for (int32_t I = 1; I <= 6; ++I) {
    G.Add_Vertex(V(I));
  }
  // Expected components: {4,6} reaches nothing outside itself, so it is numbered 1; {2,3} reaches
  // it and is 2; {1} reaches {2,3} and is 3; the isolated 5 is 4. Vertices within a component are
  // listed in ascending id order.
  const int32_t Pairs[][2] = {{1, 2}, {2, 3}, {3, 2}, {3, 4}, {4, 6}, {6, 4}};
  int32_t Next = 1;
  for (const auto& P : Pairs) {
    G.Add_Edge(E(Next++), V(P[0]), V(P[1]));
  }
  G.Find_Components();
  ASSERT_EQ(G.Number_Of_Components(), 4);
  EXPECT_EQ(Ids(G.Component_Vertices(1)), (std::vector<int32_t>{4, 6}));
  EXPECT_EQ(Ids(G.Component_Vertices(2)), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(Ids(G.Component_Vertices(3)), (std::vector<int32_t>{1}));
  EXPECT_EQ(Ids(G.Component_Vertices(4)), (std::vector<int32_t>{5}));
  EXPECT_EQ(G.Component(V(3)), 2);
  EXPECT_EQ(G.Component(V(6)), 1);

  // Found again after a deletion that splits a component.
  G.Delete_Edge(E(3));
  // Edge 3 was 3 -> 2, so the 2/3 cycle is broken. The components are recomputed after the
  // deletion, giving 5 instead of 4.
  G.Find_Components();
  EXPECT_EQ(G.Number_Of_Components(), 5);
  EXPECT_NE(G.Component(V(2)), G.Component(V(3)));
}

TEST(Graph_Container, LongChainsNeedNoRecursion) {
  constexpr int32_t N = 50000;
  DG G("PKG.DG");
  for (int32_t I = 1; I <= N; ++I) {
    G.Add_Vertex(V(I));
  }
  for (int32_t I = 1; I < N; ++I) {
    G.Add_Edge(E(I), V(I), V(I + 1));
  }
  // Edge N closes the 50000-vertex chain into one cycle, so every vertex lands in a single
  // component after a walk 50000 steps deep.
  G.Add_Edge(E(N), V(N), V(1));
  G.Find_Components();
  EXPECT_EQ(G.Number_Of_Components(), 1);
  EXPECT_EQ(G.Component_Vertices(1).size(), size_t(N));
}

TEST(Graph_Container, ReportsMisuseByName) {
  // The graph's name becomes the prefix of every error text, followed by a dot and the error kind.
  DG G("BINDO.GRAPHS.LIBRARY_GRAPHS.DG");
  G.Add_Vertex(V(1));
  G.Add_Vertex(V(2));
  G.Add_Edge(E(1), V(1), V(2));
  // Error_Of runs one misuse and returns the Graph_Error text, or "no error" if nothing was
  // thrown; any other exception type escapes and fails the test.
  const auto Error_Of = [](auto&& Action) -> std::string {
    try {
      Action();
    } catch (const Graph_Error& X) {
      return X.what();
    }
    return "no error";
  };
  const std::string P = "BINDO.GRAPHS.LIBRARY_GRAPHS.DG.";
  EXPECT_EQ(Error_Of([&] { G.Add_Vertex(V(2)); }), P + "DUPLICATE_VERTEX");
  // Edge id 1 is a duplicate even with reversed endpoints, so edges clash by id alone.
  EXPECT_EQ(Error_Of([&] { G.Add_Edge(E(1), V(2), V(1)); }), P + "DUPLICATE_EDGE");
  EXPECT_EQ(Error_Of([&] { G.Add_Edge(E(2), V(1), V(3)); }), P + "MISSING_VERTEX");
  EXPECT_EQ(Error_Of([&] { G.Outgoing_Edges(V(9)); }), P + "MISSING_VERTEX");
  EXPECT_EQ(Error_Of([&] { G.Delete_Edge(E(4)); }), P + "MISSING_EDGE");
  EXPECT_EQ(Error_Of([&] { G.Source(E(4)); }), P + "MISSING_EDGE");
  // Find_Components was never run on this graph, so component 1 does not exist.
  EXPECT_EQ(Error_Of([&] { G.Component_Vertices(1); }), P + "MISSING_COMPONENT");
  G.Delete_Edge(E(1));
  // Once edge 1 is deleted, deleting it again reports it as missing.
  EXPECT_EQ(Error_Of([&] { G.Delete_Edge(E(1)); }), P + "MISSING_EDGE");
}

} // namespace
