// Makeutl.Queue: the compile queue. Entries are only appended; a hash set
// of (file, index) marks keeps a source from being queued twice until the
// marks are cleared.
#include "core/debug.h"
#include "core/namet.h"
#include "core/output.h"
#include "make/make_util.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Makeutl::Queue {

constinit Table::Table<Queue_Entry, int32_t> Q(1, 1000, 100, "Makeutl.Queue.Q");

namespace {

int32_t Q_First = 1;
int32_t Taken_Total = 0;
bool Initialized = false;

// The marks: an open-addressing set of (file, index) pairs that doubles
// its slots whenever it is half full, so that finding a pair looks at one
// or two slots, side by side, however large the program.
struct Queued_Mark {
  Name_Id File;
  int32_t Index;
  bool Used;
};

constexpr size_t First_Mark_Slots = 2048;
constinit std::vector<Queued_Mark> Marks{};
size_t Marks_Held = 0;

size_t Slot_Of(Name_Id File, int32_t Index, size_t Mask) {
  const uint64_t Key = (uint64_t{static_cast<uint32_t>(File)} << 32) | static_cast<uint32_t>(Index);
  return static_cast<size_t>((Key * 0x9E37'79B9'7F4A'7C15u) >> 32) & Mask;
}

void Grow_Marks() {
  std::vector<Queued_Mark> Old(std::max(First_Mark_Slots, Marks.size() * 2));
  Old.swap(Marks);
  const size_t Mask = Marks.size() - 1;
  for (const Queued_Mark& Mark : Old) {
    if (Mark.Used) {
      size_t J = Slot_Of(Mark.File, Mark.Index, Mask);
      while (Marks[J].Used) {
        J = (J + 1) & Mask;
      }
      Marks[J] = Mark;
    }
  }
}

// True when (File, Index) was not marked yet; marks it.
bool Set_Mark(Name_Id File, int32_t Index) {
  if ((Marks_Held + 1) * 2 > Marks.size()) {
    Grow_Marks();
  }
  const size_t Mask = Marks.size() - 1;
  for (size_t J = Slot_Of(File, Index, Mask);; J = (J + 1) & Mask) {
    Queued_Mark& Mark = Marks[J];
    if (!Mark.Used) {
      Mark = {File, Index, true};
      ++Marks_Held;
      return true;
    }
    if (Mark.File == File && Mark.Index == Index) {
      return false;
    }
  }
}

void Trace_Counters() {
  Output::Write_Text("   Q_First =");
  Output::Write_Integer(Q_First);
  Output::End_Line();
  Output::Write_Text("   Q.Last =");
  Output::Write_Integer(Q.Last());
  Output::End_Line();
}

void Trace_Entry(std::string_view Operation, const Queue_Entry& Entry) {
  Output::Write_Text(Operation);
  Output::Write_Text(Namet::Name_Text(Entry.File));
  if (Entry.Index != 0) {
    Output::Write_Text(", ");
    Output::Write_Integer(Entry.Index);
  }
  Output::Write_Text(" ]");
  Output::End_Line();
  Trace_Counters();
}

} // namespace

void Initialize() {
  Q.Init();
  Clear_Queued_Marks();
  Q_First = 1;
  Taken_Total = 0;
  Initialized = false;
}

void Reset_Queue(bool Force) {
  if (!Force && Initialized) {
    return;
  }
  Initialized = true;
  Q.Init();
  Taken_Total = 0;
  Q_First = 1;
}

bool Add_Source(Name_Id File, Name_Id Unit, int32_t Index) {
  if (!Set_Mark(File, Index)) {
    return false;
  }
  const Queue_Entry Entry{File, Unit, Index};
  Q.Add_Item(Entry);
  if (Debug::Debug_Flag_q) {
    Trace_Entry("   Q := Q + [ ", Entry);
  }
  return true;
}

void Enqueue(Name_Id File, Name_Id Unit, int32_t Index) {
  Add_Source(File, Unit, Index);
}

bool Take_Next(Queue_Entry& Taken) {
  if (Q_First > Q.Last()) {
    Taken = Default_Entry;
    return false;
  }
  Taken = Q[Q_First];
  ++Taken_Total;
  ++Q_First;
  if (Debug::Debug_Flag_q) {
    Trace_Entry("   Q := Q - [ ", Taken);
  }
  return true;
}

bool All_Taken() {
  return Taken_Total >= Q.Last();
}

int32_t Taken_Count() {
  return Taken_Total;
}

int32_t Length() {
  return Q.Last();
}

Name_Id File_At(int32_t Position) {
  if (Position < Q.First || Position > Q.Last()) {
    return Types::No_Name;
  }
  return Q[Position].File;
}

void Clear_Queued_Marks() {
  Marks.clear();
  Marks_Held = 0;
}

} // namespace Makeutl::Queue
