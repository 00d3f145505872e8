/*
 * Runs "cc" with the link arguments and returns its status, a negative one becoming 1.
 */
#include "standin/link.h"

#include "standin/process.h"

namespace Standin::Link {

int Link(const Args::Settings& Settings) {
  const int Status = Process::Run("cc", Settings.Link_Arguments);
  return Status < 0 ? 1 : Status;
}

} // namespace Standin::Link
