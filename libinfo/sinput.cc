/*
 * Keeps the table of loaded sources and answers queries about positions in them. Each file owns a
 * chunk-aligned range of one position space, and Position_Map records the owning entry of every
 * chunk, so finding a position's file is a single lookup. Per file, Lines_Table holds the start of
 * each physical line; Add_Line_Start fills it as the scanner passes line ends, and
 * Physical_Line_Of searches it. Logical_Lines_Table appears once a source reference is registered
 * and maps physical lines to logical ones. Instantiation_Of follows either Copy_Position or the
 * Instances table. Reset_Source_Tables puts the placeholder element 0 into Instances.
 */
#include "libinfo/sinput.h"

#include "core/debug.h"
#include "core/opt.h"
#include "core/output.h"
#include "core/table.h"
#include "core/widechar.h"

#include <array>
#include <cstdlib>
#include <limits>

namespace Sinput {

constinit Table::Table<Source_File_Record, Source_File_Number> Source_File(1, 10, 200,
                                                                           "Source_File");
constinit Table::Table<Source_Ptr, int32_t> Instances(0, 10, 200, "Instances");

namespace {

constexpr const char* Unit_Name = "sinput";

constexpr char LF = 10;
constexpr char CR = 13;
constexpr char HT = 9;

// The owning entry of every chunk of the non-negative position space. Not
// cleared when the sources are freed: the chunks are overwritten as files
// are loaded again from position 0.
constexpr int32_t Chunk_Count =
    static_cast<int32_t>((int64_t{std::numeric_limits<Source_Ptr>::max()} + 1) / Chunk_Size);
// Stale entries stay in Position_Map after the sources are freed. A lookup is valid only for
// positions inside a currently loaded range.
constinit std::array<Source_File_Number, Chunk_Count> Position_Map{};

// Every entry query and setter goes through this check, so an index outside 1 .. Last fails it.
Source_File_Record& Entry(Source_File_Number S) {
  VURL_CHECK(S >= 1 && S <= Source_File.Last(), Unit_Name);
  return Source_File[S];
}

// A count of zero or less still asks for one element, so realloc is never asked for size zero. On
// failure the old block is freed before memory exhaustion is reported.
template <typename T> T* Resize(T* Storage, int32_t Count) {
  void* Moved = std::realloc(Storage, static_cast<size_t>(Count > 0 ? Count : 1) * sizeof(T));
  if (Moved == nullptr) {
    std::free(Storage);
    Table_Support::Memory_Exhausted();
  }
  return static_cast<T*>(Moved);
}

// Only CR and LF count here; VT, FF and wide terminators do not start a line for Line_Start_Of or
// Previous_Line_Start.
bool Is_Line_Terminator_Char(char C) {
  return C == LF || C == CR;
}

} // namespace

void Initialize() {
  Source_File.Reset_Table();
  Instances.Reset_Table();
  Current_Source_File = No_Source_File;
  Current_Source_Text = nullptr;
  Main_File_Number = No_Source_File;
  Current_Unit_Number = -1;
}

// ---------------------------------------------------------------------------
// Position queries

Source_File_Number File_Of_Position(Source_Ptr P) {
  // Negative positions down to -4 are attributed to entry 1 without consulting the map.
  VURL_CHECK(P >= -4, Unit_Name);
  if (P < 0) {
    return 1;
  }
  const Source_File_Number S = Position_Map[static_cast<size_t>(P / Chunk_Size)];
  VURL_CHECK(S >= 1 && S <= Source_File.Last(), Unit_Name);
  const Source_File_Record& R = Source_File[S];
  // A freed entry has no text and so no known end; only the lower bound can be checked.
  if (R.Source_Text != nullptr) {
    VURL_CHECK(P >= R.Source_First && P <= R.Source_Last, Unit_Name);
  } else {
    VURL_CHECK(P >= R.Source_First, Unit_Name);
  }
  return S;
}

// Binary search for the last line whose start is at or below Q. For example, with starts {0, 10,
// 25} and Q = 12: Mid = 2, 12 >= 10 and 12 < 25, so the result is 2. With Q = 30 the search moves
// to Lo = 3, and Mid == Hi returns 3.
int32_t Physical_Line_Of(Source_Ptr P) {
  const Source_File_Record& R = Entry(File_Of_Position(P));
  const Source_Ptr Q = P + R.Position_Adjust;
  int32_t Lo = 1;
  int32_t Hi = R.Last_Source_Line;
  while (Lo <= Hi) {
    const int32_t Mid = (Lo + Hi) / 2;
    if (Q < R.Lines_Table[Mid - 1]) {
      Hi = Mid - 1;
    } else if (Mid == Hi || Q < R.Lines_Table[Mid]) {
      return Mid;
    } else {
      Lo = Mid + 1;
    }
  }
  return 1; // only for a position before the file's first line
}

int32_t Physical_Line_Number(Source_Ptr P) {
  return P <= 0 ? 1 : Physical_Line_Of(P);
}

int32_t Logical_Line_Number(Source_Ptr P) {
  const int32_t L = Physical_Line_Number(P);
  const Source_File_Number S = File_Of_Position(P);
  if (S > Source_File.Last()) {
    return L;
  }
  return Logical_Line(L, S);
}

Source_Ptr Line_Start_Of(Source_Ptr P) {
  const Source_File_Record& R = Entry(File_Of_Position(P));
  Source_Ptr Q = P;
  while (Q > R.Source_First && !Is_Line_Terminator_Char(R.Source_Text[Q - 1])) {
    --Q;
  }
  return Q;
}

int32_t Column_Of(Source_Ptr P) {
  const Source_File_Record& R = Entry(File_Of_Position(P));
  const Source_Buffer_Ptr Text = R.Source_Text;
  const Source_Ptr Start = Line_Start_Of(P);
  // A position at its line start is column 1.
  if (Start >= P) {
    return 1;
  }
  // Stepping over sequences counts their bytes; this walk must not disturb
  // the count of a scan in progress.
  const int32_t Saved_Extra = Widechar::Extra_Byte_Count;
  int32_t Column = 1;
  Source_Ptr Q = Start;
  while (Q < P) {
    const char C = Text[Q];
    if (C == HT) {
      // Tabs stop at 9, 17, 25 and so on; from column 3, (2 & ~7) + 9 gives 9, and from column 9
      // it gives 17.
      Column = ((Column - 1) & ~7) + 9;
      ++Q;
    } else {
      ++Column;
      // Each encoded character counts as one column however many bytes it takes. A '[' is always
      // counted as one column.
      if (C != '[' && Widechar::Starts_Wide_Char(Text, Q)) {
        Widechar::Pass_Wide_Char(Text, Q);
      } else {
        ++Q;
      }
    }
  }
  Widechar::Extra_Byte_Count = Saved_Extra;
  return Column;
}

int32_t Column_Number(Source_Ptr P) {
  return P <= 0 ? 1 : Column_Of(P);
}

// Returns the start of the line before the one P starts. It first steps back over a CR LF or LF CR
// pair as one line end, then back to the previous terminator. Near Source_First the result is
// clamped to it.
Source_Ptr Previous_Line_Start(Source_Ptr P) {
  const Source_File_Record& R = Entry(File_Of_Position(P));
  const Source_Buffer_Ptr Text = R.Source_Text;
  Source_Ptr Q = P - 1;
  if (Q <= R.Source_First) {
    return Q < R.Source_First ? R.Source_First : Q;
  }
  if ((Text[Q - 1] == CR && Text[Q] == LF) || (Text[Q - 1] == LF && Text[Q] == CR)) {
    Q = P - 2;
  }
  while (Q > R.Source_First && !Is_Line_Terminator_Char(Text[Q - 1])) {
    --Q;
  }
  return Q;
}

Source_Ptr Position_Offset(Source_Ptr P) {
  return P - Entry(File_Of_Position(P)).Source_First;
}

bool Is_Inlined_Body_Position(Source_Ptr P) {
  return Entry(File_Of_Position(P)).Inlined_Body;
}

bool Is_Other_Copy_Position(Source_Ptr P) {
  return Entry(File_Of_Position(P)).Other_Copy;
}

Source_Ptr Instantiation_Position(Source_Ptr P) {
  return Instantiation_Of(File_Of_Position(P));
}

int32_t Instantiation_Depth(Source_Ptr P) {
  int32_t Depth = 0;
  for (Source_Ptr Q = Instantiation_Position(P); Q != No_Source_Location;
       Q = Instantiation_Position(Q)) {
    ++Depth;
  }
  return Depth;
}

Source_Ptr Outermost_Instantiation(Source_Ptr P) {
  Source_Ptr Q = P;
  // Follows instantiation positions outward and returns the last one, or P itself when its file is
  // no instance.
  for (Source_Ptr Outer = Instantiation_Position(Q); Outer != No_Source_Location;
       Outer = Instantiation_Position(Q)) {
    Q = Outer;
  }
  return Q;
}

// Maps P to the same offset in the outermost template, following Template while that file is
// itself an instantiation with a template. Negative positions and non-instances map to themselves.
Source_Ptr Template_Position(Source_Ptr P) {
  if (P < 0) {
    return P;
  }
  const Source_File_Number S = File_Of_Position(P);
  if (Instantiation_Of(S) == No_Source_Location || Entry(S).Template == No_Source_File) {
    return P;
  }
  Source_File_Number T = Entry(S).Template;
  while (Instantiation_Of(T) != No_Source_Location && Entry(T).Template != No_Source_File) {
    T = Entry(T).Template;
  }
  return Entry(T).Source_First + (P - Entry(S).Source_First);
}

std::string Line_Number_Image(Source_Ptr P) {
  return std::to_string(Logical_Line_Number(P));
}

// ---------------------------------------------------------------------------
// Entry queries

Name_Id File_Name(Source_File_Number S) {
  return Entry(S).File_Name;
}
Name_Id Reference_Name(Source_File_Number S) {
  return Entry(S).Reference_Name;
}
Name_Id Debug_Source_Name(Source_File_Number S) {
  return Entry(S).Debug_Source_Name;
}
Name_Id Full_Debug_Name(Source_File_Number S) {
  return Entry(S).Full_Debug_Name;
}
Name_Id Full_Path_Name_Of(Source_File_Number S) {
  return Entry(S).Full_File_Name;
}
Name_Id Full_Reference_Name(Source_File_Number S) {
  return Entry(S).Full_Reference_Name;
}
int32_t Source_Reference_Count(Source_File_Number S) {
  return Entry(S).Source_Reference_Count;
}
int32_t First_Mapped_Line(Source_File_Number S) {
  return Entry(S).First_Mapped_Line;
}
Source_Ptr First_Position_Of(Source_File_Number S) {
  return Entry(S).Source_First;
}
Source_Ptr Last_Position_Of(Source_File_Number S) {
  return Entry(S).Source_Last;
}
int32_t Line_Count(Source_File_Number S) {
  return Entry(S).Last_Source_Line;
}
int32_t Last_Source_Line(Source_File_Number S) {
  return Entry(S).Last_Source_Line;
}
int32_t Instance(Source_File_Number S) {
  return Entry(S).Instance;
}
Source_File_Number Template(Source_File_Number S) {
  return Entry(S).Template;
}
int32_t Unit(Source_File_Number S) {
  return Entry(S).Unit;
}
Types::Time_Stamp Time_Stamp(Source_File_Number S) {
  return Entry(S).Time_Stamp;
}
Source_Kind File_Kind(Source_File_Number S) {
  return Entry(S).File_Kind;
}
bool Inlined_Body(Source_File_Number S) {
  return Entry(S).Inlined_Body;
}
bool Other_Copy(Source_File_Number S) {
  return Entry(S).Other_Copy;
}
License_Kind License(Source_File_Number S) {
  return Entry(S).License;
}
Casing_Kind Keyword_Casing(Source_File_Number S) {
  return Entry(S).Keyword_Casing;
}
Casing_Kind Identifier_Casing(Source_File_Number S) {
  return Entry(S).Identifier_Casing;
}
Source_Ptr Copy_Position(Source_File_Number S) {
  return Entry(S).Copy_Position;
}
Source_Buffer_Ptr Text_Of(Source_File_Number S) {
  return Entry(S).Source_Text;
}

void Set_License(Source_File_Number S, License_Kind L) {
  Entry(S).License = L;
}
void Set_Keyword_Casing(Source_File_Number S, Casing_Kind C) {
  Entry(S).Keyword_Casing = C;
}
void Set_Identifier_Casing(Source_File_Number S, Casing_Kind C) {
  Entry(S).Identifier_Casing = C;
}
void Set_Unit(Source_File_Number S, int32_t U) {
  Entry(S).Unit = U;
}

Source_Ptr Line_Start(int32_t L, Source_File_Number S) {
  const Source_File_Record& R = Entry(S);
  VURL_CHECK(L >= 1 && L <= R.Last_Source_Line, Unit_Name);
  return R.Lines_Table[L - 1];
}

int32_t Logical_Line(int32_t L, Source_File_Number S) {
  const Source_File_Record& R = Entry(S);
  // Without source references the logical line is the physical one.
  if (R.Source_Reference_Count == 0 || R.Logical_Lines_Table == nullptr) {
    return L;
  }
  // The bound is Lines_Table_Size, the allocated size, not Last_Source_Line.
  VURL_CHECK(L >= 1 && L <= R.Lines_Table_Size, Unit_Name);
  return R.Logical_Lines_Table[L - 1];
}

Source_Ptr Instantiation_Of(Source_File_Number S) {
  const Source_File_Record& R = Entry(S);
  // Inlined bodies and other copies report their copy position instead of an instance.
  if (R.Inlined_Body || R.Other_Copy) {
    return R.Copy_Position;
  }
  // Instance 0 is no instantiation, also before Instances has its element 0.
  return R.Instance == 0 ? No_Source_Location : Instances[R.Instance];
}

Source_File_Number Last_Source_File() {
  return Source_File.Last();
}

Source_File_Number Source_File_Count() {
  return Source_File.Last();
}

// ---------------------------------------------------------------------------
// Table management

void Reset_Source_Tables() {
  Source_File.Reset_Table();
  Instances.Reset_Table();
  Instances.Add_Item(No_Source_Location);
  VURL_CHECK(Instances.Last() == 0, Unit_Name);
}

// Frees each entry's text and line tables before the table storage itself, then resets, which puts
// the placeholder element 0 back into Instances.
void Free_All_Sources() {
  for (Source_File_Number S = 1; S <= Source_File.Last(); ++S) {
    Source_File_Record& R = Source_File[S];
    std::free(R.Text_Storage);
    R.Text_Storage = nullptr;
    R.Source_Text = nullptr;
    std::free(R.Lines_Table);
    R.Lines_Table = nullptr;
    std::free(R.Logical_Lines_Table);
    R.Logical_Lines_Table = nullptr;
  }
  Source_File.Free_Storage();
  Instances.Free_Storage();
  Current_Source_File = No_Source_File;
  Current_Source_Text = nullptr;
  Reset_Source_Tables();
}

void Lock_Source_Table() {
  // The table is trimmed before it is locked and again after it is unlocked.
  Source_File.Trim();
  Source_File.Locked = true;
}

void Unlock_Source_Table() {
  Source_File.Locked = false;
  Source_File.Trim();
}

void Allocate_Line_Tables(Source_File_Number S, int32_t Size) {
  Source_File_Record& R = Entry(S);
  R.Lines_Table = Resize(R.Lines_Table, Size);
  // The logical table grows with the physical one only once it exists or a reference is
  // registered, so both keep the same size.
  if (R.Source_Reference_Count != 0 || R.Logical_Lines_Table != nullptr) {
    R.Logical_Lines_Table = Resize(R.Logical_Lines_Table, Size);
  }
  R.Lines_Table_Size = Size;
}

void Add_Line_Start(Source_File_Number S, Source_Ptr P) {
  Source_File_Record& R = Entry(S);
  if (R.Last_Source_Line == R.Lines_Table_Size) {
    // The capacity doubles when full, so 500 becomes 1000; a size of 0 becomes 1.
    const int32_t New_Size = R.Lines_Table_Size * 2 > 0 ? R.Lines_Table_Size * 2 : 1;
    Allocate_Line_Tables(S, New_Size);
    if (Debug::Debug_Flag_d) {
      Output::Write_Text("--> Reallocating lines table, size = ");
      Output::Write_Integer(New_Size);
      Output::End_Line();
    }
  }
  ++R.Last_Source_Line;
  R.Lines_Table[R.Last_Source_Line - 1] = P;
  if (R.Logical_Lines_Table != nullptr) {
    const int32_t L = R.Last_Source_Line;
    // A new line's logical number is one more than its predecessor's. This holds after a 0 marker
    // too, which gives 1.
    R.Logical_Lines_Table[L - 1] = L >= 2 ? R.Logical_Lines_Table[L - 2] + 1 : 1;
  }
}

void Trim_Lines_Table(Source_File_Number S) {
  Source_File_Record& R = Entry(S);
  // With no lines recorded, Resize still keeps one element while the size becomes 0.
  R.Lines_Table = Resize(R.Lines_Table, R.Last_Source_Line);
  R.Lines_Table_Size = R.Last_Source_Line;
}

void Map_Position_Range(Source_File_Number S) {
  const Source_File_Record& R = Entry(S);
  VURL_CHECK(R.Source_First % Chunk_Size == 0, Unit_Name);
  // The range covers every chunk from Source_First through the one that holds Source_Last. For
  // example, with a Chunk_Size of 4096, a file at 8192 .. 13192 takes chunks 2 and 3.
  const int32_t First_Chunk = R.Source_First / Chunk_Size;
  const int32_t Last_Chunk = First_Chunk + (R.Source_Last - R.Source_First) / Chunk_Size;
  for (int32_t C = First_Chunk; C <= Last_Chunk; ++C) {
    Position_Map[static_cast<size_t>(C)] = S;
  }
}

void Register_Source_Reference(Name_Id F, Name_Id N, int32_t M, int32_t L) {
  Source_File_Record& R = Entry(Current_Source_File);
  if (F != Types::No_Name) {
    R.Reference_Name = N;
    R.Full_Reference_Name = F;
    if (!Opt::Expanded_Code_Files) {
      R.Debug_Source_Name = N;
      R.Full_Debug_Name = F;
    }
    ++R.Source_Reference_Count;
  }
  // First_Mapped_Line is set while the count is 1, which includes a call with No_Name after the
  // first reference.
  if (R.Source_Reference_Count == 1) {
    R.First_Mapped_Line = M;
  }
  if (R.Logical_Lines_Table == nullptr) {
    // The logical table starts as the identity over the allocated size, so lines before the first
    // reference keep their physical numbers.
    R.Logical_Lines_Table = Resize<int32_t>(nullptr, R.Lines_Table_Size);
    for (int32_t J = 1; J <= R.Lines_Table_Size; ++J) {
      R.Logical_Lines_Table[J - 1] = J;
    }
  }
  if (L >= 2 && L - 1 <= R.Lines_Table_Size) {
    R.Logical_Lines_Table[L - 2] = 0;
  }
  int32_t Mapped = M;
  for (int32_t J = L; J <= R.Last_Source_Line; ++J) {
    R.Logical_Lines_Table[J - 1] = Mapped++;
  }
}

} // namespace Sinput
