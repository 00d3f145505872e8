/*
 * Notes the first SIGINT or SIGTERM in a flag instead of acting on it, and keeps a list of files
 * to unlink. Waiting code checks the flag through Interrupted or Sleep. Die then removes the
 * listed files, writes the log, restores the default action and raises the noted signal again, so
 * the process ends by that signal.
 */
#include "standin/signals.h"

#include "standin/log.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace Standin::Signals {

namespace {

volatile sig_atomic_t Signal_Number = 0;

std::vector<std::string>& Files() {
  static std::vector<std::string> List;
  return List;
}

extern "C" void Note_Signal(int Sig) {
  // Only the first signal is kept; a later one does not overwrite it, so Die raises the first
  // again.
  if (Signal_Number == 0) {
    Signal_Number = Sig;
  }
}

} // namespace

void Install() {
  struct sigaction Action {};
  Action.sa_handler = Note_Signal;
  sigemptyset(&Action.sa_mask);
  // No SA_RESTART: a wait or a delay returns early so that the note is seen.
  Action.sa_flags = 0;
  sigaction(SIGINT, &Action, nullptr);
  sigaction(SIGTERM, &Action, nullptr);
}

bool Interrupted() {
  return Signal_Number != 0;
}

int Received_Signal() {
  return Signal_Number;
}

void Remove_On_Interrupt(const std::string& Path) {
  Files().push_back(Path);
}

void Forget(const std::string& Path) {
  auto& List = Files();
  List.erase(std::remove(List.begin(), List.end(), Path), List.end());
}

void Remove_All() {
  for (const std::string& Path : Files()) {
    unlink(Path.c_str());
  }
  Files().clear();
}

void Die() {
  // Falls back to SIGINT when no signal was noted, so the process still ends by a signal.
  const int Sig = Signal_Number == 0 ? SIGINT : static_cast<int>(Signal_Number);
  Remove_All();
  Log::Write_Line();
  signal(Sig, SIG_DFL);
  raise(Sig);
  // Reached only if the raised signal did not end the process; for example, SIGINT (2) gives
  // status 130.
  _exit(128 + Sig);
}

void Sleep(int64_t Milliseconds) {
  timespec Left{static_cast<time_t>(Milliseconds / 1000),
                static_cast<long>(Milliseconds % 1000) * 1'000'000};
  // nanosleep writes the time still left back into Left, so a retry after EINTR sleeps only the
  // rest; the loop stops once the sleep finishes, on any other error, or when a signal has been
  // noted.
  while (!Interrupted() && nanosleep(&Left, &Left) != 0 && errno == EINTR) {
  }
  if (Interrupted()) {
    Die();
  }
}

} // namespace Standin::Signals
