// Small helpers shared by the fuzz targets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace Fuzz {

// The input as text.
inline std::string_view Text_Of(const uint8_t* Data, size_t Size) {
  return {reinterpret_cast<const char*>(Data), Size};
}

// Writes Contents to the file Name in a scratch directory of this process
// (made on first use, removed at exit); its path.
inline std::string Scratch_File(std::string_view Name, std::string_view Contents) {
  static const std::string Directory = [] {
    std::string Pattern = (std::filesystem::temp_directory_path() / "vurl-fuzz-XXXXXX").string();
    if (::mkdtemp(Pattern.data()) == nullptr) {
      std::abort();
    }
    static const std::string Made = Pattern;
    std::atexit([] { std::filesystem::remove_all(Made); });
    return Pattern;
  }();
  const std::string Path = Directory + "/" + std::string(Name);
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  Out.write(Contents.data(), static_cast<std::streamsize>(Contents.size()));
  if (!Out.flush()) {
    std::abort();
  }
  return Path;
}

// An output hook that drops everything written.
inline void Discard(std::string_view) {}

} // namespace Fuzz
