// Osint: read-ahead of the files a build is about to examine.
//
// While the build driver checks the sources of a program one by one, a few
// worker threads examine the files it will need next: starting from the
// main source and following the with lines of each library information
// file they read, they look up each source in the source directories and
// its library information file in the library directories (status, write
// access, text), the object file beside it and the sources its dependency
// lines name.
//
// What they learn is kept per path in a table shared by the workers, where
// a worker claims a path before examining it, so that no path is examined
// twice; each worker also posts what it learnt to its outbox, from which
// the driver enters it into a table of its own. The driver's lookups
// answer from its table first, then from the shared one, waiting for a
// worker that is examining the path at that moment, so that each answer is
// the one the system gave; a path nobody examined yet is examined by the
// driver itself and recorded.
//
// The answers stay valid while nothing changes files: read-ahead ends, and
// everything learnt is dropped, before the driver starts a compilation and
// when the program ends.
#include "core/osint-read_ahead.h"

#include "core/opt.h"
#include "core/osint-internal.h"
#include "core/osint.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace Osint {

namespace {

using Detail::Byte_Store;
using Detail::Path_Table;
using Detail::Relax;
using Detail::Spin_Lock;

// A library information file larger than this is left to the reader itself.
constexpr int64_t Largest_Text_Read_Ahead = int64_t{1} << 24;

enum class Known : uint8_t { NOT_YET, COMING, YES };

// What one stat call says of a path.
struct File_Status {
  int64_t Timestamp;
  int64_t Length;
  int32_t Error;
  uint8_t Exists;
  uint8_t Regular;
  uint8_t Directory;
  uint8_t Write_Permission;
};

// All zero (nothing known) when value-initialized; trivial otherwise, so
// that a chunk of entries touches no memory before it is used.
struct Path_Facts {
  File_Status Status_Found;
  const char* Text_Data; // with its end mark, kept by the worker that read it
  uint32_t Text_Length;
  Known Status;
  Known Write_Access;
  Known Text;
  bool Writable;
  bool Requested;  // a source handed to the workers to examine
  bool Looked_For; // a source handed to the workers to look up
};
static_assert(std::is_trivially_default_constructible_v<Path_Facts>);
static_assert(Known{} == Known::NOT_YET);

// The facts are spread over shards, each with its own lock, so that the
// workers and the driver seldom wait for one another.
constexpr size_t Shard_Bits = 3;

struct Shard {
  Spin_Lock Lock;
  Path_Table<Path_Facts> Table;
};

enum class Fact_Kind : uint8_t { STATUS, WRITE_ACCESS, TEXT };

// A fact a worker learnt, on its way to the driver. Its path and text are
// kept by the worker.
struct Fact_Record {
  std::string_view Path;
  size_t Hash;
  Fact_Kind Kind;
  bool Writable;
  File_Status Status;
  const char* Text;
  uint32_t Text_Length;
};

// The facts a worker learnt and the driver has not entered yet. Memory
// goes back to the thread that allocated it: a thread that frees another
// thread's memory takes that thread's allocator lock, and the driver would
// wait for the worker holding it. So the texts and paths a worker posts
// stay in its store until read-ahead is dropped, the driver copies the
// text it takes, and the two lists of records are swapped, never freed, by
// the driver.
struct Outbox {
  Spin_Lock Lock;
  std::vector<Fact_Record> Records; // posted by the worker
  std::vector<Fact_Record> Taken;   // being entered by the driver
  Byte_Store Kept;                  // the worker's alone
};

// The outbox of the running worker; none on the driver's thread.
thread_local Outbox* Own_Outbox = nullptr;

// A source to examine, with the name of its library information file.
struct Source_Request {
  std::string Source;
  std::string Library;
};

struct Read_Ahead_State {
  std::vector<std::string> Source_Directories;  // in search order
  std::vector<std::string> Library_Directories; // in search order
  std::array<Shard, size_t{1} << Shard_Bits> Shards;

  std::mutex Queue_Lock;
  std::condition_variable Queue_Changed;
  std::deque<Source_Request> Requests;
  // Batches of sources to look up, the dependencies of a library
  // information file just read: the driver needs them first.
  std::deque<std::vector<std::string>> Lookups;
  int32_t Idle = 0; // workers waiting for a request
  bool Stopping = false;

  // The workers, started one by one as the work waiting grows; each has
  // its outbox, made in advance.
  std::vector<std::thread> Workers;
  std::vector<std::unique_ptr<Outbox>> Outboxes;

  // The driver's own copy of what the workers learnt, filled from their
  // outboxes: the driver looks there first, without a lock and without
  // touching what the workers keep writing.
  Path_Table<Path_Facts> Driver;
  std::string Last_Path; // the path the driver asked about last
  size_t Last_Hash = 0;
  uint32_t Last_Number = 0;

  Read_Ahead_State() = default;
  Read_Ahead_State(const Read_Ahead_State&) = delete;
  Read_Ahead_State& operator=(const Read_Ahead_State&) = delete;
};

// Set while read-ahead runs; only the driver's thread changes it.
Read_Ahead_State* State = nullptr;

// What the last read-ahead learnt, no longer used: freed when read-ahead
// starts again, and left to the end of the process otherwise, which
// returns its memory at once.
Read_Ahead_State* Stopped = nullptr;

// A path with its hash and its shard.
struct Located_Path {
  std::string_view Path;
  size_t Hash;
  Shard& In;
};

Located_Path Locate(std::string_view Path) {
  const size_t Hash = std::hash<std::string_view>{}(Path);
  return {Path, Hash, State->Shards[Hash >> (sizeof(size_t) * 8 - Shard_Bits)]};
}

File_Status Examine_Status(const char* Path) {
  struct stat Info;
  if (stat(Path, &Info) != 0) {
    return {Invalid_Time, -1, errno, 0, 0, 0, 0};
  }
  return {static_cast<int64_t>(Info.st_mtime),
          static_cast<int64_t>(Info.st_size),
          0,
          1,
          S_ISREG(Info.st_mode) ? uint8_t{1} : uint8_t{0},
          S_ISDIR(Info.st_mode) ? uint8_t{1} : uint8_t{0},
          (Info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 ? uint8_t{1} : uint8_t{0}};
}

void Copy_Status(const File_Status& From, File_Attributes& To) {
  To.Error = From.Error;
  To.Exists = From.Exists;
  To.Regular = From.Regular;
  To.Directory = From.Directory;
  To.Write_Permission = From.Write_Permission;
  To.Timestamp = From.Timestamp;
  To.File_Length = From.Length;
}

// The state of the fact of that kind.
Known& Field_Of(Path_Facts& F, Fact_Kind Kind) {
  switch (Kind) {
  case Fact_Kind::STATUS:
    return F.Status;
  case Fact_Kind::WRITE_ACCESS:
    return F.Write_Access;
  case Fact_Kind::TEXT:
    break;
  }
  return F.Text;
}

// How long a lookup waits for a fact that someone else is examining.
enum class Waiting : uint8_t {
  NOT,
  UNTIL_KNOWN,
  // At most Patience: an examination takes a few microseconds, unless
  // its thread lost its processor, when the driver had better examine
  // the path itself than wait for it.
  A_MOMENT
};

constexpr std::chrono::microseconds Patience{50};

// How long a worker pauses before each examination it claimed: only tests
// make workers slow.
std::atomic<int64_t> Examination_Delay{0};

// The state of P's fact of that Kind, once it is no longer coming (as long
// as Wait says); the fact is claimed (made COMING) when it is not known
// yet. The examiner of a claimed fact takes a moment: it is waited for
// without sleeping.
Known Settle(const Located_Path& P, Fact_Kind Kind, Waiting Wait) {
  std::chrono::steady_clock::time_point Started;
  for (unsigned Round = 0;; Relax(Round++)) {
    Known Before;
    {
      std::lock_guard Held(P.In.Lock);
      Known& Fact = Field_Of(P.In.Table[P.In.Table.Number_Of(P.Path, P.Hash)], Kind);
      Before = Fact;
      if (Before == Known::NOT_YET) {
        Fact = Known::COMING;
      }
    }
    if (Before != Known::COMING || Wait == Waiting::NOT) {
      if (Before == Known::NOT_YET && Own_Outbox != nullptr) {
        const int64_t Delay = Examination_Delay.load(std::memory_order_relaxed);
        if (Delay > 0) {
          std::this_thread::sleep_for(std::chrono::microseconds(Delay));
        }
      }
      return Before;
    }
    if (Wait == Waiting::A_MOMENT) {
      if (Round == 0) {
        Started = std::chrono::steady_clock::now();
      } else if (Round % 16 == 0 && std::chrono::steady_clock::now() - Started > Patience) {
        return Known::COMING;
      }
    }
  }
}

// Makes the fact of a record known.
void Enter(Path_Facts& Facts, const Fact_Record& Record) {
  switch (Record.Kind) {
  case Fact_Kind::STATUS:
    Facts.Status_Found = Record.Status;
    Facts.Status = Known::YES;
    break;
  case Fact_Kind::WRITE_ACCESS:
    Facts.Writable = Record.Writable;
    Facts.Write_Access = Known::YES;
    break;
  case Fact_Kind::TEXT:
    Facts.Text_Data = Record.Text;
    Facts.Text_Length = Record.Text_Length;
    Facts.Text = Known::YES;
    break;
  }
}

// Records a fact that its examiner claimed. A worker posts it to its
// outbox first, so that whoever sees the fact known finds it there.
void Publish(const Located_Path& P, Fact_Record Record) {
  if (Own_Outbox != nullptr) {
    Record.Path = Own_Outbox->Kept.Keep(P.Path);
    Record.Hash = P.Hash;
    std::lock_guard Held(Own_Outbox->Lock);
    Own_Outbox->Records.push_back(std::move(Record));
  }
  Record.Text = nullptr; // the text goes to the driver alone
  std::lock_guard Held(P.In.Lock);
  Enter(P.In.Table[P.In.Table.Number_Of(P.Path, P.Hash)], Record);
}

// The status of Path: recorded, or examined now and recorded. False, when
// not waiting, if someone else is examining it.
bool Status_Through_Table(std::string_view Path, File_Attributes& Attr, Waiting Wait) {
  const Located_Path P = Locate(Path);
  const Known Before = Settle(P, Fact_Kind::STATUS, Wait);
  if (Before == Known::COMING) {
    return false;
  }
  if (Before == Known::YES) {
    std::lock_guard Held(P.In.Lock);
    Copy_Status(P.In.Table[P.In.Table.Number_Of(P.Path, P.Hash)].Status_Found, Attr);
    return true;
  }
  Fact_Record Found{{},      0, Fact_Kind::STATUS, false, Examine_Status(std::string(Path).c_str()),
                    nullptr, 0};
  Copy_Status(Found.Status, Attr);
  Publish(P, std::move(Found));
  return true;
}

// Whether the running program may write Path, unless someone else is
// examining it.
void Write_Access_Ahead(std::string_view Path) {
  const Located_Path P = Locate(Path);
  if (Settle(P, Fact_Kind::WRITE_ACCESS, Waiting::NOT) != Known::NOT_YET) {
    return;
  }
  const bool Writable = access(std::string(Path).c_str(), W_OK) == 0;
  Publish(P, {{}, 0, Fact_Kind::WRITE_ACCESS, Writable, File_Status{}, nullptr, 0});
}

// Reads a file of Length bytes whole, with its end mark, into Store;
// nullptr when it cannot be opened.
const char* Read_Whole(const char* Path, int64_t Length, int64_t& Read, Byte_Store& Store) {
  const int FD = open(Path, O_RDONLY | O_CLOEXEC);
  if (FD < 0) {
    return nullptr;
  }
  char* Text = Store.Allocate(static_cast<size_t>(Length) + 1);
  Read = Read_Into(FD, Text, Length);
  close(FD);
  Text[Read] = Types::EOF_Char;
  return Text;
}

// The first regular file named File in Directories, with its status; the
// empty string when there is none, or when, not waiting, someone else is
// examining one of the paths.
std::string Probe(const std::vector<std::string>& Directories, std::string_view File,
                  File_Attributes& Attr, Waiting Wait) {
  std::string Path;
  for (const std::string& Directory : Directories) {
    if (!File.empty() && Is_Separator_Character(File[0])) {
      Path = File;
    } else {
      Path.assign(Directory).append(File);
    }
    Attr = Unknown_Attributes;
    if (!Status_Through_Table(Path, Attr, Wait)) {
      break;
    }
    if (Attr.Regular == 1) {
      return Path;
    }
  }
  return {};
}

// What a library information text names: the units it withs (source and
// library information file) and the sources of its dependency lines.
struct Named_Files {
  std::vector<Source_Request> Withed;
  std::vector<std::string> Dependencies;
};

// The blank-separated words of a line, at most Count of them.
size_t Words(std::string_view Line, std::string_view* Word, size_t Count) {
  size_t Found = 0;
  size_t J = 0;
  while (Found < Count) {
    while (J < Line.size() && (Line[J] == ' ' || Line[J] == '\t' || Line[J] == '\r')) {
      ++J;
    }
    const size_t Start = J;
    while (J < Line.size() && Line[J] != ' ' && Line[J] != '\t' && Line[J] != '\r') {
      ++J;
    }
    if (J == Start) {
      break;
    }
    Word[Found++] = Line.substr(Start, J - Start);
  }
  return Found;
}

// Only a hint: whatever the text holds, a name found here is only looked
// at, never trusted.
Named_Files Names_In(std::string_view Text) {
  Named_Files Names;
  while (!Text.empty()) {
    const size_t End = Text.find('\n');
    const std::string_view Line = Text.substr(0, End);
    Text = End == std::string_view::npos ? std::string_view() : Text.substr(End + 1);
    if (Line.size() < 2 || Line[1] != ' ') {
      continue;
    }
    std::array<std::string_view, 3> Word;
    if (Line[0] == 'D' && Words(Line.substr(2), Word.data(), 1) == 1) {
      Names.Dependencies.emplace_back(Word[0]);
    } else if ((Line[0] == 'W' || Line[0] == 'Z') && Words(Line.substr(2), Word.data(), 3) == 3) {
      Names.Withed.push_back({std::string(Word[1]), std::string(Word[2])});
    }
  }
  return Names;
}

// Whether Source was not handed to the workers before for what Mark
// says (examining it, or looking it up); it is now.
bool First_Request(std::string_view Source, bool Path_Facts::*Mark) {
  const Located_Path P = Locate(Source);
  std::lock_guard Held(P.In.Lock);
  Path_Facts& Facts = P.In.Table[P.In.Table.Number_Of(P.Path, P.Hash)];
  const bool First = !(Facts.*Mark);
  Facts.*Mark = true;
  return First;
}

// The number of sources in one batch of lookups.
constexpr size_t Lookup_Batch = 16;

// Workers start, as many as it takes, when more work than this waits for
// each running worker.
constexpr size_t Work_Per_Worker = 8;

void Work(Outbox* Own);

// Starts a worker, with every signal blocked: signals stay with the
// driver's thread. Queue_Lock held.
void Add_Worker() {
  sigset_t All;
  sigset_t Before;
  sigfillset(&All);
  pthread_sigmask(SIG_SETMASK, &All, &Before);
  State->Workers.emplace_back(Work, State->Outboxes[State->Workers.size()].get());
  pthread_sigmask(SIG_SETMASK, &Before, nullptr);
}

// Queues for the workers the sources not requested before, and the
// sources to look up in batches.
void Request(std::vector<Source_Request> Wanted, std::vector<std::string> Lookups = {}) {
  std::erase_if(Wanted, [](const Source_Request& R) {
    return !First_Request(R.Source, &Path_Facts::Requested);
  });
  std::erase_if(Lookups, [](const std::string& Source) {
    return !First_Request(Source, &Path_Facts::Looked_For);
  });
  if (Wanted.empty() && Lookups.empty()) {
    return;
  }
  const size_t Queued = Wanted.size() + (Lookups.size() + Lookup_Batch - 1) / Lookup_Batch;
  bool Wake = false;
  {
    std::lock_guard Held(State->Queue_Lock);
    if (State->Stopping) {
      return;
    }
    for (Source_Request& Source : Wanted) {
      State->Requests.push_back(std::move(Source));
    }
    for (size_t J = 0; J < Lookups.size(); J += Lookup_Batch) {
      const size_t Last = std::min(Lookups.size(), J + Lookup_Batch);
      State->Lookups.emplace_back(std::make_move_iterator(Lookups.begin() + J),
                                  std::make_move_iterator(Lookups.begin() + Last));
    }
    Wake = State->Idle > 0;
    const size_t Waiting = State->Requests.size() + State->Lookups.size();
    while (State->Workers.size() < State->Outboxes.size() &&
           (State->Workers.empty() || Waiting > Work_Per_Worker * State->Workers.size())) {
      Add_Worker();
    }
  }
  // The workers that may take what was queued: waking more of them only
  // makes them wait for the lock.
  if (Wake && Queued == 1) {
    State->Queue_Changed.notify_one();
  } else if (Wake) {
    State->Queue_Changed.notify_all();
  }
}

// Reads the text of a library information file found by a worker, to be
// taken once by the reader, and follows what it names.
void Read_Text_Ahead(const std::string& Path, int64_t Length) {
  const Located_Path P = Locate(Path);
  if (Settle(P, Fact_Kind::TEXT, Waiting::NOT) != Known::NOT_YET) {
    return;
  }
  int64_t Read = 0;
  const char* Text = Read_Whole(Path.c_str(), Length, Read, Own_Outbox->Kept);
  Named_Files Names;
  if (Text != nullptr) {
    Names = Names_In(std::string_view(Text, static_cast<size_t>(Read)));
  }
  Publish(P, {{}, 0, Fact_Kind::TEXT, false, File_Status{}, Text, static_cast<uint32_t>(Read)});

  Request(std::move(Names.Withed), std::move(Names.Dependencies));
}

void Look_Up(const std::vector<std::string>& Sources) {
  for (const std::string& Name : Sources) {
    File_Attributes Attr = Unknown_Attributes;
    Probe(State->Source_Directories, Name, Attr, Waiting::NOT);
  }
}

void Examine_Source(const Source_Request& Wanted) {
  File_Attributes Attr = Unknown_Attributes;
  Probe(State->Source_Directories, Wanted.Source, Attr, Waiting::NOT);

  const std::string Library_Path =
      Probe(State->Library_Directories, Wanted.Library, Attr, Waiting::UNTIL_KNOWN);
  if (Library_Path.empty()) {
    return;
  }
  // The facts of the library file one after the other, as the driver
  // takes them in.
  Write_Access_Ahead(Library_Path);
  if (Attr.File_Length >= 0 && Attr.File_Length <= Largest_Text_Read_Ahead) {
    Read_Text_Ahead(Library_Path, Attr.File_Length);
  }
  File_Attributes Object_Attr = Unknown_Attributes;
  Status_Through_Table(Detail::Object_Text_For_Library_Info(Library_Path), Object_Attr,
                       Waiting::NOT);
}

void Work(Outbox* Own) {
  pthread_setname_np(pthread_self(), "read-ahead");
  Own_Outbox = Own;
  for (;;) {
    Source_Request Taken;
    std::vector<std::string> Sources;
    {
      std::unique_lock Held(State->Queue_Lock);
      ++State->Idle;
      State->Queue_Changed.wait(Held, [] {
        return State->Stopping || !State->Lookups.empty() || !State->Requests.empty();
      });
      --State->Idle;
      if (State->Stopping) {
        return;
      }
      if (!State->Lookups.empty()) {
        Sources = std::move(State->Lookups.front());
        State->Lookups.pop_front();
      } else {
        Taken = std::move(State->Requests.front());
        State->Requests.pop_front();
      }
    }
    if (Sources.empty()) {
      Examine_Source(Taken);
    } else {
      Look_Up(Sources);
    }
  }
}

std::vector<std::string> Directories(int32_t First, int32_t Last,
                                     std::string_view (*Entry)(int32_t)) {
  std::vector<std::string> Result;
  for (int32_t J = First; J <= Last; ++J) {
    Result.emplace_back(Entry(J));
  }
  return Result;
}

} // namespace

void Start_Read_Ahead(int32_t Workers) {
  if (State != nullptr || Workers <= 0) {
    return;
  }
  delete Stopped;
  Stopped = nullptr;
  State = new Read_Ahead_State;
  const int32_t First = Opt::Search_Primary_Directory ? 0 : 1;
  State->Source_Directories =
      Directories(First, Detail::Last_Source_Directory(), Detail::Source_Directory_Entry);
  State->Library_Directories =
      Directories(First, Detail::Last_Library_Directory(), Detail::Library_Directory_Entry);
  for (int32_t J = 0; J < Workers; ++J) {
    State->Outboxes.push_back(std::make_unique<Outbox>());
  }
}

void Read_Ahead_Source(std::string_view Source, int32_t Index) {
  if (State != nullptr) {
    std::vector<Source_Request> Wanted{
        {std::string(Source), Detail::Library_Info_Text_For(Source, Index)}};
    Request(std::move(Wanted));
  }
}

void Stop_Read_Ahead() {
  if (State == nullptr) {
    return;
  }
  {
    std::lock_guard Held(State->Queue_Lock);
    State->Stopping = true;
  }
  State->Queue_Changed.notify_all();
  for (std::thread& Worker : State->Workers) {
    Worker.join();
  }
  Stopped = State;
  State = nullptr;
}

namespace {

// Enters what the workers posted into the driver's table.
void Drain() {
  Path_Table<Path_Facts>& Driver = State->Driver;
  for (const std::unique_ptr<Outbox>& Box : State->Outboxes) {
    std::vector<Fact_Record>& Taken = Box->Taken;
    {
      std::lock_guard Held(Box->Lock);
      Taken.swap(Box->Records);
    }
    // A worker posts the facts of a library file one after the other.
    const Fact_Record* Previous = nullptr;
    uint32_t Number = 0;
    for (Fact_Record& R : Taken) {
      if (Previous == nullptr || R.Hash != Previous->Hash || R.Path != Previous->Path) {
        Number = Driver.Number_Of(R.Path, R.Hash);
      }
      Previous = &R;
      Path_Facts& Facts = Driver[Number];
      if (Field_Of(Facts, R.Kind) == Known::YES) {
        // The driver did not wait for it and examined the path itself:
        // its own answer stands.
        continue;
      }
      Enter(Facts, R);
    }
    Taken.clear();
  }
}

// The number of Path's facts in the driver's table once its fact of that
// Kind is there, if a worker learnt it: looked up in the table, then in
// what the workers posted since, then, waiting a moment for a worker
// examining it, in the shared table. Learnt is false when nobody learnt
// it, or the worker examining it did not finish in time: the driver then
// examines the path itself, through Record_Own, and what a worker posts
// later is dropped.
uint32_t Driver_Facts(const Located_Path& P, Fact_Kind Kind, bool& Learnt) {
  Path_Table<Path_Facts>& Driver = State->Driver;
  // The driver asks about a library information file several times in a
  // row: its status, its write access, its text.
  if (P.Hash != State->Last_Hash || P.Path != State->Last_Path) {
    State->Last_Number = Driver.Number_Of(P.Path, P.Hash);
    State->Last_Hash = P.Hash;
    State->Last_Path.assign(P.Path);
  }
  const uint32_t Number = State->Last_Number;
  Learnt = true;
  if (Field_Of(Driver[Number], Kind) == Known::YES) {
    return Number;
  }
  Drain();
  if (Field_Of(Driver[Number], Kind) == Known::YES) {
    return Number;
  }
  if (Settle(P, Kind, Waiting::A_MOMENT) == Known::YES) {
    Drain();
  }
  Learnt = Field_Of(Driver[Number], Kind) == Known::YES;
  return Number;
}

// Records what the driver examined itself, in its table and in the shared
// one.
void Record_Own(const Located_Path& P, Path_Facts& Facts, Fact_Record Found) {
  Enter(Facts, Found);
  Publish(P, std::move(Found));
}

} // namespace

namespace Detail {

void Delay_Examinations(std::chrono::microseconds Delay) {
  Examination_Delay.store(Delay.count(), std::memory_order_relaxed);
}

void Examine_File_Status(const char* Path, File_Attributes& Attr) {
  if (State == nullptr) {
    Copy_Status(Examine_Status(Path), Attr);
    return;
  }
  const Located_Path P = Locate(Path);
  bool Learnt;
  const uint32_t Number = Driver_Facts(P, Fact_Kind::STATUS, Learnt);
  Path_Facts& Facts = State->Driver[Number];
  if (!Learnt) {
    Record_Own(P, Facts, {{}, 0, Fact_Kind::STATUS, false, Examine_Status(Path), nullptr, 0});
  }
  Copy_Status(Facts.Status_Found, Attr);
}

bool Has_Write_Access(const char* Path) {
  if (State == nullptr) {
    return access(Path, W_OK) == 0;
  }
  const Located_Path P = Locate(Path);
  bool Learnt;
  const uint32_t Number = Driver_Facts(P, Fact_Kind::WRITE_ACCESS, Learnt);
  Path_Facts& Facts = State->Driver[Number];
  if (!Learnt) {
    Record_Own(
        P, Facts,
        {{}, 0, Fact_Kind::WRITE_ACCESS, access(Path, W_OK) == 0, File_Status{}, nullptr, 0});
  }
  return Facts.Writable;
}

void Follow_Text_Read(const char* Text, int64_t Length) {
  if (State != nullptr && Text != nullptr) {
    Named_Files Names = Names_In(std::string_view(Text, static_cast<size_t>(Length)));
    Request(std::move(Names.Withed), std::move(Names.Dependencies));
  }
}

bool Take_Text_Read_Ahead(const std::string& Path, const char*& Text, int64_t& Length) {
  if (State == nullptr) {
    return false;
  }
  const Located_Path P = Locate(Path);
  bool Learnt;
  const uint32_t Number = Driver_Facts(P, Fact_Kind::TEXT, Learnt);
  Path_Facts& Facts = State->Driver[Number];
  if (!Learnt) {
    // The reader reads it now; a text a worker posts later is dropped.
    Record_Own(P, Facts, {{}, 0, Fact_Kind::TEXT, false, File_Status{}, nullptr, 0});
    return false;
  }
  if (Facts.Text_Data == nullptr) {
    return false;
  }
  Text = Facts.Text_Data;
  Length = Facts.Text_Length;
  Facts.Text_Data = nullptr;
  return true;
}

} // namespace Detail

} // namespace Osint
