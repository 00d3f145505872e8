// libFuzzer target for vurlbind's command-line scanner. The input, split at
// line feeds and zero bytes, is the argument vector after the command name:
// "--version" and "--help" are looked for, argument files are expanded (the
// target runs in an empty directory of its own, so "@name" names nothing
// unless it leaves it), every argument is scanned and the command line is
// checked as a whole, as the program does before it reads anything. A
// switch that ends the program raises Osint::Program_Stopped here, and the
// next input starts from the same state: the options, the scanner's
// variables, the search paths and the names are all set back first.
#include "bind/bindusg.h"
#include "bind/vurlbind.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"
#include "core/types.h"
#include "options.h"
#include "support.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Text = Fuzz::Text_Of(Data, Size);
  if (Fuzz::Names_Special_File(Text)) {
    return 0;
  }
  static const std::string Directory = [] {
    const std::string Made = Fuzz::Scratch_Directory() + "/bind";
    std::filesystem::create_directory(Made);
    return Made;
  }();
  const Fuzz::Argument_Vector Arguments("vurlbind", Text);
  Fuzz::Restart_Program_Units();
  Vurlbind::Output_File_Name.clear();
  Vurlbind::Mapping_File_Name.reset();
  Vurlbind::Output_File_Name_Taken = false;

  const Fuzz::Directory_Change Here(Directory);
  try {
    Switch::Check_Version_And_Help("VURLBIND", "1995", Bindusg::Print_Usage);
    Vurlbind::Scan_Command_Line();
  } catch (const Osint::Program_Stopped&) {
  } catch (const Types::Unrecoverable_Error&) {
    // The program's main ends with status 4 on this.
  }
  Output::Initialize();
  return 0;
}
