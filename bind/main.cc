// vurlbind: checks the closure of a program's library files and writes the
// main program that elaborates its units in order.
#include "bind/bindgen.h"
#include "bind/osint-b.h"
#include "bind/vurlbind.h"
#include "core/command_line.h"
#include "core/csets.h"
#include "core/fmap.h"
#include "core/fname-uf.h"
#include "core/namet.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/snames.h"
#include "core/stringt.h"
#include "core/targparm.h"
#include "core/types.h"
#include "libinfo/ali-util.h"
#include "libinfo/ali.h"

int main(int Argc, char** Argv) {
  Command_Line::Set(Argc, Argv);
  try {
    Output::Initialize();
    Namet::Initialize();
    Snames::Initialize();
    Csets::Initialize();
    Osint::Initialize();
    Osint::B::Initialize();
    Stringt::Initialize();
    Fmap::Initialize();
    Fname::Uf::Initialize();
    Targparm::Initialize();
    ALI::Initialize();
    ALI::Util::Initialize();
    Bindgen::Initialize_Tables();
    Vurlbind::Vurlbind();
  } catch (const Types::Unrecoverable_Error&) {
    // The message has been written where the error was found.
    Osint::Stop_Program(Osint::E_FATAL);
  }
}
