/*
 * Starts a host program with posix_spawnp, found on PATH and given this process's environment,
 * then waits for it and turns its wait status into an exit status. An interrupt noted while
 * waiting is passed to the child once. Once the child has ended, the process dies by that
 * interrupt.
 */
#include "standin/process.h"

#include "core/output.h"
#include "standin/signals.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace Standin::Process {

namespace {

void Say(const std::string& Text) {
  const std::string Line = Text + "\n";
  Output::Write_All(2, Line.data(), Line.size());
}

} // namespace

int Run(const std::string& Program, const std::vector<std::string>& Arguments) {
  std::vector<char*> Argv;
  // The pointers point into Program and Arguments, which live through the call; the trailing null
  // ends the vector.
  Argv.push_back(const_cast<char*>(Program.c_str()));
  for (const std::string& Arg : Arguments) {
    Argv.push_back(const_cast<char*>(Arg.c_str()));
  }
  Argv.push_back(nullptr);

  // The child gets the default handling of the signals that this process
  // only notes.
  posix_spawnattr_t Attributes;
  posix_spawnattr_init(&Attributes);
  sigset_t Defaults;
  sigemptyset(&Defaults);
  sigaddset(&Defaults, SIGINT);
  sigaddset(&Defaults, SIGTERM);
  posix_spawnattr_setsigdefault(&Attributes, &Defaults);
  posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETSIGDEF);

  pid_t Child = 0;
  const int Error =
      posix_spawnp(&Child, Program.c_str(), nullptr, &Attributes, Argv.data(), environ);
  posix_spawnattr_destroy(&Attributes);
  if (Error != 0) {
    Say("cannot run " + Program + ": " + std::strerror(Error));
    return -1;
  }

  bool Passed_On = false;
  int Status = 0;
  // waitpid fails with EINTR when a signal handler runs, and the loop then waits again; Passed_On
  // keeps a repeated signal from being sent to the child twice.
  while (waitpid(Child, &Status, 0) < 0) {
    if (errno != EINTR) {
      Say("cannot wait for " + Program + ": " + std::strerror(errno));
      return -1;
    }
    if (Signals::Interrupted() && !Passed_On) {
      kill(Child, Signals::Received_Signal());
      Passed_On = true;
    }
  }
  if (Signals::Interrupted()) {
    Signals::Die();
  }
  if (WIFEXITED(Status)) {
    return WEXITSTATUS(Status);
  }
  // A child ended by signal 9 gives 137; any other state gives -1.
  return WIFSIGNALED(Status) ? 128 + WTERMSIG(Status) : -1;
}

} // namespace Standin::Process
