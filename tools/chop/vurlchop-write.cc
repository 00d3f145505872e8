// The unit files: the order of the output names, the checks for names used
// twice and for files that exist, and the writing of each input's units.
#include "core/output.h"
#include "tools/chop/vurlchop.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vurlchop {

namespace {

// The line end that ends the line at Position: CR LF, CR, LF, or none at
// the end of the text.
std::string_view Line_End_At(std::string_view Text, size_t Position) {
  while (Position < Text.size() && Text[Position] != '\r' && Text[Position] != '\n') {
    ++Position;
  }
  if (Position >= Text.size()) {
    return {};
  }
  if (Text[Position] == '\r') {
    return Position + 1 < Text.size() && Text[Position + 1] == '\n' ? "\r\n" : "\r";
  }
  return "\n";
}

bool Same_Name_As_Next(size_t Position) {
  return Position + 1 < Sorted_Units.size() &&
         Units[Sorted_Units[Position]].Output_Name == Units[Sorted_Units[Position + 1]].Output_Name;
}

bool Write_Bytes(int Descriptor, std::string_view Bytes) {
  return Output::Write_All(Descriptor, Bytes.data(), Bytes.size());
}

// Writes the Source_Reference pragma naming Line of the entry's input
// ahead of text from that input, when -r asks for it and the unit holds
// none of its own. Returns Success, or False when the write fails.
bool Write_Source_Reference(const Unit_Entry& Entry, int32_t Line, int Descriptor,
                            std::string_view Line_End, bool Success) {
  if (!Success || !Settings.Write_Source_References) {
    return Success;
  }
  if (Entry.Has_Source_Reference) {
    return true;
  }
  const Input_File_Entry& Input = Input_Files[Entry.Input_Index];
  const std::string& File_Name = Input.Reference_Name ? *Input.Reference_Name : Input.Name;
  char Number[16];
  std::snprintf(Number, sizeof Number, "%06d", static_cast<int>(Line));
  std::string Text = "pragma Source_Reference (";
  Text += Number;
  Text += ", \"" + File_Name + "\");";
  Text += Line_End;
  return Write_Bytes(Descriptor, Text);
}

mode_t New_File_Mode() {
  const mode_t Mask = umask(0);
  umask(Mask);
  return 0666 & ~Mask;
}

// The directory part of a path, "." when it has none.
std::string Directory_Part(const std::string& Path) {
  const size_t Slash = Path.rfind('/');
  return Slash == std::string::npos ? std::string(".") : Path.substr(0, Slash + 1);
}

// Writes the file of entry J from the text of its input. The file is
// written under a temporary name in its directory and renamed into place
// when complete, so a failed write never leaves part of a unit where a
// whole file was.
void Write_One_Unit(std::string_view Text, size_t J, const timespec& Stamp, int32_t Mark_Length) {
  const Unit_Entry& Entry = Units[J];
  const std::string& Name = Entry.Output_Name;
  size_t Offset = std::min(static_cast<size_t>(Entry.Byte_Offset), Text.size());
  size_t Length =
      Entry.Byte_Length == 0 ? Text.size() - Offset : static_cast<size_t>(Entry.Byte_Length);
  Length = std::min(Length, Text.size() - Offset);
  const std::string_view Line_End = Line_End_At(Text, Offset);

  struct stat Old;
  const bool Exists = lstat(Name.c_str(), &Old) == 0;
  if (Exists && (!Settings.Overwrite || S_ISDIR(Old.st_mode) || access(Name.c_str(), W_OK) != 0)) {
    Report_Error("cannot create " + Name);
    return;
  }
  std::string Temporary = Directory_Part(Name) + ".vurlchop-XXXXXX";
  const int FD = mkostemp(Temporary.data(), O_CLOEXEC);
  if (FD < 0) {
    Report_Error("cannot create " + Name);
    return;
  }
  fchmod(FD, Exists && S_ISREG(Old.st_mode) ? Old.st_mode & 07777 : New_File_Mode());

  // Every file of an input that opens with a byte order mark opens with the
  // mark, once: a unit at the head of the input already holds it.
  bool Written = Write_Bytes(FD, Text.substr(0, static_cast<size_t>(Mark_Length)));
  if (Offset == 0) {
    const size_t Skip = std::min(static_cast<size_t>(Mark_Length), Length);
    Offset += Skip;
    Length -= Skip;
  }
  if (Entry.Prefix_Pragmas) {
    Written =
        Write_Source_Reference(Entry, Entry.Prefix_Pragmas->First_Line, FD, Line_End, Written) &&
        Write_Bytes(FD, Entry.Prefix_Pragmas->Text);
  }
  Written = Write_Source_Reference(Entry, Entry.First_Line, FD, Line_End, Written) &&
            Write_Bytes(FD, Text.substr(Offset, Length));
  if (Written && Settings.Keep_Time_Stamps) {
    const timespec Times[2] = {{0, UTIME_OMIT}, Stamp};
    futimens(FD, Times);
  }
  if (close(FD) != 0) {
    Written = false;
  }
  if (!Written) {
    unlink(Temporary.c_str());
    Report_Error("disk full writing " + Name);
    return;
  }
  if (rename(Temporary.c_str(), Name.c_str()) != 0) {
    unlink(Temporary.c_str());
    Report_Error("cannot create " + Name);
    return;
  }
  if (!Settings.Quiet) {
    Put_Line(1, "   " + Name);
  }
}

} // namespace

void Sort_Units() {
  Sorted_Units.resize(Units.size());
  for (size_t J = 0; J < Units.size(); ++J) {
    Sorted_Units[J] = J;
  }
  // Names compare byte by byte as unsigned values; no two entries agree in
  // all three keys.
  std::sort(Sorted_Units.begin(), Sorted_Units.end(), [](size_t A, size_t B) {
    const Unit_Entry& Left = Units[A];
    const Unit_Entry& Right = Units[B];
    if (const int Order = Left.Output_Name.compare(Right.Output_Name); Order != 0) {
      return Order < 0;
    }
    if (Left.Input_Index != Right.Input_Index) {
      return Left.Input_Index < Right.Input_Index;
    }
    return Left.Byte_Offset < Right.Byte_Offset;
  });
  for (size_t Position = 0; Position < Sorted_Units.size(); ++Position) {
    Units[Sorted_Units[Position]].Sorted_Position = Position;
  }
}

bool Report_Name_Clashes() {
  bool Clash = false;
  size_t I = 0;
  while (I + 1 < Sorted_Units.size()) {
    if (!Same_Name_As_Next(I)) {
      ++I;
      continue;
    }
    Clash = true;
    size_t K = I;
    while (Same_Name_As_Next(K + 1)) {
      ++K;
    }
    // One message per group, about its last two members.
    const Unit_Entry& Before = Units[Sorted_Units[K]];
    const Unit_Entry& Last = Units[Sorted_Units[K + 1]];
    const std::string& Name = Last.Output_Name;
    if (Settings.Overwrite) {
      ++Settings.Warning_Count;
      Report_Error("warning: " + Name + " is duplicated (all but last will be skipped)", true);
    } else if (Before.Input_Index == Last.Input_Index) {
      Report_Error(Name + " is duplicated in " + Input_Files[Last.Input_Index].Name);
    } else {
      Report_Error(Name + " in " + Input_Files[Before.Input_Index].Name + " is duplicated in " +
                   Input_Files[Last.Input_Index].Name);
    }
    I = K + 1;
  }
  if (Clash && !Settings.Overwrite) {
    Put_Line(1, "use -w to overwrite files and keep last version");
  }
  return Clash;
}

bool Check_Existing_Outputs() {
  bool Found = false;
  for (size_t Position = 0; Position < Sorted_Units.size(); ++Position) {
    if (Same_Name_As_Next(Position)) {
      continue;
    }
    const std::string& Name = Units[Sorted_Units[Position]].Output_Name;
    if (access(Name.c_str(), W_OK) == 0) {
      Report_Error(Name + " already exists, use -w to overwrite");
      Found = true;
    }
  }
  return Found;
}

bool Write_Input_Units(size_t Input) {
  const Input_File_Entry& File = Input_Files[Input];
  const int FD = open(File.Name.c_str(), O_RDONLY | O_CLOEXEC);
  if (FD < 0) {
    Report_Error("cannot open " + File.Name);
    return false;
  }
  struct stat Info;
  const timespec Stamp = fstat(FD, &Info) == 0 ? Info.st_mtim : timespec{0, UTIME_OMIT};
  const File_Contents Contents = Read_File_Contents(FD);
  close(FD);
  if (!Contents.Complete) {
    Report_Error("cannot read " + File.Name);
    return false;
  }
  if (!Settings.Quiet) {
    Put_Line(1, "splitting " + File.Name + " into:");
  }
  const int32_t Mark_Length = Byte_Order_Mark_Length(Contents.Bytes);
  for (size_t J = File.First_Unit; J < File.Units_End; ++J) {
    if (Same_Name_As_Next(Units[J].Sorted_Position)) {
      Put_Line(1, "   " + Units[J].Output_Name + " skipped");
      if (!Settings.Overwrite) {
        return false;
      }
      continue;
    }
    Write_One_Unit(Contents.Bytes, J, Stamp, Mark_Length);
  }
  return true;
}

} // namespace Vurlchop
