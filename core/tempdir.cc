/*
 * Creates fresh, uniquely named temporary files and returns their descriptors and full path names.
 * Use_Temporary_Directory, which Initialize calls, picks the directory from TMPDIR;
 * Create_Temporary_File falls back to the current directory when none was picked. Names come from
 * a counter shared by all calls, and each file is created exclusively, so an existing file is
 * never opened.
 */
#include "core/tempdir.h"

#include "core/namet.h"
#include "core/opt.h"
#include "core/output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Tempdir {

namespace {

// The chosen directory, empty for the current one.
std::string Temp_Directory;
// Makes the verbose TMPDIR line appear only once until Initialize clears it.
bool Directory_Reported = false;

// The number of the next candidate name; it only goes up within a process.
int32_t Next_Number = 1;
constexpr int32_t Last_Number = 999'999;
constexpr int Attempts_Allowed = 100;

std::string Current_Directory() {
  char* Here = getcwd(nullptr, 0);
  if (Here == nullptr) {
    return ".";
  }
  std::string Result(Here);
  std::free(Here);
  return Result;
}

// Creates a new file of the next free name in the directory Prefix (which
// ends with a separator): its descriptor and simple name, or -1.
int Create_In(const std::string& Prefix, std::string& Simple_Name) {
  int Failures = 0;
  while (Next_Number <= Last_Number) {
    char Name[32];
    std::snprintf(Name, sizeof Name, "VURL-TEMP-%06d.TMP", static_cast<int>(Next_Number));
    const std::string Path = Prefix + Name;
    const int FD =
        open(Path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (FD >= 0) {
      Simple_Name = Name;
      ++Next_Number;
      return FD;
    }
    // A taken name moves on to the next number, and EINTR retries the same number; other errors
    // are counted, and after 100 of them creation gives up.
    if (errno == EEXIST) {
      ++Next_Number;
    } else if (errno != EINTR && ++Failures >= Attempts_Allowed) {
      return -1;
    }
  }
  return -1;
}

} // namespace

void Initialize() {
  Temp_Directory.clear();
  Directory_Reported = false;
  Use_Temporary_Directory(true);
}

void Use_Temporary_Directory(bool Use) {
  Temp_Directory.clear();
  if (!Use) {
    return;
  }
  const char* Value = std::getenv("TMPDIR");
  // Only an absolute path naming an existing directory is used; otherwise the current directory is
  // used at creation time.
  if (Value == nullptr || Value[0] != '/') {
    return;
  }
  struct stat Info;
  if (stat(Value, &Info) != 0 || !S_ISDIR(Info.st_mode)) {
    return;
  }
  // realpath resolves links and dots; if it fails, the directory stays empty.
  if (char* Real = realpath(Value, nullptr)) {
    Temp_Directory = Real;
    std::free(Real);
  }
}

void Create_Temporary_File(int& FD, Types::Name_Id& Name) {
  std::string Directory = Temp_Directory;
  if (!Directory.empty()) {
    if (Opt::Verbose_Output && !Directory_Reported) {
      Output::Write_Text("TMPDIR = \"");
      Output::Write_Text(Directory);
      Output::Write_Text_Line("\"");
      Directory_Reported = true;
    }
  } else {
    Directory = Current_Directory();
  }

  const std::string Prefix = Directory.ends_with('/') ? Directory : Directory + "/";
  std::string Simple_Name;
  FD = Create_In(Prefix, Simple_Name);
  if (FD < 0) {
    Output::Write_Text("could not create temporary file in ");
    Output::Write_Text_Line(Directory);
    Name = Types::No_Name;
    return;
  }
  Name = Namet::Find_Or_Add_Name_Of_Text(Prefix + Simple_Name);
}

} // namespace Tempdir
