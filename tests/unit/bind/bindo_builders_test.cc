// The library graph as the builders make it from library information: the
// edges of every kind of with, the forced-order file, and the graph's own
// rules for pairs, deletions and components.
#include "bindo_support.h"

#include <cstdio>
#include <fstream>
#include <gmock/gmock.h>

namespace {

using namespace Bindo::Graphs;
using Test_Support::ALI_File;
using Test_Support::Header;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class Bindo_Builders : public Test_Support::Bindo_Test {
protected:
  // main%b withing as told; pkg with a body, spc a lone spec, sal%s the
  // interface of a stand-alone library.
  void Read_With_Closure(const std::string& With_Lines) {
    Read_Closure({
        {"main.ali", Header() + "U main%b main.adb\n" + With_Lines},
        {"pkg.ali", Header() + "U pkg%b pkg.adb\nU pkg%s pkg.ads\n"},
        {"spc.ali", Header() + "U spc%s spc.ads\n"},
        {"sal.ali", Header("SL") + "U sal%s sal.ads\n"},
    });
  }
};

struct With_Case {
  const char* Name;
  const char* With_Lines;
  bool* Flag;                     // set for the case, when not null
  std::vector<std::string> Edges; // after the spec-before-body edge of pkg
};

TEST_F(Bindo_Builders, EveryKindOfWithGivesItsEdges) {
  const With_Case Cases[] = {
      {"plain", "W pkg%s\n", nullptr, {"pkg%s -> main%b WITH_EDGE"}},
      {"Elaborate of a spec with a body",
       "W pkg%s pkg.ads pkg.ali E\n",
       nullptr,
       {"pkg%b -> main%b ELABORATE_EDGE", "pkg%s -> main%b ELABORATE_EDGE"}},
      {"Elaborate of a lone spec",
       "W spc%s spc.ads spc.ali E\n",
       nullptr,
       {"spc%s -> main%b ELABORATE_EDGE"}},
      {"Elaborate_All",
       "W pkg%s pkg.ads pkg.ali EA\n",
       nullptr,
       {"pkg%s -> main%b ELABORATE_ALL_EDGE"}},
      {"Elaborate_All under -d_a",
       "W pkg%s pkg.ads pkg.ali EA\n",
       &Debug::Debug_Flag_Underscore_a,
       {"pkg%s -> main%b WITH_EDGE"}},
      {"Elaborate under -d_e",
       "W pkg%s pkg.ads pkg.ali E\n",
       &Debug::Debug_Flag_Underscore_e,
       {"pkg%s -> main%b WITH_EDGE"}},
      {"Elaborate and Elaborate_All",
       "W pkg%s pkg.ads pkg.ali E EA\n",
       nullptr,
       {"pkg%b -> main%b ELABORATE_EDGE", "pkg%s -> main%b ELABORATE_EDGE"}},
      {"Elaborate and Elaborate_All under -d_e",
       "W pkg%s pkg.ads pkg.ali E EA\n",
       &Debug::Debug_Flag_Underscore_e,
       {"pkg%s -> main%b ELABORATE_ALL_EDGE"}},
      {"limited with", "Y pkg%s pkg.ads pkg.ali\n", nullptr, {}},
      {"unit not read", "W gone%s gone.ads gone.ali\n", nullptr, {}},
      {"stand-alone library interface", "W sal%s sal.ads sal.ali\n", nullptr, {}},
      {"desirable pragmas only",
       "W pkg%s pkg.ads pkg.ali AD ED\n",
       nullptr,
       {"pkg%s -> main%b WITH_EDGE"}},
  };
  for (const With_Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    TearDown();
    SetUp();
    // The flag is set after SetUp and before reading, so it is in force while the graph is built.
    if (C.Flag != nullptr) {
      *C.Flag = true;
    }
    Read_With_Closure(C.With_Lines);
    Build();
    // Every row starts with pkg's spec-before-body edge, which the expected list puts first.
    std::vector<std::string> Expected{"pkg%s -> pkg%b SPEC_BEFORE_BODY_EDGE"};
    Expected.insert(Expected.end(), C.Edges.begin(), C.Edges.end());
    EXPECT_THAT(Edges(), ElementsAreArray(Expected));
    // The stand-alone library's unit has no vertex.
    EXPECT_EQ(G->Number_Of_Vertices(), 4);
    // No row yields a body-before-spec edge.
    EXPECT_EQ(G->Library_Graph_Edge_Count(Library_Edge_Kind::BODY_BEFORE_SPEC_EDGE), 0);
  }
}

TEST_F(Bindo_Builders, SpecAndBodyShareAComponentWithoutTemporaryTraces) {
  Read_With_Closure("W pkg%s\n");
  Build();
  // Vertices follow read order: 1 main%b, 2 pkg%b, 3 pkg%s.
  const LGV_Id Main = G->Corresponding_Vertex(1);
  const LGV_Id Body = G->Corresponding_Vertex(2);
  const LGV_Id Spec = G->Corresponding_Vertex(3);
  EXPECT_EQ(G->Corresponding_Item(Body), Spec);
  EXPECT_EQ(G->Corresponding_Item(Spec), Body);
  EXPECT_EQ(G->Corresponding_Item(Main), No_Library_Graph_Vertex);
  EXPECT_EQ(G->Component(Body), G->Component(Spec));
  EXPECT_NE(G->Component(Main), G->Component(Spec));
  // Three components: main, the pkg pair, and spc.
  EXPECT_EQ(G->Number_Of_Components(), 3);
  // Only the with edge enters main's component; the pair's components wait
  // on nothing.
  EXPECT_EQ(G->Pending_Strong_Predecessors(G->Component(Main)), 1);
  EXPECT_EQ(G->Pending_Strong_Predecessors(G->Component(Spec)), 0);
  EXPECT_EQ(G->Pending_Strong_Predecessors(Spec), 0);
  // The body waits on its spec through the spec-before-body edge; the spec waits on nothing.
  EXPECT_EQ(G->Pending_Strong_Predecessors(Body), 1);
  // The pair is recorded only as spec to body and the count stays at that edge plus the with edge,
  // so computing the components left no edge between the pair.
  EXPECT_FALSE(G->Is_Recorded_Edge(Body, Spec));
  EXPECT_EQ(G->Number_Of_Edges(), 2);
}

TEST_F(Bindo_Builders, APairKeepsItsFirstEdge) {
  Read_With_Closure("W pkg%s\n");
  Build();
  const LGV_Id Main = G->Corresponding_Vertex(1);
  const LGV_Id Spec = G->Corresponding_Vertex(3);
  const LGE_Id With = G->Find_Edge(Spec, Main);
  ASSERT_TRUE(Present(With));
  // A second edge for a recorded pair is refused with an absent id, leaving the with edge's kind,
  // the counts and main's weak predecessors as they were.
  EXPECT_FALSE(Present(G->Add_Edge(Spec, Main, Library_Edge_Kind::INVOCATION_EDGE, false)));
  EXPECT_EQ(G->Kind(With), Library_Edge_Kind::WITH_EDGE);
  EXPECT_EQ(G->Library_Graph_Edge_Count(Library_Edge_Kind::INVOCATION_EDGE), 0);
  EXPECT_EQ(G->Pending_Weak_Predecessors(Main), 0);
  EXPECT_FALSE(G->Activates_Task(With));
  // A task activation marks the edge that is there.
  G->Add_Edge(Spec, Main, Library_Edge_Kind::INVOCATION_EDGE, true);
  EXPECT_TRUE(G->Activates_Task(With));
  EXPECT_EQ(G->Number_Of_Edges(), 2);

  // Deleting the edge clears its count, main's pending predecessor and the recorded pair, so the
  // pair then accepts a new edge of another kind.
  G->Delete_Edge(With);
  EXPECT_EQ(G->Library_Graph_Edge_Count(Library_Edge_Kind::WITH_EDGE), 0);
  EXPECT_EQ(G->Pending_Strong_Predecessors(Main), 0);
  EXPECT_FALSE(G->Is_Recorded_Edge(Spec, Main));
  EXPECT_TRUE(Present(G->Add_Edge(Spec, Main, Library_Edge_Kind::FORCED_EDGE, false)));
}

TEST_F(Bindo_Builders, ElaborateBodyPairsCountTogether) {
  Read_Closure({
      {"x.ali", Header() + "U x%b x.adb\nW y%s\nU x%s x.ads EB\n"},
      {"y.ali", Header() + "U y%s y.ads\n"},
  });
  Build();
  // Read order puts x%b first and x%s second.
  const LGV_Id Body = G->Corresponding_Vertex(1);
  const LGV_Id Spec = G->Corresponding_Vertex(2);
  EXPECT_TRUE(G->Is_Elaborate_Body_Pair(Spec, Body));
  EXPECT_EQ(G->Complementary_Vertex(Body, false), Spec);
  // Own 2 (spec and y) plus the spec's 0, less the spec-before-body edge.
  const auto Pending = G->Pending_Predecessors_For_Elaboration(Body);
  EXPECT_EQ(Pending.Strong, 1);
  EXPECT_EQ(G->Pending_Predecessors_For_Elaboration(Spec).Strong, 1);

  TearDown();
  SetUp();
  // With -d_b set before reading, the EB code on x's spec is ignored: the spec is no
  // Elaborate_Body vertex, the body has no complementary vertex, and the spec's strong count falls
  // to 0.
  Debug::Debug_Flag_Underscore_b = true;
  Read_Closure({
      {"x.ali", Header() + "U x%b x.adb\nW y%s\nU x%s x.ads EB\n"},
      {"y.ali", Header() + "U y%s y.ads\n"},
  });
  Build();
  EXPECT_FALSE(G->Is_Vertex_With_Elaborate_Body(G->Corresponding_Vertex(2)));
  EXPECT_EQ(G->Complementary_Vertex(G->Corresponding_Vertex(1), false), No_Library_Graph_Vertex);
  EXPECT_EQ(G->Pending_Predecessors_For_Elaboration(G->Corresponding_Vertex(2)).Strong, 0);
}

class Bindo_Forced : public Bindo_Builders {
protected:
  // Removes the order file before the base teardown runs.
  void TearDown() override {
    std::remove(Order_File.c_str());
    Bindo_Builders::TearDown();
  }
  void Use_Order_File(const std::string& Text) {
    // The temporary stream is flushed and closed at the end of the statement, before Build reads
    // the file.
    std::ofstream(Order_File) << Text;
    Opt::Elaboration_Order_File = Order_File;
  }
  // The process id in the name keeps parallel runs from sharing one file.
  const std::string Order_File =
      ::testing::TempDir() + "/order_" + std::to_string(::getpid()) + ".txt";
};

TEST_F(Bindo_Forced, ChainsTheNamedUnitsAndReportsTheOthers) {
  Read_Closure({
      {"main.ali", Header() + "U main%b main.adb\n"},
      {"pkg.ali", Header() + "U pkg%b pkg.adb\nU pkg%s pkg.ads\n"},
      {"spc.ali", Header() + "U spc%s spc.ads\n"},
      {"sal.ali", Header("SL") + "U sal%s sal.ads\n"},
      {"a-textio.ali", Header() + "U ada.text_io%s a-textio.ads\n"},
  });
  // Each accepted line is chained to the previous accepted one: ghost, the predefined unit and sal
  // are reported and skipped without breaking the chain, text after -- is ignored, and the
  // repeated spc is an error naming its first occurrence, leaving spc%s -> pkg%b and pkg%b ->
  // main%b.
  Use_Order_File("spc (spec)\n"
                 "ghost (body)\n"
                 "pkg (body)  -- comment\n"
                 "ada.text_io (spec)\n"
                 "sal (spec)\n"
                 "spc (spec)\n"
                 "main (body)\n");
  Build();
  EXPECT_EQ(Capture->Text(), "\"ghost%b\": not present; ignored\n"
                             "spc (spec) <-- pkg (body)\n"
                             "\"ada.text_io%s\": predefined unit ignored\n"
                             "\"sal%s\": not present; ignored\n"
                             "error: " +
                                 Order_File +
                                 ":6: duplicate unit name \"spc (spec)\" from line 1\n"
                                 "pkg (body) <-- main (body)\n");
  // Only the duplicate counts as an error; the skipped units are reports.
  EXPECT_EQ(Binderr::Error_Count, 1);
  EXPECT_THAT(Edges(), ElementsAre("pkg%s -> pkg%b SPEC_BEFORE_BODY_EDGE",
                                   "spc%s -> pkg%b FORCED_EDGE", "pkg%b -> main%b FORCED_EDGE"));
}

} // namespace
