// vurlls: the project search path, built from the "-aP" directories, the
// environment and the installation's defaults, and its lines in the
// verbose header.
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/sdefault.h"
#include "make/make_util-platform.h"
#include "tools/list/vurlls-internal.h"
#include "tools/list/vurlls.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace Vurlls {

namespace {

constexpr char Path_Separator = Osint::Path_Separator;
constexpr char Directory_Separator = Osint::Directory_Separator;

// An unset variable gives empty text, so it is treated like one set to nothing.
std::string Environment(const char* Variable) {
  const char* Value = std::getenv(Variable);
  return Value == nullptr ? std::string() : std::string(Value);
}

// Each non-empty line of the file named by VPR_PROJECT_PATH_FILE; nothing
// when it cannot be opened.
void Append_Path_File_Lines(std::string& Path, const std::string& File) {
  // Each line becomes one more entry; a file that cannot be opened adds nothing.
  if (const std::optional<std::vector<std::string>> Lines = Detail::Lines_Of_File(File)) {
    for (const std::string& Line : *Lines) {
      Path += Path_Separator + Line;
    }
  }
}

// Removes the "-" entries (with the separator in front of each) and makes
// every other entry absolute; True when a "-" entry was seen.
bool Normalize_Entries(std::string& Path) {
  // Path must begin with "." and a separator, as Build_Project_Search_Path makes it. A "-" entry
  // is erased together with the separator before it, and the scan resumes there: ".:a:-:b" with
  // ':' as separator becomes ".:a:b". Other entries are replaced in place by their normalized
  // form.
  bool Dash_Seen = false;
  size_t J = 2; // after "." and its separator
  while (J < Path.size()) {
    // Runs of separators are skipped, so empty entries stay in the path untouched.
    while (J < Path.size() && Path[J] == Path_Separator) {
      ++J;
    }
    if (J >= Path.size()) {
      break;
    }
    const size_t Start = J;
    while (J < Path.size() && Path[J] != Path_Separator) {
      ++J;
    }
    const std::string Entry = Path.substr(Start, J - Start);
    if (Entry == "-") {
      Path.erase(Start - 1, J - Start + 1);
      J = Start - 1;
      Dash_Seen = true;
      continue;
    }
    const std::string Absolute =
        Makeutl::Platform::Normalize_Pathname(Entry, Opt::Follow_Directory_Links);
    if (Absolute != Entry) {
      Path.replace(Start, J - Start, Absolute);
      J = Start + Absolute.size();
    }
  }
  return Dash_Seen;
}

// Prefix & Target_Name & Suffix, a separator between the target name and
// Suffix, appended as one more entry.
void Add_Prefix_Project_Dir(std::string& Path, const std::string& Prefix,
                            std::string_view Target_Name, std::string_view Suffix) {
  Path += Path_Separator;
  Path += Prefix;
  Path += Target_Name;
  // For example, prefix "P/", target "t" and suffix "lib/vurl" append the entry "P/t/lib/vurl"; a
  // target already ending in a separator gets no separator added.
  if (!Target_Name.ends_with(Directory_Separator)) {
    Path += Directory_Separator;
  }
  Path += Suffix;
}

void Add_Default_Directories(std::string& Path, std::string_view Target_Name,
                             std::string_view Runtime_Name) {
  std::string Prefix = Sdefault::Default_Search_Prefix();
  for (int J = 0; J < 4; ++J) {
    Prefix += "..";
    Prefix += Directory_Separator;
  }

  // With a target, run-time entries come first. A bare run-time name is placed under the prefix
  // and target, and one containing a separator is made absolute with links followed. The target's
  // own two entries come next, and the two generic entries are always last.
  if (!Target_Name.empty()) {
    if (!Runtime_Name.empty()) {
      const std::string Runtime(Runtime_Name);
      if (Runtime.find(Directory_Separator) == std::string::npos) {
        Add_Prefix_Project_Dir(Path, Prefix, Target_Name, Runtime + "/lib/vurl");
        Add_Prefix_Project_Dir(Path, Prefix, Target_Name, Runtime + "/share/vpr");
      } else {
        const std::string Absolute = Makeutl::Platform::Normalize_Pathname(Runtime, true);
        Path += Path_Separator + Absolute + "/lib/vurl";
        Path += Path_Separator + Absolute + "/share/vpr";
      }
    }
    Add_Prefix_Project_Dir(Path, Prefix, Target_Name, "lib/vurl");
    Add_Prefix_Project_Dir(Path, Prefix, Target_Name, "share/vpr");
  }
  Path += Path_Separator + Prefix + "share/vpr";
  Path += Path_Separator + Prefix + "lib/vurl";
}

} // namespace

std::string Append_To_Project_Path(const std::optional<std::string>& Path,
                                   std::string_view Directory) {
  // With no path yet, directory "d" gives "#" followed by the separator and "d"; the "#" tells
  // Build_Project_Search_Path that the path is still to be completed.
  std::string Result = Path ? *Path : std::string("#");
  Result += Path_Separator;
  Result += Directory;
  return Result;
}

std::string Build_Project_Search_Path(const std::optional<std::string>& Path,
                                      std::string_view Target_Name, std::string_view Runtime_Name) {
  // A path not starting with "#", even an empty one, is final and returned untouched, with no
  // environment entries and no defaults.
  if (Path && (Path->empty() || (*Path)[0] != '#')) {
    return *Path;
  }
  // The "#" becomes ".", so "#:a" turns into ".:a"; without any path the start is "." and a
  // separator.
  std::string Built = Path ? "." + Path->substr(1) : std::string(".") + Path_Separator;

  const std::string Path_File = Environment("VPR_PROJECT_PATH_FILE");
  const std::string Project_Path = Environment("VPR_PROJECT_PATH");
  const std::string Ada_Project_Path = Environment("ADA_PROJECT_PATH");
  // Entries follow in this order: the "-aP" directories, the lines of the path file, then
  // VPR_PROJECT_PATH and ADA_PROJECT_PATH.
  if (!Path_File.empty()) {
    Append_Path_File_Lines(Built, Path_File);
  }
  for (const std::string& Value : {Project_Path, Ada_Project_Path}) {
    if (!Value.empty()) {
      Built += Path_Separator + Value;
    }
  }

  // A "-" entry anywhere suppresses the default directories.
  if (!Normalize_Entries(Built)) {
    Add_Default_Directories(Built, Target_Name, Runtime_Name);
  }
  return Built;
}

namespace Detail {

void Write_Project_Search_Path() {
  Output::Write_Text_Line("Project Search Path:");
  Output::Write_Text_Line("   <Current_Directory>");
  // The built path is stored back, and since it starts with "." a later build returns it
  // unchanged. No run-time name is passed, so no run-time entries are added.
  State.Project_Path =
      Build_Project_Search_Path(State.Project_Path, Sdefault::Target_Directory_Name(), "");
  const std::string& Path = *State.Project_Path;
  Osint::Start_Path_Walk(Path);
  while (const std::optional<std::string> Entry = Osint::Next_Directory_In_Path(Path)) {
    // "." is skipped because the current directory was already listed above.
    if (*Entry != ".") {
      Output::Write_Text("   ");
      Output::Write_Text(Absolute_Directory(*Entry));
      Output::End_Line();
    }
  }
}

} // namespace Detail

} // namespace Vurlls
