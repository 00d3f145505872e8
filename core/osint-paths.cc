// Osint: the source and library search paths and where their directories
// come from.
#include "core/opt.h"
#include "core/osint-internal.h"
#include "core/osint.h"
#include "core/sdefault.h"
#include "core/table.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Osint {

namespace {

// Owned directory texts (malloc'd), entry 0 the primary directory.
using Directory_Table = Table::Table<char*, int32_t>;
// Both tables start at index 0, the primary directory; every entry is a NUL-terminated malloc'd
// copy, freed by Reset_Directories and by the primary setters.
constinit Directory_Table Src_Search_Directories(0, 10, 100, "Osint.Src_Search_Directories");
constinit Directory_Table Lib_Search_Directories(0, 10, 100, "Osint.Lib_Search_Directories");

// The position of the next character of the path list being walked.
size_t Path_Cursor = 0;

// Names of the list files read under an installation or run-time prefix.
constexpr std::string_view Include_Search_File = "ada_source_path";
constexpr std::string_view Objects_Search_File = "ada_object_path";

// The copy ends with NUL because the entries are read back as string_view from char*, which
// measures the length up to that NUL.
char* Copy_Text(std::string_view Text) {
  char* Copy = static_cast<char*>(std::malloc(Text.size() + 1));
  if (Copy == nullptr) {
    Table_Support::Memory_Exhausted();
  }
  std::memcpy(Copy, Text.data(), Text.size());
  Copy[Text.size()] = '\0';
  return Copy;
}

// Empties a table, freeing its texts, and gives it the empty entry 0.
void Reset_Directories(Directory_Table& Table) {
  // A table with no storage yet has nothing to free; a used table has every entry from First to
  // Last freed before it is reset.
  if (Table.Allocated_Length() > 0) {
    for (int32_t J = Table.First; J <= Table.Last(); ++J) {
      std::free(Table[J]);
    }
  }
  Table.Reset_Table();
  // An empty entry 0 makes a probe of the primary directory use the name as it stands, relative to
  // the current directory.
  Table.Add_Item(Copy_Text(""));
}

// The whole contents of a file, or none when it cannot be opened. A read
// error ends the text where it happened.
std::optional<std::string> Read_Whole_File(const std::string& Name) {
  // The size from fstat only reserves room; reading goes on until end of file or the first error.
  const int FD = open(Name.c_str(), O_RDONLY | O_CLOEXEC);
  if (FD < 0) {
    return std::nullopt;
  }
  std::string Contents;
  struct stat Info;
  if (fstat(FD, &Info) == 0 && Info.st_size > 0) {
    Contents.reserve(static_cast<size_t>(Info.st_size));
  }
  char Buffer[8192];
  while (true) {
    const ssize_t Count = read(FD, Buffer, sizeof Buffer);
    if (Count <= 0) {
      break;
    }
    Contents.append(Buffer, static_cast<size_t>(Count));
  }
  close(FD);
  return Contents;
}

bool Is_Absolute_Path(std::string_view Path) {
  return !Path.empty() && Is_Separator_Character(Path[0]);
}

bool Directory_Exists(const std::string& Path) {
  struct stat Info;
  return stat(Path.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

// Falls back to "." and a separator when the current directory cannot be read.
std::string Current_Directory_With_Separator() {
  char* Here = getcwd(nullptr, 0);
  if (Here == nullptr) {
    return std::string(".") + Directory_Separator;
  }
  std::string Result = With_Trailing_Separator(Here);
  std::free(Here);
  return Result;
}

} // namespace

namespace Detail {

void Initialize_Search_Tables() {
  Reset_Directories(Src_Search_Directories);
  Reset_Directories(Lib_Search_Directories);
}

void Set_Primary_Source_Directory(std::string_view Dir) {
  // The old entry 0 is freed first, so the table must have been initialized to have one.
  std::free(Src_Search_Directories[0]);
  Src_Search_Directories[0] = Copy_Text(Dir);
}

void Set_Primary_Library_Directory(std::string_view Dir) {
  std::free(Lib_Search_Directories[0]);
  Lib_Search_Directories[0] = Copy_Text(Dir);
}

std::string_view Source_Directory_Entry(int32_t Index) {
  return Src_Search_Directories[Index];
}

std::string_view Library_Directory_Entry(int32_t Index) {
  return Lib_Search_Directories[Index];
}

int32_t Last_Source_Directory() {
  return Src_Search_Directories.Last();
}

int32_t Last_Library_Directory() {
  return Lib_Search_Directories.Last();
}

} // namespace Detail

// Besides both tables, empties the command-line file list and restores the check suppression
// settings to their defaults.
void Reset_Search_State() {
  Detail::Reset_Command_Line_Files();
  Reset_Directories(Src_Search_Directories);
  Reset_Directories(Lib_Search_Directories);
  Opt::Check_Suppression_Settings = {};
}

// Examples: "" gives "./", "src/" stays as it is, "src" gives "src/", and a quoted "\"my dir\""
// loses its quotes and gives "my dir/".
std::string With_Trailing_Separator(std::string_view Dir) {
  if (Dir.empty()) {
    return std::string(".") + Directory_Separator;
  }
  if (Is_Separator_Character(Dir.back())) {
    return std::string(Dir);
  }
  // A lone quote character is not a quoted name.
  if (Dir.size() >= 2 && (Dir.front() == '\'' || Dir.front() == '"') && Dir.back() == Dir.front()) {
    return std::string(Dir.substr(1, Dir.size() - 2)) + Directory_Separator;
  }
  return std::string(Dir) + Directory_Separator;
}

// Source directories are appended even when the same one is already there.
void Append_Source_Directory(std::string_view Dir) {
  if (Dir.empty()) {
    Stop_With_Error("missing source directory name");
  }
  Src_Search_Directories.Add_Item(Copy_Text(With_Trailing_Separator(Dir)));
}

void Append_Library_Directory(std::string_view Dir) {
  if (Dir.empty()) {
    Stop_With_Error("missing library directory name");
  }
  const std::string Normalized = With_Trailing_Separator(Dir);
  // A library directory already present, entry 0 included, is not added again; the comparison is
  // on exact text, so "lib/" and "./lib/" are both kept.
  for (int32_t J = Lib_Search_Directories.First; J <= Lib_Search_Directories.Last(); ++J) {
    if (Normalized == Lib_Search_Directories[J]) {
      return;
    }
  }
  Lib_Search_Directories.Add_Item(Copy_Text(Normalized));
}

// Only resets the shared cursor, so one walk can run at a time and every Next_Directory_In_Path
// call must pass the same Path.
void Start_Path_Walk(std::string_view Path) {
  Path_Cursor = 0;
}

// Runs of separators are skipped: "a::b" yields "a" then "b", then nullopt once the text is used
// up.
std::optional<std::string> Next_Directory_In_Path(std::string_view Path) {
  while (Path_Cursor < Path.size() && Path[Path_Cursor] == Path_Separator) {
    ++Path_Cursor;
  }
  if (Path_Cursor >= Path.size()) {
    return std::nullopt;
  }
  const size_t Start = Path_Cursor;
  while (Path_Cursor < Path.size() && Path[Path_Cursor] != Path_Separator) {
    ++Path_Cursor;
  }
  return std::string(Path.substr(Start, Path_Cursor - Start));
}

// Any Kind other than INCLUDE goes to the library table.
void Append_Directories_From_Path(std::string_view Path, Search_Path_Kind Kind) {
  Start_Path_Walk(Path);
  while (std::optional<std::string> Dir = Next_Directory_In_Path(Path)) {
    if (Kind == INCLUDE) {
      Append_Source_Directory(*Dir);
    } else {
      Append_Library_Directory(*Dir);
    }
  }
}

// A file that cannot be opened adds nothing; lines end at bytes 10 to 13, empty lines are skipped,
// and no spaces are trimmed.
void Append_Directories_From_File(std::string_view File_Name, bool Source) {
  const std::optional<std::string> Contents = Read_Whole_File(std::string(File_Name));
  if (!Contents) {
    return;
  }
  size_t Start = 0;
  for (size_t J = 0; J <= Contents->size(); ++J) {
    const bool Line_End = J == Contents->size() || ((*Contents)[J] >= 10 && (*Contents)[J] <= 13);
    if (!Line_End) {
      continue;
    }
    if (J > Start) {
      const std::string_view Dir = std::string_view(*Contents).substr(Start, J - Start);
      if (Source) {
        Append_Source_Directory(Dir);
      } else {
        Append_Library_Directory(Dir);
      }
    }
    Start = J + 1;
  }
}

// Turns a list file into a path list with each relative entry prefixed: with ':' as separator,
// Prefix "/p/" and contents "src\nlib\n" give "/p/src:/p/lib::". A file that cannot be read gives
// Default.
std::optional<std::string> Read_Directory_List_File(std::string_view Prefix,
                                                    std::string_view File_Name,
                                                    std::optional<std::string> Default) {
  std::optional<std::string> Contents =
      Read_Whole_File(std::string(Prefix) + std::string(File_Name));
  if (!Contents) {
    return Default;
  }
  std::string S = std::move(*Contents);
  S.push_back(Path_Separator);
  for (char& C : S) {
    if (C == '\n' || C == '\r') {
      C = Path_Separator;
    }
  }

  // Only real relative entries get the prefix: empty elements are left alone.
  std::string Result;
  bool Any_Relative = false;
  size_t Start = 0;
  for (size_t J = 0; J < S.size(); ++J) {
    if (S[J] != Path_Separator) {
      continue;
    }
    const std::string_view Element = std::string_view(S).substr(Start, J - Start);
    if (!Element.empty() && !Is_Absolute_Path(Element)) {
      Result.append(Prefix);
      Any_Relative = true;
    }
    Result.append(Element);
    Result.push_back(Path_Separator);
    Start = J + 1;
  }
  return Any_Relative ? Result : S;
}

// Order of additions: the library path file, the two project list files, the object and include
// path variables, then either both run-time paths or the installation defaults.
void Establish_Search_Path() {
  if (Opt::Library_Path_File) {
    Append_Directories_From_File(*Opt::Library_Path_File, false);
  }

  // An unset or empty variable names no list file.
  const auto Non_Empty = [](const char* Variable) -> const char* {
    const char* Value = std::getenv(Variable);
    return Value != nullptr && Value[0] != '\0' ? Value : nullptr;
  };
  if (const char* File = Non_Empty("ADA_PRJ_INCLUDE_FILE")) {
    Append_Directories_From_File(File, true);
  }
  if (const char* File = Non_Empty("ADA_PRJ_OBJECTS_FILE")) {
    Append_Directories_From_File(File, false);
  }
  if (const char* Path = std::getenv("ADA_OBJECTS_PATH")) {
    Append_Directories_From_Path(Path, OBJECTS);
  }
  if (const char* Path = std::getenv("ADA_INCLUDE_PATH")) {
    Append_Directories_From_Path(Path, INCLUDE);
  }

  // With both run-time paths given, the installation defaults are skipped altogether.
  if (Opt::Run_Time_Source_Path && Opt::Run_Time_Object_Path) {
    Append_Directories_From_Path(*Opt::Run_Time_Source_Path, INCLUDE);
    Append_Directories_From_Path(*Opt::Run_Time_Object_Path, OBJECTS);
    return;
  }

  const std::string Search_Prefix = Translate_Install_Path(Sdefault::Default_Search_Prefix());
  // Default sources are added unless disabled, and default objects only when no run time was
  // selected; a missing list file falls back to the default directory.
  if (!Opt::No_Default_Source_Dirs) {
    // The host keeps no list of installed libraries to add here.
    const std::optional<std::string> Sources =
        Read_Directory_List_File(Search_Prefix, Include_Search_File,
                                 Translate_Install_Path(Sdefault::Default_Include_Directory()));
    if (Sources) {
      Append_Directories_From_Path(*Sources, INCLUDE);
    }
  }
  if (!Opt::Run_Time_Selected) {
    const std::optional<std::string> Objects =
        Read_Directory_List_File(Search_Prefix, Objects_Search_File,
                                 Translate_Install_Path(Sdefault::Default_Object_Directory()));
    if (Objects) {
      Append_Directories_From_Path(*Objects, OBJECTS);
    }
  }
}

// For a relative "foo" the bases are the current directory's "foo/", the search prefix's "foo/"
// and "rts-foo/"; in each, a list file wins over the leaf directory. The result is either a path
// list or one directory without a trailing separator.
std::optional<std::string> Locate_Run_Time_Directory(std::string_view Name, Search_Path_Kind Kind) {
  std::string N(Name);
  if (N.empty() || !Is_Separator_Character(N.back())) {
    N.push_back(Directory_Separator);
  }

  std::vector<std::string> Bases;
  if (Is_Absolute_Path(N)) {
    Bases.push_back(N);
  } else {
    const std::string Search_Prefix = Translate_Install_Path(Sdefault::Default_Search_Prefix());
    Bases.push_back(Current_Directory_With_Separator() + N);
    Bases.push_back(Search_Prefix + N);
    Bases.push_back(Search_Prefix + "rts-" + N);
  }

  const std::string_view List_File = Kind == INCLUDE ? Include_Search_File : Objects_Search_File;
  const std::string_view Leaf = Kind == INCLUDE ? "adainclude" : "adalib";
  for (const std::string& Base : Bases) {
    if (std::optional<std::string> List = Read_Directory_List_File(Base, List_File, std::nullopt)) {
      return List;
    }
    const std::string Directory = Base + std::string(Leaf);
    if (Directory_Exists(Directory)) {
      return Directory;
    }
  }
  return std::nullopt;
}

// Positions count from 1: with the primary directory searched, position 1 is entry 0; otherwise
// entry 0 is skipped and position 1 is entry 1.
std::string_view Source_Search_Directory(int32_t Position) {
  return Src_Search_Directories[Opt::Search_Primary_Directory ? Position - 1 : Position];
}

std::string_view Library_Search_Directory(int32_t Position) {
  return Lib_Search_Directories[Opt::Search_Primary_Directory ? Position - 1 : Position];
}

// Entry 0 counts only when the primary directory is searched.
int32_t Source_Search_Directory_Count() {
  return Src_Search_Directories.Last() + (Opt::Search_Primary_Directory ? 1 : 0);
}

int32_t Library_Search_Directory_Count() {
  return Lib_Search_Directories.Last() + (Opt::Search_Primary_Directory ? 1 : 0);
}

// Entry 0, whether or not the primary directory is searched.
std::string_view Main_Source_Directory() {
  return Src_Search_Directories[0];
}

} // namespace Osint
