// Self-checks of the tables under tree/data: every count and invariant that
// the kinds, classes, fields and field lists must satisfy, recomputed from
// the data, and a table of worked field positions.
#include "tree/einfo-entities.h"
#include "tree/einfo-utils.h"
#include "tree/sinfo-nodes.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Sinfo::Nodes;
using Einfo::Entities::Entity_Kind;
using Einfo::Entities::Fields_Of_Entity_Kind;

// The set of (word, bit) pairs a field occupies.
std::vector<std::pair<int, int>> Bits_Of(Tree_Field F) {
  // Expands the field's place into one pair per bit: a 32-bit field at word 3, shift 0 gives (3,0)
  // through (3,31), and a flag gives a single pair.
  const Field_Place P = Place_Of(F);
  std::vector<std::pair<int, int>> R;
  for (int B = P.Shift; B < P.Shift + P.Width; ++B) {
    R.emplace_back(P.Word, B);
  }
  return R;
}

// Scans kind values 0 to 255, the full range of the 8-bit Nkind field, so members past
// Number_Of_Node_Kinds would also appear and fail the comparisons.
std::set<int> Members(const Node_Class& C) {
  std::set<int> R;
  for (int K = 0; K < 256; ++K) {
    if (C.Contains(K)) {
      R.insert(K);
    }
  }
  return R;
}

// Scans 0 to 127, which covers all 77 entity kinds and leaves room to catch members beyond them.
std::set<int> Members(const Einfo::Entities::Entity_Class& C) {
  std::set<int> R;
  for (int K = 0; K < 128; ++K) {
    if (C.Contains(K)) {
      R.insert(K);
    }
  }
  return R;
}

// Inclusive on both ends: Span(13, 15) is {13, 14, 15}; First greater than Last gives an empty
// set.
std::set<int> Span(int First, int Last) {
  std::set<int> R;
  for (int K = First; K <= Last; ++K) {
    R.insert(K);
  }
  return R;
}

// Merges the parts; overlapping parts do no harm because the result is a set.
std::set<int> Union(std::initializer_list<std::set<int>> Parts) {
  std::set<int> R;
  for (const auto& P : Parts) {
    R.insert(P.begin(), P.end());
  }
  return R;
}

// Node_Field_Carriers is indexed by field and holds the class of node kinds that carry it.
std::set<int> Node_Carriers(Tree_Field F) {
  return Members(Node_Field_Carriers[F]);
}

// Drops the first two characters, the "F_" prefix, then uppercases the first letter and each one
// after an underscore and lowercases the rest; digits pass through, so "F_IS_POWER_OF_2_FOR_SHIFT"
// becomes "Is_Power_Of_2_For_Shift".
std::string Mixed_Case(std::string_view Image) {
  std::string R;
  bool Word_Start = true;
  for (char C : Image.substr(2)) {
    R += Word_Start ? static_cast<char>(std::toupper(static_cast<unsigned char>(C)))
                    : static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    // The flag is set from the character just copied, so the letter after each underscore starts a
    // new word.
    Word_Start = C == '_';
  }
  return R;
}

// ---------------------------------------------------------------------------
// Node kinds and classes

TEST(Tree_Data, NodeKindsSizesAndLandmarks) {
  // Kinds 0 and 239 bracket the real kinds; the positions of Empty, Error and the defining kinds
  // are pinned because the class ranges below depend on them.
  EXPECT_EQ(Number_Of_Node_Kinds, 240);
  EXPECT_EQ(N_UNUSED_AT_START, 0);
  EXPECT_EQ(N_EMPTY, 7);
  EXPECT_EQ(N_ERROR, 9);
  EXPECT_EQ(N_DEFINING_CHARACTER_LITERAL, 10);
  EXPECT_EQ(N_DEFINING_OPERATOR_SYMBOL, 12);
  EXPECT_EQ(N_UNUSED_AT_END, 239);
  EXPECT_EQ(Image(N_ATTRIBUTE_DEFINITION_CLAUSE), "N_ATTRIBUTE_DEFINITION_CLAUSE");
  EXPECT_EQ(Image(static_cast<Node_Kind>(239)), "N_UNUSED_AT_END");

  // Tallies kinds by size in words: 44 + 33 + 53 + 92 + 18 = 240, so every kind is 5 to 9 words
  // long.
  std::map<int, int> By_Size;
  for (int K = 0; K < Number_Of_Node_Kinds; ++K) {
    ++By_Size[Node_Kind_Size[K]];
  }
  EXPECT_EQ(By_Size, (std::map<int, int>{{5, 44}, {6, 33}, {7, 53}, {8, 92}, {9, 18}}));

  // All three defining kinds are 8 words long.
  for (Node_Kind K :
       {N_DEFINING_CHARACTER_LITERAL, N_DEFINING_IDENTIFIER, N_DEFINING_OPERATOR_SYMBOL}) {
    EXPECT_EQ(Node_Kind_Size[K], 8);
  }
}

TEST(Tree_Data, NodeClassesMembersAndCounts) {
  struct Case {
    const char* Name;
    const Node_Class& Class;
    std::set<int> Expected;
  };
  // Most classes are contiguous runs of kind numbers, so the kind order is part of the contract;
  // the few scattered classes are spelled out as sets or unions of runs.
  const Case Cases[] = {
      {"Clause_Kinds", Clause_Kinds, Span(1, 6)},
      {"Etype_Kinds", Etype_Kinds, Span(9, 77)},
      {"Defining_Kinds", Defining_Kinds, Span(10, 12)},
      {"Expression_Kinds", Expression_Kinds, Span(13, 76)},
      {"Name_Or_Operator_Kinds", Name_Or_Operator_Kinds, Span(13, 43)},
      {"Simple_Name_Kinds", Simple_Name_Kinds, Span(14, 16)},
      {"Operator_Kinds", Operator_Kinds, Span(17, 42)},
      {"Binary_Operator_Kinds", Binary_Operator_Kinds, Span(17, 38)},
      {"Multiplying_Operator_Kinds", Multiplying_Operator_Kinds, Span(21, 24)},
      {"Boolean_Operator_Kinds", Boolean_Operator_Kinds, Span(25, 33)},
      {"Comparison_Operator_Kinds", Comparison_Operator_Kinds, Span(26, 31)},
      {"Shift_Operator_Kinds", Shift_Operator_Kinds, Span(34, 38)},
      {"Unary_Operator_Kinds", Unary_Operator_Kinds, Span(39, 42)},
      {"Membership_Kinds", Membership_Kinds, Span(44, 45)},
      {"Short_Circuit_Kinds", Short_Circuit_Kinds, Span(46, 47)},
      {"Call_Kinds", Call_Kinds, Span(48, 49)},
      {"Raise_Check_Kinds", Raise_Check_Kinds, Span(50, 52)},
      {"Literal_Kinds", Literal_Kinds, Span(53, 55)},
      {"Declaration_Kinds", Declaration_Kinds, Span(78, 94)},
      {"Subprogram_Specification_Kinds", Subprogram_Specification_Kinds, Span(92, 93)},
      {"Access_To_Subprogram_Kinds", Access_To_Subprogram_Kinds, Span(95, 96)},
      {"Unit_Item_Kinds", Unit_Item_Kinds, Span(97, 115)},
      {"Body_Stub_Kinds", Body_Stub_Kinds, Span(98, 101)},
      {"Instantiation_Kinds", Instantiation_Kinds, Span(102, 104)},
      {"Subprogram_Instantiation_Kinds", Subprogram_Instantiation_Kinds, Span(102, 103)},
      {"Body_Kinds", Body_Kinds, Span(105, 108)},
      {"Package_Or_Subprogram_Body_Kinds", Package_Or_Subprogram_Body_Kinds, Span(105, 106)},
      {"Generic_Declaration_Kinds", Generic_Declaration_Kinds, Span(114, 115)},
      {"Array_Definition_Kinds", Array_Definition_Kinds, Span(116, 117)},
      {"Renaming_Kinds", Renaming_Kinds, Span(118, 124)},
      {"Generic_Renaming_Kinds", Generic_Renaming_Kinds, Span(122, 124)},
      {"Statement_Kinds", Statement_Kinds, Span(125, 151)},
      {"Delay_Statement_Kinds", Delay_Statement_Kinds, Span(134, 135)},
      {"Formal_Subprogram_Kinds", Formal_Subprogram_Kinds, Span(158, 159)},
      {"Exception_Label_Kinds", Exception_Label_Kinds, Span(160, 165)},
      {"Push_Label_Kinds", Push_Label_Kinds, Span(160, 162)},
      {"Pop_Label_Kinds", Pop_Label_Kinds, Span(163, 165)},
      {"Scil_Kinds", Scil_Kinds, Span(166, 168)},
      {"Choice_Alternative_Kinds", Choice_Alternative_Kinds, {176, 236}},
      {"Entity_Name_Kinds", Entity_Name_Kinds, Span(13, 15)},
      {"Bounded_Range_Kinds", Bounded_Range_Kinds, {69, 226, 228}},
      {"Chars_Kinds", Chars_Kinds, Span(6, 42)},
      {"Conditional_Part_Kinds", Conditional_Part_Kinds, Span(150, 157)},
      {"Discrete_Range_Kinds", Discrete_Range_Kinds, Union({Span(13, 16), {53, 69, 77, 226, 228}})},
      {"Discrete_Choice_Kinds", Discrete_Choice_Kinds,
       Union({Span(13, 16), {53, 69, 77, 219, 226, 228}})},
      {"Declaring_Node_Kinds", Declaring_Node_Kinds,
       Union({{14},
              Span(56, 57),
              Span(62, 63),
              {67},
              Span(78, 94),
              Span(97, 115),
              Span(118, 124),
              {129},
              Span(140, 141),
              Span(190, 191),
              Span(194, 195),
              {212, 217, 220, 222}})},
      {"Name_Or_Others_Kinds", Name_Or_Others_Kinds, Union({Span(13, 15), {219}})},
      {"Discrete_Subtype_Kinds", Discrete_Subtype_Kinds, Union({Span(13, 43), {69, 77, 226, 228}})},
  };
  // Pins the case count at 48, so a dropped row fails here instead of quietly shrinking the check.
  EXPECT_EQ(std::size(Cases), 48u);
  for (const Case& C : Cases) {
    EXPECT_EQ(Members(C.Class), C.Expected) << C.Name;
  }
  // Size checks on the two largest unions: 31 kinds in 13..43 plus 4 others make 35, and the
  // twelve parts of Declaring_Node_Kinds sum to 60.
  EXPECT_EQ(Members(Declaring_Node_Kinds).size(), 60u);
  EXPECT_EQ(Members(Discrete_Subtype_Kinds).size(), 35u);

  // Classes that are exactly the carriers of a field.
  EXPECT_EQ(Members(Etype_Kinds), Node_Carriers(F_ETYPE));
  EXPECT_EQ(Members(Defining_Kinds), Node_Carriers(F_NEXT_ENTITY));
  EXPECT_EQ(Members(Defining_Kinds), Node_Carriers(F_SCOPE));
  EXPECT_EQ(Members(Chars_Kinds), Node_Carriers(F_CHARS));
  EXPECT_EQ(Members(Bounded_Range_Kinds), Node_Carriers(F_LOW_BOUND));
  EXPECT_EQ(Members(Bounded_Range_Kinds), Node_Carriers(F_HIGH_BOUND));
}

// ---------------------------------------------------------------------------
// Node fields

TEST(Tree_Data, NodeFieldCountsAndKinds) {
  // F_EKIND, the first entity field, takes number 382 right after the last node field, and 382
  // node fields plus 503 entity fields give the 885 of one Tree_Field numbering.
  EXPECT_EQ(Number_Of_Node_Fields, 382);
  EXPECT_EQ(Number_Of_Fields, 885);
  EXPECT_EQ(F_EKIND, 382);
  EXPECT_EQ(F_BASIC_CONVENTION, 383);
  EXPECT_EQ(F_ABORT_PRESENT, 12);
  EXPECT_EQ(F_WAS_ORIGINALLY_STUB, 381);

  std::map<Field_Value_Kind, int> By_Kind;
  int Child_Nodes = 0, Reference_Nodes = 0, Child_Lists = 0, Checked = 0;
  std::set<std::string> Plain_Lists;
  // Walks only node-specific fields; the common fields follow other rules, checked after this
  // loop.
  for (int I = Number_Of_Common_Fields; I < Number_Of_Node_Fields; ++I) {
    const auto F = static_cast<Tree_Field>(I);
    const Field_Descriptor& D = Field_Layout[F];
    ++By_Kind[D.Kind];
    // Type-only rules belong to entity fields; no node field may have one.
    EXPECT_EQ(D.Type_Only, NO_TYPE_ONLY);
    const Setter_Rule S = Node_Field_Rules[F].Setter;
    // A node-id field either adopts its value as a child (SETS_PARENT) or stores a plain
    // reference; no other setter rule is allowed for it.
    if (D.Kind == NODE_ID_FIELD) {
      (S == SETS_PARENT ? Child_Nodes : Reference_Nodes) += 1;
      EXPECT_TRUE(S == SETS_PARENT || S == PLAIN) << Image(F);
    } else if (D.Kind == LIST_ID_FIELD) {
      // List fields normally make the node the list's parent; the few that store the list plainly
      // are named exactly below.
      if (S == SETS_LIST_PARENT) {
        ++Child_Lists;
      } else {
        Plain_Lists.insert(std::string(Image(F)));
      }
    } else {
      EXPECT_EQ(S, PLAIN) << Image(F);
    }
    Checked += Node_Field_Rules[F].Check == CHECKED ? 1 : 0;
  }
  // These tallies sum to 370, which by the loop range is 382 minus the common fields, so twelve
  // fields are common.
  EXPECT_EQ(By_Kind, (std::map<Field_Value_Kind, int>{{FLAG_FIELD, 172},
                                                      {NODE_ID_FIELD, 138},
                                                      {LIST_ID_FIELD, 44},
                                                      {ELIST_ID_FIELD, 5},
                                                      {NAME_ID_FIELD, 3},
                                                      {VALID_UINT_FIELD, 3},
                                                      {UNAT_FIELD, 3},
                                                      {STRING_ID_FIELD, 1},
                                                      {UREAL_FIELD, 1}}));
  // 74 children plus 64 references give the 138 node-id fields, and 39 parenting lists plus the 5
  // plain ones give the 44 list fields.
  EXPECT_EQ(Child_Nodes, 74);
  EXPECT_EQ(Reference_Nodes, 64);
  EXPECT_EQ(Child_Lists, 39);
  EXPECT_EQ(Plain_Lists, (std::set<std::string>{"F_ACCEPT_HANDLER_RECORDS", "F_CLEANUP_ACTIONS",
                                                "F_CONDITION_ACTIONS", "F_LOOP_ACTIONS",
                                                "F_OTHERS_DISCRETE_CHOICES"}));
  // Which fields are checked is derived from their carriers in CheckedFieldsFollowTheirCarriers;
  // here only the total is pinned.
  EXPECT_EQ(Checked, 144);

  // The common fields: unchecked plain stores, except the kind's getter only.
  for (int I = 0; I < Number_Of_Common_Fields; ++I) {
    EXPECT_EQ(Node_Field_Rules[I].Check, UNCHECKED);
    EXPECT_EQ(Node_Field_Rules[I].Setter, I == F_NKIND ? NO_SETTER : PLAIN);
  }
}

// Node flags may sit only in header word 0 or in bit 0 of word 8, and every other node field takes
// a whole 32-bit word among 1, 2 and 5 to 8, leaving words 3 and 4 to Sloc and Link.
TEST(Tree_Data, NodeFieldPlaces) {
  int Slot_8_Flags = 0;
  for (int I = Number_Of_Common_Fields; I < Number_Of_Node_Fields; ++I) {
    const auto F = static_cast<Tree_Field>(I);
    const Field_Place P = Place_Of(F);
    if (Field_Layout[F].Kind == FLAG_FIELD) {
      // The allowed header bits avoid Nkind in bits 0 to 7 and the common fields at bits 20,
      // 26..27 and 29 listed in WorkedPositions.
      const bool Header =
          P.Word == 0 && ((P.Shift >= 8 && P.Shift <= 19) || P.Shift == 30 || P.Shift == 31);
      const bool Slot_8 = P.Word == 8 && P.Shift == 0;
      EXPECT_TRUE(Header || Slot_8) << Image(F);
      Slot_8_Flags += Slot_8 ? 1 : 0;
    } else {
      EXPECT_EQ(P.Width, 32) << Image(F);
      EXPECT_TRUE(P.Word == 1 || P.Word == 2 || (P.Word >= 5 && P.Word <= 8)) << Image(F);
    }
  }
  // Exactly four node flags spill into word 8.
  EXPECT_EQ(Slot_8_Flags, 4);

  // The four slot-8 flags: one kind each, of size 9, using slot 8 alone.
  const std::pair<Tree_Field, Node_Kind> Slot_8[] = {
      {F_IS_ENUM_ARRAY_AGGREGATE, N_AGGREGATE},
      {F_MUST_BE_BYTE_ALIGNED, N_ATTRIBUTE_REFERENCE},
      {F_NO_SIDE_EFFECT_REMOVAL, N_FUNCTION_CALL},
      {F_UNEVAL_OLD_WARN, N_PRAGMA}};
  // Each such flag has one carrier kind of 9 words, and no other field of that kind touches word
  // 8, so the flag alone sets the ninth word.
  for (const auto& [F, K] : Slot_8) {
    EXPECT_EQ(Node_Carriers(F), std::set<int>{K}) << Image(F);
    EXPECT_EQ(Node_Kind_Size[K], 9);
    for (Tree_Field G : Fields_Of_Node_Kind(K)) {
      EXPECT_TRUE(G == F || Place_Of(G).Word != 8) << Image(G);
    }
  }
}

TEST(Tree_Data, CheckedFieldsFollowTheirCarriers) {
  // A field is unchecked when one kind carries it, or when its carriers are
  // one of these classes; every other field is checked.
  const std::set<std::string> Unchecked_Classes = {"F_ETYPE",
                                                   "F_NEXT_ENTITY",
                                                   "F_SCOPE",
                                                   "F_DO_RANGE_CHECK",
                                                   "F_HAS_DYNAMIC_LENGTH_CHECK",
                                                   "F_IS_CONTROLLING_ACTUAL",
                                                   "F_IS_OVERLOADED",
                                                   "F_IS_STATIC_EXPRESSION",
                                                   "F_RAISES_CONSTRAINT_ERROR",
                                                   "F_CONTROLLING_ARGUMENT",
                                                   "F_NO_ELABORATION_CHECK",
                                                   "F_CORRESPONDING_SPEC_OF_STUB",
                                                   "F_WAS_ORIGINALLY_STUB",
                                                   "F_SHIFT_COUNT_OK",
                                                   "F_SCIL_ENTITY"};
  // Counts fields with exactly one carrier; every field must have at least one.
  int Single = 0;
  for (int I = Number_Of_Common_Fields; I < Number_Of_Node_Fields; ++I) {
    const auto F = static_cast<Tree_Field>(I);
    const size_t N = Node_Carriers(F).size();
    EXPECT_GE(N, 1u) << Image(F);
    Single += N == 1 ? 1 : 0;
    // Derives the expected check from the carriers alone, so adding a carrier to a single-kind
    // field makes it checked unless its name is listed above.
    const bool Expect_Unchecked = N == 1 || Unchecked_Classes.count(std::string(Image(F))) != 0;
    EXPECT_EQ(Node_Field_Rules[F].Check, Expect_Unchecked ? UNCHECKED : CHECKED) << Image(F);
  }
  EXPECT_EQ(Single, 211);
  // Several listed fields have carriers equal to a named node class, tying the list above to those
  // classes.
  EXPECT_EQ(Node_Carriers(F_DO_RANGE_CHECK), Members(Expression_Kinds));
  EXPECT_EQ(Node_Carriers(F_CONTROLLING_ARGUMENT), Members(Call_Kinds));
  EXPECT_EQ(Node_Carriers(F_WAS_ORIGINALLY_STUB), Members(Body_Kinds));
  EXPECT_EQ(Node_Carriers(F_SCIL_ENTITY), Members(Scil_Kinds));
  EXPECT_EQ(Node_Carriers(F_SHIFT_COUNT_OK), Members(Shift_Operator_Kinds));
  EXPECT_EQ(Node_Carriers(F_CORRESPONDING_SPEC_OF_STUB), Members(Body_Stub_Kinds));
}

// Each kind's field list must start with the common fields in order, rise strictly, stay below the
// entity fields, share no bit, and set the kind's size to its highest word plus one.
TEST(Tree_Data, NodeKindFieldLists) {
  std::map<size_t, std::set<int>> By_Own_Count;
  for (int K = 0; K < Number_Of_Node_Kinds; ++K) {
    const auto L = Fields_Of_Node_Kind(static_cast<Node_Kind>(K));
    // Asserted before the common fields are indexed, so a short list stops the test instead of
    // reading past the list.
    ASSERT_GE(L.size(), 12u);
    for (int I = 0; I < Number_Of_Common_Fields; ++I) {
      EXPECT_EQ(L[I], I) << K;
    }
    std::set<std::pair<int, int>> Used;
    int Highest = 0;
    for (size_t I = 0; I < L.size(); ++I) {
      EXPECT_LT(L[I], Number_Of_Node_Fields) << K;
      if (I > 0) {
        EXPECT_LT(L[I - 1], L[I]) << K;
      }
      for (const auto& Bit : Bits_Of(L[I])) {
        // insert returns false when the (word, bit) pair is already taken, meaning two fields of
        // this kind overlap.
        EXPECT_TRUE(Used.insert(Bit).second)
            << Image(static_cast<Node_Kind>(K)) << " " << Image(L[I]);
      }
      Highest = std::max(Highest, Place_Of(L[I]).Word);
    }
    // Size follows from the highest word used: a kind whose highest field sits at word 8 is 9
    // words long.
    EXPECT_EQ(Node_Kind_Size[K], Highest + 1) << Image(static_cast<Node_Kind>(K));
    // Groups kinds by the number of fields they have beyond the twelve common ones.
    By_Own_Count[L.size() - 12].insert(K);
  }
  EXPECT_EQ(By_Own_Count.begin()->first, 0u);
  // Kinds with no fields of their own include 0 and 239, the unused markers at both ends.
  EXPECT_EQ(By_Own_Count[0], (std::set<int>{0, 163, 164, 165, 197, 199, 200, 201, 202, 206, 239}));
  EXPECT_EQ(By_Own_Count.rbegin()->first, 20u);
  // The most any kind has is 20 own fields, reached by these four, which are also the carriers of
  // the word-8 flags.
  EXPECT_EQ(By_Own_Count[20],
            (std::set<int>{N_ATTRIBUTE_REFERENCE, N_FUNCTION_CALL, N_AGGREGATE, N_PRAGMA}));
  // Empty has exactly one own field, Chars, and Error has two.
  EXPECT_EQ(Fields_Of_Node_Kind(N_EMPTY).size(), 13u);
  EXPECT_EQ(Fields_Of_Node_Kind(N_EMPTY)[12], F_CHARS);
  EXPECT_EQ(Fields_Of_Node_Kind(N_ERROR).size(), 14u);
  for (Node_Kind K :
       {N_DEFINING_CHARACTER_LITERAL, N_DEFINING_IDENTIFIER, N_DEFINING_OPERATOR_SYMBOL}) {
    const auto L = Fields_Of_Node_Kind(K);
    // The defining kinds' own fields, after the twelve common ones, are exactly Chars, Etype,
    // Next_Entity and Scope, in that order.
    EXPECT_EQ(std::vector<Tree_Field>(L.begin() + 12, L.end()),
              (std::vector<Tree_Field>{F_CHARS, F_ETYPE, F_NEXT_ENTITY, F_SCOPE}));
  }
  // Different kinds give one bit different meanings.
  EXPECT_EQ(Place_Of(F_ABORT_PRESENT).Word, Place_Of(F_LIMITED_PRESENT).Word);
  EXPECT_EQ(Place_Of(F_ABORT_PRESENT).Shift, Place_Of(F_LIMITED_PRESENT).Shift);
  // Requeue statements read the shared bit as Abort_Present and with clauses as Limited_Present;
  // the per-kind overlap check above keeps any one kind from carrying both.
  EXPECT_EQ(Node_Carriers(F_ABORT_PRESENT), std::set<int>{N_REQUEUE_STATEMENT});
  EXPECT_TRUE(Node_Carriers(F_LIMITED_PRESENT).count(N_WITH_CLAUSE));
}

// Pins exact places for sample common, node and entity fields; entity fields reach word 62, far
// past the 9 words a node kind uses.
TEST(Tree_Data, WorkedPositions) {
  struct Case {
    Tree_Field Field;
    int Word, Shift, Width;
  };
  const Case Cases[] = {
      {F_NKIND, 0, 0, 8},
      {F_SLOC, 3, 0, 32},
      {F_LINK, 4, 0, 32},
      {F_IN_LIST, 0, 20, 1},
      {F_SMALL_PAREN_COUNT, 0, 26, 2},
      {F_IS_IGNORED_GHOST_NODE, 0, 29, 1},
      {F_ABSTRACT_PRESENT, 0, 9, 1},
      {F_ACCESS_DEFINITION, 8, 0, 32},
      {F_ACCESS_TYPES_TO_PROCESS, 2, 0, 32},
      {F_IS_ENUM_ARRAY_AGGREGATE, 8, 0, 1},
      {F_EKIND, 0, 8, 8},
      {F_BASIC_CONVENTION, 8, 0, 8},
      {F_HOMONYM, 1, 0, 32},
      {F_ADDRESS_TAKEN, 0, 30, 1},
      {F_COMPONENT_ALIGNMENT, 28, 12, 2},
      {F_HAS_DISCRIMINANTS, 27, 5, 1},
      {F_IS_PARAM_BLOCK_COMPONENT_TYPE, 42, 0, 1},
      {F_DTC_ENTITY, 57, 0, 32},
      {F_STATIC_INITIALIZATION, 62, 0, 32},
  };
  for (const Case& C : Cases) {
    const Field_Place P = Place_Of(C.Field);
    EXPECT_EQ(P.Word, C.Word) << Image(C.Field);
    EXPECT_EQ(P.Shift, C.Shift) << Image(C.Field);
    EXPECT_EQ(P.Width, C.Width) << Image(C.Field);
  }
  // Place_Of by value kind and offset: flag offset 95 lands at word 2 bit 31 and 96 at word 3 bit
  // 0, as offset / 32 and offset % 32 would give.
  EXPECT_EQ(Place_Of(FLAG_FIELD, 95).Word, 2);
  EXPECT_EQ(Place_Of(FLAG_FIELD, 95).Shift, 31);
  EXPECT_EQ(Place_Of(FLAG_FIELD, 96).Word, 3);
  EXPECT_EQ(Place_Of(FLAG_FIELD, 96).Shift, 0);
}

// Syntactic_Child_Slots lists, per kind, the words of its syntactic fields in ascending order and
// ends with -1; the test rebuilds that list from the field data.
TEST(Tree_Data, SyntacticChildSlots) {
  for (int K = 0; K < Number_Of_Node_Kinds; ++K) {
    std::vector<int> Expected;
    for (Tree_Field F : Fields_Of_Node_Kind(static_cast<Node_Kind>(K))) {
      if (Is_Syntactic_Field(F)) {
        Expected.push_back(Place_Of(F).Word);
      }
    }
    std::sort(Expected.begin(), Expected.end());
    // At most six syntactic children, so the -1 read at index Expected.size() is never past index
    // 6.
    ASSERT_LE(Expected.size(), 6u);
    std::vector<int> Actual;
    for (int8_t W : Syntactic_Child_Slots[K]) {
      // -1 ends the list, so only the slots before it are compared.
      if (W < 0) {
        break;
      }
      Actual.push_back(W);
    }
    EXPECT_EQ(Actual, Expected) << Image(static_cast<Node_Kind>(K));
    EXPECT_EQ(Syntactic_Child_Slots[K][Expected.size()], -1);
  }
  // An if statement: condition (slot 6), then (word 2), else (slot 5), elsifs (slot 7).
  EXPECT_EQ(Syntactic_Child_Slots[N_IF_STATEMENT][0], 2);
  EXPECT_EQ(Syntactic_Child_Slots[N_IF_STATEMENT][1], 5);
  EXPECT_EQ(Syntactic_Child_Slots[N_IF_STATEMENT][2], 6);
  EXPECT_EQ(Syntactic_Child_Slots[N_IF_STATEMENT][3], 7);
  EXPECT_EQ(Syntactic_Child_Slots[N_IF_STATEMENT][4], -1);
}

// Expands both .def files into one row per field, as (enumerator, accessor name) strings, so their
// order must match Tree_Field and each accessor must be the Mixed_Case of its enumerator.
TEST(Tree_Data, AccessorNamesFollowTheFieldImages) {
  const std::pair<std::string_view, std::string_view> Names[] = {
#define NODE_FIELD(Field, Name, Kind, Offset, Check, Setter) {#Field, #Name},
#define NODE_KIND_FIELD NODE_FIELD
#include "tree/data/node_fields.def"
#undef NODE_FIELD
#undef NODE_KIND_FIELD
#define ENTITY_FIELD(Field, Name, ...) {#Field, #Name},
#define ENTITY_KIND_FIELD ENTITY_FIELD
#include "tree/data/entity_fields.def"
#undef ENTITY_FIELD
#undef ENTITY_KIND_FIELD
  };
  ASSERT_EQ(std::size(Names), static_cast<size_t>(Number_Of_Fields));
  for (int I = 0; I < Number_Of_Fields; ++I) {
    EXPECT_EQ(Names[I].first, Image(static_cast<Tree_Field>(I)));
    EXPECT_EQ(Mixed_Case(Names[I].first), Names[I].second);
  }
  EXPECT_EQ(Mixed_Case("F_IS_POWER_OF_2_FOR_SHIFT"), "Is_Power_Of_2_For_Shift");
  Tree_Field F{};
  // Looking up a known image sets F and returns true; an unknown image returns false.
  EXPECT_TRUE(Tree_Field_Of_Image("F_SLOC", F));
  EXPECT_EQ(F, F_SLOC);
  EXPECT_FALSE(Tree_Field_Of_Image("F_NONE", F));
}

// ---------------------------------------------------------------------------
// Entity kinds, classes and fields

using namespace Einfo::Entities;

// Entity kinds are ordered so each of the 40 tree classes is a contiguous range, and the ranges
// must form a tree: any two are disjoint or one contains the other.
TEST(Tree_Data, EntityKindsAndTreeClasses) {
  EXPECT_EQ(Number_Of_Entity_Kinds, 77);
  EXPECT_EQ(E_VOID, 0);
  EXPECT_EQ(E_SUBPROGRAM_TYPE, 43);
  EXPECT_EQ(E_ENTRY_FAMILY, 63);
  EXPECT_EQ(E_SUBPROGRAM_BODY, 76);
  EXPECT_EQ(Einfo::Entities::Image(E_STRING_LITERAL_SUBTYPE), "E_STRING_LITERAL_SUBTYPE");

  ASSERT_EQ(std::size(Tree_Classes), 40u);
  for (const auto& A : Tree_Classes) {
    // Strict, so every class spans at least two kinds.
    EXPECT_LT(A.First, A.Last);
    for (const auto& B : Tree_Classes) {
      // A class compared with itself passes as A_In_B; only a partial overlap between two ranges
      // fails.
      const bool Apart = A.Last < B.First || B.Last < A.First;
      const bool A_In_B = A.First >= B.First && A.Last <= B.Last;
      const bool B_In_A = B.First >= A.First && B.Last <= A.Last;
      EXPECT_TRUE(Apart || A_In_B || B_In_A) << A.First << ".." << A.Last;
    }
  }
  // The top level: classes in no other class, and the kinds in none.
  std::set<std::pair<int, int>> Top;
  std::set<int> Covered;
  for (const auto& A : Tree_Classes) {
    bool Inside = false;
    for (const auto& B : Tree_Classes) {
      // Any range with other bounds that contains A makes A an inner class.
      Inside |= (B.First != A.First || B.Last != A.Last) && A.First >= B.First && A.Last <= B.Last;
    }
    if (!Inside) {
      Top.insert({A.First, A.Last});
    }
    for (int K = A.First; K <= A.Last; ++K) {
      Covered.insert(K);
    }
  }
  // The six top-level ranges cover 0..62, 66..68 and 74..75, leaving 63 to 65, 69 to 73 and 76
  // outside every class.
  EXPECT_EQ(Top, (std::set<std::pair<int, int>>{
                     {0, 43}, {44, 54}, {55, 56}, {57, 62}, {66, 68}, {74, 75}}));
  std::set<int> Alone;
  for (int K = 0; K < Number_Of_Entity_Kinds; ++K) {
    if (!Covered.count(K)) {
      Alone.insert(K);
    }
  }
  // Those nine uncovered kinds, by name; E_ENTRY_FAMILY is 63 and E_SUBPROGRAM_BODY is 76.
  EXPECT_EQ(Alone,
            (std::set<int>{E_ENTRY_FAMILY, E_BLOCK, E_ENTRY_INDEX_PARAMETER, E_LABEL, E_LOOP,
                           E_RETURN_STATEMENT, E_PACKAGE, E_PACKAGE_BODY, E_SUBPROGRAM_BODY}));
}

// Each named entity set must match both its expected members and the Further_Sets entry at the
// same index, so the case order follows Further_Sets.
TEST(Tree_Data, FurtherEntitySets) {
  const std::pair<const Entity_Class&, std::set<int>> Cases[] = {
      {Discrete_Or_Fixed_Point_Kinds, Span(1, 10)},
      {Numeric_Kinds, Span(3, 12)},
      {Digits_Kinds, Span(9, 12)},
      {Named_Access_Kinds, Span(13, 19)},
      {Anonymous_Access_Kinds, Span(20, 22)},
      {Record_Kinds, Span(26, 31)},
      {Entry_Kinds, Span(62, 63)},
      {Assignable_Kinds, {47, 49, 50}},
      {Subprogram_Type_Or_Subprogram_Kinds, {43, 58, 59, 60, 76}},
      {Object_Exception_Subprogram_Or_Package_Kinds, {46, 47, 54, 58, 59, 60, 72}},
      {Object_Literal_Subprogram_Or_Label_Kinds, Union({Span(44, 54), Span(57, 60), {69}})},
  };
  // Same count as the cases, so every Further_Sets entry is checked.
  EXPECT_EQ(std::size(Further_Sets), 11u);
  for (size_t I = 0; I < std::size(Cases); ++I) {
    EXPECT_EQ(Members(Cases[I].first), Cases[I].second) << I;
    EXPECT_EQ(Members(Further_Sets[I]), Cases[I].second) << I;
  }
}

// Derives each entity field's check from its carriers: all 77 kinds need CHECK_ENTITY, one kind or
// exactly one tree class allows CHECK_NONE, and CHECK_KIND is for any other carrier set or for the
// four listed fields whose carriers form one class.
TEST(Tree_Data, EntityFieldCountsRulesAndChecks) {
  EXPECT_EQ(Number_Of_Entity_Fields, 503);
  std::map<Field_Value_Kind, int> By_Kind;
  std::map<Type_Only_Rule, int> By_Rule;
  std::map<Entity_Check, int> By_Check;
  const std::set<std::string> Kind_Checked_Classes = {
      "F_HAS_PREDICATES", "F_HAS_STATIC_DISCRIMINANTS", "F_RM_SIZE", "F_LSP_SUBPROGRAM"};
  for (int I = Number_Of_Node_Fields; I < Number_Of_Fields; ++I) {
    const auto F = static_cast<Tree_Field>(I);
    ++By_Kind[Field_Layout[F].Kind];
    const Entity_Field_Rule& R = Rule_Of(F);
    // F_EKIND is left out of the rule and check tallies, so each sums to 502, and its check is
    // pinned on its own at the end.
    if (F != F_EKIND) {
      ++By_Rule[Field_Layout[F].Type_Only];
      ++By_Check[R.Check];
    }
    const std::set<int> Carriers = Members(R.Carriers);
    // Span(0, 76) is every entity kind.
    const bool All = Carriers == Span(0, 76);
    // A single carrier counts as one class even when no tree class spans just that kind.
    bool One_Class = Carriers.size() == 1;
    for (const auto& C : Tree_Classes) {
      One_Class |= Carriers == Span(C.First, C.Last);
    }
    switch (R.Check) {
    case CHECK_ENTITY:
      EXPECT_TRUE(All) << Image(F);
      break;
    case CHECK_NONE:
      EXPECT_TRUE(One_Class) << Image(F);
      break;
    case CHECK_KIND:
      EXPECT_TRUE(!All && (!One_Class || Kind_Checked_Classes.count(std::string(Image(F)))))
          << Image(F);
      break;
    case CHECK_SPECIAL:
      // Special checks are not tied to any carrier shape.
      break;
    }
    // The converse: a field carried by every kind must use CHECK_ENTITY, whatever the switch
    // allowed.
    if (All) {
      EXPECT_TRUE(R.Check == CHECK_ENTITY) << Image(F);
    }
  }
  // Kind tallies include F_EKIND and sum to all 503 entity fields.
  EXPECT_EQ(By_Kind, (std::map<Field_Value_Kind, int>{{FLAG_FIELD, 310},
                                                      {NODE_ID_FIELD, 146},
                                                      {ELIST_ID_FIELD, 21},
                                                      {UINT_FIELD, 10},
                                                      {UNAT_FIELD, 5},
                                                      {UPOS_FIELD, 2},
                                                      {VALID_UINT_FIELD, 1},
                                                      {UREAL_FIELD, 2},
                                                      {LIST_ID_FIELD, 2},
                                                      {MECHANISM_TYPE_FIELD, 1},
                                                      {CONVENTION_ID_FIELD, 1},
                                                      {COMPONENT_ALIGNMENT_KIND_FIELD, 1},
                                                      {ENTITY_KIND_TYPE_FIELD, 1}}));
  EXPECT_EQ(By_Rule, (std::map<Type_Only_Rule, int>{{NO_TYPE_ONLY, 439},
                                                    {BASE_TYPE_ONLY, 32},
                                                    {IMPL_BASE_TYPE_ONLY, 27},
                                                    {ROOT_TYPE_ONLY, 4}}));
  EXPECT_EQ(By_Check,
            (std::map<Entity_Check, int>{
                {CHECK_ENTITY, 190}, {CHECK_KIND, 131}, {CHECK_NONE, 164}, {CHECK_SPECIAL, 17}}));
  EXPECT_EQ(Rule_Of(F_EKIND).Check, CHECK_ENTITY);
}

TEST(Tree_Data, EntityKindFieldListsAndSizes) {
  // Field-list lengths per entity kind, in kind order; they sum to the 18,711 checked after the
  // loop.
  const int Lengths[] = {236, 271, 269, 264, 264, 265, 265, 263, 263, 266, 266, 261, 261,
                         270, 270, 270, 270, 271, 272, 271, 271, 270, 270, 273, 274, 273,
                         277, 276, 279, 280, 279, 277, 265, 264, 265, 264, 264, 263, 274,
                         270, 271, 266, 258, 263, 207, 208, 221, 233, 202, 213, 213, 215,
                         196, 195, 197, 192, 192, 203, 262, 231, 263, 207, 217, 214, 199,
                         192, 211, 210, 213, 193, 197, 195, 229, 205, 194, 196, 202};
  ASSERT_EQ(std::size(Lengths), 77u);

  // The node fields of an entity node, which no entity field may overlap.
  std::set<std::pair<int, int>> Node_Bits;
  // Bits used by the node part of an entity, taken from N_DEFINING_IDENTIFIER's field list.
  for (Tree_Field F : Fields_Of_Node_Kind(N_DEFINING_IDENTIFIER)) {
    for (const auto& Bit : Bits_Of(F)) {
      Node_Bits.insert(Bit);
    }
  }

  size_t Total = 0;
  for (int K = 0; K < Number_Of_Entity_Kinds; ++K) {
    const auto L = Fields_Of_Entity_Kind(static_cast<Entity_Kind>(K));
    EXPECT_EQ(static_cast<int>(L.size()), Lengths[K]) << K;
    Total += L.size();
    // Every list begins with Ekind and Basic_Convention, asserted long enough before L[1] is read.
    ASSERT_GE(L.size(), 2u);
    EXPECT_EQ(L[0], F_EKIND);
    EXPECT_EQ(L[1], F_BASIC_CONVENTION);
    std::set<std::pair<int, int>> Used;
    int Highest = 0;
    for (size_t I = 0; I < L.size(); ++I) {
      if (I > 0) {
        EXPECT_LT(L[I - 1], L[I]);
      }
      for (const auto& Bit : Bits_Of(L[I])) {
        EXPECT_TRUE(Used.insert(Bit).second) << K << " " << Image(L[I]);
        // No entity field of any kind may use a bit that a defining identifier's node fields use.
        EXPECT_FALSE(Node_Bits.count(Bit)) << Image(L[I]);
      }
      Highest = std::max(Highest, Place_Of(L[I]).Word);
    }
    // Size is the highest word plus one, and at most 63 words.
    EXPECT_EQ(Entity_Kind_Size(static_cast<Entity_Kind>(K)), Highest + 1);
    EXPECT_LE(Highest, 62);
  }
  EXPECT_EQ(Total, 18'711u);
  EXPECT_EQ(Entity_Kind_Size(E_VOID), 59);
  EXPECT_EQ(Entity_Kind_Size(E_FUNCTION), 63);
  EXPECT_EQ(Entity_Kind_Size(E_PROCEDURE), 63);
  EXPECT_EQ(Entity_Kind_Size(E_NAMED_INTEGER), 19);
  // Only functions and procedures reach the 63-word maximum.
  for (int K = 0; K < Number_Of_Entity_Kinds; ++K) {
    EXPECT_EQ(Entity_Kind_Size(static_cast<Entity_Kind>(K)) == 63,
              K == E_FUNCTION || K == E_PROCEDURE)
        << K;
  }
  const auto Void = Fields_Of_Entity_Kind(E_VOID);
  // E_VOID carries Accept_Address, whose carriers are E_VOID and the two Entry_Kinds, 62 and 63.
  EXPECT_TRUE(std::find(Void.begin(), Void.end(), F_ACCEPT_ADDRESS) != Void.end());
  EXPECT_EQ(Members(Rule_Of(F_ACCEPT_ADDRESS).Carriers), (std::set<int>{0, 62, 63}));
}

// Entity fields in word 0 are exactly the seven named below; in words 1 and 2 only Homonym
// appears, which WorkedPositions places at word 1.
TEST(Tree_Data, EntityFieldPlaces) {
  std::set<std::string> Header_Word_0;
  for (int I = Number_Of_Node_Fields; I < Number_Of_Fields; ++I) {
    const auto F = static_cast<Tree_Field>(I);
    const Field_Place P = Place_Of(F);
    if (P.Word == 0) {
      Header_Word_0.insert(std::string(Image(F)));
    } else if (P.Word <= 2) {
      EXPECT_EQ(F, F_HOMONYM);
    }
  }
  EXPECT_EQ(Header_Word_0,
            (std::set<std::string>{"F_EKIND", "F_IS_IMMEDIATELY_VISIBLE", "F_FROM_LIMITED_WITH",
                                   "F_IS_POTENTIALLY_USE_VISIBLE", "F_IS_GENERIC_INSTANCE",
                                   "F_ADDRESS_TAKEN", "F_CAN_NEVER_BE_NULL"}));
  // Fields of different kinds may share a word: Accept_Address and DT_Position both sit in word
  // 56, and the per-kind bit check in EntityKindFieldListsAndSizes still applies within each kind.
  EXPECT_EQ(Place_Of(F_ACCEPT_ADDRESS).Word, 56);
  EXPECT_EQ(Place_Of(F_DT_POSITION).Word, 56);
  for (Tree_Field F : {F_ACCESS_SUBPROGRAM_WRAPPER, F_COMPONENT_SIZE, F_SCOPE_DEPTH_VALUE}) {
    EXPECT_EQ(Place_Of(F).Word, 36) << Image(F);
  }
}

TEST(Tree_Data, BaseKinds) {
  // Is_Base_Kind must be false exactly for these seventeen subtype kinds and true for the other
  // 60.
  const std::set<int> Subtypes = {2, 4, 6, 8, 10, 12, 14, 24, 25, 27, 29, 31, 33, 35, 37, 39, 41};
  for (int K = 0; K < Number_Of_Entity_Kinds; ++K) {
    EXPECT_EQ(Einfo::Utils::Is_Base_Kind(static_cast<Entity_Kind>(K)), !Subtypes.count(K)) << K;
  }
}

} // namespace
