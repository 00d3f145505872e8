// vurlprep: the conditional-compilation preprocessor.
#include "core/command_line.h"
#include "core/csets.h"
#include "core/namet.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/snames.h"
#include "core/stringt.h"
#include "core/types.h"
#include "core/uintp.h"
#include "libinfo/erroutc.h"
#include "libinfo/errutil.h"
#include "libinfo/sinput.h"
#include "tools/prep/prep.h"
#include "tools/prep/vprep.h"

// Records the arguments before anything else, so later code can read them through Command_Line;
// any Unrecoverable_Error raised while the tables are set up or during the run ends the program
// with the fatal status, its message already written where the error was found.
int main(int Argc, char** Argv) {
  Command_Line::Set(Argc, Argv);
  try {
    Output::Initialize();
    Namet::Initialize();
    Snames::Initialize();
    Snames::Enter_Preset_Names();
    Csets::Initialize();
    Osint::Initialize();
    Stringt::Initialize();
    Uintp::Initialize();
    Sinput::Initialize();
    Sinput::Reset_Source_Tables();
    Erroutc::Initialize();
    Errutil::Start_Messages();
    Prep::Initialize_Symbol_Table();
    Prep::Initialize_Engine();
    // Does the whole preprocessing run; main returns normally only when this call returns.
    Vprep::Run_Preprocessor_Tool();
  } catch (const Types::Unrecoverable_Error&) {
    // The message has been written where the error was found.
    Osint::Stop_Program(Osint::E_FATAL);
  }
}
