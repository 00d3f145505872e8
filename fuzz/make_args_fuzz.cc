// libFuzzer target for vurlmake's command-line scanner. The input, split at
// line feeds and zero bytes, is the argument vector after the command name:
// every argument is scanned as the program scans it, then the command line
// is checked as a whole. A switch that ends the program raises
// Osint::Program_Stopped here, and the next input starts from the same
// state: the options, the driver's switch tables and scanner variables, the
// search paths and the names are all set back first.
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/types.h"
#include "make/make.h"
#include "make/make_util.h"
#include "options.h"
#include "support.h"

namespace {

void Reset_Scanner_State() {
  Make::Do_Compile_Step = true;
  Make::Do_Bind_Step = true;
  Make::Do_Link_Step = true;
  Make::Current_Destination = Make::MAKE;
  Make::Output_File_Name_Taken = false;
  Make::Object_Directory_Taken = false;
  Make::Object_Directory_Path.reset();
  Make::Project_File_Name.reset();
  Make::Project_File_Name_Expected = false;
  Make::Mapping_File_Name.reset();
  Make::Map_File.reset();
  Make::RTS_Specified.reset();
  Make::Main_On_Command_Line = false;
  Make::Unique_Compile = false;
  Make::Usage_Pending = true;
  Make::Machine_Switch_Count = 0;
  Make::Compiler_Name = "zek";
  Make::Binder_Name = "vurlbind";
  Make::Linker_Name = "vurllink";
  Make::Initialize_Tables();
  Makeutl::Mains::Clear_Mains();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Text = Fuzz::Text_Of(Data, Size);
  // "-D" and the search-path switches look directories up.
  if (Fuzz::Names_Special_File(Text)) {
    return 0;
  }
  static const Fuzz::Saved_Options Start_Options = [] {
    Osint::Raise_On_Stop(true);
    Namet::Initialize();
    Osint::Initialize();
    return Fuzz::Saved_Options();
  }();
  Start_Options.Restore();
  const Fuzz::Argument_Vector Arguments("vurlmake", Text);
  Output::Initialize();
  Output::Set_Output_Hook(Fuzz::Discard);
  Namet::Initialize();
  Osint::Initialize();
  Makeutl::Initialize();
  Reset_Scanner_State();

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
