// Finding the sources of units: a unit name goes through the naming scheme
// (mapping file, naming pragmas, patterns) to a file name, the file is found
// on the source search path as the tools find it, and the file is read and
// its units analysed once per call.
#pragma once

#include "standin/tokens.h"
#include "standin/units.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Standin::Closure {

// A source error found while reading a file: already reported, the call
// fails.
struct Source_Failure {};

struct Source_File {
  std::string Simple_Name;
  std::string Path;
  Tokens::Source Text;
  Units::File_Units Units;
};

// Reads and analyses the file at Path (once); none when it cannot be read.
const Source_File* Load(const std::string& Path);

// Reports the first lexical or syntax error of the file, if any, and then
// throws Source_Failure.
void Require_Valid(const Source_File& File);

struct Found_Unit {
  const Source_File* File;
  const Units::Unit* Unit;
  int32_t Index; // of the unit in a file of several, else 0
};

enum class Lookup : uint8_t { FOUND, NO_FILE, NOT_IN_FILE };

struct Lookup_Result {
  Lookup Outcome = Lookup::NO_FILE;
  Found_Unit Found{};
  std::string File_Name; // the file the naming scheme gives
};

// The spec (Body False) or body of the unit with the lower-case expanded
// name Name; Subunit for a subunit's body. The file found must be valid
// (Require_Valid).
Lookup_Result Find(const std::string& Name, bool Body, bool Subunit = false);

// Where the spec or body of a unit is, without reading it: the simple file
// name and the index the naming scheme gives the unit; none when the file
// is not on the source search path.
struct File_Place {
  std::string File_Name;
  int32_t Index;
};
std::optional<File_Place> Place_Of(const std::string& Name, bool Body);

} // namespace Standin::Closure
