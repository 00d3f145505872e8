// The state of one run of the link driver, shared by the parts of its body.
// Initialize resets all of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Vurllink {

// Command name of the compiler driver, and whether "--ZEK=" replaced it.
inline constinit std::string Compiler_Name;
inline bool Compiler_Is_Default = true;
// Full paths of the compiler driver and of the linker; the linker is the
// compiler driver unless "--LINK=" names another program.
inline constinit std::string Compiler_Program;
inline constinit std::string Linker_Program;
inline bool Linker_Is_Compiler = true;

inline constinit std::optional<std::string> Main_ALI_Name;
inline constinit std::optional<std::string> Executable_Name;
// The simple name of this program without extension: prefixes every message.
inline constinit std::string Tool_Base_Name;

inline bool Compile_Generated_Body = true; // cleared by "-n"
inline bool Verbose_Link = false;          // the first "-v"
inline bool Extra_Verbose_Link = false;    // a later "-v"
inline bool Map_File_Wanted = false;       // "-M"
inline bool Force_Response_File = false;   // "-f"
inline bool Keep_Generated_Files = false;  // the debugging switches

// The growable tables of the run, in the order of the link command where
// they meet there.
inline constinit std::vector<std::string> Zek_Linker_Options;      // "--ZEK=", "--LINK=" words
inline constinit std::vector<std::string> Libpath;                 // "-L" directories of the list
inline constinit std::vector<std::string> Linker_Options;          // command line, "-o", the list
inline constinit std::vector<std::string> Linker_Objects;          // command line, then the list
inline constinit std::vector<std::string> Response_File_Objects;   // for the echo
inline constinit std::vector<std::string> Binder_Options_From_ALI; // "-c", main ALI, fixed
inline constinit std::vector<std::string> Binder_Options;          // command line, "-vurlws"

// The compiler support library switches.
inline constexpr std::string_view Shared_Libzek = "-shared-libzek";
inline constexpr std::string_view Static_Libzek = "-static-libzek";

bool Is_Regular_File(const std::string& Name);

// The response file, once made (empty name before).
std::string_view Response_File_Name();

// Makes the response file with the objects Linker_Objects[First .. Last]
// (0-based, inclusive) and puts the one argument that names it in their
// place; the objects go to Response_File_Objects.
void Make_Response_File(size_t First, size_t Last);

// Deletes the response file if one was made; called at the end of the link
// and on every other way out of the program.
void Delete_Response_File();

} // namespace Vurllink
