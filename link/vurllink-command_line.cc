// Vurllink: the command line, the usage text and the banner.
#include "core/command_line.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"
#include "core/vurlvsn.h"
#include "link/target_link_switches.h"
#include "link/vurllink-internal.h"
#include "link/vurllink.h"
#include "make/make_util-platform.h"

#include <sys/stat.h>

namespace Vurllink {

namespace {

// The blank-separated words of Text.
std::vector<std::string> Words(std::string_view Text) {
  // Runs of blanks and tabs separate words and never yield empty words; quotes get no special
  // treatment.
  std::vector<std::string> Result;
  size_t J = 0;
  while (J < Text.size()) {
    if (Text[J] == ' ' || Text[J] == '\t') {
      ++J;
      continue;
    }
    // find_first_of gives npos for the last word, and min turns that into the end of the text.
    const size_t End = std::min(Text.find_first_of(" \t", J), Text.size());
    Result.emplace_back(Text.substr(J, End - J));
    J = End;
  }
  return Result;
}

// A debugging switch inside "--ZEK=": "-g", "-g0" to "-g3...", "-gcoff".
bool Is_Debug_Switch(std::string_view Word) {
  // The test reads only the third character, so "-g3x" also matches, while "-gdwarf" does not.
  return Word.size() >= 2 && Word[0] == '-' && Word[1] == 'g' &&
         (Word.size() == 2 || (Word.size() > 2 && Word[2] >= '0' && Word[2] <= '3') ||
          (Word.size() == 6 && Word.substr(2) == "coff"));
}

// The first word must be found on the path. Any later words replace Zek_Linker_Options; with only
// one word, those options are left as they were.
void Scan_Linker(std::string_view Text) {
  const std::vector<std::string> Parts = Words(Text);
  if (Parts.empty()) {
    // Text made only of blanks leaves no linker name.
    Fail_Link("Could not locate linker: ");
  }
  const std::optional<std::string> Found = Makeutl::Platform::Locate_Exec_On_Path(Parts[0]);
  if (!Found) {
    Fail_Link("Could not locate linker: " + Parts[0]);
  }
  Linker_Program = *Found;
  Linker_Is_Compiler = false;
  if (Parts.size() > 1) {
    Zek_Linker_Options.assign(Parts.begin() + 1, Parts.end());
  }
}

// Blank text changes nothing. A first word that differs from Compiler_Name switches the compiler
// and clears Compiler_Is_Default.
void Scan_Compiler(std::string_view Text) {
  const std::vector<std::string> Parts = Words(Text);
  if (Parts.empty()) {
    return;
  }
  if (Parts[0] != Compiler_Name) {
    Compiler_Name = Parts[0];
    Compiler_Is_Default = false;
  }
  for (size_t J = 1; J < Parts.size(); ++J) {
    const std::string& Word = Parts[J];
    if (Is_Debug_Switch(Word)) {
      Keep_Generated_Files = true;
    }
    // A "-I" directory joins the source search path and is still passed on below.
    if (Word.starts_with("-I") && Word.size() > 2) {
      Osint::Append_Source_Directory(std::string_view(Word).substr(2));
    }
    // "-L" and "-l" words go only to the linker; every other word goes to both the binder and the
    // linker.
    if (Word.starts_with("-L") || Word.starts_with("-l")) {
      Zek_Linker_Options.push_back(Word);
    } else {
      Binder_Options.push_back(Word);
      Zek_Linker_Options.push_back(Word);
    }
  }
}

// The tests run in order: a ".ali" name (only one allowed), an object, a name whose ".ali" file
// exists while no ALI is chosen yet, and otherwise a linker option. "main" with main.ali present
// becomes "main.ali".
void Scan_File_Argument(const std::string& Arg) {
  if (Arg.size() > 4 && Arg.ends_with(".ali")) {
    if (Main_ALI_Name) {
      Fail_Link("cannot handle more than one ALI file");
    }
    Main_ALI_Name = Arg;
  } else if (Arg.size() > Settings.Object_Suffix.size() && Arg.ends_with(Settings.Object_Suffix)) {
    Linker_Objects.push_back(Arg);
  } else if (!Main_ALI_Name && Is_Regular_File(Arg + ".ali")) {
    Main_ALI_Name = Arg + ".ali";
  } else {
    Linker_Options.push_back(Arg);
  }
}

} // namespace

// Arguments are read from 1. The order of the tests matters: "-vurl..." is rejected before "-g..."
// is tested, and every "-g..." is caught before the single-letter cases, so "-g" never reaches the
// switch.
void Scan_Link_Arguments() {
  bool Pass_Next_Unexamined = false;
  const int Count = Command_Line::Argument_Count();

  for (int N = 1; N <= Count; ++N) {
    const std::string Arg(Command_Line::Argument(N));
    const size_t Length = Arg.size();

    // The word after "-Xlinker" is passed on as it is, even when it begins with '-'.
    if (Pass_Next_Unexamined) {
      Pass_Next_Unexamined = false;
      Linker_Options.push_back(Arg);
    } else if (Length == 0 || Arg[0] != '-') {
      Scan_File_Argument(Arg);
    } else if (Length > 4 && Arg.substr(1, 4) == "vurl") {
      Fail_Link("invalid switch: \"" + Arg + "\" (vurl not needed here)");
    } else if (Arg == "-Xlinker") {
      Linker_Options.push_back(Arg);
      Pass_Next_Unexamined = true;
    } else if (Length >= 2 && Arg[1] == 'g') {
      Keep_Generated_Files = true;
      Linker_Options.push_back(Arg);
      Binder_Options.push_back(Arg);
    } else if (Length == 2) {
      switch (Arg[1]) {
      case 'f':
        if (!Settings.Object_List_Supported) {
          Fail_Link("Object list file not supported on this target");
        }
        Force_Response_File = true;
        break;
      case 'M':
        Map_File_Wanted = true;
        break;
      case 'n':
        Compile_Generated_Body = false;
        break;
      case 'o':
        // "-o" takes the next argument, skipped by the increment, and adds the executable suffix
        // to it.
        if (N == Count) {
          Fail_Link("Missing argument for -o");
        }
        ++N;
        Executable_Name = Osint::With_Executable_Suffix_Text(Command_Line::Argument(N), true);
        break;
      case 'P':
        Opt::Mirkelan_Mode = true;
        break;
      case 'R':
        Opt::Use_Run_Path_Option = false;
        break;
      // The first "-v" only sets verbose mode. Each later one also passes "-v" to the linker and
      // the binder.
      case 'v':
        if (!Verbose_Link) {
          Verbose_Link = true;
        } else {
          Extra_Verbose_Link = true;
          Linker_Options.push_back(Arg);
          Binder_Options.push_back(Arg);
        }
        break;
      default:
        Linker_Options.push_back(Arg);
      }
    } else if (Arg[1] == 'M') {
      for (std::string& Switch : Target_Link_Switches::Translate_Switch(
               Target_Link_Switches::Switch_Kind::MAP_FILE, std::string_view(Arg).substr(2))) {
        Linker_Options.push_back(std::move(Switch));
      }
    } else if (Arg[1] == 'B') {
      Linker_Options.push_back(Arg);
      Binder_Options.push_back(Arg);
    } else if (Arg.starts_with("--LINK=")) {
      // Length 7 means "--LINK=" with nothing after it.
      if (Length == 7) {
        Fail_Link("Missing argument for --LINK=");
      }
      Scan_Linker(std::string_view(Arg).substr(7));
    } else if (Arg.starts_with("--ZEK=")) {
      if (Length == 6) {
        Fail_Link("Missing argument for --ZEK=");
      }
      Scan_Compiler(std::string_view(Arg).substr(6));
    } else {
      Linker_Options.push_back(Arg);
    }
  }

  // The generated body is compiled with warnings off.
  Binder_Options.emplace_back("-vurlws");
  // Without any ALI argument, the first linker option names the main program. "-vurlws" goes only
  // to Binder_Options, so it never plays that part.
  if (!Main_ALI_Name && !Linker_Options.empty()) {
    Main_ALI_Name = Linker_Options.front() + ".ali";
  }
}

void Print_Usage() {
  const auto Line = [](std::string_view Text) { Output::Write_Text_Line(Text); };
  Output::Write_Text("Usage: ");
  Output::Write_Text(Tool_Base_Name);
  Line(" switches mainprog.ali [non-Ada-objects] [linker-options]");
  Output::End_Line();
  Line("  mainprog.ali   the ALI file of the main program");
  Output::End_Line();
  Output::End_Line();
  Switch::Show_Common_Help();
  Line("  -f    Force object file list to be generated");
  Line("  -g    Compile binder source file with debug information");
  Line("  -n    Do not compile the binder source file");
  Line("  -P    Process files for use by Mirkelan");
  Line("  -R    Do not use a run_path_option");
  Line("  -v    Verbose mode");
  Line("  -v -v Very verbose mode");
  Output::End_Line();
  Line("  -o nam     Use 'nam' as the name of the executable");
  Line("  -Bdir      Load compiler executables from dir");
  // The map lines are shown only when the target can make a map file.
  if (Target_Link_Switches::Switch_Available(Target_Link_Switches::Switch_Kind::MAP_FILE)) {
    Line("  -Mmap      Create map file map");
    Line("  -M         Create map file mainprog.map");
  }
  Line("  --ZEK=comp Use 'comp' as the compiler rather than 'zek'");
  Line("  --LINK=lnk Use 'lnk' as the linker rather than 'zek'");
  Output::End_Line();
  Line("  [non-Ada-objects]  list of non Ada object files");
  Line("  [linker-options]   other options for the linker");
}

void Write_Banner() {
  // The banner is written only in verbose mode.
  if (Verbose_Link) {
    Output::End_Line();
    Switch::Show_Version("VURLLINK", "1995", Vurlvsn::Version_Text);
  }
}

} // namespace Vurllink
