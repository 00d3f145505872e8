// The build driver vurlmake: the state of one run, its tables, its
// command-line scanner, its start-up and its main procedure.
//
// The unit's body is split by concern: make.cc (the main procedure),
// make-init.cc (elaboration and start-up, project hand-over, run-time query),
// make-command_line.cc (the command-line scanner and search-path switches),
// make-tables.cc (the tables and the switch store), make-interrupt.cc (the
// interrupt and the waits for child processes), make-obsoleted.cc (objects
// recompiled during the run), make-compile.cc (the compile loop and its
// parallel compilations), make-decision.cc (whether a source must be
// compiled), make-invoke.cc (the compiler's command line) and
// make-bind_link.cc (the executable check, the bind and the link).
#pragma once

#include "core/osint.h"
#include "core/table.h"
#include "core/types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace Make {

using Types::Name_Id;

// ---------------------------------------------------------------------------
// Tables

// The program a switch of vurlmake belongs to; COMPILER, BINDER and LINKER
// select a switch table.
enum Switch_Destination { MAKE, COMPILER, BINDER, LINKER };

// Switch tables: each entry owns a NUL-terminated copy of its switch.
extern constinit Table::Table<char*, int32_t> Zek_Switches;
extern constinit Table::Table<char*, int32_t> Binder_Switches;
extern constinit Table::Table<char*, int32_t> Linker_Switches;
// The elementary switches in force for one source; the texts belong to
// Switch::M::Normalized_Switches.
extern constinit Table::Table<const char*, int32_t> Switches_To_Check;

extern constinit Table::Table<Name_Id, int32_t> Failed_Links;
extern constinit Table::Table<Name_Id, int32_t> Successful_Links;

struct Bad_Compilation_Info {
  Name_Id File;
  Name_Id Unit;
  bool Found; // False when the source was not found
};
extern constinit Table::Table<Bad_Compilation_Info, int32_t> Bad_Compilation;

struct Dependency {
  Name_Id Depender;
  Name_Id Depended_On;
};
extern constinit Table::Table<Dependency, int32_t> Dependencies;

extern constinit Table::Table<Name_Id, int32_t> Temp_File_Paths;

// Empties every table of the unit.
void Initialize_Tables();

// Empties the three switch tables and the dependency table.
void Reset_Switch_Tables();

// Stores a copy of Switch in the table of Destination (not MAKE): after the
// switches stored so far, or with Append False in front of them.
void Store_Tool_Switch(std::string_view Switch, Switch_Destination Destination, bool Append = true);

// The table of a destination other than MAKE.
Table::Table<char*, int32_t>& Switch_Table(Switch_Destination Destination);

// ---------------------------------------------------------------------------
// State of the run

inline bool Do_Compile_Step = true;
inline bool Do_Bind_Step = true;
inline bool Do_Link_Step = true;
inline bool Must_Compile = false;
inline bool Executable_Obsolete = false;

// The command names of the three programs, and their full paths on PATH.
inline constinit std::string Compiler_Name;
inline constinit std::string Binder_Name;
inline constinit std::string Linker_Name;
inline constinit std::optional<std::string> Compiler_Path;
inline constinit std::optional<std::string> Binder_Path;
inline constinit std::optional<std::string> Linker_Path;

// The temporary mapping files of the compilations, by number (1 ..), and
// the numbers no running compilation uses.
inline constinit std::vector<Name_Id> Temp_Mapping_File_Names;
inline int32_t Last_Temp_Mapping_File_Name = 0;
inline constinit std::vector<int32_t> Free_Mapping_File_Indexes;
inline int32_t Last_Free_Mapping_File_Index = 0;

// The results of the compile loop for one main.
inline Name_Id First_Compiled_File = Types::No_Name;
inline Name_Id Most_Recent_Obj_File = Types::No_Name;
inline Types::Time_Stamp Most_Recent_Obj_Stamp = Types::Empty_Time_Stamp;
inline bool Main_Is_Program = false;

// The command-line scanner's state and results.
inline Switch_Destination Current_Destination = MAKE;
inline bool Output_File_Name_Taken = false;
inline bool Object_Directory_Taken = false;
inline constinit std::optional<std::string> Object_Directory_Path; // ends in a separator
inline constinit std::optional<std::string> Project_File_Name;
inline bool Project_File_Name_Expected = false;
inline constinit std::optional<std::string> Mapping_File_Name;
inline constinit std::optional<std::string> Map_File;
inline constinit std::optional<std::string> RTS_Specified;
inline bool Main_On_Command_Line = false;
inline bool Unique_Compile = false;
inline bool Usage_Pending = true;
inline int32_t Machine_Switch_Count = 0;

// ---------------------------------------------------------------------------
// Command line

// Handles one command-line argument: records it or stops the program.
void Scan_Command_Argument(std::string_view Argv);

// Hands every argument of the command line to Scan_Command_Argument in
// turn, then sets the steps that the step switches select.
void Scan_Command_Line();

// The checks of the scanned command line as a whole: names missing after
// "-P", "-o" and "-D", and the switches that exclude each other. With
// "--subdirs" (and no "-D") its directory is created and becomes the object
// directory.
void Check_Command_Line();

// Puts the scanner's variables and the run's steps back to their start
// values, with the plain tool names, and empties the switch tables and the
// list of mains.
void Reset_Command_Line_State();

// Append the normalised Dir to the source or the library search path.
void Extend_Source_Path(std::string_view Dir);
void Extend_Object_Path(std::string_view Dir);

// Marks Dir as a library directory whose sources are never recompiled.
void Flag_Library_Directory(std::string_view Dir);

// True when Dir carries the library-directory mark.
bool Is_Library_Directory(Name_Id Dir);

// ---------------------------------------------------------------------------
// Start-up, main procedure and failures

// Empties the tables and sets the default tool names and paths; run once
// when the program starts.
void Elaborate_Make();

// The start-up of a run: services, PATH, "--version" and "--help", project
// hand-over, the command line, its checks, the mapping file, search paths
// and naming scheme.
void Initialize_Make();

// The whole run; ends the process.
[[noreturn]] void Build_Programs();

// The listing of "-M" on standard output: for every library information
// file read, a make rule of its object and the sources it depends on.
void Write_Dependency_Listing();

// Whether the bind and link steps run for the main, after its compile loop
// when the compile step runs. Without that loop the main's library
// information file tells whether the main is a program.
bool Bind_Or_Link_Main(Name_Id Main_Source);

// Lists pending tool-style messages, writes "<command>: <message>" on
// standard error (nothing with "--no-exit-message") and exits with 4.
[[noreturn]] void Fail_Build(std::string_view Message);
[[noreturn]] void Fail_Build_Silently();

// ---------------------------------------------------------------------------
// Interrupts and child processes

// Installs the handler of the interrupt signal; the handler only records
// the interrupt.
void Install_Interrupt_Handler();

// True once an interrupt arrived.
bool Interrupt_Received();

// Ends the run after an interrupt: "*** Interrupted ***" on standard error,
// an interrupt signal to every running child, exit status 1.
[[noreturn]] void Handle_Interrupt();

// Handles a pending interrupt, else returns.
void Check_For_Interrupt();

// The child processes an interrupt must reach: those started and not yet
// collected.
void Note_Child_Started(pid_t Pid);
void Note_Child_Ended(pid_t Pid);

// Waits for the child Pid (any child for -1), handling an interrupt that
// arrives meanwhile. Returns the process id that ended (-1 when there is no
// child to wait for) and whether it ended successfully.
pid_t Wait_For_Child(pid_t Pid, bool& Success);

// Starts Program with Args (in Working_Directory when not empty) and waits
// for it; False when it cannot be started or does not end successfully.
bool Run_And_Wait(const std::string& Program, const std::vector<std::string>& Args,
                  int Output_FD = -1, const std::string& Working_Directory = {});

// ---------------------------------------------------------------------------
// Objects recompiled during the run (make-obsoleted.cc)

inline constexpr int32_t Obsoleted_Buckets = 200;

// Forgets the objects marked as recompiled.
void Reset_Obsoleted();

// The bucket of Name, 1 .. Obsoleted_Buckets.
int32_t Obsoleted_Hash(Name_Id Name);

// Whether the object of File (reduced to its simple name) was recompiled.
bool Object_Is_Obsoleted(Name_Id File);

// Marks the object of File (reduced to its simple name) as recompiled.
void Mark_Obsoleted(Name_Id File);

void Obsoleted_Set(Name_Id Name, bool Value);

// ---------------------------------------------------------------------------
// The compile loop (make-compile.cc)

// One running compilation.
struct Compilation_Slot {
  pid_t Pid;
  Name_Id Full_Source_File;
  Name_Id Lib_File;      // simple name of the library information file expected
  Name_Id Source_Unit;   // No_Name for a main
  Name_Id Full_Lib_File; // where the library information file is read back
  Osint::File_Attributes Lib_File_Attr;
  int32_t Mapping_File; // number of the temporary mapping file, 0 for none
};

inline constexpr Compilation_Slot No_Compilation_Data = {
    -1, Types::No_Name, Types::No_Name, Types::No_Name, Types::No_Name, Osint::Unknown_Attributes,
    0};

// Slots 1 .. Outstanding_Compiles of Running_Compile are in use.
inline constinit std::vector<Compilation_Slot> Running_Compile;
inline int32_t Outstanding_Compiles = 0;

// Library information files read and not yet processed, as a stack.
extern constinit Table::Table<int32_t, int32_t> Good_ALI;

// Runs the compile loop for the main and sets First_Compiled_File,
// Most_Recent_Obj_File, Most_Recent_Obj_Stamp and Main_Is_Program.
void Compile_Queue_Loop(Name_Id Main_Source, int32_t Main_Index,
                        const std::vector<std::string>& Args);

// Starts the compilation of a source found out of date (with a temporary
// mapping file under "-C") in a free slot, or records that the compiler
// could not be started. Lib_File and Full_Lib_File are as the decision
// chose them.
void Start_Compilation(Name_Id Full_Source_File, Name_Id Lib_File, Name_Id Full_Lib_File,
                       Name_Id Unit, int32_t Index);

// Collects one finished compilation into Data; False when it failed or
// when no running compilation ended.
bool Wait_For_Compilation(Compilation_Slot& Data);

void Record_Compilation_Failure(Name_Id File, Name_Id Unit, bool Found);

// Reports every recorded compilation failure.
void Report_Failed_Compilations();

// Deletes the temporary mapping files of the run (kept with
// "--keep-temp-files"); runs when the process ends.
void Delete_Temp_Mapping_Files();

// ---------------------------------------------------------------------------
// The recompilation decision (make-decision.cc)

// Takes the next source from the queue and checks it; compiles it when it
// is out of date. True only when "-n" found the first source to compile.
bool Start_Next_Compilation(const std::vector<std::string>& Args);

// True when a spec of the body Unit_Name has appeared since the library
// information file A was written; Spec_File is then that spec.
bool Detect_Added_Spec(Name_Id Unit_Name, int32_t A, Name_Id& Spec_File);

// Whether the switches in force match those recorded in the first unit of
// the library information file A; a mismatch is reported under "-v".
bool Switches_Match(int32_t A, const std::vector<std::string>& Args);

// ---------------------------------------------------------------------------
// The compiler invocation (make-invoke.cc)

// The compiler switches in force for the source being checked or
// compiled: entries 0 .. Last_Argument - 1, views of the argument list
// they were appended from.
inline constinit std::vector<std::string_view> Arguments;
inline int32_t Last_Argument = 0;

inline bool Object_Output_Expected = true;
inline bool No_ALI_Expected = false;

// "-vurlem=" and the temporary mapping file of the compilation being
// started ("-C").
inline constinit std::string Mapping_File_Switch;

// Appends every entry of Args to Arguments.
void Append_Compile_Argument(const std::vector<std::string>& Args);

// Sets Object_Output_Expected from the last "-S" or "-c" of Arguments.
void Detect_Object_Output();

// Writes Program and Args as one line on the current output, unless "-q".
void Echo_Command(std::string_view Program, const std::vector<std::string>& Args);

// Builds the compiler's argument vector for the source, echoes it and
// starts the compiler; the process id, -1 when it cannot be started.
pid_t Start_Compiler(Name_Id Full_Source_File, Name_Id Lib_File, int32_t Index);

// ---------------------------------------------------------------------------
// The executable check, bind and link (make-bind_link.cc)

// The executable check, then the bind and the link of the main; returns
// when the next main may follow, else ends the process.
void Check_Bind_And_Link(Name_Id Main_Source, int32_t Main_Index, Name_Id Executable);

// The check alone: True when the executable must be built again; the
// reason is reported under "-v".
bool Executable_Needs_Rebuild(Name_Id Main_Source, Name_Id Executable);

} // namespace Make
