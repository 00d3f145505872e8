// Osint: the installation directory of the running tool and the relocation
// and translation of the compiled-in directories.
#include "core/command_line.h"
#include "core/osint-internal.h"
#include "core/osint.h"
#include "core/prefix.h"
#include "core/sdefault.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Osint {

namespace {

// Set before the search runs, so a search that finds no installation is not repeated; only
// Reset_Relocation clears it.
bool Prefix_Computed = false;
// The installation directory, ending with its separator, or empty when it is unknown.
std::string Exec_Prefix;

// Default_Include_Prefix translates on its first call and keeps the result until Reset_Relocation;
// the object prefix is translated on every call.
bool Include_Prefix_Cached = false;
std::string Include_Prefix;

std::string Current_Directory() {
  char Buffer[PATH_MAX];
  // A failed getcwd, for example with a directory longer than PATH_MAX, gives the empty text.
  if (getcwd(Buffer, sizeof Buffer) == nullptr) {
    return {};
  }
  return Buffer;
}

// Path made absolute, with symbolic links resolved when the file exists.
std::string Absolute_Normalized(const std::string& Path) {
  // realpath fails for a missing file, which then falls through to the plain joins below.
  if (char* Real = realpath(Path.c_str(), nullptr)) {
    std::string Result(Real);
    free(Real);
    return Result;
  }
  if (!Path.empty() && Is_Separator_Character(Path[0])) {
    return Path;
  }
  // A missing relative path is joined to the working directory without being normalized.
  return Current_Directory() + Directory_Separator + Path;
}

// The full name of an executable Command found on PATH, or the empty text.
std::string Locate_On_Path(std::string_view Command) {
  const char* Path = std::getenv("PATH");
  if (Path == nullptr || Command.empty()) {
    return {};
  }
  std::string_view List(Path);
  // Entries are tried in order, an empty one meaning the current directory: with PATH "/a::/b",
  // "/a/cmd", "./cmd" and "/b/cmd" are tried, and only an executable regular file counts.
  while (true) {
    const size_t End = List.find(Path_Separator);
    std::string Directory(List.substr(0, End));
    if (Directory.empty()) {
      Directory = ".";
    }
    std::string Candidate = Directory + Directory_Separator + std::string(Command);
    struct stat Info;
    if (stat(Candidate.c_str(), &Info) == 0 && S_ISREG(Info.st_mode) &&
        access(Candidate.c_str(), X_OK) == 0) {
      return Candidate;
    }
    if (End == std::string_view::npos) {
      return {};
    }
    List.remove_prefix(End + 1);
  }
}

void Compute_Executable_Prefix() {
  if (Prefix_Computed) {
    return;
  }
  Prefix_Computed = true;

  const std::string_view Command = Command_Line::Command_Name();
  std::string Full;
  // A command with a separator is taken as given; a bare name is searched for on PATH.
  if (Command.find(Directory_Separator) != std::string_view::npos) {
    Full = Command;
  } else {
    Full = Locate_On_Path(Command);
  }
  Exec_Prefix = Full.empty() ? std::string() : Install_Prefix_Of_Executable(Full);
  if (!Exec_Prefix.empty()) {
    // The length leaves out the trailing separator that Install_Prefix_Of_Executable always keeps.
    prefix_set_standard_root(Exec_Prefix.data(), Exec_Prefix.size() - 1);
  }
}

} // namespace

namespace Detail {

void Reset_Relocation() {
  Prefix_Computed = false;
  Exec_Prefix.clear();
  Include_Prefix_Cached = false;
  Include_Prefix.clear();
  Prefix::Reset_Standard_Root();
}

} // namespace Detail

std::string Install_Prefix_Of_Executable(std::string_view Command_Path) {
  const std::string F = Absolute_Normalized(std::string(Command_Path));
  const auto Last = static_cast<std::ptrdiff_t>(F.size()) - 1;
  // Scans from the end, skipping separators with fewer than six characters after them, and
  // compares the next three letters case-insensitively. For "/opt/t/bin/cc" the separator before
  // "cc" is skipped and the one before "bin" gives "/opt/t/".
  for (std::ptrdiff_t J = Last; J >= 0; --J) {
    if (!Is_Separator_Character(F[J]) || J >= Last - 5) {
      continue;
    }
    std::string Word = F.substr(J + 1, 3);
    for (char& C : Word) {
      if (C >= 'A' && C <= 'Z') {
        C = static_cast<char>(C - 'A' + 'a');
      }
    }
    if (Word == "lib" || Word == "bin") {
      return F.substr(0, J + 1);
    }
  }
  return {};
}

std::string Executable_Prefix() {
  Compute_Executable_Prefix();
  return Exec_Prefix;
}

std::string Relocate_Default_Path(std::string_view Prefix, std::string_view Path) {
  Compute_Executable_Prefix();
  // With Prefix "/p/" and Exec_Prefix "/opt/t/", the path "/p/lib/x" becomes "/opt/t/lib/x".
  if (!Exec_Prefix.empty() && Path.starts_with(Prefix)) {
    return Exec_Prefix + std::string(Path.substr(Prefix.size()));
  }
  return std::string(Path);
}

std::string Translate_Install_Path(std::string_view Path) {
  char* Translated = prefix_relocate_path(std::string(Path).c_str(), "ZEK");
  // The translated text is copied before its buffer is freed.
  std::string Result(Translated);
  free(Translated);
  return Result;
}

std::string Default_Include_Prefix() {
  if (!Include_Prefix_Cached) {
    Include_Prefix = Translate_Install_Path(Sdefault::Default_Include_Directory());
    Include_Prefix_Cached = true;
  }
  return Include_Prefix;
}

std::string Default_Object_Prefix() {
  return Translate_Install_Path(Sdefault::Default_Object_Directory());
}

} // namespace Osint
