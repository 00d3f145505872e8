// The library information file of a compilation, as text: the lines that
// the tools' reader expects, in its order (V, M, A, P, RN, the units with
// their W, Y, Z and L lines, then the D lines).
#pragma once

#include "core/types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Standin::Ali_Writer {

// A W, Y or Z line.
struct With_Line {
  char Key = 'W';
  std::string Unit_Name; // with its "%s" or "%b"
  std::string Source_File;
  std::string Library_File;
  bool Elaborate = false;
  bool Elaborate_All = false;
};

struct Unit_Lines {
  std::string Unit_Name; // with its "%s" or "%b"
  std::string Source_File;
  uint32_t Version = 0;
  // The two-letter codes of the U line, in the order written.
  std::vector<std::string> Codes;
  std::vector<With_Line> Withs;
  std::vector<std::string> Linker_Options;
};

struct Dependency {
  std::string Source_File;
  Types::Time_Stamp Stamp;
  uint32_t Checksum;
  std::string Subunit_Name; // of a file that holds a subunit, else empty
};

struct Library_Info {
  std::optional<char> Main_Kind; // 'P' or 'F' for a main subprogram
  std::vector<std::string> Arguments;
  bool No_Object = false;
  std::vector<Unit_Lines> Units; // the body first
  std::vector<Dependency> Dependencies;
};

// The whole text, every line ended by a line feed.
std::string Text(const Library_Info& Info);

// The argument of an L line: printable characters as they are, except the
// quotation mark (doubled) and the brace, and every other character as
// {hh} with two upper-case hexadecimal digits.
std::string Linker_Option_Image(const std::string& Option);

} // namespace Standin::Ali_Writer
