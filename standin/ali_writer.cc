/*
 * Builds the library information text in one string: the V, optional M, A, P and RN lines, then
 * for each unit a blank line, its U line, its W, Y or Z lines and its L lines, then a blank line
 * and the D lines. Unit versions and dependency checksums go through Hex_8, and linker options go
 * through Linker_Option_Image.
 */
#include "standin/ali_writer.h"

namespace Standin::Ali_Writer {

namespace {

constexpr char Hex_Lower[] = "0123456789abcdef";
constexpr char Hex_Upper[] = "0123456789ABCDEF";

// Fills the image from the right, four bits at a time, so it is always eight lower-case digits;
// for example, 0x1A2B gives "00001a2b".
std::string Hex_8(uint32_t Value) {
  std::string Image(8, '0');
  for (int J = 7; J >= 0; --J) {
    Image[static_cast<size_t>(J)] = Hex_Lower[Value & 15];
    Value >>= 4;
  }
  return Image;
}

} // namespace

std::string Linker_Option_Image(const std::string& Option) {
  std::string Image;
  for (char C : Option) {
    const auto Code = static_cast<unsigned char>(C);
    if (C == '"') {
      Image += "\"\"";
    } else if (Code >= 32 && Code <= 126 && C != '{') {
      Image += C;
    } else {
      Image += '{';
      // High nibble first, then low; for example, a tab (9) gives {09} and '{' (123) gives {7B}.
      Image += Hex_Upper[Code >> 4];
      Image += Hex_Upper[Code & 15];
      Image += '}';
    }
  }
  return Image;
}

std::string Text(const Library_Info& Info) {
  std::string S = "V \"VURL Lib v12\"\n";
  if (Info.Main_Kind) {
    S += "M ";
    S += *Info.Main_Kind;
    S += " W=b\n";
  }
  for (const std::string& Arg : Info.Arguments) {
    S += "A " + Arg + "\n";
  }
  S += Info.No_Object ? "P NO ZX\n" : "P ZX\n";
  S += "RN\n";

  for (const Unit_Lines& U : Info.Units) {
    S += "\nU " + U.Unit_Name + " " + U.Source_File + " " + Hex_8(U.Version);
    for (const std::string& Code : U.Codes) {
      S += " " + Code;
    }
    S += "\n";
    for (const With_Line& W : U.Withs) {
      S += W.Key;
      S += " " + W.Unit_Name + " " + W.Source_File + " " + W.Library_File;
      if (W.Elaborate) {
        S += " E";
      }
      if (W.Elaborate_All) {
        S += " EA";
      }
      S += "\n";
    }
    for (const std::string& Option : U.Linker_Options) {
      S += "L \"" + Linker_Option_Image(Option) + "\"\n";
    }
  }

  S += "\n";
  for (const Dependency& D : Info.Dependencies) {
    // The subunit name is appended only when it is non-empty.
    S += "D " + D.Source_File + " " + std::string(D.Stamp.View()) + " " + Hex_8(D.Checksum);
    if (!D.Subunit_Name.empty()) {
      S += " " + D.Subunit_Name;
    }
    S += "\n";
  }
  return S;
}

} // namespace Standin::Ali_Writer
