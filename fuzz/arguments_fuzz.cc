// libFuzzer target for the binder's reader of argument files: every input
// is split into arguments as the text of an "@file".
#include "bind/vurlbind.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  Vurlbind::Split_Argument_Text(Fuzz::Text_Of(Data, Size));
  return 0;
}
