// The main procedure of the command driver.
#include "driver/vurlcmd.h"

#include "core/command_line.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"
#include "make/make_util-platform.h"
#include "make/switch_help.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Vurlcmd {

namespace {

// The exit status of the driver's own failures to find what it must run.
constexpr Osint::Exit_Status_Code Not_Run = Osint::E_NO_COMPILE; // status 1

// The whole text of the file Name; none when it cannot be opened or read.
std::optional<std::string> Read_Whole_File(const std::string& Name) {
  // Opened with O_CLOEXEC so the descriptor would not pass to a program started by exec. Any open
  // failure gives none, and the caller prints the message.
  const int FD = open(Name.c_str(), O_RDONLY | O_CLOEXEC);
  if (FD < 0) {
    return std::nullopt;
  }
  std::string Text;
  // The text grows by appending each chunk of up to 64 KiB, so a file of any size is read whole.
  char Buffer[65536];
  while (true) {
    const ssize_t Count = read(FD, Buffer, sizeof Buffer);
    // A read interrupted by a signal is retried. Any other negative count closes the descriptor
    // and gives none.
    if (Count < 0 && errno == EINTR) {
      continue;
    }
    if (Count < 0) {
      close(FD);
      return std::nullopt;
    }
    // A zero count is end of file, and the only way out of the loop with a result.
    if (Count == 0) {
      break;
    }
    Text.append(Buffer, static_cast<size_t>(Count));
  }
  close(FD);
  return Text;
}

// Appends each non-empty line of the argument file Name, whole, to the
// user's arguments.
void Expand_Argument_File(std::string_view Name) {
  const std::optional<std::string> Text = Read_Whole_File(std::string(Name));
  // Stop_Program ends the driver with status 1 here, so nothing below runs on an unreadable file.
  if (!Text) {
    Output::Write_Text("Cannot open argument file \"");
    Output::Write_Text(Name);
    Output::Write_Character('"');
    Output::End_Line();
    Osint::Stop_Program(Not_Run);
  }
  // Lines are split at line feeds only. Blanks and a trailing carriage return stay in the
  // argument, and a line starting with "@" is added as is, not expanded again.
  std::string_view Rest = *Text;
  while (!Rest.empty()) {
    const size_t End = Rest.find('\n');
    const std::string_view Line = Rest.substr(0, End);
    if (!Line.empty()) {
      Add_Switch(Last_Switches, Line);
    }
    // With no line feed left, End is npos and the whole rest is consumed, which ends the loop.
    // Example: "a\n\nb" adds "a", skips the empty line, then adds "b".
    Rest.remove_prefix(End == std::string_view::npos ? Rest.size() : End + 1);
  }
}

// Only the user's arguments are searched, and the table is indexed from 1. Any argument starting
// with "-P", as "-Pprj" or a bare "-P", counts as a project file.
bool Project_File_Given() {
  for (int32_t J = 1; J <= Last_Switches.Last(); ++J) {
    if (std::string_view(Last_Switches[J]).starts_with("-P")) {
      return true;
    }
  }
  return false;
}

bool Found_On_Path(std::string_view Program) {
  return Makeutl::Platform::Locate_Exec_On_Path(Program).has_value();
}

void Add_Target_Switch() {
  // Example: a driver named "x86-linux-vurl" adds "--target=x86-linux" to First_Switches. A plain
  // "vurl" adds nothing.
  if (const std::optional<std::string> Target = Target_Switch(Osint::Command_Simple_Name())) {
    Add_Switch(First_Switches, *Target);
  }
}

// The program to start for Command, with the switches its choice adds: a
// project file hands the build commands to the project builder and the
// clean, list and name commands to the project tools, when installed.
std::string Choose_Program(Command_Kind Command) {
  const Tool_Command& Entry = Command_Entry(Command);
  // Programs not named as siblings return their base name whatever the arguments, so a project
  // file never redirects them.
  if (Entry.Naming != SIBLING) {
    if (Entry.Naming == BASE_AND_TARGET) {
      Add_Target_Switch();
    }
    return std::string(Entry.Program_Base);
  }

  std::string Program = Program_Of(Command);
  if (!Project_File_Given()) {
    return Program;
  }
  switch (Command) {
  case BIND:
  case COMPILE:
  case LINK:
  case MAKE:
    // The build commands go to vprbuild only when it is on PATH. Bind and link add "-b" or "-l" to
    // pick that step, while compile and make add no step switch.
    if (Found_On_Path("vprbuild")) {
      if (Command == BIND) {
        Add_Switch(First_Switches, "-b");
      } else if (Command == LINK) {
        Add_Switch(First_Switches, "-l");
      }
      Add_Target_Switch();
      return "vprbuild";
    }
    // Without vprbuild, bind and link with a project file stop with an error. Compile and make
    // fall through to their own program.
    if (Command == BIND) {
      Osint::Stop_With_Error("'vurl bind -P' is no longer supported; use 'vprbuild -b' instead.");
    }
    if (Command == LINK) {
      Osint::Stop_With_Error("'vurl Link -P' is no longer supported; use 'vprbuild -l' instead.");
    }
    break;
  case CLEAN:
  case LIST:
  case NAME: {
    const std::string_view Project_Tool = Command == CLEAN  ? "vprclean"
                                          : Command == LIST ? "vprls"
                                                            : "vprname";
    // When the project tool is not on PATH, the command's own program runs, with the project
    // switch passed through.
    if (Found_On_Path(Project_Tool)) {
      Add_Target_Switch();
      return std::string(Project_Tool);
    }
    break;
  }
  default:
    break;
  }
  return Program;
}

// Starts Program with Args and waits for it: its exit status, or 128 and
// the signal number when a signal ended it.
int Run(const std::string& Program, const std::vector<std::string>& Args) {
  const pid_t Pid = Makeutl::Platform::Non_Blocking_Spawn(Program, Args);
  // A negative pid means the spawn failed, which ends the driver with status 1.
  if (Pid < 0) {
    Output::Write_Text_Line("could not start " + Program);
    Osint::Stop_Program(Not_Run);
  }
  int Status = 0;
  // The wait is retried after a signal interruption, since otherwise the tool's status would be
  // lost.
  while (waitpid(Pid, &Status, 0) < 0) {
    if (errno != EINTR) {
      Output::Write_Text_Line("could not wait for " + Program);
      Osint::Stop_Program(Not_Run);
    }
  }
  // Example: a tool killed by signal 9 yields 137. A normal exit yields its status, 0 to 255.
  if (WIFSIGNALED(Status)) {
    return 128 + WTERMSIG(Status);
  }
  return WEXITSTATUS(Status);
}

} // namespace

int Vurlcmd() {
  Output::Select_Standard_Error();
  First_Switches.Init();
  Last_Switches.Init();

  // Both run before anything can end the driver, so any tool started later inherits the exported
  // line and the changed PATH.
  Export_Command_Line();
  Put_Command_Directory_On_Path();
  Switch::Check_Version_And_Help("vurl", "1996", Print_Command_List);

  const int Count = Command_Line::Argument_Count();
  int Next = 1;
  bool Verbose = false;
  // Only leading "-v" and "-dn" belong to the driver, and "-dn" is accepted and ignored. Example:
  // "vurl -v -dn make x" leaves Next at 3, on "make".
  for (; Next <= Count; ++Next) {
    const std::string_view Arg = Command_Line::Argument(Next);
    if (Arg == "-v") {
      Verbose = true;
    } else if (Arg != "-dn") {
      break;
    }
  }

  if (Next > Count) {
    Print_Command_List();
    Output::End_Line();
    Switch::Write_Bug_Report_Line();
    return 0;
  }

  if (Command_Line::Argument(Next) == "--help-ada") {
    Switch_Help::Switch_Help();
    return 0;
  }

  const std::string_view Word = Command_Line::Argument(Next);
  const std::optional<Command_Kind> Command = Command_Of_Word(Word);
  if (!Command) {
    Print_Command_List();
    Osint::Stop_With_Error("unknown command: " + std::string(Word));
  }

  // A bare "@" expands an empty file name, whose open fails and stops the driver.
  for (++Next; Next <= Count; ++Next) {
    const std::string_view Arg = Command_Line::Argument(Next);
    if (Arg.starts_with('@')) {
      Expand_Argument_File(Arg.substr(1));
    } else {
      Add_Switch(Last_Switches, Arg);
    }
  }

  // Choose_Program may add switches to First_Switches before the fixed switches below, so the
  // target, "-b" and "-l" come first in the tool's arguments.
  const std::string Program = Choose_Program(*Command);
  const std::optional<std::string> Full_Path = Makeutl::Platform::Locate_Exec_On_Path(Program);
  if (!Full_Path) {
    Output::Write_Text_Line("could not locate " + Program);
    Osint::Stop_Program(Not_Run);
  }

  for (std::string_view Switch : Command_Entry(*Command).Fixed_Switches) {
    Add_Switch(First_Switches, Switch);
  }

  if ((*Command == FIND || *Command == XREF) && Project_File_Given()) {
    Osint::Stop_With_Error(*Command == FIND ? "'vurl find -P' is not supported;"
                                            : "'vurl xref -P' is not supported;");
  }

  std::vector<std::string> Args;
  Args.reserve(static_cast<size_t>(First_Switches.Last() + Last_Switches.Last()));
  // First_Switches then Last_Switches gives the argument order. The program itself is passed
  // apart, so Args holds only its arguments.
  for (const auto* Table : {&First_Switches, &Last_Switches}) {
    for (int32_t J = 1; J <= Table->Last(); ++J) {
      Args.emplace_back((*Table)[J]);
    }
  }

  // The echo joins the path and arguments with single spaces, without quoting, and goes to
  // standard output even though messages go to standard error.
  if (Verbose) {
    std::string Line = *Full_Path;
    for (const std::string& Arg : Args) {
      Line += ' ';
      Line += Arg;
    }
    Line += '\n';
    Put_Standard_Output(Line);
  }

  return Run(*Full_Path, Args);
}

} // namespace Vurlcmd
