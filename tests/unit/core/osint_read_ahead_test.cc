#include "core/namet.h"
#include "core/opt.h"
#include "core/osint-read_ahead.h"
#include "core/osint.h"
#include "osint_support.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Test_Support::Name;
using Test_Support::Osint_Run;
using Test_Support::Scoped_Directory_Change;
using Test_Support::Scratch_Directory;

// What the attribute functions and the library information loader say of
// a path, in a form that compares.
struct Answers {
  bool Regular;
  bool Directory;
  int64_t Length;
  int64_t Time;
  bool Writable;
  std::string Library_Text; // "<none>" when nothing was loaded

  bool operator==(const Answers&) const = default;
};

Answers Ask(const std::string& Path) {
  Osint::File_Attributes Attr = Osint::Unknown_Attributes;
  Answers A{};
  A.Regular = Osint::Is_Regular_File(Path.c_str(), Attr);
  A.Directory = Osint::Is_Directory(Path.c_str(), Attr);
  A.Length = Osint::File_Length(Path.c_str(), Attr);
  A.Time = Osint::Clamped_File_Time(Path.c_str(), Attr);
  A.Writable = Osint::Attr_Is_Writable(Path.c_str(), Attr);
  A.Library_Text = "<none>";
  if (Path.ends_with(".ali")) {
    Osint::File_Attributes Lib_Attr = Osint::Unknown_Attributes;
    const Osint::Library_Text T = Osint::Load_Library_Info_From_Path(Name(Path), Lib_Attr, false);
    if (T.Text != nullptr) {
      A.Library_Text.assign(T.Text, static_cast<size_t>(T.Last));
      EXPECT_EQ(T.Text[T.Last], Types::EOF_Char);
      std::free(T.Text);
    }
  }
  return A;
}

class Osint_Read_Ahead : public ::testing::Test {
protected:
  Osint_Read_Ahead() : Here(Work.Path) {
    Opt::Check_Object_Files = true;
    Osint::Append_Library_Directory("obj");
    // A main that withs two units: one compiled into obj/, one whose
    // library file is missing, and a with line naming files far away.
    Work.Write("main.adb", "with P; with Q; procedure Main is begin null; end;\n");
    Work.Write("p.ads", "package P is end P;\n");
    Work.Write("p.adb", "package body P is end P;\n");
    Work.Write("q.ads", "package Q is end Q;\n");
    Work.Write("obj/main.ali", "V \"VURL Lib v12\"\n"
                               "U main%b main.adb 00000000 NE SU\n"
                               "W p%s p.adb p.ali\n"
                               "W q%s q.ads q.ali\n"
                               "W r%s /nonexistent/r.adb ../../../nonexistent/r.ali\n"
                               "D main.adb 20200101000000 00000000\n"
                               "D p.ads 20200101000000 00000000\n"
                               "D q.ads 20200101000000 00000000\n");
    Work.Write("obj/main.o");
    Work.Write("obj/p.ali", "V \"VURL Lib v12\"\nD p.adb 20200101000000 00000000\n");
    Work.Write("obj/p.o");
    Work.Write("obj/read-only.ali", "V \"VURL Lib v12\"\n", 0444);
  }
  ~Osint_Read_Ahead() override { Osint::Stop_Read_Ahead(); }

  const std::vector<std::string> Paths{"main.adb",
                                       "p.ads",
                                       "p.adb",
                                       "q.ads",
                                       "q.adb",
                                       "obj/main.ali",
                                       "obj/main.o",
                                       "obj/p.ali",
                                       "obj/p.o",
                                       "obj/q.ali",
                                       "obj/read-only.ali",
                                       "obj",
                                       "/nonexistent/r.adb"};

  Scratch_Directory Work;
  Scoped_Directory_Change Here;
  Osint_Run Run;
};

TEST_F(Osint_Read_Ahead, AnswersAsTheSystemDoes) {
  std::vector<Answers> Direct;
  for (const std::string& Path : Paths) {
    Direct.push_back(Ask(Path));
  }
  EXPECT_EQ(Direct[5].Library_Text.substr(0, 16), "V \"VURL Lib v12\"");

  // Asked at once, the driver races the workers; asked later, the workers
  // have answered everything first.
  for (const auto Delay : {std::chrono::milliseconds(0), std::chrono::milliseconds(50)}) {
    Osint::Start_Read_Ahead(3);
    Osint::Read_Ahead_Source("main.adb", 0);
    std::this_thread::sleep_for(Delay);
    for (size_t J = 0; J < Paths.size(); ++J) {
      EXPECT_EQ(Ask(Paths[J]), Direct[J]) << Paths[J] << " after " << Delay.count() << " ms";
    }
    // The text read ahead is taken once; asked again, it is read again.
    EXPECT_EQ(Ask("obj/p.ali"), Direct[7]);
    Osint::Stop_Read_Ahead();
  }
}

// A worker that lost its processor in the middle of an examination is not
// waited for: the driver examines the path itself, and its answer stands
// when the worker's comes in later.
TEST_F(Osint_Read_Ahead, DoesNotWaitForAStalledWorker) {
  std::vector<Answers> Direct;
  for (const std::string& Path : Paths) {
    Direct.push_back(Ask(Path));
  }
  const auto Stall = std::chrono::milliseconds(500);
  Osint::Detail::Delay_Examinations(Stall);
  Osint::Start_Read_Ahead(3);
  Osint::Read_Ahead_Source("main.adb", 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));

  const auto Started = std::chrono::steady_clock::now();
  for (size_t J = 0; J < Paths.size(); ++J) {
    EXPECT_EQ(Ask(Paths[J]), Direct[J]) << Paths[J];
  }
  EXPECT_LT(std::chrono::steady_clock::now() - Started, Stall / 2);

  // The stalled worker examines the main source after it changed: the
  // answer the driver went by stands all the same.
  Work.Write("main.adb", "with P; with Q; procedure Main is begin P.Run; end;\n");
  Osint::Detail::Delay_Examinations(std::chrono::microseconds(0));
  std::this_thread::sleep_for(Stall);
  EXPECT_FALSE(Ask("other.ads").Regular); // takes in what the workers learnt
  for (size_t J = 0; J < Paths.size(); ++J) {
    if (!Paths[J].ends_with(".ali")) { // a text is taken once
      EXPECT_EQ(Ask(Paths[J]), Direct[J]) << Paths[J] << " once the workers answered";
    }
  }
  Osint::Stop_Read_Ahead();
}

TEST_F(Osint_Read_Ahead, ForgetsEverythingWhenStopped) {
  Osint::Start_Read_Ahead(2);
  Osint::Read_Ahead_Source("main.adb", 0);
  const Answers Before = Ask("obj/p.ali");
  Osint::Stop_Read_Ahead();

  // A compilation rewrites the library file and removes a source.
  Work.Write("obj/p.ali", "V \"VURL Lib v12\"\nD p.adb 20210101000000 00000000\nD p.ads 2\n");
  unlink((Work / "p.ads").c_str());

  Osint::Start_Read_Ahead(2);
  Osint::Read_Ahead_Source("main.adb", 0);
  const Answers After = Ask("obj/p.ali");
  EXPECT_NE(After.Length, Before.Length);
  EXPECT_EQ(After.Library_Text, "V \"VURL Lib v12\"\nD p.adb 20210101000000 00000000\nD p.ads 2\n");
  EXPECT_FALSE(Ask("p.ads").Regular);
}

TEST_F(Osint_Read_Ahead, StoppingWithoutStartingAndStartingTwiceAreHarmless) {
  Osint::Stop_Read_Ahead();
  Osint::Start_Read_Ahead(1);
  Osint::Start_Read_Ahead(4);
  Osint::Read_Ahead_Source("main.adb", 0);
  Osint::Read_Ahead_Source("main.adb", 0);
  EXPECT_TRUE(Ask("obj/main.o").Regular);
  Osint::Stop_Read_Ahead();
  Osint::Stop_Read_Ahead();
  Osint::Read_Ahead_Source("main.adb", 0); // ignored once stopped
  EXPECT_TRUE(Ask("p.adb").Regular);
}

// A path keeps its number and its facts however the table grows; paths of
// any length, the empty one included, are told apart.
TEST(Osint_Path_Table, NumbersAndFactsSurviveGrowth) {
  struct Facts {
    int32_t Value;
  };
  Osint::Detail::Path_Table<Facts> Table;
  std::vector<std::string> Paths{""};
  for (int J = 0; J < 5000; ++J) {
    Paths.push_back("dir" + std::to_string(J % 7) + "/unit_" + std::to_string(J) + ".ali");
  }
  Paths.push_back(std::string(70'000, 'x')); // longer than a block of texts
  const auto Hash = [](const std::string& P) { return std::hash<std::string_view>{}(P); };
  for (size_t J = 0; J < Paths.size(); ++J) {
    const uint32_t Number = Table.Number_Of(Paths[J], Hash(Paths[J]));
    EXPECT_EQ(Number, J);
    EXPECT_EQ(Table[Number].Value, 0);
    Table[Number].Value = static_cast<int32_t>(J) + 1;
  }
  // The same hash for every path: only the texts tell them apart.
  Osint::Detail::Path_Table<Facts> Colliding;
  for (size_t J = 0; J < 100; ++J) {
    Colliding.Number_Of(Paths[J], 42);
  }
  for (size_t J = 0; J < Paths.size(); ++J) {
    const uint32_t Number = Table.Number_Of(Paths[J], Hash(Paths[J]));
    ASSERT_EQ(Number, J);
    EXPECT_EQ(Table[Number].Value, static_cast<int32_t>(J) + 1);
    if (J < 100) {
      EXPECT_EQ(Colliding.Number_Of(Paths[J], 42), J);
    }
  }
  EXPECT_EQ(Table.Size(), Paths.size());
}

} // namespace
