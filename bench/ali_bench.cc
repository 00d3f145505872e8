// Reading library information files into the tables: a generated closure of
// 5,000 files of realistic size (about 40 lines: three arguments, the
// restrictions, a body with ten withs and its spec, twenty dependencies and
// a few graph lines), read one after the other as the binder does.
#include "core/namet.h"
#include "core/output.h"
#include "core/types.h"
#include "libinfo/ali.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// File_Count is also the modulus for the withed and depended-on stems, so each one names a
// generated file: for N = 4990 and W = 1, (4990 + 37) % 5000 gives 27, that is pkg_0027.
constexpr int File_Count = 5000;

std::string Unit_Stem(int N) {
  char Buf[32];
  // The %04d width keeps every stem at eight characters for N from 0 to 4999, well inside the
  // 32-byte buffer.
  std::snprintf(Buf, sizeof Buf, "pkg_%04d", N);
  return Buf;
}

std::string Generate_File(int N) {
  const std::string Stem = Unit_Stem(N);
  std::string T;
  T += "V \"zek 12.1 20240101\"\n";
  // Only files 0, 100, 200 and so on get this extra line, 50 of the 5000.
  if (N % 100 == 0) {
    T += "M P W=b\n";
  }
  T += "A -O2\nA -g\nA -mcmodel=medany\n";
  T += "P ZX\n";
  T += "R " + std::string(88, 'n') + "nnnnnnnnnnnnnnnnnnnv3\n";
  T += "U " + Stem + "%b " + Stem + ".adb 1a2b3c4d NE OO PK\n";
  for (int W = 1; W <= 10; ++W) {
    const std::string Dep = Unit_Stem((N + W * 37) % File_Count);
    T += "W " + Dep + "%s " + Dep + ".ads " + Dep + ".ali" + (W % 4 == 0 ? " EA" : "") + "\n";
  }
  T += "U " + Stem + "%s " + Stem + ".ads 5e6f7a8b EE NE OO PK\n";
  T += "D " + Stem + ".ads 20240131120000 0a1b2c3d\n";
  T += "D " + Stem + ".adb 20240131120005 9e8d7c6b\n";
  for (int D = 1; D <= 18; ++D) {
    const std::string Dep = Unit_Stem((N + D * 37) % File_Count);
    T += "D " + Dep + ".ads 20231102083000 1234abcd\n";
  }
  T += "G a e\n";
  T += "G c Z s b [" + Stem + " " + Stem + " 1 9 none]\n";
  T += "G r c none [" + Stem + " " + Stem + " 1 9 none] [run " + Unit_Stem((N + 37) % File_Count) +
       " 3 14 none]\n";
  T += Types::EOF_Char;
  return T;
}

void Read_Closure(benchmark::State& State) {
  Output::Initialize();
  Namet::Initialize();
  ALI::Initialize();
  std::vector<std::string> Texts;
  std::vector<Types::Name_Id> Files;
  int64_t Bytes = 0;
  int64_t Lines = 0;
  for (int N = 0; N < File_Count; ++N) {
    Texts.push_back(Generate_File(N));
    // Texts and names are all made before the timing loop, so neither generating nor entering the
    // names is measured.
    Files.push_back(Namet::Find_Or_Add_Name_Of_Text(Unit_Stem(N) + ".ali"));
    Bytes += static_cast<int64_t>(Texts.back().size());
    for (char C : Texts.back()) {
      Lines += C == '\n';
    }
  }

  for (auto _ : State) {
    // Emptying the tables before each pass makes every pass read into the same starting state, and
    // the pause keeps that reset out of the measured time.
    State.PauseTiming();
    ALI::Initialize();
    State.ResumeTiming();
    for (int N = 0; N < File_Count; ++N) {
      benchmark::DoNotOptimize(ALI::Scan_ALI(Files[N], Texts[N], false, "X", false, true));
    }
  }
  State.SetBytesProcessed(State.iterations() * Bytes);
  State.SetItemsProcessed(State.iterations() * File_Count);
  // Only newline characters are counted, so the appended end-of-file character is left out: 41
  // lines per file, or 42 with the extra line, averaged here.
  State.counters["lines_per_file"] = static_cast<double>(Lines) / File_Count;
}

BENCHMARK(Read_Closure)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
