// The node store: every node of the syntax tree and every entity, kept as a
// fixed 16-byte header per node (three header words and the offset of the
// node's further slots) and a run of 32-bit slots per node. Nodes are never
// freed and ids are never reused.
//
// The store also holds the original-node map, the parenthesis counts of
// subexpressions beyond two, the operations that read and write fields by
// descriptor, change the kind of a node or entity, copy, overwrite and
// substitute nodes, and the optional validation of accesses.
#pragma once

#include "core/types.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Sinfo::Nodes {
enum Node_Kind : uint8_t;
enum Tree_Field : uint16_t;
} // namespace Sinfo::Nodes

namespace Einfo::Entities {
enum Entity_Kind : uint8_t;
} // namespace Einfo::Entities

namespace Atree {

using Sinfo::Nodes::Node_Kind;
using Sinfo::Nodes::Tree_Field;
using Types::List_Id;
using Types::Node_Id;
using Types::Source_Ptr;
using Entity_Id = Types::Node_Id;
using Einfo::Entities::Entity_Kind;

// The language's program-error exception, raised by a few checks of the
// store in place of an assertion failure. The message names unit and line.
class Program_Error : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Raise the failures of subsystem 9: an accessor precondition ("failed
// precondition from unit:line"), a plain assertion ("unit:line") and the
// program error ("unit:line").
[[noreturn]] void Failed_Precondition(const char* Unit, int Line);
[[noreturn]] void Failed_Assertion(const char* Unit, int Line);
[[noreturn]] void Raise_Program_Error(const char* Unit, int Line);

// One entry of Node_Offsets.
struct Node_Header {
  uint32_t Slot[3];
  int32_t Offset; // slot K >= 3 of the node is Slots (Offset + K)
};

// Offset of a node whose contents were discarded by Replace_In_Place.
inline constexpr int32_t Discarded_Offset = 2'147'483'647;

// Parenthesis count of a subexpression counted 3 or more.
struct Paren_Count_Entry {
  Node_Id Node;
  int32_t Count;
};

// What a tree walker's visit routine answers: stop the walk, go on below
// the node, go on below the node's original, or go on without descending.
enum Walk_Result : uint8_t { ABANDON, OK, OK_ORIG, SKIP };

using Report_Proc = void (*)(Node_Id Target, Node_Id Source);
using Ghost_Proc = void (*)(Node_Id N);

// Number of slots of every entity node.
inline constexpr int32_t Entity_Size = 63;

// Start-up: resets the tables, the hooks, the access counts and the unit
// state, then builds the per-kind field sets. The per-kind field lists must
// be initialised first.
void Initialize();

// Unit state.
inline Node_Id Latest_Located_Node = Types::Empty;
inline bool Nodes_Locked = false;

// Validation switches: off at start, set by a developer only. Each check
// clears its own switch while it runs and sets it back once it has passed.
inline bool Node_Access_Validation = false;
inline bool Node_Write_Validation = false;
inline bool Slot_Read_Validation = false;
inline bool Slot_Write_Validation = false;

// Node creation.
Node_Id Make_Node(Node_Kind Kind, Source_Ptr Loc);
Entity_Id Make_Entity(Node_Kind Kind, Source_Ptr Loc);
Node_Id Allocate_Node(Node_Kind Kind);
void Create_Reserved_Nodes();
void Mark_Ghost_If_Needed(Node_Id N);

void Set_Report_Hook(Report_Proc Hook);
void Set_Rewrite_Hook(Report_Proc Hook);
void Set_Ghost_Hook(Ghost_Proc Hook);
void Report_Change(Node_Id Target, Node_Id Source);

bool Default_Comes_From_Source();
void Set_Default_Comes_From_Source(bool Value);

// Node queries.
inline bool Is_Empty_Node(Node_Id N) {
  return N == Types::Empty;
}
inline bool Is_Nonempty_Node(Node_Id N) {
  return N != Types::Empty;
}
bool Is_Entity_Node(Node_Id N);
bool Is_Allocated(Node_Id N);
Node_Id Last_Node_Id();
int32_t Size_In_Slots(Node_Id N);
int32_t Dynamic_Slot_Count(Node_Id N);
int32_t Allocation_Size(Node_Kind Kind);
int32_t Node_Allocation_Size(Node_Id N);

// Slots: K is a slot number of the node (0 .. 2 header words).
uint32_t Node_Slot(Node_Id N, int32_t K);
void Set_Node_Slot(Node_Id N, int32_t K, uint32_t Value);
uint32_t Raw_Slot(Node_Id N, int32_t K);
void Set_Raw_Slot(Node_Id N, int32_t K, uint32_t Value);
int32_t Slot_Offset(Node_Id N);
int32_t First_Dynamic_Slot(Node_Id N);
int32_t Last_Slot_Index(Node_Id N);
int32_t Slots_Last();

Node_Id Next_Node_Id();
int32_t Reserve_Slots(int32_t Count);
void Move_Slots(int32_t From, int32_t To, int32_t Count);
void Zero_Slots(int32_t First, int32_t Last);
void Zero_Header(Node_Id N);
void Zero_Node(Node_Id N);

void Lock_Originals();
void Unlock_Originals();
void Lock_Nodes();
void Unlock_Nodes();

// Returns when an error was already counted, else raises Program_Error:
// the gate of a check that only fails on trees broken by earlier errors.
void Require_Prior_Errors();

// Validation (each a single switch test while off).
void Check_Node_Access(Node_Id N);
void Validate_Node(Node_Id N);
void Check_Node_Write(Node_Id N);
void Check_Slot_Read(Node_Id N, int32_t K);
void Check_Slot_Write(Node_Id N, int32_t K);

// Debugging output: one node's slots, a fraction as " (0.012)", and the
// statistics of nodes by kind and of field accesses.
void Print_Node_Slots(Node_Id N);
void Print_Fraction(int64_t Part, int64_t Whole);
void Print_Kind_Statistics();
void Print_Statistics();

// The access counts that Print_Statistics reports. No accessor counts; a
// developer measuring accesses fills them in.
struct Access_Count {
  uint64_t Reads;
  uint64_t Writes;
};
Access_Count& Field_Access_Count(Tree_Field F);
inline Access_Count Orig_Node_Access_Count{};

// Fields by descriptor, and by width and offset.
uint32_t Get_Field_Value(Node_Id N, Tree_Field F);
bool Field_Is_Zero(Node_Id N, Tree_Field F);
void Set_Field_Value(Node_Id N, Tree_Field F, uint32_t Value);
void Zero_Field(Node_Id N, Tree_Field F);

// A set of entity kinds: bit K for kind K.
struct Entity_Kind_Set {
  uint64_t Bits[2];
  constexpr bool Contains(unsigned K) const { return K < 128 && ((Bits[K / 64] >> (K % 64)) & 1); }
};
void Zero_Field_For_Kinds(Entity_Id N, Tree_Field F, const Entity_Kind_Set& Kinds);
void Zero_Field_For_Kind(Entity_Id N, Tree_Field F, Entity_Kind Kind);

uint32_t Get_1_Bit(Node_Id N, int32_t Offset);
uint32_t Get_2_Bit(Node_Id N, int32_t Offset);
uint32_t Get_4_Bit(Node_Id N, int32_t Offset);
uint32_t Get_8_Bit(Node_Id N, int32_t Offset);
void Set_1_Bit(Node_Id N, int32_t Offset, uint32_t Value);
void Set_2_Bit(Node_Id N, int32_t Offset, uint32_t Value);
void Set_4_Bit(Node_Id N, int32_t Offset, uint32_t Value);
void Set_8_Bit(Node_Id N, int32_t Offset, uint32_t Value);

Entity_Id Type_Only_Target(Entity_Id E, Tree_Field F);

// Per-kind field sets; every test answers True until they are built.
bool Kind_Has_Field(Node_Kind Kind, Tree_Field F);
bool Entity_Kind_Has_Field(Entity_Kind Kind, Tree_Field F);
void Build_Field_Sets();

// Kind changes.
void Set_Initial_Kind(Node_Id N, Node_Kind Kind);
void Change_Kind(Node_Id N, Node_Kind Kind);
void Change_Kind_Sized(Node_Id N, Node_Kind Kind, int32_t Old_Size);
void Change_Entity_Kind(Entity_Id E, Entity_Kind Kind);
void Reshape_Node(Node_Id N, Node_Kind Kind);
void Make_Defining_Occurrence(Node_Id N);
void Check_Vanishing_Node_Fields(Node_Id N, Node_Kind New_Kind);
void Report_Vanishing_Entity_Fields(Entity_Id E, Entity_Kind New_Kind);

// Parents, originals, flags and parenthesis counts.
Node_Id Parent_Node(Node_Id N);
void Set_Parent_Node(Node_Id N, Node_Id Parent);
Node_Id Original_Of(Node_Id N);
void Set_Original(Node_Id N, Node_Id Orig);
bool Differs_From_Original(Node_Id N);
bool Is_Rewrite_Inserted(Node_Id N);
void Mark_Rewrite_Inserted(Node_Id N);
void Copy_Source_Flag(Node_Id Target, Node_Id Source);
int32_t Parenthesis_Count(Node_Id N);
void Set_Parenthesis_Count(Node_Id N, int32_t Count);
void Copy_Parenthesis_Count(Node_Id Target, Node_Id Source);
int32_t Paren_Counts_Last(); // for inspection

// Copying, overwriting and substitution.
Node_Id Clone_Node(Node_Id Source);
Node_Id Duplicate_Node(Node_Id Source);
Node_Id Copy_Detached_Tree(Node_Id Source);
List_Id Copy_Detached_List(List_Id List);
Entity_Id Fresh_Entity_Like(Entity_Id E);
void Overwrite_Node(Node_Id Source, Node_Id Destination);
void Copy_Slots_And_Header(Node_Id From, Node_Id To);
void Substitute_Keeping_Original(Node_Id Old, Node_Id New);
void Replace_In_Place(Node_Id Old, Node_Id New);
void Swap_Entities(Entity_Id E1, Entity_Id E2);
void Repoint_Children(Node_Id Ref, Node_Id Fix);

// Syntactic traversal: visits N (or its original when Use_Originals) and
// then, as the visit routine answers, the nodes of its syntactic fields and
// of the members of its syntactic lists, in ascending slot order, depth
// first. Returns ABANDON when a visit abandoned the walk, else OK.
template <typename Visit>
Walk_Result Traverse_Subtree(Node_Id N, Visit&& Visitor, bool Use_Originals = false);
template <typename Visit>
Walk_Result Traverse_List(List_Id L, Visit&& Visitor, bool Use_Originals = false);

// The syntactic children of N in visiting order (lists expanded into their
// members); used by the walks above.
void Append_Syntactic_Children(Node_Id N, std::vector<Node_Id>& Into);
void Append_List_Members(List_Id L, std::vector<Node_Id>& Into);

template <typename Visit>
Walk_Result Traverse_Nodes(std::vector<Node_Id>& Pending, Visit& Visitor, bool Use_Originals) {
  std::vector<Node_Id> Children;
  while (!Pending.empty()) {
    Node_Id N = Pending.back();
    Pending.pop_back();
    if (N == Types::Empty) {
      continue;
    }
    if (Use_Originals) {
      N = Original_Of(N);
    }
    const Walk_Result R = Visitor(N);
    if (R == ABANDON) {
      return ABANDON;
    }
    if (R == SKIP) {
      continue;
    }
    Children.clear();
    Append_Syntactic_Children(R == OK_ORIG ? Original_Of(N) : N, Children);
    Pending.insert(Pending.end(), Children.rbegin(), Children.rend());
  }
  return OK;
}

template <typename Visit>
Walk_Result Traverse_Subtree(Node_Id N, Visit&& Visitor, bool Use_Originals) {
  std::vector<Node_Id> Pending{N};
  return Traverse_Nodes(Pending, Visitor, Use_Originals);
}

template <typename Visit>
Walk_Result Traverse_List(List_Id L, Visit&& Visitor, bool Use_Originals) {
  std::vector<Node_Id> Members;
  Append_List_Members(L, Members);
  std::vector<Node_Id> Pending(Members.rbegin(), Members.rend());
  return Traverse_Nodes(Pending, Visitor, Use_Originals);
}

} // namespace Atree
