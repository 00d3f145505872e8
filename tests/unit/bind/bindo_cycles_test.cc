// The cycles of a failed order: their precedence, the limit on how many are
// recorded, the bound on the invocation paths listed, and the self-checks
// fed graphs, orders and cycles that are wrong.
#include "bind/order/bindo-validators.h"
#include "bindo_support.h"

#include <chrono>
#include <gmock/gmock.h>

namespace {

using namespace Bindo::Graphs;
using Test_Support::ALI_File;
using Test_Support::Header;

class Bindo_Cycles : public Test_Support::Bindo_Order_Test {
protected:
  // Five specs, each withing every other one with pragma Elaborate_All:
  // 84 elementary cycles.
  void Read_Complete_Graph() {
    // Each name yields one file, "N.ali", whose only unit line is for N's spec, so the closure has
    // five specs and no bodies.
    const char* Names[] = {"a", "b", "c", "d", "e"};
    std::vector<ALI_File> Files;
    for (const char* N : Names) {
      std::string Text = Header() + "U " + N + "%s " + N + ".ads\n";
      for (const char* W : Names) {
        // A unit never withs itself, so each file gets four with lines carrying EA, one per other
        // name, which gives 20 Elaborate_All with edges in all.
        if (std::string_view(W) != N) {
          Text += std::string("W ") + W + "%s " + W + ".ads " + W + ".ali EA\n";
        }
      }
      Files.push_back({std::string(N) + ".ali", Text});
    }
    Read_Closure(Files);
  }
};

// The 84 elementary cycles of the complete graph exceed the limit, so this checks both the cut-off
// and the order of what is kept.
TEST_F(Bindo_Cycles, RecordsAtMostSixtyFourCyclesInPrecedenceOrder) {
  Read_Complete_Graph();
  Build();
  // Discover_Cycles needs the graph, so it must follow Build.
  G->Discover_Cycles();
  // Exactly 64 of the 84 cycles are kept, so any cycle beyond the limit is dropped rather than
  // recorded.
  ASSERT_EQ(G->Number_Of_Cycles(), 64);
  // Each adjacent pair is compared with the later one first: ties are allowed, but a later cycle
  // must never rank above an earlier one.
  for (size_t I = 0; I + 1 < G->Cycles.size(); ++I) {
    EXPECT_NE(G->Compare_Cycle_Precedence(G->Cycles[I + 1], G->Cycles[I]),
              Precedence_Kind::HIGHER_PRECEDENCE)
        << I;
  }
  // The shortest come first; every path closes on itself.
  EXPECT_EQ(G->Length(G->Cycles.front()), 2);
  // Every edge in this graph is an Elaborate_All with edge, so every recorded cycle must be of the
  // Elaborate_All kind.
  for (LGC_Id C : G->Cycles) {
    EXPECT_EQ(G->Kind(C), Library_Cycle_Kind::ELABORATE_ALL_CYCLE);
    const std::vector<LGE_Id>& Path = G->Path(C);
    // The modulo wraps the last edge round to the first. For a two-edge path this checks edge 0
    // against edge 1 and edge 1 against edge 0, so the path must close on itself.
    for (size_t I = 0; I < Path.size(); ++I) {
      // Against the search direction: each edge's predecessor is the next
      // edge's successor.
      EXPECT_EQ(G->Predecessor(Path[I]), G->Successor(Path[(I + 1) % Path.size()]));
    }
  }
}

TEST_F(Bindo_Cycles, RanksByKindThenLengthThenInvocationEdges) {
  // x's spec carries EB and x's body withs y's spec, while y's spec withs x's spec with EA, so the
  // graph holds one Elaborate_Body edge and one Elaborate_All edge.
  Read_Closure({
      {"x.ali", Header() + "U x%b x.adb\nW y%s\nU x%s x.ads EB\n"},
      {"y.ali", Header() + "U y%s y.ads\nW x%s x.ads x.ali EA\n"},
  });
  Build();
  // The unit indexes follow the order of the unit lines in the closure: 1 is x's body, 2 is x's
  // spec and 3 is y's spec.
  const LGV_Id X_Body = G->Corresponding_Vertex(1);
  const LGV_Id X_Spec = G->Corresponding_Vertex(2);
  const LGV_Id Y_Spec = G->Corresponding_Vertex(3);
  const LGE_Id Body_Edge = G->Find_Edge(Y_Spec, X_Body); // Elaborate_Body
  const LGE_Id All_Edge = G->Find_Edge(X_Spec, Y_Spec);  // Elaborate_All
  ASSERT_TRUE(Present(Body_Edge) && Present(All_Edge));
  EXPECT_EQ(G->Cycle_Kind_Of(Body_Edge), Library_Cycle_Kind::ELABORATE_BODY_CYCLE);
  EXPECT_EQ(G->Cycle_Kind_Of(All_Edge), Library_Cycle_Kind::ELABORATE_ALL_CYCLE);
  // An Elaborate_Body edge ranks above an Elaborate_All edge, and that ranking decides the kind
  // order used below.
  EXPECT_EQ(G->Compare_Edge_Precedence(Body_Edge, All_Edge), Precedence_Kind::HIGHER_PRECEDENCE);

  // The second argument of Add_Cycle is the number of invocation edges, the first gives the kind,
  // and the list is the path.
  const LGC_Id More_Invocations = G->Add_Cycle(All_Edge, 2, {All_Edge, Body_Edge});
  const LGC_Id Fewer_Invocations = G->Add_Cycle(All_Edge, 1, {Body_Edge, All_Edge});
  const LGC_Id Shorter = G->Add_Cycle(All_Edge, 3, {All_Edge});
  const LGC_Id Body_Kind = G->Add_Cycle(Body_Edge, 9, {All_Edge, Body_Edge});
  // Cycles stays sorted as cycles are added. Body_Kind comes first despite its 9 invocation edges,
  // because kind ranks first. Shorter comes next because its single edge beats two, even though
  // its count is 3. Of the two two-edge cycles, the one with 1 invocation edge beats the one with
  // 2.
  EXPECT_THAT(G->Cycles,
              ::testing::ElementsAre(Body_Kind, Shorter, Fewer_Invocations, More_Invocations));
  // A path starts at its most significant edge.
  EXPECT_EQ(G->Path(Fewer_Invocations), (std::vector<LGE_Id>{All_Edge, Body_Edge}));
  // Body_Kind was given All_Edge first but its path is rotated to begin at Body_Edge, the edge
  // passed as its first argument.
  EXPECT_EQ(G->Path(Body_Kind), (std::vector<LGE_Id>{Body_Edge, All_Edge}));
}

// x's body and y's body call each other during their elaboration; x's
// records give full paths, and between x's elaboration and its call of y
// lie Layers layers of Width procedures, each calling all of the next.
std::vector<ALI_File> Dense_Calls(int Layers, int Width) {
  // L and W stand where a signature's line and column go, so each procedure is distinct, and
  // Sig(1, 1) is reported as declared at "x.adb":1:1.
  const auto Sig = [](int L, int W) {
    return "[p x " + std::to_string(L) + " " + std::to_string(W) + " none]";
  };
  std::string X = Header() + "U x%b x.adb\nW y%s\nU x%s x.ads\nG a f\n"
                             "G c b b b [x__elab x 1 1 none]\nG c Z s b [xf x 2 4 none]\n";
  // One construct line is written per procedure, Layers * Width in all.
  for (int L = 1; L <= Layers; ++L) {
    for (int W = 1; W <= Width; ++W) {
      X += "G c Z b b " + Sig(L, W) + "\n";
    }
  }
  // For each W there is a call from x's elaboration into layer 1 and a call from the last layer to
  // yf. Each procedure also calls every procedure of the next layer, so the path count is Width **
  // Layers: 4 ** 12 = 16,777,216, and 3 ** 2 = 9.
  for (int W = 1; W <= Width; ++W) {
    X += "G r c none [x__elab x 1 1 none] " + Sig(1, W) + "\n";
    X += "G r c none " + Sig(Layers, W) + " [yf y 2 4 none]\n";
    for (int L = 1; L < Layers; ++L) {
      for (int V = 1; V <= Width; ++V) {
        X += "G r c none " + Sig(L, W) + " " + Sig(L + 1, V) + "\n";
      }
    }
  }
  // y's elaboration calls xf, which closes the invocation cycle between the two bodies.
  return {
      {"x.ali", X},
      {"y.ali", Header() + "U y%b y.adb\nW x%s\nU y%s y.ads\n"
                           "G c b b b [y__elab y 1 1 none]\nG c Z s b [yf y 2 4 none]\n"
                           "G r c none [y__elab y 1 1 none] [xf x 2 4 none]\n"},
  };
}

TEST_F(Bindo_Cycles, ListsABoundedNumberOfInvocationPaths) {
  // 4 ** 12 paths lead from x's elaboration to y's body.
  Read_Closure(Dense_Calls(12, 4));
  // The time bound fails the test if the report walks all sixteen million paths instead of
  // stopping at the limit.
  const auto Start = std::chrono::steady_clock::now();
  EXPECT_THROW(Bindo::Elaborators::Order_Units(Order), Types::Unrecoverable_Error);
  EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::seconds(20));
  const std::string Report = Capture->Take();
  size_t Paths = 0;
  // Searching again from P + 1 counts each match once; the closing "paths omitted" line does not
  // contain "path " with a space, so only numbered path headers are counted.
  for (size_t P = Report.find("path "); P != std::string::npos; P = Report.find("path ", P + 1)) {
    ++Paths;
  }
  // Exactly 100 paths are listed, and the omission line that follows tells the reader that more
  // exist.
  EXPECT_EQ(Paths, 100u);
  EXPECT_THAT(Report, ::testing::HasSubstr("info:        path 100:\n"));
  EXPECT_THAT(Report, ::testing::HasSubstr("info:        further invocation paths omitted\n"));

  // A graph with fewer paths lists them all and says nothing more.
  TearDown();
  SetUp();
  Read_Closure(Dense_Calls(2, 3));
  EXPECT_THROW(Bindo::Elaborators::Order_Units(Order), Types::Unrecoverable_Error);
  const std::string All = Capture->Take();
  EXPECT_THAT(All, ::testing::HasSubstr("info:        path 9:\n"));
  EXPECT_THAT(All, ::testing::Not(::testing::HasSubstr("path 10:")));
  EXPECT_THAT(All, ::testing::Not(::testing::HasSubstr("omitted")));
  // The first listed path starts at x's elaboration and then calls p from layer 1, column 1.
  EXPECT_THAT(All, ::testing::HasSubstr("info:          elaboration of unit \"x (body)\"\n"
                                        "info:          call to subprogram \"p\" declared at "
                                        "\"x.adb\":1:1\n"));
}

// Returns the what() text of an Exception thrown by Check, or "no exception" when nothing is
// thrown, so a missing throw shows up as a mismatch in EXPECT_EQ; an exception of any other type
// escapes to the test.
template <typename Exception> std::string Failure_Of(const std::function<void()>& Check) {
  try {
    Check();
  } catch (const Exception& X) {
    return X.what();
  }
  return "no exception";
}

TEST_F(Bindo_Cycles, SelfChecksReportWhatIsWrong) {
  // The self-checks only run while -d_V is set.
  Debug::Debug_Flag_Underscore_V = true;
  Read_Closure({
      {"main.ali", Header() + "U main%b main.adb\nW pkg%s\n"},
      {"pkg.ali", Header() + "U pkg%b pkg.adb\nU pkg%s pkg.ads\n"},
  });
  Build();
  // The graph as built gives no error text, so every message below comes from the faults added
  // afterwards.
  EXPECT_EQ(Capture->Take(), "");
  const LGV_Id Main = G->Corresponding_Vertex(1);
  const LGV_Id Body = G->Corresponding_Vertex(2);
  const LGV_Id Spec = G->Corresponding_Vertex(3);

  // The library graph.
  G->Set_Corresponding_Item(Spec, No_Library_Graph_Vertex);
  const LGE_Id Invalid = G->Add_Edge(Main, Body, Library_Edge_Kind::NO_EDGE, false);
  const LGE_Id Temporary = G->Add_Edge(Body, Spec, Library_Edge_Kind::BODY_BEFORE_SPEC_EDGE, false);
  using namespace Bindo::Validators;
  EXPECT_EQ(Failure_Of<Library_Graph_Validators::Invalid_Library_Graph>(
                [&] { Library_Graph_Validators::Check_Graph(*G); }),
            "BINDO.VALIDATORS.LIBRARY_GRAPH_VALIDATORS.INVALID_LIBRARY_GRAPH");
  // The vertex error comes before the edge errors, and the two edge errors appear in the order the
  // edges were added.
  EXPECT_EQ(Capture->Take(), "ERROR: Validate_Library_Graph_Vertex\n"
                             "  library graph vertex (LGV_Id_" +
                                 std::to_string(int32_t(Spec)) +
                                 ") lacks Corresponding_Item\n\n"
                                 "ERROR: Validate_Library_Graph_Edge\n"
                                 "  library graph edge (LGE_Id_" +
                                 std::to_string(int32_t(Invalid)) +
                                 ") is not a valid edge\n\n"
                                 "ERROR: Validate_Library_Graph_Edge\n"
                                 "  library graph edge (LGE_Id_" +
                                 std::to_string(int32_t(Temporary)) +
                                 ") is a Body_Before_Spec edge\n\n");

  // The order: main twice, pkg%b missing.
  Order.Add_Item(3);
  Order.Add_Item(1);
  Order.Add_Item(1);
  EXPECT_EQ(Failure_Of<Elaboration_Order_Validators::Invalid_Elaboration_Order>(
                [&] { Elaboration_Order_Validators::Check_Order(Order); }),
            "BINDO.VALIDATORS.ELABORATION_ORDER_VALIDATORS.INVALID_ELABORATION_ORDER");
  EXPECT_EQ(Capture->Take(), "ERROR: Report_Spurious_Elaboration\n"
                             "unit (U_Id_1) name = main%b must not be elaborated\n"
                             "ERROR: Report_Missing_Elaboration\n"
                             "unit (U_Id_2) name = pkg%b must be elaborated\n");

  // The cycles: an edge twice in a path, an empty path, no kind.
  const LGE_Id With = G->Find_Edge(Spec, Main);
  // With appears three times in this path, so it is reported as repeated twice; Invalid sits
  // between its first two occurrences.
  const LGC_Id Repeated = G->Add_Cycle(With, 0, {With, Invalid, With, With});
  // A cycle with no edges is expected to draw two errors: one for having too few edges and one for
  // being a No_Cycle.
  const LGC_Id Empty = G->Add_Cycle(With, 0, {});
  EXPECT_EQ(
      Failure_Of<Cycle_Validators::Invalid_Cycle>([&] { Cycle_Validators::Check_Cycles(*G); }),
      "BINDO.VALIDATORS.CYCLE_VALIDATORS.INVALID_CYCLE");
  const std::string Text = Capture->Take();
  const std::string Repeat_Line = "  library graph edge (LGE_Id_" + std::to_string(int32_t(With)) +
                                  ") is repeated in cycle (LGC_Id_" +
                                  std::to_string(int32_t(Repeated)) + ")\n";
  size_t Repeats = 0;
  for (size_t P = Text.find(Repeat_Line); P != std::string::npos;
       P = Text.find(Repeat_Line, P + 1)) {
    ++Repeats;
  }
  EXPECT_EQ(Repeats, 2u);
  EXPECT_THAT(Text, ::testing::HasSubstr("  cycle (LGC_Id_" + std::to_string(int32_t(Empty)) +
                                         ") does not contain enough edges\n\n"));
  EXPECT_THAT(Text, ::testing::HasSubstr("  cycle (LGC_Id_" + std::to_string(int32_t(Empty)) +
                                         ") is a No_Cycle\n\n"));

  // Without -d_V nothing is checked.
  Debug::Debug_Flag_Underscore_V = false;
  Cycle_Validators::Check_Cycles(*G);
  Library_Graph_Validators::Check_Graph(*G);
  EXPECT_EQ(Capture->Take(), "");
}

} // namespace
