// libFuzzer target for the reader of the binder's forced elaboration-order
// file: every input is walked unit name by unit name to its end.
#include "core/namet.h"
#include "libinfo/butil.h"
#include "support.h"

#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  Namet::Initialize();
  Butil::Forced_Unit_Iterator Iter;
  Iter.Text = std::make_shared<const std::string>(Fuzz::Text_Of(Data, Size));
  Butil::Scan_Next_Unit_Name(Iter);
  while (Butil::Has_Next_Forced_Unit(Iter)) {
    Types::Name_Id Unit = Types::No_Name;
    int32_t Line = 0;
    Butil::Next_Forced_Unit(Iter, Unit, Line);
  }
  return 0;
}
