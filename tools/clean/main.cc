// vurlclean: deletes what building a program left behind.
#include "core/command_line.h"
#include "core/csets.h"
#include "core/namet.h"
#include "core/osint-m.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/snames.h"
#include "core/stringt.h"
#include "core/targparm.h"
#include "core/types.h"
#include "libinfo/ali.h"
#include "make/make_util.h"
#include "tools/clean/clean.h"

int main(int Argc, char** Argv) {
  Command_Line::Set(Argc, Argv);
  try {
    Output::Initialize();
    Namet::Initialize();
    Snames::Initialize();
    Csets::Initialize();
    Osint::Initialize();
    Osint::M::Initialize();
    Stringt::Initialize();
    Targparm::Initialize();
    ALI::Initialize();
    Makeutl::Initialize();
    Clean::Run_Cleaner();
  } catch (const Types::Unrecoverable_Error&) {
    // The message has been written where the error was found.
    Osint::Stop_Program(Osint::E_FATAL);
  }
  Osint::Stop_Program(Osint::E_SUCCESS);
}
