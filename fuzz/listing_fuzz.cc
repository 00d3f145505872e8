// libFuzzer target for the reader of the compiler's unit listing shared by
// the splitter and the naming tool: every input is read line by line to its
// end, a line that is not one of the listing's kinds being passed over.
#include "support.h"
#include "tools/chop/vurlchop-listing.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  Vurlchop::Listing::Reader Reader(Fuzz::Text_Of(Data, Size));
  while (!Reader.At_End()) {
    if (!Reader.Read_Line()) {
      Reader.Skip_To_Next_Line();
    }
  }
  return 0;
}
