/*
 * Tests temporary file creation: where files go for each TMPDIR setting, how names are chosen,
 * what is printed and how failure is returned. Each test sets TMPDIR through Scoped_Env, then
 * calls Tempdir::Initialize so the setting is read, then calls Create_Temporary_File, which yields
 * a descriptor and a Name_Id whose text is the full path. Created_In closes the descriptor, checks
 * the name's form, the file type and the mode, and returns the directory part for comparison with
 * the expected one.
 */
#include "capture.h"
#include "core/opt.h"
#include "core/tempdir.h"
#include "osint_support.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <sys/stat.h>

namespace {

using Test_Support::Osint_Run;
using Test_Support::Scoped_Directory_Change;
using Test_Support::Scoped_Env;
using Test_Support::Scratch_Directory;
using Test_Support::Text;

// The directory and simple name of a created file, checked for its form and
// its permissions.
std::string Created_In(int FD, Types::Name_Id Name) {
  EXPECT_GE(FD, 0);
  // A negative FD returns an empty directory, so the caller's comparison fails instead of
  // examining a file that was never made.
  if (FD < 0) {
    return {};
  }
  close(FD);
  const std::string Full = Text(Name);
  const size_t Slash = Full.rfind('/');
  EXPECT_TRUE(std::regex_match(Full.substr(Slash + 1), std::regex("VURL-TEMP-[0-9]{6}\\.TMP")))
      << Full;
  struct stat Info;
  // lstat, not stat, so a symbolic link at the returned name fails the S_ISREG check rather than
  // being judged by its target.
  EXPECT_EQ(lstat(Full.c_str(), &Info), 0);
  EXPECT_TRUE(S_ISREG(Info.st_mode));
  // Only the permission bits are compared: the file must be readable and writable by its owner and
  // by no one else.
  EXPECT_EQ(Info.st_mode & 0777, 0600u) << Full;
  return Full.substr(0, Slash);
}

class Tempdir_Test : public ::testing::Test {
protected:
  // Members are built in declaration order, so both scratch directories exist before Here moves
  // into Work; destruction runs in reverse, so the working directory is restored before the
  // directories are destroyed.
  Tempdir_Test() : Here(Work.Path) {}
  Scratch_Directory Work;
  Scratch_Directory Temp;
  Scoped_Directory_Change Here;
  Osint_Run Run;
};

TEST_F(Tempdir_Test, FilesGoToAnAbsoluteExistingTmpdir) {
  // The trailing slash must be dropped, because Created_In has to yield exactly Temp.Path.
  Scoped_Env Tmpdir("TMPDIR", Temp.Path + "/");
  Tempdir::Initialize();
  Opt::Verbose_Output = true;
  Test_Support::Output_Capture Capture;
  int FD1 = -1;
  int FD2 = -1;
  Types::Name_Id Name1 = Types::No_Name;
  Types::Name_Id Name2 = Types::No_Name;
  Tempdir::Create_Temporary_File(FD1, Name1);
  Tempdir::Create_Temporary_File(FD2, Name2);
  EXPECT_EQ(Created_In(FD1, Name1), Temp.Path);
  EXPECT_EQ(Created_In(FD2, Name2), Temp.Path);
  EXPECT_NE(Name1, Name2);
  // The directory is reported once, before the first file.
  EXPECT_EQ(Capture.Text(), "TMPDIR = \"" + Temp.Path + "\"\n");
  // The current directory did not change.
  char* Now = getcwd(nullptr, 0);
  EXPECT_EQ(std::string(Now), Work.Path);
  free(Now);
}

TEST_F(Tempdir_Test, UnusableTmpdirMeansTheCurrentDirectory) {
  Temp.Write("plain-file");
  // Unset, empty, relative, missing and a regular file are each unusable, so every one of them
  // puts the file into the current directory, Work.
  for (const std::optional<std::string>& Value :
       {std::optional<std::string>(), std::optional<std::string>(""),
        std::optional<std::string>("tmp"), std::optional<std::string>(Temp / "missing"),
        std::optional<std::string>(Temp / "plain-file")}) {
    Scoped_Env Tmpdir("TMPDIR", Value);
    Tempdir::Initialize();
    int FD = -1;
    Types::Name_Id Name = Types::No_Name;
    Tempdir::Create_Temporary_File(FD, Name);
    EXPECT_EQ(Created_In(FD, Name), Work.Path) << Value.value_or("<unset>");
  }
  Scoped_Env Tmpdir("TMPDIR", Temp.Path);
  // Even with a usable TMPDIR, turning the temporary directory off puts the file in the current
  // directory; Initialize is not called again first.
  Tempdir::Use_Temporary_Directory(false);
  int FD = -1;
  Types::Name_Id Name = Types::No_Name;
  Tempdir::Create_Temporary_File(FD, Name);
  EXPECT_EQ(Created_In(FD, Name), Work.Path);
}

TEST_F(Tempdir_Test, ExistingNamesAndLinksAreNeverReused) {
  Scoped_Env Tmpdir("TMPDIR", Temp.Path);
  Tempdir::Initialize();
  int FD = -1;
  Types::Name_Id Name = Types::No_Name;
  Tempdir::Create_Temporary_File(FD, Name);
  Created_In(FD, Name);
  // Plant a file and a link at the next few candidate names.
  const std::string Last = Text(Name);
  // The last ten characters are six digits followed by ".TMP", so this reads the counter of the
  // file just made.
  const int Number = std::stoi(Last.substr(Last.size() - 10, 6));
  char Next[32];
  std::snprintf(Next, sizeof Next, "VURL-TEMP-%06d.TMP", Number + 1);
  Temp.Write(Next, "keep");
  std::snprintf(Next, sizeof Next, "VURL-TEMP-%06d.TMP", Number + 2);
  // A dangling link at the second candidate name; its target must still be missing afterwards, so
  // creation did not follow the link.
  ASSERT_EQ(symlink((Temp / "target").c_str(), (Temp / Next).c_str()), 0);

  Tempdir::Create_Temporary_File(FD, Name);
  Created_In(FD, Name);
  std::snprintf(Next, sizeof Next, "VURL-TEMP-%06d.TMP", Number + 3);
  // Both planted names are skipped, and the counter moves on to the third candidate.
  EXPECT_EQ(Text(Name), Temp / Next);
  struct stat Info;
  EXPECT_NE(stat((Temp / "target").c_str(), &Info), 0);
}

TEST_F(Tempdir_Test, FailureIsReportedAndReturned) {
  const std::string Gone = Temp.Make_Directory("gone");
  Scoped_Env Tmpdir("TMPDIR", Gone);
  Tempdir::Initialize();
  // The directory is removed after Initialize has accepted it, so only the creation itself can
  // fail.
  ASSERT_EQ(rmdir(Gone.c_str()), 0);
  Test_Support::Output_Capture Capture;
  int FD = 0;
  // Starting values that differ from the expected ones show that both outputs are written on
  // failure.
  Types::Name_Id Name = Types::Error_Name;
  Tempdir::Create_Temporary_File(FD, Name);
  EXPECT_EQ(FD, -1);
  EXPECT_EQ(Name, Types::No_Name);
  EXPECT_EQ(Capture.Text(), "could not create temporary file in " + Gone + "\n");
}

} // namespace
