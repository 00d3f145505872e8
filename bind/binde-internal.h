// State shared by the units of the legacy elaboration order.
#pragma once

#include "bind/binde.h"
#include "core/table.h"
#include "libinfo/ali.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Binde {

using ALI::Unit_Entry_Index;
using Types::Name_Id;

// Why one unit must be elaborated before another.
enum class Succ_Reason : uint8_t {
  WITHED,
  FORCED,
  ELAB,
  ELAB_ALL,
  ELAB_ALL_DESIRABLE,
  ELAB_DESIRABLE,
  SPEC_FIRST
};

struct Unit_Node_Record {
  int32_t Successors; // first link of this unit as Before_Unit, newest first
  int32_t Num_Pred;   // links to this unit from units not yet chosen
  Unit_Entry_Index Next_No_Pred;
  bool Visited;
  int32_t Chosen_Position; // 0: not chosen
  Unit_Entry_Index SCC_Root;
  int32_t SCC_Num_Pred; // on a root: links into its component still pending
};

struct Successor_Link {
  Unit_Entry_Index Before_Unit;
  Unit_Entry_Index After_Unit;
  int32_t Next_Link;
  Succ_Reason Reason;
  bool Via_Elaborate_Body;
  Unit_Entry_Index Origin_Unit;
  int32_t Chain; // first entry of its Elaborate_All chain, 0: none
};

struct Elab_All_Entry {
  Name_Id Withed_Name;
  int32_t Next_Entry;
};

extern constinit Table::Table<Unit_Node_Record, Unit_Entry_Index> UNR;
extern constinit Table::Table<Successor_Link, int32_t> Succ;
extern constinit Table::Table<Elab_All_Entry, int32_t> Elab_All_Entries;

// The members of each component, indexed by its root (empty elsewhere).
extern std::vector<std::vector<Unit_Entry_Index>> SCC_Members;

extern Unit_Entry_Index No_Pred_Head;
extern int32_t Units_Left;
extern int32_t Units_Chosen;
extern Unit_Entry_Index Current_Unit;
extern bool SCC_Mode;
extern bool SCC_Order_Failed;

// Dependencies and components.
void Initialize_Tables();
void Add_Link(Unit_Entry_Index Before, Unit_Entry_Index After, Succ_Reason Reason, int32_t Chain);
void Build_Dependencies();
void Add_Elaborate_All_Links(Unit_Entry_Index Before, Unit_Entry_Index After, Succ_Reason Reason,
                             int32_t Chain);
int32_t New_Elaborate_All_Entry(Name_Id Withed_Name, int32_t Next_Entry);
void Read_Forced_Order();
void Compute_SCCs();
void Check_Elaborate_All_In_SCC();
void Choose(Bindo::Unit_Order& Order, Unit_Entry_Index U, std::string_view Message);

// The unit a unit name names in the closure, 0 when none.
Unit_Entry_Index Unit_Of(Name_Id Unit_Name);

// The list of units with no pending predecessor, highest id first.
void Build_No_Pred_List();

// Choice, diagnosis and listings.
bool Better_Choice(Unit_Entry_Index U1, Unit_Entry_Index U2);
[[noreturn]] void Diagnose_Elaboration_Problem(Bindo::Unit_Order& Order);
void Explain_Link(int32_t Link);
void List_Dependencies();
void List_Order(const Bindo::Unit_Order& Order, std::string_view Title);
void List_Closure(const Bindo::Unit_Order& Order);

// The unit name with its kind, through Output, without a line end.
void Write_Unit(Unit_Entry_Index U);

} // namespace Binde
