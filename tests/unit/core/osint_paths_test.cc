/*
 * Tests how Osint builds its source and library search paths. The tests cover normalizing
 * directory names, walking separator-delimited lists, and appending directories directly, from
 * files, from environment variables and from project-file variables. They also cover the defaults
 * read from an installation's run-time directory and locating a named run time. Source_Path and
 * Library_Path show the current directory lists, and Opt flags read by Establish_Search_Path
 * decide which defaults are added. Osint_Installation builds a fake installation whose program
 * path lets Osint find its run-time directory.
 */
#include "core/opt.h"
#include "core/osint.h"
#include "core/sdefault.h"
#include "osint_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Test_Support::Library_Path;
using Test_Support::Osint_Run;
using Test_Support::Scoped_Directory_Change;
using Test_Support::Scoped_Env;
using Test_Support::Scratch_Directory;
using Test_Support::Source_Path;
using Strings = std::vector<std::string>;

TEST(Osint_Paths, TrailingSeparatorAndQuotes) {
  struct Case {
    std::string Dir;
    std::string Expected;
  };
  // An empty name becomes "./", and "/" is added when missing. One pair of matching quotes is
  // removed. A lone quote or mismatched quotes are kept. An empty quoted name gives just "/".
  const Case Cases[] = {
      {"", "./"},
      {"src", "src/"},
      {"src/", "src/"},
      {"'my dir'", "my dir/"},
      {"\"my dir\"", "my dir/"},
      {"'my dir\"", "'my dir\"/"},
      {"'", "'/"},
      {"\"", "\"/"},
      {"''", "/"},
      {"a b", "a b/"},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Osint::With_Trailing_Separator(C.Dir), C.Expected) << C.Dir;
  }
}

TEST(Osint_Paths, PathWalkSkipsEmptyElements) {
  struct Case {
    std::string Path;
    Strings Dirs;
  };
  // Elements are split on ':'. Empty elements are skipped, while spaces inside an element are
  // kept.
  const Case Cases[] = {
      {":a::b/:", {"a", "b/"}},    {"", {}}, {":::", {}}, {"one", {"one"}},
      {" a : b ", {" a ", " b "}},
  };
  for (const Case& C : Cases) {
    Strings Dirs;
    Osint::Start_Path_Walk(C.Path);
    while (std::optional<std::string> Dir = Osint::Next_Directory_In_Path(C.Path)) {
      Dirs.push_back(*Dir);
    }
    EXPECT_EQ(Dirs, C.Dirs) << C.Path;
  }
}

TEST(Osint_Paths, LibraryDirectoriesAreKeptOnceSourceDirectoriesEveryTime) {
  Osint_Run Run;
  Opt::Search_Primary_Directory = false;
  Osint::Append_Library_Directory("lib");
  Osint::Append_Library_Directory("lib/");
  Osint::Append_Library_Directory("other");
  Osint::Append_Source_Directory("src");
  Osint::Append_Source_Directory("src");
  // "lib" and "lib/" normalize to the same directory, so library directories are kept once. A
  // repeated source directory is added again.
  EXPECT_EQ(Library_Path(), (Strings{"lib/", "other/"}));
  EXPECT_EQ(Source_Path(), (Strings{"src/", "src/"}));

  // The primary directory comes first when it is searched.
  Opt::Search_Primary_Directory = true;
  EXPECT_EQ(Source_Path(), (Strings{"", "src/", "src/"}));
  // With the primary directory searched, index 1 is the empty entry, so index 2 is the first
  // appended directory.
  EXPECT_EQ(Osint::Source_Search_Directory(2), "src/");
}

TEST(Osint_Paths, LibraryDirectoryEqualToThePrimaryOneIsNotAdded) {
  Osint_Run Run({"vurlbind"});
  Osint::Set_Program(Osint::BINDER);
  Osint::Add_Command_Line_File("obj/main.ali", 0);
  Osint::Take_Next_Main_File();
  // Taking obj/main.ali made "obj/" the binder's primary library directory, so appending "obj"
  // adds nothing new.
  Osint::Append_Library_Directory("obj");
  Osint::Append_Library_Directory("lib");
  EXPECT_EQ(Library_Path(), (Strings{"obj/", "lib/"}));
}

TEST(Osint_Paths, EmptyDirectoryNamesAreFatal) {
  Osint_Run Run({"vurlmake"});
  EXPECT_EXIT(Osint::Append_Source_Directory(""), ::testing::ExitedWithCode(4),
              "^vurlmake: missing source directory name\n$");
  EXPECT_EXIT(Osint::Append_Library_Directory(""), ::testing::ExitedWithCode(4),
              "^vurlmake: missing library directory name\n$");
}

TEST(Osint_Paths, DirectoryFilesGiveOneDirectoryPerLine) {
  Osint_Run Run;
  Opt::Search_Primary_Directory = false;
  Scratch_Directory Dir;
  // Lines break at \n, \r, \v and \f. Empty lines are skipped, and spaces inside a line are kept.
  const std::string File = Dir.Write("dirs", "one\n two \r\n\nthree\vfour\ffive\rlast");
  Osint::Append_Directories_From_File(File, true);
  // A missing file adds nothing and is not fatal. The argument true sends the directories to the
  // source path, as the result shows.
  Osint::Append_Directories_From_File(Dir / "missing", true);
  EXPECT_EQ(Source_Path(), (Strings{"one/", " two /", "three/", "four/", "five/", "last/"}));
}

TEST(Osint_Paths, EnvironmentAndFilesFeedTheirPaths) {
  Osint_Run Run;
  Opt::Search_Primary_Directory = false;
  Opt::No_Default_Source_Dirs = true;
  Opt::Run_Time_Selected = true;
  Scratch_Directory Dir;
  Opt::Library_Path_File = Dir.Write("libfile", "from-lib-file\n");
  Scoped_Env Include_File("ADA_PRJ_INCLUDE_FILE", Dir.Write("incfile", "from-inc-file\n"));
  Scoped_Env Objects_File("ADA_PRJ_OBJECTS_FILE", Dir.Write("objfile", "from-obj-file\n"));
  Scoped_Env Include("ADA_INCLUDE_PATH", ":a::b/:");
  Scoped_Env Objects("ADA_OBJECTS_PATH", "o1:o2");
  Osint::Establish_Search_Path();
  // The project include file comes before ADA_INCLUDE_PATH. On the library side, Library_Path_File
  // comes first, then the project objects file, then ADA_OBJECTS_PATH. The Opt flags keep the
  // installation defaults out.
  EXPECT_EQ(Source_Path(), (Strings{"from-inc-file/", "a/", "b/"}));
  EXPECT_EQ(Library_Path(), (Strings{"from-lib-file/", "from-obj-file/", "o1/", "o2/"}));
}

TEST(Osint_Paths, EmptyProjectFileVariablesAreIgnored) {
  Osint_Run Run;
  Opt::Search_Primary_Directory = false;
  Opt::No_Default_Source_Dirs = true;
  Opt::Run_Time_Selected = true;
  Scoped_Env Include_File("ADA_PRJ_INCLUDE_FILE", "");
  Scoped_Env Include("ADA_INCLUDE_PATH", "");
  Osint::Establish_Search_Path();
  // Empty variables add no directories.
  EXPECT_EQ(Source_Path(), Strings{});
  EXPECT_EQ(Library_Path(), Strings{});
}

// An installation in a scratch directory: T/bin/vurlmake and the run-time
// directory P = T/lib/zek-cross/<target>/<version>/.
class Osint_Installation : public ::testing::Test {
protected:
  Osint_Installation() {
    // The program lives under T/bin. Run is started afterwards with its full path, so Osint can
    // find the installation from it.
    Dir.Write("T/bin/vurlmake", "", 0755);
    Tail = "T/lib/zek-cross/" + std::string(Sdefault::Target_Name()) + "/" +
           std::string(Sdefault::Version_Suffix()) + "/";
    // Make_Directory returns the path without a trailing separator, hence the added "/".
    P = Dir.Make_Directory(Tail) + "/";
    Run.emplace(Strings{Dir / "T/bin/vurlmake"});
    Opt::Search_Primary_Directory = false;
  }

  Scratch_Directory Dir;
  std::string Tail;
  std::string P;
  std::optional<Osint_Run> Run;
};

TEST_F(Osint_Installation, DefaultsComeFromTheInstallationsPathFiles) {
  Dir.Write(Tail + "ada_source_path", "adainclude\n\n/abs/dir\n");
  Dir.Write(Tail + "ada_object_path", "adalib");
  Osint::Establish_Search_Path();
  // Relative lines are prefixed with P, absolute lines are kept as they are, and empty lines are
  // skipped.
  EXPECT_EQ(Source_Path(), (Strings{P + "adainclude/", "/abs/dir/"}));
  EXPECT_EQ(Library_Path(), (Strings{P + "adalib/"}));
}

TEST_F(Osint_Installation, DefaultsWithoutPathFilesAreTheRunTimeDirectories) {
  Osint::Establish_Search_Path();
  EXPECT_EQ(Source_Path(), (Strings{P + "adainclude/"}));
  EXPECT_EQ(Library_Path(), (Strings{P + "adalib/"}));
}

TEST_F(Osint_Installation, SwitchesDecideWhichDefaultsAreRead) {
  struct Case {
    bool No_Source, No_Library, Selected;
    Strings Sources, Libraries;
  };
  const Case Cases[] = {
      // "-nostdinc"
      {true, false, false, {}, {P + "adalib/"}},
      // "-nostdlib" keeps the default object directory.
      {false, true, false, {P + "adainclude/"}, {P + "adalib/"}},
      // "--RTS=" not located in full
      {true, true, true, {}, {}},
  };
  for (const Case& C : Cases) {
    // The state is reset so each case starts without the previous case's directories.
    Osint::Reset_Search_State();
    Opt::No_Default_Source_Dirs = C.No_Source;
    Opt::No_Default_Library_Dirs = C.No_Library;
    Opt::Run_Time_Selected = C.Selected;
    Osint::Establish_Search_Path();
    EXPECT_EQ(Source_Path(), C.Sources);
    EXPECT_EQ(Library_Path(), C.Libraries);
  }
}

TEST_F(Osint_Installation, LocatedRunTimeReplacesTheDefaults) {
  Dir.Write(Tail + "ada_source_path", "adainclude\n");
  Scoped_Env Include("ADA_INCLUDE_PATH", "env");
  Opt::Run_Time_Source_Path = "/rts/src:/rts/src2";
  Opt::Run_Time_Object_Path = "/rts/lib";
  Osint::Establish_Search_Path();
  // The located run time's paths take the place of the installation's source-path file, and
  // ADA_INCLUDE_PATH still comes first.
  EXPECT_EQ(Source_Path(), (Strings{"env/", "/rts/src/", "/rts/src2/"}));
  EXPECT_EQ(Library_Path(), (Strings{"/rts/lib/"}));
}

TEST_F(Osint_Installation, RelocationVariableMovesTheDefaults) {
  Scratch_Directory Other;
  Scoped_Env Root("ZEK_ROOT", Other.Path);
  Osint::Establish_Search_Path();
  // ZEK_ROOT takes the place of the installation root found from the program's path.
  const std::string Moved = Other.Path + "/lib/zek-cross/" + std::string(Sdefault::Target_Name()) +
                            "/" + std::string(Sdefault::Version_Suffix()) + "/";
  EXPECT_EQ(Source_Path(), (Strings{Moved + "adainclude/"}));
}

TEST_F(Osint_Installation, DirectoryListFiles) {
  struct Case {
    std::string Contents;
    std::string Expected;
  };
  const Case Cases[] = {
      {"adainclude\n/abs/dir\n", P + "adainclude:/abs/dir::"},
      // Empty lines are neither prefixed nor counted.
      {"\n\nrel\r\n", "::" + P + "rel:::"},
      {"/only/abs\n", "/only/abs\n:"},
      {"\n", "\n:"},
      {"my dir", P + "my dir:"},
  };
  for (const Case& C : Cases) {
    Dir.Write(Tail + "list", C.Contents);
    std::optional<std::string> Read = Osint::Read_Directory_List_File(P, "list", "default");
    ASSERT_TRUE(Read.has_value());
    std::string Expected = C.Expected;
    // The text without relative entries comes back with its line ends
    // turned into separators.
    for (char& Ch : Expected) {
      Ch = Ch == '\n' ? ':' : Ch;
    }
    EXPECT_EQ(*Read, Expected) << C.Contents;
  }
  EXPECT_EQ(Osint::Read_Directory_List_File(P, "missing", "default"), "default");
  // A missing file gives the default, or no value when the default is std::nullopt.
  EXPECT_EQ(Osint::Read_Directory_List_File(P, "missing", std::nullopt), std::nullopt);
}

TEST_F(Osint_Installation, RunTimeIsLocatedInTurnInEachCandidate) {
  Scratch_Directory Work;
  Scoped_Directory_Change Here(Work.Path);

  // Nothing anywhere.
  EXPECT_EQ(Osint::Locate_Run_Time_Directory("foo", Osint::OBJECTS), std::nullopt);

  // Under the installation, with "rts-" before the name.
  Dir.Make_Directory(Tail + "rts-foo/adalib");
  EXPECT_EQ(Osint::Locate_Run_Time_Directory("foo", Osint::OBJECTS), P + "rts-foo/adalib");
  // INCLUDE looks for adainclude, which does not exist under rts-foo.
  EXPECT_EQ(Osint::Locate_Run_Time_Directory("foo", Osint::INCLUDE), std::nullopt);

  // Under the installation with the name itself, by its path file.
  Dir.Write(Tail + "foo/ada_object_path", "objs\n");
  // With "foo/" the rts- candidate does not apply, and the path file's "objs" is prefixed with the
  // run-time directory.
  EXPECT_EQ(Osint::Locate_Run_Time_Directory("foo/", Osint::OBJECTS), P + "foo/objs::");

  // The current directory comes first.
  Work.Make_Directory("foo/adalib");
  EXPECT_EQ(Osint::Locate_Run_Time_Directory("foo", Osint::OBJECTS), Work / "foo/adalib");

  // An absolute name is the only candidate.
  Dir.Make_Directory("abs/adainclude");
  EXPECT_EQ(Osint::Locate_Run_Time_Directory(Dir / "abs", Osint::INCLUDE), Dir / "abs/adainclude");
  // Under the absolute name only abs/adainclude exists, so OBJECTS finds nothing.
  EXPECT_EQ(Osint::Locate_Run_Time_Directory(Dir / "abs", Osint::OBJECTS), std::nullopt);
}

} // namespace
