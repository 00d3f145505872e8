// What the driver tells the tool it starts through its environment (its own
// command line, and its directory in front of PATH), and the target switch
// drawn from its command name.
#include "core/command_line.h"
#include "core/osint.h"
#include "core/sdefault.h"
#include "driver/vurlcmd.h"
#include "make/make_util-platform.h"

#include <cstdlib>

namespace Vurlcmd {

namespace {

constexpr const char* Command_Line_Variable = "VURL_DRIVER_COMMAND_LINE";

// The longest single string the system passes to a new program, its
// terminating NUL included.
constexpr size_t Environment_String_Limit = 128 * 1024;

constexpr std::string_view Target_Separator_And_Word = "-vurl";

} // namespace

std::optional<std::string> Target_Switch(std::string_view Command_Simple_Name) {
  const std::string Version_Suffix = "-" + std::string(Sdefault::Version_Suffix());
  if (Command_Simple_Name.ends_with(Version_Suffix)) {
    Command_Simple_Name.remove_suffix(Version_Suffix.size());
  }
  if (!Command_Simple_Name.ends_with(Target_Separator_And_Word) ||
      Command_Simple_Name.size() == Target_Separator_And_Word.size()) {
    return std::nullopt;
  }
  Command_Simple_Name.remove_suffix(Target_Separator_And_Word.size());
  return "--target=" + std::string(Command_Simple_Name);
}

void Export_Command_Line() {
  std::string Line(Command_Line::Command_Name());
  for (int J = 1; J <= Command_Line::Argument_Count(); ++J) {
    Line += ' ';
    Line += Command_Line::Argument(J);
  }
  // "NAME=", the value and its NUL make one environment string.
  if (std::char_traits<char>::length(Command_Line_Variable) + 1 + Line.size() + 1 >
      Environment_String_Limit) {
    unsetenv(Command_Line_Variable);
  } else {
    setenv(Command_Line_Variable, Line.c_str(), 1);
  }
}

void Put_Command_Directory_On_Path() {
  const std::string_view Command = Command_Line::Command_Name();
  const std::string_view Directory = Makeutl::Platform::Directory_Of(Command);
  if (Directory.empty()) {
    return;
  }
  Makeutl::Platform::Put_Directory_In_Front_Of_Path(
      Makeutl::Platform::Normalize_Pathname(Directory, true));
}

} // namespace Vurlcmd
