// Node kinds, node classes, the field vocabulary with its layout, the
// per-kind field lists and the typed getter and setter of every node field.
// Everything here is generated from the tables under tree/data: the kinds
// with their sizes, the classes, the fields with their places, checks and
// setter rules, and the fields of each kind.
#pragma once

#include "core/types.h"
#include "tree/atree.h"
#include "tree/nlists.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace Sinfo::Nodes {

using Types::Elist_Id;
using Types::List_Id;
using Types::Name_Id;
using Types::Node_Id;
using Types::Source_Ptr;
using Types::String_Id;
using Types::Uint;
using Types::Ureal;
using Entity_Id = Types::Node_Id;
using Union_Id = int32_t;       // any id, its kind told by its window
using Convention_Id = uint8_t;  // convention code of an entity
using Mechanism_Type = int32_t; // parameter passing mechanism code
using Small_Paren_Count_Type = uint8_t;

// ---------------------------------------------------------------------------
// Node kinds

enum Node_Kind : uint8_t {
#define NODE_KIND(Kind, Size) Kind,
#include "tree/data/node_kinds.def"
#undef NODE_KIND
};

inline constexpr int Number_Of_Node_Kinds = N_UNUSED_AT_END + 1;

// Size in slots of a node of each kind (the defining kinds' rows give what
// their node fields need; entities are nevertheless allocated 63 slots).
inline constexpr uint8_t Node_Kind_Size[] = {
#define NODE_KIND(Kind, Size) Size,
#include "tree/data/node_kinds.def"
#undef NODE_KIND
};
static_assert(std::size(Node_Kind_Size) == Number_Of_Node_Kinds);

std::string_view Image(Node_Kind Kind);
// The kind whose image is Text; False when there is none.
bool Node_Kind_Of_Image(std::string_view Text, Node_Kind& Kind);

// ---------------------------------------------------------------------------
// Field vocabulary

enum Field_Value_Kind : uint8_t {
  FLAG_FIELD,
  NODE_ID_FIELD,
  LIST_ID_FIELD,
  ELIST_ID_FIELD,
  NAME_ID_FIELD,
  STRING_ID_FIELD,
  UINT_FIELD,
  VALID_UINT_FIELD,
  UNAT_FIELD,
  UPOS_FIELD,
  NONZERO_UINT_FIELD,
  UREAL_FIELD,
  NODE_KIND_TYPE_FIELD,
  ENTITY_KIND_TYPE_FIELD,
  SOURCE_PTR_FIELD,
  SMALL_PAREN_COUNT_TYPE_FIELD,
  UNION_ID_FIELD,
  CONVENTION_ID_FIELD,
  COMPONENT_ALIGNMENT_KIND_FIELD,
  MECHANISM_TYPE_FIELD,
};
inline constexpr int Number_Of_Value_Kinds = MECHANISM_TYPE_FIELD + 1;

// Width in bits of each value kind.
inline constexpr uint8_t Field_Size[Number_Of_Value_Kinds] = {
    1, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 8, 8, 32, 2, 32, 8, 2, 32};

// On which entity a type's field is kept.
enum Type_Only_Rule : uint8_t { NO_TYPE_ONLY, BASE_TYPE_ONLY, IMPL_BASE_TYPE_ONLY, ROOT_TYPE_ONLY };

std::string_view Image(Field_Value_Kind Kind);
std::string_view Image(Type_Only_Rule Rule);

// Every field of nodes and entities, node fields first.
enum Tree_Field : uint16_t {
#define NODE_FIELD(Field, Name, Kind, Offset, Check, Setter) Field,
#define NODE_KIND_FIELD NODE_FIELD
#include "tree/data/node_fields.def"
#undef NODE_FIELD
#undef NODE_KIND_FIELD
#define ENTITY_FIELD(Field, Name, Kind, Offset, Type_Only, Check, ...) Field,
#define ENTITY_KIND_FIELD ENTITY_FIELD
#include "tree/data/entity_fields.def"
#undef ENTITY_FIELD
#undef ENTITY_KIND_FIELD
};
inline constexpr int Number_Of_Node_Fields = F_EKIND;
inline constexpr int Number_Of_Fields = F_WRAPPED_ENTITY + 1;

std::string_view Image(Tree_Field F);
bool Tree_Field_Of_Image(std::string_view Text, Tree_Field& F);

// The descriptor of a field: value kind, offset in units of the value
// kind's width from bit 0 of header word 0, and type-only rule.
struct Field_Descriptor {
  Field_Value_Kind Kind;
  int32_t Offset;
  Type_Only_Rule Type_Only;
};

inline constexpr Field_Descriptor Field_Layout[] = {
#define NODE_FIELD(Field, Name, Kind, Offset, Check, Setter) {Kind, Offset, NO_TYPE_ONLY},
#define NODE_KIND_FIELD NODE_FIELD
#include "tree/data/node_fields.def"
#undef NODE_FIELD
#undef NODE_KIND_FIELD
#define ENTITY_FIELD(Field, Name, Kind, Offset, Type_Only, Check, ...) {Kind, Offset, Type_Only},
#define ENTITY_KIND_FIELD ENTITY_FIELD
#include "tree/data/entity_fields.def"
#undef ENTITY_FIELD
#undef ENTITY_KIND_FIELD
};
static_assert(std::size(Field_Layout) == Number_Of_Fields);

// Where a field lies: its word (0 .. 2 header words, else a slot), the
// shift of its lowest bit in that word and its width.
struct Field_Place {
  int32_t Word;
  int32_t Shift;
  int32_t Width;
};

constexpr Field_Place Place_Of(Field_Value_Kind Kind, int32_t Offset) {
  const int32_t Width = Field_Size[Kind];
  const int32_t Bit = Offset * Width;
  return {Bit / 32, Bit % 32, Width};
}

constexpr Field_Place Place_Of(Tree_Field F) {
  return Place_Of(Field_Layout[F].Kind, Field_Layout[F].Offset);
}

// What the accessors of a node field do besides reading and writing.
enum Check_Rule : uint8_t { UNCHECKED, CHECKED };
enum Setter_Rule : uint8_t { NO_SETTER, PLAIN, SETS_PARENT, SETS_LIST_PARENT };

struct Node_Field_Rule {
  Check_Rule Check;
  Setter_Rule Setter;
};

inline constexpr Node_Field_Rule Node_Field_Rules[] = {
#define NODE_FIELD(Field, Name, Kind, Offset, Check, Setter) {Check, Setter},
#define NODE_KIND_FIELD NODE_FIELD
#include "tree/data/node_fields.def"
#undef NODE_FIELD
#undef NODE_KIND_FIELD
};
static_assert(std::size(Node_Field_Rules) == Number_Of_Node_Fields);

// True for a field whose setter makes the node the parent of its value: the
// node's syntactic children.
constexpr bool Is_Syntactic_Field(Tree_Field F) {
  return F < Number_Of_Node_Fields && (Node_Field_Rules[F].Setter == SETS_PARENT ||
                                       Node_Field_Rules[F].Setter == SETS_LIST_PARENT);
}

// ---------------------------------------------------------------------------
// The fields of each node kind

inline constexpr int Number_Of_Common_Fields = 12;

namespace Field_List_Data {
#define KIND_FIELDS(Kind, ...)                                                                     \
  inline constexpr Tree_Field Kind##_Fields[] = {F_NKIND,                                          \
                                                 F_SLOC,                                           \
                                                 F_IN_LIST,                                        \
                                                 F_REWRITE_INS,                                    \
                                                 F_COMES_FROM_SOURCE,                              \
                                                 F_ANALYZED,                                       \
                                                 F_ERROR_POSTED,                                   \
                                                 F_SMALL_PAREN_COUNT,                              \
                                                 F_CHECK_ACTUALS,                                  \
                                                 F_HAS_ASPECTS,                                    \
                                                 F_IS_IGNORED_GHOST_NODE,                          \
                                                 F_LINK __VA_OPT__(, ) __VA_ARGS__};
#include "tree/data/node_kind_fields.def"
#undef KIND_FIELDS

inline constexpr Node_Kind Row_Kinds[] = {
#define KIND_FIELDS(Kind, ...) Kind,
#include "tree/data/node_kind_fields.def"
#undef KIND_FIELDS
};

inline constexpr std::span<const Tree_Field> Lists[] = {
#define KIND_FIELDS(Kind, ...) Kind##_Fields,
#include "tree/data/node_kind_fields.def"
#undef KIND_FIELDS
};

consteval bool Rows_In_Kind_Order() {
  for (int K = 0; K < Number_Of_Node_Kinds; ++K) {
    if (Row_Kinds[K] != K) {
      return false;
    }
  }
  return true;
}
static_assert(std::size(Row_Kinds) == Number_Of_Node_Kinds && Rows_In_Kind_Order(),
              "one row of fields per node kind, in kind order");
} // namespace Field_List_Data

// The fields of a node of kind K: the common fields, then its own fields in
// ascending order. The lists are constant data.
inline std::span<const Tree_Field> Fields_Of_Node_Kind(Node_Kind K) {
  return Field_List_Data::Lists[K];
}

// Start-up step of the field lists (they are constant data; this records
// that the start-up order was kept).
void Initialize_Field_Lists();
bool Field_Lists_Initialized();

// ---------------------------------------------------------------------------
// Node classes

struct Node_Class {
  uint64_t Bits[4];
  constexpr bool Contains(unsigned K) const { return K < 256 && ((Bits[K / 64] >> (K % 64)) & 1); }
  constexpr int Count() const {
    int N = 0;
    for (unsigned K = 0; K < 256; ++K) {
      N += Contains(K) ? 1 : 0;
    }
    return N;
  }
};

struct Node_Kind_Span {
  Node_Kind First;
  Node_Kind Last;
};

constexpr Node_Class Class_Of(std::initializer_list<Node_Kind_Span> Spans) {
  Node_Class C{};
  for (const Node_Kind_Span& S : Spans) {
    for (unsigned K = S.First; K <= S.Last; ++K) {
      C.Bits[K / 64] |= uint64_t{1} << (K % 64);
    }
  }
  return C;
}

#define KIND(K)                                                                                    \
  Node_Kind_Span {                                                                                 \
    K, K                                                                                           \
  }
#define SPAN(A, B)                                                                                 \
  Node_Kind_Span {                                                                                 \
    A, B                                                                                           \
  }
#define RANGE_CLASS(Name, First, Last)                                                             \
  inline constexpr Node_Class Name = Class_Of({SPAN(First, Last)});
#define SET_CLASS(Name, ...) inline constexpr Node_Class Name = Class_Of({__VA_ARGS__});
#include "tree/data/node_classes.def"
#undef RANGE_CLASS
#undef SET_CLASS
#undef KIND
#undef SPAN

// For every node field, the kinds that carry it.
namespace Field_List_Data {
consteval std::array<Node_Class, Number_Of_Node_Fields> Compute_Carriers() {
  std::array<Node_Class, Number_Of_Node_Fields> R{};
  for (int K = 0; K < Number_Of_Node_Kinds; ++K) {
    for (Tree_Field F : Lists[K]) {
      R[F].Bits[K / 64] |= uint64_t{1} << (K % 64);
    }
  }
  return R;
}
} // namespace Field_List_Data
inline constexpr std::array<Node_Class, Number_Of_Node_Fields> Node_Field_Carriers =
    Field_List_Data::Compute_Carriers();

// The node's kind (no check; N must be a node that exists).
inline Node_Kind Nkind(Node_Id N);

inline bool Kind_In_Class(Node_Kind K, const Node_Class& C) {
  return C.Contains(K);
}
inline bool Node_In_Class(Node_Id N, const Node_Class& C) {
  return C.Contains(Nkind(N));
}
inline bool Node_In_Class(Node_Id N, Node_Kind K) {
  return Nkind(N) == K;
}
inline bool Node_In_Class_Or_Empty(Node_Id N, const Node_Class& C) {
  if (N == Types::Empty) {
    return true;
  }
  if (static_cast<uint32_t>(N) > static_cast<uint32_t>(Types::Node_High_Bound)) {
    return false;
  }
  return Node_In_Class(N, C);
}
inline bool Node_In_Class_Or_Empty(Node_Id N, Node_Kind K) {
  if (N == Types::Empty) {
    return true;
  }
  if (static_cast<uint32_t>(N) > static_cast<uint32_t>(Types::Node_High_Bound)) {
    return false;
  }
  return Node_In_Class(N, K);
}

// ---------------------------------------------------------------------------
// Syntactic children: for each kind, the slots of its syntactic fields in
// ascending order, ended by -1.

inline constexpr int Max_Syntactic_Children = 6;

namespace Field_List_Data {
consteval std::array<std::array<int8_t, Max_Syntactic_Children + 1>, Number_Of_Node_Kinds>
Compute_Child_Slots() {
  std::array<std::array<int8_t, Max_Syntactic_Children + 1>, Number_Of_Node_Kinds> R{};
  for (int K = 0; K < Number_Of_Node_Kinds; ++K) {
    int Count = 0;
    for (int W = 0; W < 16; ++W) {
      for (Tree_Field F : Lists[K]) {
        if (Is_Syntactic_Field(F) && Place_Of(F).Word == W) {
          if (Count == Max_Syntactic_Children) {
            throw "too many syntactic children";
          }
          R[K][Count++] = static_cast<int8_t>(W);
        }
      }
    }
    for (; Count <= Max_Syntactic_Children; ++Count) {
      R[K][Count] = -1;
    }
  }
  return R;
}
} // namespace Field_List_Data
inline constexpr auto Syntactic_Child_Slots = Field_List_Data::Compute_Child_Slots();

// ---------------------------------------------------------------------------
// Typed accessors

// Precondition failures of setters name their field's row line plus this.
inline constexpr int Setter_Line_Offset = 1000;

namespace Field_Access {

template <Field_Value_Kind K> struct Value;
template <> struct Value<FLAG_FIELD> { using Type = bool; };
template <> struct Value<NODE_ID_FIELD> { using Type = Node_Id; };
template <> struct Value<LIST_ID_FIELD> { using Type = List_Id; };
template <> struct Value<ELIST_ID_FIELD> { using Type = Elist_Id; };
template <> struct Value<NAME_ID_FIELD> { using Type = Name_Id; };
template <> struct Value<STRING_ID_FIELD> { using Type = String_Id; };
template <> struct Value<UINT_FIELD> { using Type = Uint; };
template <> struct Value<VALID_UINT_FIELD> { using Type = Uint; };
template <> struct Value<UNAT_FIELD> { using Type = Uint; };
template <> struct Value<UPOS_FIELD> { using Type = Uint; };
template <> struct Value<NONZERO_UINT_FIELD> { using Type = Uint; };
template <> struct Value<UREAL_FIELD> { using Type = Ureal; };
template <> struct Value<NODE_KIND_TYPE_FIELD> { using Type = Node_Kind; };
template <> struct Value<ENTITY_KIND_TYPE_FIELD> { using Type = Einfo::Entities::Entity_Kind; };
template <> struct Value<SOURCE_PTR_FIELD> { using Type = Source_Ptr; };
template <> struct Value<SMALL_PAREN_COUNT_TYPE_FIELD> { using Type = Small_Paren_Count_Type; };
template <> struct Value<UNION_ID_FIELD> { using Type = Union_Id; };
template <> struct Value<CONVENTION_ID_FIELD> { using Type = Convention_Id; };
template <> struct Value<COMPONENT_ALIGNMENT_KIND_FIELD> {
  using Type = Types::Component_Alignment_Kind;
};
template <> struct Value<MECHANISM_TYPE_FIELD> { using Type = Mechanism_Type; };

template <Field_Value_Kind K> using Value_Type = typename Value<K>::Type;

// The field's bits, through the store's width accessors.
template <Field_Value_Kind K, int32_t Offset> inline uint32_t Read(Node_Id N) {
  constexpr int W = Field_Size[K];
  if constexpr (W == 1) {
    return Atree::Get_1_Bit(N, Offset);
  } else if constexpr (W == 2) {
    return Atree::Get_2_Bit(N, Offset);
  } else if constexpr (W == 8) {
    return Atree::Get_8_Bit(N, Offset);
  } else {
    return Atree::Node_Slot(N, Offset);
  }
}

template <Field_Value_Kind K, int32_t Offset> inline void Write(Node_Id N, uint32_t V) {
  constexpr int W = Field_Size[K];
  if constexpr (W == 1) {
    Atree::Set_1_Bit(N, Offset, V);
  } else if constexpr (W == 2) {
    Atree::Set_2_Bit(N, Offset, V);
  } else if constexpr (W == 8) {
    Atree::Set_8_Bit(N, Offset, V);
  } else {
    Atree::Set_Node_Slot(N, Offset, V);
  }
}

template <Field_Value_Kind K> constexpr Value_Type<K> From_Raw(uint32_t V) {
  if constexpr (K == FLAG_FIELD) {
    return V != 0;
  } else {
    return static_cast<Value_Type<K>>(V);
  }
}

template <Field_Value_Kind K> constexpr uint32_t To_Raw(Value_Type<K> V) {
  if constexpr (K == FLAG_FIELD) {
    return V ? 1 : 0;
  } else {
    return static_cast<uint32_t>(V);
  }
}

template <Tree_Field F> inline void Check_Node(Node_Id N, int Line) {
  if constexpr (Node_Field_Rules[F].Check == CHECKED) {
    if (static_cast<uint32_t>(N) > static_cast<uint32_t>(Types::Node_High_Bound) ||
        !Node_Field_Carriers[F].Contains(Nkind(N))) {
      Atree::Failed_Precondition("sinfo-nodes", Line);
    }
  }
}

template <Field_Value_Kind K, int32_t Offset> inline Value_Type<K> Get(Node_Id N) {
  const uint32_t V = Read<K, Offset>(N);
  if constexpr (K == ELIST_ID_FIELD) {
    if (V == 0) {
      return Types::No_Elist;
    }
  }
  return From_Raw<K>(V);
}

template <Tree_Field F, typename T> inline void Link_Child(Node_Id N, T Val) {
  if constexpr (Node_Field_Rules[F].Setter == SETS_PARENT) {
    if (Val != Types::Empty && Val != Types::Error) {
      Atree::Set_Parent_Node(Val, N);
    }
  } else if constexpr (Node_Field_Rules[F].Setter == SETS_LIST_PARENT) {
    if (Val != Nlists::No_List_Id && Val != Nlists::Error_List_Id) {
      Nlists::Set_List_Parent(Val, N);
    }
  }
}

} // namespace Field_Access

#define NODE_KIND_FIELD(Field, Name, Kind, Offset, Check, Setter)                                  \
  inline Field_Access::Value_Type<Kind> Name(Node_Id N) {                                          \
    return Field_Access::Get<Kind, Offset>(N);                                                     \
  }
#define NODE_FIELD(Field, Name, Kind, Offset, Check, Setter)                                       \
  inline Field_Access::Value_Type<Kind> Name(Node_Id N) {                                          \
    Field_Access::Check_Node<Field>(N, __LINE__);                                                  \
    return Field_Access::Get<Kind, Offset>(N);                                                     \
  }                                                                                                \
  inline void Set_##Name(Node_Id N, Field_Access::Value_Type<Kind> Val) {                          \
    Field_Access::Check_Node<Field>(N, __LINE__ + Setter_Line_Offset);                             \
    Field_Access::Link_Child<Field>(N, Val);                                                       \
    Field_Access::Write<Kind, Offset>(N, Field_Access::To_Raw<Kind>(Val));                         \
  }
#include "tree/data/node_fields.def"
#undef NODE_FIELD
#undef NODE_KIND_FIELD

} // namespace Sinfo::Nodes
