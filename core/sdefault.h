// The compiled-in facts of the toolchain build: the install prefix, the
// target name, the version suffix, and the run-time directories under the
// prefix. The run-time directories move with the installation.
#pragma once

#include <string>
#include <string_view>

namespace Sdefault {

// The install prefix the programs were built for, without a trailing
// separator ("/usr"); the root of the C-side path translation.
std::string_view Standard_Root();

// The same with its trailing separator ("/usr/"): the prefix that relocation
// replaces.
std::string_view Standard_Prefix();

// The target name ("riscv64-linux-kiv") and the version suffix ("12").
std::string_view Target_Name();
std::string_view Version_Suffix();

// The run-time directories, relocated under the running tool's installation.
std::string Default_Include_Directory(); // <prefix>/lib/zek-cross/<target>/<version>/adainclude/
std::string Default_Object_Directory();  // <prefix>/lib/zek-cross/<target>/<version>/adalib/
std::string Default_Search_Prefix();     // <prefix>/lib/zek-cross/<target>/<version>/

// "riscv64-linux-kiv/", never relocated.
std::string Target_Directory_Name();

} // namespace Sdefault
