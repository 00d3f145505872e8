/*
 * Checks the Vurllink helpers: taking base names and last substring positions, cleaning up the
 * linker options before a link, and recording run paths. The option tests work on module-level
 * state: for each case, Initialize resets the module, then Linker_Options, Linker_Objects and
 * Linker_Is_Compiler are set before Prepare_Linker_Options edits Linker_Options in place. The run
 * path tests pass a copy of Settings with a run path switch, so the module's own Settings stays
 * unchanged.
 */
#include "link/vurllink-internal.h"
#include "link/vurllink.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

TEST(Vurllink, BaseNameWithoutExtension) {
  struct Case {
    const char* Name;
    const char* Base;
  };
  // Only the directory and the last extension are removed; a name that is only a leading-dot
  // extension stays whole, and "x." loses just the dot.
  for (const Case& C : std::initializer_list<Case>{
           {"dir/main.ali", "main"},
           {"a/b.c.d", "b.c"},
           {".profile", ".profile"},
           {"dir/.profile", ".profile"},
           {"", ""},
           {"main", "main"},
           {"/abs/dir.x/prog", "prog"},
           {"x.", "x"},
       }) {
    EXPECT_EQ(Vurllink::Base_Name_Without_Extension(C.Name), C.Base) << C.Name;
  }
}

TEST(Vurllink, LastIndexOf) {
  // Positions count from 1 and 0 means no match: in "/usr/lib/x/lib/y" the last "/lib/" starts at
  // the 11th character.
  EXPECT_EQ(Vurllink::Last_Index_Of("/usr/lib/x/lib/y", "/lib/"), 11);
  EXPECT_EQ(Vurllink::Last_Index_Of("zek-lib", "zek-lib"), 1);
  EXPECT_EQ(Vurllink::Last_Index_Of("/usr/lib", "/lib/"), 0);
}

// The linker options after the clean-up before the link, for the options
// gathered and whether "--LINK=" named the linker.
TEST(Vurllink, PrepareLinkerOptions) {
  struct Case {
    const char* Label;
    Strings Options;
    bool Linker_Given;
    Strings Prepared;
  };
  const std::vector<Case> Cases = {
      {"default kind added", {"-o", "main"}, false, {"-o", "main", "-shared-libzek"}},
      {"no default with another linker", {"-o", "main"}, true, {"-o", "main"}},
      {"a given kind counts once, the first of each stays",
       {"-static-libzek", "-shared-libzek", "-static-libzek", "-shared-libzek"},
       false,
       {"-static-libzek", "-shared-libzek"}},
      {"a duplicate as the very last entry",
       {"-shared-libzek", "-o", "main", "-shared-libzek"},
       false,
       {"-shared-libzek", "-o", "main"}},
      {"the first stack size wins in every form",
       {"-Xlinker", "--stack=0x2000", "-Wl,--stack=0x4000", "-Xlinker --stack=0x8000", "-Xlinker",
        "--stack=0x1000"},
       true,
       {"-Xlinker", "--stack=0x2000"}},
      {"the joined form first",
       {"-Xlinker --stack=0x8000", "-Xlinker", "--stack=0x1000", "-lm"},
       true,
       {"-Xlinker --stack=0x8000", "-lm"}},
      {"a pair cut off at the end is no stack setting",
       {"-Wl,--stack=0x4000", "-Xlinker"},
       true,
       {"-Wl,--stack=0x4000", "-Xlinker"}},
      {"too short to be a setting",
       {"-Wl,--stack=", "-Wl,--stack="},
       true,
       {"-Wl,--stack=", "-Wl,--stack="}},
  };
  for (const Case& C : Cases) {
    // Initialize resets the module state so that one case's options cannot carry into the next.
    Vurllink::Initialize();
    Vurllink::Linker_Options = C.Options;
    Vurllink::Linker_Objects = {"main.o"};
    // When no linker was named, the compiler does the link, and only then is the default
    // "-shared-libzek" added.
    Vurllink::Linker_Is_Compiler = !C.Linker_Given;
    const int32_t Count = Vurllink::Prepare_Linker_Options();
    EXPECT_EQ(Vurllink::Linker_Options, C.Prepared) << C.Label;
    // With one entry in Linker_Objects, the returned count is expected to be the prepared option
    // count plus one.
    EXPECT_EQ(Count, static_cast<int32_t>(C.Prepared.size()) + 1) << C.Label;
  }
}

// A target that records run paths: one joined switch, extended by later
// libraries, or one switch per directory.
TEST(Vurllink, RecordRunPath) {
  Vurllink::Target_Link_Settings With = Vurllink::Settings;
  // With a run path switch set, the library's directory is recorded as a run path.
  With.Run_Path_Switch = "-Wl,-rpath,";

  Strings Options = {"-o", "main"};
  Vurllink::Record_Run_Path(With, "/usr/lib/x/libvurl.a", Options);
  EXPECT_EQ(Options, (Strings{"-o", "main", "-Wl,-rpath,/usr/lib/x/:/usr/lib64"}));
  // A second library extends the existing joined switch with more directories instead of adding a
  // new switch.
  Vurllink::Record_Run_Path(With, "/opt/zek-lib/y/libdrosk.a", Options);
  EXPECT_EQ(Options,
            (Strings{"-o", "main", "-Wl,-rpath,/usr/lib/x/:/usr/lib64:/opt/zek-lib/y/:/opt/"}));

  Strings No_Support = {};
  // If no run path switch exists yet, a new one is made holding just this library's directory.
  Vurllink::Record_Run_Path(With, "/home/rts/libvurl.a", No_Support);
  EXPECT_EQ(No_Support, (Strings{"-Wl,-rpath,/home/rts/"}));

  // With separate switches, each directory gets its own switch instead of being joined with
  // colons.
  With.Separate_Run_Path_Switches = true;
  Strings Separate = {};
  Vurllink::Record_Run_Path(With, "/usr/lib/x/libvurl.a", Separate);
  EXPECT_EQ(Separate, (Strings{"-Wl,-rpath,/usr/lib/x/", "-Wl,-rpath,/usr/lib64"}));
}

} // namespace
