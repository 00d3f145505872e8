/*
 * Tests how the tool finds its installation prefix from the path it was run by, and how the
 * compiled-in default directories move under that prefix. Install_Prefix_Of_Executable cuts the
 * command path before a "bin" or "lib…" component, ignoring case and following symbolic links. The
 * Osint_Relocation_Run fixture restarts Osint under a fake command line on each Run_As, and its
 * TearDown restarts it again so later tests see fresh state. ZEK_ROOT then replaces either the
 * relocated prefix or the compiled-in one. A bare command name is looked up on PATH.
 */
#include "core/osint.h"
#include "core/sdefault.h"
#include "osint_support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Test_Support::Fake_Command_Line;
using Test_Support::Scoped_Env;
using Test_Support::Scratch_Directory;

// "lib/zek-cross/<target>/<version>/", the run time's place under a prefix.
std::string Run_Time_Tail() {
  // The trailing slash lets callers append "adainclude/" or "adalib/" directly.
  return "lib/zek-cross/" + std::string(Sdefault::Target_Name()) + "/" +
         std::string(Sdefault::Version_Suffix()) + "/";
}

TEST(Osint_Relocation, InstallPrefixIsBeforeTheLastBinOrLibComponent) {
  struct Case {
    std::string Command;
    std::string Prefix;
  };
  // "/srv/library/x" shows that a component only starting with "lib" counts, "BIN" shows that case
  // is ignored, and "/opt/tc/x" has no such component, so it gets an empty prefix.
  const Case Cases[] = {
      {"/usr/bin/vurlmake", "/usr/"},
      {"/opt/tc/libexec/x/vurlmake", "/opt/tc/"},
      {"/opt/tc/BIN/vurlmake", "/opt/tc/"},
      {"/srv/library/x/vurlmake", "/srv/"},
      {"/opt/tc/x/vurlmake", ""},
      // The component must leave room after it: a final "/bin" does not count.
      {"/opt/bin", ""},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Osint::Install_Prefix_Of_Executable(C.Command), C.Prefix) << C.Command;
  }
}

TEST(Osint_Relocation, InstallPrefixFollowsSymbolicLinks) {
  Scratch_Directory Dir;
  const std::string Real = Dir.Write("tc/bin/vurlmake", "", 0755);
  Dir.Make_Directory("elsewhere/x");
  // The link lives under elsewhere/x, which has no bin component, so the expected prefix can only
  // come from following the link to tc/bin.
  ASSERT_EQ(symlink(Real.c_str(), (Dir / "elsewhere/x/vurlmake").c_str()), 0);
  // Dir's path already has its links resolved, so the resolved target compares equal as text.
  EXPECT_EQ(Osint::Install_Prefix_Of_Executable(Dir / "elsewhere/x/vurlmake"), Dir / "tc/");
}

class Osint_Relocation_Run : public ::testing::Test {
protected:
  void SetUp() override { Tool = Dir.Write("T/bin/vurlmake", "", 0755); }

  // Starts the unit afresh as if run by Command.
  void Run_As(const std::string& Command) {
    // emplace destroys the previous Fake_Command_Line, whose destructor clears the line, before
    // the new one records Command; in the other order the new line would be wiped.
    Args.emplace(std::vector<std::string>{Command});
    // Initialize reads the command line, so it must follow the emplace.
    Osint::Initialize();
  }
  void TearDown() override {
    // The line is cleared first so that the final Initialize leaves Osint as if run with no
    // command line.
    Args.reset();
    Osint::Initialize();
  }

  Scratch_Directory Dir;
  std::string Tool;
  std::optional<Fake_Command_Line> Args;
};

TEST_F(Osint_Relocation_Run, DefaultsMoveUnderTheToolsInstallation) {
  // With ZEK_ROOT unset, only the executable's location moves the defaults.
  Scoped_Env Zek("ZEK_ROOT", std::nullopt);
  Run_As(Tool);
  const std::string T = Dir / "T/";
  EXPECT_EQ(Osint::Executable_Prefix(), T);
  EXPECT_EQ(Sdefault::Default_Search_Prefix(), T + Run_Time_Tail());
  EXPECT_EQ(Sdefault::Default_Include_Directory(), T + Run_Time_Tail() + "adainclude/");
  EXPECT_EQ(Sdefault::Default_Object_Directory(), T + Run_Time_Tail() + "adalib/");
  EXPECT_EQ(Osint::Default_Include_Prefix(), T + Run_Time_Tail() + "adainclude/");
  EXPECT_EQ(Osint::Default_Object_Prefix(), T + Run_Time_Tail() + "adalib/");
  // The target name itself never moves.
  EXPECT_EQ(Sdefault::Target_Directory_Name(), std::string(Sdefault::Target_Name()) + "/");
  // A path outside the compiled-in prefix is left alone.
  EXPECT_EQ(Osint::Relocate_Default_Path(Sdefault::Standard_Prefix(), "/elsewhere/x"),
            "/elsewhere/x");
}

TEST_F(Osint_Relocation_Run, RelocationVariableReplacesTheInstallation) {
  // Example: the tool in Dir/T/bin moves the defaults to Dir/T/…, then ZEK_ROOT swaps Dir/T/ for
  // "/srv/zek/".
  Scoped_Env Zek("ZEK_ROOT", "/srv/zek");
  // Relocated under T, then T is replaced by ZEK_ROOT.
  Run_As(Tool);
  EXPECT_EQ(Osint::Default_Include_Prefix(), "/srv/zek/" + Run_Time_Tail() + "adainclude/");
  EXPECT_EQ(Osint::Translate_Install_Path(Sdefault::Default_Search_Prefix()),
            "/srv/zek/" + Run_Time_Tail());

  // Not relocated: the compiled-in prefix is replaced by ZEK_ROOT.
  Run_As("/nowhere/x/vurlmake");
  // /nowhere/x has no bin or lib component, so the prefix is empty and the compiled-in defaults
  // stay.
  EXPECT_EQ(Osint::Executable_Prefix(), "");
  EXPECT_EQ(Sdefault::Default_Search_Prefix(),
            std::string(Sdefault::Standard_Prefix()) + Run_Time_Tail());
  EXPECT_EQ(Osint::Translate_Install_Path(Sdefault::Default_Search_Prefix()),
            "/srv/zek/" + Run_Time_Tail());
}

TEST_F(Osint_Relocation_Run, UnrelocatedDefaultsStayWithoutTheVariable) {
  Scoped_Env Zek("ZEK_ROOT", std::nullopt);
  Run_As("/nowhere/x/vurlmake");
  const std::string Compiled = std::string(Sdefault::Standard_Prefix()) + Run_Time_Tail();
  EXPECT_EQ(Sdefault::Default_Search_Prefix(), Compiled);
  // Without ZEK_ROOT, translation returns the path unchanged.
  EXPECT_EQ(Osint::Translate_Install_Path(Compiled), Compiled);
}

TEST_F(Osint_Relocation_Run, BareCommandNameIsFoundOnPath) {
  Scoped_Env Zek("ZEK_ROOT", std::nullopt);
  // The first PATH entry does not exist, so the search has to go on to Dir/T/bin.
  Scoped_Env Path("PATH", "/nowhere:" + (Dir / "T/bin"));
  Run_As("vurlmake");
  EXPECT_EQ(Osint::Executable_Prefix(), Dir / "T/");
  EXPECT_EQ(Sdefault::Default_Search_Prefix(), Dir / "T/" + Run_Time_Tail());

  // Not on PATH: nothing is relocated.
  Run_As("vurl-not-installed-anywhere");
  // A name found in no PATH entry gives no prefix and leaves the compiled-in defaults.
  EXPECT_EQ(Osint::Executable_Prefix(), "");
  EXPECT_EQ(Sdefault::Default_Search_Prefix(),
            std::string(Sdefault::Standard_Prefix()) + Run_Time_Tail());
}

} // namespace
