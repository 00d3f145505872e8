// Token checksums of a generated set of Ada sources of about 62 MB, each
// loaded, scanned to its end and freed as the build driver does under
// minimal recompilation; next to it, plain CRCs of the same files, a byte
// at a time and by blocks, and the CRC of the system's cksum, measured in
// the same run.
#include "core/csets.h"
#include "core/namet.h"
#include "core/output.h"
#include "core/snames.h"
#include "core/stringt.h"
#include "core/uintp.h"
#include "core/urealp.h"
#include "libinfo/ali-util.h"
#include "libinfo/crc32.h"
#include "libinfo/scans.h"
#include "libinfo/sinput-c.h"
#include "libinfo/sinput.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Passed to posix_spawnp so that cksum runs with this process's environment.
extern char** environ;

namespace {

constexpr int File_Count = 520;
// Together these give 520 × 160 = 83,200 routines.
constexpr int Routines_Per_File = 160;

std::string Directory;
std::vector<std::string> Paths;
int64_t Total_Bytes = 0;

// Each routine mixes what the scanner must handle: a based literal with underscores, a real with
// an exponent, a string with doubled quotes, attribute ticks and comments. The file and routine
// numbers make every routine's text distinct.
std::string Routine(int File, int N) {
  const std::string Id = std::to_string(File) + "_" + std::to_string(N);
  std::string T;
  T += "   --  Routine " + Id + " steps the counters of its record and reports them.\n";
  T += "   procedure Step_" + Id + " (Item : in out Counter_Record; Name : String) is\n";
  T += "      Count : Natural := 16#FF_FF#;\n";
  T += "      Ratio : constant Float := 3.141_59E+0 * Float (" + std::to_string(N) + ");\n";
  T += "      Label : constant String := \"Routine " + Id + " says \"\"hello\"\"\";\n";
  T += "   begin\n";
  T += "      for Index in 1 .. Item.Limit_" + std::to_string(N % 17) + " loop\n";
  T += "         if Item.Value mod 7 = 0 and then Name'Length > 3 then\n";
  T += "            Item.Value := Item.Value + Index * 2;\n";
  T += "         elsif Item.Value >= 1_000 then\n";
  T += "            Item.Value := Item.Value / 2;   -- halve it\n";
  T += "         else\n";
  T += "            Count := Count - 1;\n";
  T += "         end if;\n";
  T += "      end loop;\n";
  T += "      Put_Line (Label & Integer'Image (Item.Value) & Float'Image (Ratio));\n";
  T += "   end Step_" + Id + ";\n\n";
  return T;
}

std::string Generate_File(int File) {
  std::string T;
  // Reserves 160 × 800 = 128,000 bytes up front so the appends below rarely reallocate.
  T.reserve(Routines_Per_File * 800);
  T += "with Ada.Text_IO; use Ada.Text_IO;\n\npackage body Generated_" + std::to_string(File) +
       " is\n\n";
  for (int N = 0; N < Routines_Per_File; ++N) {
    T += Routine(File, N);
  }
  return T + "end Generated_" + std::to_string(File) + ";\n";
}

void Generate_Sources() {
  const char* Tmp = std::getenv("TMPDIR");
  // TMPDIR is used only when it is an absolute path. mkdtemp replaces the trailing XXXXXX inside
  // Template's own writable buffer.
  std::string Template =
      std::string(Tmp != nullptr && Tmp[0] == '/' ? Tmp : "/tmp") + "/vurl-checksum-bench-XXXXXX";
  Directory = mkdtemp(Template.data());
  for (int F = 0; F < File_Count; ++F) {
    const std::string Text = Generate_File(F);
    const std::string Path = Directory + "/generated_" + std::to_string(F) + ".adb";
    // O_EXCL turns an existing file into a failure. Any failure to create or fully write a file
    // prints its path with the reason and ends the program with status 1.
    const int FD = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (FD < 0 || !Output::Write_All(FD, Text.data(), Text.size())) {
      std::perror(Path.c_str());
      std::exit(1);
    }
    ::close(FD);
    Paths.push_back(Path);
    // All four benchmarks report bytes processed from this sum, so they share one throughput
    // scale.
    Total_Bytes += static_cast<int64_t>(Text.size());
  }
}

// rmdir comes after every file is unlinked, because it removes only an empty directory.
void Remove_Sources() {
  for (const std::string& P : Paths) {
    ::unlink(P.c_str());
  }
  ::rmdir(Directory.c_str());
}

// Each in-process benchmark calls this before its first iteration, so the tables it uses are
// initialised again for it.
void Start_Units() {
  Output::Initialize();
  Namet::Initialize();
  Snames::Initialize();
  Snames::Enter_Preset_Names();
  Csets::Initialize();
  Stringt::Initialize();
  Uintp::Initialize();
  Urealp::Initialize();
  Sinput::Initialize();
  Sinput::Reset_Source_Tables();
  ALI::Util::Initialize();
}

void Token_Checksums(benchmark::State& State) {
  Start_Units();
  uint32_t Combined = 0;
  for (auto _ : State) {
    for (const std::string& Path : Paths) {
      // The marks are released after the scan, so the integer, real and string entries the scanner
      // makes for one file are dropped before the next. The releases run in the reverse order of
      // the marks.
      const Uintp::Save_Mark Integers = Uintp::Mark();
      const Types::Int Reals = Urealp::Mark();
      Stringt::Remember_Table_Ends();
      const Sinput::Source_File_Number S = Sinput::C::Load_File(Path);
      ALI::Util::Scanner::Initialize_Scanner(S);
      // The do–while calls Scan at least once. Scans::Checksum is read only after TOK_EOF has been
      // returned.
      do {
        ALI::Util::Scanner::Scan();
      } while (Scans::Token != Scans::TOK_EOF);
      // Folding every file's result into one value that goes to DoNotOptimize keeps the work from
      // being discarded.
      Combined ^= Scans::Checksum;
      Stringt::Forget_Since_Remembered();
      Urealp::Release(Reals);
      Uintp::Release(Integers);
      // Freeing after each file keeps only one source loaded at a time.
      Sinput::Free_All_Sources();
    }
  }
  benchmark::DoNotOptimize(Combined);
  State.SetBytesProcessed(State.iterations() * Total_Bytes);
}

// For reference, the same files loaded the same way and run through the
// scanner's CRC table one byte at a time, every byte.
void Plain_Crc_In_Process(benchmark::State& State) {
  Start_Units();
  uint32_t Combined = 0;
  for (auto _ : State) {
    for (const std::string& Path : Paths) {
      const Sinput::Source_File_Number S = Sinput::C::Load_File(Path);
      const Types::Source_Buffer_Ptr Text = Sinput::Text_Of(S);
      // Seeded with all ones and not inverted at the end, the same seed that is passed to
      // Update_Block below.
      uint32_t Crc = 0xFFFF'FFFF;
      // Covers the positions from the first one up to, but not including, Last_Position_Of. The
      // block version passes the count Last minus First, so both read the same bytes.
      for (Types::Source_Ptr P = Sinput::First_Position_Of(S); P < Sinput::Last_Position_Of(S);
           ++P) {
        Crc = Crc32::Update(Crc, static_cast<uint8_t>(Text[P]));
      }
      Combined ^= Crc;
      Sinput::Free_All_Sources();
    }
  }
  benchmark::DoNotOptimize(Combined);
  State.SetBytesProcessed(State.iterations() * Total_Bytes);
}

// The same again, every byte folded in by blocks as the checksum scanner
// folds the bytes it gathers: what the CRC arithmetic alone costs.
void Block_Crc_In_Process(benchmark::State& State) {
  Start_Units();
  uint32_t Combined = 0;
  for (auto _ : State) {
    for (const std::string& Path : Paths) {
      const Sinput::Source_File_Number S = Sinput::C::Load_File(Path);
      const Types::Source_Ptr First = Sinput::First_Position_Of(S);
      Combined ^= Crc32::Update_Block(0xFFFF'FFFF, Sinput::Text_Of(S) + First,
                                      static_cast<size_t>(Sinput::Last_Position_Of(S) - First));
      Sinput::Free_All_Sources();
    }
  }
  benchmark::DoNotOptimize(Combined);
  State.SetBytesProcessed(State.iterations() * Total_Bytes);
}

// The same files through "cksum", a plain CRC over every byte.
void Plain_Crc_By_Cksum(benchmark::State& State) {
  std::vector<char*> Argv;
  std::string Command = "cksum";
  // Command owns the writable text for argv[0]. The argument list is cksum, then every generated
  // path, then a terminating null, and it is built once outside the timed loop.
  Argv.push_back(Command.data());
  for (std::string& P : Paths) {
    Argv.push_back(P.data());
  }
  Argv.push_back(nullptr);
  for (auto _ : State) {
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    // cksum's output goes to /dev/null so that its lines do not mix with the benchmark report.
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t Child = 0;
    // On a failed spawn the file actions are destroyed before leaving the loop, just as they are
    // on success.
    if (posix_spawnp(&Child, "cksum", &Actions, nullptr, Argv.data(), environ) != 0) {
      State.SkipWithError("cannot start cksum");
      posix_spawn_file_actions_destroy(&Actions);
      break;
    }
    posix_spawn_file_actions_destroy(&Actions);
    int Status = 0;
    ::waitpid(Child, &Status, 0);
    // A child killed by a signal and a child exiting with a non-zero status both count as failure.
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0) {
      State.SkipWithError("cksum failed");
      break;
    }
  }
  State.SetBytesProcessed(State.iterations() * Total_Bytes);
}

// Real time is needed because cksum works in a child process, which this process's CPU time does
// not count. All four benchmarks use real time so that their times compare.
BENCHMARK(Token_Checksums)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Plain_Crc_In_Process)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Block_Crc_In_Process)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Plain_Crc_By_Cksum)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // The sources are generated once, after the benchmark flags are parsed, and all four benchmarks
  // share them. They are removed only after the runs and the shutdown.
  Generate_Sources();
  std::printf("%d generated sources, %.1f MB\n", File_Count,
              static_cast<double>(Total_Bytes) / 1e6);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Remove_Sources();
  return 0;
}
