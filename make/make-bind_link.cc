// Make: after the compile loop of a main, whether its executable must be
// built again, then the binder and the link driver, one after the other.
#include "core/command_line.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/targparm.h"
#include "libinfo/ali.h"
#include "make/make.h"
#include "make/make_util-platform.h"
#include "make/make_util.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>

namespace Make {

namespace {

using Opt::Detail_Level;
using Types::Time_Stamp;

// The platform's names of a library given as "-l" and a name: each "*"
// stands for the name, ";" separates two forms.
constexpr std::string_view Library_Name_Template = "lib*.a";

// "-shared-libzek" once a bind step was given "-shared".
constinit std::optional<std::string> Shared_Libzek_Switch;

struct Candidate {
  Name_Id File = Types::No_Name;
  Time_Stamp Stamp = Types::Empty_Time_Stamp;
};

bool Is_Blank(const Time_Stamp& Stamp) {
  return Stamp.Chars[0] == ' ';
}

std::string In_Parentheses(const Time_Stamp& Stamp) {
  return "(" + std::string(Stamp.View()) + ")";
}

// The file that "-l" and Name stand for on the library search path.
Name_Id Find_Library(std::string_view Name) {
  std::string_view Forms = Library_Name_Template;
  while (!Forms.empty()) {
    const size_t End = std::min(Forms.find(';'), Forms.size());
    std::string Form(Forms.substr(0, End));
    Forms.remove_prefix(std::min(End + 1, Forms.size()));
    for (size_t Star = Form.find('*'); Star != std::string::npos;
         Star = Form.find('*', Star + Name.size())) {
      Form.replace(Star, 1, Name);
    }
    const Name_Id Found = Osint::Locate_Library_File(Makeutl::Enter_Name(Form));
    if (Found != Types::No_Name) {
      return Found;
    }
  }
  return Types::No_Name;
}

// Takes the file that the linker option or switch Text names as the
// candidate when it is younger than the executable and the candidate so
// far, or when it is the first missing one.
void Linker_Library_Is_Newer(std::string_view Text, const Time_Stamp& Exe_Stamp,
                             Candidate& Newest) {
  while (!Text.empty() && Text.back() == '\0') {
    Text.remove_suffix(1);
  }
  if (Text.empty()) {
    return;
  }
  Name_Id File = Types::No_Name;
  if (Text[0] == '-') {
    if (!Text.starts_with("-l")) {
      return;
    }
    File = Find_Library(Text.substr(2));
    if (File == Types::No_Name) {
      return; // a library of the system
    }
  } else {
    File = Makeutl::Enter_Name(Text);
  }
  const Time_Stamp Stamp = Osint::Stamp_Or_Blank(File);
  if ((Types::Stamp_Before(Newest.Stamp, Stamp) && Types::Stamp_Before(Exe_Stamp, Stamp)) ||
      (Newest.File == Types::No_Name && Is_Blank(Stamp))) {
    Newest = Candidate{File, Stamp};
  }
}

// The files named by the linker options of the library information read
// and by the linker switches; the youngest, or the first missing one.
Candidate Check_Linker_Options(const Time_Stamp& Exe_Stamp) {
  Candidate Newest;
  for (ALI::Linker_Option_Index J = 1; J <= ALI::Last_Linker_Option(); ++J) {
    // A unit's options are kept together, each ended by a NUL.
    const std::string Options = Namet::Name_Text(ALI::Linker_Options[J].Option_Text);
    size_t Start = 0;
    while (Start < Options.size()) {
      const size_t End = std::min(Options.find('\0', Start), Options.size());
      Linker_Library_Is_Newer(std::string_view(Options).substr(Start, End - Start), Exe_Stamp,
                              Newest);
      Start = End + 1;
    }
  }
  for (int32_t J = Linker_Switches.First; J <= Linker_Switches.Last(); ++J) {
    if (J > Linker_Switches.First) {
      const std::string_view Previous = Linker_Switches[J - 1];
      if (Previous == "-u" || Previous == "-L" || Previous == "-Xlinker") {
        continue;
      }
    }
    Linker_Library_Is_Newer(Linker_Switches[J], Exe_Stamp, Newest);
  }
  return Newest;
}

// ---------------------------------------------------------------------------
// "--subdirs": the binder and the link driver run in the object directory,
// and the names they are given must stay valid there.

bool Is_Absolute(std::string_view Path) {
  return !Path.empty() && Osint::Is_Separator_Character(Path[0]);
}

std::string Absolute(std::string_view Path) {
  return Is_Absolute(Path) ? std::string(Path) : Makeutl::Platform::Normalize_Pathname(Path, false);
}

bool Exists(std::string_view Path) {
  struct stat Info;
  return stat(std::string(Path).c_str(), &Info) == 0;
}

// The directory the binder and the link driver run in, empty for the
// current one.
std::string Tool_Directory() {
  if (!Opt::Subdirs || !Object_Directory_Path) {
    return "";
  }
  struct stat Info;
  if (stat(Object_Directory_Path->c_str(), &Info) != 0 || !S_ISDIR(Info.st_mode)) {
    Fail_Build("unable to change to object directory \"" + *Object_Directory_Path + "\"");
  }
  return *Object_Directory_Path;
}

std::string Name_For_Tool(Name_Id Name) {
  const std::string Text = Namet::Name_Text(Name);
  return Opt::Subdirs ? Absolute(Text) : Text;
}

// The switches of a tool as it is given them: with "--subdirs", search
// directories, the executable's name and existing files are made absolute.
std::vector<std::string> Switches_For_Tool(const Table::Table<char*, int32_t>& Switches,
                                           bool For_Binder) {
  std::vector<std::string> Result;
  for (int32_t J = Switches.First; J <= Switches.Last(); ++J) {
    Result.emplace_back(Switches[J]);
  }
  if (!Opt::Subdirs) {
    return Result;
  }
  const std::string Here = Makeutl::Platform::Normalize_Pathname(".", false);
  for (size_t J = 0; J < Result.size(); ++J) {
    const std::string_view Previous = J == 0 ? std::string_view() : Result[J - 1];
    if (Previous == "-o") {
      Result[J] = Absolute(Result[J]);
    } else if (!Result[J].empty() && Result[J][0] != '-' && Previous != "-u" &&
               Previous != "-Xlinker" && Exists(Result[J])) {
      Result[J] = Absolute(Result[J]);
    } else {
      std::optional<std::string> Switch = Result[J];
      Makeutl::Absolutize_Path_Switch(Switch, Here, nullptr, For_Binder, false, false);
      Result[J] = *Switch;
    }
  }
  return Result;
}

// Whether the linker switches name the executable.
bool Executable_Given() {
  for (int32_t J = Linker_Switches.First; J < Linker_Switches.Last(); ++J) {
    if (std::string_view(Linker_Switches[J]) == "-o") {
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------

Name_Id Find_Main_ALI(Name_Id Main_Source, int32_t Main_Index) {
  const Name_Id Lib_File =
      Osint::Library_Info_Name_For(Osint::Without_Directory(Main_Source), Main_Index);
  Name_Id Main_ALI = Osint::Locate_Library_File(Lib_File);
  if (Main_ALI == Types::No_Name && Opt::In_Place_Mode) {
    const Name_Id Source = Osint::Locate_Source_File(Osint::Without_Directory(Main_Source));
    if (Source != Types::No_Name) {
      Main_ALI = Osint::Locate_Library_File(Makeutl::Enter_Name(
          Namet::Name_Text(Osint::Directory_Part(Source)) + Namet::Name_Text(Lib_File)));
    }
  }
  if (Main_ALI == Types::No_Name) {
    Fail_Build("could not find the main ALI file");
  }
  return Main_ALI;
}

void Bind(Name_Id Main_ALI) {
  std::vector<std::string> Args = Switches_For_Tool(Binder_Switches, true);
  for (const std::string& Switch : Args) {
    if (Switch == "-shared") {
      Shared_Libzek_Switch = "-shared-libzek";
      break;
    }
  }
  if (Opt::Mirkelan_Mode) {
    Args.push_back("-P");
  }
  const std::string Directory = Tool_Directory();
  if (Args.size() == 2 && Args[0] == "-aO./" && Args[1] == "-I-" &&
      Osint::Without_Directory(Main_ALI) == Main_ALI) {
    Args.clear();
  }
  Args.push_back("-x");
  Args.push_back(Name_For_Tool(Main_ALI));

  Echo_Command(Binder_Name, Args);
  if (!Binder_Path) {
    Fail_Build("error, unable to locate " + Binder_Name);
  }
  if (!Run_And_Wait(*Binder_Path, Args, -1, Directory)) {
    Fail_Build("*** bind failed.");
  }
}

void Link(Name_Id Main_ALI, Name_Id Executable) {
  const int32_t Saved_Last = Linker_Switches.Last();
  if (!Opt::Use_Run_Path_Option) {
    Store_Tool_Switch("-R", LINKER);
  }
  if (Opt::Mirkelan_Mode) {
    Store_Tool_Switch("-P", LINKER);
  }
  if (Map_File) {
    Store_Tool_Switch("-M" + (Opt::Subdirs && !Map_File->empty() ? Absolute(*Map_File) : *Map_File),
                      LINKER);
  }

  std::vector<std::string> Args = Switches_For_Tool(Linker_Switches, false);
  // An empty extension imposes nothing.
  if (Targparm::Executable_Extension != Types::No_Name &&
      Namet::Name_Length(Targparm::Executable_Extension) > 0) {
    std::vector<std::string> Kept;
    for (size_t J = 0; J < Args.size(); ++J) {
      if (Args[J] == "-o") {
        ++J;
      } else {
        Kept.push_back(Args[J]);
      }
    }
    Kept.push_back("-o");
    Kept.push_back(Name_For_Tool(Executable));
    Args = std::move(Kept);
  }

  const std::string Directory = Tool_Directory();
  std::vector<std::string> Command = {Name_For_Tool(Main_ALI)};
  if (Shared_Libzek_Switch) {
    Command.push_back(*Shared_Libzek_Switch);
  }
  Command.insert(Command.end(), Args.begin(), Args.end());

  Echo_Command(Linker_Name, Command);
  if (!Linker_Path) {
    Fail_Build("error, unable to locate " + Linker_Name);
  }
  if (Run_And_Wait(*Linker_Path, Command, -1, Directory)) {
    Successful_Links.Add_Item(Main_ALI);
  } else if (Osint::Command_Line_File_Count() == 1 || !Opt::Keep_Going) {
    Fail_Build("*** link failed.");
  } else {
    Output::Select_Standard_Error();
    Output::Write_Text_Line("*** link failed");
    if (Opt::Commands_To_Stdout) {
      Output::Select_Standard_Output();
    }
    Failed_Links.Add_Item(Main_ALI);
  }

  // What this link added is not for the next main.
  for (int32_t J = Saved_Last + 1; J <= Linker_Switches.Last(); ++J) {
    std::free(Linker_Switches[J]);
  }
  Linker_Switches.Set_Last_Index(Saved_Last);
}

} // namespace

bool Executable_Needs_Rebuild(Name_Id Main_Source, Name_Id Executable) {
  const Time_Stamp Exe_Stamp = Osint::Stamp_Or_Blank(Executable);
  Candidate Newest{Most_Recent_Obj_File, Most_Recent_Obj_Stamp};

  if (!Executable_Obsolete) {
    Executable_Obsolete = Types::Stamp_After(Most_Recent_Obj_Stamp, Exe_Stamp);
  }
  if (!Executable_Obsolete) {
    // A unit that depends on a recompiled object is obsolete too.
    for (int32_t J = Dependencies.Last(); J >= Dependencies.First; --J) {
      if (Object_Is_Obsoleted(Dependencies[J].Depended_On)) {
        Mark_Obsoleted(Dependencies[J].Depender);
      }
    }
    Executable_Obsolete = Object_Is_Obsoleted(Main_Source);
    Dependencies.Init();
  }
  if (!Executable_Obsolete) {
    Newest = Check_Linker_Options(Exe_Stamp);
    Executable_Obsolete = Newest.File != Types::No_Name;
  }
  if (!Executable_Obsolete) {
    return false;
  }

  const auto Reason = [](Name_Id Name, std::string_view Text, Name_Id Name_2 = Types::No_Name,
                         std::string_view Text_2 = "", std::string_view Prefix = "  ") {
    Makeutl::Report_Verbose(Name, Text, Name_2, Text_2, Prefix, Detail_Level::LOW);
  };
  if (Is_Blank(Exe_Stamp)) {
    if (!Opt::No_Main_Subprogram) {
      Reason(Executable, "missing.");
    }
  } else if (Newest.File == Types::No_Name) {
    Reason(Executable, "needs to be rebuilt");
  } else if (Is_Blank(Newest.Stamp)) {
    Reason(Newest.File, "missing.");
  } else if (Types::Stamp_After(Newest.Stamp, Exe_Stamp)) {
    Reason(Newest.File, In_Parentheses(Newest.Stamp) + " newer than", Executable,
           In_Parentheses(Exe_Stamp), "  -> ");
  } else {
    Reason(Executable, "needs to be rebuilt");
  }
  return true;
}

void Check_Bind_And_Link(Name_Id Main_Source, int32_t Main_Index, Name_Id Executable) {
  // Run in the object directory, the link driver leaves an executable it
  // names itself there.
  if (Opt::Subdirs && Object_Directory_Path && !Executable_Given() &&
      !Is_Absolute(Namet::Name_Text(Executable))) {
    Executable = Makeutl::Enter_Name(*Object_Directory_Path + Namet::Name_Text(Executable));
  }

  // Without the compile step no object was examined: nothing tells that
  // the executable is up to date, and the steps asked for run.
  if (!Opt::Mirkelan_Mode && Do_Compile_Step && Do_Link_Step &&
      First_Compiled_File == Types::No_Name && !Executable_Needs_Rebuild(Main_Source, Executable)) {
    if (!Opt::Quiet_Output) {
      Makeutl::Report(Executable, "up to date.");
    }
    if (Osint::Command_Line_File_Count() == 1) {
      Makeutl::Exit_Tool();
    }
    return;
  }

  const Name_Id Main_ALI = Find_Main_ALI(Main_Source, Main_Index);
  if (Do_Bind_Step) {
    Bind(Main_ALI);
  }
  if (Do_Link_Step) {
    Link(Main_ALI, Executable);
  }
}

} // namespace Make
