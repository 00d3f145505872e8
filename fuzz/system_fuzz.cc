// libFuzzer target for the reader of target parameters: every input is read
// as the text of the system package, with the handlers of a binder (none)
// and of a client that records the restrictions it names; an input that is
// not formatted as expected ends in Unrecoverable_Error.
#include "core/csets.h"
#include "core/namet.h"
#include "core/output.h"
#include "core/targparm.h"
#include "core/types.h"
#include "support.h"

#include <string>

namespace {

Types::Node_Id Make_Identifier(std::string_view) {
  return 1;
}
Types::Node_Id Make_Selected_Component(Types::Node_Id, Types::Node_Id) {
  return 1;
}
void Set_No_Dependence(Types::Node_Id) {}
bool Accept(Types::Name_Id, Types::Source_Ptr) {
  return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  Output::Initialize();
  Output::Set_Output_Hook(Fuzz::Discard);
  Namet::Initialize();
  Csets::Initialize();
  const std::string Text = std::string(Fuzz::Text_Of(Data, Size)) + '\x1a';
  Targparm::Handlers Recording;
  Recording.Make_Identifier = Make_Identifier;
  Recording.Make_Selected_Component = Make_Selected_Component;
  Recording.Set_No_Dependence = Set_No_Dependence;
  Recording.Set_No_Specification_Of_Aspect = Accept;
  Recording.Set_No_Use_Of_Attribute = Accept;
  Recording.Set_No_Use_Of_Pragma = Accept;
  for (const Targparm::Handlers& With : {Targparm::Handlers{}, Recording}) {
    Targparm::Initialize();
    try {
      Targparm::Parse_System_Spec(Text, 0, With);
    } catch (const Types::Unrecoverable_Error&) {
    }
  }
  Targparm::Initialize();
  Output::Initialize();
  return 0;
}
