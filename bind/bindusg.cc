/*
 * Prints the binder's usage text. It writes a header with the command name, then the help shared
 * by all tools, a line for response files, and then the fixed table of switch lines in table
 * order. A file-scope flag makes every call after the first return without writing anything.
 */
#include "bind/bindusg.h"

#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"

#include <string_view>

namespace Bindusg {

namespace {

// Set on the first call and never cleared, so the text appears at most once per run.
bool Already_Printed = false;

// Each entry is printed as one line of its own. Entries that start with spaces only continue the
// switch above them, as with -Es.
constexpr std::string_view Switch_Lines[] = {
    "  -aOdir    Specify library files search path",
    "  -aIdir    Specify source files search path",
    "  -a        Automatically initialize elaboration procedure",
    "  -A        Give list of ALI files in partition",
    "  -A=file   Write ALI file list to named file",
    "  -b        Generate brief messages to stderr even if verbose mode set",
    "  -c        Check only, no generation of binder output file",
    "  -dnn[k|m] Default primary stack size = nn [kilo|mega] bytes",
    "  -Dnn[k|m] Default secondary stack size = nn [kilo|mega] bytes",
    "  -e        Output complete list of elaboration order dependencies",
    "  -Ea       Store tracebacks in exception occurrences",
    "  -Es       Store tracebacks in exception occurrences,",
    "            and enable symbolic tracebacks",
    "  -E        Same as -Ea",
    "  -ffile    Force elaboration order from given file",
    "  -F        Force checking of elaboration Flags",
    "  -G        Generate binder file suitable for Varnoc",
    "  -h        Output this usage (help) information",
    "  -H        Legacy elaboration order model enabled",
    "  -Idir     Specify library and source files search path",
    "  -I-       Don't look for sources & library files in default directory",
    "  -K        Give list of linker options specified for link",
    "  -l        Output chosen elaboration order",
    "  -Lxyz     Library build: adainit/final renamed to xyzinit/final, implies -n",
    "  -mnnn     Limit number of detected errors/warnings to nnn (1-999999)",
    "  -minimal  Generate binder file suitable for space-constrained applications",
    "  -Mxyz     Rename generated main program from main to xyz",
    "  -n        No Ada main program (foreign main routine)",
    "  -nostdinc Don't look for source files in the system default directory",
    "  -nostdlib Don't look for library files in the system default directory",
    "  -o file   Give the output file name (default is b~xxx.adb)",
    "  -O        Give list of objects required for link",
    "  -p        Pessimistic (worst-case) elaboration order",
    "  -P        Generate binder file suitable for Mirkelan",
    "  -Qnnn     Generate nnn default-sized secondary stacks",
    "  -r        List restrictions that could be applied to this partition",
    "  -R        List sources referenced in closure",
    "  -s        Require all source files to be present",
    "  -S??      Sin/lo/hi/xx/ev Initialize_Scalars invalid/low/high/hex/env var",
    "  -static   Link against a static VURL run time",
    "  -shared   Link against a shared VURL run time",
    "  -t        Tolerate time stamp and other consistency errors",
    "  -Tn       Set time slice value to n milliseconds (n >= 0)",
    "  -un       Enable dynamic stack analysis, with n results stored",
    "  -v        Verbose mode. Error messages, header, summary output to stdout",
    "  -Vkey=val Record bind-time variable key with value val",
    "  -wx       Warning mode. (x=s/e for suppress/treat as error)",
    "  -W?       Wide character encoding method (h/u/s/e/8/b)",
    "  -x        Exclude source files (check object consistency only)",
    "  -xdr      Use the XDR protocol for streaming",
    "  -Xnnn     Default exit status value = nnn",
    "  -y        Enable leap seconds",
    "  -z        No main subprogram (zero main)",
    "  -Z        Zero formatting in auxiliary outputs (-e, -K, -l, -R)",
    "  --RTS=dir Specify the default source and object search path",
    "  lfile     Library file names",
};

} // namespace

void Print_Usage() {
  if (Already_Printed) {
    return;
  }
  Already_Printed = true;

  // The command name is written between "Usage: " and the rest of the line, so that it matches
  // however the tool was invoked.
  Output::Write_Text("Usage: ");
  Osint::Write_Command_Name();
  Output::Write_Text_Line(" switches lfile");
  Output::End_Line();
  Switch::Show_Common_Help();
  Output::Write_Text_Line("  @<resp_file> Get arguments from response file");
  Output::End_Line();
  for (const std::string_view Line : Switch_Lines) {
    Output::Write_Text_Line(Line);
  }
}

} // namespace Bindusg
