// The utility unit of the build driver, shared with the lister, the cleaner
// and the naming tool: the compile queue, the list of main programs named on
// the command line, the routines that end a tool, the installation directory
// of the running tool, the report writers of the build driver, and a few
// general routines on names, paths and string lists.
//
// The unit's body is split by concern: make_util.cc (ending a tool, reports,
// names and paths), make_util-queue.cc (the compile queue) and
// make_util-mains.cc (the main list).
#pragma once

#include "core/opt.h"
#include "core/osint.h"
#include "core/table.h"
#include "core/types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Makeutl {

using Types::Name_Id;

// Start-up of the unit: an empty compile queue and an empty main list.
void Initialize();

// Ends the process with Code. A non-empty Message is written first: for
// E_SUCCESS as a line on the current output, for any other code as a fatal
// error ("<command>: <message>" on standard error, status 4 whatever the
// code). "--no-exit-message" silences the message (and still gives 4).
[[noreturn]] void Exit_Tool(Osint::Exit_Status_Code Code = Osint::E_SUCCESS,
                            std::string_view Message = "");

// Lists the pending tool-style messages when asked and there are any, then
// ends the process with status 4 after Message.
[[noreturn]] void Fail_Tool(std::string_view Message, bool Flush_Messages = true);

// The directory above the "bin" directory that holds the running program,
// ending in a separator, or the empty text.
std::string Install_Prefix_Of_Tool();

// The directory above the "bin" directory (in any letter case) that holds
// the file Path, ending in a separator, or the empty text.
std::string Strip_Bin_Directory(std::string_view Path);

// One line on the current output: "<command>: ", the quoted name and a
// blank when Name is not No_Name, then Message.
void Report(Name_Id Name, std::string_view Message);

// Prefix, the quoted Name_1 and a blank, Text_1, then (when Name_2 is not
// No_Name) a blank, the quoted Name_2 and a blank, and Text_2; written only
// in verbose mode with a detail level of at least Minimum.
void Report_Verbose(Name_Id Name_1, std::string_view Text_1, Name_Id Name_2 = Types::No_Name,
                    std::string_view Text_2 = "", std::string_view Prefix = "  ",
                    Opt::Detail_Level Minimum = Opt::Detail_Level::HIGH);

// The name's text, reduced to its simple name under the debug flag f.
std::string Log_Name_Text(Name_Id Name);

// The multi-unit index of a file name of the form base~N.ext, 0 for none.
int32_t Index_From_File_Name(Name_Id Name);

// Gives the single main of the command line the multi-unit index Index
// (nothing for 0); no main or several mains are fatal.
void Set_Main_Unit_Index(int32_t Index);

using Fail_Proc = void (*)(std::string_view Message);

// Makes the directory of a search-path switch (or, with
// Including_Plain_Paths, of a plain path) absolute under Parent. A null
// Switch is left alone; a relative path with an empty Parent calls Fail.
void Absolutize_Path_Switch(std::optional<std::string>& Switch, std::string_view Parent,
                            Fail_Proc Fail, bool For_Binder, bool Including_Plain_Paths,
                            bool Including_Runtime);

// The simple name of File without its extension, followed by Separator and
// Index when Index is positive, entered in the name table.
Name_Id Indexed_Base_Name(std::string_view File, int32_t Index, char Separator);

// Puts Item in List after its first Last entries, making room by doubling
// the list when it is full; Last counts the new entry.
void Append_To_String_List(std::string Item, std::vector<std::string>& List, int32_t& Last);

// The id of Text in the name table, entered when new.
Name_Id Enter_Name(std::string_view Text);

// A hash of a text (or of a name's characters) in 0 .. 6150.
inline constexpr int32_t Max_Hash = 6150;
int32_t String_Hash(std::string_view Text);
int32_t Name_Hash(Name_Id Name);

// The main programs named on the command line.
namespace Mains {

struct Main_Info {
  Name_Id File;  // as given, folded to the host's file-name case
  int32_t Index; // 0: no multi-unit index
};

inline constexpr Main_Info No_Main_Info = {Types::No_Name, 0};

extern constinit Table::Table<Main_Info, int32_t> Names;

void Append_Main_File(std::string_view Name, int32_t Index);
void Clear_Mains();

// The next main, its name completed with ".adb" or ".ads" when it has no
// extension and such a source is on the source search path; No_Main_Info
// after the last.
Main_Info Next_Main_Info();

// The file name of Next_Main_Info, empty after the last.
std::string Next_Main();

int32_t Main_Count();
void Rewind();

} // namespace Mains

// The work list of sources still to examine. Each (file, index) pair enters
// it once until the marks are cleared.
namespace Queue {

struct Queue_Entry {
  Name_Id File;
  Name_Id Unit;  // No_Name when not known
  int32_t Index; // 0: no multi-unit index
};

inline constexpr Queue_Entry Default_Entry = {Types::No_Name, Types::No_Name, 0};

extern constinit Table::Table<Queue_Entry, int32_t> Q;

// The unit's start-up part for the queue.
void Initialize();

// Empties the queue, unless it was reset before and Force is not set. The
// marks of queued sources are kept.
void Reset_Queue(bool Force);

// Appends the entry unless (File, Index) was queued since the marks were
// last cleared; True when appended.
bool Add_Source(Name_Id File, Name_Id Unit, int32_t Index);
void Enqueue(Name_Id File, Name_Id Unit, int32_t Index);

// Takes the next entry; False when every entry has been taken.
bool Take_Next(Queue_Entry& Taken);

bool All_Taken();
int32_t Taken_Count();
int32_t Length();

// The file of the entry at Position, No_Name beyond the last.
Name_Id File_At(int32_t Position);

// Forgets which sources were queued, so that each can be queued again.
void Clear_Queued_Marks();

} // namespace Queue

} // namespace Makeutl
