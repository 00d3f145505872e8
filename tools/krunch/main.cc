/*
 * Records the arguments, initializes output and host services, then runs Vurlkr.
 */
#include "core/command_line.h"
#include "core/osint.h"
#include "core/output.h"
#include "tools/krunch/vurlkr.h"

int main(int Argc, char** Argv) {
  Command_Line::Set(Argc, Argv);
  Output::Initialize();
  Osint::Initialize();
  Vurlkr::Vurlkr();
}
