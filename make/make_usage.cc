/*
 * Prints the build driver's usage text in a fixed order. First comes a usage line that starts with
 * the running command's name, then a note on file names and the heading for the driver's switches.
 * Next come the common switch help, the lines of Make_Switch_Lines in array order, and last the
 * compiler switch help. The file keeps no state, so Make_Usage can be called at any point and
 * prints the same text each time.
 */
#include "make/make_usage.h"

#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"
#include "make/switch_help.h"

#include <string_view>

namespace {

// Each entry is printed verbatim as one line, in array order. Empty entries become blank lines
// between groups, and the unindented entries act as group headings. The description column is
// lined up by hand with spaces, so a new switch must be padded to match its neighbours.
constexpr std::string_view Make_Switch_Lines[] = {
    "  -a       Consider all files, even readonly ali files",
    "  -b       Bind only",
    "  -B       Build, bind and link full project",
    "  -c       Compile only",
    "  -C       Cache source mappings: invoke compiler with temp mapping file",
    "  -C=mapp  Cache source mappings: invoke compiler with mapping file mapp",
    "  -d       Display compilation progress",
    "  -D dir   Specify dir as the object directory",
    "  -eI      Index of unit in multi-unit source file",
    "  -eL      Follow symbolic links when processing project files",
    "  -eS      Echo commands to stdout instead of stderr",
    "  -f       Force recompilations of non predefined units",
    "  -F       Full project path name in brief error messages",
    "  -i       In place. Replace existing ali file, or put it with source",
    "  -jnum    Use nnn processes to compile",
    "  -k       Keep going after compilation errors",
    "  -l       Link only",
    "  -m       Minimal recompilation",
    "  -M       List object file dependences for Makefile",
    "  -n       Check objects up to date, output next file to compile if not",
    "  -o name  Choose an alternate executable name",
    "  -p       Create missing obj, lib and exec dirs",
    "  -Pproj   Use VURL Project File proj",
    "  -q       Be quiet/terse",
    "  -R       Do not use a run_path_option when linking",
    "  -s       Recompile if compiler switches have changed",
    "  -u       Unique compilation, only compile the given files",
    "  -U       Unique compilation for all sources of all projects",
    "  -v       Display reasons for all (re)compilations",
    "  -vl      Verbose output (low verbosity)",
    "  -vm      Verbose output (medium verbosity)",
    "  -vh      Equivalent to -v (high verbosity)",
    "  -vPx     Specify verbosity when parsing VURL Project Files",
    "  -we      Treat all warnings as errors",
    "  -wn      Normal warning mode (cancels -we/-ws)",
    "  -ws      Suppress all warnings",
    "  -x       Allow compilation of needed units external to the projects",
    "  -Xnm=val Specify an external reference for VURL Project Files",
    "  -z       No main subprogram (zero main)",
    "",
    "  --create-map-file   Create map file mainprog.map",
    "  --create-map-file=mapfile",
    "                      Create map file mapfile",
    "  --keep-temp-files   Keep temporary files",
    "  --ZEK=command       Use this zek command",
    "  --VURLBIND=command  Use this vurlbind command",
    "  --VURLLINK=command  Use this vurllink command",
    "",
    "Project, Source and Library search path switches:",
    "  -aPdir    Add directory dir to project search path",
    "  -aLdir    Skip missing library sources if ali in dir",
    "  -Adir     like -aLdir -aIdir",
    "  -aOdir    Specify library/object files search path",
    "  -aIdir    Specify source files search path",
    "  -Idir     Like -aIdir -aOdir",
    "  -I-       Don't look for sources & library files in the default directory",
    "  -Ldir     Look for program libraries also in dir",
    "  -nostdinc Don't look for sources in the system default directory",
    "  -nostdlib Don't look for library files in the system default directory",
    "  --RTS=dir specify the default source and object search path",
    "  --subdirs=dir real obj/lib/exec dirs are subdirs",
    "  --source-info=file specify a source info file",
    "  --unchecked-shared-lib-imports",
    "            Allow shared libraries to import static libraries",
    "",
    "To pass an arbitrary switch to the Compiler, Binder or Linker:",
    "  -cargs opts   opts are passed to the compiler",
    "  -bargs opts   opts are passed to the binder",
    "  -largs opts   opts are passed to the linker",
    "  -margs opts   opts are passed to vurlmake",
};

} // namespace

// All text goes through Output, so it lands wherever Output currently writes, together with
// anything this program printed before.
void Make_Usage() {
  // Write_Text leaves the line open, so the command name and the synopsis that follow share one
  // line, for example "Usage: vurlmake  opts  name {...}".
  Output::Write_Text("Usage: ");
  Osint::Write_Command_Name();
  Output::Write_Text_Line(
      "  opts  name  {[-cargs opts] [-bargs opts] [-largs opts] [-margs opts]}");
  // Ends a second time after a finished line, which sets the synopsis apart from the note below
  // it.
  Output::End_Line();
  Output::Write_Text_Line(
      "  name is one or more file name from which you can omit the .adb or .ads suffix");
  Output::End_Line();
  Output::Write_Text_Line("vurlmake switches:");
  // The common switches are printed right under the heading, ahead of the driver-specific lines,
  // so both lists read as one block.
  Switch::Show_Common_Help();
  for (std::string_view Line : Make_Switch_Lines) {
    Output::Write_Text_Line(Line);
  }
  // The compiler's switch help comes last, after the section-switch lines that close
  // Make_Switch_Lines.
  Switch_Help::Switch_Help();
}
