/*
 * Shared helpers for command-line switches: recognising and classifying switch texts, reading
 * numeric values from them, stopping with an error message on bad ones, and answering --version
 * and --help. A switch text may carry a final NUL, which the helpers that measure or compare whole
 * texts strip first. Numeric scans move a caller-held index through the text and stop at an
 * inclusive last index Max.
 */
#include "core/switch.h"

#include "core/command_line.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/vurlvsn.h"

#include <string>

namespace Switch {

namespace {

bool Is_Digit(char C) {
  return C >= '0' && C <= '9';
}

// Strips at most one trailing NUL, as left by C-style argument strings.
std::string_view Without_Final_Nul(std::string_view S) {
  if (!S.empty() && S.back() == '\0') {
    S.remove_suffix(1);
  }
  return S;
}

} // namespace

void Reject_Switch_Char(char C) {
  Osint::Stop_With_Error(std::string("invalid switch: ") + C);
}

void Reject_Switch(std::string_view Switch_Chars) {
  Osint::Stop_With_Error("invalid switch: " + std::string(Switch_Chars));
}

bool Is_Switch(std::string_view Switch_Chars) {
  // A lone "-" is not a switch.
  return Switch_Chars.size() >= 2 && Switch_Chars[0] == '-';
}

int32_t Switch_Last(std::string_view Switch_Chars) {
  // Index of the last character, ignoring a final NUL: "-x" with a NUL gives 1, and an empty text
  // gives -1.
  return static_cast<int32_t>(Without_Final_Nul(Switch_Chars).size()) - 1;
}

bool Is_Front_End_Switch(std::string_view S) {
  if (S.size() < 2 || S[0] != '-') {
    return false;
  }
  // E.g. "-Idir", a text starting "-vurl", or "--RTS=..." whose characters 2..4 are RTS.
  return S[1] == 'I' || (S.size() >= 5 && (S.substr(1, 4) == "vurl" || S.substr(2, 3) == "RTS"));
}

bool Is_Back_End_Internal_Switch(std::string_view Switch_Chars) {
  const std::string_view S = Without_Final_Nul(Switch_Chars);
  return S == "--param" || S == "-dumpdir" || S == "-dumpbase" || S == "-dumpbase-ext";
}

bool Number_Present(std::string_view S, int32_t Max, int32_t Ptr) {
  // Ptr must lie within both Max and the text.
  if (Ptr < 0 || Ptr > Max || Ptr >= static_cast<int32_t>(S.size())) {
    return false;
  }
  if (Is_Digit(S[Ptr])) {
    return true;
  }
  // An equals sign counts only when a digit follows it within the same limits.
  return S[Ptr] == '=' && Ptr + 1 <= Max && Ptr + 1 < static_cast<int32_t>(S.size()) &&
         Is_Digit(S[Ptr + 1]);
}

int32_t Scan_Natural(std::string_view S, int32_t Max, int32_t& Ptr, char C) {
  if (!Number_Present(S, Max, Ptr)) {
    Osint::Stop_With_Error(std::string("missing numeric value for switch: ") + C);
  }
  // For "-j=12" with Ptr 2, the '=' is skipped, 12 is read, and Ptr is left at 5, just past the
  // digits.
  if (S[Ptr] == '=') {
    ++Ptr;
  }
  int32_t Value = 0;
  while (Ptr <= Max && Ptr < static_cast<int32_t>(S.size()) && Is_Digit(S[Ptr])) {
    Value = Value * 10 + (S[Ptr] - '0');
    ++Ptr;
    // Checked after each digit, so a too-large value is reported at the first digit that takes it
    // past 999999.
    if (Value > 999'999) {
      Osint::Stop_With_Error(std::string("numeric value out of range for switch: ") + C);
    }
  }
  return Value;
}

int32_t Scan_Positive(std::string_view S, int32_t Max, int32_t& Ptr, char C) {
  const int32_t Value = Scan_Natural(S, Max, Ptr, C);
  // The same scan as Scan_Natural, but zero is also out of range.
  if (Value == 0) {
    Osint::Stop_With_Error(std::string("numeric value out of range for switch: ") + C);
  }
  return Value;
}

void Show_Common_Help() {
  Output::Write_Text_Line("  --version   Display version and exit");
  Output::Write_Text_Line("  --help      Display usage and exit");
  Output::End_Line();
}

void Show_Version(std::string_view Tool_Name, std::string_view Initial_Year,
                  std::string_view Version_String) {
  Output::Write_Text(Tool_Name);
  Output::Write_Character(' ');
  Output::Write_Text(Version_String);
  Output::End_Line();
  Output::Write_Text(Vurlvsn::Rights_Prefix);
  Output::Write_Text(Initial_Year);
  Output::Write_Character('-');
  Output::Write_Text(Vurlvsn::Current_Year);
  Output::Write_Text(", ");
  Output::Write_Text(Vurlvsn::Holder_Text);
  Output::End_Line();
}

void Write_Bug_Report_Line() {
  Output::Write_Text("Report bugs to ");
  Output::Write_Text_Line(Vurlvsn::Bug_Report_Address);
}

void Check_Version_And_Help(std::string_view Tool_Name, std::string_view Initial_Year,
                            Usage_Procedure Usage) {
  bool Version = false;
  bool Help = false;
  // Every argument is scanned before acting, so --version takes precedence over --help wherever
  // each appears.
  for (int J = 1; J <= Command_Line::Argument_Count(); ++J) {
    const std::string_view Argument = Command_Line::Argument(J);
    Version = Version || Argument == "--version";
    Help = Help || Argument == "--help";
  }

  if (Version) {
    // Only ASCII lower-case letters are upper-cased.
    std::string Upper(Tool_Name);
    for (char& C : Upper) {
      if (C >= 'a' && C <= 'z') {
        C = static_cast<char>(C - 'a' + 'A');
      }
    }
    // Both answers go to standard output and end the program with success.
    Output::Select_Standard_Output();
    Show_Version(Upper, Initial_Year, Vurlvsn::Version_Text);
    Output::Write_Text(Vurlvsn::Notice_Text);
    Output::End_Line();
    Output::End_Line();
    Osint::Stop_Program(Osint::E_SUCCESS);
  }

  if (Help) {
    Output::Select_Standard_Output();
    Usage();
    Output::End_Line();
    Write_Bug_Report_Line();
    Osint::Stop_Program(Osint::E_SUCCESS);
  }
}

} // namespace Switch
