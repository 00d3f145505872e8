// Aspect specifications: the enumeration of aspects with their names,
// canonical forms and constant properties, and the node lists of aspect
// specifications of declarations and bodies. Such a list is kept outside
// its node, in a hash table keyed by the node, and the node's Has_Aspects
// flag tells whether it has one; the copying and substitution of nodes
// carry the list along.
#pragma once

#include "core/snames.h"
#include "core/types.h"
#include "tree/sinfo-nodes.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace Aspects {

using Types::List_Id;
using Types::Name_Id;
using Types::Node_Id;
using Entity_Id = Types::Node_Id;

enum Aspect_Kind : uint8_t {
  NO_ASPECT,
#define ASPECT(Kind, Name) Kind,
#define ASPECT_SET(Table, ...)
#define CANONICAL(Kind, Canonical)
#define PERMITTING_KIND(Kind)
#include "tree/data/aspects.def"
#undef ASPECT
#undef ASPECT_SET
#undef CANONICAL
#undef PERMITTING_KIND
};
inline constexpr int Number_Of_Aspects = ASPECT_YIELD + 1;

using Aspect_Table = std::array<bool, Number_Of_Aspects>;

namespace Data {

constexpr Aspect_Table Set_Of(std::initializer_list<Aspect_Kind> Members) {
  Aspect_Table T{};
  for (Aspect_Kind A : Members) {
    T[A] = true;
  }
  return T;
}

} // namespace Data

// The name of each aspect (No_Name for NO_ASPECT).
inline constexpr std::array<Name_Id, Number_Of_Aspects> Aspect_Names = {
    Types::No_Name,
#define ASPECT(Kind, Name) Snames::Name_##Name,
#define ASPECT_SET(Table, ...)
#define CANONICAL(Kind, Canonical)
#define PERMITTING_KIND(Kind)
#include "tree/data/aspects.def"
#undef ASPECT
#undef ASPECT_SET
#undef CANONICAL
#undef PERMITTING_KIND
};

// The node kinds that may carry aspect specifications.
inline constexpr auto Permits_By_Node_Kind = [] {
  std::array<bool, Sinfo::Nodes::Number_Of_Node_Kinds> T{};
#define ASPECT(Kind, Name)
#define ASPECT_SET(Table, ...)
#define CANONICAL(Kind, Canonical)
#define PERMITTING_KIND(Kind) T[Sinfo::Nodes::Kind] = true;
#include "tree/data/aspects.def"
#undef ASPECT
#undef ASPECT_SET
#undef CANONICAL
#undef PERMITTING_KIND
  return T;
}();

// The Boolean properties of aspects: Look_Through_Root_Type,
// Look_Through_Base_Type, Stay_On_Partial_View, Single_Concurrent_Movable,
// Body_Aspect and Eight_Aspect_Subset.
#define ASPECT(Kind, Name)
#define ASPECT_SET(Table, ...) inline constexpr Aspect_Table Table = Data::Set_Of({__VA_ARGS__});
#define CANONICAL(Kind, Canonical)
#define PERMITTING_KIND(Kind)
#include "tree/data/aspects.def"
#undef ASPECT
#undef ASPECT_SET
#undef CANONICAL
#undef PERMITTING_KIND

// The aspect each aspect stands for: itself, except for the few that are
// other spellings of another aspect.
inline constexpr auto Canonical_Kind = [] {
  std::array<Aspect_Kind, Number_Of_Aspects> T{};
  for (int A = 0; A < Number_Of_Aspects; ++A) {
    T[A] = static_cast<Aspect_Kind>(A);
  }
#define ASPECT(Kind, Name)
#define ASPECT_SET(Table, ...)
#define CANONICAL(Kind, Canonical) T[Kind] = Canonical;
#define PERMITTING_KIND(Kind)
#include "tree/data/aspects.def"
#undef ASPECT
#undef ASPECT_SET
#undef CANONICAL
#undef PERMITTING_KIND
  return T;
}();

// Start-up: empties the table of specification lists and enters every
// aspect under its name in the name table of aspects.
void Initialize();

// Bucket numbers of the two hash tables.
inline constexpr uint32_t Node_Buckets = 511;
inline constexpr uint32_t Name_Buckets = 113;
uint32_t Node_Hash(Node_Id N);
uint32_t Name_Hash(Name_Id N);

// The specification list of a node.
List_Id Specifications_Of(Node_Id N);
void Set_Specifications(Node_Id N, List_Id L);
void Drop_Specifications(Node_Id N);
void Transfer_Specifications(Node_Id From, Node_Id To);
void Exchange_Specifications(Node_Id N1, Node_Id N2);
void Move_Selected_Specifications(Node_Id From, Node_Id To);
bool Permits_Specifications(Node_Id N);

// Aspects by name.
Aspect_Kind Kind_Of_Name(Name_Id Name);
Aspect_Kind Kind_Of_Specification(Node_Id Spec);
bool Is_Aspect_Name(Name_Id Name);
bool Names_An_Aspect(Node_Id Spec);
bool Same_Canonical_Kind(Aspect_Kind A1, Aspect_Kind A2);
bool In_Eight_Aspect_Subset(Aspect_Kind A);
bool All_Body_Aspects(Node_Id N);

// The aspect specification for A that applies to entity E: on E's
// representation items, else on its declaration.
Node_Id Find_Specification(Entity_Id E, Aspect_Kind A, bool Class_Present = false);
bool Has_Specification(Entity_Id E, Aspect_Kind A, bool Class_Present = false);
Node_Id Find_Value(Entity_Id E, Aspect_Kind A, bool Class_Present = false);

} // namespace Aspects
