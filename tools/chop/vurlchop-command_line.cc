// The splitter's command line: its switches, its inputs and target
// directory, and the usage text.
#include "core/command_line.h"
#include "core/option_scanner.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"
#include "core/types.h"
#include "core/vurlvsn.h"
#include "tools/chop/vurlchop.h"

#include <glob.h>
#include <sys/stat.h>

namespace Vurlchop {

namespace {

// Print_Usage writes these lines before the shared switch help, and the next table after it.
constexpr std::string_view Usage_Lines_Before_Common[] = {
    "Usage: vurlchop [-c] [-h] [-k#] [-r] [-p] [-q] [-v] [-w] [-x] [--ZEK=xx] file [file ...] "
    "[dir]",
    "",
};

constexpr std::string_view Usage_Lines_After_Common[] = {
    "  -c       compilation mode, configuration pragmas follow RM rules",
    "  -vurlxxx passes the -vurlxxx switch to vurl parser",
    "  -h       help: output this usage information",
    "  -k#      krunch file names of generated files to no more than # characters",
    "  -k       krunch file names of generated files to no more than 8 characters",
    "  -p       preserve time stamp, output files will have same stamp as input",
    "  -q       quiet mode, no output of generated file names",
    "  -r       generate Source_Reference pragmas referencing original source file",
    "  -v       verbose mode, output version and generated commands",
    "  -w       overwrite existing filenames",
    "  -x       exit on error",
    "  --ZEK=xx specify the path of the vurl parser to be used",
    "",
    "  file...  list of source files to be chopped",
    "  dir      directory location for split files (default = current directory)",
};

// A name that stat cannot reach counts as neither a directory nor a regular file.
bool Is_Directory(const std::string& Name) {
  struct stat Info;
  return stat(Name.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

bool Is_Regular_File(const std::string& Name) {
  struct stat Info;
  return stat(Name.c_str(), &Info) == 0 && S_ISREG(Info.st_mode);
}

// The files an argument names: the matches of a wildcard pattern in name
// order, or the argument itself (also a pattern that matches nothing).
std::vector<std::string> Expand(const std::string& Argument) {
  // Only arguments containing *, ? or [ go to glob. Others are returned as they are, whether or
  // not such a file exists.
  if (Argument.find_first_of("*?[") == std::string::npos) {
    return {Argument};
  }
  glob_t Found;
  std::vector<std::string> Names;
  if (glob(Argument.c_str(), 0, nullptr, &Found) == 0) {
    for (size_t J = 0; J < Found.gl_pathc; ++J) {
      Names.emplace_back(Found.gl_pathv[J]);
    }
  }
  globfree(&Found);
  // A pattern with no match is kept as the argument itself, so the checks in Scan_Command_Line
  // later report it as not found.
  if (Names.empty()) {
    Names.push_back(Argument);
  }
  return Names;
}

// Takes one switch that the scanner returned; False after an error.
bool Take_Switch(std::string_view Name, std::string_view Parameter) {
  if (Name == "vurl") {
    // The parameter is passed on with the -vurl prefix put back, so -vurlxyz reaches the compiler
    // as -vurlxyz.
    Settings.Compiler_Arguments.push_back("-vurl" + std::string(Parameter));
  } else if (Name == "k") {
    // An empty parameter passes this test, so plain -k gives -vurlk8 below, while -k12 gives
    // -vurlk12.
    if (Parameter.find_first_not_of("0123456789") != std::string_view::npos) {
      Report_Error("-k# requires numeric parameter");
      return false;
    }
    Settings.Compiler_Arguments.push_back("-vurlk" +
                                          std::string(Parameter.empty() ? "8" : Parameter));
  } else if (Name == "-ZEK=") {
    Settings.Compiler_Name = std::string(Parameter);
  } else if (Name == "c") {
    Settings.Rm_Pragma_Mode = true;
  } else if (Name == "h") {
    // Help ends the run through Terminate_Program after printing, so switches after -h are never
    // taken.
    Print_Usage();
    throw Types::Terminate_Program();
  } else if (Name == "p") {
    Settings.Keep_Time_Stamps = true;
  } else if (Name == "q") {
    Settings.Quiet = true;
  } else if (Name == "r") {
    Settings.Write_Source_References = true;
  } else if (Name == "v") {
    Settings.Verbose = true;
    // The version is printed as soon as -v is scanned, before any input is read.
    Switch::Show_Version("VURLCHOP", "1998", Vurlvsn::Version_Text);
    Output::Flush_Buffer();
  } else if (Name == "w") {
    Settings.Overwrite = true;
  } else if (Name == "x") {
    Settings.Stop_On_First_Error = true;
  }
  return true;
}

} // namespace

void Print_Usage() {
  Output::Select_Standard_Output();
  for (const std::string_view Line : Usage_Lines_Before_Common) {
    Output::Write_Text_Line(Line);
  }
  Switch::Show_Common_Help();
  for (const std::string_view Line : Usage_Lines_After_Common) {
    Output::Write_Text_Line(Line);
  }
  Output::Flush_Buffer();
}

bool Scan_Command_Line() {
  Option_Scanner::Initialize_Option_Scan();
  try {
    for (;;) {
      const std::string_view Name = Option_Scanner::Getopt("c vurl? h k? p q r v w x -ZEK=!");
      // An empty name means no switches remain. The loop then turns to the file arguments.
      if (Name.empty()) {
        break;
      }
      if (!Take_Switch(Name, Option_Scanner::Parameter())) {
        return false;
      }
    }
  } catch (const Option_Scanner::Invalid_Switch&) {
    Report_Error("invalid switch -" + std::string(Option_Scanner::Full_Switch()));
    return false;
  } catch (const Option_Scanner::Invalid_Parameter&) {
    Report_Error("-k switch requires numeric parameter");
    return false;
  }

  std::vector<std::string> Files;
  // Each argument may expand to several names. The order of arguments, and of matches within one,
  // is kept.
  while (Option_Scanner::Arguments_Remain()) {
    for (std::string& Name : Expand(std::string(Option_Scanner::Get_Argument()))) {
      Files.push_back(std::move(Name));
    }
  }

  if (Files.empty()) {
    // With no arguments at all the full usage is printed; otherwise only the scanner's hint about
    // help. Either way the scan fails.
    if (Command_Line::Argument_Count() == 0) {
      Print_Usage();
    } else {
      Output::Flush_Buffer();
      Option_Scanner::Try_Help();
      Output::Flush_Buffer();
    }
    return false;
  }

  // A last argument that is a directory, after at least one input, is
  // where the units go.
  if (Files.size() >= 2 && Is_Directory(Files.back())) {
    // A trailing slash is added so unit file names can be appended directly: "out" becomes "out/".
    Settings.Output_Directory = Files.back();
    if (!Settings.Output_Directory.ends_with('/')) {
      Settings.Output_Directory += '/';
    }
    Files.pop_back();
  }

  // Every name is checked before any is recorded, so one bad input leaves Input_Files unchanged.
  for (const std::string& Name : Files) {
    if (Is_Directory(Name)) {
      Report_Error(Name + " is a directory, cannot be chopped");
      return false;
    }
    if (!Is_Regular_File(Name)) {
      Report_Error(Name + " not found");
      return false;
    }
  }
  for (std::string& Name : Files) {
    Input_File_Entry Entry;
    Entry.Name = std::move(Name);
    Input_Files.push_back(std::move(Entry));
  }
  return true;
}

} // namespace Vurlchop
