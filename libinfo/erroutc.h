// The message store shared by the compiler-style writer (Errout) and the
// tool-style writer (Errutil): the table of stored messages and its chain,
// the deletion of duplicate and unwanted messages with the counters of
// Err_Vars kept right, the pragma Warnings ranges and specific warnings that
// suppress warnings, the buffer in which the text of a message is built from
// its template, and the output of stored messages.
//
// The body is split by concern: erroutc.cc (the chain, deletion, purging,
// queries and debugging aids), erroutc-warnings.cc (suppression ranges,
// specific warnings, wildcards), erroutc-text.cc (the message buffer, the
// insertions and the prescan of templates) and erroutc-output.cc (writing
// messages, flag lines and line numbers).
#pragma once

#include "core/table.h"
#include "core/types.h"
#include "libinfo/sinput.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Erroutc {

using Sinput::Source_File_Number;
using Types::Node_Id;
using Types::Source_Ptr;
using Types::String_Id;

// ---------------------------------------------------------------------------
// Stored messages

using Message_Id = int32_t;
inline constexpr Message_Id No_Message = 0;

// A text owned by the store: Length characters at Chars. Texts live until
// the table they belong to is initialised again; an entry may share its
// text with another (after Delete_Message).
struct Stored_Text {
  const char* Chars;
  int32_t Length;
  std::string_view View() const {
    return Chars == nullptr ? std::string_view() : std::string_view(Chars, size_t(Length));
  }
};

// The flag position of a message and the first and last positions of the
// text it covers.
struct Source_Span {
  Source_Ptr Ptr;
  Source_Ptr First;
  Source_Ptr Last;
};

inline bool operator==(const Source_Span& L, const Source_Span& R) {
  return L.Ptr == R.Ptr && L.First == R.First && L.Last == R.Last;
}

inline constexpr Source_Span To_Span(Source_Ptr P) {
  return Source_Span{P, P, P};
}

struct Message {
  Stored_Text Text;
  Message_Id Next; // next in the chain, No_Message at its end
  Message_Id Prev; // previous in the chain, kept by the writers
  Source_File_Number Sfile;
  Source_Span Sptr;
  Source_Ptr Optr;       // the flag position as the poster gave it
  Source_Ptr Insert_Ptr; // the position a '#' named, No_Location without one
  int32_t Line;
  int16_t Col;
  bool Pragma_Msg; // from a compile-time warning or error pragma
  bool Warn;
  bool Info;
  bool Check;
  bool Warn_Err;   // a warning written as an error
  bool Raise_Warn; // a warning about an exception raised at run time
  char Warn_Chr[2];
  bool Style;
  bool Serious;
  bool Uncond;
  bool Msg_Cont; // continues the message before it in the chain
  bool Deleted;  // stays chained, skipped by the writers
  Node_Id Node;
};

extern constinit Table::Table<Message, Message_Id> Error;

// Head of the chain; last message chained by Errout; message most recently
// stored by a writer.
inline Message_Id First_Message = No_Message;
inline Message_Id Last_Message = No_Message;
inline Message_Id Current_Message = No_Message;

// Raised whenever messages are unlinked from the chain or deleted, so that
// a writer that remembers a place in the chain knows to look again.
inline uint32_t Chain_Changes = 0;

// The last message of the chain as a writer last linked it, so that
// messages posted in source order are chained in constant time. It is
// trusted only while the chain has not changed under it (Chain_Changes
// covers deletion, purging and a new table) and is not empty.
class Chain_Tail_Cache {
public:
  Message_Id Get();
  void Set(Message_Id Id) {
    Tail = Id;
    Changes = Chain_Changes;
  }
  void Forget() { Tail = No_Message; }

private:
  Message_Id Tail = No_Message;
  uint32_t Changes = 0;
};

// Start-up: the three tables empty.
void Initialize();

// Each empties one table (with the texts it owns).
void Initialize_Error_Table();
void Initialize_Warnings_Table();
void Initialize_Specific_Warnings_Table();

// A copy of Text owned by the message table.
Stored_Text Save_Message_Text(std::string_view Text);

// A message flagged at P, outside the chain, with the text built so far and
// the classification of its template; no insertion point, not deleted, not
// yet an error by the warnings-as-errors rules.
Message New_Message(Source_Ptr P, Source_Span Span, Source_Ptr Original, Node_Id Node);

// ---------------------------------------------------------------------------
// The chain

// Deletes the group starting at D in favour of the group starting at K,
// which has at least as many continuations.
void Delete_Message(Message_Id D, Message_Id K);

// Deletes one of two duplicate groups (the shorter, M1 when equally long).
void Drop_Duplicate(Message_Id M1, Message_Id M2);

// Equal texts, or one is the other followed by ", instance" and more.
bool Same_Message_Text(Message_Id M1, Message_Id M2);

// Unlinks the messages whose flag position lies strictly between From and
// To, with the counters lowered.
void Purge_Messages(Source_Ptr From, Source_Ptr To);

Message_Id Next_Live_Message(Message_Id M);
Source_Ptr Message_Position(Message_Id M);
Message_Id Get_Current_Message();

// Live warnings that come from compile-time warning pragmas, over the table.
int32_t Count_Pragma_Warnings();

// Counts a message just stored by a writer in the counters of Err_Vars.
// True when it is a serious error (counted as such).
bool Count_Message(const Message& M);

// Starts the totals line on the current output: the main source's number of
// lines when one is known, then "No errors", "1 error" or "N errors".
void Write_Line_And_Error_Counts();

bool Has_Compilation_Errors();

// ---------------------------------------------------------------------------
// Warnings suppression

struct Warnings_Range {
  Source_Ptr First_Position;
  Source_Ptr Last_Position;
  String_Id Reason; // No_String when the pragma gave none
};

extern constinit Table::Table<Warnings_Range, int32_t> Warnings;

struct Specific_Warning {
  Source_Ptr First_Position;
  Source_Ptr Last_Position;
  String_Id Reason;
  Stored_Text Pattern; // '*' matches any sequence
  bool Is_Open;
  bool Was_Used;
  bool From_Config; // applies to every position
};

extern constinit Table::Table<Specific_Warning, int32_t> Specific_Warnings;

void Start_Warnings_Off(Source_Ptr Loc, String_Id Reason);
void End_Warnings_Off(Source_Ptr Loc);

// The reason of the range that covers Loc; not No_String means suppressed.
String_Id Suppression_Reason(Source_Ptr Loc);

void Open_Specific_Warning(Source_Ptr Loc, std::string_view Pattern, String_Id Reason, bool Config,
                           bool Used = false);

// True when no open entry matched.
bool Close_Specific_Warning(Source_Ptr Loc, std::string_view Pattern);

String_Id Specific_Suppression_Reason(Source_Ptr Loc, std::string_view Msg, std::string_view Tag);

using Poster = void (*)(std::string_view Msg, Source_Ptr Loc);

// Reports the specific-warning pragmas that had no effect.
void Check_Specific_Warnings(Poster Post);

bool Is_Error_Pattern_Warning(std::string_view Msg);

// Anchored, case-folded match in which '*' stands for any sequence.
bool Wildcard_Match(std::string_view Text, std::string_view Pattern);

// ---------------------------------------------------------------------------
// Debugging

void Trace_Posted_Node(Node_Id N);
void Dump_Message(Message_Id M);

// ---------------------------------------------------------------------------
// The message buffer

inline constexpr int32_t Max_Message_Length = 66558;

// Characters 0 .. Message_Length - 1 are the text being built.
inline char Message_Buffer[Max_Message_Length] = {};
inline int32_t Message_Length = 0;

inline std::string_view Message_Text() {
  return std::string_view(Message_Buffer, size_t(Message_Length));
}

// Name insertions add neither quotes nor blanks of their own.
inline bool Quote_Manually = false;
// The file of the flag position; its casing shapes inserted names.
inline Source_File_Number Flagged_File = Sinput::No_Source_File;
// A '#' names only the innermost location.
inline bool Hide_Instance_Chain = false;
// The next name written gets an apostrophe and "class" after it.
inline bool Class_Suffix_Pending = false;

void Add_Char(char C);
void Add_Blank();
void Add_Blank_Unless_Open();
void Add_Quote();
void Add_Int(int32_t N);
void Add_Text(std::string_view S);
void Add_Name_Buffer();

bool Buffer_Ends_With_Char(char C);
void Buffer_Remove_Char(char C);
bool Buffer_Ends_With_Word(std::string_view S);
void Buffer_Remove_Word(std::string_view S);

// Insertions; each consumes its parameter of Err_Vars.
void Insert_Name();          // '%'
void Insert_Literal_Name();  // "%%"
void Insert_File_Name();     // '{'
void Insert_Keyword_Name();  // '*'
void Insert_Uint();          // '^'
void Insert_Run_Time_Name(); // '>'
void Add_Class_Suffix();

// '#': names Loc as seen from the message flagged at Flag.
void Insert_Line_Reference(Source_Ptr Loc, Source_Ptr Flag);

// The run of upper-case letters of Template from index J (0-based); returns
// the index after it.
size_t Insert_Upper_Word(std::string_view Template, size_t J);

// Starts the text of a message flagged at P: the buffer empty, no manual
// quoting, the flagged file known.
void Start_Message_Text(Source_Ptr P);

// Expands the character C of Template, just read (J is the index after
// it), the way both message writers do: the insertions '#', '%' and "%%",
// the quoted character after '\'', '*', '@', '^', '`', '{', '~', a run of
// upper-case letters as a keyword, any other character as itself. Returns
// the index after what was read.
size_t Expand_Common_Insertion(char C, std::string_view Template, size_t J, Source_Ptr P);

// ---------------------------------------------------------------------------
// Classification of a template

inline bool Msg_Is_Style = false;
inline bool Msg_Is_Info = false;
inline bool Msg_Is_Check = false;
inline bool Msg_Is_Warning = false;
inline char Msg_Warn_Chr[2] = {' ', ' '};
inline bool Msg_Is_Unconditional = false;
inline bool Msg_Has_Double_Bang = false;
inline bool Msg_Has_Line_Insertion = false;
inline bool Msg_Is_Serious = false;
inline bool Msg_Is_Raise = false;
inline bool Msg_Is_Pragma = false;

void Prescan_Message(std::string_view Template);

// Posting state shared by the writers.
inline bool Msg_Continues = false;
inline bool Msg_Continues_On_New_Line = false;
inline bool Msg_Suppressed = false;
inline bool Msg_Killed = false;
inline bool Previous_Dropped = false;

// ---------------------------------------------------------------------------
// Output

// The file whose heading was written last (listings); 0 for none.
inline Source_File_Number Current_Error_File = Sinput::No_Source_File;
inline bool Listing_On = false;
inline int32_t List_Pragma_Index = 0;

// "[enabled by default]", "[-vurlwx]" ... for a tagged warning, else "".
std::string Warning_Tag(Message_Id M);

// The text of M with its prefix and tag, split by the line length, from the
// current column on; the line is left open.
void Write_Message_Text(Message_Id M);

// The flag line and the messages of M's source line; the first live
// message after them.
Message_Id Write_Line_Messages(Message_Id M);

// The left margin of a listed source line.
void Write_Line_Number(int32_t L);

} // namespace Erroutc
