// The command line of the stand-in compiler driver: what it is asked to do
// (compile one source, list the units of a file, answer the multilib query,
// or link) and the switches that shape it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Standin::Args {

enum class Action : uint8_t {
  COMPILE,               // -c (or -S): one source to a library information file and an object
  LIST_UNITS,            // -vurls with -vurlu: the unit listing on standard output
  PRINT_MULTI_DIRECTORY, // -print-multi-directory
  LINK                   // anything else: objects and options to an executable
};

struct Settings {
  Action What = Action::LINK;

  // Compiling and listing.
  std::string Source;                      // the one source file, as given
  std::optional<std::string> Object;       // -o
  std::vector<std::string> Include_Dirs;   // -I<dir>, in order
  bool Look_In_Source_Directory = true;    // cleared by -I-
  bool No_Default_Source_Dirs = false;     // -nostdinc
  std::optional<std::string> Run_Time;     // --RTS=<dir>
  std::optional<std::string> Mapping_File; // -vurlem=<file>
  std::vector<std::string> Config_Files;   // -vurlec=<file>
  int32_t Unit_Index = 0;                  // -vurleI<n>: unit n of a multi-unit file
  bool Syntax_Only = false;                // -vurls: check, write nothing
  bool Semantics_Only = false;             // -vurlc: library information, no object
  bool Assembly_Only = false;              // -S: no object
  bool List_Units = false;                 // -vurlu
  int32_t Krunch_Length = 0;               // -vurlk<n>, 0 for none
  bool Read_Config_File = true;            // cleared by -vurlA: no vurl.adc
  // The switches as given, less those that only steer this one call (the
  // source, object, index, search and mapping switches and the markers
  // that the build driver adds): what the library information file
  // records, once each is split into elementary switches.
  std::vector<std::string> Compiler_Switches;

  // Linking: the arguments for the host linker, in order.
  std::vector<std::string> Link_Arguments;
};

// A command-line error: the message, without the program name.
struct Usage_Error {
  std::string Message;
};

// Reads the arguments of the running command (Command_Line). Throws
// Usage_Error.
Settings Parse();

// The same on a given argument list (argument 0 not included).
Settings Parse(const std::vector<std::string>& Arguments);

} // namespace Standin::Args
