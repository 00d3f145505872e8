// vurlname: writes the Source_File_Name pragmas of the units found in
// source directories.
#include "core/command_line.h"
#include "core/namet.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/tempdir.h"
#include "core/types.h"
#include "make/make_util.h"
#include "tools/name/vurlname.h"

int main(int Argc, char** Argv) {
  Command_Line::Set(Argc, Argv);
  try {
    Output::Initialize();
    Namet::Initialize();
    Osint::Initialize();
    Tempdir::Initialize();
    Makeutl::Initialize();
    Vurlname::Vurlname();
  } catch (const Types::Unrecoverable_Error&) {
    // The message has been written where the error was found.
    Osint::Stop_Program(Osint::E_FATAL);
  }
}
