// vurlls: lists the units, objects and sources of compiled programs.
#include "core/command_line.h"
#include "core/csets.h"
#include "core/namet.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/snames.h"
#include "core/stringt.h"
#include "core/types.h"
#include "core/uintp.h"
#include "core/urealp.h"
#include "libinfo/ali-util.h"
#include "libinfo/ali.h"
#include "libinfo/sinput.h"
#include "tools/list/vurlls.h"

int main(int Argc, char** Argv) {
  Command_Line::Set(Argc, Argv);
  try {
    Output::Initialize();
    Namet::Initialize();
    Snames::Initialize();
    Csets::Initialize();
    Osint::Initialize();
    Stringt::Initialize();
    Uintp::Initialize();
    Urealp::Initialize();
    Sinput::Initialize();
    ALI::Initialize();
    ALI::Util::Initialize();
    Vurlls::Vurlls();
  } catch (const Types::Unrecoverable_Error&) {
    // The message has been written where the error was found.
    Osint::Stop_Program(Osint::E_FATAL);
  }
}
