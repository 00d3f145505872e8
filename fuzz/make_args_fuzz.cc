// libFuzzer target for vurlmake's command-line scanner. The input, split at
// line feeds and zero bytes, is the argument vector after the command name:
// every argument is scanned as the program scans it, then the command line
// is checked as a whole. A switch that ends the program raises
// Osint::Program_Stopped here, and the next input starts from the same
// state: the options, the driver's switch tables and scanner variables, the
// search paths and the names are all set back first.
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/types.h"
#include "make/make.h"
#include "make/make_util.h"
#include "options.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  // No input is left out: "-D", "--RTS=" and the search-path switches look
  // directories up, and "--RTS=" reads only list files of fixed names in
  // them, so no input makes the scanner read a special file.
  const Fuzz::Argument_Vector Arguments("vurlmake", Fuzz::Text_Of(Data, Size));
  Fuzz::Restart_Program_Units();
  Makeutl::Initialize();
  Make::Reset_Command_Line_State();

  try {
    Make::Scan_Command_Line();
    // "--subdirs" makes the check create its directory: left out.
    if (!Opt::Subdirs) {
      Make::Check_Command_Line();
    }
  } catch (const Osint::Program_Stopped&) {
  } catch (const Types::Unrecoverable_Error&) {
    // The program's main ends with status 4 on this.
  }
  Output::Initialize();
  return 0;
}
