// vurl: runs a tool of the toolchain by its command word.
#include "core/command_line.h"
#include "core/namet.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/types.h"
#include "driver/vurlcmd.h"

int main(int Argc, char** Argv) {
  Command_Line::Set(Argc, Argv);
  int Status = 0;
  try {
    Output::Initialize();
    Namet::Initialize();
    Osint::Initialize();
    Status = Vurlcmd::Vurlcmd();
  } catch (const Types::Unrecoverable_Error&) {
    // The message has been written where the error was found.
    Osint::Stop_Program(Osint::E_FATAL);
  }
  Output::Flush_Buffer();
  return Status;
}
