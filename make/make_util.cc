// Makeutl: ending a tool, the installation directory of the running tool,
// the report writers, and the routines on names, paths and string lists.
#include "make/make_util.h"

#include "core/command_line.h"
#include "core/debug.h"
#include "core/err_vars.h"
#include "core/namet.h"
#include "core/output.h"
#include "libinfo/errutil.h"
#include "make/make_util-platform.h"

#include <cstdint>
#include <limits>

namespace Makeutl {

namespace {

constexpr char Separator = Osint::Directory_Separator;

// The test uses Is_Separator_Character, which may accept more characters than Separator does.
bool Is_Absolute_Path(std::string_view Path) {
  return !Path.empty() && Osint::Is_Separator_Character(Path[0]);
}

// Keeps the text after the last separator. For example, "a/b/c.adb" gives "c.adb", a trailing
// separator gives the empty text, and a name without a separator is returned whole.
std::string_view Simple_Name_Of(std::string_view Path) {
  for (size_t J = Path.size(); J > 0; --J) {
    if (Osint::Is_Separator_Character(Path[J - 1])) {
      return Path.substr(J);
    }
  }
  return Path;
}

// Folds only ASCII capitals, whatever the locale.
char Lower(char C) {
  return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

void Write_Quoted_Name(Name_Id Name) {
  Output::Write_Character('"');
  Output::Write_Text(Namet::Name_Text(Name));
  Output::Write_Text("\" ");
}

} // namespace

// Names.Init does not reset the cursor in Mains, which is why Rewind follows, so the next
// Next_Main_Info starts from the first main.
void Initialize() {
  Queue::Initialize();
  Mains::Names.Init();
  Mains::Rewind();
}

// When the message is not empty and Code is a failure, Silent_Exit stops with E_FATAL rather than
// Code and prints nothing. Otherwise the message goes to Stop_With_Error. On success, the message
// is printed unless the exit is silent. In every case that reaches the last lines, the hash
// statistics are printed before stopping with Code.
void Exit_Tool(Osint::Exit_Status_Code Code, std::string_view Message) {
  if (!Message.empty()) {
    if (Code != Osint::E_SUCCESS) {
      if (Opt::Silent_Exit) {
        Osint::Stop_Program(Osint::E_FATAL);
      }
      Osint::Stop_With_Error(Message);
    }
    if (!Opt::Silent_Exit) {
      Output::Write_Text_Line(Message);
    }
  }
  Namet::Print_Hash_Statistics();
  Osint::Stop_Program(Code);
}

// Pending project messages are flushed first, and only when errors or warnings were posted, so a
// clean run prints no summary.
void Fail_Tool(std::string_view Message, bool Flush_Messages) {
  if (Flush_Messages && !Opt::Silent_Exit &&
      (Err_Vars::Total_Errors != 0 || Err_Vars::Warnings_Posted != 0)) {
    Errutil::Finish_Messages("project");
  }
  Exit_Tool(Osint::E_FATAL, Message);
}

// A command named with a directory is used as written. Otherwise it is looked up on PATH, and a
// command that is not found gives the empty text.
std::string Install_Prefix_Of_Tool() {
  const std::string_view Command = Command_Line::Command_Name();
  if (Command.find(Separator) != std::string_view::npos) {
    return Strip_Bin_Directory(Command);
  }
  const std::optional<std::string> Found = Platform::Locate_Exec_On_Path(Command);
  if (!Found) {
    return "";
  }
  return Strip_Bin_Directory(*Found);
}

// For example, with "/opt/tool/bin/vurlmake", Last is 13 and Bin is "bin". Position 9 holds a
// separator, and Above is "/opt/tool", so the result is "/opt/tool/". "BIN" matches too, but
// "mybin/x" gives the empty text.
std::string Strip_Bin_Directory(std::string_view Path) {
  // Before_Separator: the number of characters before the last separator.
  const size_t Last = Path.rfind(Separator);
  const size_t Before_Separator = Last == std::string_view::npos ? 0 : Last;
  if (Before_Separator < 3) {
    return "";
  }
  const std::string_view Bin = Path.substr(Before_Separator - 3, 3);
  if (Lower(Bin[0]) != 'b' || Lower(Bin[1]) != 'i' || Lower(Bin[2]) != 'n') {
    return "";
  }
  if (Before_Separator > 3 && Path[Before_Separator - 4] != Separator) {
    return "";
  }
  const std::string_view Above = Before_Separator > 3 ? Path.substr(0, Before_Separator - 4) : "";
  return Platform::Normalize_Pathname(Above, Opt::Follow_Directory_Links) + Separator;
}

// With Debug_Flag_f, absolute names are cut to their simple name, while relative ones are shown
// whole. No_Name leaves out the quoted part.
void Report(Name_Id Name, std::string_view Message) {
  Osint::Write_Command_Name();
  Output::Write_Text(": ");
  if (Name != Types::No_Name) {
    const std::string Text = Namet::Name_Text(Name);
    Output::Write_Character('"');
    if (Debug::Debug_Flag_f && Is_Absolute_Path(Text)) {
      Output::Write_Text(Simple_Name_Of(Text));
    } else {
      Output::Write_Text(Text);
    }
    Output::Write_Text("\" ");
  }
  Output::Write_Text(Message);
  Output::End_Line();
}

// Prints nothing unless verbose output is on and its detail reaches Minimum. Name_1 is always
// written, quoted and followed by a space, while Name_2 is optional.
void Report_Verbose(Name_Id Name_1, std::string_view Text_1, Name_Id Name_2,
                    std::string_view Text_2, std::string_view Prefix, Opt::Detail_Level Minimum) {
  if (!Opt::Verbose_Output || Opt::Verbose_Detail < Minimum) {
    return;
  }
  Output::Write_Text(Prefix);
  Write_Quoted_Name(Name_1);
  Output::Write_Text(Text_1);
  if (Name_2 != Types::No_Name) {
    Output::Write_Character(' ');
    Write_Quoted_Name(Name_2);
  }
  Output::Write_Text(Text_2);
  Output::End_Line();
}

// Unlike Report, this shortens every name under Debug_Flag_f, so a relative "a/b" also becomes
// "b".
std::string Log_Name_Text(Name_Id Name) {
  const std::string Text = Namet::Name_Text(Name);
  if (Debug::Debug_Flag_f) {
    return std::string(Simple_Name_Of(Text));
  }
  return Text;
}

// The index is the run of digits between a '~' and the last dot. For example, "foo~12.ali" gives
// 12 and "~3.o" gives 3. "foo.ali", "12.o", ".o" and "a~2.b.c" all give 0.
int32_t Index_From_File_Name(Name_Id Name) {
  const std::string Text = Namet::Name_Text(Name);
  const size_t Dot = Text.rfind('.');
  if (Dot == std::string::npos || Dot == 0) {
    return 0;
  }
  size_t First_Digit = Dot;
  while (First_Digit > 0 && Text[First_Digit - 1] >= '0' && Text[First_Digit - 1] <= '9') {
    --First_Digit;
  }
  if (First_Digit == Dot || First_Digit == 0 || Text[First_Digit - 1] != '~') {
    return 0;
  }
  int64_t Value = 0;
  for (size_t J = First_Digit; J < Dot; ++J) {
    Value = Value * 10 + (Text[J] - '0');
    if (Value > std::numeric_limits<int32_t>::max()) {
      // No unit stands at such a position: the name carries no index.
      return 0;
    }
  }
  return static_cast<int32_t>(Value);
}

// Index 0 means no index. Any other value requires exactly one main, and when that holds it is
// stored in entry 1 of Names, which Next_Main_Info hands out.
void Set_Main_Unit_Index(int32_t Index) {
  if (Index == 0) {
    return;
  }
  if (Mains::Names.Last() == 0) {
    Fail_Tool("cannot specify a multi-unit index but no main on the command line");
  }
  if (Mains::Names.Last() > 1) {
    Fail_Tool("cannot specify several mains with a multi-unit index");
  }
  Mains::Names[1].Index = Index;
}

// With Parent "/p", "-Iinc" becomes "-I/p/inc" and "-aIsrc" becomes "-aI/p/src". For the binder,
// "-L" and "-A" are not two-letter path switches, and only "-A=" is. When Including_Runtime is
// set, "--RTS=rt" stays as it is because it holds no separator, while "--RTS=rt/x" becomes
// "--RTS=/p/rt/x".
void Absolutize_Path_Switch(std::optional<std::string>& Switch, std::string_view Parent,
                            Fail_Proc Fail, bool For_Binder, bool Including_Plain_Paths,
                            bool Including_Runtime) {
  if (!Switch || Switch->empty()) {
    return;
  }
  const std::string& Text = *Switch;

  if (Text[0] == '-') {
    if (Text.size() <= 2) {
      return;
    }
    size_t Start; // 0-based position of the path in the switch
    if (Text[1] == 'I' || (!For_Binder && (Text[1] == 'L' || Text[1] == 'A'))) {
      if (Text == "-I-") {
        return;
      }
      Start = 2;
    } else if (Text.size() == 3) {
      // A three-character switch not caught above, such as "-aI", carries no path at all.
      return;
    } else if (Text.compare(1, 2, "aL") == 0 || Text.compare(1, 2, "aO") == 0 ||
               Text.compare(1, 2, "aI") == 0 || (For_Binder && Text.compare(1, 2, "A=") == 0)) {
      Start = 3;
    } else if (Including_Runtime && Text.size() >= 7 && Text.compare(1, 5, "-RTS=") == 0) {
      Start = 6;
    } else {
      return;
    }

    const std::string_view Path = std::string_view(Text).substr(Start);
    if (Is_Absolute_Path(Path)) {
      return;
    }
    // With no Parent, a relative path is reported through Fail and the switch is left unchanged.
    if (Parent.empty()) {
      Fail("relative search path switches (\"" + Text + "\") are not allowed");
      return;
    }
    if (Including_Runtime && Path.find(Separator) == std::string_view::npos) {
      return;
    }
    Switch = Text.substr(0, Start) + std::string(Parent) + Separator + std::string(Path);
    return;
  }

  // Text that does not start with '-' is treated as a path only when Including_Plain_Paths is set.
  if (Including_Plain_Paths && !Is_Absolute_Path(Text)) {
    if (Parent.empty()) {
      Fail("relative paths (\"" + Text + "\") are not allowed");
      return;
    }
    Switch = std::string(Parent) + Separator + Text;
  }
}

// For example, "src/foo.adb" with Index 2 and '~' gives "foo~2". Requiring Dot >= 1 keeps a name
// like ".profile" whole, and Index 0 adds no suffix.
Name_Id Indexed_Base_Name(std::string_view File, int32_t Index, char Separator_Char) {
  std::string Base(Simple_Name_Of(File));
  const size_t Dot = Base.rfind('.');
  if (Dot != std::string::npos && Dot >= 1) {
    Base.erase(Dot);
  }
  if (Index > 0) {
    Base += Separator_Char;
    Base += std::to_string(Index);
  }
  return Enter_Name(Base);
}

// Last counts the slots in use and is the position of the next item. The list grows from 1 slot to
// 2 to 4 and so on as it fills, and the slots past Last hold empty strings.
void Append_To_String_List(std::string Item, std::vector<std::string>& List, int32_t& Last) {
  if (static_cast<size_t>(Last) >= List.size()) {
    List.resize(List.empty() ? 1 : List.size() * 2);
  }
  List[static_cast<size_t>(Last)] = std::move(Item);
  ++Last;
}

// Resetting the length first keeps earlier contents of the shared buffer out of the name, and it
// overwrites whatever the buffer held.
Name_Id Enter_Name(std::string_view Text) {
  Namet::Shared_Name_Buffer.Length = 0;
  Namet::Shared_Buffer_Add_Text(Text);
  return Namet::Find_Or_Add_Name();
}

// Unsigned arithmetic wraps without overflow, and the modulus keeps the result between 0 and
// Max_Hash. For example, "ab" gives H = 97 * 65599 + 98 = 6363201 before the modulus, and the
// empty text gives 0.
int32_t String_Hash(std::string_view Text) {
  uint32_t H = 0;
  for (char C : Text) {
    H = H * 65599u + static_cast<unsigned char>(C);
  }
  return static_cast<int32_t>(H % (Max_Hash + 1));
}

// Hashes the name's text, so looking up a Name_Id and looking up its string land in the same
// bucket.
int32_t Name_Hash(Name_Id Name) {
  return String_Hash(Namet::Name_Text(Name));
}

} // namespace Makeutl
