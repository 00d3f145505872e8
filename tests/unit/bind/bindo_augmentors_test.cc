// Invocation edges: the walk from each elaboration root and the edges it
// adds where it crosses into another unit part.
#include "bindo_support.h"

#include <gmock/gmock.h>

namespace {

using namespace Bindo::Graphs;
using Test_Support::Header;
using ::testing::ElementsAreArray;

// main%b with its elaboration procedure and a function mf; a with af and
// ag in its body and as, whose body is in its spec.
struct Augment_Case {
  // One row: Main_Flags is inserted after main's unit line, Main_Relations and A_Relations are
  // appended to the two files, and Invocation_Edges lists the invocation edges expected in the
  // library graph.
  const char* Name;
  const char* Main_Flags;
  const char* Main_Relations;
  const char* A_Relations;
  std::vector<std::string> Invocation_Edges;
};

// The signature of main's elaboration procedure, the same one Read_Case declares, used as the
// invoker in the rows' relations.
constexpr const char* Elab = "[main__elab main 1 1 none]";

class Bindo_Augmentors : public Test_Support::Bindo_Test {
protected:
  void Read_Case(const Augment_Case& C) {
    Read_Closure({
        {"main.ali", Header() + "U main%b main.adb " + C.Main_Flags +
                         "\nW a%s\nG c b b b [main__elab main 1 1 none]\n"
                         "G c Z b b [mf main 2 4 none]\n" +
                         C.Main_Relations},
        {"a.ali", Header() +
                      "U a%b a.adb\nU a%s a.ads\n"
                      "G c Z b b [af a 2 4 none]\nG c Z b b [ag a 3 4 none]\n"
                      "G c Z s s [as a 5 4 none]\n" +
                      C.A_Relations},
    });
  }

  // Keeps, in the order Edges gives them, only the edges whose text ends in INVOCATION_EDGE.
  std::vector<std::string> Invocation_Edges() const {
    std::vector<std::string> Result;
    for (const std::string& E : Edges()) {
      if (E.ends_with("INVOCATION_EDGE")) {
        Result.push_back(E);
      }
    }
    return Result;
  }
};

TEST_F(Bindo_Augmentors, AddsAnEdgeWhereTheWalkEntersAnotherUnitPart) {
  // The rows below hold pointers into this string, so it must outlive the loop.
  const std::string Call_Af = std::string("G r c none ") + Elab + " [af a 2 4 none]\n";
  // Traces: the root calls af in a's body, giving a%b -> main%b; af calling ag stays in a's body
  // and adds nothing, while af calling mf crosses back into main's body and adds main%b -> main%b,
  // except when that relation has kind l instead of c.
  const Augment_Case Cases[] = {
      {"call chain inside one body",
       "",
       Call_Af.c_str(),
       "G r c none [af a 2 4 none] [ag a 3 4 none]\n",
       {"a%b -> main%b INVOCATION_EDGE"}},
      {"chain back into the root's unit",
       "",
       Call_Af.c_str(),
       "G r c none [af a 2 4 none] [mf main 2 4 none]\n",
       {"a%b -> main%b INVOCATION_EDGE", "main%b -> main%b INVOCATION_EDGE"}},
      {"way back through an internal controlled initialization",
       "",
       Call_Af.c_str(),
       "G r l none [af a 2 4 none] [mf main 2 4 none]\n",
       {"a%b -> main%b INVOCATION_EDGE"}},
      {"root without elaboration code",
       "NE",
       Call_Af.c_str(),
       "G r c none [af a 2 4 none] [mf main 2 4 none]\n",
       {}},
      {"call of a body in a spec that is withed",
       "",
       "G r c none [main__elab main 1 1 none] [as a 5 4 none]\n",
       "",
       {}},
      {"target in a unit that is not elaborated",
       "",
       "G r c none [main__elab main 1 1 none] [zf z 1 1 none]\n",
       "",
       {}},
      // A damaged file: no construct is the relation's invoker.
      {"invoker that no construct declares",
       "",
       "G r c none [ghost main 9 9 none] [af a 2 4 none]\n",
       "",
       {}},
  };
  // Each row restarts the fixture so the graphs of the previous row are gone.
  for (const Augment_Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    TearDown();
    SetUp();
    Read_Case(C);
    Build();
    EXPECT_THAT(Invocation_Edges(), ElementsAreArray(C.Invocation_Edges));
  }
}

TEST_F(Bindo_Augmentors, TaskActivationMarksTheEdgeThatIsThere) {
  Read_Case({"",
             "",
             "G r q none [main__elab main 1 1 none] [af a 2 4 none]\n"
             "G r c none [main__elab main 1 1 none] [as a 5 4 none]\n",
             "",
             {}});
  Build();
  // The with edge a%s -> main%b stays a with edge, now activating a task,
  // as does the edge from a's body added below the activation.
  const LGV_Id Main = G->Corresponding_Vertex(1);
  const LGE_Id With = G->Find_Edge(G->Corresponding_Vertex(3), Main);
  ASSERT_TRUE(Present(With));
  EXPECT_EQ(G->Kind(With), Library_Edge_Kind::WITH_EDGE);
  // The with edge stays unmarked while the invocation edge from a's body carries the activation.
  EXPECT_FALSE(G->Activates_Task(With));
  const LGE_Id Invocation = G->Find_Edge(G->Corresponding_Vertex(2), Main);
  ASSERT_TRUE(Present(Invocation));
  EXPECT_TRUE(G->Activates_Task(Invocation));

  TearDown();
  SetUp();
  // When the activation reaches as in a's spec, no invocation edge is added and the with edge a%s
  // -> main%b carries the activation instead.
  Read_Case({"", "", "G r q none [main__elab main 1 1 none] [as a 5 4 none]\n", "", {}});
  Build();
  EXPECT_TRUE(
      G->Activates_Task(G->Find_Edge(G->Corresponding_Vertex(3), G->Corresponding_Vertex(1))));
  EXPECT_EQ(G->Library_Graph_Edge_Count(Library_Edge_Kind::INVOCATION_EDGE), 0);
}

TEST_F(Bindo_Augmentors, SharedSignaturesAndRepeatedRelationsMakeOneVertexAndEdge) {
  Read_Case({"",
             "",
             "G r c none [main__elab main 1 1 none] [af a 2 4 none]\n"
             "G r b none [main__elab main 1 1 none] [af a 2 4 none]\n"
             "G c Z b b [af a 2 4 none]\n",
             "",
             {}});
  Build();
  // The five vertices are main__elab, mf, af, ag and as; the second relation to af and af's second
  // declaration in main.ali add no vertex, and one call edge remains.
  EXPECT_EQ(IG->Number_Of_Vertices(), 5);
  EXPECT_EQ(IG->Number_Of_Edges(), 1);
  EXPECT_EQ(IG->Invocation_Graph_Edge_Count(ALI::Invocation_Category::CALL), 1);
  EXPECT_EQ(IG->Invocation_Graph_Edge_Count(ALI::Invocation_Category::ACCESS_TAKEN), 0);
  EXPECT_EQ(IG->Number_Of_Elaboration_Roots(), 1);
  // The construct keeps the unit parts of the first unit that declares it,
  // main's here, so the call crosses into no other unit part.
  const IGV_Id Af = IG->Corresponding_Vertex(ALI::Find_Or_Add_Signature(
      4, 2, Types::No_Name, Test_Support::Name("af"), Test_Support::Name("a")));
  EXPECT_EQ(IG->Body_Vertex(Af), G->Corresponding_Vertex(1));
  EXPECT_EQ(G->Library_Graph_Edge_Count(Library_Edge_Kind::INVOCATION_EDGE), 0);
}

TEST_F(Bindo_Augmentors, WalksDeepCallChainsWithoutRecursion) {
  // A chain of 20,000 calls, deep enough that a recursive walk could exhaust the stack.
  constexpr int N = 20000;
  std::string Text = Header() + "U main%b main.adb\nG c b b b [main__elab main 1 1 none]\n";
  for (int I = 1; I <= N; ++I) {
    Text += "G c Z b b [f main " + std::to_string(I) + " 1 none]\n";
  }
  Text += "G r c none [main__elab main 1 1 none] [f main 1 1 none]\n";
  for (int I = 1; I < N; ++I) {
    Text += "G r c none [f main " + std::to_string(I) + " 1 none] [f main " +
            std::to_string(I + 1) + " 1 none]\n";
  }
  Read_Closure({{"main.ali", Text}});
  Build();
  // The walk visits the root and all N functions, N + 1 = 20,001, along one path of that length;
  // all lie in main's body, so the library graph gets no edge.
  EXPECT_EQ(Bindo::Augmentors::Visited_Vertices(), N + 1);
  EXPECT_EQ(Bindo::Augmentors::Longest_Path(), N + 1);
  EXPECT_EQ(G->Number_Of_Edges(), 0);
}

} // namespace
