// Directives for the tests of the tools, written as comments in a source
// that the stand-in compiles or lists:
//
//   --!zek sleep=<ms>   the call takes that many milliseconds longer
//   --!zek fail         the call reports an error at the comment and fails
//   --!zek exit <n>     the call ends with exit status n and writes nothing
//
// Delays come first (all of them, in order), then the first failure or exit.
#pragma once

#include "standin/tokens.h"

#include <optional>

namespace Standin::Hooks {

// Performs the directives of the file; the exit status to end with, or none
// to go on.
std::optional<int> Apply(const Tokens::Source& File);

} // namespace Standin::Hooks
