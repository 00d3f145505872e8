// Predicates on file names, from their characters alone: whether a file
// belongs to the predefined library or to the implementation's own library.
#pragma once

#include "core/types.h"

#include <string_view>

namespace Fname {

// A file of the predefined library ("a-", "i-", "s-", "ada.", "interfac",
// "system.a" names with a predefined extension); with Renamings_Included the
// renamings of the old library units count too.
bool Is_Predefined_File_Text(std::string_view Name, bool Renamings_Included = true);
bool Is_Predefined_File(Types::Name_Id Name, bool Renamings_Included = true);

// A file of one of the old library units renamed for compatibility: 8 to 12
// characters whose first 8 are one of those units' krunched names.
bool Is_Renaming_File_Text(std::string_view Name);
bool Is_Renaming_File(Types::Name_Id Name);

// A file of the implementation's library: "g-" names, and "vurl" itself,
// with a predefined extension.
bool Is_Vurl_File_Text(std::string_view Name);
bool Is_Vurl_File(Types::Name_Id Name);

// Predefined or the implementation's.
bool Is_Internal_File_Text(std::string_view Name, bool Renamings_Included = true);
bool Is_Internal_File(Types::Name_Id Name, bool Renamings_Included = true);

} // namespace Fname
