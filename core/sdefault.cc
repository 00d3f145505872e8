/*
 * Derives the toolchain's compiled-in paths from three macros that the build must define: the
 * install prefix, the target name and the version suffix. The prefix is kept in two forms, a root
 * with no trailing '/' and a prefix with exactly one. Each run-time directory is composed under
 * that prefix, and Osint::Relocate_Default_Path then receives both the prefix and the directory.
 */
#include "core/sdefault.h"

#include "core/osint.h"

#ifndef VURL_TARGET_NAME
#error "VURL_TARGET_NAME must name the target"
#endif
#ifndef VURL_VERSION
#error "VURL_VERSION must give the version suffix"
#endif
#ifndef VURL_PREFIX
#error "VURL_PREFIX must give the install prefix"
#endif

namespace Sdefault {

namespace {

// The configured prefix less any trailing separators ("/" gives "").
constexpr std::string_view Root_Of(std::string_view Prefix) {
  while (!Prefix.empty() && Prefix.back() == '/') {
    Prefix.remove_suffix(1);
  }
  return Prefix;
}

constexpr std::string_view Root = Root_Of(VURL_PREFIX);

// Example: prefix "/usr", target "riscv64-linux-kiv", version "12" and Leaf "adalib/" give
// "/usr/lib/zek-cross/riscv64-linux-kiv/12/adalib/". An empty Leaf keeps the final '/'.
std::string Run_Time_Directory(std::string_view Leaf) {
  std::string Path(Standard_Prefix());
  Path.append("lib/zek-cross/");
  Path.append(Target_Name());
  Path.push_back('/');
  Path.append(Version_Suffix());
  Path.push_back('/');
  Path.append(Leaf);
  return Path;
}

} // namespace

std::string_view Standard_Root() {
  return Root;
}

std::string_view Standard_Prefix() {
  // Built once, on the first call. A prefix of "/" or "//" has an empty root and yields "/".
  static const std::string Prefix = std::string(Root) + "/";
  return Prefix;
}

std::string_view Target_Name() {
  return VURL_TARGET_NAME;
}

std::string_view Version_Suffix() {
  return VURL_VERSION;
}

std::string Default_Include_Directory() {
  return Osint::Relocate_Default_Path(Standard_Prefix(), Run_Time_Directory("adainclude/"));
}

std::string Default_Object_Directory() {
  return Osint::Relocate_Default_Path(Standard_Prefix(), Run_Time_Directory("adalib/"));
}

std::string Default_Search_Prefix() {
  return Osint::Relocate_Default_Path(Standard_Prefix(), Run_Time_Directory(""));
}

std::string Target_Directory_Name() {
  return std::string(Target_Name()) + "/";
}

} // namespace Sdefault
