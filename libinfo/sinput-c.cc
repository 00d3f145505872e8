#include "libinfo/sinput-c.h"

#include "core/debug.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/table.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Sinput::C {

namespace {

// The first position after the texts already loaded.
int64_t Next_Free_Position(Source_File_Number X) {
  // The first file loaded starts at position 0.
  if (X == 1) {
    return 0;
  }
  // Rounding up to the chunk after the one that holds Source_Last keeps every range chunk-aligned,
  // as Map_Position_Range checks. For example, with a Chunk_Size of 4096, a previous Source_Last
  // of 5000 gives 8192, and one of 4096 also gives 8192.
  const int64_t Previous_Last = Source_File[X - 1].Source_Last;
  return (Previous_Last / Chunk_Size + 1) * Chunk_Size;
}

// Takes the last path component, searching back from the next-to-last character so that a trailing
// separator is never the split. A path of fewer than two characters is used whole.
Types::Name_Id Simple_Name(std::string_view Path) {
  size_t Start = 0;
  if (Path.size() >= 2) {
    for (size_t J = Path.size() - 1; J-- > 0;) {
      if (Path[J] == '/' || Osint::Is_Separator_Character(Path[J])) {
        Start = J + 1;
        break;
      }
    }
  }
  return Namet::Find_Or_Add_Name_Of_Text(Path.substr(Start));
}

} // namespace

Source_File_Number Load_File(std::string_view Path) {
  if (Path.empty()) {
    return No_Source_File;
  }
  Source_File.Append_Slot();
  const Source_File_Number X = Source_File.Last();
  if (Debug::Debug_Flag_l) {
    Output::Write_Text("Sinput.C.Load_File: created source ");
    Output::Write_Integer(X);
    Output::Write_Text(" for ");
    Output::Write_Text(Path);
    Output::End_Line();
  }
  const int64_t Lo = Next_Free_Position(X);
  const Types::Name_Id Full_Name = Namet::Find_Or_Add_Name_Of_Text(Path);

  const std::string Path_Text(Path);
  const int FD = ::open(Path_Text.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat Info;
  // A failed fstat and a directory are both refused, and the slot appended above is dropped again.
  if (FD >= 0 && (::fstat(FD, &Info) != 0 || S_ISDIR(Info.st_mode))) {
    ::close(FD);
    Source_File.Set_Last_Index(X - 1);
    return No_Source_File;
  }
  if (FD < 0) {
    Source_File.Set_Last_Index(X - 1);
    return No_Source_File;
  }
  const int64_t Length = Info.st_size;

  // The text, its end mark and the end marks that look-ahead may reach must
  // have positions.
  if (Lo + Length + Lookahead_Margin > std::numeric_limits<Source_Ptr>::max()) {
    ::close(FD);
    Source_File.Set_Last_Index(X - 1);
    Osint::Stop_With_Error("total size of loaded sources too large, cannot load " + Path_Text);
  }

  // One byte for the end mark and Lookahead_Margin more, all of which must lie in the position
  // space checked above.
  const size_t Allocated = static_cast<size_t>(Length) + 1 + Lookahead_Margin;
  char* Storage = static_cast<char*>(std::malloc(Allocated));
  if (Storage == nullptr) {
    ::close(FD);
    Table_Support::Memory_Exhausted();
  }
  const int64_t Read = Osint::Read_Into(FD, Storage, Length);
  ::close(FD);
  // The read may be short, so everything from Read on is filled with EOF_Char. The scanner then
  // meets the end mark at position Source_Last.
  std::memset(Storage + Read, Types::EOF_Char, Allocated - static_cast<size_t>(Read));

  const Source_Ptr First = static_cast<Source_Ptr>(Lo);
  const Types::Name_Id Simple = Simple_Name(Path);
  Source_File_Record& R = Source_File[X];
  R.File_Name = Simple;
  R.Reference_Name = Simple;
  R.Debug_Source_Name = Simple;
  R.Full_Debug_Name = Full_Name;
  R.Full_File_Name = Full_Name;
  R.Full_Reference_Name = Full_Name;
  R.Source_Reference_Count = 0;
  R.First_Mapped_Line = 0;
  R.Source_First = First;
  // Source_Last is the position of the first EOF_Char byte, one past the text actually read.
  R.Source_Last = static_cast<Source_Ptr>(Lo + Read);
  R.Last_Source_Line = 1;
  R.Instance = 0;
  R.Template = No_Source_File;
  R.Unit = -1;
  R.Time_Stamp = Types::Empty_Time_Stamp;
  R.File_Kind = Source_Kind::CONFIG;
  R.Inlined_Body = false;
  R.Other_Copy = false;
  R.License = License_Kind::UNKNOWN;
  R.Keyword_Casing = Casing::UNKNOWN;
  R.Identifier_Casing = Casing::UNKNOWN;
  R.Position_Adjust = 0;
  R.Lines_Table_Size = 0;
  R.Copy_Position = No_Source_Location;
  R.Own_Index = X;
  // Indexed by position: the buffer's first byte is position First.
  R.Source_Text = Storage - First;
  R.Text_Storage = Storage;
  R.Lines_Table = nullptr;
  R.Logical_Lines_Table = nullptr;

  Allocate_Line_Tables(X, 500 * Opt::Table_Size_Factor);
  R.Lines_Table[0] = First;
  Map_Position_Range(X);
  return X;
}

} // namespace Sinput::C
