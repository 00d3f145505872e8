// libFuzzer target for the preprocessor: its definition files and the
// sources with directives it reads. The first byte of the input chooses the
// switches that change how lines are kept; the rest, up to the first zero
// byte, is a definition file, and what follows that byte is the source
// (without a zero byte the whole rest is the source, with no definitions).
// A definition file with errors stops there, as the tool does.
#include "core/csets.h"
#include "core/err_vars.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/output.h"
#include "core/snames.h"
#include "core/stringt.h"
#include "core/types.h"
#include "core/uintp.h"
#include "libinfo/erroutc.h"
#include "libinfo/errutil.h"
#include "libinfo/sinput-c.h"
#include "libinfo/sinput.h"
#include "support.h"
#include "tools/prep/prep.h"
#include "tools/prep/vprep.h"

namespace {

void Discard_Char(char) {}
void Discard_Line() {}

// Loads Text as the file Name and sets the scanner on it; false when it
// cannot be loaded.
bool Begin(std::string_view Name, std::string_view Text) {
  Errutil::Start_Messages();
  const Sinput::Source_File_Number S = Sinput::C::Load_File(Fuzz::Scratch_File(Name, Text));
  if (S == Sinput::No_Source_File) {
    return false;
  }
  Sinput::Main_File_Number = S;
  Vprep::Scanner::Begin_Source(S);
  return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  if (Size == 0) {
    return 0;
  }
  const uint8_t Switches = Data[0];
  Vprep::Keep_Inactive_Lines = (Switches & 1) != 0;
  Vprep::Blank_Removed_Lines = (Switches & 2) != 0;
  Vprep::Comment_Removed_Lines = (Switches & 4) != 0;
  Vprep::Undefined_Symbols_False = (Switches & 8) != 0 || Vprep::Keep_Inactive_Lines;
  Vprep::Substitute_In_Comments = (Switches & 16) != 0;

  // The units whose tables only grow start once: the engine keeps the
  // strings of True and False for the whole run, as the tool does.
  static const bool Started = [] {
    Namet::Initialize();
    Snames::Initialize();
    Snames::Enter_Preset_Names();
    Csets::Initialize();
    Stringt::Initialize();
    Uintp::Initialize();
    Prep::Initialize_True_False();
    Prep::Set_Callbacks(Errutil::Post_Message, Vprep::Scanner::Next_Token,
                        Errutil::Ignore_All_Errors, Discard_Char, Discard_Line);
    Vprep::Scanner::Configure();
    return true;
  }();
  (void)Started;
  Output::Initialize();
  Output::Set_Output_Hook(Fuzz::Discard);
  Sinput::Initialize();
  Sinput::Reset_Source_Tables();
  Erroutc::Initialize();
  Prep::Initialize_Symbol_Table();
  Prep::Initialize_Engine();

  const std::string_view Rest = Fuzz::Text_Of(Data + 1, Size - 1);
  const size_t Split = Rest.find('\0');
  bool Defined = true;
  if (Split != std::string_view::npos) {
    Defined = Begin("prep.def", Rest.substr(0, Split));
    if (Defined) {
      Opt::Symbols_In_Comments = false;
      try {
        Prep::Parse_Definition_File();
      } catch (const Types::Unrecoverable_Error&) {
      }
      Defined = Err_Vars::Total_Errors == 0;
    }
  }
  const std::string_view Source = Split == std::string_view::npos ? Rest : Rest.substr(Split + 1);
  if (Defined && Begin("source.adb", Source)) {
    Opt::Symbols_In_Comments = Vprep::Substitute_In_Comments;
    try {
      Prep::Process_Source_Lines();
    } catch (const Types::Unrecoverable_Error&) {
    }
  }
  Opt::Symbols_In_Comments = false;
  Sinput::Free_All_Sources();
  Output::Initialize();
  return 0;
}
