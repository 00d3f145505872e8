#include "capture.h"
#include "core/debug.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/sdefault.h"
#include "osint_support.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using Test_Support::Name;
using Test_Support::Osint_Run;
using Test_Support::Scoped_Directory_Change;
using Test_Support::Scratch_Directory;
using Test_Support::Text;
using Types::No_Name;

// Sets both the access and the modification time to Seconds. A failed ASSERT returns only from
// this helper.
void Set_Time(const std::string& Path, time_t Seconds) {
  const struct timeval Times[2] = {{Seconds, 0}, {Seconds, 0}};
  ASSERT_EQ(utimes(Path.c_str(), Times), 0);
}

class Osint_Lookup : public ::testing::Test {
protected:
  // Members are built in declaration order: Work first, so the directory exists before Here
  // changes into it, and Run last, so Osint starts with the scratch directory current. Destruction
  // runs in reverse order.
  Osint_Lookup() : Here(Work.Path) {}

  Scratch_Directory Work;
  Scoped_Directory_Change Here;
  // Run starts engaged with the default command line. Tests call emplace to restart Osint with
  // another one.
  std::optional<Osint_Run> Run{std::in_place};
};

TEST_F(Osint_Lookup, SourcesAreSearchedInPathOrder) {
  Work.Write("a/x.adb");
  Work.Write("b/x.adb");
  Work.Write("b/y.adb");
  Work.Write("z.adb");
  Work.Write("obj/x.ali");
  Osint::Append_Source_Directory("a");
  Osint::Append_Source_Directory("b");
  Osint::Append_Library_Directory("obj");
  struct Case {
    std::string File;
    Osint::Searched_File_Kind Kind;
    bool Primary;
    std::string Found;
  };
  // z.adb exists only in the current directory, so it is not found once the primary directory is
  // off. A library lookup does not use the source directories, so x.adb is not found as LIBRARY.
  // "a" is a directory and is not found as a file. An absolute name comes back as given.
  const Case Cases[] = {
      {"x.adb", Osint::SOURCE, true, "a/x.adb"},
      {"y.adb", Osint::SOURCE, true, "b/y.adb"},
      // The primary directory (here the current one) is tried first.
      {"z.adb", Osint::SOURCE, true, "z.adb"},
      {"z.adb", Osint::SOURCE, false, "<none>"},
      {"x.ali", Osint::LIBRARY, true, "obj/x.ali"},
      {"x.adb", Osint::LIBRARY, true, "<none>"},
      {"a", Osint::SOURCE, true, "<none>"},
      {Work / "b/y.adb", Osint::SOURCE, true, Work / "b/y.adb"},
  };
  for (const Case& C : Cases) {
    // Search_Primary_Directory is global Opt state that Locate_File reads, so it is set again for
    // each case.
    Opt::Search_Primary_Directory = C.Primary;
    EXPECT_EQ(Text(Osint::Locate_File(Name(C.File), C.Kind)), C.Found) << C.File;
  }
}

// A file counts as writable when the system grants write access and some
// write permission bit is set; the answer is the same whether or not the
// file's status was already asked for the same attributes record.
TEST_F(Osint_Lookup, WritabilityNeedsAccessAndAWritePermissionBit) {
  struct Case {
    mode_t Mode;
    bool Writable;
  };
  // 0200 counts as writable with only the owner's write bit. 0444 is refused even when access()
  // would grant write, for example to root.
  const Case Cases[] = {{0644, true}, {0200, true}, {0444, false}, {0555, false}};
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Mode);
    const std::string Path = Work.Write("lib.ali", "", C.Mode);
    Osint::File_Attributes Fresh = Osint::Unknown_Attributes;
    // Fresh has no status yet. Known is filled first by Is_Regular_File, so both paths through
    // Attr_Is_Writable are compared.
    EXPECT_EQ(Osint::Attr_Is_Writable(Path.c_str(), Fresh), C.Writable);
    Osint::File_Attributes Known = Osint::Unknown_Attributes;
    ASSERT_TRUE(Osint::Is_Regular_File(Path.c_str(), Known));
    EXPECT_EQ(Osint::Attr_Is_Writable(Path.c_str(), Known), C.Writable);
    // The file is removed so each case creates it anew with its own mode.
    ASSERT_EQ(unlink(Path.c_str()), 0);
  }
  Osint::File_Attributes Missing = Osint::Unknown_Attributes;
  // A file that does not exist is not writable.
  EXPECT_FALSE(Osint::Attr_Is_Writable("none.ali", Missing));
}

TEST_F(Osint_Lookup, ConfigurationFilesAreNeverSearched) {
  Work.Write("m.map");
  Work.Write("src/other.map");
  Osint::Append_Source_Directory("src");
  // A CONFIG file is looked up only under the name given, never along the source path. Passing
  // true returns the full path.
  EXPECT_EQ(Text(Osint::Locate_File(Name("m.map"), Osint::CONFIG)), "m.map");
  EXPECT_EQ(Text(Osint::Locate_File(Name("m.map"), Osint::CONFIG, true)), Work / "m.map");
  EXPECT_EQ(Text(Osint::Locate_File(Name("other.map"), Osint::CONFIG)), "<none>");
  EXPECT_EQ(Text(Osint::Locate_File(Name(Work / "src/other.map"), Osint::CONFIG)),
            Work / "src/other.map");
}

TEST_F(Osint_Lookup, CurrentMainFileIsLookedForInItsOwnDirectoryOnly) {
  Run.emplace(std::vector<std::string>{"vurlmake"});
  Osint::Set_Program(Osint::MAKE);
  Work.Write("later/main.adb");
  Work.Write("src/other.adb");
  Osint::Append_Source_Directory("later");
  Osint::Add_Command_Line_File("src/main.adb", 0);
  // Take_Next_Main_File returns the simple name and records "src/" as the directory of the current
  // main file.
  EXPECT_EQ(Text(Osint::Take_Next_Main_File()), "main.adb");
  EXPECT_TRUE(Osint::Look_In_Primary_Directory_For_Current_Main());
  EXPECT_EQ(Osint::Main_Source_Directory(), "src/");
  // While the main file is confined to "src/", the copy in "later" on the source path is not
  // found, and loading the file is fatal.
  EXPECT_EQ(Text(Osint::Locate_File(Name("main.adb"), Osint::SOURCE)), "<none>");
  EXPECT_EXIT(Osint::Load_Text_File(Name("main.adb"), 1, Osint::SOURCE),
              ::testing::ExitedWithCode(4), "^vurlmake: Cannot find: main.adb\n$");
  // Other files still use the whole path, primary directory first.
  EXPECT_EQ(Text(Osint::Locate_File(Name("other.adb"), Osint::SOURCE)), "src/other.adb");
  // Once the file appears in the main file's own directory, it is found there.
  Work.Write("src/main.adb");
  EXPECT_EQ(Text(Osint::Locate_File(Name("main.adb"), Osint::SOURCE)), "src/main.adb");
}

TEST_F(Osint_Lookup, BuildDriverCompletesMainNamesWithoutSuffix) {
  Run.emplace(std::vector<std::string>{"vurlmake"});
  Osint::Set_Program(Osint::MAKE);
  Work.Write("src/both.adb");
  Work.Write("src/both.ads");
  Work.Write("src/spec.ads");
  struct Case {
    std::string File;
    std::string Main;
    int32_t Index;
  };
  // When both a body and a spec exist, the .adb body is taken. A spec alone gives the .ads name. A
  // name that matches nothing, or that already has a suffix, is kept. Each index comes back with
  // its file, in the order the files were added.
  const Case Cases[] = {
      {"src/both", "both.adb", 1}, {"src/spec", "spec.ads", 0}, {"src/none", "none", 2},
      {"src/x.y", "x.y", 0},       {"main", "main", 5},
  };
  for (const Case& C : Cases) {
    Osint::Add_Command_Line_File(C.File, C.Index);
  }
  for (const Case& C : Cases) {
    ASSERT_TRUE(Osint::Files_Remain());
    EXPECT_EQ(Text(Osint::Take_Next_Main_File()), C.Main) << C.File;
    EXPECT_EQ(Osint::Index_Of_Current_File(), C.Index) << C.File;
  }
  EXPECT_FALSE(Osint::Files_Remain());
  // A later main without a directory keeps the lookup in the primary one.
  EXPECT_TRUE(Osint::Look_In_Primary_Directory_For_Current_Main());
}

TEST_F(Osint_Lookup, MainFileDirectoriesByProgramKind) {
  struct Case {
    Osint::Program_Kind Kind;
    std::string File;
    std::string Source_Primary;
    std::string Library_Primary;
    bool Confined;
  };
  // A compiler always confines the main file to its directory. Make does so only when the main
  // file names a directory, and then that directory heads the source path. A binder makes the .ali
  // file's directory the primary library directory. VURLLS uses "./" when there is no directory.
  // An unspecified kind changes nothing.
  const Case Cases[] = {
      {Osint::COMPILER, "main.adb", "", "", true},
      {Osint::MAKE, "main.adb", "", "", false},
      {Osint::MAKE, "d/main.adb", "d/", "", true},
      {Osint::BINDER, "obj/main.ali", "", "obj/", false},
      {Osint::VURLLS, "main.ali", "", "./", false},
      {Osint::UNSPECIFIED, "d/main.adb", "", "", false},
  };
  for (const Case& C : Cases) {
    // Osint restarts for each case because Set_Program may be called only once per run.
    Run.emplace(std::vector<std::string>{"vurltool"});
    if (C.Kind != Osint::UNSPECIFIED) {
      Osint::Set_Program(C.Kind);
    }
    Osint::Add_Command_Line_File(C.File, 0);
    Osint::Take_Next_Main_File();
    // The flag is set after the main file is taken so that entry 1 of each path is the primary
    // directory.
    Opt::Search_Primary_Directory = true;
    EXPECT_EQ(Osint::Source_Search_Directory(1), C.Source_Primary) << C.File;
    EXPECT_EQ(Osint::Library_Search_Directory(1), C.Library_Primary) << C.File;
    EXPECT_EQ(Osint::Look_In_Primary_Directory_For_Current_Main(), C.Confined) << C.File;
  }
  // A name that is only a directory has no file part, and taking it is fatal.
  Osint::Add_Command_Line_File("dir/", 0);
  EXPECT_EXIT(Osint::Take_Next_Main_File(), ::testing::ExitedWithCode(4),
              "^vurltool: File name missing\n$");
}

// A mapping hook. Error_Name marks x.adb as forbidden, a returned name redirects mapped.adb, and
// No_Name leaves the file to the ordinary path search.
Types::Name_Id Forbid_X(Types::Name_Id File) {
  if (Text(File) == "x.adb") {
    return Types::Error_Name;
  }
  if (Text(File) == "mapped.adb") {
    return Name("/nowhere/mapped.adb");
  }
  return No_Name;
}

TEST_F(Osint_Lookup, MappingDecidesBeforeThePath) {
  Work.Write("x.adb");
  Work.Write("y.adb");
  Osint::Set_Mapped_Path_Lookup(Forbid_X);
  EXPECT_EQ(Text(Osint::Locate_File(Name("x.adb"), Osint::SOURCE)), "<none>");
  // The mapped name is returned even though /nowhere does not exist.
  EXPECT_EQ(Text(Osint::Locate_File(Name("mapped.adb"), Osint::SOURCE)), "/nowhere/mapped.adb");
  EXPECT_EQ(Text(Osint::Locate_File(Name("y.adb"), Osint::SOURCE)), "y.adb");
}

TEST_F(Osint_Lookup, CacheKeepsOnlyFilesThatWereFound) {
  Osint::Append_Source_Directory("src");
  Osint::Set_File_Cache_Enabled(true);
  Osint::File_Attributes Attr = Osint::Unknown_Attributes;
  // The first search finds nothing, and that miss is not kept: the file is found later once it is
  // written.
  EXPECT_EQ(Osint::Search_File_Cached(Name("late.adb"), Osint::SOURCE, Attr), No_Name);
  Work.Write("src/late.adb", "12345");
  EXPECT_EQ(Text(Osint::Locate_Source_File(Name("late.adb"))), "src/late.adb");
  // A found file is answered from the cache, attributes included, even
  // when a nearer one appears.
  Work.Write("late.adb");
  EXPECT_EQ(Text(Osint::Search_File_Cached(Name("late.adb"), Osint::SOURCE, Attr)), "src/late.adb");
  // The length 5 comes from the five bytes "12345" stored when the file was first found.
  EXPECT_EQ(Attr.File_Length, 5);
  // Without the cache the search is made again.
  Osint::Set_File_Cache_Enabled(false);
  // With the cache off, the current directory is again searched first and the nearer copy wins.
  EXPECT_EQ(Text(Osint::Locate_Source_File(Name("late.adb"))), "late.adb");
}

TEST_F(Osint_Lookup, LoadedTextEndsWithTheEndMark) {
  Work.Write("ten.adb", "0123456789");
  Work.Write("empty.adb", "");
  const Osint::Source_Text Ten = Osint::Load_Text_File(Name("ten.adb"), 1, Osint::SOURCE);
  ASSERT_NE(Ten.Text, nullptr);
  EXPECT_EQ(Ten.Lo, 1);
  // Hi is Lo plus the 10 bytes, that is 1 + 10 = 11: the position of the end mark. The mark sits
  // at Text[Hi - Lo] = Text[10].
  EXPECT_EQ(Ten.Hi, 11);
  EXPECT_EQ(std::string(Ten.Text, 10), "0123456789");
  EXPECT_EQ(Ten.Text[Ten.Hi - Ten.Lo], Types::EOF_Char);
  // Found in the current directory as the primary one: the name as given.
  EXPECT_EQ(Text(Osint::Current_Source_File_Name()), "ten.adb");
  free(Ten.Text);

  const Osint::Source_Text Empty = Osint::Load_Text_File(Name("empty.adb"), 0, Osint::SOURCE);
  ASSERT_NE(Empty.Text, nullptr);
  // An empty file loaded with Lo 0 has Hi 0, so the end mark is the only character.
  EXPECT_EQ(Empty.Hi, 0);
  EXPECT_EQ(Empty.Text[0], Types::EOF_Char);
  free(Empty.Text);

  const Osint::Source_Text Missing = Osint::Load_Text_File(Name("no.adb"), 1, Osint::SOURCE);
  EXPECT_EQ(Missing.Text, nullptr);
  EXPECT_EQ(Missing.FD_Status, Osint::Not_Found_FD);
  // A failed load clears the current source name and stamp.
  EXPECT_EQ(Osint::Current_Source_File_Name(), No_Name);
  EXPECT_EQ(Osint::Current_Source_Stamp(), Types::Empty_Time_Stamp);

  // A file its user may not read: root reads every file, so the load runs
  // in a child, as an unprivileged user then.
  Work.Write("locked.adb", "x", 0);
  // The child drops its privileges and then ends with std::_Exit. Status 0 means the load gave no
  // text and reported Cannot_Open_FD.
  EXPECT_EXIT(
      {
        Test_Support::Become_Unprivileged(Work.Path);
        const Osint::Source_Text Locked =
            Osint::Load_Text_File(Name("locked.adb"), 1, Osint::SOURCE);
        std::_Exit(Locked.Text == nullptr && Locked.FD_Status == Osint::Cannot_Open_FD ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(Osint_Lookup, TextBeyondThePositionSpaceIsNotLoaded) {
  // Sparse files: nothing is written, and the loader must refuse them
  // before allocating.
  Work.Write("huge.adb", "");
  Work.Write("huge.ali", "");
  // 1 << 31 is 2147483648 bytes. truncate makes the files that long without writing any data.
  ASSERT_EQ(truncate((Work.Path + "/huge.adb").c_str(), int64_t{1} << 31), 0);
  ASSERT_EQ(truncate((Work.Path + "/huge.ali").c_str(), int64_t{1} << 31), 0);
  const Osint::Source_Text Huge = Osint::Load_Text_File(Name("huge.adb"), 1, Osint::SOURCE);
  EXPECT_EQ(Huge.Text, nullptr);
  EXPECT_EQ(Huge.FD_Status, Osint::Cannot_Open_FD);
  Osint::File_Attributes Attr = Osint::Unknown_Attributes;
  const bool Saved = Opt::Check_Object_Files;
  // Object checking is turned off so the library load only faces the size check. The earlier value
  // is restored afterwards.
  Opt::Check_Object_Files = false;
  const Osint::Library_Text Ali =
      Osint::Load_Library_Info_From_Path(Name(Work.Path + "/huge.ali"), Attr, false);
  Opt::Check_Object_Files = Saved;
  EXPECT_EQ(Ali.Text, nullptr);
}

TEST_F(Osint_Lookup, LoadedSourceNamesAreListedOnceEach) {
  // The run time's own sources are not listed.
  Test_Support::Scoped_Env Root("ZEK_ROOT", Work.Path);
  const std::string Run_Time =
      Work.Write("lib/zek-cross/" + std::string(Sdefault::Target_Name()) + "/" +
                 std::string(Sdefault::Version_Suffix()) + "/adainclude/a-x.ads");
  ASSERT_EQ(Osint::Default_Include_Prefix() + "a-x.ads", Run_Time);
  Work.Write("a.adb", "a");
  Work.Write("b.ads", "b");
  Work.Write("m.map", "m");
  for (const std::string& File : {std::string("a.adb"), Run_Time, std::string("b.ads")}) {
    free(Osint::Load_Text_File(Name(File), 1, Osint::SOURCE).Text);
  }
  free(Osint::Load_Text_File(Name("m.map"), 1, Osint::CONFIG).Text);
  Test_Support::Output_Capture Capture;
  Osint::Write_Loaded_Source_Names();
  // The run-time source and the CONFIG file are left out. Each other source appears once, in load
  // order.
  EXPECT_EQ(Capture.Text(), "a.adb\nb.ads\n");
}

class Osint_Library_Info : public Osint_Lookup {
protected:
  // pkg.o is set 100 seconds after pkg.ali, so the object is newer. Check_Object_Files makes
  // Load_Library_Info compare the two files.
  Osint_Library_Info() {
    Osint::Append_Library_Directory("obj");
    Library = Work.Write("obj/pkg.ali", "V \"x\"\n");
    Object = Work.Write("obj/pkg.o");
    Set_Time(Library, 1'600'000'000);
    Set_Time(Object, 1'600'000'100);
    Opt::Check_Object_Files = true;
  }
  std::string Library;
  std::string Object;
};

TEST_F(Osint_Library_Info, ConsistentObjectGivesTheText) {
  const Osint::Library_Text T = Osint::Load_Library_Info(Name("pkg.ali"), true);
  ASSERT_NE(T.Text, nullptr);
  // Last indexes the end mark, which follows the six bytes of text.
  EXPECT_EQ(std::string(T.Text, static_cast<size_t>(T.Last)), "V \"x\"\n");
  EXPECT_EQ(T.Text[T.Last], Types::EOF_Char);
  free(T.Text);
  EXPECT_EQ(Text(Osint::Current_Library_File_Name()), "obj/pkg.ali");
  EXPECT_EQ(Text(Osint::Current_Object_File_Name()), "obj/pkg.o");
  EXPECT_EQ(Osint::Current_Library_Stamp().View(), "20200913122640");
  // The object stamp is 100 seconds later than the library stamp: 122640 plus 1 minute 40 seconds
  // gives 122820 in the last six digits.
  EXPECT_EQ(Osint::Current_Object_Stamp().View(), "20200913122820");
}

TEST_F(Osint_Library_Info, OlderObjectGivesNoText) {
  // With the object older than the library, no text is returned, yet the object stamp is still
  // recorded.
  Set_Time(Object, 1'500'000'000);
  EXPECT_EQ(Osint::Load_Library_Info(Name("pkg.ali"), true).Text, nullptr);
  EXPECT_EQ(Osint::Current_Object_Stamp().View(), "20170714024000");
}

TEST_F(Osint_Library_Info, MissingObject) {
  unlink(Object.c_str());
  // Without the second argument, a missing object gives no text and an empty stamp. With it, the
  // same case is fatal.
  EXPECT_EQ(Osint::Load_Library_Info(Name("pkg.ali"), false).Text, nullptr);
  EXPECT_EQ(Osint::Current_Object_Stamp(), Types::Empty_Time_Stamp);
  EXPECT_EXIT(Osint::Load_Library_Info(Name("pkg.ali"), true), ::testing::ExitedWithCode(4),
              "^vurltool: Cannot find: obj/pkg\\.o\n$");

  // A read-only library is taken as consistent.
  chmod(Library.c_str(), 0444);
  EXPECT_TRUE(Osint::Library_File_Is_Read_Only(Name("obj/pkg.ali")));
  const Osint::Library_Text T = Osint::Load_Library_Info(Name("pkg.ali"), true);
  EXPECT_NE(T.Text, nullptr);
  free(T.Text);
  // A read-only library is loaded without the object, and the object stamp takes the library
  // stamp.
  EXPECT_EQ(Osint::Current_Object_Stamp(), Osint::Current_Library_Stamp());
}

TEST_F(Osint_Library_Info, MissingLibraryFile) {
  // A missing library file gives no text, or is fatal when the second argument is true.
  EXPECT_EQ(Osint::Load_Library_Info(Name("gone.ali"), false).Text, nullptr);
  EXPECT_EXIT(Osint::Load_Library_Info(Name("gone.ali"), true), ::testing::ExitedWithCode(4),
              "^vurltool: Cannot find: gone\\.ali\n$");
}

TEST(Osint_Names, NamesThatBelongTogether) {
  Osint_Run Run;
  struct Case {
    std::string Source;
    int32_t Index;
    std::string Library_Info;
  };
  // The last suffix is replaced by ".ali", and a nonzero index adds "~index" before it. A name
  // with no suffix, or one that is only a suffix, gets ".ali" appended.
  const Case Library_Cases[] = {
      {"pkg.adb", 0, "pkg.ali"}, {"pkg.adb", 3, "pkg~3.ali"}, {"x", 0, "x.ali"},
      {".adb", 0, ".adb.ali"},   {"a.b.ads", 0, "a.b.ali"},   {"dir.d/x", 0, "dir.ali"},
  };
  for (const Case& C : Library_Cases) {
    EXPECT_EQ(Text(Osint::Library_Info_Name_For(Name(C.Source), C.Index)), C.Library_Info);
  }
  EXPECT_EQ(Text(Osint::Object_Name_For_Library_Info(Name("a-b.ali"))), "a-b.o");
  // No_Name passes through unchanged.
  EXPECT_EQ(Osint::Object_Name_For_Library_Info(No_Name), No_Name);
  // A fresh id each time.
  EXPECT_NE(Osint::Object_Name_For_Library_Info(Name("a-b.ali")),
            Osint::Object_Name_For_Library_Info(Name("a-b.ali")));

  struct Split_Case {
    std::string Name;
    std::string Without_Directory;
    std::string Without_Suffix;
    std::string Directory_Part;
  };
  // A name with no directory has "./" as its directory part.
  const Split_Case Split_Cases[] = {
      {"d/e/f.adb", "f.adb", "d/e/f", "d/e/"},
      {"f.adb", "f.adb", "f", "./"},
      {"d/", "d/", "d/", "d/"},
      {".adb", ".adb", ".adb", "./"},
      {"a.b/c", "c", "a", "a.b/"},
  };
  for (const Split_Case& C : Split_Cases) {
    EXPECT_EQ(Text(Osint::Without_Directory(Name(C.Name))), C.Without_Directory) << C.Name;
    EXPECT_EQ(Text(Osint::Without_Suffix(Name(C.Name))), C.Without_Suffix) << C.Name;
    EXPECT_EQ(Text(Osint::Directory_Part(Name(C.Name))), C.Directory_Part) << C.Name;
  }
  EXPECT_EQ(Text(Osint::Append_Four_Char_Suffix(Name("main"), ".adb")), "main.adb");
  // The link option is "-l", then the library name, then the version suffix.
  EXPECT_EQ(Osint::Shared_Library_Link_Option("vurlrts"), "-lvurlrts-12");
}

TEST(Osint_Names, ExecutableSuffix) {
  Osint_Run Run;
  // No suffix is added until a target executable extension is set.
  EXPECT_EQ(Osint::With_Executable_Suffix_Text("main", false), "main");
  Osint::Set_Target_Executable_Extension(".exe");
  struct Case {
    std::string Name;
    bool Only_If_No_Suffix;
    std::string Expected;
  };
  // With Only_If_No_Suffix, a name that already has a suffix is kept; otherwise the extension is
  // appended. A name already ending in the extension is not extended, but a name that is only
  // ".exe" is. A dot in a directory is not counted as a suffix.
  const Case Cases[] = {
      {"main", false, "main.exe"},        {"main", true, "main.exe"},
      {"main.x", true, "main.x"},         {"main.x", false, "main.x.exe"},
      {"d.d/main", true, "d.d/main.exe"}, {"main.exe", false, "main.exe"},
      {".exe", false, ".exe.exe"},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Osint::With_Executable_Suffix_Text(C.Name, C.Only_If_No_Suffix), C.Expected)
        << C.Name;
    // The Name_Id version must agree with the text version in every case.
    EXPECT_EQ(Text(Osint::With_Executable_Suffix(Name(C.Name), C.Only_If_No_Suffix)), C.Expected)
        << C.Name;
  }
}

TEST_F(Osint_Lookup, OutputFileWritesAndDiskFull) {
  // Create_Output_File takes its file name from the shared name buffer, so the buffer is cleared
  // and refilled before each call.
  Namet::Shared_Name_Buffer.Length = 0;
  Namet::Shared_Buffer_Add_Text("out.txt");
  const int FD = Osint::Create_Output_File(Osint::TEXT);
  ASSERT_GE(FD, 0);
  Osint::Write_Output_Line("first");
  Osint::Write_Output_Bytes("two", 3);
  close(FD);
  std::ifstream In(Work / "out.txt");
  std::string Contents((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  // Write_Output_Line adds a newline, and Write_Output_Bytes writes exactly the bytes given.
  EXPECT_EQ(Contents, "first\ntwo");

  Namet::Shared_Name_Buffer.Length = 0;
  Namet::Shared_Buffer_Add_Text("no-such-dir/out.txt");
  EXPECT_EXIT(Osint::Create_Output_File(Osint::TEXT), ::testing::ExitedWithCode(4),
              "^vurltool: Cannot create: no-such-dir/out\\.txt\n$");

  // A write that does not go through reports a full disk and deletes the file.
  ASSERT_EQ(symlink("/dev/full", (Work / "full").c_str()), 0);
  Namet::Shared_Name_Buffer.Length = 0;
  Namet::Shared_Buffer_Add_Text("full");
  EXPECT_EXIT(
      {
        Output::Select_Standard_Error();
        Osint::Create_Output_File(Osint::BINARY);
        Osint::Write_Output_Line("lost");
      },
      ::testing::ExitedWithCode(4), "^error: disk full writing full\n$");
  struct stat Info;
  // lstat failing shows that the link itself was deleted.
  EXPECT_NE(lstat((Work / "full").c_str(), &Info), 0);
}

} // namespace
