// The files a compilation writes: the library information file first, then
// the object, made by the host C compiler from the generated C text. Both
// are written under temporary names and put in place whole; an interrupt
// leaves neither behind.
#pragma once

#include "standin/args.h"

#include <string>

namespace Standin::Objects {

struct Outputs {
  std::string Object;
  std::string Library_Info;
  bool No_Object = false;
  bool Debug = false; // the object carries debugging information
};

// The object named by -o, else the source's base name (with "~<n>" for
// unit n of a multi-unit file) and ".o" in the current directory; the
// library information file beside it, with the same base name.
Outputs Output_Names(const Args::Settings& Settings, const std::string& Source_Simple_Name);

// Writes the files; the exit status (1 and a message when the host C
// compiler or a file operation fails).
int Write(const Outputs& Out, const std::string& Library_Info_Text, const std::string& C_Text,
          const std::string& Source_Name);

// The directory for temporary files: TMPDIR when it names an existing
// directory, else "/tmp".
std::string Temporary_Directory();

} // namespace Standin::Objects
