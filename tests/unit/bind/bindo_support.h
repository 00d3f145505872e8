// Helpers for the tests of the graph-based elaboration order: a fixture
// that reads a closure of library information texts and builds the graphs,
// and readable images of the graphs and of the order.
#pragma once

#include "bind/order/bindo-augmentors.h"
#include "bind/order/bindo-builders.h"
#include "bind/order/bindo-elaborators.h"
#include "bind/order/bindo-units.h"
#include "core/capture.h"
#include "core/debug.h"
#include "core/namet.h"
#include "core/opt.h"
#include "libinfo/ali.h"
#include "libinfo/ali_support.h"
#include "libinfo/binderr.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Test_Support {

// One library information file of a closure.
struct ALI_File {
  std::string Name;
  std::string Text;
};

// The header lines every file starts with.
inline std::string Header(std::string_view Pragmas = "") {
  std::string H = "V \"zek\"\nP";
  if (!Pragmas.empty()) {
    H += " ";
    H += Pragmas;
  }
  return H + "\nRN\n";
}

class Bindo_Test : public ::testing::Test {
protected:
  void SetUp() override {
    Capture.emplace();
    Namet::Initialize();
    ALI::Initialize();
    Reset_Reader_Globals();
    Binderr::Reset_Counts();
    Reset_Switches();
  }
  void TearDown() override {
    IG.reset();
    G.reset();
    Bindo::Units::Finalize_Units();
    Reset_Switches();
    Reset_Reader_Globals();
    Capture.reset();
  }

  static void Reset_Switches() {
    for (bool* Flag :
         {&Debug::Debug_Flag_Underscore_a, &Debug::Debug_Flag_Underscore_b,
          &Debug::Debug_Flag_Underscore_e, &Debug::Debug_Flag_Underscore_A,
          &Debug::Debug_Flag_Underscore_I, &Debug::Debug_Flag_Underscore_L,
          &Debug::Debug_Flag_Underscore_S, &Debug::Debug_Flag_Underscore_T,
          &Debug::Debug_Flag_Underscore_C, &Debug::Debug_Flag_Underscore_P,
          &Debug::Debug_Flag_Underscore_V, &Debug::Debug_Flag_Underscore_t,
          &Opt::List_Elaboration_Order, &Opt::List_Elaboration_Dependencies, &Opt::List_Closure,
          &Opt::List_Closure_All, &Opt::Zero_Formatting, &Opt::Suppress_Info_Prefix}) {
      *Flag = false;
    }
    Opt::Elaboration_Order_File.reset();
  }

  void Read_Closure(const std::vector<ALI_File>& Files) {
    for (const ALI_File& F : Files) {
      ASSERT_NE(Read(F.Text, Strict, F.Name), 0) << F.Name;
    }
  }

  // Collects the units and builds both graphs, augmented, with components.
  void Build() {
    Bindo::Units::Initialize_Units();
    Bindo::Units::Collect_Units_To_Elaborate();
    G = Bindo::Builders::Make_Library_Graph();
    IG = Bindo::Builders::Make_Invocation_Graph(*G);
    Bindo::Augmentors::Add_Invocation_Edges(*IG);
    G->Find_Components();
  }

  // "pred -> succ KIND" for every edge, in graph order.
  std::vector<std::string> Edges() const {
    std::vector<std::string> Result;
    G->For_Each_Edge([&](Bindo::Graphs::LGE_Id E) {
      Result.push_back(Namet::Name_Text(G->Name(G->Predecessor(E))) + " -> " +
                       Namet::Name_Text(G->Name(G->Successor(E))) + " " +
                       std::string(Bindo::Graphs::Image(G->Kind(E))));
    });
    return Result;
  }

  // The unit names of an order.
  static std::vector<std::string> Names(const Bindo::Unit_Order& Order) {
    std::vector<std::string> Result;
    for (int32_t I = 1; I <= Order.Last(); ++I) {
      Result.push_back(Namet::Name_Text(ALI::Unit[Order[I]].Unit_Name));
    }
    return Result;
  }

  std::optional<Output_Capture> Capture;
  std::unique_ptr<Bindo::Graphs::Library_Graphs::Library_Graph> G;
  std::unique_ptr<Bindo::Graphs::Invocation_Graphs::Invocation_Graph> IG;
};

// The same with an order to fill.
class Bindo_Order_Test : public Bindo_Test {
protected:
  void SetUp() override {
    Bindo_Test::SetUp();
    Order.Init();
  }
  void TearDown() override {
    Order.Free_Storage();
    Bindo_Test::TearDown();
  }

  Bindo::Unit_Order Order{1, 16, 100, "Order"};
};

} // namespace Test_Support
