// The common pieces of the tools' command-line scanners: rejecting a bad
// switch, reading a number out of a switch, classifying switches passed on to
// the compiler, and the version and help answers every tool gives.
//
// Switch texts are indexed from 0; a "last index" is the index of the last
// character that counts.
#pragma once

#include <cstdint>
#include <string_view>

namespace Switch {

// Fatal "invalid switch: " and the character or the whole switch.
[[noreturn]] void Reject_Switch_Char(char C);
[[noreturn]] void Reject_Switch(std::string_view Switch_Chars);

// At least two characters, the first a '-'.
bool Is_Switch(std::string_view Switch_Chars);

// The last index of a switch, a final NUL not counted.
int32_t Switch_Last(std::string_view Switch_Chars);

// Switches that the front end takes: "-I...", "-vurl..." and "-?RTS...".
bool Is_Front_End_Switch(std::string_view Switch_Chars);

// "--param", "-dumpdir", "-dumpbase" and "-dumpbase-ext" (a final NUL
// ignored).
bool Is_Back_End_Internal_Switch(std::string_view Switch_Chars);

// A digit at Ptr, or '=' followed by a digit (Ptr <= Max).
bool Number_Present(std::string_view Switch_Chars, int32_t Max, int32_t Ptr);

// Reads the number at Ptr (after an optional '='), leaving Ptr after it; a
// missing number or one above 999999 is fatal, naming the switch character C.
int32_t Scan_Natural(std::string_view Switch_Chars, int32_t Max, int32_t& Ptr, char C);

// The same; 0 is fatal too.
int32_t Scan_Positive(std::string_view Switch_Chars, int32_t Max, int32_t& Ptr, char C);

// The two help lines of "--version" and "--help" and an empty line.
void Show_Common_Help();

// The banner: tool name and version, then the rights line.
void Show_Version(std::string_view Tool_Name, std::string_view Initial_Year,
                  std::string_view Version_String);

// The line telling where to report problems, on the current output.
void Write_Bug_Report_Line();

// Answers "--version" or "--help" anywhere on the command line and exits
// with status 0; otherwise returns and leaves the arguments to the tool.
using Usage_Procedure = void (*)();
void Check_Version_And_Help(std::string_view Tool_Name, std::string_view Initial_Year,
                            Usage_Procedure Usage);

} // namespace Switch
