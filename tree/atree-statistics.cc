// The node store's debugging output: the slots of one node, and the
// statistics of nodes by kind and of field accesses.
#include "core/output.h"
#include "tree/atree-internal.h"
#include "tree/atree.h"
#include "tree/einfo-entities.h"
#include "tree/sinfo-nodes.h"

#include <array>
#include <cmath>

namespace Atree {

using namespace Sinfo::Nodes;
using namespace Internal;
using Einfo::Entities::Entity_Kind;
using Einfo::Entities::Number_Of_Entity_Kinds;

namespace {

// Holds one read and write tally per field; Field_Access_Count hands out a reference that callers
// update.
std::array<Access_Count, Number_Of_Fields> Field_Counts{};

} // namespace

Access_Count& Field_Access_Count(Tree_Field F) {
  return Field_Counts[F];
}

void Internal::Clear_Access_Counts() {
  Field_Counts.fill({});
  // Orig_Node_Access_Count, tallied apart from the fields, is cleared as well.
  Orig_Node_Access_Count = {};
}

void Print_Node_Slots(Node_Id N) {
  // Every word of N is printed, header words 0 to 2 included, through Node_Slot, so slot-read
  // validation applies when it is on. The range shown is Offset to Offset + S - 1.
  const int32_t S = Size_In_Slots(N);
  const int32_t O = Node_Offsets[N].Offset;
  Output::Write_Integer(S);
  Output::Write_Text(" slots (");
  Output::Write_Integer(O);
  Output::Write_Text(" .. ");
  Output::Write_Integer(O + S - 1);
  Output::Write_Text("):");
  for (int32_t K = 0; K < S; ++K) {
    Output::Write_Character(' ');
    Output::Write_Integer(static_cast<int32_t>(Node_Slot(N, K)));
  }
  Output::End_Line();
}

void Print_Fraction(int64_t Part, int64_t Whole) {
  VURL_CHECK(Part <= Whole, "atree");
  // Thousandths, rounded half away from zero; nothing of nothing is 0.
  const int64_t P =
      Whole == 0 ? 0 : std::llround(static_cast<double>(Part) / static_cast<double>(Whole) * 1000);
  Output::Write_Text(" (");
  // Thousandths are printed with three decimals. Example: 37 of 1000 prints 0.037 and 250 of 1000
  // prints 0.250; since Part <= Whole caps P at 1000, that case prints just 1.
  if (P == 0) {
    Output::Write_Text("0.000");
  } else if (P <= 9) {
    Output::Write_Text("0.00");
    Output::Write_Integer_64(P);
  } else if (P <= 99) {
    Output::Write_Text("0.0");
    Output::Write_Integer_64(P);
  } else if (P <= 999) {
    Output::Write_Text("0.");
    Output::Write_Integer_64(P);
  } else {
    Output::Write_Integer_64(P / 1000);
  }
  Output::Write_Text(")");
}

void Print_Kind_Statistics() {
  const Node_Id Last = Node_Offsets.Last();
  Output::Write_Integer(Last);
  Output::Write_Text_Line(" nodes (including entities)");
  Output::Write_Integer(Slots.Last());
  Output::Write_Text_Line(" non-header slots");

  std::array<int64_t, Number_Of_Node_Kinds> Node_Counts{};
  std::array<int64_t, Number_Of_Entity_Kinds> Entity_Counts{};
  // Every id from 0 to the last is scanned, and a kind byte at or beyond Number_Of_Node_Kinds is
  // skipped. An entity is counted twice: once by node kind and once by the entity kind in bits 8
  // to 15 of header word 0.
  for (Node_Id N = 0; N <= Last; ++N) {
    const Node_Kind K = Raw_Kind(N);
    if (K >= Number_Of_Node_Kinds) {
      continue;
    }
    ++Node_Counts[K];
    if (Defining_Kinds.Contains(K)) {
      const uint32_t E = (Word(N, 0) >> 8) & 0xFF;
      if (E < Number_Of_Entity_Kinds) {
        ++Entity_Counts[E];
      }
    }
  }

  // Fractions are of the highest node id; a store of at most one node
  // takes 1, so that no count exceeds the whole.
  const int64_t Whole = Last > 1 ? Last : 1;
  for (int K = 0; K < Number_Of_Node_Kinds; ++K) {
    Output::Write_Integer_64(Node_Counts[K]);
    Print_Fraction(Node_Counts[K], Whole);
    Output::Write_Text(" ");
    Output::Write_Text(Image(static_cast<Node_Kind>(K)));
    Output::Write_Text(" ");
    Output::Write_Integer(Node_Kind_Size[K]);
    Output::Write_Text(" slots");
    Output::End_Line();
  }
  for (int E = 0; E < Number_Of_Entity_Kinds; ++E) {
    const auto Kind = static_cast<Entity_Kind>(E);
    Output::Write_Integer_64(Entity_Counts[E]);
    Print_Fraction(Entity_Counts[E], Whole);
    Output::Write_Text(" ");
    Output::Write_Text(Einfo::Entities::Image(Kind));
    Output::Write_Text(" ");
    Output::Write_Integer(Einfo::Entities::Entity_Kind_Size(Kind));
    Output::Write_Text(" slots");
    Output::End_Line();
  }
}

void Print_Statistics() {
  Output::End_Line();
  Output::End_Line();
  Print_Kind_Statistics();

  Output::Write_Integer_64(static_cast<int64_t>(Orig_Node_Access_Count.Reads));
  Output::Write_Text(" + ");
  Output::Write_Integer_64(static_cast<int64_t>(Orig_Node_Access_Count.Writes));
  Output::End_Line();
  Output::Write_Text_Line(" Original_Node_Count getter and setter calls");
  Output::End_Line();
  Output::Write_Text_Line("Frequency of field getter and setter calls:");

  int64_t Reads = 0;
  int64_t Writes = 0;
  for (const Access_Count& C : Field_Counts) {
    Reads += static_cast<int64_t>(C.Reads);
    Writes += static_cast<int64_t>(C.Writes);
  }
  const int64_t Total = Reads + Writes;
  // Printing needs at least one recorded access; with none, the check fails.
  VURL_CHECK(Total > 0, "atree");
  Output::Write_Integer_64(Total);
  Output::Write_Text(" (100%) = ");
  Output::Write_Integer_64(Reads);
  Output::Write_Text(" + ");
  Output::Write_Integer_64(Writes);
  Output::Write_Text_Line(" total getter and setter calls");

  for (int F = 0; F < Number_Of_Fields; ++F) {
    const Access_Count& C = Field_Counts[F];
    const auto Both = static_cast<int64_t>(C.Reads + C.Writes);
    const Field_Descriptor& D = Field_Layout[F];
    Output::Write_Integer_64(Both);
    Print_Fraction(Both, Total);
    Output::Write_Text(" = ");
    Output::Write_Integer_64(static_cast<int64_t>(C.Reads));
    Output::Write_Text(" + ");
    Output::Write_Integer_64(static_cast<int64_t>(C.Writes));
    Output::Write_Text(" ");
    Output::Write_Text(Image(static_cast<Tree_Field>(F)));
    Output::Write_Text(" in slot ");
    // The slot printed is the word holding the field's first bit, offset times width over 32.
    // Example: an 8-bit field at offset 5 starts at bit 40, in slot 1.
    Output::Write_Integer(D.Offset * Field_Size[D.Kind] / 32);
    Output::Write_Text(" size ");
    Output::Write_Integer(Field_Size[D.Kind]);
    Output::End_Line();
  }
}

} // namespace Atree
