#include "tools/name/vurlname.h"

#include "core/command_line.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"
#include "core/vurlvsn.h"
#include "make/make_util-platform.h"
#include "make/make_util.h"

namespace Vurlname {

namespace {

constexpr std::string_view Tool_Word = "vurlname";

// The "--target=" argument for the project tool: the command's simple name
// less an optional version suffix must be a target prefix and the tool word
// (at least two characters of prefix); the prefix without its final "-".
std::optional<std::string> Target_Argument() {
  std::string Name = Osint::Command_Simple_Name();
  if (Name.ends_with("-12")) {
    Name.resize(Name.size() - 3);
  }
  if (Name.size() < Tool_Word.size() + 2 || !Name.ends_with(Tool_Word)) {
    return std::nullopt;
  }
  return "--target=" + Name.substr(0, Name.size() - Tool_Word.size() - 1);
}

// Runs "vprname" with the run's arguments and ends with 0 when it
// succeeds, 5 otherwise.
[[noreturn]] void Hand_Off_To_Project_Tool() {
  const std::optional<std::string> Tool = Makeutl::Platform::Locate_Exec_On_Path("vprname");
  if (!Tool) {
    Makeutl::Fail_Tool("project files are no longer supported by vurlname; use vprname instead");
  }
  std::vector<std::string> Arguments;
  if (std::optional<std::string> Target = Target_Argument()) {
    Arguments.push_back(std::move(*Target));
  }
  for (int N = 1; N <= Command_Line::Argument_Count(); ++N) {
    Arguments.emplace_back(Command_Line::Argument(N));
  }
  const bool Succeeded =
      Makeutl::Platform::Wait_For_Success(Makeutl::Platform::Non_Blocking_Spawn(*Tool, Arguments));
  Osint::Stop_Program(Succeeded ? Osint::E_SUCCESS : Osint::E_ERRORS);
}

} // namespace

void Vurlname() {
  Makeutl::Platform::Put_Command_Directory_On_Path();
  State = Run_State();
  State.Arguments.emplace_back();
  Sources.clear();

  Switch::Check_Version_And_Help("VURLNAME", "2001", Print_Usage);
  Scan_Arguments();

  if (State.Project_Mode) {
    Hand_Off_To_Project_Tool();
  }
  if (Opt::Verbose_Output && !State.Banner_Written) {
    Output::Write_Text_Line("");
    Switch::Show_Version("VURLNAME", "2001", Vurlvsn::Version_Text);
    State.Banner_Written = true;
  }
  if (State.Usage_Requested) {
    Print_Usage();
  }

  // Nothing to look for: with no argument at all the usage text, after a
  // request for help nothing more; otherwise the hint, and the run fails.
  Section_Data& Last = State.Arguments.back();
  if (Last.Name_Patterns.empty() && Last.Foreign_Patterns.empty()) {
    if (Command_Line::Argument_Count() == 0) {
      Print_Usage();
    }
    if (State.Usage_Written) {
      Osint::Stop_Program(Osint::E_SUCCESS);
    }
    Print_Try_Help();
    Osint::Stop_Program(Osint::E_FATAL);
  }
  if (Last.Directories.empty()) {
    Last.Directories.emplace_back(".");
  }
  Scan_And_Write();
}

} // namespace Vurlname
