// The tools' interface to the operating system: who the running program is
// and how it ends, the command-line file list, the source and library search
// paths, file lookup and loading, file time stamps, and the relocation of the
// compiled-in directories under the running tool's installation.
//
// The unit's body is split by concern: osint.cc (identity, exits, command
// line files, start-up), osint-paths.cc (search paths), osint-lookup.cc
// (lookup, loading, derived names, output files), osint-attributes.cc (file
// attributes), osint-read_ahead.cc (their read-ahead), osint-stamps.cc (time
// stamps) and osint-relocate.cc (installation directories).
#pragma once

#include "core/types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Osint {

using Types::Name_Id;
using Types::Source_Ptr;
using Types::Time_Stamp;

// Reads the host traits and the start-up settings (maximum file-name length,
// SOURCE_DATE_EPOCH), creates the search tables and resets the relocation
// state. Needs the command line recorded.
void Initialize();

// ---------------------------------------------------------------------------
// Program identity, exits and the command-line file list

enum Program_Kind { COMPILER, BINDER, MAKE, VURLLS, UNSPECIFIED };

enum Exit_Status_Code {
  E_SUCCESS,
  E_WARNINGS,
  E_NO_CODE,
  E_NO_COMPILE,
  E_ERRORS,
  E_FATAL,
  E_ABORT
};

// The process exit status of a code; E_ABORT has none (-1).
int Exit_Status_Of(Exit_Status_Code Code);

// Records the kind of the running program; a second call is fatal.
void Set_Program(Program_Kind Kind);
Program_Kind Current_Program();

// The simple name of the running command: argument 0 without its directory
// and without a final ".exe" (any case) when something is left before it.
std::string Command_Simple_Name();

// Puts Command_Simple_Name into the shared name buffer.
void Load_Command_Simple_Name();

// Writes the simple command name, A-Z lowered, to the current output; the
// shared name buffer is left as it was.
void Write_Command_Name();

// The command name of the sibling tool Nam, for the running tool whose word
// is Prog: the target prefix, Nam and the version suffix. The running
// command's own name must be Prog, optionally with that prefix and suffix;
// otherwise the program stops with a fatal error.
std::string Program_Name(std::string_view Nam, std::string_view Prog);

// Ends the process with the status of Code (E_ABORT: abnormally). Pending
// output is written first.
[[noreturn]] void Stop_Program(Exit_Status_Code Code);

// Raised by Stop_Program in place of ending the process once a test or fuzz
// driver has asked for it with Raise_On_Stop, so that the driver can run a
// program's scanners in its own process; Code is the status the program
// would have ended with. Programs never ask and end as they always do. Not
// a std::exception, so that no handler of a program takes it for its own.
struct Program_Stopped {
  Exit_Status_Code Code;
};

// While On, Stop_Program raises Program_Stopped (after writing pending
// output) instead of exiting; E_ABORT still aborts. Initialize leaves the
// setting as it is.
void Raise_On_Stop(bool On);

// "<command>: <message>" on standard error, then Stop_Program (E_FATAL).
[[noreturn]] void Stop_With_Error(std::string_view Message);

// Reports a short write to the current output file, deletes it and stops.
[[noreturn]] void Report_Disk_Full();

// Records Status and raises Types::Terminate_Program instead of exiting.
[[noreturn]] void Stop_Through_Exception(int32_t Status);
int32_t Current_Exit_Status();

void Add_Command_Line_File(std::string_view Name, int32_t Index);
bool Files_Remain();
int32_t Command_Line_File_Count();
int32_t Index_Of_Current_File();
std::string First_Command_Line_File();
void Write_Command_Line_Files();

// Takes the next command-line file and returns the name id of its simple
// name (see the program kinds for what else happens).
Name_Id Take_Next_Main_File();

// The current main file and whether its lookup is confined to the primary
// directory.
Name_Id Current_Main();
bool Look_In_Primary_Directory_For_Current_Main();

// ---------------------------------------------------------------------------
// Host traits

inline constexpr char Directory_Separator = '/';
inline constexpr char Path_Separator = ':';

bool Is_Separator_Character(char C);

// Canonical forms (the identity on this host); none for an empty result.
std::optional<std::string> Canonical_Directory_Form(std::string_view Dir, bool Prefix_Style);
std::optional<std::string> Canonical_File_Form(std::string_view File);

// ---------------------------------------------------------------------------
// Search paths

enum Search_Path_Kind { INCLUDE, OBJECTS };

void Append_Source_Directory(std::string_view Dir);
void Append_Library_Directory(std::string_view Dir);

// Dir ending with one directory separator ("./" for the empty text); a
// quoted directory loses its quotes.
std::string With_Trailing_Separator(std::string_view Dir);

// Walking a path list: one walk at a time.
void Start_Path_Walk(std::string_view Path);
std::optional<std::string> Next_Directory_In_Path(std::string_view Path);

void Append_Directories_From_Path(std::string_view Path, Search_Path_Kind Kind);
void Append_Directories_From_File(std::string_view File_Name, bool Source);

// The installation search-path file Prefix & File_Name as one path list, its
// relative entries prefixed with Prefix; Default when it cannot be opened.
std::optional<std::string> Read_Directory_List_File(std::string_view Prefix,
                                                    std::string_view File_Name,
                                                    std::optional<std::string> Default);

// Adds the directories from options, environment and installation after the
// command-line ones. Called once, after the switches are scanned.
void Establish_Search_Path();

// The directory list of the run time named Name, or none.
std::optional<std::string> Locate_Run_Time_Directory(std::string_view Name, Search_Path_Kind Kind);

// Directories by 1-based position in search order (the primary directory
// first when Opt::Search_Primary_Directory).
std::string_view Source_Search_Directory(int32_t Position);
std::string_view Library_Search_Directory(int32_t Position);
int32_t Source_Search_Directory_Count();
int32_t Library_Search_Directory_Count();

// Entry 0 of the source table: the directory of the current main file.
std::string_view Main_Source_Directory();

// Empties the command-line file list and both search tables and resets the
// check-suppression settings.
void Reset_Search_State();

// ---------------------------------------------------------------------------
// File attributes

// Filled lazily, one platform query per path; 127 (bytes), -2 (time) and -1
// (length) mean not yet known.
struct File_Attributes {
  int32_t Error;
  uint8_t Exists;
  uint8_t Writable;
  uint8_t Readable;
  uint8_t Executable;
  uint8_t Symbolic_Link;
  uint8_t Regular;
  uint8_t Directory;
  uint8_t Write_Permission; // some write permission bit is set
  int64_t Timestamp;
  int64_t File_Length;
};

inline constexpr File_Attributes Unknown_Attributes = {0,   127, 127, 127, 127, 127,
                                                       127, 127, 127, -2,  -1};

bool Is_Directory(const char* Path, File_Attributes& Attr);
bool Is_Regular_File(const char* Path, File_Attributes& Attr);
bool Is_Readable_File(const char* Path, File_Attributes& Attr);
bool Is_Executable_File(const char* Path, File_Attributes& Attr); // executable and regular
bool Is_Symbolic_Link(const char* Path, File_Attributes& Attr);
bool Attr_Is_Writable(const char* Path, File_Attributes& Attr);
int64_t File_Length(const char* Path, File_Attributes& Attr);

// Read-ahead: up to Workers threads examine, before the caller gets to
// them, the files of the source handed to Read_Ahead_Source (Index: the
// unit's index in a multi-unit source) and of every source its library
// information withs, transitively: each source, its library information
// file with its write access and text, the object beside it and the
// sources of its dependency lines. The attribute functions above and the
// loading of library information then answer from what they learnt. Only
// valid while no file changes: Stop_Read_Ahead (also run by Stop_Program)
// joins the workers and forgets it all (its memory is returned when
// read-ahead starts again). Starting twice is starting once.
void Start_Read_Ahead(int32_t Workers);
void Read_Ahead_Source(std::string_view Source, int32_t Index);
void Stop_Read_Ahead();

// ---------------------------------------------------------------------------
// Time stamps of files

// Seconds since 1970-01-01 00:00:00 UTC; -1 is no time.
using Os_Time = int64_t;
inline constexpr Os_Time Invalid_Time = -1;

Time_Stamp Os_Time_To_Stamp(Os_Time T);

// The file's modification time, no later than SOURCE_DATE_EPOCH when that
// holds a valid time; -1 for a missing file.
Os_Time Clamped_File_Time(const char* Path, File_Attributes& Attr);

// The clamp value read from SOURCE_DATE_EPOCH at start-up (-1: none).
Os_Time Source_Date_Epoch();

// Reads SOURCE_DATE_EPOCH again (done by Initialize).
void Read_Source_Date_Epoch();

Time_Stamp Stamp_Of_File(Name_Id Name);
Time_Stamp Stamp_Or_Blank(Name_Id Name);
Time_Stamp Stamp_Of_File_With_Attributes(Name_Id Name, File_Attributes& Attr);
Time_Stamp Stamp_Of_Source(Name_Id Name);

// ---------------------------------------------------------------------------
// File lookup and loading

enum Searched_File_Kind { SOURCE, LIBRARY, CONFIG, DEFINITION, PREPROCESSING_DATA };

Name_Id Probe_Directory_For_File(Name_Id Name, Searched_File_Kind Kind, int32_t Directory,
                                 std::string_view Name_Text, File_Attributes& Attr);
Name_Id Search_File(Name_Id Name, Searched_File_Kind Kind, File_Attributes& Attr,
                    bool Full_Name = false);
Name_Id Locate_File(Name_Id Name, Searched_File_Kind Kind, bool Full_Name = false);
Name_Id Search_File_Cached(Name_Id Name, Searched_File_Kind Kind, File_Attributes& Attr);

Name_Id Locate_Source_File(Name_Id Name);
Name_Id Locate_Source_File_With_Attributes(Name_Id Name, File_Attributes& Attr);
Name_Id Locate_Library_File(Name_Id Name);
Name_Id Locate_Library_File_With_Attributes(Name_Id Name, File_Attributes& Attr);

Name_Id Find_Source_With_Stamp(Name_Id Name, const Time_Stamp& Stamp);

void Set_File_Cache_Enabled(bool Enabled);

// Where the mapping-file reader plugs in: given a simple file name, the
// mapped full name, Types::Error_Name for a forbidden file, or
// Types::No_Name when the name is not mapped.
using Mapped_Path_Lookup = Name_Id (*)(Name_Id File);
void Set_Mapped_Path_Lookup(Mapped_Path_Lookup Lookup);

// File descriptor statuses of Load_Text_File when it returns no text.
inline constexpr int Cannot_Open_FD = -1;
inline constexpr int Not_Found_FD = -2;

// A loaded text, allocated with malloc (the owner frees it with free):
// Text points at the character of index Lo; the character of index Hi
// (Lo + the number of bytes read, normally the file's length) is the end
// mark Types::EOF_Char.
struct Source_Text {
  char* Text;
  Source_Ptr Lo;
  Source_Ptr Hi;
  int FD_Status; // 0 when loaded, else Cannot_Open_FD or Not_Found_FD
};

Source_Text Load_Text_File(Name_Id Name, Source_Ptr Lo, Searched_File_Kind Kind);

// Reads Length bytes from FD into Buffer, or as many as there are before
// the end of the file, going on after interrupted reads; the count read.
int64_t Read_Into(int FD, char* Buffer, int64_t Length);

// A loaded library information file: characters 0 .. Last, Last being the
// end mark; Text is null for none. Allocated with malloc.
struct Library_Text {
  char* Text;
  int32_t Last;
};

Library_Text Load_Library_Info_From_Path(Name_Id Full_Name, File_Attributes& Attr, bool Fatal);
Library_Text Load_Library_Info(Name_Id Name, bool Fatal);

Name_Id Current_Source_File_Name();
Name_Id Current_Library_File_Name();
Name_Id Current_Object_File_Name();
Time_Stamp Current_Source_Stamp();
Time_Stamp Current_Library_Stamp();
Time_Stamp Current_Object_Stamp();

void Write_Loaded_Source_Names();

// ---------------------------------------------------------------------------
// Names that belong together

Name_Id Library_Info_Name_For(Name_Id Source, int32_t Index);
Name_Id Object_Name_For_Library_Info(Name_Id Library_Info);

// The executable suffix: the target's executable extension when the target
// parameters give one, else the host's (empty here). The target-parameter
// reader sets the target's.
void Set_Target_Executable_Extension(std::string_view Extension);
std::string_view Executable_Suffix();

Name_Id With_Executable_Suffix(Name_Id Name, bool Only_If_No_Suffix);
std::string With_Executable_Suffix_Text(std::string_view Name, bool Only_If_No_Suffix);

Name_Id Without_Directory(Name_Id Name);
Name_Id Without_Suffix(Name_Id Name);
Name_Id Directory_Part(Name_Id Name);
Name_Id Append_Four_Char_Suffix(Name_Id Name, std::string_view Suffix);

// Whether this host tells file names apart by case; when it does not,
// names are compared and folded in lower case.
bool File_Names_Case_Sensitive();
bool Same_File_Name(std::string_view Left, std::string_view Right);
void Fold_File_Name_Case(std::string& Name);
void Fold_Variable_Name_Case(std::string& Name);

std::string Shared_Library_Link_Option(std::string_view Library);
std::string_view Preprocessed_Suffix();

bool Library_File_Is_Read_Only(Name_Id Name);

// ---------------------------------------------------------------------------
// Output files

enum File_Mode { TEXT, BINARY };

// Creates (or truncates) / opens for appending the file whose name is in the
// shared name buffer, records it as the current output file and returns its
// descriptor; failure is fatal ("Cannot create: ").
int Create_Output_File(File_Mode Mode);
int Append_Output_File(File_Mode Mode);

// The descriptor written by Write_Output_Line and Write_Output_Bytes.
void Set_Output_FD(int FD);
int Output_FD();

// Short writes end the program with the disk-full report.
void Write_Output_Line(std::string_view Text);
void Write_Output_Bytes(const void* Data, size_t Count);

// ---------------------------------------------------------------------------
// Installation directories

// Path moved under the running tool's installation when it starts with
// Prefix and the installation is known; else a copy.
std::string Relocate_Default_Path(std::string_view Prefix, std::string_view Path);

// The installation directory of a command path (up to and including the
// separator before its last "bin" or "lib" component), or the empty text.
std::string Install_Prefix_Of_Executable(std::string_view Command_Path);

// The executable prefix computed for the running command (empty when it is
// unknown).
std::string Executable_Prefix();

// Path through the C-side translation with the relocation name "ZEK".
std::string Translate_Install_Path(std::string_view Path);

// The translated default source and object directories of the run time.
std::string Default_Include_Prefix();
std::string Default_Object_Prefix();

} // namespace Osint
