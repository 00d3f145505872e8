// Vurllink: the response file that carries the objects of a long link
// command. It is made in the current directory under a new name (exclusive
// create, readable by its owner only) and deleted on every way out of the
// program once made: after the link, at any exit, and on a signal that
// ends the program.
#include "link/vurllink-internal.h"
#include "link/vurllink.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Vurllink {

namespace {

constexpr char Name_Template[] = "VURL-XXXXXX";

// The name, kept where a signal handler may read it.
char Name[sizeof Name_Template] = {};
volatile std::sig_atomic_t Made = 0;
bool Exit_Hook_Installed = false;

constexpr int Ending_Signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void Delete_On_Signal(int Signal) {
  if (Made != 0) {
    unlink(Name);
    Made = 0;
  }
  std::signal(Signal, SIG_DFL);
  std::raise(Signal);
}

void Delete_At_Exit() {
  Delete_Response_File();
}

void Install_Hooks() {
  if (Exit_Hook_Installed) {
    return;
  }
  Exit_Hook_Installed = true;
  std::atexit(Delete_At_Exit);
  for (const int Signal : Ending_Signals) {
    struct sigaction Action = {};
    Action.sa_handler = Delete_On_Signal;
    sigemptyset(&Action.sa_mask);
    struct sigaction Old = {};
    sigaction(Signal, nullptr, &Old);
    // A signal ignored by whoever started this program stays ignored.
    if (Old.sa_handler != SIG_IGN) {
      sigaction(Signal, &Action, nullptr);
    }
  }
}

// The object's name as the linker reads it back from the file: with the
// "@" form, blanks, quotation marks and backslashes are escaped.
std::string Line_For(std::string_view Object) {
  std::string Line;
  const bool Escaped = Settings.Object_List_Option.ends_with('@');
  for (const char C : Object) {
    if (Escaped && (C == ' ' || C == '\t' || C == '\n' || C == '\r' || C == '\v' || C == '\f' ||
                    C == '"' || C == '\'' || C == '\\')) {
      Line += '\\';
    }
    Line += C;
  }
  Line += '\n';
  return Line;
}

[[noreturn]] void Disk_Full() {
  Fail_Link("Error generating response file: disk full");
}

} // namespace

std::string_view Response_File_Name() {
  return Made != 0 ? std::string_view(Name) : std::string_view();
}

void Make_Response_File(size_t First, size_t Last) {
  Install_Hooks();
  std::memcpy(Name, Name_Template, sizeof Name_Template);
  // Blocked while the name is being made, so that a signal never finds a
  // file that is not yet known to be ours.
  sigset_t Block;
  sigset_t Saved;
  sigemptyset(&Block);
  for (const int Signal : Ending_Signals) {
    sigaddset(&Block, Signal);
  }
  sigprocmask(SIG_BLOCK, &Block, &Saved);
  const int FD = mkostemp(Name, O_CLOEXEC);
  if (FD >= 0) {
    Made = 1;
  }
  sigprocmask(SIG_SETMASK, &Saved, nullptr);
  if (FD < 0) {
    Disk_Full();
  }

  for (size_t J = First; J <= Last; ++J) {
    const std::string Line = Line_For(Linker_Objects[J]);
    if (write(FD, Line.data(), Line.size()) != static_cast<ssize_t>(Line.size())) {
      close(FD);
      Disk_Full();
    }
    Response_File_Objects.push_back(Linker_Objects[J]);
  }
  if (close(FD) != 0) {
    Disk_Full();
  }

  Linker_Objects[First] = std::string(Settings.Object_List_Option) + Name;
  Linker_Objects.erase(Linker_Objects.begin() + static_cast<std::ptrdiff_t>(First) + 1,
                       Linker_Objects.begin() + static_cast<std::ptrdiff_t>(Last) + 1);
}

void Delete_Response_File() {
  if (Made != 0) {
    unlink(Name);
    Made = 0;
  }
}

} // namespace Vurllink
