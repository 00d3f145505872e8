// The preprocessor's instance of the token scanner: its messages go to the
// tool-style writer.
#include "libinfo/errutil.h"
#include "libinfo/scng.h"
#include "libinfo/sinput.h"
#include "tools/prep/vprep.h"

namespace Vprep::Scanner {

namespace {

struct Prep_Hooks : Scng::Silent_Hooks {
  static void Error_Msg(std::string_view Msg, Types::Source_Ptr Loc) {
    // The scanner gives up on a line too long to scan and raises
    // Unrecoverable_Error: that message must be seen and counted even in a
    // line whose messages are muted, so that the file fails.
    if (Msg == "this line is too long") {
      Errutil::Ignore_All_Errors(false);
      Errutil::Post_Message("this line is longer than 32766 characters", Loc);
      return;
    }
    Errutil::Post_Message(Msg, Loc);
  }
};

using Instance = Scng::Scanner<Prep_Hooks>;

} // namespace

void Configure() {
  Instance::Set_End_Of_Line_As_Token(true);
  Instance::Set_Comment_As_Token(false);
  Instance::Reset_Special_Characters();
  Instance::Set_Special_Character('#');
  Instance::Set_Special_Character('$');
}

void Begin_Source(int32_t Source) {
  Instance::Initialize_Scanner(Source);
}

void Next_Token() {
  Instance::Scan();
}

} // namespace Vprep::Scanner
