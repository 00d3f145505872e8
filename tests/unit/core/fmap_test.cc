/*
 * Checks Fmap, which maps unit names to file names and file names to paths, loaded from and saved
 * to a file of three-line groups: unit name with a %s or %b suffix, file name, path. A path of "/"
 * marks a forbidden file, reported as Error_Name and then refused by Osint::Locate_File. Each test
 * runs in its own scratch directory with the maps cleared, loads through Load and reads back with
 * File_Of and Path_Of. Saving after a good load appends only what was learned since; after a bad
 * load or none it rewrites the file.
 */
#include "capture.h"
#include "core/fmap.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "osint_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Test_Support::Name;
using Test_Support::Osint_Run;
using Test_Support::Scoped_Directory_Change;
using Test_Support::Scratch_Directory;
using Test_Support::Text;
using Types::Error_Name;
using Types::No_Name;

std::string Contents(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::stringstream S;
  S << In.rdbuf();
  return S.str();
}

class Fmap_Test : public ::testing::Test {
protected:
  // Members are built in declaration order, so Work exists before Here moves into its path;
  // Fmap::Initialize empties the global maps left by earlier tests.
  Fmap_Test() : Here(Work.Path) { Fmap::Initialize(); }
  // Quiet_Output is global, and SavingToAFileThatIsGone turns it on.
  ~Fmap_Test() override { Opt::Quiet_Output = false; }

  // Loads Contents as the mapping file "m.map"; what the load wrote.
  std::string Load(const std::string& Text) {
    Work.Write("m.map", Text);
    Test_Support::Output_Capture Capture;
    Fmap::Load_Mapping_File("m.map");
    return Capture.Text();
  }

  static std::string File_Of(const char* Unit) { return Text(Fmap::Mapped_File_Name(Name(Unit))); }
  static std::string Path_Of(const char* File) {
    const Types::Name_Id Path = Fmap::Mapped_Path_Name(Name(File));
    // Error_Name marks a forbidden file; the distinct text tells it apart from an absent entry.
    return Path == Error_Name ? "<forbidden>" : Text(Path);
  }

  Scratch_Directory Work;
  Scoped_Directory_Change Here;
  Osint_Run Run;
};

TEST_F(Fmap_Test, LoadsGroupsOfThreeLines) {
  // Blank lines between and inside groups are skipped, CR LF ends a line as LF does, and a
  // trailing 0x1A byte is accepted without a warning.
  EXPECT_EQ(Load("pkg%s\npkg.ads\n/src/pkg.ads\n\r\n\r\n"
                 "pkg.child%b\r\npkg-child.adb\r\n\n/src/pkg-child.adb\r\n"
                 "gone%s\ngone.ads\n/\n"
                 "nofile%b\n/\n/src/nofile.adb\n\x1a"),
            "");
  EXPECT_EQ(File_Of("pkg%s"), "pkg.ads");
  EXPECT_EQ(Path_Of("pkg.ads"), "/src/pkg.ads");
  EXPECT_EQ(File_Of("pkg.child%b"), "pkg-child.adb");
  EXPECT_EQ(Path_Of("pkg-child.adb"), "/src/pkg-child.adb");
  EXPECT_EQ(Path_Of("gone.ads"), "<forbidden>");
  // A file name of "/" maps the unit to Error_Name, and the group still counts as loaded, giving
  // four entries below.
  EXPECT_EQ(Fmap::Mapped_File_Name(Name("nofile%b")), Error_Name);
  EXPECT_EQ(File_Of("other%s"), "<none>");
  EXPECT_EQ(Path_Of("other.ads"), "<none>");
  EXPECT_EQ(Fmap::Last_Loaded_Entry(), 4);
  EXPECT_FALSE(Fmap::Load_Failed());
}

TEST_F(Fmap_Test, ForbiddenFilesAreNotFoundByTheLookup) {
  Work.Write("gone.ads");
  Work.Write("kept.ads");
  Load("gone%s\ngone.ads\n/\nkept%s\nkept.ads\n/elsewhere/kept.ads\n");
  EXPECT_EQ(Text(Osint::Locate_File(Name("gone.ads"), Osint::SOURCE)), "<none>");
  // A mapped path is taken without looking at the file system.
  EXPECT_EQ(Text(Osint::Locate_File(Name("kept.ads"), Osint::SOURCE)), "/elsewhere/kept.ads");

  Work.Write("banned.ads");
  EXPECT_EQ(Text(Osint::Locate_File(Name("banned.ads"), Osint::SOURCE)), "banned.ads");
  // The mark is checked on each lookup, so banned.ads, found just before, is refused from now on.
  Fmap::Add_Forbidden_File_Name(Name("banned.ads"));
  EXPECT_EQ(Path_Of("banned.ads"), "<forbidden>");
  EXPECT_EQ(Text(Osint::Locate_File(Name("banned.ads"), Osint::SOURCE)), "<none>");
}

// In each case the bad group empties both maps, the good entry before it included, yet Load_Failed
// stays false; the warning quotes the offending unit line, or reports truncation when a group is
// cut short.
TEST_F(Fmap_Test, BadFilesWarnAndLeaveTheMapsEmpty) {
  const std::string Good = "a%s\na.ads\n/a.ads\n";
  const struct {
    std::string Contents;
    std::string Warning;
  } Cases[] = {
      {Good + "b\nb.ads\n/b.ads\n",
       "warning: mapping file \"m.map\" is incorrectly formatted\nLine = \"b\"\n"},
      {Good + "%s\nx\ny\n",
       "warning: mapping file \"m.map\" is incorrectly formatted\nLine = \"%s\"\n"},
      {Good + "b%x\nb.ads\n/b.ads\n",
       "warning: mapping file \"m.map\" is incorrectly formatted\nLine = \"b%x\"\n"},
      {Good + "b%s\n", "warning: mapping file \"m.map\" is truncated\n"},
      {Good + "b%s\r\nb.ads\r\n\r\n", "warning: mapping file \"m.map\" is truncated\n"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Contents);
    EXPECT_EQ(Load(C.Contents), C.Warning);
    EXPECT_EQ(File_Of("a%s"), "<none>");
    EXPECT_EQ(Path_Of("a.ads"), "<none>");
    EXPECT_EQ(Fmap::Last_Loaded_Entry(), 0);
    EXPECT_FALSE(Fmap::Load_Failed());
  }
}

TEST_F(Fmap_Test, MissingFileWarnsAndIsNeverSaved) {
  Test_Support::Output_Capture Capture;
  Fmap::Load_Mapping_File("absent.map");
  EXPECT_EQ(Capture.Text(), "warning: could not locate mapping file \"absent.map\"\n");
  EXPECT_TRUE(Fmap::Load_Failed());

  Fmap::Add_Mapping(Name("p%s"), Name("p.ads"), Name("/p.ads"));
  Work.Write("absent.map", "old");
  // The failed load stops any save, so the file written afterwards keeps "old" although a mapping
  // was added.
  Fmap::Save_Mapping_File("absent.map");
  EXPECT_EQ(Contents(Work / "absent.map"), "old");
}

// Root reads every file: the load runs in a child, as an unprivileged user
// then.
TEST_F(Fmap_Test, UnreadableFileWarns) {
  Work.Write("locked.map", "a%s\na.ads\n/a.ads\n", 0);
  // The block runs in a child; std::_Exit ends it without running destructors or exit handlers,
  // and since the stderr pattern is empty, exit status 0 is the only success signal.
  EXPECT_EXIT(
      {
        Test_Support::Become_Unprivileged(Work.Path);
        Test_Support::Output_Capture Capture;
        Fmap::Load_Mapping_File("locked.map");
        const std::string Said = Capture.Text();
        const bool Warned = Said == "warning: no read access for mapping file \"locked.map\"\n" &&
                            Fmap::Load_Failed();
        if (!Warned) {
          std::fprintf(stderr, "said: %s", Said.c_str());
        }
        std::_Exit(Warned ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(Fmap_Test, MappingsOnlyGrowWhenTheyChange) {
  Load("u%s\nf.ads\n/d/f.ads\nu%s\nf.ads\n/d/f.ads\n");
  EXPECT_EQ(Fmap::File_Mapping.Last(), 1);
  EXPECT_EQ(Fmap::Path_Mapping.Last(), 1);

  // A new file for the unit adds an entry to each table, and the earlier file keeps its path.
  Fmap::Add_Mapping(Name("u%s"), Name("g.ads"), Name("/d/g.ads"));
  EXPECT_EQ(Fmap::File_Mapping.Last(), 2);
  EXPECT_EQ(Fmap::Path_Mapping.Last(), 2);
  EXPECT_EQ(File_Of("u%s"), "g.ads");
  EXPECT_EQ(Path_Of("f.ads"), "/d/f.ads");

  // The same file found elsewhere: only its path moves.
  Fmap::Add_Mapping(Name("u%s"), Name("g.ads"), Name("/e/g.ads"));
  EXPECT_EQ(Fmap::File_Mapping.Last(), 2);
  EXPECT_EQ(Fmap::Path_Mapping.Last(), 3);
  EXPECT_EQ(Path_Of("g.ads"), "/e/g.ads");
}

TEST_F(Fmap_Test, SavingAppendsWhatWasLearned) {
  const std::string Loaded = "a%s\na.ads\n/src/a.ads\n";
  Load(Loaded);
  Fmap::Save_Mapping_File("m.map");
  // Nothing was learned after the load, so the save leaves the file as it was.
  EXPECT_EQ(Contents(Work / "m.map"), Loaded);

  const std::string Long_Path = "/" + std::string(2000, 'x') + "/b.adb";
  Fmap::Add_Mapping(Name("b%b"), Name("b.adb"), Name(Long_Path));
  Fmap::Add_Mapping(Name("c%s"), Name("c.ads"), Error_Name);
  Fmap::Save_Mapping_File("m.map");
  // A path of Error_Name is written back as "/", and a 2000-character path is written whole.
  EXPECT_EQ(Contents(Work / "m.map"), Loaded + "b%b\nb.adb\n" + Long_Path + "\nc%s\nc.ads\n/\n");
}

// A last line without an end gets "\n" before the new entries; a CR LF or bare CR end counts as
// complete, so nothing is inserted, and the saved text reloads with no warning.
TEST_F(Fmap_Test, SavingAfterAnUnterminatedLastLineStartsANewLine) {
  const struct {
    std::string Loaded;
    std::string Separator;
  } Cases[] = {
      {"a%s\na.ads\n/src/a.ads", "\n"},
      {"a%s\r\na.ads\r\n/src/a.ads\r\n", ""},
      {"a%s\ra.ads\r/src/a.ads\r", ""},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Loaded);
    Load(C.Loaded);
    Fmap::Add_Mapping(Name("b%s"), Name("b.ads"), Name("/src/b.ads"));
    Fmap::Save_Mapping_File("m.map");
    EXPECT_EQ(Contents(Work / "m.map"), C.Loaded + C.Separator + "b%s\nb.ads\n/src/b.ads\n");

    // What was saved reads back whole.
    EXPECT_EQ(Load(Contents(Work / "m.map")), "");
    EXPECT_EQ(Path_Of("a.ads"), "/src/a.ads");
    EXPECT_EQ(File_Of("b%s"), "b.ads");
  }
}

// The bad load emptied the maps, so the save drops the old text, 3000-character tail included, and
// writes only the entry added afterwards.
TEST_F(Fmap_Test, SavingAfterABadLoadRewritesTheWholeFile) {
  const std::string Old_Text(3000, 'z');
  for (const std::string& Bad : {"a%s\na.ads\n/a.ads\nbroken\n" + Old_Text,
                                 "a%s\na.ads\n/a.ads\nb%s\n" + Old_Text + "%b\n"}) {
    Load(Bad);
    Fmap::Add_Mapping(Name("n%s"), Name("n.ads"), Name("/src/n.ads"));
    Fmap::Save_Mapping_File("m.map");
    EXPECT_EQ(Contents(Work / "m.map"), "n%s\nn.ads\n/src/n.ads\n");
  }
}

TEST_F(Fmap_Test, SavingWithoutALoadWritesEveryEntry) {
  Fmap::Add_Mapping(Name("p%s"), Name("p.ads"), Name("/src/p.ads"));
  Fmap::Add_Mapping(Name("q%b"), Name("q.adb"), Name("/src/q.adb"));
  Work.Write("new.map", "stale contents that must go away");
  Fmap::Save_Mapping_File("new.map");
  EXPECT_EQ(Contents(Work / "new.map"), "p%s\np.ads\n/src/p.ads\nq%b\nq.adb\n/src/q.adb\n");
}

TEST_F(Fmap_Test, SavingToAFileThatIsGone) {
  Load("a%s\na.ads\n/a.ads\n");
  Fmap::Add_Mapping(Name("b%s"), Name("b.ads"), Name("/b.ads"));
  // Removing the file between load and save makes opening it for update fail; Quiet_Output then
  // silences the same warning.
  unlink((Work / "m.map").c_str());
  {
    Test_Support::Output_Capture Capture;
    Fmap::Save_Mapping_File("m.map");
    EXPECT_EQ(Capture.Text(), "warning: could not open mapping file \"m.map\" for update\n");
  }
  Opt::Quiet_Output = true;
  Test_Support::Output_Capture Capture;
  Fmap::Save_Mapping_File("m.map");
  EXPECT_EQ(Capture.Text(), "");
}

TEST_F(Fmap_Test, AFailedWriteIsFatal) {
  Fmap::Add_Mapping(Name("p%s"), Name("p.ads"), Name("/src/p.ads"));
  // Writing to /dev/full fails for lack of space, and the save exits with status 4 printing only
  // "vurltool: disk full".
  EXPECT_EXIT(Fmap::Save_Mapping_File("/dev/full"), ::testing::ExitedWithCode(4),
              "^vurltool: disk full\n$");
}

TEST_F(Fmap_Test, ClearingForgetsEverything) {
  Load("a%s\na.ads\n/a.ads\n");
  Fmap::Add_Forbidden_File_Name(Name("x.ads"));
  Fmap::Clear_Mappings();
  EXPECT_EQ(File_Of("a%s"), "<none>");
  EXPECT_EQ(Path_Of("x.ads"), "<none>");
  // Last of -1 means the table is empty; the load count is reset too.
  EXPECT_EQ(Fmap::File_Mapping.Last(), -1);
  EXPECT_EQ(Fmap::Last_Loaded_Entry(), 0);
}

} // namespace
