// The build driver's and the cleaner's view of the operating-system
// interface.
#pragma once

#include "core/osint.h"

namespace Osint::M {

// Start-up: the running program is the build driver's kind (MAKE).
void Initialize();

bool Files_Remain();
Types::Name_Id Take_Next_Main_File();
Types::Name_Id Object_Name_For_Library_Info(Types::Name_Id Library_Info);

} // namespace Osint::M
