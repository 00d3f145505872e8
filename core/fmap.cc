#include "core/fmap.h"

#include "core/htable.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace Fmap {

using Types::Error_Name;
using Types::No_Name;

constinit Table::Table<Mapping_Entry, int32_t> File_Mapping(0, 1000, 1000, "Fmap.File_Mapping");
constinit Table::Table<Mapping_Entry, int32_t> Path_Mapping(0, 1000, 1000, "Fmap.Path_Mapping");

namespace {

constexpr uint32_t Bucket_Count = 1001;

// Unit name -> index in File_Mapping; file name -> index in Path_Mapping.
constinit HTable::Simple_HTable<Bucket_Count, int32_t, -1> Unit_Index;
constinit HTable::Simple_HTable<Bucket_Count, int32_t, -1> File_Index;
constinit HTable::Simple_HTable<Bucket_Count, bool, false> Forbidden_Files;

constinit int32_t Last_Loaded = 0;
constinit bool Failed = false;
// Set once a load has emptied the maps: slot 0 of both tables is a
// placeholder, not a mapping.
constinit bool Slot_Zero_Unused = false;

// Saving goes through a buffer of this many characters.
constexpr int32_t Output_Buffer_Size = 1500;

struct Save_State {
  int FD;
  char Buffer[Output_Buffer_Size];
  int32_t Fill;
};

void Write_Or_Fail(int FD, const char* Data, size_t Length) {
  if (!Output::Write_All(FD, Data, Length)) {
    Osint::Stop_With_Error("disk full");
  }
}

void Flush(Save_State& S) {
  Write_Or_Fail(S.FD, S.Buffer, static_cast<size_t>(S.Fill));
  S.Fill = 0;
}

// One line of a mapping file: Name as the name table holds it ("/" for the
// error name, which stands for a forbidden file).
void Write_Mapping_Line(Save_State& S, Name_Id Name) {
  const std::string Text = Name == Error_Name ? std::string("/") : Namet::Name_Text(Name);
  const int32_t Length = static_cast<int32_t>(Text.size());
  if (S.Fill + Length > Output_Buffer_Size - 1) {
    Flush(S);
  }
  if (Length + 1 > Output_Buffer_Size) {
    // Longer than the buffer itself: written straight through.
    Write_Or_Fail(S.FD, Text.data(), Text.size());
    Write_Or_Fail(S.FD, "\n", 1);
    return;
  }
  Text.copy(S.Buffer + S.Fill, Text.size());
  S.Fill += Length;
  S.Buffer[S.Fill++] = '\n';
}

// The lines of a loaded mapping file. Text holds the characters 1 .. Hi of
// the file, the one at Hi being the end mark.
class Line_Reader {
public:
  Line_Reader(const char* Text, int32_t Hi) : Text(Text), Hi(Hi) {}

  // The next non-empty line, or false when the text is exhausted.
  bool Next(std::string_view& Line) {
    int32_t First = Last + 1;
    if (First >= Hi) {
      return false;
    }
    while (Is_Line_End(At(First))) {
      ++First;
      if (First >= Hi) {
        return false;
      }
    }
    Last = First;
    while (Last + 1 < Hi && !Is_Line_End(At(Last + 1))) {
      ++Last;
    }
    Line = std::string_view(&Text[First - 1], static_cast<size_t>(Last - First + 1));
    return true;
  }

private:
  static bool Is_Line_End(char C) { return C == '\n' || C == '\r' || C == Types::EOF_Char; }
  char At(int32_t Position) const { return Text[Position - 1]; }

  const char* Text;
  int32_t Hi;
  int32_t Last = 0;
};

// A file-name or path line: "/" alone is the error name.
Name_Id Enter_File_Line(std::string_view Line, bool Fold) {
  if (Line == "/") {
    return Error_Name;
  }
  std::string Text(Line);
  if (Fold) {
    Osint::Fold_File_Name_Case(Text);
  }
  return Namet::Find_Or_Add_Name_Of_Text(Text);
}

void Warn(std::string_view Before, std::string_view File_Name, std::string_view After = "") {
  Output::Write_Text(Before);
  Output::Write_Character('"');
  Output::Write_Text(File_Name);
  Output::Write_Character('"');
  Output::Write_Text(After);
  Output::End_Line();
}

// Reads the groups of the loaded text; false after a malformed or
// truncated group, reported already.
bool Read_Groups(const char* Text, int32_t Hi, std::string_view File_Name) {
  Line_Reader Lines(Text, Hi);
  std::string_view Unit_Line;
  while (Lines.Next(Unit_Line)) {
    if (Unit_Line.size() < 3 || Unit_Line[Unit_Line.size() - 2] != '%' ||
        (Unit_Line.back() != 's' && Unit_Line.back() != 'b')) {
      Warn("warning: mapping file ", File_Name, " is incorrectly formatted");
      Output::Write_Text("Line = \"");
      Output::Write_Text(Unit_Line);
      Output::Write_Character('"');
      Output::End_Line();
      return false;
    }
    const Name_Id Unit = Namet::Find_Or_Add_Name_Of_Text(Unit_Line);

    std::string_view File_Line;
    std::string_view Path_Line;
    if (!Lines.Next(File_Line)) {
      Warn("warning: mapping file ", File_Name, " is truncated");
      return false;
    }
    const Name_Id File = Enter_File_Line(File_Line, true);
    if (!Lines.Next(Path_Line)) {
      Warn("warning: mapping file ", File_Name, " is truncated");
      return false;
    }
    const Name_Id Path = Enter_File_Line(Path_Line, false);
    Add_Mapping(Unit, File, Path);
  }
  return true;
}

} // namespace

void Initialize() {
  File_Mapping.Reset_Table();
  Path_Mapping.Reset_Table();
  Unit_Index.Reset();
  File_Index.Reset();
  Forbidden_Files.Reset();
  Last_Loaded = 0;
  Failed = false;
  Slot_Zero_Unused = false;
  Osint::Set_Mapped_Path_Lookup(&Mapped_Path_Name);
}

void Empty_Mappings() {
  Unit_Index.Reset();
  File_Index.Reset();
  File_Mapping.Set_Last_Index(0);
  Path_Mapping.Set_Last_Index(0);
  File_Mapping[0] = {No_Name, No_Name};
  Path_Mapping[0] = {No_Name, No_Name};
  Last_Loaded = 0;
  Slot_Zero_Unused = true;
}

void Clear_Mappings() {
  File_Mapping.Reset_Table();
  Path_Mapping.Reset_Table();
  Unit_Index.Reset();
  File_Index.Reset();
  Forbidden_Files.Reset();
  Last_Loaded = 0;
  Slot_Zero_Unused = false;
}

void Load_Mapping_File(std::string_view File_Name) {
  const Name_Id Name = Namet::Add_Unhashed_Name_Of_Text(File_Name);
  Empty_Mappings();

  const Osint::Source_Text Loaded = Osint::Load_Text_File(Name, 1, Osint::CONFIG);
  if (Loaded.Text == nullptr) {
    if (Loaded.FD_Status == Osint::Not_Found_FD) {
      Warn("warning: could not locate mapping file ", File_Name);
    } else {
      Warn("warning: no read access for mapping file ", File_Name);
    }
    Failed = true;
    Last_Loaded = File_Mapping.Last();
    return;
  }

  const bool Complete = Read_Groups(Loaded.Text, Loaded.Hi, File_Name);
  std::free(Loaded.Text);
  if (!Complete) {
    Empty_Mappings();
    return;
  }
  Last_Loaded = File_Mapping.Last();
}

void Add_Mapping(Name_Id Unit, Name_Id File, Name_Id Path) {
  const int32_t UE = Unit_Index.Get(Unit);
  const int32_t FE = File_Index.Get(File);
  if (UE == -1 || File_Mapping[UE].Name != File) {
    File_Mapping.Add_Item({Unit, File});
    Unit_Index.Set(Unit, File_Mapping.Last());
  }
  if (FE == -1 || Path_Mapping[FE].Name != Path) {
    Path_Mapping.Add_Item({Unit, Path});
    File_Index.Set(File, Path_Mapping.Last());
  }
}

Name_Id Mapped_File_Name(Name_Id Unit) {
  const int32_t UE = Unit_Index.Get(Unit);
  return UE == -1 ? No_Name : File_Mapping[UE].Name;
}

Name_Id Mapped_Path_Name(Name_Id File) {
  if (Forbidden_Files.Get(File)) {
    return Error_Name;
  }
  const int32_t FE = File_Index.Get(File);
  return FE == -1 ? No_Name : Path_Mapping[FE].Name;
}

void Add_Forbidden_File_Name(Name_Id File) {
  Forbidden_Files.Set(File, true);
}

void Save_Mapping_File(std::string_view File_Name) {
  if (Failed) {
    return;
  }
  const int32_t First_New = Slot_Zero_Unused ? Last_Loaded + 1 : 0;
  if (First_New > File_Mapping.Last()) {
    return;
  }

  const std::string Name(File_Name);
  const int FD = ::open(Name.c_str(), O_RDWR | O_CLOEXEC);
  if (FD < 0) {
    if (!Opt::Quiet_Output) {
      Warn("warning: could not open mapping file ", File_Name, " for update");
    }
    return;
  }

  // Entries that were loaded from the file are extended at its end;
  // otherwise nothing of the old contents is valid and the file is
  // rewritten whole, so that no old bytes are left behind.
  if (Last_Loaded > 0) {
    const off_t End = ::lseek(FD, 0, SEEK_END);
    if (End < 0) {
      Osint::Stop_With_Error("disk full");
    }
    // A last line without its line end would run into the first new one.
    char Last_Char = '\n';
    if (End > 0 && ::pread(FD, &Last_Char, 1, End - 1) == 1 && Last_Char != '\n' &&
        Last_Char != '\r' && Last_Char != Types::EOF_Char) {
      Write_Or_Fail(FD, "\n", 1);
    }
  } else if (::ftruncate(FD, 0) != 0) {
    Osint::Stop_With_Error("disk full");
  }

  Save_State State;
  State.FD = FD;
  State.Fill = 0;
  for (int32_t I = First_New; I <= File_Mapping.Last(); ++I) {
    const Mapping_Entry Entry = File_Mapping[I];
    const int32_t FE = File_Index.Get(Entry.Name);
    VURL_CHECK(FE != -1, "fmap");
    Write_Mapping_Line(State, Entry.Unit);
    Write_Mapping_Line(State, Entry.Name);
    Write_Mapping_Line(State, Path_Mapping[FE].Name);
  }
  Flush(State);
  if (::close(FD) != 0) {
    Osint::Stop_With_Error("disk full");
  }
}

int32_t Last_Loaded_Entry() {
  return Last_Loaded;
}

bool Load_Failed() {
  return Failed;
}

} // namespace Fmap
