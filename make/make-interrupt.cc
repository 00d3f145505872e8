// Make: the interrupt signal and the waits for child processes. The handler
// only records the interrupt; every wait, and the driver between waits,
// looks at the record and then ends the run in the ordinary way.
#include "core/output.h"
#include "make/make.h"
#include "make/make_util-platform.h"
#include "make/make_util.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/wait.h>

namespace Make {

namespace {

volatile std::sig_atomic_t Interrupt_Flag = 0;

// The children started and not yet collected.
std::vector<pid_t> Running_Children;

extern "C" void Record_Interrupt(int) {
  Interrupt_Flag = 1;
}

// Present only so that the end of a child wakes a waiting sigsuspend.
extern "C" void Note_Child_Signal(int) {}

void Install(int Signal, void (*Handler)(int), int Flags) {
  struct sigaction Action = {};
  Action.sa_handler = Handler;
  sigemptyset(&Action.sa_mask);
  Action.sa_flags = Flags;
  sigaction(Signal, &Action, nullptr);
}

} // namespace

void Install_Interrupt_Handler() {
  // No automatic restart: a wait in progress returns at once.
  Install(SIGINT, Record_Interrupt, 0);
  Install(SIGCHLD, Note_Child_Signal, SA_RESTART | SA_NOCLDSTOP);
}

bool Interrupt_Received() {
  return Interrupt_Flag != 0;
}

void Handle_Interrupt() {
  Output::Select_Standard_Error();
  Output::Write_Text_Line("*** Interrupted ***");
  for (pid_t Pid : Running_Children) {
    kill(Pid, SIGINT);
  }
  Makeutl::Exit_Tool(Osint::E_NO_COMPILE);
}

void Check_For_Interrupt() {
  if (Interrupt_Received()) {
    Handle_Interrupt();
  }
}

void Note_Child_Started(pid_t Pid) {
  Running_Children.push_back(Pid);
}

void Note_Child_Ended(pid_t Pid) {
  const auto Found = std::find(Running_Children.begin(), Running_Children.end(), Pid);
  if (Found != Running_Children.end()) {
    Running_Children.erase(Found);
  }
}

pid_t Wait_For_Child(pid_t Pid, bool& Success) {
  Success = false;
  // The interrupt and the end of a child stay pending between the test of
  // the flag and the wait, which sigsuspend then takes atomically.
  sigset_t Blocked;
  sigemptyset(&Blocked);
  sigaddset(&Blocked, SIGINT);
  sigaddset(&Blocked, SIGCHLD);
  sigset_t Previous;
  sigprocmask(SIG_BLOCK, &Blocked, &Previous);
  sigset_t While_Waiting = Previous;
  sigdelset(&While_Waiting, SIGINT);
  sigdelset(&While_Waiting, SIGCHLD);

  pid_t Ended = -1;
  for (;;) {
    if (Interrupt_Received()) {
      sigprocmask(SIG_SETMASK, &Previous, nullptr);
      Handle_Interrupt();
    }
    int Status = 0;
    const pid_t Result = waitpid(Pid, &Status, WNOHANG);
    if (Result > 0) {
      Ended = Result;
      Success = Makeutl::Platform::Ended_Successfully(Status);
      break;
    }
    if (Result < 0 && errno != EINTR) {
      break; // no such child
    }
    if (Result == 0) {
      sigsuspend(&While_Waiting);
    }
  }
  sigprocmask(SIG_SETMASK, &Previous, nullptr);
  if (Ended > 0) {
    Note_Child_Ended(Ended);
  }
  return Ended;
}

bool Run_And_Wait(const std::string& Program, const std::vector<std::string>& Args, int Output_FD,
                  const std::string& Working_Directory) {
  Check_For_Interrupt();
  const pid_t Pid =
      Makeutl::Platform::Non_Blocking_Spawn(Program, Args, Output_FD, Working_Directory);
  if (Pid < 0) {
    return false;
  }
  Note_Child_Started(Pid);
  bool Success = false;
  Wait_For_Child(Pid, Success);
  return Success;
}

} // namespace Make
