/*
 * Wraps POSIX services for the build driver: finding programs on PATH, turning path names into
 * absolute ones, editing PATH, and starting and waiting for child processes. Normalize_Pathname
 * works through a deque of pending components filled by Split_Into. When a component is a symbolic
 * link, Link_Target's text is pushed back to the front of the deque, so it is walked before the
 * rest. The PATH variable is shared state: Put_Directory_In_Front_Of_Path changes it with setenv,
 * and both Locate_Exec_On_Path and the children started by Non_Blocking_Spawn through environ see
 * the change. A pid from Non_Blocking_Spawn is meant for Wait_For_Success.
 */
#include "make/make_util-platform.h"

#include "core/command_line.h"
#include "core/osint.h"
#include "core/output.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawn so that each child gets this process's current environment, including any
// PATH edits made here.
extern char** environ;

namespace Makeutl::Platform {

namespace {

constexpr char Separator = Osint::Directory_Separator;

// Symbolic links followed in one normalisation before giving up on a loop.
constexpr int Link_Limit = 40;

// getcwd with a null buffer and size 0 allocates the text, which is why it is freed here. On
// failure the result is empty, and Normalize_Pathname then resolves a relative name from the root.
std::string Current_Directory() {
  char* Here = getcwd(nullptr, 0);
  if (Here == nullptr) {
    return "";
  }
  std::string Result(Here);
  std::free(Here);
  return Result;
}

// stat follows links, so a link to an executable regular file counts as executable. A directory
// with its execute bit set does not.
bool Is_Executable_File(const std::string& Path) {
  struct stat Info;
  return stat(Path.c_str(), &Info) == 0 && S_ISREG(Info.st_mode) && access(Path.c_str(), X_OK) == 0;
}

// Splits Path at its separators and appends the components to Parts.
void Split_Into(std::string_view Path, std::deque<std::string>& Parts, bool At_Front) {
  std::deque<std::string> Found;
  size_t Start = 0;
  // The test uses "<=" so the last component, which ends at Path.size(), is taken too. Empty
  // components are dropped. For example, "/a//b/" yields only "a" and "b".
  while (Start <= Path.size()) {
    size_t End = Path.find(Separator, Start);
    if (End == std::string_view::npos) {
      End = Path.size();
    }
    if (End > Start) {
      Found.emplace_back(Path.substr(Start, End - Start));
    }
    Start = End + 1;
  }
  // At_Front puts the new components ahead of those still pending, in their own order, so a link's
  // target is walked before the rest of the name.
  if (At_Front) {
    Parts.insert(Parts.begin(), Found.begin(), Found.end());
  } else {
    Parts.insert(Parts.end(), Found.begin(), Found.end());
  }
}

// lstat inspects the link itself. Anything that is not a link, or cannot be read, gives none, and
// the caller then keeps the component as written.
std::optional<std::string> Link_Target(const std::string& Path) {
  struct stat Info;
  if (lstat(Path.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode)) {
    return std::nullopt;
  }
  // readlink does not add a terminating null, so the returned length bounds the string.
  char Buffer[PATH_MAX];
  const ssize_t Length = readlink(Path.c_str(), Buffer, sizeof Buffer);
  if (Length <= 0) {
    return std::nullopt;
  }
  return std::string(Buffer, static_cast<size_t>(Length));
}

} // namespace

std::optional<std::string> Locate_Exec_On_Path(std::string_view Name) {
  if (Name.empty()) {
    return std::nullopt;
  }
  // A name that holds a separator is not searched for on PATH. A relative one is checked against
  // the current directory and then normalised without resolving links.
  if (Name.find(Separator) != std::string_view::npos) {
    std::string Path(Name);
    if (!Is_Executable_File(Path)) {
      return std::nullopt;
    }
    return Path[0] == Separator ? Path : Normalize_Pathname(Path, false);
  }
  const char* Value = std::getenv("PATH");
  // An unset PATH gives an empty view. The loop then runs once with an empty Directory, skips it,
  // and returns none.
  const std::string_view Search = Value == nullptr ? std::string_view() : Value;
  size_t Start = 0;
  while (Start <= Search.size()) {
    size_t End = Search.find(Osint::Path_Separator, Start);
    if (End == std::string_view::npos) {
      End = Search.size();
    }
    const std::string_view Directory = Search.substr(Start, End - Start);
    Start = End + 1;
    if (Directory.empty()) {
      continue;
    }
    std::string Candidate = std::string(Directory) + Separator + std::string(Name);
    if (Is_Executable_File(Candidate)) {
      return Candidate[0] == Separator ? Candidate : Normalize_Pathname(Candidate, false);
    }
  }
  return std::nullopt;
}

void Put_Command_Directory_On_Path() {
  const std::string_view Command = Command_Line::Command_Name();
  const std::string_view Directory = Directory_Of(Command);
  if (Directory.empty()) {
    return;
  }
  Put_Directory_In_Front_Of_Path(Normalize_Pathname(Directory, true));
}

// For example, with current directory "/home/u" and Name "../x/./y", the pending parts are home,
// u, .., x, ., y. They resolve to "/home/x/y", because ".." drops "u" and "." is skipped.
std::string Normalize_Pathname(std::string_view Name, bool Resolve_Links) {
  if (Name.empty()) {
    return "";
  }
  std::deque<std::string> Pending;
  if (Name[0] != Separator) {
    Split_Into(Current_Directory(), Pending, false);
  }
  Split_Into(Name, Pending, false);

  std::string Resolved; // empty for the root
  int Links_Followed = 0;
  while (!Pending.empty()) {
    std::string Part = std::move(Pending.front());
    Pending.pop_front();
    if (Part == ".") {
      continue;
    }
    if (Part == "..") {
      const size_t Last = Resolved.rfind(Separator);
      // With ".." at the root, Resolved is empty and erase(0) keeps it empty, so the path never
      // climbs above "/".
      Resolved.erase(Last == std::string::npos ? 0 : Last);
      continue;
    }
    std::string Candidate = Resolved + Separator + Part;
    // After Link_Limit links, further components are appended unchecked, which ends a link loop
    // instead of spinning. A relative target keeps Resolved, so its parts count from the link's
    // directory. An absolute target starts again from the root.
    if (Resolve_Links && Links_Followed < Link_Limit) {
      if (std::optional<std::string> Target = Link_Target(Candidate)) {
        ++Links_Followed;
        if (!Target->empty() && (*Target)[0] == Separator) {
          Resolved.clear();
        }
        Split_Into(*Target, Pending, true);
        continue;
      }
    }
    Resolved = std::move(Candidate);
  }
  return Resolved.empty() ? std::string(1, Separator) : Resolved;
}

void Put_Directory_In_Front_Of_Path(std::string_view Directory) {
  std::string New_Path(Directory);
  const char* Old_Path = std::getenv("PATH");
  if (Old_Path != nullptr && *Old_Path != '\0') {
    New_Path += Osint::Path_Separator;
    New_Path += Old_Path;
  }
  setenv("PATH", New_Path.c_str(), 1);
}

// The result views Path's own characters, so Path must outlive it. For example, "bin/tool" gives
// "bin/" and "/tool" gives "/".
std::string_view Directory_Of(std::string_view Path) {
  const size_t Last = Path.rfind(Separator);
  return Last == std::string_view::npos ? std::string_view() : Path.substr(0, Last + 1);
}

// Program is passed to posix_spawn as a path and is not searched for on PATH, so a bare name is
// taken relative to the current directory. The const_casts only satisfy posix_spawn's argv type,
// and the strings outlive the call.
pid_t Non_Blocking_Spawn(const std::string& Program, const std::vector<std::string>& Args,
                         int Output_FD, const std::string& Working_Directory, int Error_FD) {
  std::vector<char*> Argv;
  Argv.reserve(Args.size() + 2);
  Argv.push_back(const_cast<char*>(Program.c_str()));
  for (const std::string& Arg : Args) {
    Argv.push_back(const_cast<char*>(Arg.c_str()));
  }
  Argv.push_back(nullptr);

  // The child starts with no blocked signal and the default actions for
  // the signals this program handles.
  posix_spawnattr_t Attributes;
  posix_spawnattr_init(&Attributes);
  sigset_t No_Signals;
  sigemptyset(&No_Signals);
  posix_spawnattr_setsigmask(&Attributes, &No_Signals);
  sigset_t Defaults;
  sigemptyset(&Defaults);
  sigaddset(&Defaults, SIGINT);
  sigaddset(&Defaults, SIGCHLD);
  posix_spawnattr_setsigdefault(&Attributes, &Defaults);
  // The attribute values take effect only because these flags are set. Resetting to default
  // matters for signals this process ignores, because exec keeps an ignored disposition.
  posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  if (Output_FD >= 0) {
    posix_spawn_file_actions_adddup2(&Actions, Output_FD, STDOUT_FILENO);
  }
  if (Error_FD >= 0) {
    posix_spawn_file_actions_adddup2(&Actions, Error_FD, STDERR_FILENO);
  }
  if (!Working_Directory.empty()) {
    // File actions run in the order they were added, so the descriptors are redirected before the
    // directory changes.
    posix_spawn_file_actions_addchdir_np(&Actions, Working_Directory.c_str());
  }

  // What this program wrote so far comes before what the child writes.
  Output::Flush_Buffer();
  pid_t Pid = -1;
  const int Error = posix_spawn(&Pid, Program.c_str(), &Actions, &Attributes, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  posix_spawnattr_destroy(&Attributes);
  // posix_spawn reports failure through its return value rather than errno. Any failure gives -1,
  // which Wait_For_Success turns into false.
  return Error == 0 ? Pid : -1;
}

bool Ended_Successfully(int Wait_Status) {
  return WIFEXITED(Wait_Status) && WEXITSTATUS(Wait_Status) == 0;
}

bool Wait_For_Success(pid_t Pid) {
  if (Pid < 0) {
    return false;
  }
  int Status = 0;
  // A wait interrupted by a signal is retried. Any other error, such as no child with that pid,
  // counts as failure.
  while (waitpid(Pid, &Status, 0) < 0) {
    if (errno != EINTR) {
      return false;
    }
  }
  return Ended_Successfully(Status);
}

} // namespace Makeutl::Platform
