// The compiler run on one input, the reading of its unit listing into
// entries, and the configuration pragmas file of a pragmas-only input.
#include "core/namet.h"
#include "core/output.h"
#include "core/tempdir.h"
#include "core/types.h"
#include "make/make_util-platform.h"
#include "tools/chop/vurlchop-listing.h"
#include "tools/chop/vurlchop.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vurlchop {

namespace {

// A descriptor closed and, when named, a file deleted at the end of a scope.
class Scoped_File {
public:
  Scoped_File(int Descriptor, std::string Path) : Descriptor(Descriptor), Path(std::move(Path)) {}
  Scoped_File(const Scoped_File&) = delete;
  Scoped_File& operator=(const Scoped_File&) = delete;
  ~Scoped_File() {
    Close();
    if (!Path.empty()) {
      unlink(Path.c_str());
    }
  }
  int FD() const { return Descriptor; }
  void Close() {
    if (Descriptor >= 0) {
      close(Descriptor);
      Descriptor = -1;
    }
  }
  // The file stays: it has been renamed into place.
  void Keep() { Path.clear(); }

private:
  int Descriptor;
  std::string Path;
};

bool Write_Bytes(int Descriptor, std::string_view Bytes) {
  return Output::Write_All(Descriptor, Bytes.data(), Bytes.size());
}

// Pragma text taken from an input, and the byte order mark it started
// with (then left out of Text).
struct Pragma_Text {
  std::string Text;
  std::string Mark;
};

// The bytes of a pragma entry, from its offset.
std::optional<Pragma_Text> Read_Pragma_Text(const Input_File_Entry& Input,
                                            const Unit_Entry& Entry) {
  const int FD = open(Input.Name.c_str(), O_RDONLY | O_CLOEXEC);
  if (FD < 0) {
    Report_Error("cannot open " + Input.Name);
    return std::nullopt;
  }
  const File_Contents Contents = Read_File_Contents(FD);
  close(FD);
  const std::string_view Bytes = Contents.Bytes;
  const size_t Offset = std::min(static_cast<size_t>(Entry.Byte_Offset), Bytes.size());
  size_t Length =
      Entry.Byte_Length == 0 ? Bytes.size() - Offset : static_cast<size_t>(Entry.Byte_Length);
  Length = std::min(Length, Bytes.size() - Offset);
  Pragma_Text Result;
  Result.Text = Bytes.substr(Offset, Length);
  if (Offset == 0) {
    const auto Mark = static_cast<size_t>(Byte_Order_Mark_Length(Result.Text));
    Result.Mark = Result.Text.substr(0, Mark);
    Result.Text.erase(0, Mark);
  }
  return Result;
}

// The permissions a newly created file gets.
mode_t New_File_Mode() {
  const mode_t Mask = umask(0);
  umask(Mask);
  return 0666 & ~Mask;
}

// Writes a pragmas-only input to the configuration pragmas file: the old
// text (up to a character 26), then the new, through a temporary file in the
// same directory renamed over the old one, so that a failed write leaves the
// old file as it was.
void Save_Config_Pragmas(const Input_File_Entry& Input, const Unit_Entry& Entry) {
  Settings.Config_File_Written = true;
  const std::string& Name = Settings.Config_File_Name;

  std::string Old_Text;
  mode_t Mode = New_File_Mode();
  const int Old = open(Name.c_str(), O_RDWR | O_CLOEXEC);
  if (Old >= 0) {
    if (!Settings.Quiet) {
      Put_Line(1, "appending configuration pragmas from " + Input.Name + " to " + Name);
    }
    File_Contents Contents = Read_File_Contents(Old);
    struct stat Info;
    if (fstat(Old, &Info) == 0) {
      Mode = Info.st_mode & 07777;
    }
    close(Old);
    if (!Contents.Complete) {
      Report_Error("cannot read " + Name);
      return;
    }
    Old_Text = std::move(Contents.Bytes);
    Old_Text.erase(std::min(Old_Text.find(Types::EOF_Char), Old_Text.size()));
  } else {
    const bool Exists = errno != ENOENT;
    if (!Settings.Quiet) {
      Put_Line(1, "writing configuration pragmas from " + Input.Name + " to " + Name);
    }
    if (Exists) {
      // There, but not to be written.
      Report_Error("cannot create " + Name);
      return;
    }
  }

  std::string Temporary = Name + ".XXXXXX";
  const int FD = mkostemp(Temporary.data(), O_CLOEXEC);
  if (FD < 0) {
    Report_Error("cannot create " + Name);
    return;
  }
  Scoped_File File(FD, Temporary);
  fchmod(FD, Mode);
  if (!Write_Bytes(FD, Old_Text)) {
    Report_Error("error writing " + Name);
    return;
  }
  const std::optional<Pragma_Text> Text = Read_Pragma_Text(Input, Entry);
  if (!Text) {
    return;
  }
  // A byte order mark only opens a new file.
  if ((Old_Text.empty() && !Write_Bytes(FD, Text->Mark)) || !Write_Bytes(FD, Text->Text)) {
    Report_Error("disk full writing " + Name);
    return;
  }
  File.Close();
  if (rename(Temporary.c_str(), Name.c_str()) != 0) {
    Report_Error("error writing " + Name);
    return;
  }
  File.Keep();
}

// A file name of the listing names a file of the target directory only.
bool Is_Simple_File_Name(std::string_view Name) {
  return !Name.empty() && Name.find('/') == std::string_view::npos &&
         Name.find("..") == std::string_view::npos;
}

// Runs the compiler with its standard output on Listing; False when it did
// not end with status 0.
bool Run_Compiler(const std::string& Input_Name, int Listing) {
  std::vector<std::string> Arguments = Settings.Compiler_Arguments;
  Arguments.push_back(Input_Name);
  if (Settings.Verbose) {
    std::string Echo = Settings.Compiler_Path;
    for (const std::string& Argument : Arguments) {
      Echo += ' ';
      Echo += Argument;
    }
    Put_Line(1, Echo);
  }
  return Makeutl::Platform::Wait_For_Success(
      Makeutl::Platform::Non_Blocking_Spawn(Settings.Compiler_Path, Arguments, Listing));
}

// The entries of one input, built from its listing.
class Entry_Builder {
public:
  Entry_Builder(size_t Input, off_t Input_Length)
      : Input(Input), First(Units.size()), Input_Length(Input_Length) {}

  // Adds the entry of a unit or pragma line; False when its offset does not
  // fit the input.
  bool Append(Unit_Entry E) {
    if (E.Byte_Offset > Input_Length ||
        (Units.size() > First && E.Byte_Offset < Units.back().Byte_Offset)) {
      return false;
    }
    Last_Was_Trailing_Pragmas = E.Kind == Entry_Kind::Pragma_Entry && Units.size() > First;
    if (Units.size() > First) {
      Units.back().Byte_Length = E.Byte_Offset - Units.back().Byte_Offset;
    }
    if (Settings.Rm_Pragma_Mode) {
      Append_In_Compilation_Mode(std::move(E));
    } else if (Units.size() > First && Units.back().Kind == Entry_Kind::Pragma_Entry) {
      // Configuration pragmas become the head of the unit after them.
      Unit_Entry& Pragmas = Units.back();
      Pragmas.Output_Name = std::move(E.Output_Name);
      Pragmas.Input_Index = E.Input_Index;
      Pragmas.Has_Source_Reference = E.Has_Source_Reference;
      Pragmas.Kind = E.Kind;
      Pragmas.Byte_Length = 0;
      Pragmas.Prefix_Pragmas.reset();
    } else {
      Units.push_back(std::move(E));
    }
    return true;
  }

  // The end of a listing read whole.
  void Finish() {
    const Input_File_Entry& File = Input_Files[Input];
    if (Units.size() == First + 1 && Units.back().Kind == Entry_Kind::Pragma_Entry) {
      if (Settings.Rm_Pragma_Mode) {
        const Unit_Entry Pragmas = Units.back();
        Units.pop_back();
        Save_Config_Pragmas(File, Pragmas);
      } else {
        Units.pop_back();
        Report_Error(File.Name + ": no units found (only pragmas)");
      }
      return;
    }
    if (!Last_Was_Trailing_Pragmas) {
      return;
    }
    // Configuration pragmas after the last unit stay at the end of its file.
    if (Units.back().Kind == Entry_Kind::Pragma_Entry) {
      Trailing_Line = Units.back().First_Line;
      Units.pop_back();
    }
    Units.back().Byte_Length = 0;
    Report_Error("warning: configuration pragmas at line " + std::to_string(Trailing_Line) +
                     " of " + File.Name + " kept at the end of " + Units.back().Output_Name,
                 true);
  }

private:
  size_t Input;
  size_t First;
  off_t Input_Length;
  // The leading pragmas of the input, copied ahead of each unit after them.
  std::optional<Prefix_Text> Pending;
  bool Last_Was_Trailing_Pragmas = false;
  int32_t Trailing_Line = 0;

  void Append_In_Compilation_Mode(Unit_Entry E) {
    if (Units.size() == First + 1 && Units[First].Kind == Entry_Kind::Pragma_Entry) {
      if (std::optional<Pragma_Text> Text = Read_Pragma_Text(Input_Files[Input], Units[First])) {
        Pending = Prefix_Text{std::move(Text->Text), Units[First].First_Line};
      }
      Units[First] = std::move(E);
    } else {
      Units.push_back(std::move(E));
    }
    Units.back().Prefix_Pragmas = Pending;
    if (Units.back().Kind == Entry_Kind::Pragma_Entry && Units.size() > First + 1) {
      // Its bytes stay in the range of the unit before it.
      Trailing_Line = Units.back().First_Line;
      Units.pop_back();
    }
  }
};

// Reads the listing into entries; False after a listing error.
bool Read_Listing(size_t Input, std::string_view Listing, Entry_Builder& Builder) {
  Input_File_Entry& File = Input_Files[Input];
  Listing::Reader Reader(Listing);
  while (!Reader.At_End()) {
    const std::optional<Listing::Listing_Line> Line = Reader.Read_Line();
    if (!Line) {
      Report_Error(File.Name + ": error parsing offset info");
      return true;
    }
    Unit_Entry E;
    E.Input_Index = Input;
    E.First_Line = Line->First_Line;
    E.Byte_Offset = Line->Byte_Offset;
    switch (Line->Kind) {
    case Listing::Line_Kind::SOURCE_REFERENCE:
      File.Reference_Name = Line->File_Name;
      continue;
    case Listing::Line_Kind::CONFIGURATION_PRAGMAS:
      E.Kind = Entry_Kind::Pragma_Entry;
      E.Output_Name = Settings.Config_File_Name;
      break;
    case Listing::Line_Kind::UNIT:
      if (!Is_Simple_File_Name(Line->File_Name)) {
        Report_Error(File.Name + ": file name \"" + Line->File_Name +
                     "\" of the compiler's listing is not a simple file name, refused");
        return false;
      }
      E.Kind = Line->Is_Body ? Entry_Kind::Body_Entry : Entry_Kind::Spec_Entry;
      E.Output_Name = Settings.Output_Directory + Line->File_Name;
      E.Has_Source_Reference = Line->Has_Source_Reference;
      break;
    }
    if (!Builder.Append(std::move(E))) {
      Report_Error(File.Name + ": error parsing offset info");
      return true;
    }
  }
  Builder.Finish();
  return true;
}

} // namespace

bool Parse_File(size_t Input) {
  Input_File_Entry& File = Input_Files[Input];
  File.First_Unit = Units.size();
  File.Units_End = Units.size();

  int Listing_FD = -1;
  Types::Name_Id Listing_Name = Types::No_Name;
  Tempdir::Create_Temporary_File(Listing_FD, Listing_Name);
  if (Listing_FD < 0) {
    Report_Error("vurlchop: cannot create temporary file");
    return false;
  }
  Scoped_File Listing_File(Listing_FD, Namet::Name_Text(Listing_Name));

  bool Result = true;
  try {
    if (!Run_Compiler(File.Name, Listing_FD)) {
      Report_Error(File.Name + ": parse errors detected");
      Report_Error(File.Name + ": chop may not be successful");
    }
    const File_Contents Listing = Read_File_Contents(Listing_FD);
    Listing_File.Close();
    if (!Listing.Complete) {
      Report_Error("vurlchop: error reading offset info");
      return false;
    }
    struct stat Info;
    const off_t Input_Length = stat(File.Name.c_str(), &Info) == 0 ? Info.st_size : 0;
    Entry_Builder Builder(Input, Input_Length);
    Result = Read_Listing(Input, Listing.Bytes, Builder);
  } catch (const Types::Terminate_Program&) {
    Result = false;
  }
  File.Units_End = Units.size();
  return Result;
}

} // namespace Vurlchop
