// vurlmake: compiles a program in dependency order, then binds and links
// it.
#include "core/command_line.h"
#include "core/csets.h"
#include "core/fmap.h"
#include "core/fname-uf.h"
#include "core/namet.h"
#include "core/osint-m.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/snames.h"
#include "core/stringt.h"
#include "core/targparm.h"
#include "core/tempdir.h"
#include "core/types.h"
#include "libinfo/ali.h"
#include "make/make.h"
#include "make/make_util.h"
#include "make/switch-m.h"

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
    Fmap::Initialize();
    Fname::Uf::Initialize();
    Targparm::Initialize();
    Tempdir::Initialize();
    ALI::Initialize();
    Makeutl::Initialize();
    Switch::M::Initialize();
    Make::Elaborate_Make();
    Make::Build_Programs();
  } catch (const Types::Unrecoverable_Error&) {
    // The message has been written where the error was found.
    Osint::Stop_Program(Osint::E_FATAL);
  }
}
