// Interrupts: an interrupt or termination signal is noted, not acted on at
// once; the places where a call waits (a requested delay, a child process)
// look at the note and end the call: the files it was writing are removed,
// the call log is written and the process ends by the same signal, so that
// the one who started it sees it interrupted.
#pragma once

#include <string>

namespace Standin::Signals {

// Installs the handlers.
void Install();

// A signal has arrived.
bool Interrupted();

// The number of the signal that arrived, 0 for none.
int Received_Signal();

// Files that are removed when the call ends by a signal (and by Remove_All).
void Remove_On_Interrupt(const std::string& Path);
void Forget(const std::string& Path);
void Remove_All();

// Ends the call as described above. Only when Interrupted().
[[noreturn]] void Die();

// Sleeps for Milliseconds, ending the call when a signal arrives meanwhile.
void Sleep(int64_t Milliseconds);

} // namespace Standin::Signals
