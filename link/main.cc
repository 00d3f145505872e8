// vurllink: compiles the generated main program of a bound program and
// links it with the program's objects into an executable.
#include "core/command_line.h"
#include "core/csets.h"
#include "core/namet.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/snames.h"
#include "core/targparm.h"
#include "libinfo/ali.h"
#include "link/vurllink.h"

#include <exception>

int main(int Argc, char** Argv) {
  Command_Line::Set(Argc, Argv);
  try {
    Output::Initialize();
    Namet::Initialize();
    Snames::Initialize();
    Csets::Initialize();
    Osint::Initialize();
    Targparm::Initialize();
    ALI::Initialize();
    Vurllink::Vurllink();
  } catch (const std::exception& E) {
    // Nothing is expected to get here: the messages of the run end it
    // themselves.
    Output::Write_Text_Line(E.what());
    Output::Write_Text_Line("INTERNAL ERROR. Please report");
    Osint::Stop_Program(Osint::E_FATAL);
  }
  Osint::Stop_Program(Osint::E_SUCCESS);
}
