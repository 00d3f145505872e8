// The command-line option scanner of the tools that take switches in the
// common getopt style. An option text names the switches, separated by
// blanks; a name may be followed by a mark for its parameter:
//   ':'  a parameter is required, written right after the name or as the
//        next argument ("-Dx=1" or "-D x=1");
//   '!'  a parameter is required, written right after the name;
//   '?'  a parameter is optional, written right after the name.
// Names are matched at the start of an argument after its '-', the longest
// name that fits winning; one-letter switches without a parameter may be
// grouped ("-bc" is "-b" "-c"). Switches and other arguments may come in
// any order: the other arguments are handed out afterwards, in their order
// on the command line. An argument that is "-" alone is no switch.
#pragma once

#include <stdexcept>
#include <string_view>

namespace Option_Scanner {

// A switch that the option text does not name; Full_Switch tells what was
// found.
class Invalid_Switch : public std::runtime_error {
public:
  Invalid_Switch() : std::runtime_error("OPTION_SCANNER.INVALID_SWITCH") {}
};

// A switch whose required parameter is missing; Full_Switch names it.
class Invalid_Parameter : public std::runtime_error {
public:
  Invalid_Parameter() : std::runtime_error("OPTION_SCANNER.INVALID_PARAMETER") {}
};

// Starts a new scan of the command line, from its first argument.
void Initialize_Option_Scan();

// The next switch of the command line that Switches names: its name as
// written in Switches, or an empty text once no switch is left. Raises
// Invalid_Switch or Invalid_Parameter.
std::string_view Getopt(std::string_view Switches);

// The parameter of the switch Getopt returned last (empty when it has none).
std::string_view Parameter();

// The switch Getopt returned or refused last, as written, without the
// leading '-': the name found, or, for an unknown switch, the rest of its
// argument (a single letter inside a group of letters).
std::string_view Full_Switch();

// The next argument that is neither a switch nor a switch's parameter, in
// command-line order; an empty text when none is left. Only valid once
// Getopt has returned its empty text.
std::string_view Get_Argument();

// True while Get_Argument has arguments left to give.
bool Arguments_Remain();

// Writes on standard error: try "<command> --help" for more information.
void Try_Help();

} // namespace Option_Scanner
