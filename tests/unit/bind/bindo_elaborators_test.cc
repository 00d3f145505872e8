// The elaboration loop and its driver: the orders that the precedence rules
// pin down, the dynamic model's weak picks, and the failures.
#include "bindo_support.h"

#include <gmock/gmock.h>

namespace {

using namespace Bindo::Graphs;
using Bindo::Elaborators::Order_Outcome;
using Test_Support::ALI_File;
using Test_Support::Header;
using ::testing::ElementsAreArray;

class Bindo_Elaborators : public Test_Support::Bindo_Order_Test {
protected:
  // Builds the graph and runs only the elaboration loop, returning its outcome instead of
  // reporting or throwing.
  Order_Outcome Order_Graph() {
    Build();
    return Bindo::Elaborators::Order_Library_Graph(*G, Order);
  }
};

// x has Elaborate_Body; each body's elaboration calls a function of the
// other body; x's body withs y and y's body withs x.
std::vector<ALI_File> Mutual_Calls(std::string_view Dynamic) {
  // Dynamic is appended to each unit line; the cases pass "DE" for dynamically elaborated bodies
  // and an empty string for static ones.
  const std::string DE(Dynamic);
  return {
      {"x.ali", Header() + "U x%b x.adb " + DE + "\nW y%s\nU x%s x.ads EB " + DE +
                    "\nG c b b b [x__elab x 1 1 none]\nG c Z b b [xf x 2 4 none]\n"
                    "G r c none [x__elab x 1 1 none] [yf y 2 4 none]\n"},
      {"y.ali", Header() + "U y%b y.adb " + DE + "\nW x%s\nU y%s y.ads " + DE +
                    "\nG c b b b [y__elab y 1 1 none]\nG c Z b b [yf y 2 4 none]\n"
                    "G r c none [y__elab y 1 1 none] [xf x 2 4 none]\n"},
  };
}

struct Order_Case {
  const char* Name;
  std::vector<ALI_File> Files;
  // Debug switch to raise for this case, or null.
  bool* Flag;
  Order_Outcome Outcome;
  std::vector<std::string> Order; // when the outcome is ORDER_OK
};

TEST_F(Bindo_Elaborators, FollowsThePrecedenceRules) {
  // The expected order in the second case puts the predefined ada.text_io first, then the
  // preelaborated b (PU) and c (PR), then a by name, and main last. The "nothing to elaborate"
  // case reads a library whose header carries SL, and it yields ORDER_OK with an empty order.
  const Order_Case Cases[] = {
      {"spec, body, then the main that withs them",
       {{"main.ali", Header() + "U main%b main.adb\nW pkg%s\n"},
        {"pkg.ali", Header() + "U pkg%b pkg.adb\nU pkg%s pkg.ads\n"}},
       nullptr,
       Order_Outcome::ORDER_OK,
       {"pkg%s", "pkg%b", "main%b"}},
      {"predefined, then preelaborated, then by name",
       {{"main.ali", Header() + "U main%b main.adb\nW b%s\nW a%s\nW c%s\nW ada.text_io%s\n"},
        {"a.ali", Header() + "U a%s a.ads\n"},
        {"b.ali", Header() + "U b%s b.ads PU\n"},
        {"c.ali", Header() + "U c%s c.ads PR\n"},
        {"a-textio.ali", Header() + "U ada.text_io%s a-textio.ads\n"}},
       nullptr,
       Order_Outcome::ORDER_OK,
       {"ada.text_io%s", "b%s", "c%s", "a%s", "main%b"}},
      {"a spec whose body is ready is followed by it",
       {{"main.ali", Header() + "U main%b main.adb\nW a%s\nW b%s\n"},
        {"a.ali", Header() + "U a%s a.ads\n"},
        {"b.ali", Header() + "U b%b b.adb\nU b%s b.ads\n"}},
       nullptr,
       Order_Outcome::ORDER_OK,
       {"a%s", "b%s", "b%b", "main%b"}},
      {"Elaborate_Body body that withs a unit withing its spec",
       {{"x.ali", Header() + "U x%b x.adb\nW z%s\nU x%s x.ads EB\n"},
        {"z.ali", Header() + "U z%s z.ads\nW x%s\n"}},
       nullptr,
       Order_Outcome::ORDER_HAS_CIRCULARITY,
       {}},
      {"the same with Elaborate_Body ignored",
       {{"x.ali", Header() + "U x%b x.adb\nW z%s\nU x%s x.ads EB\n"},
        {"z.ali", Header() + "U z%s z.ads\nW x%s\n"}},
       &Debug::Debug_Flag_Underscore_b,
       Order_Outcome::ORDER_OK,
       {"x%s", "z%s", "x%b"}},
      {"mutual calls between dynamically elaborated bodies",
       Mutual_Calls("DE"),
       nullptr,
       Order_Outcome::ORDER_OK,
       {"y%s", "x%s", "x%b", "y%b"}},
      {"mutual calls between statically elaborated bodies",
       Mutual_Calls(""),
       nullptr,
       Order_Outcome::ORDER_HAS_CIRCULARITY,
       {}},
      {"Elaborate_All between two bodies",
       {{"a.ali", Header() + "U a%b a.adb\nW b%s b.ads b.ali EA\nU a%s a.ads\n"},
        {"b.ali", Header() + "U b%b b.adb\nW a%s a.ads a.ali EA\nU b%s b.ads\n"}},
       nullptr,
       Order_Outcome::ORDER_HAS_ELABORATE_ALL_CIRCULARITY,
       {}},
      {"nothing to elaborate",
       {{"sal.ali", Header("SL") + "U sal%s sal.ads\n"}},
       nullptr,
       Order_Outcome::ORDER_OK,
       {}},
  };
  for (const Order_Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    TearDown();
    SetUp();
    // The flag is raised after the fresh SetUp and before the closure is read.
    if (C.Flag != nullptr) {
      *C.Flag = true;
    }
    Read_Closure(C.Files);
    EXPECT_EQ(Order_Graph(), C.Outcome);
    // The order is compared only on success; after a circularity its contents are not checked.
    if (C.Outcome == Order_Outcome::ORDER_OK) {
      EXPECT_THAT(Names(Order), ElementsAreArray(C.Order));
    }
  }
}

TEST_F(Bindo_Elaborators, WeakPickTakesTheSpecOfAnElaborateBodyPair) {
  Read_Closure(Mutual_Calls("DE"));
  Build();
  const LGV_Id X_Body = G->Corresponding_Vertex(1);
  const LGV_Id X_Spec = G->Corresponding_Vertex(2);
  // Unit 4 is y's spec, because the unit lines run x body, x spec, y body, y spec.
  const LGV_Id Y_Spec = G->Corresponding_Vertex(4);
  // Once y's spec is elaborated the pair waits on one invocation edge.
  G->Set_In_Elaboration_Order(Y_Spec);
  for (LGE_Id E : G->Edges_To_Successors(Y_Spec)) {
    G->Decrement_Pending_Predecessors(G->Successor(E), E);
  }
  // With only the invocation edge left pending, both x vertices can be picked weakly, and the weak
  // comparison must prefer the spec over the body.
  ASSERT_TRUE(G->Is_Weakly_Elaborable_Vertex(X_Body));
  ASSERT_TRUE(G->Is_Weakly_Elaborable_Vertex(X_Spec));
  EXPECT_EQ(Bindo::Elaborators::Compare_Weak_Precedence(*G, X_Spec, X_Body),
            Precedence_Kind::HIGHER_PRECEDENCE);
  EXPECT_EQ(Bindo::Elaborators::Compare_Weak_Precedence(*G, X_Body, X_Spec),
            Precedence_Kind::LOWER_PRECEDENCE);
  // The general vertex comparison gives the same answer as the weak one for this pair.
  EXPECT_EQ(Bindo::Elaborators::Compare_Vertex_Precedence(*G, X_Spec, X_Body),
            Precedence_Kind::HIGHER_PRECEDENCE);
}

TEST_F(Bindo_Elaborators, DriverSetsPositionsOrFailsTheRun) {
  Read_Closure({{"main.ali", Header() + "U main%b main.adb\nW pkg%s\n"},
                {"pkg.ali", Header() + "U pkg%b pkg.adb\nU pkg%s pkg.ads\n"}});
  // Listing the order prints one line per unit, in the plain format that the expected text shows.
  Opt::List_Elaboration_Order = true;
  Opt::Zero_Formatting = true;
  Bindo::Elaborators::Order_Units(Order);
  EXPECT_EQ(Capture->Text(), "pkg (spec)\npkg (body)\nmain (body)\n");
  // Positions start at 1, in elaboration order: pkg%s (unit 3) first and main%b (unit 1) last.
  EXPECT_EQ(ALI::Unit[3].Elab_Position, 1);
  EXPECT_EQ(ALI::Unit[2].Elab_Position, 2);
  EXPECT_EQ(ALI::Unit[1].Elab_Position, 3);

  TearDown();
  SetUp();
  Read_Closure(Mutual_Calls(""));
  // On a circularity the driver throws after reporting one error, and no unit gets a position, so
  // every position stays 0.
  EXPECT_THROW(Bindo::Elaborators::Order_Units(Order), Types::Unrecoverable_Error);
  EXPECT_EQ(Binderr::Error_Count, 1);
  for (ALI::Unit_Entry_Index U = 1; U <= ALI::Last_Unit_Entry(); ++U) {
    EXPECT_EQ(ALI::Unit[U].Elab_Position, 0);
  }
}

} // namespace

namespace {

TEST_F(Bindo_Elaborators, TracesItsDecisions) {
  Read_Closure({{"main.ali", Header() + "U main%b main.adb\nW pkg%s\n"},
                {"pkg.ali", Header() + "U pkg%b pkg.adb\nU pkg%s pkg.ads\n"}});
  // -d_T traces the elaboration loop.
  Debug::Debug_Flag_Underscore_T = true;
  Bindo::Elaborators::Order_Units(Order);
  const std::string Trace = Capture->Take();
  // Step 0 sorts the vertices, each step elaborates a component; every
  // line carries the step, vertices their name and counts.
  for (const char* Line :
       {"   0: add elaborable vertex (LGV_Id_", "   0: add waiting vertex (LGV_Id_",
        "   0:   name = pkg%s\n", "   0:   pending strong predecessors:      0\n",
        "   1: elaborable vertices: 1\n", "   1:   elaborable vertex (LGV_Id_",
        "   1: waiting vertices: 2\n", "   1: elaborating component (Comp_Id_",
        "   1:   elaborating vertex (LGV_Id_", "   1:     updating successor (LGV_Id_",
        "   1:       add elaborable component successor (LGV_Id_",
        "   1:       add elaborable successor (LGV_Id_", "   2: elaborating component (Comp_Id_"}) {
    EXPECT_THAT(Trace, ::testing::HasSubstr(Line));
  }
  // The last step finds nothing to pick.
  EXPECT_TRUE(Trace.ends_with("   3: elaborable vertices: 0\n   3: waiting vertices: 0\n"));
}

TEST_F(Bindo_Elaborators, TracesTheCycleSearch) {
  Read_Closure({
      {"a.ali", Header() + "U a%b a.adb\nW b%s b.ads b.ali EA\nU a%s a.ads\n"},
      {"b.ali", Header() + "U b%b b.adb\nW a%s a.ads a.ali EA\nU b%s b.ads\n"},
  });
  // -d_t traces the components and the cycles found while the order fails.
  Debug::Debug_Flag_Underscore_t = true;
  EXPECT_THROW(Bindo::Elaborators::Order_Units(Order), Types::Unrecoverable_Error);
  const std::string Trace = Capture->Take();
  for (const char* Line :
       {"\ncomponent (Comp_", "\n  library graph vertex (LGV_Id_",
        "\n    Unit (U_Id_1) name = a%b\n", "\n    library graph edge (LGE_Id_",
        "\n      kind = ELABORATE_ALL_EDGE\n", "\n      Predecessor (LGV_Id_",
        "\n      Successor   (LGV_Id_", "  cycle (LGC_Id_", "  kind = ELABORATE_ALL_CYCLE\n",
        "  invocation edges = 0\n", "  length: 2\n"}) {
    // The trace is expected to show a two-edge Elaborate_All cycle with no invocation edges,
    // matching the a/b circle.
    EXPECT_THAT(Trace, ::testing::HasSubstr(Line));
  }
}

} // namespace
