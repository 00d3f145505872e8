// Field access by descriptor, the per-kind field sets, and kind changes.
#include "core/debug.h"
#include "core/output.h"
#include "tree/atree-internal.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/sinfo-nodes.h"
#include "tree/sinfo-utils.h"

#include <array>
#include <bitset>
#include <string>

namespace Atree {

using namespace Sinfo::Nodes;
using namespace Internal;
using Einfo::Entities::Number_Of_Entity_Fields;
using Einfo::Entities::Number_Of_Entity_Kinds;
using Types::Empty;

namespace {

// This is false until Build_Field_Sets runs. Until then every kind is taken to have every field,
// and no vanishing field is reported.
bool Sets_Built = false;
std::array<std::bitset<Number_Of_Node_Fields>, Number_Of_Node_Kinds> Node_Kind_Fields;
// Entity fields are numbered after the node fields, so bit F - Number_Of_Node_Fields stands for
// field F. Example: field Number_Of_Node_Fields + 4 is bit 4.
std::array<std::bitset<Number_Of_Entity_Fields>, Number_Of_Entity_Kinds> Entity_Kind_Fields;

uint32_t Read_Field(Node_Id N, Tree_Field F) {
  const Field_Descriptor& D = Field_Layout[F];
  // The field's width picks the accessor, and the descriptor's Offset counts in units of that
  // width. Any other width reads the whole slot at Offset.
  switch (Field_Size[D.Kind]) {
  case 1:
    return Get_1_Bit(N, D.Offset);
  case 2:
    return Get_2_Bit(N, D.Offset);
  case 8:
    return Get_8_Bit(N, D.Offset);
  default:
    return Node_Slot(N, D.Offset);
  }
}

} // namespace

namespace Internal {

uint32_t Raw_Field(Node_Id N, Tree_Field F) {
  const Field_Place P = Place_Of(F);
  // Place_Of gives the word, shift and width. A 32-bit field takes the whole word, since shifting
  // 1u by 32 is undefined in C++.
  const uint32_t Mask = P.Width == 32 ? 0xFFFF'FFFFu : (1u << P.Width) - 1;
  return (Word(N, P.Word) >> P.Shift) & Mask;
}

void Set_Raw_Field(Node_Id N, Tree_Field F, uint32_t Value) {
  const Field_Place P = Place_Of(F);
  uint32_t& Slot = Word(N, P.Word);
  if (P.Width == 32) {
    Slot = Value;
    return;
  }
  const uint32_t Mask = (1u << P.Width) - 1;
  // Value is masked before the shift, so that bits beyond the width cannot spill into neighbouring
  // fields. Example: width 2 at shift 4 clears bits 4 and 5 and writes Value & 3 there.
  Slot = (Slot & ~(Mask << P.Shift)) | ((Value & Mask) << P.Shift);
}

} // namespace Internal

// ---------------------------------------------------------------------------
// Fields by descriptor

Entity_Id Type_Only_Target(Entity_Id E, Tree_Field F) {
  // A type-only field is taken from a related type of E, as its descriptor says: the base type,
  // the implementation base type or the root type. Every other field is taken from E.
  switch (Field_Layout[F].Type_Only) {
  case BASE_TYPE_ONLY:
    return Einfo::Utils::Base_Type_Of(E);
  case IMPL_BASE_TYPE_ONLY:
    return Einfo::Utils::Implementation_Base_Type_Of(E);
  case ROOT_TYPE_ONLY:
    return Einfo::Utils::Root_Type_Of(E);
  default:
    return E;
  }
}

uint32_t Get_Field_Value(Node_Id N, Tree_Field F) {
  // Reads go through Type_Only_Target, so a type-only field is read from the related type rather
  // than from N.
  return Read_Field(Type_Only_Target(N, F), F);
}

bool Field_Is_Zero(Node_Id N, Tree_Field F) {
  return Get_Field_Value(N, F) == 0;
}

void Set_Field_Value(Node_Id N, Tree_Field F, uint32_t Value) {
  const Field_Descriptor& D = Field_Layout[F];
  switch (Field_Size[D.Kind]) {
  case 1:
    Set_1_Bit(N, D.Offset, Value);
    break;
  case 2:
    Set_2_Bit(N, D.Offset, Value);
    break;
  case 8:
    Set_8_Bit(N, D.Offset, Value);
    break;
  default:
    Set_Node_Slot(N, D.Offset, Value);
    break;
  }
}

void Zero_Field(Node_Id N, Tree_Field F) {
  Set_Field_Value(N, F, 0);
}

void Zero_Field_For_Kinds(Entity_Id N, Tree_Field F, const Entity_Kind_Set& Kinds) {
  const Entity_Kind K = Einfo::Entities::Ekind(N);
  if (!Kinds.Contains(K)) {
    // The message names the entity's actual kind.
    throw Types::Assertion_Failure("Reinit: " + std::string(Einfo::Entities::Image(K)));
  }
  Zero_Field(N, F);
}

void Zero_Field_For_Kind(Entity_Id N, Tree_Field F, Entity_Kind Kind) {
  Zero_Field_For_Kinds(N, F, Einfo::Entities::Kinds(Kind));
}

// ---------------------------------------------------------------------------
// Field sets

void Build_Field_Sets() {
  // Each kind's bitset is reset before it is filled, so calling this again rebuilds the same sets.
  for (int K = 0; K < Number_Of_Node_Kinds; ++K) {
    Node_Kind_Fields[K].reset();
    for (Tree_Field F : Fields_Of_Node_Kind(static_cast<Node_Kind>(K))) {
      Node_Kind_Fields[K].set(F);
    }
  }
  for (int K = 0; K < Number_Of_Entity_Kinds; ++K) {
    Entity_Kind_Fields[K].reset();
    for (Tree_Field F : Einfo::Entities::Fields_Of_Entity_Kind(static_cast<Entity_Kind>(K))) {
      Entity_Kind_Fields[K].set(F - Number_Of_Node_Fields);
    }
  }
  Sets_Built = true;
}

bool Kind_Has_Field(Node_Kind Kind, Tree_Field F) {
  // Ids past the node range are never in a node kind's set. The range test comes first because
  // std::bitset::test throws std::out_of_range for a position outside the set.
  return !Sets_Built || (F < Number_Of_Node_Fields && Node_Kind_Fields[Kind].test(F));
}

bool Entity_Kind_Has_Field(Entity_Kind Kind, Tree_Field F) {
  // The same holds in reverse: node field ids are never in an entity kind's set, and the range
  // test keeps the subtraction from going negative.
  return !Sets_Built ||
         (F >= Number_Of_Node_Fields && Entity_Kind_Fields[Kind].test(F - Number_Of_Node_Fields));
}

// ---------------------------------------------------------------------------
// Kind changes

void Set_Initial_Kind(Node_Id N, Node_Kind Kind) {
  // The kind byte must still be zero, so this is only for a freshly zeroed header; an existing
  // kind is changed through Change_Kind or Change_Kind_Sized.
  VURL_CHECK(Raw_Field(N, F_NKIND) == 0, "atree");
  Set_Raw_Field(N, F_NKIND, Kind);
}

void Check_Vanishing_Node_Fields(Node_Id N, Node_Kind New_Kind) {
  const Node_Kind Old_Kind = Raw_Kind(N);
  for (Tree_Field F : Fields_Of_Node_Kind(Old_Kind)) {
    // A field the new kind also has, or one that holds zero, may go. The first nonzero field that
    // would vanish is printed and raises Program_Error.
    if (!Sets_Built || Node_Kind_Fields[New_Kind].test(F) || Get_Field_Value(N, F) == 0) {
      continue;
    }
    Output::Write_Text(Image(Old_Kind));
    Output::Write_Text(" --> ");
    Output::Write_Text(Image(New_Kind));
    Output::Write_Text(" Nonzero field ");
    Output::Write_Text(Image(F));
    Output::Write_Text(" is vanishing for node ");
    Output::Write_Integer(N);
    Output::End_Line();
    Raise_Program_Error("atree", __LINE__);
  }
}

void Report_Vanishing_Entity_Fields(Entity_Id E, Entity_Kind New_Kind) {
  const Entity_Kind Old_Kind = Einfo::Entities::Ekind(E);
  for (Tree_Field F : Einfo::Entities::Fields_Of_Entity_Kind(Old_Kind)) {
    // Unlike the node check, every vanishing entity field is only reported, and nothing is raised.
    if (!Sets_Built || Entity_Kind_Fields[New_Kind].test(F - Number_Of_Node_Fields) ||
        Get_Field_Value(E, F) == 0) {
      continue;
    }
    Output::Write_Text(Einfo::Entities::Image(Old_Kind));
    Output::Write_Text(" --> ");
    Output::Write_Text(Einfo::Entities::Image(New_Kind));
    Output::Write_Text(" Nonzero field ");
    Output::Write_Text(Image(F));
    Output::Write_Text(" is vanishing for node ");
    Output::Write_Integer(E);
    Output::End_Line();
    if (Old_Kind != Einfo::Entities::E_VOID && New_Kind != Einfo::Entities::E_VOID) {
      Output::Write_Text_Line("    (non-E_Void case)");
    } else {
      Output::Write_Text_Line("    (E_Void case)");
    }
  }
}

void Change_Kind(Node_Id N, Node_Kind Kind) {
  Change_Kind_Sized(N, Kind, Dynamic_Slot_Count(N));
}

void Change_Kind_Sized(Node_Id N, Node_Kind Kind, int32_t Old_Size) {
  // Old_Size and New_Size count dynamic slots only, without the three header words.
  const int32_t New_Size = Allocation_Size(Kind);
  Check_Vanishing_Node_Fields(N, Kind);
  if (Old_Size < New_Size) {
    const int32_t Old_Offset = Node_Offsets[N].Offset;
    // The node's last slot is Offset + 2 + Old_Size; if that is the end of Slots, the node grows
    // in place. Example: Offset 40 and Old_Size 4 use slots 43 to 46, so with Slots.Last() = 46
    // and New_Size 6 the table ends at 48.
    if (Old_Offset + 2 + Old_Size == Slots.Last()) {
      Slots.Set_Last_Index(Old_Offset + 2 + New_Size);
    } else {
      // Otherwise the slots move to the end, and the old ones are zeroed. Example: with
      // Slots.Last() = 100, Offset 40 and Old_Size 4, the end becomes 106, slots 43 to 46 move to
      // 101 to 104, and Offset becomes 98.
      const int32_t L = Slots.Last();
      Slots.Set_Last_Index(L + New_Size);
      Move_Slots(Old_Offset + 3, L + 1, Old_Size);
      Zero_Slots(Old_Offset + 3, Old_Offset + 2 + Old_Size);
      Node_Offsets[N].Offset = L - 2;
    }
    // The slots past the old contents start at zero, 105 and 106 in that example. A kind that
    // shrinks keeps all its slots.
    Zero_Slots(Node_Offsets[N].Offset + 3 + Old_Size, Slots.Last());
  }
  // The node kind is the 8-bit field at offset 0, the low byte of header word 0 that Raw_Kind
  // reads.
  Set_8_Bit(N, 0, Kind);
  Check_Node_Write(N);
  Sinfo::Utils::Trace_New_Node(N);
}

void Change_Entity_Kind(Entity_Id E, Entity_Kind Kind) {
  if (Einfo::Entities::Ekind(E) == Kind) {
    return;
  }
  // The report of vanishing entity fields is made only under Debug::Debug_Flag_Underscore_v.
  if (Debug::Debug_Flag_Underscore_v) {
    Report_Vanishing_Entity_Fields(E, Kind);
  }
  // The entity kind is the 8-bit field at offset 1, bits 8 to 15 of header word 0. Every entity
  // has Entity_Size, so no slots move.
  Set_8_Bit(E, 1, Kind);
  Check_Node_Write(E);
  Sinfo::Utils::Trace_New_Node(E);
}

void Reshape_Node(Node_Id N, Node_Kind Kind) {
  Check_Node_Write(N);
  VURL_CHECK(!Raw_Is_Entity(N), "atree");
  VURL_CHECK(!Defining_Kinds.Contains(Kind), "atree");

  // Only these header values survive; every other field of N, common or kind-specific, ends up
  // zero.
  const uint32_t Loc = Raw_Field(N, F_SLOC);
  const uint32_t Link = Raw_Field(N, F_LINK);
  const bool In_List = Flag(N, F_IN_LIST);
  const bool From_Source = Flag(N, F_COMES_FROM_SOURCE);
  const bool Posted = Flag(N, F_ERROR_POSTED);
  const bool Actuals = Flag(N, F_CHECK_ACTUALS);
  const bool Ghost = Flag(N, F_IS_IGNORED_GHOST_NODE);
  const int32_t Parens = Is_Subexpression(N) ? Parenthesis_Count(N) : 0;

  // These sizes include the three header words, so the dynamic slots are Offset + 3 to Offset +
  // Size - 1. Example: old size 5 and new size 8 with Slots.Last() = 200 move N to slots 201 to
  // 205, with Offset 198.
  const int32_t Old_Size = Size_In_Slots(N);
  const int32_t New_Size = Node_Kind_Size[Kind];
  const int32_t Old_Offset = Node_Offsets[N].Offset;
  if (Old_Size < New_Size) {
    const int32_t L = Slots.Last();
    Slots.Set_Last_Index(L + New_Size - 3);
    Zero_Slots(Old_Offset + 3, Old_Offset + Old_Size - 1);
    Node_Offsets[N].Offset = L - 2;
    Zero_Slots(L + 1, Slots.Last());
  } else {
    Zero_Slots(Old_Offset + 3, Old_Offset + Old_Size - 1);
  }
  // Zero_Header must come before Set_Initial_Kind, which requires the kind byte to be zero.
  Zero_Header(N);
  Set_Initial_Kind(N, Kind);

  Set_Raw_Field(N, F_SLOC, Loc);
  Set_Raw_Field(N, F_LINK, Link);
  Set_Flag(N, F_IN_LIST, In_List);
  Set_Flag(N, F_COMES_FROM_SOURCE, From_Source);
  Set_Flag(N, F_ERROR_POSTED, Posted);
  Set_Flag(N, F_CHECK_ACTUALS, Actuals);
  Set_Flag(N, F_IS_IGNORED_GHOST_NODE, Ghost);
  // The count is restored only when the new kind is a subexpression; Parens is 0 when the old kind
  // was not one.
  if (Is_Subexpression(N)) {
    Set_Parenthesis_Count(N, Parens);
  }
}

void Make_Defining_Occurrence(Node_Id N) {
  VURL_CHECK(N != Empty, "atree");
  VURL_CHECK(!Raw_Is_Entity(N), "atree");
  const Node_Kind K = Raw_Kind(N);
  VURL_CHECK(K == N_IDENTIFIER || K == N_OPERATOR_SYMBOL || K == N_CHARACTER_LITERAL, "atree");
  Set_Check_Actuals(N, false);
  // Each of the three name kinds maps to its defining counterpart. The hook is then told of the
  // change with N as both target and source.
  const Node_Kind New_Kind = K == N_IDENTIFIER        ? N_DEFINING_IDENTIFIER
                             : K == N_OPERATOR_SYMBOL ? N_DEFINING_OPERATOR_SYMBOL
                                                      : N_DEFINING_CHARACTER_LITERAL;
  Change_Kind_Sized(N, New_Kind, Dynamic_Slot_Count(N));
  if (Report_Hook != nullptr) {
    Report_Hook(N, N);
  }
}

} // namespace Atree
