/*
 * Tests Make::Bind_Or_Link_Main, which decides for main.adb whether the bind or link step should
 * run. After a compile loop, the answer comes from Main_Is_Program and the listing and forcing
 * options. Without one, it comes from the main.ali library information file, and when that file is
 * missing or malformed the answer is true so that the later step reports the problem. SetUp moves
 * into a scratch directory and adds it as a library directory so that main.ali written there is
 * found.
 */
#include "libinfo/ali.h"
#include "make_support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Test_Support::Scratch_Directory;

// The two contents differ only in the M line, and the tests show that line is what makes
// Program_ALI give true and Package_ALI give false.
const std::string Program_ALI = "V \"zek\"\nM P W=b\nP\nRN\nU main%b main.adb\n";
const std::string Package_ALI = "V \"zek\"\nP\nRN\nU main%b main.adb\n";

class Make_Steps : public ::testing::Test {
protected:
  void SetUp() override {
    ALI::Initialize();
    // Here is emplaced once Scratch exists. Because it is declared after Scratch, it is destroyed
    // before Scratch.
    Here.emplace(Scratch.Path);
    Osint::Append_Library_Directory(Scratch.Path);
  }

  // The steps that "-c", "-b" and "-l" select.
  static void Steps(bool Compile, bool Bind, bool Link) {
    // Sets the three step globals that the -c, -b and -l switches select.
    Make::Do_Compile_Step = Compile;
    Make::Do_Bind_Step = Bind;
    Make::Do_Link_Step = Link;
  }

  static bool Decide() {
    return Make::Bind_Or_Link_Main(Namet::Find_Or_Add_Name_Of_Text("main.adb"));
  }

  Test_Support::Make_Run Run;
  Scratch_Directory Scratch;
  std::optional<Test_Support::Scoped_Directory_Change> Here;
};

TEST_F(Make_Steps, AfterTheCompileLoop) {
  struct Case {
    const char* Label;
    bool Main_Is_Program;
    bool* Option;
    bool Bind;
  };
  // Unused gives the option-free cases a target, so setting and clearing *C.Option has no effect
  // for them.
  bool Unused = false;
  const Case Cases[] = {
      {"a program", true, &Unused, true},
      {"a package", false, &Unused, false},
      {"a package with -z", false, &Opt::No_Main_Subprogram, true},
      {"a package with -B", false, &Opt::Build_Full_Project, true},
      {"a program with -n", true, &Opt::Check_Objects_Only, false},
      {"a program with -M", true, &Opt::List_Dependencies, false},
      {"a program with -u", true, &Make::Unique_Compile, false},
  };
  for (const Case& C : Cases) {
    Test_Support::Reset_Make_Options();
    // Each case starts with every step on and Unique_Compile off, so only Main_Is_Program and the
    // one option vary.
    Make::Unique_Compile = false;
    Steps(true, true, true);
    Make::Main_Is_Program = C.Main_Is_Program;
    *C.Option = true;
    EXPECT_EQ(Decide(), C.Bind) << C.Label;
    *C.Option = false;
  }

  // "-z" and "-B" do not cancel "-n" and "-M".
  for (bool* Listing : {&Opt::Check_Objects_Only, &Opt::List_Dependencies}) {
    for (bool* Forcing : {&Opt::No_Main_Subprogram, &Opt::Build_Full_Project}) {
      Test_Support::Reset_Make_Options();
      *Listing = true;
      *Forcing = true;
      EXPECT_FALSE(Decide());
    }
  }

  // Compiling only: nothing to bind or link, even with -z.
  Test_Support::Reset_Make_Options();
  // With bind and link both off there is nothing to decide, even though -z would otherwise force a
  // package to be bound.
  Opt::No_Main_Subprogram = true;
  Steps(true, false, false);
  EXPECT_FALSE(Decide());
}

TEST_F(Make_Steps, WithoutCompilingTheLibraryInformationTells) {
  struct Case {
    const char* Label;
    bool Link;            // "-l" instead of "-b"
    const char* Contents; // null: no file
    bool Bind;
  };
  const Case Cases[] = {
      {"-b, a program", false, Program_ALI.c_str(), true},
      {"-b, a package", false, Package_ALI.c_str(), false},
      {"-l, a program", true, Program_ALI.c_str(), true},
      {"-l, a package", true, Package_ALI.c_str(), false},
      {"-b, no file: the bind step reports it", false, nullptr, true},
      {"-b, a malformed file: the binder reports it", false, "V \"zek\"\nnonsense\n", true},
  };
  for (const Case& C : Cases) {
    // Removes the previous case's main.ali so that a null Contents really means no file.
    std::remove((Scratch / "main.ali").c_str());
    if (C.Contents != nullptr) {
      Scratch.Write("main.ali", C.Contents);
    }
    Steps(false, !C.Link, C.Link);
    // Main_Is_Program is set to the opposite of the expected answer, so a pass shows it is ignored
    // here.
    Make::Main_Is_Program = !C.Bind; // not consulted without the compile loop
    EXPECT_EQ(Decide(), C.Bind) << C.Label;
  }
}

TEST_F(Make_Steps, InPlaceTheFileBesideTheSourceCounts) {
  // Scratch itself holds no main.ali, so by default the decision takes the missing-file path and
  // gives true. Only In_Place_Mode reads the package file beside the source and gives false.
  Scratch.Write("src/main.adb");
  Scratch.Write("src/main.ali", Package_ALI);
  Osint::Append_Source_Directory(Scratch / "src");
  Steps(false, true, false);
  EXPECT_TRUE(Decide());
  Opt::In_Place_Mode = true;
  EXPECT_FALSE(Decide());
}

} // namespace
