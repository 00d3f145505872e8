// Make: the elaboration of the unit and the start-up of a run of vurlmake.
#include "core/command_line.h"
#include "core/csets.h"
#include "core/debug.h"
#include "core/fmap.h"
#include "core/fname-sf.h"
#include "core/fname-uf.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/sfn_scan.h"
#include "core/snames.h"
#include "core/stringt.h"
#include "core/switch.h"
#include "core/tempdir.h"
#include "make/make.h"
#include "make/make_usage.h"
#include "make/make_util-platform.h"
#include "make/make_util.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace Make {

namespace {

constexpr std::string_view Tool_Word = "vurlmake";

// The most of the run-time query's answer that is read.
constexpr size_t Multilib_Answer_Limit = 1000;

// Puts in front of PATH the directory that holds the running command, so
// that the compiler, binder and link driver installed beside it are found
// first: when the command lies in a "bin" directory of an installation, or
// was given with a directory.
void Put_Own_Directory_On_Path() {
  const std::string_view Command = Command_Line::Command_Name();
  const bool Has_Directory = Command.find(Osint::Directory_Separator) != std::string_view::npos;
  if (Makeutl::Install_Prefix_Of_Tool().empty() && !Has_Directory) {
    return;
  }

  std::string Directory;
  if (Has_Directory) {
    Directory =
        Makeutl::Platform::Normalize_Pathname(Makeutl::Platform::Directory_Of(Command), true);
  } else if (std::optional<std::string> Found = Makeutl::Platform::Locate_Exec_On_Path(Command)) {
    Directory =
        Makeutl::Platform::Normalize_Pathname(Makeutl::Platform::Directory_Of(*Found), true);
  } else {
    return;
  }

  // An empty or unset PATH becomes the directory alone: an empty entry
  // would stand for the current directory in the programs started.
  const char* Old_Path = std::getenv("PATH");
  std::string New_Path = Directory;
  if (Old_Path != nullptr && *Old_Path != '\0') {
    New_Path += Osint::Path_Separator;
    New_Path += Old_Path;
  }
  setenv("PATH", New_Path.c_str(), 1);
}

// Hands a build with a project file over to the project builder when the
// command is the build driver (with or without a target prefix) and a
// "-P" switch stands in its own section.
void Hand_Over_Project_Build() {
  Osint::Load_Command_Simple_Name();
  const std::string Name(Namet::Shared_Name_Buffer.Text());
  if (Name.size() <= 7 || !Name.ends_with(Tool_Word)) {
    return;
  }

  bool In_Make_Section = true;
  bool Project_Given = false;
  for (int J = 1; J <= Command_Line::Argument_Count(); ++J) {
    const std::string_view Arg = Command_Line::Argument(J);
    if (Arg == "-cargs" || Arg == "-bargs" || Arg == "-largs") {
      In_Make_Section = false;
    } else if (Arg == "-margs") {
      In_Make_Section = true;
    } else if (In_Make_Section && Arg.size() >= 2 && Arg.starts_with("-P")) {
      Project_Given = true;
      break;
    }
  }
  if (!Project_Given) {
    return;
  }

  const std::optional<std::string> Builder = Makeutl::Platform::Locate_Exec_On_Path("dedodira");
  if (!Builder) {
    Makeutl::Fail_Tool("project files are no longer supported by vurlmake; use vprbuild instead",
                       true);
  }
  std::vector<std::string> Args;
  if (Name.size() > 9) {
    Args.push_back("--target=" + Name.substr(0, Name.size() - 9));
  }
  for (int J = 1; J <= Command_Line::Argument_Count(); ++J) {
    Args.emplace_back(Command_Line::Argument(J));
  }
  Osint::Stop_Program(Run_And_Wait(*Builder, Args) ? Osint::E_SUCCESS : Osint::E_ERRORS);
}

bool Is_Machine_Switch(std::string_view Arg) {
  return Arg.size() >= 3 && Arg.starts_with("-m") && Arg != "-margs" && Arg != "-mieee";
}

// The compiler's answer to "-print-multi-directory" with the machine
// switches of the command line, trailing line ends dropped; none when the
// compiler cannot be run or fails.
std::optional<std::string> Query_Multilib_Directory() {
  std::vector<std::string> Args;
  for (int J = 1; J <= Command_Line::Argument_Count(); ++J) {
    if (Is_Machine_Switch(Command_Line::Argument(J))) {
      Args.emplace_back(Command_Line::Argument(J));
    }
  }
  Args.emplace_back("-print-multi-directory");

  const std::optional<std::string> Compiler = Makeutl::Platform::Locate_Exec_On_Path(Compiler_Name);
  if (!Compiler) {
    return std::nullopt;
  }
  int FD = -1;
  Name_Id Temp_Name = Types::No_Name;
  Tempdir::Create_Temporary_File(FD, Temp_Name);
  if (FD < 0) {
    return std::nullopt;
  }

  // The answer is read back through the descriptor the compiler wrote to.
  std::optional<std::string> Answer;
  if (Run_And_Wait(*Compiler, Args, FD) && lseek(FD, 0, SEEK_SET) == 0) {
    char Buffer[Multilib_Answer_Limit];
    size_t Length = 0;
    while (Length < sizeof Buffer) {
      const ssize_t Count = read(FD, Buffer + Length, sizeof Buffer - Length);
      if (Count < 0 && errno == EINTR) {
        continue;
      }
      if (Count <= 0) {
        break;
      }
      Length += static_cast<size_t>(Count);
    }
    while (Length > 0 && (Buffer[Length - 1] == '\r' || Buffer[Length - 1] == '\n')) {
      --Length;
    }
    Answer = std::string(Buffer, Length);
  }
  close(FD);
  unlink(Namet::Name_Text(Temp_Name).c_str());
  return Answer;
}

// Machine switches without "--RTS=": the run time the compiler chooses for
// them, when it names another than the default one.
void Select_Run_Time_For_Machine_Switches() {
  if (Machine_Switch_Count < 1 || RTS_Specified) {
    return;
  }
  const std::optional<std::string> Directory = Query_Multilib_Directory();
  if (!Directory || Directory->empty() || *Directory == ".") {
    return;
  }
  Scan_Command_Argument("-margs");
  Scan_Command_Argument("--RTS=" + *Directory);
}

// Creates Path and its missing parents; False when that fails.
bool Create_Directories(const std::string& Path) {
  struct stat Info;
  if (stat(Path.c_str(), &Info) == 0) {
    return S_ISDIR(Info.st_mode);
  }
  const size_t Last = Path.find_last_not_of(Osint::Directory_Separator);
  const size_t Parent_End =
      Last == std::string::npos ? std::string::npos : Path.rfind(Osint::Directory_Separator, Last);
  if (Parent_End != std::string::npos && Parent_End > 0 &&
      !Create_Directories(Path.substr(0, Parent_End))) {
    return false;
  }
  return mkdir(Path.c_str(), 0777) == 0 || errno == EEXIST;
}

} // namespace

void Check_Command_Line() {
  if (Project_File_Name_Expected && !Project_File_Name) {
    Fail_Build("project file name missing after -P");
  }
  if (Opt::Output_File_Name_Present && !Output_File_Name_Taken) {
    Fail_Build("output file name missing after -o");
  }
  if (Opt::Object_Directory_Present && !Object_Directory_Taken) {
    Fail_Build("object directory missing after -D");
  }
  if (Object_Directory_Path) {
    if (Opt::In_Place_Mode) {
      Fail_Build("-i and -D cannot be used simultaneously");
    }
    if (Opt::Subdirs) {
      Fail_Build("--subdirs and -D cannot be used simultaneously");
    }
  } else if (Opt::Subdirs) {
    if (Opt::In_Place_Mode) {
      Fail_Build("--subdirs and -i cannot be used simultaneously");
    }
    const std::string Subdirs = *Opt::Subdirs;
    if (!Create_Directories(Subdirs)) {
      Fail_Build("cannot create directory \"" + Subdirs + "\"");
    }
    Opt::Object_Directory_Present = true;
    Scan_Command_Argument(Subdirs);
  }
}

void Elaborate_Make() {
  Initialize_Tables();
  Reset_Obsoleted();
  Compiler_Name = Osint::Program_Name("zek", Tool_Word);
  Binder_Name = Osint::Program_Name("vurlbind", Tool_Word);
  Linker_Name = Osint::Program_Name("vurllink", Tool_Word);
  Compiler_Path = Makeutl::Platform::Locate_Exec_On_Path(Compiler_Name);
  Binder_Path = Makeutl::Platform::Locate_Exec_On_Path(Binder_Name);
  Linker_Path = Makeutl::Platform::Locate_Exec_On_Path(Linker_Name);
  Temp_Mapping_File_Names.clear();
  Free_Mapping_File_Indexes.clear();
  Last_Temp_Mapping_File_Name = 0;
  Last_Free_Mapping_File_Index = 0;
}

void Initialize_Make() {
  Opt::Check_Object_Files = true;
  Output::Select_Standard_Error();

  Reset_Switch_Tables();
  Csets::Build_Tables();
  Snames::Enter_Preset_Names();
  Stringt::Reset_String_Table();
  RTS_Specified.reset();
  Machine_Switch_Count = 0;
  Makeutl::Mains::Clear_Mains();

  Put_Own_Directory_On_Path();
  Switch::Check_Version_And_Help("VURLMAKE", "1995", Make_Usage);
  Hand_Over_Project_Build();

  Scan_Command_Line();

  Select_Run_Time_For_Machine_Switches();

  if (Opt::Commands_To_Stdout) {
    Output::Select_Standard_Output();
  }

  if (Opt::Usage_Requested && Usage_Pending) {
    Usage_Pending = false;
    Make_Usage();
  }

  Check_Command_Line();

  if (Mapping_File_Name) {
    if (Opt::Maximum_Processes >= 2) {
      Fail_Build("-C= switch is not compatible with -jnnn switch");
    }
    Fmap::Load_Mapping_File(*Mapping_File_Name);
    Store_Tool_Switch("-vurlem=" + *Mapping_File_Name, COMPILER);
  }

  Osint::Establish_Search_Path();
  Osint::Set_File_Cache_Enabled(true);

  Fname::Uf::Reset_Naming();
  if (Opt::Read_Config_File) {
    try {
      Fname::Sf::Read_Naming_Pragmas();
    } catch (const SFN_Scan::Syntax_Error_In_Vurl_Adc& Error) {
      Fail_Build(Error.what());
    }
  }

  if (Debug::Debug_Flag_n) {
    Opt::Keep_Temp_Files = true;
  }
}

} // namespace Make
