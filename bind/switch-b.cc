/*
 * Parses one binder switch per call into settings of Opt, the bind environment and the debug
 * flags. Process_Binder_Switch takes the letter after the first character, lets that letter's
 * branch set options and advance Ptr over the characters it consumes, then rejects the switch if
 * any characters remain. Helpers scan stack sizes with a 'k' or 'm' multiplier, an optional
 * "=file" tail, debug flag strings, the "--RTS=" directories and "-V" key/value pairs. Calls are
 * independent, so a later switch overrides an earlier one on the same option; only -o refuses a
 * second use.
 */
#include "bind/switch-b.h"

#include "bind/bindgen.h"
#include "core/debug.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/switch.h"

#include <limits>

namespace Switch::B {

namespace {

// Used when a scanned number does not fit an int32_t; the letter names the switch in the message.
[[noreturn]] void Out_Of_Range(char Letter) {
  Osint::Stop_With_Error(std::string("numeric value out of range for switch: ") + Letter);
}

// "-d" followed by anything but a stack size: debug flags, a '.' or '_'
// marking the set of the next flag character.
void Scan_Debug_Flags(std::string_view S, int32_t& Ptr) {
  const int32_t Max = static_cast<int32_t>(S.size()) - 1;
  // For "-d" alone Ptr already exceeds Max, and the switch is rejected because at least one flag
  // is needed.
  if (Ptr > Max) {
    Switch::Reject_Switch(S);
  }
  bool Dot_Pending = false;
  bool Underscore_Pending = false;
  for (; Ptr <= Max; ++Ptr) {
    const char C = S[Ptr];
    // A '.' or '_' applies only to the next flag character: for "-d.xa", x is marked as a dot flag
    // and a as a plain flag.
    if (C == '.') {
      Dot_Pending = true;
    } else if (C == '_') {
      Underscore_Pending = true;
    } else if (C != '0' && Debug::Is_Flag_Character(C)) {
      if (Dot_Pending) {
        Debug::Mark_Dot_Flag(C);
        Dot_Pending = false;
      } else if (Underscore_Pending) {
        Debug::Mark_Underscore_Flag(C);
        Underscore_Pending = false;
      } else {
        Debug::Mark_Flag(C);
      }
    } else {
      Switch::Reject_Switch(S);
    }
  }
}

// "--RTS=dir": the run time's source and object directories.
void Scan_Run_Time(std::string_view S) {
  // S is "--RTS=dir": characters 2 to 4 must be "RTS", and a switch of five characters or fewer is
  // rejected before S[5] is read.
  if (S.size() <= 5 || S.substr(2, 3) != "RTS") {
    Switch::Reject_Switch(S);
  }
  // "--RTS" followed by anything but '=', or by '=' with nothing after it, gives no directory.
  if (S[5] != '=' || S.size() == 6) {
    Osint::Stop_With_Error("missing path for --RTS");
  }
  const std::string_view Dir = S.substr(6);
  Opt::No_Default_Source_Dirs = true;
  Opt::Run_Time_Selected = true;
  std::optional<std::string> Sources = Osint::Locate_Run_Time_Directory(Dir, Osint::INCLUDE);
  std::optional<std::string> Objects = Osint::Locate_Run_Time_Directory(Dir, Osint::OBJECTS);
  // Both directories must be found; the paths are stored only then, and otherwise the message
  // names the missing one or both.
  if (Sources && Objects) {
    Opt::Run_Time_Source_Path = std::move(Sources);
    Opt::Run_Time_Object_Path = std::move(Objects);
  } else if (Sources) {
    Osint::Stop_With_Error("RTS path not valid: missing adalib directory");
  } else if (Objects) {
    Osint::Stop_With_Error("RTS path not valid: missing adainclude directory");
  } else {
    Osint::Stop_With_Error("RTS path not valid: missing adainclude and adalib directories");
  }
}

// "-Vkey=value".
void Scan_Environment_Pair(std::string_view S) {
  const std::string_view Rest = S.substr(2);
  const size_t Equal = Rest.find('=');
  // Rest skips "-V" and is rejected when empty, when it begins with '=' or when it ends in '=';
  // the first '=' splits it, so "-Va=b=c" sets a to "b=c" and "-Va" sets a to an empty value.
  if (Rest.empty() || Equal == 0 || (Equal != std::string_view::npos && Equal + 1 == Rest.size())) {
    Switch::Reject_Switch(S);
  }
  if (Equal == std::string_view::npos) {
    Bindgen::Set_Bind_Environment_Pair(Rest, "");
  } else {
    Bindgen::Set_Bind_Environment_Pair(Rest.substr(0, Equal), Rest.substr(Equal + 1));
  }
}

// The wide-character encoding methods by letter, from 1.
constexpr std::string_view Encoding_Letters = "huse8b";

} // namespace

std::optional<std::string> Scan_Optional_File_Name(std::string_view S, int32_t& Ptr) {
  const int32_t Max = static_cast<int32_t>(S.size()) - 1;
  // Without '=' at Ptr there is no file name, and Ptr is left where it was so the caller still
  // rejects trailing characters.
  if (Ptr > Max || S[Ptr] != '=') {
    return std::nullopt;
  }
  // A bare "=" at the end is rejected; otherwise the rest of S is the name ("-A=list.txt" gives
  // "list.txt") and Ptr moves past the end.
  if (Ptr == Max) {
    Switch::Reject_Switch(S);
  }
  std::string Name(S.substr(static_cast<size_t>(Ptr) + 1));
  Ptr = Max + 1;
  return Name;
}

int32_t Scan_Stack_Size(char Letter, std::string_view S, int32_t& Ptr) {
  const int32_t Max = static_cast<int32_t>(S.size()) - 1;
  // Scan_Positive advances Ptr past the number; a 'k' or 'm' right after it multiplies by 1024 or
  // 1048576, so "-d64k" gives 65536.
  int64_t Value = Switch::Scan_Positive(S, Max, Ptr, Letter);
  if (Ptr <= Max && S[Ptr] == 'k') {
    Value *= 1024;
    ++Ptr;
  } else if (Ptr <= Max && S[Ptr] == 'm') {
    Value *= 1048576;
    ++Ptr;
  }
  // The range check follows the multiplier, so "-D4096m" (4294967296) is out of range although
  // 4096 alone fits.
  if (Value > std::numeric_limits<int32_t>::max()) {
    Out_Of_Range(Letter);
  }
  return static_cast<int32_t>(Value);
}

void Process_Binder_Switch(std::string_view S) {
  const int32_t Max = static_cast<int32_t>(S.size()) - 1;

  // Characters 1 to 4 spelling "vurl" stop the run with their own message, before any other check.
  if (S.size() >= 5 && S.substr(1, 4) == "vurl") {
    Osint::Stop_With_Error("invalid switch: \"" + std::string(S) + "\" (vurl not needed here)");
  }
  // A switch needs at least one leading character and a letter.
  if (S.size() < 2) {
    Switch::Reject_Switch(S);
  }

  // S[0] is not examined; C is the letter at index 1, Ptr then indexes the character after it, and
  // Next is that character or '\0' when there is none.
  int32_t Ptr = 1;
  const char C = S[Ptr++];
  const bool Next_Present = Ptr <= Max;
  const char Next = Next_Present ? S[Ptr] : '\0';

  switch (C) {
  // The branches that return check the whole switch themselves and skip the leftover check at the
  // end.
  case '-':
    Scan_Run_Time(S);
    return;
  case 'A':
    Opt::List_ALI_Files = true;
    if (auto Name = Scan_Optional_File_Name(S, Ptr)) {
      Opt::ALI_List_File_Name = std::move(Name);
    }
    break;
  case 'a':
    Opt::Automatic_Initialization = true;
    break;
  case 'b':
    Opt::Brief_Messages = true;
    break;
  case 'c':
    Opt::Check_Only = true;
    break;
  case 'D':
    if (!Next_Present) {
      Switch::Reject_Switch(S);
    }
    Opt::Default_Secondary_Stack_Size = Scan_Stack_Size('D', S, Ptr);
    break;
  case 'd':
    // A digit, or '=' before one, is the primary stack size.
    if (Next_Present && ((Next >= '0' && Next <= '9') || Next == '=')) {
      Opt::Default_Primary_Stack_Size = Scan_Stack_Size('d', S, Ptr);
    } else {
      // Anything else after "-d", including nothing at all, goes to the debug flag scanner, which
      // rejects a bare "-d".
      Scan_Debug_Flags(S, Ptr);
    }
    break;
  case 'E':
    Opt::Exception_Tracebacks = true;
    // "-E", "-Ea" and "-Es" are accepted; only 's' adds symbolic tracebacks.
    if (Next_Present) {
      if (Next == 's') {
        Opt::Symbolic_Tracebacks = true;
      } else if (Next != 'a') {
        Switch::Reject_Switch(S);
      }
      ++Ptr;
    }
    break;
  case 'e':
    Opt::List_Elaboration_Dependencies = true;
    break;
  case 'F':
    Opt::Force_Elaboration_Flag_Checks = true;
    break;
  case 'f': {
    if (!Next_Present) {
      Switch::Reject_Switch(S);
    }
    // Everything after "-f" is the file name, and it must name an existing regular file.
    const std::string File(S.substr(2));
    Osint::File_Attributes Attr = Osint::Unknown_Attributes;
    if (!Osint::Is_Regular_File(File.c_str(), Attr)) {
      Osint::Stop_With_Error(File + ": file not found");
    }
    Opt::Elaboration_Order_File = File;
    // The name used all the remaining characters, so Ptr moves past the end.
    Ptr = Max + 1;
    break;
  }
  case 'G':
    Opt::Varnoc_Mode = true;
    break;
  case 'g':
    // Level 2 when no digit follows; "-g0" to "-g3" take the level from the digit.
    Opt::Debugger_Level = 2;
    if (Next_Present) {
      if (Next < '0' || Next > '3') {
        Switch::Reject_Switch(S);
      }
      Opt::Debugger_Level = Next - '0';
      ++Ptr;
    }
    break;
  case 'H':
    Opt::Legacy_Elaboration_Order = true;
    break;
  case 'h':
    Opt::Usage_Requested = true;
    break;
  case 'i':
    // The single character after "-i" must be one of those listed and is stored as the code.
    if (!Next_Present || std::string_view("1234589fnpw").find(Next) == std::string_view::npos) {
      Switch::Reject_Switch(S);
    }
    Opt::Identifier_Set_Code = Next;
    ++Ptr;
    break;
  case 'K':
    Opt::List_Linker_Options = true;
    break;
  case 'l':
    Opt::List_Elaboration_Order = true;
    break;
  case 'm':
    Opt::Maximum_Messages = Switch::Scan_Positive(S, Max, Ptr, 'm');
    break;
  case 'n':
    Opt::Bind_Main_Program = false;
    break;
  case 'O':
    Opt::List_Object_Files = true;
    if (auto Name = Scan_Optional_File_Name(S, Ptr)) {
      Opt::Object_List_File_Name = std::move(Name);
    }
    break;
  case 'o':
    // A second -o stops the run; only the presence of the switch is recorded here.
    if (Opt::Output_File_Name_Present) {
      Osint::Stop_With_Error("duplicate -o switch");
    }
    Opt::Output_File_Name_Present = true;
    break;
  case 'P':
    Opt::Mirkelan_Mode = true;
    break;
  case 'p':
    Opt::Pessimistic_Elaboration_Order = true;
    break;
  case 'Q':
    if (!Next_Present) {
      Switch::Reject_Switch(S);
    }
    Opt::Default_Secondary_Stack_Count = Switch::Scan_Natural(S, Max, Ptr, 'Q');
    break;
  case 'q':
    Opt::Quiet_Output = true;
    break;
  case 'R':
    Opt::List_Closure = true;
    if (Next_Present) {
      if (Next != 'a') {
        Switch::Reject_Switch(S);
      }
      Opt::List_Closure_All = true;
      ++Ptr;
    }
    break;
  case 'r':
    Opt::List_Restrictions = true;
    break;
  case 's':
    Opt::All_Sources_Required = true;
    Opt::Check_Source_Files = true;
    break;
  case 'T':
    if (!Next_Present) {
      Switch::Reject_Switch(S);
    }
    Opt::Time_Slice_Set = true;
    // The scanned number is scaled by 1000, so "-T5" stores 5000.
    Opt::Time_Slice_Value = Switch::Scan_Natural(S, Max, Ptr, 'T') * 1000;
    break;
  case 't':
    Opt::Tolerate_Consistency_Errors = true;
    break;
  case 'u':
    if (!Next_Present) {
      Switch::Reject_Switch(S);
    }
    Opt::Dynamic_Stack_Measurement = true;
    Opt::Dynamic_Stack_Measurement_Count = Switch::Scan_Natural(S, Max, Ptr, 'u');
    break;
  case 'V':
    Scan_Environment_Pair(S);
    return;
  case 'v':
    Opt::Verbose_Output = true;
    break;
  case 'w':
    if (!Next_Present) {
      Switch::Reject_Switch(S);
    }
    switch (Next) {
    case 's':
      Opt::Warning_Mode = Opt::Warning_Treatment::SUPPRESS;
      break;
    case 'e':
      Opt::Warning_Mode = Opt::Warning_Treatment::TREAT_AS_ERROR;
      break;
    case 'E':
      Opt::Warning_Mode = Opt::Warning_Treatment::TREAT_RUN_TIME_WARNINGS_AS_ERRORS;
      break;
    default:
      Switch::Reject_Switch(S);
    }
    // Each accepted letter consumes one character; any other letter is rejected.
    ++Ptr;
    break;
  case 'W': {
    const size_t Method = Next_Present ? Encoding_Letters.find(Next) : std::string_view::npos;
    if (Method == std::string_view::npos) {
      Switch::Reject_Switch(S);
    }
    // The index in Encoding_Letters plus one is the method, so 'h' gives 1 and 'b' gives 6;
    // methods 2 to 5 ('u', 's', 'e', '8') also set Upper_Half_Encoding.
    Opt::Wide_Encoding_Method = static_cast<uint8_t>(Method + 1);
    Opt::Wide_Encoding_Method_Specified = true;
    Opt::Upper_Half_Encoding = Method + 1 >= 2 && Method + 1 <= 5;
    ++Ptr;
    break;
  }
  case 'x':
    // These undo what -s sets, so the later of -s and -x wins.
    Opt::All_Sources_Required = false;
    Opt::Check_Source_Files = false;
    break;
  case 'X':
    Opt::Default_Exit_Status = Switch::Scan_Positive(S, Max, Ptr, 'X');
    break;
  case 'y':
    Opt::Leap_Seconds_Support = true;
    break;
  case 'z':
    Opt::No_Main_Subprogram = true;
    break;
  case 'Z':
    Opt::Zero_Formatting = true;
    break;
  default:
    Switch::Reject_Switch(S);
  }

  // Every branch must have consumed the rest of S: "-ax" or "-g12" leave characters behind and are
  // rejected.
  if (Ptr <= Max) {
    Switch::Reject_Switch(S);
  }
}

} // namespace Switch::B
