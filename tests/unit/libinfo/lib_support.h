// A fresh unit table over fresh source and node stores, with helpers that
// load sources and build the compilation-unit nodes of small units.
#pragma once

#include "core/capture.h"
#include "core/namet.h"
#include "core/opt.h"
#include "libinfo/lib.h"
#include "sources_support.h"
#include "tree/tree_support.h"

#include <gtest/gtest.h>
#include <string>

namespace Test_Support {

class Lib_Test : public Sources_Test {
protected:
  void SetUp() override {
    Sources_Test::SetUp();
    Clear_Store_Switches();
    Output::Initialize();
    Sinfo::Nodes::Initialize_Field_Lists();
    Einfo::Entities::Initialize_Field_Lists();
    Atree::Initialize();
    Nlists::Initialize_Lists();
    Sinfo::Utils::Initialize();
    Atree::Create_Reserved_Nodes();
    Lib::Elaborate_Body();
    Lib::Initialize();
    Reset_Lib_State();
  }
  void TearDown() override {
    Lib::Elaborate_Body();
    Reset_Lib_State();
    Opt::Comparison_Round_Limit = 8000;
    Opt::Mirkelan_Mode = false;
    Clear_Store_Switches();
    Sources_Test::TearDown();
  }
  static void Reset_Lib_State() {
    Lib::Current_Unit = Lib::Main_Unit;
    Lib::Front_End_State = Lib::Front_End_Phase::PARSING;
    Lib::Parsing_Main_Source = false;
    Lib::Main_Entity = Types::Empty;
    Lib::Store_Switches = true;
  }

  static Types::Name_Id Name(const std::string& Text) {
    return Namet::Find_Or_Add_Name_Of_Text(Text);
  }

  // Loads Contents as a source whose unit is U (-1 for none).
  Sinput::Source_File_Number Source(const std::string& Contents, Lib::Unit_Number U,
                                    const std::string& File = "src.adb") {
    const Sinput::Source_File_Number S = Load(Contents, File);
    Sinput::Set_Unit(S, U);
    return S;
  }

  static Types::Source_Ptr First(Sinput::Source_File_Number S) {
    return Sinput::First_Position_Of(S);
  }

  // Appends a unit named Unit_Name from source S: a compilation-unit node
  // at the start of S whose library item has kind Item_Kind. Returns its
  // number.
  static Lib::Unit_Number Add_Unit(const std::string& Unit_Name, Sinput::Source_File_Number S,
                                   Sinfo::Nodes::Node_Kind Item_Kind) {
    using namespace Sinfo::Nodes;
    const Types::Node_Id CU = Atree::Make_Node(N_COMPILATION_UNIT, First(S));
    Set_Unit(CU, Atree::Make_Node(Item_Kind, First(S)));
    Lib::Unit_Record R{};
    R.Unit_File = Sinput::File_Name(S);
    R.Source_Index = S;
    R.Unit_Node = CU;
    Lib::Units.Add_Item(R);
    Lib::Name_Unit(Lib::Units.Last(), Name(Unit_Name));
    return Lib::Units.Last();
  }
};

} // namespace Test_Support
