/*
 * Entry of the program: records the command line, starts the log, installs signal handling and
 * initialises the core units, then parses the arguments and runs the one action they select. A
 * usage error is reported and gives status 1. After the action, output is flushed and an
 * interrupted call ends through Signals::Die instead of returning its status.
 */
#include "standin/driver.h"

#include "core/command_line.h"
#include "core/csets.h"
#include "core/fmap.h"
#include "core/fname-uf.h"
#include "core/namet.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/snames.h"
#include "core/stringt.h"
#include "core/uintp.h"
#include "core/urealp.h"
#include "libinfo/sinput.h"
#include "make/switch-m.h"
#include "standin/args.h"
#include "standin/compile.h"
#include "standin/link.h"
#include "standin/listing.h"
#include "standin/log.h"
#include "standin/messages.h"
#include "standin/signals.h"

namespace Standin::Driver {

namespace {

// Each unit's Initialize comes before its follow-up call, e.g. Snames::Initialize before
// Enter_Preset_Names.
void Initialize_Units() {
  Output::Initialize();
  Namet::Initialize();
  Snames::Initialize();
  Snames::Enter_Preset_Names();
  Csets::Initialize();
  Stringt::Initialize();
  Uintp::Initialize();
  Urealp::Initialize();
  Osint::Initialize();
  Fmap::Initialize();
  Fname::Uf::Initialize();
  Sinput::Initialize();
  Sinput::Reset_Source_Tables();
  Switch::M::Initialize();
}

} // namespace

int Main(int Argc, char** Argv) {
  Command_Line::Set(Argc, Argv);
  Log::Start();
  Signals::Install();
  Initialize_Units();

  Args::Settings Settings;
  try {
    // Parse reads the command line recorded above.
    Settings = Args::Parse();
  } catch (const Args::Usage_Error& E) {
    Messages::Call_Error(E.Message);
    return 1;
  }

  int Status = 0;
  switch (Settings.What) {
  case Args::Action::PRINT_MULTI_DIRECTORY:
    // One run time serves every machine switch.
    if (!Output::Write_All(1, ".\n", 2)) {
      Messages::Call_Error("cannot write on standard output");
      Status = 1;
    }
    break;
  case Args::Action::LIST_UNITS:
    Status = Listing::List_Units(Settings);
    break;
  case Args::Action::COMPILE:
    Status = Compile::Compile(Settings);
    break;
  case Args::Action::LINK:
    Status = Link::Link(Settings);
    break;
  }
  // Flushed before a possible Signals::Die so buffered output is not lost.
  Output::Flush_Buffer();
  // A call that was interrupted ends by the signal, whatever it completed.
  if (Signals::Interrupted()) {
    Signals::Die();
  }
  return Status;
}

} // namespace Standin::Driver
