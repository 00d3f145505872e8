/*
 * Out-of-line helpers for the table template: the debug-flag trace written when a table grows, the
 * fatal out-of-memory report, and the factor that scales every table's initial length.
 */
#include "core/table.h"

#include "core/debug.h"
#include "core/opt.h"
#include "core/output.h"

namespace Table_Support {

void Trace_Allocation(const char* Name, int64_t Length) {
  if (!Debug::Debug_Flag_d) {
    return;
  }
  Output::Write_Text("--> Allocating new ");
  Output::Write_Text(Name);
  Output::Write_Text(" table, size = ");
  Output::Write_Integer_64(Length);
  Output::End_Line();
}

void Memory_Exhausted() {
  Output::Select_Standard_Error();
  Output::Write_Text_Line("available memory exhausted");
  Output::Select_Standard_Output();
  throw Types::Unrecoverable_Error();
}

int32_t Size_Factor() {
  return Opt::Table_Size_Factor;
}

} // namespace Table_Support
