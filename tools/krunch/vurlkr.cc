#include "tools/krunch/vurlkr.h"

#include "core/command_line.h"
#include "core/krunch.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/switch.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace Vurlkr {

namespace {

constexpr std::string_view Usage_Line = "Usage: vurlkr  filename[.extension]  [krunch-count]";

// The limit that stands for no limit at all.
constexpr int32_t No_Limit = 2'147'483'647;

// The host reports no maximum file-name length (-1).
constexpr int32_t Host_Maximum_File_Name_Length = -1;

void Usage() {
  Output::Write_Text_Line(Usage_Line);
}

// Writes Text and a line end on standard output exactly as given. A failed
// write ends the program as a failed write of Output does.
void Put_Line(std::string_view Text) {
  std::string Line(Text);
  Line.push_back('\n');
  if (!Output::Write_All(1, Line.data(), Line.size())) {
    Output::Select_Standard_Error();
    Output::Write_Text_Line("fatal error: disk full");
    std::exit(2);
  }
}

// The count argument: digits with blanks anywhere; 0 or no digit at all
// means no limit. Values beyond the largest limit count as no limit.
int32_t Krunch_Count(std::string_view Argument) {
  int64_t Value = 0;
  for (char C : Argument) {
    if (C == ' ') {
      continue;
    }
    if (C < '0' || C > '9') {
      Put_Line("Illegal argument for krunch-count");
      throw Exit_Program();
    }
    Value = Value * 10 + (C - '0');
    if (Value > No_Limit) {
      Value = No_Limit;
    }
  }
  return Value == 0 ? No_Limit : static_cast<int32_t>(Value);
}

char Lower_Latin_1(char C) {
  const auto Code = static_cast<unsigned char>(C);
  if ((Code >= 'A' && Code <= 'Z') || (Code >= 0xC0 && Code <= 0xDE && Code != 0xD7)) {
    return static_cast<char>(Code + 32);
  }
  return C;
}

void Run() {
  const int Count = Command_Line::Argument_Count();
  if (Count < 1 || Count > 2) {
    Usage();
    throw Exit_Program();
  }

  const int32_t Limit =
      Count == 2 ? Krunch_Count(Command_Line::Argument(2)) : Default_Krunch_Count();

  const std::string_view Argument = Command_Line::Argument(1);
  const size_t Dot = Argument.rfind('.');
  std::string Base(Argument.substr(0, Dot));
  const std::string_view Extension =
      Dot == std::string_view::npos ? std::string_view() : Argument.substr(Dot);

  for (char& C : Base) {
    C = C == '.' ? '-' : Lower_Latin_1(C);
  }

  const int32_t Length =
      Krunch::Krunch(Base.data(), static_cast<int32_t>(Base.size()), Limit, false);
  Base.resize(static_cast<size_t>(Length));
  Put_Line(Base + std::string(Extension));
}

} // namespace

int32_t Default_Krunch_Count() {
  return Host_Maximum_File_Name_Length == -1 ? 8 : Host_Maximum_File_Name_Length;
}

void Vurlkr() {
  Switch::Check_Version_And_Help("VURLKR", "1992", Usage);
  try {
    Run();
  } catch (const Exit_Program&) {
    Osint::Stop_Program(Osint::E_NO_COMPILE); // status 1
  }
  Osint::Stop_Program(Osint::E_SUCCESS);
}

} // namespace Vurlkr
