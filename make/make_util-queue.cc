// Makeutl.Queue: the compile queue. Entries are only appended; a hash set
// of (file, index) marks keeps a source from being queued twice until the
// marks are cleared.
#include "core/debug.h"
#include "core/namet.h"
#include "core/output.h"
#include "make/make_util.h"

#include <array>

namespace Makeutl::Queue {

constinit Table::Table<Queue_Entry, int32_t> Q(1, 1000, 100, "Makeutl.Queue.Q");

namespace {

int32_t Q_First = 1;
int32_t Taken_Total = 0;
bool Initialized = false;

struct Queued_Mark {
  Name_Id File;
  int32_t Index;
  bool Marked;
  Queued_Mark* Next;
};

constexpr int32_t Mark_Buckets = 2048;
constinit std::array<Queued_Mark*, Mark_Buckets> Queued_Marks = {};

// The low 11 bits of the id; the index plays no part.
size_t Bucket_Of(Name_Id File) {
  return static_cast<size_t>(static_cast<uint32_t>(File) & (Mark_Buckets - 1));
}

// True when (File, Index) was not marked yet; marks it.
bool Set_Mark(Name_Id File, int32_t Index) {
  Queued_Mark*& Head = Queued_Marks[Bucket_Of(File)];
  for (Queued_Mark* Mark = Head; Mark != nullptr; Mark = Mark->Next) {
    if (Mark->File == File && Mark->Index == Index) {
      if (Mark->Marked) {
        return false;
      }
      Mark->Marked = true;
      return true;
    }
  }
  Head = new Queued_Mark{File, Index, true, Head};
  return true;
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
  for (Queued_Mark*& Head : Queued_Marks) {
    while (Head != nullptr) {
      Queued_Mark* Next = Head->Next;
      delete Head;
      Head = Next;
    }
  }
}

} // namespace Makeutl::Queue
