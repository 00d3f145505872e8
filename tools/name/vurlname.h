// The naming tool: finds the Ada sources of directories by file-name
// patterns, asks the compiler which units each file holds, and writes a
// configuration pragmas file with one Source_File_Name pragma per unit.
//
// The unit's body is split by concern: vurlname.cc (the run, the end of the
// arguments and the hand-off to the project tool), vurlname-command_line.cc
// (the argument scan and the usage text) and vurlname-scan.cc (the scan of
// the directories, the compiler runs and the pragma file).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vurlname {

// One switch section of the command line (sections are separated by
// "--and").
struct Section_Data {
  std::vector<std::string> Directories;
  std::vector<std::string> Name_Patterns;
  std::vector<std::string> Excluded_Patterns;
  std::vector<std::string> Foreign_Patterns;
};

// The state of the run.
struct Run_State {
  std::vector<Section_Data> Arguments; // the current section is the last
  std::vector<std::string> Preprocessor_Switches;
  std::string Configuration_File_Path = "vurl.adc";
  bool File_Given = false;
  bool Project_Mode = false;
  bool Usage_Requested = false;
  bool Usage_Written = false;
  bool Banner_Written = false;
  bool Very_Verbose = false;
  bool No_Backup = false;
};

inline Run_State State;

// One unit found, or a foreign source (no unit name).
struct Source_Entry {
  std::string File_Name;
  std::optional<std::string> Unit_Name;
  int32_t Index = 0; // 1 .. n in a file of n > 1 units
  bool Spec = false;
};

inline std::vector<Source_Entry> Sources;

void Print_Usage();

// "try "<command> --help" for more information." on standard error.
void Print_Try_Help();

// Reads the arguments into State. Fatal errors end the run.
void Scan_Arguments();

// Validates a pattern; a pattern the matcher rejects ends the run.
void Compile_Glob_Pattern(std::string_view Pattern);

// Scans the directories of every section and writes the pragma file.
[[noreturn]] void Scan_And_Write();

// The main procedure.
[[noreturn]] void Vurlname();

} // namespace Vurlname
