// The splitter: cuts files that hold several compilation units into one
// file a unit, each named as the compiler names the source of that unit.
// It never parses Ada itself: for every input it runs the compiler driver in
// its unit-listing mode and reads back, per unit, the range of bytes the
// unit occupies and the name of its file.
//
// The unit's body is split by concern: vurlchop.cc (run state, messages and
// the run), vurlchop-parse.cc (the compiler run, the listing and the
// configuration pragmas file), vurlchop-write.cc (the unit files) and
// vurlchop-command_line.cc (switches, inputs and the usage text).
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vurlchop {

// The run state, one instance for the run.
struct Run_Settings {
  bool Rm_Pragma_Mode = false;          // -c: configuration pragmas follow the language's rules
  bool Quiet = false;                   // -q
  bool Verbose = false;                 // -v: echo each compiler command line
  bool Overwrite = false;               // -w
  bool Keep_Time_Stamps = false;        // -p
  bool Write_Source_References = false; // -r
  bool Stop_On_First_Error = false;     // -x
  // A pragmas-only input went to the configuration pragmas file (-c).
  bool Config_File_Written = false;
  std::optional<std::string> Compiler_Name; // --ZEK=
  std::string Compiler_Path;
  std::vector<std::string> Compiler_Arguments; // ahead of the input name
  std::string Output_Directory;                // empty, or ends with a directory separator
  std::string Config_File_Name;
  int32_t Warning_Count = 0; // duplicate names under -w
};

inline Run_Settings Settings;

struct Input_File_Entry {
  std::string Name; // as on the command line
  // The file that the input's own Source_Reference pragma names.
  std::optional<std::string> Reference_Name;
  // The first entry of the input in Units, and one past its last.
  size_t First_Unit = 0;
  size_t Units_End = 0;
};

enum class Entry_Kind : uint8_t { Spec_Entry, Body_Entry, Pragma_Entry };

// Configuration pragmas written ahead of a unit in compilation mode.
struct Prefix_Text {
  std::string Text;
  int32_t First_Line; // of the pragmas in their input
};

struct Unit_Entry {
  std::string Output_Name;
  size_t Input_Index = 0; // into Input_Files
  int32_t First_Line = 0;
  int32_t Byte_Offset = 0;
  bool Has_Source_Reference = false;
  int32_t Byte_Length = 0; // 0: up to the end of the input
  Entry_Kind Kind = Entry_Kind::Spec_Entry;
  size_t Sorted_Position = 0;
  std::optional<Prefix_Text> Prefix_Pragmas;
};

// Indexed from 0 in command-line order, and input by input in listing
// order.
inline std::vector<Input_File_Entry> Input_Files;
inline std::vector<Unit_Entry> Units;
// Indices into Units in output-name order.
inline std::vector<size_t> Sorted_Units;

// Writes Text and a line end on the descriptor (1 or 2), after what the
// Output unit holds.
void Put_Line(int Descriptor, std::string_view Text);

// Writes Message as a line on standard error. An error (not Warning) sets
// the exit status to 1 and, under -x, raises Types::Terminate_Program.
void Report_Error(std::string_view Message, bool Warning = false);

// The exit status the run has come to: 0, or 1 after an error.
int Exit_Status();
void Set_Exit_Status(int Status);

// The bytes of a file read whole; Complete when the file's length was read.
struct File_Contents {
  std::string Bytes;
  bool Complete = false;
};
File_Contents Read_File_Contents(int Descriptor);

// The length of a byte order mark at the head of Text, 0 when none.
int32_t Byte_Order_Mark_Length(std::string_view Text);

// Runs the compiler on input Input and appends its entries to Units. False
// stops the run before any unit file is written.
bool Parse_File(size_t Input);

// Orders the units by output name, input and offset.
void Sort_Units();

// Reports output names given to more than one unit; True when any.
bool Report_Name_Clashes();

// Reports output files that exist already; True when any.
bool Check_Existing_Outputs();

// Writes the unit files of one input; False stops the run.
bool Write_Input_Units(size_t Input);

// Reads the command line into the settings and the inputs; False ends the
// run with status 1.
bool Scan_Command_Line();

void Print_Usage();

// The main procedure; returns the exit status.
int Vurlchop();

} // namespace Vurlchop
