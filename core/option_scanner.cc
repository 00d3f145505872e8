#include "core/option_scanner.h"

#include "core/command_line.h"
#include "core/osint.h"
#include "core/output.h"

#include <cstddef>
#include <vector>

namespace Option_Scanner {

namespace {

// Where the scan stands: the argument being read (0 before the first), and
// the place in it of the next switch when it holds a group still being read
// (0 when the argument is done).
int Current_Argument = 0;
size_t In_Argument = 0;

std::string_view Found_Switch;
std::string_view Found_Parameter;

// The arguments that are no switches, and the next one to hand out.
std::vector<int> Other_Arguments;
size_t Next_Other = 0;

struct Switch_Spec {
  std::string_view Name;
  char Mark; // ':', '!', '?' or ' ' for none
};

bool Is_Mark(char C) {
  return C == ':' || C == '!' || C == '?';
}

// The longest switch of Switches that Text starts with; an empty name when
// none does.
Switch_Spec Longest_Match(std::string_view Switches, std::string_view Text) {
  Switch_Spec Best{{}, ' '};
  size_t J = 0;
  while (J < Switches.size()) {
    while (J < Switches.size() && Switches[J] == ' ') {
      ++J;
    }
    const size_t Start = J;
    while (J < Switches.size() && Switches[J] != ' ') {
      ++J;
    }
    std::string_view Word = Switches.substr(Start, J - Start);
    char Mark = ' ';
    if (Word.size() > 1 && Is_Mark(Word.back())) {
      Mark = Word.back();
      Word.remove_suffix(1);
    }
    if (!Word.empty() && Word.size() > Best.Name.size() && Text.starts_with(Word)) {
      Best = {Word, Mark};
    }
  }
  return Best;
}

} // namespace

void Initialize_Option_Scan() {
  Current_Argument = 0;
  In_Argument = 0;
  Found_Switch = {};
  Found_Parameter = {};
  Other_Arguments.clear();
  Next_Other = 0;
}

std::string_view Getopt(std::string_view Switches) {
  const int Count = Command_Line::Argument_Count();
  std::string_view Argument;
  if (In_Argument != 0) {
    Argument = Command_Line::Argument(Current_Argument);
  } else {
    for (;;) {
      if (Current_Argument >= Count) {
        Found_Switch = {};
        Found_Parameter = {};
        return {};
      }
      Argument = Command_Line::Argument(++Current_Argument);
      if (Argument.size() >= 2 && Argument[0] == '-') {
        In_Argument = 1;
        break;
      }
      Other_Arguments.push_back(Current_Argument);
    }
  }

  const size_t At = In_Argument;
  const std::string_view Rest_Of_Argument = Argument.substr(At);
  const Switch_Spec Spec = Longest_Match(Switches, Rest_Of_Argument);
  Found_Parameter = {};
  if (Spec.Name.empty()) {
    Found_Switch = At == 1 ? Rest_Of_Argument : Rest_Of_Argument.substr(0, 1);
    In_Argument = 0;
    throw Invalid_Switch();
  }
  Found_Switch = Spec.Name;
  const std::string_view Attached = Rest_Of_Argument.substr(Spec.Name.size());

  switch (Spec.Mark) {
  case ':':
    In_Argument = 0;
    if (!Attached.empty()) {
      Found_Parameter = Attached;
    } else if (Current_Argument < Count) {
      Found_Parameter = Command_Line::Argument(++Current_Argument);
    } else {
      throw Invalid_Parameter();
    }
    break;
  case '!':
    In_Argument = 0;
    if (Attached.empty()) {
      throw Invalid_Parameter();
    }
    Found_Parameter = Attached;
    break;
  case '?':
    In_Argument = 0;
    Found_Parameter = Attached;
    break;
  default:
    // A switch without a parameter: a group goes on after it.
    In_Argument = Attached.empty() ? 0 : At + Spec.Name.size();
    break;
  }
  return Spec.Name;
}

std::string_view Parameter() {
  return Found_Parameter;
}

std::string_view Full_Switch() {
  return Found_Switch;
}

bool Arguments_Remain() {
  return Next_Other < Other_Arguments.size();
}

std::string_view Get_Argument() {
  if (!Arguments_Remain()) {
    return {};
  }
  return Command_Line::Argument(Other_Arguments[Next_Other++]);
}

void Try_Help() {
  Output::Select_Standard_Error();
  Output::Write_Text("try \"");
  Output::Write_Text(Osint::Command_Simple_Name());
  Output::Write_Text_Line(" --help\" for more information.");
  Output::Select_Standard_Output();
}

} // namespace Option_Scanner
