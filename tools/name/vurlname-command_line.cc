// The naming tool's argument scan, its switch sections and its usage text.
#include "core/command_line.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"
#include "tools/name/glob_pattern.h"
#include "tools/name/vurlname.h"

#include <fstream>

namespace Vurlname {

namespace {

// These lines follow the common switch help in the usage text, in this order.
constexpr std::string_view Usage_Lines_After_Common[] = {
    "  --subdirs=dir real obj/lib/exec dirs are subdirs",
    "  --no-backup   do not create backup of project file",
    "",
    "  --and        use different patterns",
    "",
    "  -cfile       create configuration pragmas file",
    "  -ddir        use dir as one of the source directories",
    "  -Dfile       get source directories from file",
    "  -eL          follow symbolic links when processing project files",
    "  -fpat        foreign pattern",
    "  -vurleDsym=v preprocess with symbol definition",
    "  -vurlep=data preprocess files with data file",
    "  -h           output this help message",
    "  -Pproj       update or create project file proj",
    "  -v           verbose output",
    "  -v -v        very verbose output",
    "  -xpat        exclude pattern pat",
};

// Current is the section being filled: the last one in State.Arguments, which must hold at least
// one section.
Section_Data& Current() {
  return State.Arguments.back();
}

void Add_Source_Directory(std::string_view Dir) {
  Current().Directories.emplace_back(Dir);
}

// Every line of the file that is not empty names a directory; lines have no
// length limit.
void Read_Directory_List_File(std::string_view File_Name) {
  std::ifstream File{std::string(File_Name)};
  if (!File) {
    Osint::Stop_With_Error("cannot open source directory file \"" + std::string(File_Name) + "\"");
  }
  std::string Line;
  // Lines are split by getline. Empty lines are skipped; every other line is added to the current
  // section as it stands.
  while (std::getline(File, Line)) {
    if (!Line.empty()) {
      Add_Source_Directory(Line);
    }
  }
  // A stream that goes bad while reading stops the run with the same message as a failed open.
  if (File.bad()) {
    Osint::Stop_With_Error("cannot open source directory file \"" + std::string(File_Name) + "\"");
  }
}

void Add_Pattern(std::vector<std::string>& List, std::string_view Pattern) {
  // The compiled pattern is only a validity check and is discarded; an invalid pattern stops the
  // run. The list keeps the text.
  List.emplace_back(Pattern);
  Compile_Glob_Pattern(Pattern);
}

// The file named with -c or -P.
void Take_File_Name(std::string_view Name) {
  // The same field holds the file of "-c" and the file of "-P"; File_Given makes a second such
  // switch an error.
  State.Configuration_File_Path = Name;
  State.File_Given = true;
}

void Refuse_Second_File(std::string_view Message) {
  if (State.File_Given) {
    Osint::Stop_With_Error(Message);
  }
}

// What a bare switch waits for.
enum class Pending_Value : uint8_t {
  NONE,
  PROJECT,
  CONFIG,
  DIRECTORY,
  DIRECTORY_FILE,
  FOREIGN,
  EXCLUDED
};

void Take_Pending(Pending_Value Kind, std::string_view Argument) {
  switch (Kind) {
  case Pending_Value::PROJECT:
    // A project value starting with '-' stops the run, so "-P -v" is not taken as a file. The
    // other kinds take any value as it stands.
    if (Argument.starts_with('-')) {
      Osint::Stop_With_Error("project file name missing");
    }
    Take_File_Name(Argument);
    break;
  case Pending_Value::CONFIG:
    Take_File_Name(Argument);
    break;
  case Pending_Value::DIRECTORY:
    Add_Source_Directory(Argument);
    break;
  case Pending_Value::DIRECTORY_FILE:
    Read_Directory_List_File(Argument);
    break;
  case Pending_Value::FOREIGN:
    Add_Pattern(Current().Foreign_Patterns, Argument);
    break;
  case Pending_Value::EXCLUDED:
    Add_Pattern(Current().Excluded_Patterns, Argument);
    break;
  case Pending_Value::NONE:
    break;
  }
}

// A switch that takes a value, attached or as the next argument.
struct Valued_Switch {
  char Letter;
  Pending_Value Kind;
  std::string_view Missing; // the message when it is the last argument
};

// The table is searched by the letter after the '-', matched case sensitively. For example,
// "-dsrc" gives the directory "src", while "-d" alone waits for the next argument.
constexpr Valued_Switch Valued_Switches[] = {
    {'c', Pending_Value::CONFIG, "configuration pragmas file name missing"},
    {'d', Pending_Value::DIRECTORY, "directory name missing"},
    {'D', Pending_Value::DIRECTORY_FILE, "directory list file name missing"},
    {'f', Pending_Value::FOREIGN, "foreign pattern missing"},
    {'P', Pending_Value::PROJECT, "project file name missing"},
    {'x', Pending_Value::EXCLUDED, "excluded pattern missing"},
};

} // namespace

void Print_Usage() {
  // The usage is written at most once per run. Writing it also clears Usage_Requested.
  if (State.Usage_Written) {
    return;
  }
  State.Usage_Written = true;
  State.Usage_Requested = false;
  Output::Write_Text("Usage: ");
  Osint::Write_Command_Name();
  Output::Write_Text_Line(" [switches] naming-pattern [naming-patterns]");
  Output::Write_Text_Line("   {--and [switches] naming-pattern [naming-patterns]}");
  Output::Write_Text_Line("");
  Output::Write_Text_Line("switches:");
  Switch::Show_Common_Help();
  for (const std::string_view Line : Usage_Lines_After_Common) {
    Output::Write_Text_Line(Line);
  }
}

void Print_Try_Help() {
  // Output is flushed before the switch to standard error, so earlier standard output text comes
  // first. Standard output is selected again afterwards.
  Output::Flush_Buffer();
  Output::Select_Standard_Error();
  Output::Write_Text("try \"");
  Output::Write_Text(Osint::Command_Simple_Name());
  Output::Write_Text_Line(" --help\" for more information.");
  Output::Select_Standard_Output();
}

void Compile_Glob_Pattern(std::string_view Pattern) {
  if (!Glob_Pattern::Pattern::Compile(Pattern)) {
    Osint::Stop_With_Error("invalid regular expression \"" + std::string(Pattern) + "\"");
  }
}

void Scan_Arguments() {
  Pending_Value Pending = Pending_Value::NONE;
  std::string_view Pending_Missing;
  const int Count = Command_Line::Argument_Count();
  for (int N = 1; N <= Count; ++N) {
    const std::string_view Arg = Command_Line::Argument(N);
    // An empty argument is skipped everywhere, even where a value is pending.
    if (Arg.empty()) {
      continue;
    }
    // A pending value is taken as it stands, even when it is "--and" or "-v".
    if (Pending != Pending_Value::NONE) {
      const Pending_Value Kind = Pending;
      Pending = Pending_Value::NONE;
      Take_Pending(Kind, Arg);
      continue;
    }

    if (Arg == "--and") {
      Section_Data& Section = Current();
      // A section with neither name nor foreign patterns gives the "try --help" hint and ends the
      // scan; later arguments are not read. Otherwise, a section without directories gets "."
      // before the next section starts.
      if (Section.Name_Patterns.empty() && Section.Foreign_Patterns.empty()) {
        Print_Try_Help();
        return;
      }
      if (Section.Directories.empty()) {
        Section.Directories.emplace_back(".");
      }
      State.Arguments.emplace_back();
      continue;
    }
    // "--subdirs=" with a value is accepted and has no effect here.
    if (Arg.starts_with("--subdirs=") && Arg.size() > 10) {
      continue;
    }
    if (Arg == "--no-backup") {
      State.No_Backup = true;
      continue;
    }
    if (Arg == "-eL") {
      Opt::Follow_File_Links = true;
      Opt::Follow_Directory_Links = true;
      continue;
    }
    // Preprocessor switches need at least one character after the seven-character prefix; they are
    // kept whole.
    if (Arg.size() >= 8 && (Arg.starts_with("-vurleD") || Arg.starts_with("-vurlep"))) {
      State.Preprocessor_Switches.emplace_back(Arg);
      continue;
    }
    if (Arg == "-h") {
      State.Usage_Requested = true;
      continue;
    }
    // The second "-v" turns on very verbose output; the first sets only verbose output.
    if (Arg == "-v") {
      if (Opt::Verbose_Output) {
        State.Very_Verbose = true;
      }
      Opt::Verbose_Output = true;
      continue;
    }

    const Valued_Switch* Valued = nullptr;
    if (Arg.size() >= 2 && Arg[0] == '-') {
      for (const Valued_Switch& S : Valued_Switches) {
        if (Arg[1] == S.Letter) {
          Valued = &S;
        }
      }
    }
    if (Valued != nullptr) {
      // "-c" and "-P" exclude each other, and each excludes a second use of itself. The check
      // comes before the file name is taken.
      if (Valued->Kind == Pending_Value::CONFIG) {
        Refuse_Second_File("only one -P or -c switch may be specified");
      } else if (Valued->Kind == Pending_Value::PROJECT) {
        Refuse_Second_File("only one -c or -P switch may be specified");
        State.Project_Mode = true;
      }
      if (Arg.size() > 2) {
        Take_Pending(Valued->Kind, Arg.substr(2));
      } else if (N == Count) {
        Osint::Stop_With_Error(Valued->Missing);
      } else {
        Pending = Valued->Kind;
        Pending_Missing = Valued->Missing;
      }
      continue;
    }
    // Any other argument starting with '-' stops the run.
    if (Arg[0] == '-') {
      Osint::Stop_With_Error("wrong switch: " + std::string(Arg));
    }

    std::string Pattern(Arg);
    // Name patterns are case-folded as the platform does for file names; foreign and excluded
    // patterns are kept as written.
    Osint::Fold_File_Name_Case(Pattern);
    Add_Pattern(Current().Name_Patterns, Pattern);
  }
  // Only empty arguments after a bare switch.
  if (Pending != Pending_Value::NONE) {
    // The message is the one for the switch that is still waiting for its value.
    Osint::Stop_With_Error(Pending_Missing);
  }
}

} // namespace Vurlname
