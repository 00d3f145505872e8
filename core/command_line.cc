/*
 * Keeps main's argument count and vector in two file-scope variables set by Set, and answers every
 * query from them without copying the strings.
 */
#include "core/command_line.h"

#include "core/types.h"

namespace Command_Line {

namespace {

int Count = 0;
const char* const* Vector = nullptr;

} // namespace

void Set(int Argc, const char* const* Argv) {
  Count = Argc;
  Vector = Argv;
}

int Argument_Count() {
  // A count of 0, when not even a command name was passed, gives 0 rather than -1.
  return Count > 0 ? Count - 1 : 0;
}

std::string_view Argument(int N) {
  VURL_CHECK(N >= 1 && N <= Argument_Count(), "command_line");
  return Vector[N] == nullptr ? std::string_view() : std::string_view(Vector[N]);
}

std::string_view Command_Name() {
  if (Count < 1 || Vector[0] == nullptr) {
    return {};
  }
  return Vector[0];
}

} // namespace Command_Line
