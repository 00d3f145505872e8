#include "libinfo/sinput.h"

#include "core/output.h"

namespace Sinput {

void Print_Location(Types::Source_Ptr P) {
  if (P == Types::No_Location) {
    Output::Write_Text("<no location>");
  } else if (P < Types::No_Location) {
    Output::Write_Text("<standard location>");
  } else {
    Output::Write_Integer(P);
  }
}

} // namespace Sinput
