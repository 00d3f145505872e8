// vurlclean: the command line, the usage text, the banner and the hand-off
// of project files to the project cleaner.
#include "tools/clean/clean.h"

#include "core/command_line.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/sdefault.h"
#include "core/switch.h"
#include "core/targparm.h"
#include "core/vurlvsn.h"
#include "make/make_util-platform.h"
#include "make/make_util.h"
#include "tools/clean/clean-internal.h"

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

namespace Clean {

namespace Detail {

// The single run state, shared with clean-closure.cc through clean-internal.h. Run_Cleaner resets
// it at the start of each run.
Run_State State;

} // namespace Detail

namespace {

using Detail::State;

// This is matched against the end of the command name, so a name with a target prefix still counts
// as the cleaner.
constexpr std::string_view Tool_Word = "vurlclean";
constexpr std::string_view Project_Cleaner = "vprclean";

// The simple command name without the version suffix ("-12").
std::string Command_Without_Version() {
  std::string Name = Osint::Command_Simple_Name();
  // If Version_Suffix gives "12", then "vurlclean-12" becomes "vurlclean". The size test keeps a
  // name that consists of the suffix alone.
  const std::string Suffix = "-" + std::string(Sdefault::Version_Suffix());
  if (Name.size() > Suffix.size() && Name.ends_with(Suffix)) {
    Name.resize(Name.size() - Suffix.size());
  }
  return Name;
}

bool Named_As_Cleaner() {
  return Command_Without_Version().ends_with(Tool_Word);
}

// Runs the project cleaner with "--target=" and the target prefix of the
// command name, then every argument; ends the program with its outcome.
[[noreturn]] void Hand_Off(const std::string& Program) {
  std::vector<std::string> Args;
  const std::string Name = Command_Without_Version();
  // The prefix is the name without Tool_Word and the one character before it. For example,
  // "arm-elf-vurlclean" gives "--target=arm-elf".
  if (Name.ends_with(Tool_Word) && Name.size() > Tool_Word.size()) {
    Args.push_back("--target=" + Name.substr(0, Name.size() - Tool_Word.size() - 1));
  }
  // Arguments 1 onward are passed on unchanged; argument 0 is not.
  for (int J = 1; J <= Command_Line::Argument_Count(); ++J) {
    Args.emplace_back(Command_Line::Argument(J));
  }

  bool Success = false;
  const pid_t Pid = Makeutl::Platform::Non_Blocking_Spawn(Program, Args);
  if (Pid > 0) {
    int Status = 0;
    pid_t Result;
    // waitpid is retried when a signal interrupts it, so the interruption is not taken as a
    // failure of the child. A spawn that gave no pid counts as failure.
    while ((Result = waitpid(Pid, &Status, 0)) < 0 && errno == EINTR) {
    }
    Success = Result == Pid && Makeutl::Platform::Ended_Successfully(Status);
  }
  Osint::Stop_Program(Success ? Osint::E_SUCCESS : Osint::E_FATAL);
}

// Before the switches are looked at: a "-P" switch given to the cleaner
// under its own name goes to the project cleaner when there is one.
void Early_Hand_Off() {
  // This applies only when the program runs under the cleaner's name, after any version suffix is
  // removed.
  if (!Named_As_Cleaner()) {
    return;
  }
  for (int J = 1; J <= Command_Line::Argument_Count(); ++J) {
    const std::string_view Arg = Command_Line::Argument(J);
    // The first -P argument decides. If the project cleaner is not on the path, this returns, and
    // -P is read later by Scan_Project_File.
    if (Arg.size() >= 2 && Arg.starts_with("-P")) {
      if (const std::optional<std::string> Cleaner =
              Makeutl::Platform::Locate_Exec_On_Path(Project_Cleaner)) {
        Hand_Off(*Cleaner);
      }
      return;
    }
  }
}

void Late_Hand_Off() {
  const std::optional<std::string> Cleaner =
      Makeutl::Platform::Locate_Exec_On_Path(Project_Cleaner);
  if (!Cleaner) {
    Makeutl::Fail_Tool("project files are no longer supported by vurlclean; use vprclean instead",
                       true);
  }
  Hand_Off(*Cleaner);
}

bool All_Digits(std::string_view Text) {
  // An empty text is not all digits, so a bare "-i" is invalid.
  if (Text.empty()) {
    return false;
  }
  for (char C : Text) {
    if (C < '0' || C > '9') {
      return false;
    }
  }
  return true;
}

bool Is_Directory(const std::string& Path) {
  Osint::File_Attributes Attr = Osint::Unknown_Attributes;
  return Osint::Is_Directory(Path.c_str(), Attr);
}

// The argument after a switch that takes it, Fail_Message when there is
// none.
std::string Next_Argument(int& J, std::string_view Fail_Message) {
  // When the switch is the last argument, the run stops with Fail_Message. Otherwise J moves on,
  // so the main loop skips the argument taken here.
  if (J >= Command_Line::Argument_Count()) {
    Osint::Stop_With_Error(Fail_Message);
  }
  ++J;
  return std::string(Command_Line::Argument(J));
}

void Scan_Object_Directory(std::string_view Arg, int& J) {
  if (State.Object_Directory) {
    Osint::Stop_With_Error("duplicate -D switch");
  }
  if (State.Project_File_Name) {
    Osint::Stop_With_Error("-P and -D cannot be used simultaneously");
  }
  // Both "-D dir" and "-Ddir" are accepted, and the directory must exist.
  const std::string Dir = Arg.size() == 2 ? Next_Argument(J, "no directory specified after -D")
                                          : std::string(Arg.substr(2));
  if (!Is_Directory(Dir)) {
    Osint::Stop_With_Error(Dir + " is not a directory");
  }
  State.Object_Directory = Dir;
  // The directory is also searched for library information files, which is how the closure finds
  // them there.
  Osint::Append_Library_Directory(Dir);
}

void Scan_Project_File(std::string_view Arg, int& J) {
  if (State.Project_File_Name) {
    Osint::Stop_With_Error("multiple -P switches");
  }
  if (State.Object_Directory) {
    Osint::Stop_With_Error("-D and -P cannot be used simultaneously");
  }
  // Three forms are accepted: "-P proj", "-P=proj" and "-Pproj".
  if (Arg.size() == 2) {
    State.Project_File_Name = Next_Argument(J, "no project specified after -P");
  } else if (Arg.size() > 3 && Arg[2] == '=') {
    State.Project_File_Name = std::string(Arg.substr(3));
  } else {
    State.Project_File_Name = std::string(Arg.substr(2));
  }
}

// Scans argument J; a switch that takes the next argument moves J on.
void Scan_Argument(int& J) {
  const std::string_view Arg = Command_Line::Argument(J);
  if (Arg.empty()) {
    return;
  }
  // Any argument that is not a switch names a main, tagged with the index from the last -i before
  // it.
  if (Arg[0] != '-') {
    Osint::Add_Command_Line_File(Arg, State.Source_Index);
    return;
  }
  if (Arg.size() == 1) {
    Fail_Invalid_Argument(Arg);
  }
  switch (Arg[1]) {
  case '-':
    // "--subdirs=", "-aP", "-r", "-vPx" and "-Xnm=val" are accepted but change nothing here.
    // Project work goes to the project cleaner.
    if (Arg.starts_with("--subdirs=") && Arg.size() > 10) {
      return;
    }
    if (Arg == "--unchecked-shared-lib-imports") {
      Opt::Unchecked_Shared_Lib_Imports = true;
      return;
    }
    break;
  case 'a':
    if (Arg.size() >= 4 && Arg.starts_with("-aO")) {
      Osint::Append_Library_Directory(Arg.substr(3));
      return;
    }
    if (Arg.size() >= 4 && Arg.starts_with("-aP")) {
      return;
    }
    break;
  case 'c':
    State.Compile_Only = true;
    return;
  case 'D':
    Scan_Object_Directory(Arg, J);
    return;
  case 'e':
    if (Arg == "-eL") {
      Opt::Follow_File_Links = true;
      Opt::Follow_Directory_Links = true;
      return;
    }
    break;
  case 'f':
    State.Force_Deletions = true;
    return;
  case 'F':
    Opt::Full_Path_In_Messages = true;
    return;
  case 'h':
    if (!State.Usage_Written) {
      Print_Usage();
    }
    return;
  case 'i':
    // The length limit allows at most nine digits, so stoll cannot overflow. For example, "-i3"
    // gives index 3 to the names that follow.
    if (All_Digits(Arg.substr(2)) && Arg.size() <= 11) {
      const int64_t Value = std::stoll(std::string(Arg.substr(2)));
      if (Value <= INT32_MAX) {
        State.Source_Index = static_cast<int32_t>(Value);
        return;
      }
    }
    break;
  case 'I':
    if (Arg == "-I-") {
      Opt::Search_Primary_Directory = false;
      return;
    }
    if (Arg.size() > 2) {
      Osint::Append_Library_Directory(Arg.substr(2));
      return;
    }
    break;
  case 'n':
    State.Do_Nothing = true;
    return;
  case 'P':
    Scan_Project_File(Arg, J);
    return;
  case 'q':
    Opt::Quiet_Output = true;
    return;
  case 'r':
    return;
  case 'v':
    if (Arg == "-v") {
      Opt::Verbose_Output = true;
      return;
    }
    if (Arg == "-vP0" || Arg == "-vP1" || Arg == "-vP2") {
      return;
    }
    break;
  case 'X':
    if (Arg.size() > 2) {
      return;
    }
    break;
  default:
    break;
  }
  // Every case that breaks out of the switch ends the run with an invalid-argument error.
  Fail_Invalid_Argument(Arg);
}

} // namespace

void Display_Banner_Once() {
  if (!State.Banner_Written) {
    State.Banner_Written = true;
    Switch::Show_Version("VURLCLEAN", "2003", Vurlvsn::Version_Text);
  }
}

void Print_Usage() {
  // This is set before anything is printed, so a later -h or the no-names path does not print the
  // usage again.
  State.Usage_Written = true;
  Display_Banner_Once();
  Output::Write_Text_Line("Usage: vurlclean [switches] {[-innn] name}");
  Output::End_Line();
  Switch::Show_Common_Help();
  for (std::string_view Line : {
           "  names is one or more file names from which the .adb or .ads suffix may be omitted",
           "  names may be omitted if -P<project> is specified",
           "",
           "  --subdirs=dir real obj/lib/exec dirs are subdirs",
           "  --unchecked-shared-lib-imports",
           "       Allow shared libraries to import static libraries",
           "",
           "  -c       Only delete compiler generated files",
           "  -D dir   Specify dir as the object library",
           "  -eL      Follow symbolic links when processing project files",
           "  -f       Force deletions of unwritable files",
           "  -F       Full project path name in brief error messages",
           "  -h       Display this message",
           "  -innn    Index of unit in source for following names",
           "  -n       Nothing to do: only list files to delete",
           "  -Pproj   Use VURL Project File proj",
           "  -q       Be quiet/terse",
           "  -r       Clean all projects recursively",
           "  -v       Verbose mode",
           "  -vPx     Specify verbosity when parsing VURL Project Files",
           "  -Xnm=val Specify an external reference for VURL Project Files",
           "",
           "  -aPdir   Add directory dir to project search path",
           "",
           "  -aOdir   Specify ALI/object files search path",
           "  -Idir    Like -aOdir",
           "  -I-      Don't look for source/library files in the default directory",
           "",
       }) {
    Output::Write_Text_Line(Line);
  }
}

void Fail_Invalid_Argument(std::string_view Argument) {
  Osint::Stop_With_Error("invalid argument \"" + std::string(Argument) + "\"");
}

void Run_Cleaner() {
  State = Detail::Run_State{};

  Switch::Check_Version_And_Help("VURLCLEAN", "2003", Print_Usage);
  // The hand-off happens before the switches are scanned, so switches that only the project
  // cleaner accepts never reach Fail_Invalid_Argument.
  Early_Hand_Off();

  for (int J = 1; J <= Command_Line::Argument_Count(); ++J) {
    Scan_Argument(J);
  }

  // The banner waits until all switches are scanned, because -v may come anywhere on the line.
  if (Opt::Verbose_Output) {
    Display_Banner_Once();
  }

  // The search path is set only after every -aO, -I and -D directory has been appended.
  Osint::Establish_Search_Path();
  Targparm::Load_Target_Parameters();

  // With no arguments at all, the usage is printed and the run ends. With arguments but no names,
  // a hint goes to standard error.
  if (Osint::Command_Line_File_Count() == 0) {
    if (Command_Line::Argument_Count() == 0) {
      if (!State.Usage_Written) {
        Print_Usage();
      }
      return;
    }
    // Nothing named to clean: a failure, unless the usage that was asked
    // for has been given.
    Output::Select_Standard_Error();
    Output::Write_Text("try \"");
    Output::Write_Text(Osint::Command_Simple_Name());
    Output::Write_Text_Line(" --help\" for more information.");
    Output::Select_Standard_Output();
    if (!State.Usage_Written) {
      Osint::Stop_Program(Osint::E_FATAL);
    }
    return;
  }

  if (Opt::Verbose_Output) {
    Output::End_Line();
  }
  // With -P, the run goes to the project cleaner; Hand_Off never returns.
  if (State.Project_File_Name) {
    Late_Hand_Off();
  }

  Detail::Clean_Mains();

  // Delete_File sets File_Deleted even under -n, when it only lists files. The message therefore
  // matches the mode.
  if (Opt::Verbose_Output && !State.File_Deleted) {
    Output::End_Line();
    Output::Write_Text_Line(State.Do_Nothing ? "No file needs to be deleted"
                                             : "No file has been deleted");
  }
}

} // namespace Clean
