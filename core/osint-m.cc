/*
 * Forwards the build driver's calls to the general interface, after Initialize marks the running
 * program as MAKE.
 */
#include "core/osint-m.h"

namespace Osint::M {

void Initialize() {
  Set_Program(MAKE);
}

bool Files_Remain() {
  return Osint::Files_Remain();
}

Types::Name_Id Take_Next_Main_File() {
  return Osint::Take_Next_Main_File();
}

Types::Name_Id Object_Name_For_Library_Info(Types::Name_Id Library_Info) {
  return Osint::Object_Name_For_Library_Info(Library_Info);
}

} // namespace Osint::M
