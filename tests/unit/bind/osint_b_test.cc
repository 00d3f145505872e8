/*
 * Tests the binder's handling of its output files: the names of the generated spec and body taken
 * from the current command-line library file or from an -o name, replacement of whatever already
 * has that name, removal of half-written files when the program stops, and fatal reports when
 * files cannot be created or closed. Each test starts with the binder file module initialized,
 * inside a run named vurlbind and with a scratch directory. Tests that write files first change
 * into the scratch directory, so relative output names land there. Two local helpers read a file
 * whole and list a directory in sorted order for comparison.
 */
#include "bind/osint-b.h"
#include "core/osint_support.h"

#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Test_Support::Scratch_Directory;

// Reads the whole file through its stream buffer; a file that cannot be opened gives empty text.
std::string Contents(const std::string& Path) {
  std::ifstream In(Path);
  std::stringstream S;
  S << In.rdbuf();
  return S.str();
}

// Skips "." and ".." and sorts the names, so expectations do not depend on readdir's order.
std::vector<std::string> Entries(const std::string& Dir) {
  std::vector<std::string> Names;
  DIR* D = opendir(Dir.c_str());
  while (dirent* E = readdir(D)) {
    const std::string Name = E->d_name;
    if (Name != "." && Name != "..") {
      Names.push_back(Name);
    }
  }
  closedir(D);
  std::sort(Names.begin(), Names.end());
  return Names;
}

class Binder_Files : public ::testing::Test {
protected:
  void SetUp() override { Osint::B::Initialize(); }
  // Registers each name as a command-line file in the given order; Next_ALI_File then steps
  // through them.
  void Add_Files(const std::vector<std::string>& Names) {
    for (const std::string& N : Names) {
      Osint::Add_Command_Line_File(N, 0);
    }
  }
  // Program-wide run state for the binder, held for the whole test.
  Test_Support::Osint_Run Run{{"vurlbind"}};
  Scratch_Directory Scratch;
};

// The generated files are named after the current command-line file, or
// after the -o name.
TEST_F(Binder_Files, NamesOfGeneratedFiles) {
  // For "dir/sub/main.ali" the directory and ".ali" are dropped and the name becomes "b~main" plus
  // ".ads" for 's' or ".adb" for 'b'.
  Add_Files({"dir/sub/main.ali", "a.b.ali"});
  Osint::B::Next_ALI_File();
  EXPECT_EQ(Osint::B::Output_File_Name_For("", 's'), "b~main.ads");
  EXPECT_EQ(Osint::B::Output_File_Name_For("", 'b'), "b~main.adb");
  Osint::B::Next_ALI_File();
  EXPECT_FALSE(Osint::B::Has_More_ALI_Files());
  // Left on the last file read (-n), or set back to the first.
  EXPECT_EQ(Osint::B::Output_File_Name_For("", 'b'), "b~a.b.adb");
  Osint::B::Select_First_File(1);
  EXPECT_EQ(Osint::B::Output_File_Name_For("", 's'), "b~main.ads");
  // With an -o name, 's' swaps the extension to ".ads" and 'b' keeps the name as given, directory
  // included.
  EXPECT_EQ(Osint::B::Output_File_Name_For("out.adb", 's'), "out.ads");
  EXPECT_EQ(Osint::B::Output_File_Name_For("d/out.adb", 'b'), "d/out.adb");
}

// A generated file replaces what has its name, a symbolic link included,
// without writing through it, and leaves no temporary file.
TEST_F(Binder_Files, GeneratedFileReplacesPlantedLink) {
  Test_Support::Scoped_Directory_Change Here(Scratch.Path);
  Scratch.Write("victim", "precious\n");
  // The link at the output name points at "victim"; writing through it would overwrite "precious".
  ASSERT_EQ(symlink((Scratch / "victim").c_str(), "b~main.adb"), 0);
  Add_Files({"main.ali"});
  Osint::B::Next_ALI_File();
  Osint::B::Open_Output_File("", 'b');
  Osint::B::Write_Output_Line("package body Ada_Main is");
  // A 100000-character line must come out whole, with its newline.
  Osint::B::Write_Output_Line(std::string(100000, 'x'));
  Osint::B::Close_Output_File();

  struct stat S;
  ASSERT_EQ(lstat("b~main.adb", &S), 0);
  EXPECT_TRUE(S_ISREG(S.st_mode));
  EXPECT_EQ(Contents("b~main.adb"), "package body Ada_Main is\n" + std::string(100000, 'x') + "\n");
  EXPECT_EQ(Contents(Scratch / "victim"), "precious\n");
  // Exactly two names remain, so no temporary file was left next to the output.
  EXPECT_EQ(Entries(Scratch.Path), (std::vector<std::string>{"b~main.adb", "victim"}));
}

// A run that stops while a file is being written leaves nothing of it.
TEST_F(Binder_Files, UnfinishedFilesAreRemovedAtExit) {
  Test_Support::Scoped_Directory_Change Here(Scratch.Path);
  Add_Files({"main.ali"});
  Osint::B::Next_ALI_File();
  // EXPECT_EXIT runs the block in a child process. Stop_Program with E_FATAL exits with code 4,
  // and the open list file and partial output file must both be gone afterwards.
  EXPECT_EXIT(
      {
        Osint::B::Open_List("list.txt");
        Osint::B::Open_Output_File("", 's');
        Osint::B::Write_Output_Line("package Ada_Main is");
        Osint::Stop_Program(Osint::E_FATAL);
      },
      ::testing::ExitedWithCode(4), "");
  EXPECT_TRUE(Entries(Scratch.Path).empty());
}

TEST_F(Binder_Files, FailuresAreFatal) {
  Test_Support::Scoped_Directory_Change Here(Scratch.Path);
  // A directory occupying "b~main.adb" makes the replacement fail, and the failure is expected to
  // be reported when the file is closed.
  Scratch.Make_Directory("b~main.adb");
  Add_Files({"main.ali"});
  Osint::B::Next_ALI_File();
  EXPECT_EXIT(
      {
        Osint::B::Open_Output_File("", 'b');
        Osint::B::Close_Output_File();
      },
      ::testing::ExitedWithCode(4), "error while closing generated file b~main.adb");
  // The "none" directory does not exist, so creating either file fails fatally.
  EXPECT_EXIT(Osint::B::Open_List("none/list.txt"), ::testing::ExitedWithCode(4),
              "cannot create list file: none/list.txt");
  EXPECT_EXIT(Osint::B::Open_Output_File("none/x.adb", 'b'), ::testing::ExitedWithCode(4),
              "Cannot create: none/x.adb");
  // After the failed attempts only the planted directory remains.
  EXPECT_EQ(Entries(Scratch.Path), (std::vector<std::string>{"b~main.adb"}));
}

// Closing the list when none is open leaves the output where it is.
TEST_F(Binder_Files, ClosingNoListChangesNothing) {
  Test_Support::Scoped_Directory_Change Here(Scratch.Path);
  Osint::B::Open_List("list.txt");
  // While the list is open, Output::Write_Text_Line writes into it; the second Close_List finds
  // nothing open and leaves the file as "one\n".
  Output::Write_Text_Line("one");
  Osint::B::Close_List();
  Osint::B::Close_List();
  EXPECT_EQ(Contents(Scratch / "list.txt"), "one\n");
}

} // namespace
