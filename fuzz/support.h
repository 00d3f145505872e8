// Small helpers shared by the fuzz targets.
#pragma once

#include "core/command_line.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

// The input as text.
inline std::string_view Text_Of(const uint8_t* Data, size_t Size) {
  return {reinterpret_cast<const char*>(Data), Size};
}

// A scratch directory of this process, made on first use and removed at
// exit, its links resolved.
inline const std::string& Scratch_Directory() {
  static const std::string Directory = [] {
    std::string Pattern = (std::filesystem::temp_directory_path() / "vurl-fuzz-XXXXXX").string();
    if (::mkdtemp(Pattern.data()) == nullptr) {
      std::abort();
    }
    static const std::string Made = std::filesystem::canonical(Pattern).string();
    std::atexit([] { std::filesystem::remove_all(Made); });
    return Made;
  }();
  return Directory;
}

// Writes Contents to the file Path, replacing it.
inline void Write_File(const std::string& Path, std::string_view Contents) {
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  Out.write(Contents.data(), static_cast<std::streamsize>(Contents.size()));
  if (!Out.flush()) {
    std::abort();
  }
}

// Writes Contents to the file Name in the scratch directory; its path.
inline std::string Scratch_File(std::string_view Name, std::string_view Contents) {
  const std::string Path = Scratch_Directory() + "/" + std::string(Name);
  Write_File(Path, Contents);
  return Path;
}

// An output hook that drops everything written.
inline void Discard(std::string_view) {}

// Makes Directory the current one for as long as the object lives.
class Directory_Change {
public:
  explicit Directory_Change(const std::string& Directory) : Old(std::filesystem::current_path()) {
    std::filesystem::current_path(Directory);
  }
  ~Directory_Change() { std::filesystem::current_path(Old); }
  Directory_Change(const Directory_Change&) = delete;
  Directory_Change& operator=(const Directory_Change&) = delete;

private:
  std::filesystem::path Old;
};

// Whether Text names a file under /dev, /proc or /sys: reading one of
// those may never end, so the targets that open files named by their input
// leave such inputs out.
inline bool Names_Special_File(std::string_view Text) {
  for (const std::string_view Root : {"/dev", "/proc", "/sys"}) {
    if (Text.find(Root) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

// The input split into arguments at line feeds and zero bytes (a separator
// at the very end ends the last argument), recorded as the command line
// after the command name Command for as long as the object lives.
class Argument_Vector {
public:
  Argument_Vector(std::string_view Command, std::string_view Text) {
    Arguments.emplace_back(Command);
    size_t Start = 0;
    while (Start < Text.size()) {
      size_t End = Start;
      while (End < Text.size() && Text[End] != '\n' && Text[End] != '\0') {
        ++End;
      }
      Arguments.emplace_back(Text.substr(Start, End - Start));
      Start = End + 1;
    }
    for (const std::string& Argument : Arguments) {
      Pointers.push_back(Argument.c_str());
    }
    Pointers.push_back(nullptr);
    Command_Line::Set(static_cast<int>(Arguments.size()), Pointers.data());
  }
  ~Argument_Vector() { Command_Line::Set(0, nullptr); }
  Argument_Vector(const Argument_Vector&) = delete;
  Argument_Vector& operator=(const Argument_Vector&) = delete;

private:
  std::vector<std::string> Arguments;
  std::vector<const char*> Pointers;
};

} // namespace Fuzz
