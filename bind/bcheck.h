// The binder's consistency checks over the whole closure of library files:
// subunits named like units, files written by different library versions,
// sources modified since their dependents were compiled, and the settings
// that every unit of a partition must share. Findings are binder errors,
// warnings under -t ("consistency errors"); only a subunit clash ends the
// run.
#pragma once

#include "core/rident.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Bcheck {

// Posts Msg as an error, or as a warning under -t.
void Consistency_Error(std::string_view Msg);

// The value of 1 to 9 decimal digits; -1 for anything else.
int32_t Parse_Natural(std::string_view Text);

struct Library_Version {
  int32_t Major;
  int32_t Minor;
  bool operator==(const Library_Version&) const = default;
};

// The version of a library version text ("VURL Lib v" followed by the major
// number and optionally '.' and the minor); none when it has no such form.
std::optional<Library_Version> Parse_Library_Version(std::string_view Text);

void Check_Subunit_Names();
void Check_Library_Versions();
void Check_Stamps();
void Check_Partition_Settings();

// Reports, once (Done is set), the first file that has restriction R in
// force, before the files that violate it.
void Report_Restriction_Holder(Rident::Restriction_Id R, bool& Done);

// The name of restriction R in mixed case (No_Abort_Statements).
std::string Restriction_Name(Rident::Restriction_Id R);

} // namespace Bcheck
