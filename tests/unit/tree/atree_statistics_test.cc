// The node store's debugging output: fractions, the slots of a node, and
// the statistics of nodes by kind and of field accesses.
#include "core/capture.h"
#include "core/output.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/sinfo-nodes.h"
#include "tree_support.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Sinfo::Nodes;
using Test_Support::Failure_Of;
using Test_Support::Starts_With;

class Atree_Statistics_Test : public Test_Support::Tree_Test {
protected:
  // Splits captured output at newlines. getline drops the empty piece after a final newline, so
  // "a\nb\n" gives two lines.
  static std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> R;
    std::istringstream In(Text);
    for (std::string L; std::getline(In, L);) {
      R.push_back(L);
    }
    return R;
  }

  // Exact whole-line match, anywhere in the list, for report lines whose position depends on kind
  // or field order.
  static bool Has_Line(const std::vector<std::string>& L, const std::string& Line) {
    return std::find(L.begin(), L.end(), Line) != L.end();
  }
};

// Print_Fraction writes Part/Whole rounded to three decimals in brackets, and the whole value as
// "(1)". For example 2/3 = 0.6667 gives 0.667, and 9999/10000 = 0.9999 rounds to 1.
TEST_F(Atree_Statistics_Test, Fractions) {
  Test_Support::Output_Capture Capture;
  struct Case {
    int64_t Part, Whole;
    const char* Text;
  };
  const Case Cases[] = {
      {0, 7, " (0.000)"},      {1, 3, " (0.333)"},    {2, 3, " (0.667)"},    {7, 7, " (1)"},
      {12, 1000, " (0.012)"},  {5, 100, " (0.050)"},  {1, 2000, " (0.001)"}, {1, 2, " (0.500)"},
      {999, 1000, " (0.999)"}, {9999, 10000, " (1)"}, // 999.9 thousandths round up to the whole
  };
  for (const Case& C : Cases) {
    Atree::Print_Fraction(C.Part, C.Whole);
    Output::End_Line();
    EXPECT_EQ(Capture.Take(), std::string(C.Text) + "\n") << C.Part << "/" << C.Whole;
  }
  // A part larger than the whole fails, and it does so before anything is written.
  EXPECT_TRUE(Starts_With(Failure_Of([] { Atree::Print_Fraction(8, 7); }), "atree:"));
  Output::End_Line();
  EXPECT_EQ(Capture.Take(), "\n"); // nothing was written before the check
}

// Print_Node_Slots writes the slot count, the absolute first and last index, then each slot as a
// signed number. That is why the stored -5 prints as -5 and slot 0 prints the kind value.
TEST_F(Atree_Statistics_Test, NodeSlots) {
  // A fresh store whose next node lands at Offset 10.
  Atree::Initialize();
  Nlists::Initialize_Lists();
  Atree::Reserve_Slots(12);
  // Initialize and Reserve_Slots set up the store so that this first node starts at offset 10.
  const Node_Id N = Atree::Allocate_Node(N_EMPTY);
  ASSERT_EQ(Atree::Slot_Offset(N), 10);
  const uint32_t Values[] = {N_EMPTY, 2, 3, 4, static_cast<uint32_t>(-5), 6, 7};
  for (int K = 0; K < 7; ++K) {
    Atree::Set_Node_Slot(N, K, Values[K]);
  }
  Test_Support::Output_Capture Capture;
  Atree::Print_Node_Slots(N);
  EXPECT_EQ(Capture.Take(),
            "7 slots (10 .. 16): " + std::to_string(int{N_EMPTY}) + " 2 3 4 -5 6 7\n");
}

// Ids 0..4 exist, but only four nodes are counted: two identifiers, the Empty node and the entity.
// The fractions are over 4, so 2/4 prints as 0.500.
TEST_F(Atree_Statistics_Test, KindStatistics) {
  Atree::Make_Node(N_IDENTIFIER, 1);
  Atree::Make_Node(N_IDENTIFIER, 1);
  const Node_Id E = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 1);
  Atree::Change_Entity_Kind(E, Einfo::Entities::E_VARIABLE);
  ASSERT_EQ(Atree::Last_Node_Id(), 4);

  Test_Support::Output_Capture Capture;
  Atree::Print_Kind_Statistics();
  const std::vector<std::string> L = Lines(Capture.Take());
  // Two total lines come first, then one line per node kind in kind order, then one per entity
  // kind.
  ASSERT_EQ(L.size(), 2u + Number_Of_Node_Kinds + Einfo::Entities::Number_Of_Entity_Kinds);
  EXPECT_EQ(L[0], "4 nodes (including entities)");
  EXPECT_EQ(L[1], std::to_string(Atree::Slots_Last()) + " non-header slots");
  EXPECT_EQ(L[2], "0 (0.000) N_UNUSED_AT_START 5 slots");
  EXPECT_TRUE(Has_Line(L, "2 (0.500) N_IDENTIFIER 7 slots"));
  EXPECT_TRUE(Has_Line(L, "1 (0.250) N_EMPTY 7 slots"));
  // Node kinds print their table size; for N_DEFINING_IDENTIFIER that is whatever Node_Kind_Size
  // holds.
  EXPECT_TRUE(Has_Line(L, "1 (0.250) N_DEFINING_IDENTIFIER " +
                              std::to_string(Node_Kind_Size[N_DEFINING_IDENTIFIER]) + " slots"));
  EXPECT_EQ(L[2 + Number_Of_Node_Kinds - 1], "0 (0.000) N_UNUSED_AT_END 5 slots");
  // Entity kinds report the size their fields need, not the 63 allocated.
  const std::string Variable =
      "1 (0.250) E_VARIABLE " +
      std::to_string(Einfo::Entities::Entity_Kind_Size(Einfo::Entities::E_VARIABLE)) + " slots";
  EXPECT_TRUE(Has_Line(L, Variable));
  EXPECT_NE(Einfo::Entities::Entity_Kind_Size(Einfo::Entities::E_VARIABLE), 63);
  // Entity kinds start after the last node kind, beginning with E_VOID and ending with
  // E_SUBPROGRAM_BODY.
  EXPECT_TRUE(Starts_With(L[2 + Number_Of_Node_Kinds], "0 (0.000) E_VOID "));
  EXPECT_TRUE(Starts_With(L.back(), "0 (0.000) E_SUBPROGRAM_BODY "));
}

// Print_Statistics writes two blank lines and the kind statistics, then the Original_Node counts
// and the field table. With every field count at zero, it fails right after the field heading.
TEST_F(Atree_Statistics_Test, FullReport) {
  // Without any counted access the report fails after the kind statistics.
  Test_Support::Output_Capture Capture;
  EXPECT_TRUE(Starts_With(Failure_Of([] { Atree::Print_Statistics(); }), "atree:"));
  std::vector<std::string> L = Lines(Capture.Take());
  ASSERT_GE(L.size(), 4u);
  EXPECT_EQ(L[0], "");
  EXPECT_EQ(L[1], "");
  EXPECT_EQ(L[2], "1 nodes (including entities)");
  EXPECT_EQ(L.back(), "Frequency of field getter and setter calls:");

  Atree::Field_Access_Count(F_CHARS) = {3, 1};
  Atree::Field_Access_Count(F_SLOC) = {4, 0};
  // Reads and writes are printed as "reads + writes".
  Atree::Orig_Node_Access_Count = {5, 6};
  Atree::Print_Statistics();
  L = Lines(Capture.Take());
  // Four leading lines (two blanks and two totals) plus one line per node kind and per entity
  // kind.
  const size_t First = 4 + Number_Of_Node_Kinds + Einfo::Entities::Number_Of_Entity_Kinds;
  ASSERT_EQ(L.size(), First + 5 + Number_Of_Fields);
  EXPECT_EQ(L[First], "5 + 6");
  EXPECT_EQ(L[First + 1], " Original_Node_Count getter and setter calls");
  EXPECT_EQ(L[First + 2], "");
  EXPECT_EQ(L[First + 3], "Frequency of field getter and setter calls:");
  // Total is 3+4 reads and 1 write = 8. F_CHARS then has 4 of 8 (0.500) and F_SLOC 4 of 8.
  EXPECT_EQ(L[First + 4], "8 (100%) = 7 + 1 total getter and setter calls");
  // One line per field, in field order, with slot number and bit size; F_NKIND is first and takes
  // 8 bits of slot 0.
  EXPECT_EQ(L[First + 5], "0 (0.000) = 0 + 0 F_NKIND in slot 0 size 8");
  EXPECT_TRUE(Has_Line(L, "4 (0.500) = 3 + 1 F_CHARS in slot 6 size 32"));
  EXPECT_TRUE(Has_Line(L, "4 (0.500) = 4 + 0 F_SLOC in slot 3 size 32"));
  EXPECT_TRUE(Has_Line(L, "0 (0.000) = 0 + 0 F_ANALYZED in slot 0 size 1"));
  EXPECT_TRUE(Has_Line(L, "0 (0.000) = 0 + 0 F_SMALL_PAREN_COUNT in slot 0 size 2"));
  EXPECT_EQ(L.back(), "0 (0.000) = 0 + 0 F_WRAPPED_ENTITY in slot 61 size 32");

  // Start-up clears the counts.
  Atree::Initialize();
  EXPECT_EQ(Atree::Field_Access_Count(F_CHARS).Reads, 0u);
  EXPECT_EQ(Atree::Orig_Node_Access_Count.Writes, 0u);
}

} // namespace
