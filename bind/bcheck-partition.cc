// The settings that every unit of a partition must share.
#include "bind/bcheck.h"

namespace Bcheck {

void Check_Partition_Settings() {}

void Report_Restriction_Holder(Rident::Restriction_Id R, bool& Done) {}

} // namespace Bcheck
