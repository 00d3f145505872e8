// libFuzzer target for the binder's expansion of argument files, nested
// ones included. The input holds parts separated by zero bytes: the first
// is the command line (one argument a line), the next ones, up to eight,
// become the files "a" to "h" of a directory of the target's own, in which
// the expansion runs; "l" there is a symbolic link to "a". Files can thus
// name each other, themselves and each other through the link, in cycles or
// not. The expansion must end, either with the arguments (none of them
// empty or naming an argument file still) or by stopping the program on a
// file that includes itself (Osint::Program_Stopped here).
#include "bind/vurlbind.h"
#include "core/osint.h"
#include "core/output.h"
#include "options.h"
#include "support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::string_view File_Names[] = {"a", "b", "c", "d", "e", "f", "g", "h"};

// The directory of the files, made once.
const std::string& Files_Directory() {
  static const std::string Directory = [] {
    const std::string Made = Fuzz::Scratch_Directory() + "/args";
    std::filesystem::create_directory(Made);
    std::filesystem::create_symlink("a", Made + "/l");
    return Made;
  }();
  return Directory;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  const std::string_view Text = Fuzz::Text_Of(Data, Size);
  if (Fuzz::Names_Special_File(Text)) {
    return 0;
  }
  std::vector<std::string_view> Parts;
  size_t Start = 0;
  for (;;) {
    const size_t End = Text.find('\0', Start);
    Parts.push_back(Text.substr(Start, End == std::string_view::npos ? End : End - Start));
    if (End == std::string_view::npos) {
      break;
    }
    Start = End + 1;
  }
  const std::string& Directory = Files_Directory();
  for (size_t J = 0; J < std::size(File_Names); ++J) {
    const std::string Path = Directory + "/" + std::string(File_Names[J]);
    if (J + 1 < Parts.size()) {
      Fuzz::Write_File(Path, Parts[J + 1]);
    } else {
      std::filesystem::remove(Path);
    }
  }

  const Fuzz::Argument_Vector Arguments("vurlbind", Parts[0]);
  Fuzz::Restart_Program_Units();
  const Fuzz::Directory_Change Here(Directory);
  try {
    for (const std::string& Argument : Vurlbind::Expanded_Arguments()) {
      if (Argument.empty() || Argument[0] == '@') {
        std::fprintf(stderr, "argument \"%s\" left after the expansion\n", Argument.c_str());
        std::abort();
      }
    }
  } catch (const Osint::Program_Stopped&) {
  }
  Output::Initialize();
  return 0;
}
