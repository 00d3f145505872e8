// The command driver vurl: runs a tool of the toolchain chosen by a command
// word, with the word's fixed switches and the remaining arguments (argument
// files expanded), and ends with the tool's exit status.
//
// The unit's body is split by concern: vurlcmd.cc (the main procedure),
// vurlcmd-commands.cc (the command table, the word look-up and the command
// list) and vurlcmd-environment.cc (what the driver tells the tool through
// its environment, and the target switch).
#pragma once

#include "core/table.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Vurlcmd {

// The command words, in the order of the command list; UNDEFINED is none.
enum Command_Kind {
  BIND,
  CHOP,
  CLEAN,
  COMPILE,
  CHECK,
  ELIM,
  FIND,
  KRUNCH,
  LINK,
  LIST,
  MAKE,
  METRIC,
  NAME,
  PREPROCESS,
  PRETTY,
  STACK,
  STUB,
  TEST,
  XREF,
  UNDEFINED
};

// Short words, each standing for a command word.
enum Command_Alias { COMP, LS, KR, PP, PREP };

// How the program of a command is named when it is started.
enum Program_Naming {
  SIBLING,        // through Osint::Program_Name: target prefix and version suffix
  BASE,           // the base name itself
  BASE_AND_TARGET // the base name itself, told the target with a switch
};

struct Tool_Command {
  std::string_view Command_Word;                    // upper case
  std::string_view Program_Base;                    // the tool's base program name
  std::span<const std::string_view> Fixed_Switches; // before the user's arguments
  Program_Naming Naming;
};

// The entry of a command word (not UNDEFINED).
const Tool_Command& Command_Entry(Command_Kind Command);

// The command of a word or of an alias: letter case and surrounding blanks
// do not matter. None for any other word, UNDEFINED included.
std::optional<Command_Kind> Command_Of_Word(std::string_view Word);

// The program text a command starts when no project file redirects it.
std::string Program_Of(Command_Kind Command);

// The switches the driver adds and the user's arguments, each entry owning
// a NUL-terminated copy of its text. The tool's argument vector is the first
// table followed by the second.
extern constinit Table::Table<char*, int32_t> First_Switches;
extern constinit Table::Table<char*, int32_t> Last_Switches;

// Appends a copy of Text to Switches.
void Add_Switch(Table::Table<char*, int32_t>& Switches, std::string_view Text);

// Writes Text on standard output as it is, whatever the current output of
// the shared writer; a failed write is fatal.
void Put_Standard_Output(std::string_view Text);

// Writes the version banner, the commands with the programs they start,
// and an empty line, on standard output whatever the current output.
void Print_Command_List();

// "--target=" and the target for a driver whose simple command name is
// Command_Simple_Name: what stands before "-vurl" once an optional version
// suffix is dropped. None when the name holds no target.
std::optional<std::string> Target_Switch(std::string_view Command_Simple_Name);

// Exports the driver's command line, as typed, to the tool in
// VURL_DRIVER_COMMAND_LINE; a line too long for one environment string
// leaves the variable unset.
void Export_Command_Line();

// Puts the directory of the driver's command name, when it has one, in
// front of PATH.
void Put_Command_Directory_On_Path();

// The main procedure: returns the exit status of the run.
int Vurlcmd();

} // namespace Vurlcmd
