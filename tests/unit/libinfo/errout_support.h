// A fresh compiler-style writer over fresh source, node and unit stores,
// with helpers that make named entities and nodes at places of a source.
#pragma once

#include "core/debug.h"
#include "core/opt.h"
#include "libinfo/errout.h"
#include "libinfo/lib.h"
#include "messages_support.h"
#include "tree/tree_support.h"

#include <gtest/gtest.h>
#include <string>

namespace Test_Support {

// Fixture base for the compiler-message tests. SetUp builds empty node, list, entity and unit
// stores and opens a new message list in the analysing phase. TearDown puts back the options,
// debug flags and insertion arguments that these tests set.
class Errout_Test : public Messages_Test {
protected:
  void SetUp() override {
    Messages_Test::SetUp();
    Clear_Store_Switches();
    Sinfo::Nodes::Initialize_Field_Lists();
    Einfo::Entities::Initialize_Field_Lists();
    Atree::Initialize();
    Nlists::Initialize_Lists();
    Elists::Initialize();
    Aspects::Initialize();
    Sinfo::Utils::Initialize();
    Atree::Create_Reserved_Nodes();
    Lib::Elaborate_Body();
    Lib::Initialize();
    // Tests start in the analysing phase, where the parsing rule of one error per line does not
    // apply. TearDown returns to parsing.
    Lib::Front_End_State = Lib::Front_End_Phase::ANALYZING;
    Errout::Initialize();
    Errout::Start_Compiler_Messages();
    // Cleared so a message dropped before this test cannot decide the fate of a first
    // continuation.
    Erroutc::Previous_Dropped = false;
  }

  void TearDown() override {
    Lib::Elaborate_Body();
    Lib::Front_End_State = Lib::Front_End_Phase::PARSING;
    Opt::All_Errors_Mode = false;
    Opt::JSON_Output = false;
    Opt::Colour_Output = false;
    Opt::Front_End_Operation = Opt::Front_End_Mode::GENERATE_CODE;
    Opt::Warn_On_Unreferenced_Entity = false;
    Opt::Warn_On_Unreferenced_Formal = false;
    Opt::Ada_Language_Version = Opt::Language_Version::ADA_2012;
    Sinput::Main_File_Number = Sinput::No_Source_File;
    Debug::Debug_Flag_G = false;
    Debug::Debug_Flag_O = false;
    Debug::Debug_Flag_K = false;
    Debug::Debug_Flag_7 = false;
    // Insertion arguments are global, so they are cleared and a later test's template cannot pick
    // up a stale node, unit or qualification.
    Err_Vars::Msg_Node_1 = Err_Vars::Msg_Node_2 = Types::Empty;
    Err_Vars::Msg_Unit_1 = Err_Vars::Msg_Unit_2 = Types::No_Name;
    Err_Vars::Msg_Qual_Level = 0;
    Errout::Ignore_All_Errors(false);
    Clear_Store_Switches();
    Messages_Test::TearDown();
  }

  // An entity of kind E named Text at Loc.
  static Types::Node_Id Entity(const std::string& Text, Types::Source_Ptr Loc,
                               Einfo::Entities::Entity_Kind E = Einfo::Entities::E_VARIABLE) {
    // Made as a defining identifier, then given the entity kind E and the name Text.
    const Types::Node_Id N = Atree::Make_Entity(Sinfo::Nodes::N_DEFINING_IDENTIFIER, Loc);
    Atree::Change_Entity_Kind(N, E);
    Sinfo::Nodes::Set_Chars(N, N_Of(Text));
    return N;
  }

  // An identifier named Text at Loc denoting Ent.
  static Types::Node_Id Identifier(const std::string& Text, Types::Source_Ptr Loc,
                                   Types::Node_Id Ent = Types::Empty) {
    const Types::Node_Id N = Atree::Make_Node(Sinfo::Nodes::N_IDENTIFIER, Loc);
    Sinfo::Nodes::Set_Chars(N, N_Of(Text));
    Sinfo::Nodes::Set_Entity_Or_Associated_Node(N, Ent);
    return N;
  }

  static Types::Name_Id N_Of(const std::string& Text) {
    return Namet::Find_Or_Add_Name_Of_Text(Text);
  }

  // The text that Template expands to for a message flagged at P.
  static std::string Expand(std::string_view Template, Types::Source_Ptr P) {
    // The prescan classifies the template and sets its warning tag. Build_Message_Text then writes
    // the expansion that Message_Text returns.
    Erroutc::Prescan_Message(Template);
    Errout::Build_Message_Text(Template, P);
    return std::string(Erroutc::Message_Text());
  }
};

} // namespace Test_Support
