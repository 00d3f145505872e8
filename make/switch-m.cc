// Switch.M: the make switches of vurlmake.
#include "make/switch-m.h"

#include "core/debug.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/switch.h"

#include <unistd.h>

namespace Switch::M {

namespace {

// Accepts ASCII letters only; "-d" uses it to reject digits and punctuation among the debug flags.
bool Is_Letter(char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
}

// The number of processors of the machine, at least 1.
int32_t Processor_Count() {
  // sysconf gives -1 when the count cannot be had, and 0 is not a usable count, so both become 1;
  // "-j0" therefore always gives at least one process.
  const long Count = sysconf(_SC_NPROCESSORS_ONLN);
  return Count > 0 ? static_cast<int32_t>(Count) : 1;
}

// The switches of one letter. True when the letter is a make switch; False
// for a character that is not one; an unknown lower-case letter is
// rejected.
bool Process_Single_Letter(std::string_view Switch_Chars) {
  // Callers pass exactly two characters, so index 1 is the letter. An upper-case letter or other
  // character not listed returns False and goes to the compiler: "-O" is an example.
  switch (Switch_Chars[1]) {
  case 'B':
    Opt::Build_Full_Project = true;
    return true;
  case 'C':
    Opt::Use_Temp_Mapping_Files = true;
    return true;
  case 'D':
    // Only the presence of "-D" is recorded here, and the flag is what catches a second "-D"; "-o"
    // at 574 works the same way.
    if (Opt::Object_Directory_Present) {
      Osint::Stop_With_Error("duplicate -D switch");
    }
    Opt::Object_Directory_Present = true;
    return true;
  case 'F':
    Opt::Full_Path_In_Messages = true;
    return true;
  case 'M':
    Opt::List_Dependencies = true;
    return true;
  case 'R':
    Opt::Use_Run_Path_Option = false;
    return true;
  case 'a':
    Opt::Consider_All_Files = true;
    return true;
  case 'b':
    Opt::Bind_Only = true;
    Opt::Step_Switch_Given = true;
    return true;
  case 'c':
    Opt::Compile_Only = true;
    Opt::Step_Switch_Given = true;
    return true;
  case 'f':
    Opt::Force_Compilations = true;
    return true;
  case 'h':
    Opt::Usage_Requested = true;
    return true;
  case 'i':
    Opt::In_Place_Mode = true;
    return true;
  case 'k':
    Opt::Keep_Going = true;
    return true;
  case 'l':
    Opt::Link_Only = true;
    Opt::Step_Switch_Given = true;
    return true;
  case 'n':
    Opt::Check_Objects_Only = true;
    return true;
  case 'o':
    if (Opt::Output_File_Name_Present) {
      Osint::Stop_With_Error("duplicate -o switch");
    }
    Opt::Output_File_Name_Present = true;
    return true;
  case 'p':
    Opt::Create_Missing_Dirs = true;
    return true;
  case 'q':
    Opt::Quiet_Output = true;
    return true;
  case 's':
    Opt::Check_Switches = true;
    return true;
  case 'v':
    Opt::Verbose_Output = true;
    // Plain "-v" gives the same detail level as "-vh".
    Opt::Verbose_Detail = Opt::Detail_Level::HIGH;
    return true;
  case 'x':
    Opt::External_Units_Allowed = true;
    Opt::External_Units_Switch_Seen = true;
    return true;
  case 'z':
    Opt::No_Main_Subprogram = true;
    return true;
  default:
    // Only lower-case letters are rejected here; anything else falls through to False.
    if (Switch_Chars[1] >= 'a' && Switch_Chars[1] <= 'z') {
      Reject_Switch(Switch_Chars);
    }
    return false;
  }
}

// One exact-match long switch: on a match, *Option is set to Value. Every current entry turns its
// option on.
struct Long_Option {
  std::string_view Text;
  bool* Option;
  bool Value;
};

constexpr Long_Option Long_Options[] = {
    {"--create-missing-dirs", &Opt::Create_Missing_Dirs, true},
    {"--unchecked-shared-lib-imports", &Opt::Unchecked_Shared_Lib_Imports, true},
    {"--single-compile-per-obj-dir", &Opt::Single_Compile_Per_Obj_Dir, true},
    {"--no-exit-message", &Opt::Silent_Exit, true},
    {"--keep-temp-files", &Opt::Keep_Temp_Files, true},
};

// The text after the '=' becomes Opt::Subdirs. A bare "--subdirs=" has nothing after it, fails the
// test at 645 and is rejected at 649.
constexpr std::string_view Subdirs_Option = "--subdirs=";

} // namespace

bool Process_Make_Switch(std::string_view Switch_Chars) {
  const int32_t Length = static_cast<int32_t>(Switch_Chars.size());
  // Max is the last index. The scanners move Ptr past the digits they read, so Ptr <= Max
  // afterwards means characters were left over, as in "-j4x".
  const int32_t Max = Length - 1;

  if (Length <= 1) {
    Reject_Switch(Switch_Chars);
  }
  // Every "-vurl..." switch belongs to the compiler. It is tested before the "-v" handling at 656
  // and 660, which would otherwise read it as a verbose switch.
  if (Length >= 5 && Switch_Chars.substr(1, 4) == "vurl") {
    return false;
  }
  if (Length == 2) {
    return Process_Single_Letter(Switch_Chars);
  }

  for (const Long_Option& Option : Long_Options) {
    if (Switch_Chars == Option.Text) {
      *Option.Option = Option.Value;
      return true;
    }
  }
  // The value is copied, so it stays valid after the argument text goes away.
  if (Switch_Chars.starts_with(Subdirs_Option) && Switch_Chars.size() > Subdirs_Option.size()) {
    Opt::Subdirs = std::string(Switch_Chars.substr(Subdirs_Option.size()));
    return true;
  }
  // Any other "--" switch is rejected rather than passed to the compiler.
  if (Switch_Chars[1] == '-') {
    Reject_Switch(Switch_Chars);
  }

  // "-aP" followed by a directory, such as "-aPdir", is accepted and ignored here.
  if (Length >= 4 && Switch_Chars.starts_with("-aP")) {
    return true;
  }
  // Longer "-v..." switches that are not "-vurl..." are left to the compiler.
  if (Length >= 4 && Switch_Chars[1] == 'v') {
    return false;
  }

  if (Length == 3 && Switch_Chars[1] == 'v') {
    Opt::Verbose_Output = true;
    switch (Switch_Chars[2]) {
    case 'l':
      Opt::Verbose_Detail = Opt::Detail_Level::LOW;
      return true;
    case 'm':
      Opt::Verbose_Detail = Opt::Detail_Level::MEDIUM;
      return true;
    case 'h':
      Opt::Verbose_Detail = Opt::Detail_Level::HIGH;
      return true;
    default:
      return false;
    }
  }

  switch (Switch_Chars[1]) {
  case 'd':
    // Each letter marks one debug flag: "-dab" marks a and b. Flags before a rejected character
    // have already been marked.
    for (char C : Switch_Chars.substr(2)) {
      if (!Is_Letter(C)) {
        Reject_Switch(Switch_Chars);
      }
      Debug::Mark_Flag(C);
    }
    return true;

  case 'e':
    if (Switch_Chars == "-eL") {
      Opt::Follow_File_Links = true;
      Opt::Follow_Directory_Links = true;
      return true;
    }
    if (Switch_Chars == "-eS") {
      Opt::Commands_To_Stdout = true;
      return true;
    }
    // Index 2 exists because Length is at least 3 here. For example, "-eI3" sets Main_Index to 3,
    // and "-eI3x" is rejected for the leftover 'x'.
    if (Switch_Chars[2] == 'I') {
      int32_t Ptr = 3;
      Opt::Main_Index = Scan_Positive(Switch_Chars, Max, Ptr, 'e');
      if (Ptr <= Max) {
        Reject_Switch(Switch_Chars);
      }
      return true;
    }
    Reject_Switch(Switch_Chars);

  case 'j': {
    int32_t Ptr = 2;
    const int32_t Count = Scan_Natural(Switch_Chars, Max, Ptr, 'j');
    if (Ptr <= Max) {
      Reject_Switch(Switch_Chars);
    }
    // A count of 0 means one process per processor: "-j0" on an 8-processor machine gives 8, and
    // "-j4" gives 4.
    Opt::Maximum_Processes = Count == 0 ? Processor_Count() : Count;
    return true;
  }

  default:
    break;
  }

  // Only these three exact warning switches belong to make; other "-w..." switches return False
  // for the compiler.
  if (Switch_Chars == "-we") {
    Opt::Warning_Mode = Opt::Warning_Treatment::TREAT_AS_ERROR;
    return true;
  }
  if (Switch_Chars == "-wn") {
    Opt::Warning_Mode = Opt::Warning_Treatment::NORMAL;
    return true;
  }
  if (Switch_Chars == "-ws") {
    Opt::Warning_Mode = Opt::Warning_Treatment::SUPPRESS;
    return true;
  }
  return false;
}

} // namespace Switch::M
