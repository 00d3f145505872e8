/*
 * Owns the node store: node headers in Node_Offsets, dynamic slots in Slots, originals in
 * Orig_Nodes, overflowed parenthesis counts in Paren_Counts, and the hooks other units register.
 * Words 0 to 2 of a node sit in its header entry and word K from 3 on in Slots[Offset + K].
 * Creating a node therefore appends one header entry, a run of slots and an Orig_Nodes entry that
 * makes the node its own original. Initialize resets all of this and builds the field sets, after
 * which Create_Reserved_Nodes must make Empty and Error the first two nodes. Reads and writes pass
 * through checks that run only while their validation switch is set.
 */
#include "tree/atree.h"

#include "core/err_vars.h"
#include "core/opt.h"
#include "tree/atree-internal.h"
#include "tree/einfo-entities.h"
#include "tree/nlists.h"
#include "tree/sinfo-nodes.h"
#include "tree/sinfo-utils.h"

#include <string>

namespace Atree {

using namespace Sinfo::Nodes;
using Types::Empty;

namespace Internal {

constinit Table::Table<Node_Header, Node_Id> Node_Offsets(0, 500'000, 100, "Node_Offsets");
constinit Table::Table<uint32_t, int32_t> Slots(1, 2'000'000, 100, "Slots");
constinit Table::Table<Node_Id, Node_Id> Orig_Nodes(0, 500'000, 100, "Orig_Nodes");
constinit Table::Table<Node_Id, int32_t> Parents_Stack(1, 256, 100, "Parents_Stack");
constinit Table::Table<Paren_Count_Entry, int32_t> Paren_Counts(0, 10, 200, "Paren_Counts");

// Each hook may be set once after Initialize; the setters check that it is still null.
Report_Proc Report_Hook = nullptr;
Report_Proc Rewrite_Hook = nullptr;
Ghost_Proc Ghost_Hook = nullptr;

} // namespace Internal

using namespace Internal;

namespace {

// Allocate_Node copies this into the source flag of each new node.
bool New_Nodes_From_Source = false;

// Clears a validation switch for the duration of its check and sets it
// back only when the check has passed.
class Validation_Scope {
public:
  // While a check runs its switch is false, so nested calls to the same check return at once; a
  // failing check throws and leaves the switch off.
  explicit Validation_Scope(bool& Switch) : Flag(Switch) { Flag = false; }
  void Passed() { Flag = true; }

private:
  bool& Flag;
};

} // namespace

[[noreturn]] void Failed_Precondition(const char* Unit, int Line) {
  throw Types::Assertion_Failure(std::string("failed precondition from ") + Unit + ":" +
                                 std::to_string(Line));
}

[[noreturn]] void Failed_Assertion(const char* Unit, int Line) {
  throw Types::Assertion_Failure(std::string(Unit) + ":" + std::to_string(Line));
}

[[noreturn]] void Raise_Program_Error(const char* Unit, int Line) {
  throw Program_Error(std::string(Unit) + ":" + std::to_string(Line));
}

void Initialize() {
  Node_Offsets.Reset_Table();
  Slots.Reset_Table();
  Orig_Nodes.Reset_Table();
  Parents_Stack.Reset_Table();
  Paren_Counts.Reset_Table();
  Report_Hook = nullptr;
  Rewrite_Hook = nullptr;
  Ghost_Hook = nullptr;
  New_Nodes_From_Source = false;
  Latest_Located_Node = Empty;
  Nodes_Locked = false;
  Clear_Access_Counts();
  Build_Field_Sets();
}

// ---------------------------------------------------------------------------
// Creation

Node_Id Allocate_Node(Node_Kind Kind) {
  Node_Offsets.Append_Slot();
  const Node_Id New = Node_Offsets.Last();
  const int32_t D = Allocation_Size(Kind);
  const int32_t Old = Slots.Last();
  Slots.Set_Last_Index(Old + D);
  // Example: Slots.Last() = 10 and D = 4 give slots 11 to 14 with Offset 8, so word 3 is
  // Slots[11].
  Node_Offsets[New].Offset = Old - 2;
  Zero_Slots(Old + 1, Old + D);
  // The header is zeroed before the kind is set, since Set_Initial_Kind requires a zero kind byte;
  // every other field starts at zero.
  Zero_Header(New);
  Set_Initial_Kind(New, Kind);
  Orig_Nodes.Add_Item(New);
  Set_Flag(New, F_COMES_FROM_SOURCE, New_Nodes_From_Source);
  Nlists::Extend_Link_Tables(New);
  if (Report_Hook != nullptr) {
    // For a freshly made node the hook gets Empty as the source.
    Report_Hook(New, Empty);
  }
  return New;
}

Node_Id Make_Node(Node_Kind Kind, Source_Ptr Loc) {
  VURL_CHECK(!Defining_Kinds.Contains(Kind), "atree");
  const Node_Id N = Allocate_Node(Kind);
  VURL_CHECK(Orig_Nodes[Node_Offsets.Last()] == Node_Offsets.Last(), "atree");
  Set_Sloc(N, Loc);
  // Latest_Located_Node tracks the newest node made while the source default is on and with a
  // non-negative location.
  if (New_Nodes_From_Source && Loc >= 0) {
    Latest_Located_Node = N;
  }
  Mark_Ghost_If_Needed(N);
  Sinfo::Utils::Trace_New_Node(N);
  return N;
}

Entity_Id Make_Entity(Node_Kind Kind, Source_Ptr Loc) {
  VURL_CHECK(Defining_Kinds.Contains(Kind), "atree");
  const Entity_Id N = Allocate_Node(Kind);
  VURL_CHECK(Orig_Nodes[Node_Offsets.Last()] == Node_Offsets.Last(), "atree");
  // Make_Entity records the latest node before setting Sloc and Make_Node after, but both leave
  // the same state.
  if (New_Nodes_From_Source && Loc >= 0) {
    Latest_Located_Node = N;
  }
  Set_Sloc(N, Loc);
  Mark_Ghost_If_Needed(N);
  Sinfo::Utils::Trace_New_Node(N);
  return N;
}

void Mark_Ghost_If_Needed(Node_Id N) {
  // Only modes 1 and 2 act. Mode 1 marks entities as checked ghost. Mode 2 marks entities as
  // ignored ghost, marks any node as an ignored ghost node and calls the ghost hook.
  switch (Opt::Ghost_Policy_Mode) {
  case 1:
    if (Raw_Is_Entity(N)) {
      Einfo::Entities::Set_Is_Checked_Ghost_Entity(N, true);
    }
    break;
  case 2:
    if (Raw_Is_Entity(N)) {
      Einfo::Entities::Set_Is_Ignored_Ghost_Entity(N, true);
    }
    Set_Is_Ignored_Ghost_Node(N, true);
    if (Ghost_Hook != nullptr) {
      Ghost_Hook(N);
    }
    break;
  default:
    break;
  }
}

void Create_Reserved_Nodes() {
  // This must run right after Initialize: the checks require the first node to be Types::Empty and
  // the second to be Types::Error, which is made with Error_Posted set.
  const Node_Id E = Make_Node(N_EMPTY, Types::No_Location);
  Set_Chars(E, Types::No_Name);
  VURL_CHECK(E == Types::Empty, "atree");
  const Node_Id Err = Make_Node(N_ERROR, Types::No_Location);
  Set_Chars(Err, Types::Error_Name);
  Set_Error_Posted(Err, true);
  VURL_CHECK(Err == Types::Error, "atree");
}

void Set_Report_Hook(Report_Proc Hook) {
  VURL_CHECK(Report_Hook == nullptr, "atree");
  Report_Hook = Hook;
}

void Set_Rewrite_Hook(Report_Proc Hook) {
  VURL_CHECK(Rewrite_Hook == nullptr, "atree");
  Rewrite_Hook = Hook;
}

void Set_Ghost_Hook(Ghost_Proc Hook) {
  VURL_CHECK(Ghost_Hook == nullptr, "atree");
  Ghost_Hook = Hook;
}

void Report_Change(Node_Id Target, Node_Id Source) {
  if (Report_Hook != nullptr) {
    Report_Hook(Target, Source);
  }
}

bool Default_Comes_From_Source() {
  return New_Nodes_From_Source;
}

void Set_Default_Comes_From_Source(bool Value) {
  New_Nodes_From_Source = Value;
}

// ---------------------------------------------------------------------------
// Sizes and slots

bool Is_Entity_Node(Node_Id N) {
  // Unlike Raw_Is_Entity, this reads the kind through Nkind.
  return Defining_Kinds.Contains(Nkind(N));
}

bool Is_Allocated(Node_Id N) {
  return N <= Node_Offsets.Last();
}

Node_Id Last_Node_Id() {
  return Node_Offsets.Last();
}

int32_t Size_In_Slots(Node_Id N) {
  const Node_Kind K = Raw_Kind(N);
  VURL_CHECK(K != N_UNUSED_AT_START, "atree");
  VURL_CHECK(K < Number_Of_Node_Kinds, "atree");
  // The size includes the three header words, and every entity kind takes Entity_Size.
  // Dynamic_Slot_Count and Allocation_Size subtract those three words.
  return Defining_Kinds.Contains(K) ? Entity_Size : Node_Kind_Size[K];
}

int32_t Dynamic_Slot_Count(Node_Id N) {
  return Size_In_Slots(N) - 3;
}

int32_t Allocation_Size(Node_Kind Kind) {
  return Defining_Kinds.Contains(Kind) ? Entity_Size - 3 : Node_Kind_Size[Kind] - 3;
}

int32_t Node_Allocation_Size(Node_Id N) {
  return Allocation_Size(Raw_Kind(N));
}

uint32_t Node_Slot(Node_Id N, int32_t K) {
  Check_Slot_Read(N, K);
  return Word(N, K);
}

// Every store into a node is a node write: the node-write validation checks
// it on its own switch, besides the slot-write validation.
void Set_Node_Slot(Node_Id N, int32_t K, uint32_t Value) {
  Check_Node_Write(N);
  Check_Slot_Write(N, K);
  Word(N, K) = Value;
}

uint32_t Raw_Slot(Node_Id N, int32_t K) {
  return Word(N, K);
}

void Set_Raw_Slot(Node_Id N, int32_t K, uint32_t Value) {
  Word(N, K) = Value;
}

int32_t Slot_Offset(Node_Id N) {
  return Node_Offsets[N].Offset;
}

int32_t First_Dynamic_Slot(Node_Id N) {
  return Node_Offsets[N].Offset + 3;
}

int32_t Last_Slot_Index(Node_Id N) {
  // Example: Offset 8 and a size of 7 give a last index of 14.
  return Node_Offsets[N].Offset + Size_In_Slots(N) - 1;
}

int32_t Slots_Last() {
  return Slots.Last();
}

Node_Id Next_Node_Id() {
  // Only a header entry is appended. The caller must reserve slots, set Offset and extend
  // Orig_Nodes, as Clone_Node does.
  Node_Offsets.Append_Slot();
  return Node_Offsets.Last();
}

int32_t Reserve_Slots(int32_t Count) {
  const int32_t Old = Slots.Last();
  Slots.Set_Last_Index(Old + Count);
  // The reserved slots are not zeroed, and the first new index is returned.
  return Old + 1;
}

void Move_Slots(int32_t From, int32_t To, int32_t Count) {
  if (Count <= 0) {
    return;
  }
  VURL_CHECK(From != To, "atree");
  // The copy direction follows the overlap. Example: From 10, To 12 and Count 5 copy backwards, so
  // slots 12 to 14 are read before they are overwritten.
  if (To < From) {
    for (int32_t I = 0; I < Count; ++I) {
      Slots[To + I] = Slots[From + I];
    }
  } else {
    for (int32_t I = Count - 1; I >= 0; --I) {
      Slots[To + I] = Slots[From + I];
    }
  }
}

void Zero_Slots(int32_t First, int32_t Last) {
  for (int32_t I = First; I <= Last; ++I) {
    Slots[I] = 0;
  }
}

void Zero_Header(Node_Id N) {
  Node_Header& H = Node_Offsets[N];
  H.Slot[0] = H.Slot[1] = H.Slot[2] = 0;
}

void Zero_Node(Node_Id N) {
  const int32_t First = First_Dynamic_Slot(N);
  Zero_Slots(First, First + Dynamic_Slot_Count(N) - 1);
  Zero_Header(N);
}

void Lock_Originals() {
  Orig_Nodes.Locked = true;
}

void Unlock_Originals() {
  Orig_Nodes.Locked = false;
}

void Lock_Nodes() {
  // Locks must alternate with unlocks. While nodes are locked, Check_Node_Write rejects writes,
  // but only when node-write validation is on.
  VURL_CHECK(!Nodes_Locked, "atree");
  Nodes_Locked = true;
}

void Unlock_Nodes() {
  VURL_CHECK(Nodes_Locked, "atree");
  Nodes_Locked = false;
}

void Require_Prior_Errors() {
  // Returns only when serious errors or run-time violations have been counted; otherwise it raises
  // Program_Error.
  if (Err_Vars::Serious_Errors != 0 || Err_Vars::Run_Time_Violations != 0) {
    return;
  }
  Raise_Program_Error("atree", __LINE__);
}

// ---------------------------------------------------------------------------
// Validation

void Check_Node_Access(Node_Id N) {
  if (!Node_Access_Validation) {
    return;
  }
  Validation_Scope Scope(Node_Access_Validation);
  VURL_CHECK(N >= 0 && N <= Types::Node_High_Bound, "atree");
  VURL_CHECK(N <= Node_Offsets.Last(), "atree");
  // Besides the id range, the node's layout is checked through Validate_Node.
  Validate_Node(N);
  Scope.Passed();
}

void Validate_Node(Node_Id N) {
  const int32_t S = Size_In_Slots(N);
  const int32_t O = Node_Offsets[N].Offset;
  // A node must have its three header words, its slots must end within Slots, and its kind byte
  // must be in range and not N_UNUSED_AT_END. An entity's kind byte must be in range, and an
  // entity-or-associated-node field must hold a node id.
  VURL_CHECK(S > 0, "atree");
  VURL_CHECK(S > 2, "atree");
  VURL_CHECK(O + S - 1 <= Slots.Last(), "atree");
  const Node_Kind K = Raw_Kind(N);
  VURL_CHECK(K < Number_Of_Node_Kinds, "atree");
  VURL_CHECK(K != N_UNUSED_AT_END, "atree");
  if (Defining_Kinds.Contains(K)) {
    VURL_CHECK(((Word(N, 0) >> 8) & 0xFF) < Einfo::Entities::Number_Of_Entity_Kinds, "atree");
  }
  if (Node_Field_Carriers[F_ENTITY_OR_ASSOCIATED_NODE].Contains(K)) {
    const auto V = static_cast<int32_t>(Raw_Field(N, F_ENTITY_OR_ASSOCIATED_NODE));
    VURL_CHECK(V >= 0 && V <= Types::Node_High_Bound, "atree");
  }
}

void Check_Node_Write(Node_Id N) {
  if (!Node_Write_Validation) {
    return;
  }
  Validation_Scope Scope(Node_Write_Validation);
  // A write is first checked as an access, then refused while nodes are locked.
  Check_Node_Access(N);
  VURL_CHECK(!Nodes_Locked, "atree");
  Scope.Passed();
}

void Check_Slot_Read(Node_Id N, int32_t K) {
  if (!Slot_Read_Validation) {
    return;
  }
  Validation_Scope Scope(Slot_Read_Validation);
  Check_Node_Access(N);
  // K must lie within N's words, header included.
  VURL_CHECK(K >= 0, "atree");
  VURL_CHECK(K < Size_In_Slots(N), "atree");
  Scope.Passed();
}

void Check_Slot_Write(Node_Id N, int32_t K) {
  if (!Slot_Write_Validation) {
    return;
  }
  Validation_Scope Scope(Slot_Write_Validation);
  Check_Node_Write(N);
  VURL_CHECK(K >= 0, "atree");
  VURL_CHECK(K < Size_In_Slots(N), "atree");
  Scope.Passed();
}

// ---------------------------------------------------------------------------
// Fields by width and offset

namespace {

template <int Width> uint32_t Get_Bits(Node_Id N, int32_t Offset) {
  // Offset counts in units of Width. Example: a 4-bit field at offset 9 starts at bit 36, which is
  // word 1 with shift 4.
  const int32_t Bit = Offset * Width;
  const int32_t W = Bit / 32;
  Check_Slot_Read(N, W);
  constexpr uint32_t Mask = Width == 32 ? 0xFFFF'FFFFu : (1u << Width) - 1;
  return (Word(N, W) >> (Bit % 32)) & Mask;
}

template <int Width> void Set_Bits(Node_Id N, int32_t Offset, uint32_t Value) {
  const int32_t Bit = Offset * Width;
  const int32_t W = Bit / 32;
  Check_Node_Write(N);
  Check_Slot_Write(N, W);
  // Set_Bits is instantiated only for widths 1, 2, 4 and 8, so the shift below 32 is defined.
  constexpr uint32_t Mask = (1u << Width) - 1;
  const int32_t Shift = Bit % 32;
  uint32_t& Slot = Word(N, W);
  Slot = (Slot & ~(Mask << Shift)) | ((Value & Mask) << Shift);
}

} // namespace

uint32_t Get_1_Bit(Node_Id N, int32_t Offset) {
  return Get_Bits<1>(N, Offset);
}
uint32_t Get_2_Bit(Node_Id N, int32_t Offset) {
  return Get_Bits<2>(N, Offset);
}
uint32_t Get_4_Bit(Node_Id N, int32_t Offset) {
  return Get_Bits<4>(N, Offset);
}
uint32_t Get_8_Bit(Node_Id N, int32_t Offset) {
  return Get_Bits<8>(N, Offset);
}
void Set_1_Bit(Node_Id N, int32_t Offset, uint32_t Value) {
  Set_Bits<1>(N, Offset, Value);
}
void Set_2_Bit(Node_Id N, int32_t Offset, uint32_t Value) {
  Set_Bits<2>(N, Offset, Value);
}
void Set_4_Bit(Node_Id N, int32_t Offset, uint32_t Value) {
  Set_Bits<4>(N, Offset, Value);
}
void Set_8_Bit(Node_Id N, int32_t Offset, uint32_t Value) {
  Set_Bits<8>(N, Offset, Value);
}

} // namespace Atree
