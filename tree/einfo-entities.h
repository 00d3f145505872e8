// Entity kinds, their classes, and the typed getter and setter of every
// entity field, generated from the tables under tree/data. An entity is a
// node of one of the three defining node kinds; besides its node fields it
// carries an entity kind and the entity fields of that kind.
#pragma once

#include "core/types.h"
#include "tree/atree.h"
#include "tree/sinfo-nodes.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace Einfo::Entities {

using Types::Node_Id;
using Entity_Id = Types::Node_Id;
using Sinfo::Nodes::Tree_Field;

enum Entity_Kind : uint8_t {
#define ENTITY_KIND(Kind) Kind,
#include "tree/data/entity_kinds.def"
#undef ENTITY_KIND
};
inline constexpr int Number_Of_Entity_Kinds = E_SUBPROGRAM_BODY + 1;

std::string_view Image(Entity_Kind Kind);
bool Entity_Kind_Of_Image(std::string_view Text, Entity_Kind& Kind);

// ---------------------------------------------------------------------------
// Classes of kinds

using Entity_Class = Atree::Entity_Kind_Set;

struct Entity_Kind_Span {
  Entity_Kind First;
  Entity_Kind Last;
};

constexpr Entity_Class Class_Of(std::initializer_list<Entity_Kind_Span> Spans) {
  Entity_Class C{};
  for (const Entity_Kind_Span& S : Spans) {
    for (unsigned K = S.First; K <= S.Last; ++K) {
      C.Bits[K / 64] |= uint64_t{1} << (K % 64);
    }
  }
  return C;
}

// The class of the kinds First .. Last (a class of the tree is named by its
// bounds) and the class of one kind.
constexpr Entity_Class Kinds(Entity_Kind First, Entity_Kind Last) {
  return Class_Of({{First, Last}});
}
constexpr Entity_Class Kinds(Entity_Kind Kind) {
  return Class_Of({{Kind, Kind}});
}

// The classes of the tree, as ranges.
inline constexpr Entity_Kind_Span Tree_Classes[] = {
#define TREE_CLASS(First, Last) {First, Last},
#define FURTHER_SET(Name, ...)
#include "tree/data/entity_classes.def"
#undef TREE_CLASS
#undef FURTHER_SET
};

// The further sets, which cut across the tree.
#define KIND(K)                                                                                    \
  Entity_Kind_Span {                                                                               \
    K, K                                                                                           \
  }
#define SPAN(A, B)                                                                                 \
  Entity_Kind_Span {                                                                               \
    A, B                                                                                           \
  }
#define TREE_CLASS(First, Last)
#define FURTHER_SET(Name, ...) inline constexpr Entity_Class Name = Class_Of({__VA_ARGS__});
#include "tree/data/entity_classes.def"
#undef TREE_CLASS
#undef FURTHER_SET

inline constexpr Entity_Class Further_Sets[] = {
#define TREE_CLASS(First, Last)
#define FURTHER_SET(Name, ...) Name,
#include "tree/data/entity_classes.def"
#undef TREE_CLASS
#undef FURTHER_SET
};

// ---------------------------------------------------------------------------
// Field data

enum Entity_Check : uint8_t { CHECK_ENTITY, CHECK_KIND, CHECK_NONE, CHECK_SPECIAL };

inline constexpr int First_Entity_Field = Sinfo::Nodes::F_EKIND;
inline constexpr int Number_Of_Entity_Fields =
    Sinfo::Nodes::Number_Of_Fields - Sinfo::Nodes::Number_Of_Node_Fields;

struct Entity_Field_Rule {
  Entity_Check Check;
  Entity_Class Carriers; // the kinds that carry the field
  int Line;              // line of the field's row, which its getter reports
};

inline constexpr Entity_Field_Rule Entity_Field_Rules[] = {
#define ENTITY_FIELD(Field, Name, Kind, Offset, Type_Only, Check, ...)                             \
  {Check, Class_Of({__VA_ARGS__}), __LINE__},
#define ENTITY_KIND_FIELD ENTITY_FIELD
#include "tree/data/entity_fields.def"
#undef ENTITY_FIELD
#undef ENTITY_KIND_FIELD
};
static_assert(std::size(Entity_Field_Rules) == Number_Of_Entity_Fields);

#undef KIND
#undef SPAN

constexpr const Entity_Field_Rule& Rule_Of(Tree_Field F) {
  return Entity_Field_Rules[F - First_Entity_Field];
}

// Line offsets of the further messages of an accessor, past its row line:
// the setter's precondition, the setter's base-type assertion, and the
// special assertions of the getter and of the setter.
inline constexpr int Setter_Line_Offset = 1000;
inline constexpr int Base_Type_Line_Offset = 2000;
inline constexpr int Special_Getter_Line_Offset = 3000;
inline constexpr int Special_Setter_Line_Offset = 4000;

// The line Ekind's precondition failures report.
inline constexpr int Ekind_Line = Entity_Field_Rules[0].Line;

namespace Field_List_Data {

consteval int Total_Entries() {
  int Total = 0;
  for (const Entity_Field_Rule& R : Entity_Field_Rules) {
    for (unsigned K = 0; K < Number_Of_Entity_Kinds; ++K) {
      Total += R.Carriers.Contains(K) ? 1 : 0;
    }
  }
  return Total;
}

inline constexpr int Number_Of_Entries = Total_Entries();

struct Flat_Lists {
  std::array<Tree_Field, Number_Of_Entries> Fields;
  std::array<int, Number_Of_Entity_Kinds + 1> Start;
  std::array<uint8_t, Number_Of_Entity_Kinds> Size; // one more than the highest word
};

consteval Flat_Lists Compute_Lists() {
  Flat_Lists L{};
  int Next = 0;
  for (unsigned K = 0; K < Number_Of_Entity_Kinds; ++K) {
    L.Start[K] = Next;
    int Highest = 0;
    for (int I = 0; I < Number_Of_Entity_Fields; ++I) {
      if (Entity_Field_Rules[I].Carriers.Contains(K)) {
        const auto F = static_cast<Tree_Field>(First_Entity_Field + I);
        L.Fields[Next++] = F;
        if (Sinfo::Nodes::Place_Of(F).Word > Highest) {
          Highest = Sinfo::Nodes::Place_Of(F).Word;
        }
      }
    }
    L.Size[K] = static_cast<uint8_t>(Highest + 1);
  }
  L.Start[Number_Of_Entity_Kinds] = Next;
  return L;
}

inline constexpr Flat_Lists Lists = Compute_Lists();

} // namespace Field_List_Data

// The fields of entity kind K in ascending order (constant data).
inline std::span<const Tree_Field> Fields_Of_Entity_Kind(Entity_Kind K) {
  const auto& L = Field_List_Data::Lists;
  return std::span<const Tree_Field>(L.Fields.data() + L.Start[K],
                                     static_cast<size_t>(L.Start[K + 1] - L.Start[K]));
}

// One more than the highest word that any field of the kind occupies.
inline int Entity_Kind_Size(Entity_Kind K) {
  return Field_List_Data::Lists.Size[K];
}

void Initialize_Field_Lists();
bool Field_Lists_Initialized();

// ---------------------------------------------------------------------------
// The kind and the class tests

inline bool Is_Entity_Kind_Node(Node_Id N) {
  return static_cast<uint32_t>(N) <= static_cast<uint32_t>(Types::Node_High_Bound) &&
         Sinfo::Nodes::Node_In_Class(N, Sinfo::Nodes::Etype_Kinds) &&
         Sinfo::Nodes::Node_In_Class(N, Sinfo::Nodes::Defining_Kinds);
}

inline Entity_Kind Ekind(Entity_Id N) {
  if (!Is_Entity_Kind_Node(N)) {
    Atree::Failed_Precondition("einfo-entities", Ekind_Line);
  }
  return static_cast<Entity_Kind>(Atree::Get_8_Bit(N, 1));
}

inline bool Entity_In_Class(Entity_Id N, const Entity_Class& C) {
  return C.Contains(Ekind(N));
}
inline bool Entity_In_Class(Entity_Id N, Entity_Kind K) {
  return Ekind(N) == K;
}
inline bool Entity_In_Class_Or_Empty(Entity_Id N, const Entity_Class& C) {
  if (N == Types::Empty) {
    return true;
  }
  if (static_cast<uint32_t>(N) > static_cast<uint32_t>(Types::Node_High_Bound)) {
    return false;
  }
  return Entity_In_Class(N, C);
}
inline bool Entity_In_Class_Or_Empty(Entity_Id N, Entity_Kind K) {
  return Entity_In_Class_Or_Empty(N, Kinds(K));
}
inline bool Ekind_In_Class(Entity_Kind K, const Entity_Class& Set) {
  return Set.Contains(K);
}

} // namespace Einfo::Entities

// The type navigation that the accessors of type-only fields use.
namespace Einfo::Utils {
Types::Node_Id Base_Type_Of(Types::Node_Id E);
Types::Node_Id Implementation_Base_Type_Of(Types::Node_Id E);
Types::Node_Id Root_Type_Of(Types::Node_Id E);
bool Is_Base_Kind(Einfo::Entities::Entity_Kind K);
} // namespace Einfo::Utils

namespace Einfo::Entities {

namespace Entity_Access {

namespace FA = Sinfo::Nodes::Field_Access;
using Sinfo::Nodes::Field_Value_Kind;
using Sinfo::Nodes::Type_Only_Rule;

// The special assertions of a field with check S (hand-written).
void Special_Check(Tree_Field F, Entity_Id N, bool Setter, int Line);

template <Tree_Field F> inline void Check(Entity_Id N, bool Setter, int Line) {
  constexpr const Entity_Field_Rule& R = Rule_Of(F);
  if constexpr (R.Check == CHECK_ENTITY) {
    if (!Is_Entity_Kind_Node(N)) {
      Atree::Failed_Precondition("einfo-entities", Line);
    }
  } else if constexpr (R.Check == CHECK_KIND) {
    if (static_cast<uint32_t>(N) > static_cast<uint32_t>(Types::Node_High_Bound)) {
      Atree::Failed_Precondition("einfo-entities", Line);
    }
    if (!R.Carriers.Contains(Ekind(N))) {
      Atree::Failed_Precondition("einfo-entities", Line);
    }
  } else if constexpr (R.Check == CHECK_SPECIAL) {
    Special_Check(F, N, Setter, Line);
  }
}

template <Type_Only_Rule T> inline Entity_Id Target(Entity_Id N) {
  if constexpr (T == Sinfo::Nodes::BASE_TYPE_ONLY) {
    return Einfo::Utils::Base_Type_Of(N);
  } else if constexpr (T == Sinfo::Nodes::IMPL_BASE_TYPE_ONLY) {
    return Einfo::Utils::Implementation_Base_Type_Of(N);
  } else if constexpr (T == Sinfo::Nodes::ROOT_TYPE_ONLY) {
    return Einfo::Utils::Root_Type_Of(N);
  } else {
    return N;
  }
}

template <Field_Value_Kind K, int32_t Offset, Type_Only_Rule T>
inline FA::Value_Type<K> Get(Entity_Id N) {
  const uint32_t V = FA::Read<K, Offset>(Target<T>(N));
  if constexpr (K == Sinfo::Nodes::UINT_FIELD) {
    if (V == 0) {
      return Types::No_Uint;
    }
  } else if constexpr (K == Sinfo::Nodes::ELIST_ID_FIELD) {
    if (V == 0) {
      return Types::No_Elist;
    }
  }
  return FA::From_Raw<K>(V);
}

template <Type_Only_Rule T> inline void Check_Base_Type(Entity_Id N, int Line) {
  if constexpr (T != Sinfo::Nodes::NO_TYPE_ONLY) {
    if (!Einfo::Utils::Is_Base_Kind(Ekind(N))) {
      Atree::Failed_Assertion("einfo-entities", Line);
    }
  }
}

} // namespace Entity_Access

#define ENTITY_KIND_FIELD(Field, Name, Kind, Offset, Type_Only, Rule, ...)
#define ENTITY_FIELD(Field, Name, Kind, Offset, Type_Only, Rule, ...)                              \
  inline Sinfo::Nodes::Field_Access::Value_Type<Sinfo::Nodes::Kind> Name(Entity_Id N) {            \
    Entity_Access::Check<Sinfo::Nodes::Field>(N, false, __LINE__);                                 \
    return Entity_Access::Get<Sinfo::Nodes::Kind, Offset, Sinfo::Nodes::Type_Only>(N);             \
  }                                                                                                \
  inline void Set_##Name(Entity_Id N,                                                              \
                         Sinfo::Nodes::Field_Access::Value_Type<Sinfo::Nodes::Kind> Val) {         \
    Entity_Access::Check<Sinfo::Nodes::Field>(N, true, __LINE__ + Setter_Line_Offset);             \
    Entity_Access::Check_Base_Type<Sinfo::Nodes::Type_Only>(N, __LINE__ + Base_Type_Line_Offset);  \
    Sinfo::Nodes::Field_Access::Write<Sinfo::Nodes::Kind, Offset>(                                 \
        N, Sinfo::Nodes::Field_Access::To_Raw<Sinfo::Nodes::Kind>(Val));                           \
  }
#include "tree/data/entity_fields.def"
#undef ENTITY_FIELD
#undef ENTITY_KIND_FIELD

} // namespace Einfo::Entities
