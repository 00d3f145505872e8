/*
 * Converts node kinds, tree fields, value kinds and type-only rules to their names and back, by
 * indexing string tables built from the same definition files as the matching enums, so each entry
 * sits at its enumerator's value. Lookup by name is a linear scan that writes its output only on
 * success. The file also keeps the flag that records that the field-list start-up step ran.
 */
#include "tree/sinfo-nodes.h"

namespace Sinfo::Nodes {

namespace {

// Expanded from the same kind table as Node_Kind, so entry K is the spelling of enumerator K.
constexpr std::string_view Node_Kind_Images[] = {
#define NODE_KIND(Kind, Size) #Kind,
#include "tree/data/node_kinds.def"
#undef NODE_KIND
};

// Node rows come before entity rows, as in Tree_Field, so index F gives F's name. NODE_KIND_FIELD
// rows are named like any other field.
constexpr std::string_view Field_Images[] = {
#define NODE_FIELD(Field, Name, Kind, Offset, Check, Setter) #Field,
#define NODE_KIND_FIELD NODE_FIELD
#include "tree/data/node_fields.def"
#undef NODE_FIELD
#undef NODE_KIND_FIELD
#define ENTITY_FIELD(Field, Name, Kind, Offset, Type_Only, Check, ...) #Field,
#define ENTITY_KIND_FIELD ENTITY_FIELD
#include "tree/data/entity_fields.def"
#undef ENTITY_FIELD
#undef ENTITY_KIND_FIELD
};

constexpr std::string_view Value_Kind_Images[] = {"FLAG_FIELD",
                                                  "NODE_ID_FIELD",
                                                  "LIST_ID_FIELD",
                                                  "ELIST_ID_FIELD",
                                                  "NAME_ID_FIELD",
                                                  "STRING_ID_FIELD",
                                                  "UINT_FIELD",
                                                  "VALID_UINT_FIELD",
                                                  "UNAT_FIELD",
                                                  "UPOS_FIELD",
                                                  "NONZERO_UINT_FIELD",
                                                  "UREAL_FIELD",
                                                  "NODE_KIND_TYPE_FIELD",
                                                  "ENTITY_KIND_TYPE_FIELD",
                                                  "SOURCE_PTR_FIELD",
                                                  "SMALL_PAREN_COUNT_TYPE_FIELD",
                                                  "UNION_ID_FIELD",
                                                  "CONVENTION_ID_FIELD",
                                                  "COMPONENT_ALIGNMENT_KIND_FIELD",
                                                  "MECHANISM_TYPE_FIELD"};
// Keeps this hand-written list the same length as Field_Value_Kind.
static_assert(std::size(Value_Kind_Images) == Number_Of_Value_Kinds);

constexpr std::string_view Type_Only_Images[] = {"NO_TYPE_ONLY", "BASE_TYPE_ONLY",
                                                 "IMPL_BASE_TYPE_ONLY", "ROOT_TYPE_ONLY"};

bool Lists_Initialized = false;

} // namespace

std::string_view Image(Node_Kind Kind) {
  // Out-of-range values give "?" instead of reading past the table.
  return Kind < Number_Of_Node_Kinds ? Node_Kind_Images[Kind] : std::string_view("?");
}

// Linear scan in kind order where the first exact, case-sensitive match wins. Kind is written only
// when a match is found.
bool Node_Kind_Of_Image(std::string_view Text, Node_Kind& Kind) {
  for (int K = 0; K < Number_Of_Node_Kinds; ++K) {
    if (Node_Kind_Images[K] == Text) {
      Kind = static_cast<Node_Kind>(K);
      return true;
    }
  }
  return false;
}

std::string_view Image(Tree_Field F) {
  return F < Number_Of_Fields ? Field_Images[F] : std::string_view("?");
}

// Same scan over the fields, node fields first. F is left unchanged on failure.
bool Tree_Field_Of_Image(std::string_view Text, Tree_Field& F) {
  for (int I = 0; I < Number_Of_Fields; ++I) {
    if (Field_Images[I] == Text) {
      F = static_cast<Tree_Field>(I);
      return true;
    }
  }
  return false;
}

std::string_view Image(Field_Value_Kind Kind) {
  return Value_Kind_Images[Kind];
}

std::string_view Image(Type_Only_Rule Rule) {
  return Type_Only_Images[Rule];
}

// The lists are constant data. The flag only lets Field_Lists_Initialized confirm that start-up
// called this.
void Initialize_Field_Lists() {
  Lists_Initialized = true;
}

bool Field_Lists_Initialized() {
  return Lists_Initialized;
}

} // namespace Sinfo::Nodes
