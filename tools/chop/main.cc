// vurlchop: splits files of several compilation units into one file a unit.
#include "core/command_line.h"
#include "core/namet.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/tempdir.h"
#include "core/types.h"
#include "tools/chop/vurlchop.h"

int main(int Argc, char** Argv) {
  Command_Line::Set(Argc, Argv);
  try {
    Output::Initialize();
    Namet::Initialize();
    Osint::Initialize();
    Tempdir::Initialize();
    Osint::Stop_Program(Vurlchop::Vurlchop() == 0 ? Osint::E_SUCCESS : Osint::E_NO_COMPILE);
  } catch (const Types::Unrecoverable_Error&) {
    // The message has been written where the error was found.
    Osint::Stop_Program(Osint::E_FATAL);
  }
}
