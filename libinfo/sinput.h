// Source buffers and positions. Every loaded source text lives whole in
// memory, and each of its characters has one number in a position space
// shared by all loaded texts: a Source_Ptr names a file and a place in it at
// once. Positions become file names, lines and columns only when printed.
//
// The body is split by concern: sinput.cc (the tables, position and entry
// queries, line tables, source references) and sinput-text.cc (location
// texts and printing, line ends and byte order marks for the scanners, and
// the span of a syntax subtree). Sinput::C (sinput-c.h) loads files.
#pragma once

#include "core/casing.h"
#include "core/namet.h"
#include "core/table.h"
#include "core/types.h"

#include <cstdint>
#include <string>

namespace Sinput {

using Casing::Casing_Kind;
using Types::Name_Id;
using Types::Node_Id;
using Types::Source_Buffer_Ptr;
using Types::Source_Ptr;

// No position; -2 .. -4 are the positions of the predefined environment.
inline constexpr Source_Ptr No_Source_Location = Types::No_Location;

// Index of a loaded file in Source_File; 0 is none.
using Source_File_Number = int32_t;
inline constexpr Source_File_Number No_Source_File = 0;

// Every file's range starts at a multiple of this size, and the position map
// has one slot per chunk of this size.
inline constexpr Source_Ptr Chunk_Size = 4096;

// A loaded text is followed by this many further end marks beyond its own,
// so that a scanner's look-ahead of a few characters past the end mark sees
// end marks.
inline constexpr int32_t Lookahead_Margin = 16;

enum class Source_Kind : uint8_t { SRC, CONFIG, DEF, PREPROC };

// The licence mark of a file; GPL and MODIFIED_GPL are the two copyleft
// marks, plain and modified.
enum class License_Kind : uint8_t { UNKNOWN, RESTRICTED, GPL, MODIFIED_GPL, UNRESTRICTED };

// One loaded file. Source_Text is indexed by position: Source_Text[P] is the
// character at P for Source_First <= P <= Source_Last, the last one being
// the end mark. Lines_Table[L - 1] is the start of physical line L.
struct Source_File_Record {
  Name_Id File_Name;
  Name_Id Reference_Name;
  Name_Id Debug_Source_Name;
  Name_Id Full_Debug_Name;
  Name_Id Full_File_Name;
  Name_Id Full_Reference_Name;
  int32_t Source_Reference_Count;
  int32_t First_Mapped_Line;
  Source_Ptr Source_First;
  Source_Ptr Source_Last;
  int32_t Last_Source_Line;
  int32_t Instance; // index into Instances; 0 for a text that is no instance
  Source_File_Number Template;
  int32_t Unit; // -1 for none
  Types::Time_Stamp Time_Stamp;
  Source_Kind File_Kind;
  bool Inlined_Body;
  bool Other_Copy;
  License_Kind License;
  Casing_Kind Keyword_Casing;
  Casing_Kind Identifier_Casing;
  int32_t Position_Adjust;
  int32_t Lines_Table_Size;
  Source_Ptr Copy_Position;
  Source_File_Number Own_Index;
  Source_Buffer_Ptr Source_Text;
  char* Text_Storage; // the buffer this entry owns; null for an instance copy
  Source_Ptr* Lines_Table;
  int32_t* Logical_Lines_Table; // null unless source references were registered
};

// The loaded files, and the positions of instantiations (element 0 is
// No_Source_Location after a reset, so that Instance 0 means none).
extern constinit Table::Table<Source_File_Record, Source_File_Number> Source_File;
extern constinit Table::Table<Source_Ptr, int32_t> Instances;

// The file being scanned and its text; the scanner sets both.
inline Source_File_Number Current_Source_File = No_Source_File;
inline Source_Buffer_Ptr Current_Source_Text = nullptr;
// The main source of a run, set by the client that has one.
inline Source_File_Number Main_File_Number = No_Source_File;
// The unit of the source being scanned; -1 for none.
inline int32_t Current_Unit_Number = -1;

// Start-up: both tables empty.
void Initialize();

// ---------------------------------------------------------------------------
// Position queries

Source_File_Number File_Of_Position(Source_Ptr P);
int32_t Physical_Line_Of(Source_Ptr P);
int32_t Physical_Line_Number(Source_Ptr P); // 1 for P <= 0
int32_t Logical_Line_Number(Source_Ptr P);
int32_t Column_Of(Source_Ptr P);
int32_t Column_Number(Source_Ptr P); // 1 for P <= 0
Source_Ptr Line_Start_Of(Source_Ptr P);
Source_Ptr Previous_Line_Start(Source_Ptr P);
Source_Ptr Position_Offset(Source_Ptr P);
bool Is_Inlined_Body_Position(Source_Ptr P);
bool Is_Other_Copy_Position(Source_Ptr P);
Source_Ptr Instantiation_Position(Source_Ptr P);
int32_t Instantiation_Depth(Source_Ptr P);
Source_Ptr Outermost_Instantiation(Source_Ptr P);
Source_Ptr Template_Position(Source_Ptr P);
std::string Line_Number_Image(Source_Ptr P);
std::string Location_Text(Source_Ptr P);

// ---------------------------------------------------------------------------
// Entry queries

Name_Id File_Name(Source_File_Number S);
Name_Id Reference_Name(Source_File_Number S);
Name_Id Debug_Source_Name(Source_File_Number S);
Name_Id Full_Debug_Name(Source_File_Number S);
Name_Id Full_Path_Name_Of(Source_File_Number S);
Name_Id Full_Reference_Name(Source_File_Number S);
int32_t Source_Reference_Count(Source_File_Number S);
int32_t First_Mapped_Line(Source_File_Number S);
Source_Ptr First_Position_Of(Source_File_Number S);
Source_Ptr Last_Position_Of(Source_File_Number S);
int32_t Line_Count(Source_File_Number S);
int32_t Last_Source_Line(Source_File_Number S);
int32_t Instance(Source_File_Number S);
Source_File_Number Template(Source_File_Number S);
int32_t Unit(Source_File_Number S);
Types::Time_Stamp Time_Stamp(Source_File_Number S);
Source_Kind File_Kind(Source_File_Number S);
bool Inlined_Body(Source_File_Number S);
bool Other_Copy(Source_File_Number S);
License_Kind License(Source_File_Number S);
Casing_Kind Keyword_Casing(Source_File_Number S);
Casing_Kind Identifier_Casing(Source_File_Number S);
Source_Ptr Copy_Position(Source_File_Number S);
Source_Buffer_Ptr Text_Of(Source_File_Number S);

void Set_License(Source_File_Number S, License_Kind L);
void Set_Keyword_Casing(Source_File_Number S, Casing_Kind C);
void Set_Identifier_Casing(Source_File_Number S, Casing_Kind C);
void Set_Unit(Source_File_Number S, int32_t U);

Source_Ptr Line_Start(int32_t L, Source_File_Number S);
int32_t Logical_Line(int32_t L, Source_File_Number S);
Source_Ptr Instantiation_Of(Source_File_Number S);
Source_File_Number Last_Source_File();
Source_File_Number Source_File_Count();

// The lowest and highest positions of the nodes of a syntax subtree that lie
// in the file of N's own position.
void Position_Span_Of_Subtree(Node_Id N, Source_Ptr& Min, Source_Ptr& Max);

// ---------------------------------------------------------------------------
// Scanning support, on Current_Source_File

// P is on a line terminator: moves P past it. Physical tells whether the
// terminator ends a physical line (VT and FF do not); the start of the next
// line is recorded.
void Skip_Line_End(Source_Ptr& P, bool& Physical);

// The byte order marks a text can start with.
enum class Byte_Order_Mark : uint8_t { NONE, UTF8, UTF16_BE, UTF16_LE, UTF32_BE, UTF32_LE };

// The mark at P of Text (which ends with an end mark) and its length in
// bytes. Only the bytes up to the end mark are examined.
Byte_Order_Mark Classify_Byte_Order_Mark(Source_Buffer_Ptr Text, Source_Ptr P, int32_t& Length);

// Examines the text at the scanner's position: moves past a UTF-8 mark and
// selects the UTF-8 encoding; a UTF-16 or UTF-32 mark is a fatal message
// (Types::Unrecoverable_Error).
void Check_Byte_Order_Mark();

// ---------------------------------------------------------------------------
// Output

// Writes a position as "file:line:column" (with the instantiation in
// brackets), "<no location>" for No_Source_Location and "<standard
// location>" for the positions below it, without ending the line.
void Print_Location(Source_Ptr P);
void Print_Location_Line(Source_Ptr P);
void Append_Location_Text(Namet::Text_Buffer& Buf, Source_Ptr P);
void Print_Time_Stamp(Source_File_Number S);

// ---------------------------------------------------------------------------
// Table management

void Reset_Source_Tables();
void Free_All_Sources();
void Lock_Source_Table();
void Unlock_Source_Table();
void Allocate_Line_Tables(Source_File_Number S, int32_t Size);
void Add_Line_Start(Source_File_Number S, Source_Ptr P);
void Trim_Lines_Table(Source_File_Number S);
void Map_Position_Range(Source_File_Number S);

// Records a source-reference pragma of the current source: full file name F,
// stripped name N, mapped line M, physical line L after the pragma.
void Register_Source_Reference(Name_Id F, Name_Id N, int32_t M, int32_t L);

} // namespace Sinput
