// A fresh node store for each test: field lists, store, node and element
// lists, aspect tables and the reserved nodes, with every debug switch of
// the store cleared.
#pragma once

#include "core/debug.h"
#include "core/err_vars.h"
#include "core/opt.h"
#include "core/output.h"
#include "core/types.h"
#include "core/uintp.h"
#include "tree/aspects.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/elists.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree/sinfo-utils.h"
#include "tree/stand.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace Test_Support {

inline void Clear_Store_Switches() {
  Debug::Debug_Flag_n = false;
  Debug::Debug_Flag_Underscore_v = false;
  Atree::Node_Access_Validation = false;
  Atree::Node_Write_Validation = false;
  Atree::Slot_Read_Validation = false;
  Atree::Slot_Write_Validation = false;
  Sinfo::Utils::Watch_Node = -1;
  Opt::Ghost_Policy_Mode = 0;
  Opt::Move_Call_Actuals_On_Copy = false;
  Err_Vars::Serious_Errors = 0;
  Err_Vars::Run_Time_Violations = 0;
  for (auto& E : Stand::Standard_Entity_Table) {
    E = Types::Empty;
  }
  Stand::Error_Type_Entity = Types::Empty;
  Stand::Excluded_String_Type = Types::Empty;
}

class Tree_Test : public ::testing::Test {
protected:
  void SetUp() override {
    Clear_Store_Switches();
    Output::Initialize();
    Uintp::Initialize();
    Sinfo::Nodes::Initialize_Field_Lists();
    Einfo::Entities::Initialize_Field_Lists();
    Atree::Initialize();
    Nlists::Initialize_Lists();
    Elists::Initialize();
    Aspects::Initialize();
    Sinfo::Utils::Initialize();
    Atree::Create_Reserved_Nodes();
  }
  void TearDown() override { Clear_Store_Switches(); }
};

// The message of the Types::Assertion_Failure (or Program_Error) that Action
// raises, or "no failure".
template <typename Exception = Types::Assertion_Failure>
std::string Failure_Of(const std::function<void()>& Action) {
  try {
    Action();
  } catch (const Exception& E) {
    return E.what();
  }
  return "no failure";
}

inline bool Starts_With(const std::string& S, std::string_view Prefix) {
  return S.compare(0, Prefix.size(), Prefix) == 0;
}

} // namespace Test_Support
