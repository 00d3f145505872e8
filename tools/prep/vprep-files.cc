// One file preprocessed into its output, output names with symbols
// replaced, and the walk over a directory tree.
#include "core/err_vars.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/stringt.h"
#include "libinfo/errutil.h"
#include "libinfo/sinput-c.h"
#include "libinfo/sinput.h"
#include "tools/prep/prep.h"
#include "tools/prep/vprep.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Vprep {

namespace {

// ---------------------------------------------------------------------------
// The output file: written to a new file beside it, renamed into place once
// complete.

std::string Temporary_Name;
int Output_FD = -1;
std::string Output_Buffer;
constexpr size_t Output_Buffer_Size = 1 << 16;
bool Write_Failed = false;

void Flush_Output() {
  if (!Write_Failed && !Output_Buffer.empty() &&
      !Output::Write_All(Output_FD, Output_Buffer.data(), Output_Buffer.size())) {
    Write_Failed = true;
  }
  Output_Buffer.clear();
}

void Create_Output() {
  const size_t Slash = Output_File_Name.rfind('/');
  const std::string Directory =
      Slash == std::string::npos ? std::string() : Output_File_Name.substr(0, Slash + 1);
  const std::string Base =
      Slash == std::string::npos ? Output_File_Name : Output_File_Name.substr(Slash + 1);
  Temporary_Name = Directory + "." + Base + ".vurlprep-XXXXXX";
  Output_FD = ::mkostemp(Temporary_Name.data(), O_CLOEXEC);
  if (Output_FD < 0) {
    Osint::Stop_With_Error("unable to create output file " + Quoted(Output_File_Name));
  }
  // The permissions of a newly created file.
  static const mode_t Mask = [] {
    const mode_t M = ::umask(0);
    ::umask(M);
    return M;
  }();
  ::fchmod(Output_FD, 0666 & ~Mask);
  Output_Buffer.clear();
  Output_Buffer.reserve(Output_Buffer_Size + 1);
  Write_Failed = false;
}

void Discard_Output() {
  ::close(Output_FD);
  Output_FD = -1;
  ::unlink(Temporary_Name.c_str());
}

void Complete_Output() {
  Flush_Output();
  const bool Closed = ::close(Output_FD) == 0;
  Output_FD = -1;
  if (Write_Failed || !Closed) {
    ::unlink(Temporary_Name.c_str());
    Osint::Stop_With_Error("unable to write output file " + Quoted(Output_File_Name));
  }
  if (::rename(Temporary_Name.c_str(), Output_File_Name.c_str()) != 0) {
    ::unlink(Temporary_Name.c_str());
    Osint::Stop_With_Error("unable to create output file " + Quoted(Output_File_Name));
  }
}

// The output of a file that failed: no output file is left under its name,
// unless that name is the input itself, which stays as it was.
void Remove_Failed_Output() {
  Discard_Output();
  struct stat Output_Info;
  struct stat Input_Info;
  if (::stat(Output_File_Name.c_str(), &Output_Info) != 0 || !S_ISREG(Output_Info.st_mode) ||
      (::stat(Input_File_Name.c_str(), &Input_Info) == 0 &&
       Output_Info.st_dev == Input_Info.st_dev && Output_Info.st_ino == Input_Info.st_ino)) {
    return;
  }
  ::unlink(Output_File_Name.c_str());
}

// ---------------------------------------------------------------------------
// Directory walks

struct File_Identity {
  dev_t Device;
  ino_t Inode;
  bool operator==(const File_Identity&) const = default;
};

File_Identity Identity_Of(const struct stat& Info) {
  return {Info.st_dev, Info.st_ino};
}

// The output directory of the walk, and the directories from the input
// root down to the one being read.
File_Identity Output_Root{};
std::vector<File_Identity> Walk_Path;

void Note(std::string_view Message) {
  Output::Select_Standard_Error();
  Osint::Write_Command_Name();
  Output::Write_Text(": ");
  Output::Write_Text_Line(Message);
  Output::Select_Standard_Output();
}

void Walk(const std::string& In, const std::string& Out) {
  DIR* Directory = ::opendir(In.c_str());
  if (Directory == nullptr) {
    Osint::Stop_With_Error("could not read directory " + In);
  }
  // The entries are taken before any file is written, so that outputs
  // written into this directory are not read as inputs.
  // The kind of an entry is known without a look at the file itself for
  // most file systems; a symbolic link is followed.
  std::vector<std::pair<std::string, unsigned char>> Entries;
  while (const dirent* Entry = ::readdir(Directory)) {
    const std::string_view Name = Entry->d_name;
    if (Name != "." && Name != "..") {
      Entries.emplace_back(Name, Entry->d_type);
    }
  }
  ::closedir(Directory);

  for (const auto& [Entry, Kind] : Entries) {
    const std::string In_Path = In + '/' + Entry;
    const std::string Out_Path = Out + '/' + Entry;
    struct stat Info;
    if (Kind == DT_REG) {
      Info.st_mode = S_IFREG;
    } else if (::stat(In_Path.c_str(), &Info) != 0) {
      continue;
    }
    if (S_ISREG(Info.st_mode)) {
      Input_Directory = In;
      Output_Directory = Out;
      Input_File_Name = Entry;
      Substitute_Symbols_In_Name();
      Input_File_Name = In_Path;
      Process_One_File();
    } else if (S_ISDIR(Info.st_mode)) {
      const File_Identity Id = Identity_Of(Info);
      if (Id == Output_Root) {
        continue; // the output tree, inside the input tree
      }
      if (std::find(Walk_Path.begin(), Walk_Path.end(), Id) != Walk_Path.end()) {
        Note("directory " + Quoted(In_Path) + " skipped: it leads back to a directory above it");
        continue;
      }
      struct stat Out_Info;
      if ((::stat(Out_Path.c_str(), &Out_Info) != 0 || !S_ISDIR(Out_Info.st_mode)) &&
          ::mkdir(Out_Path.c_str(), 0777) != 0) {
        Osint::Stop_With_Error("could not create directory " + Quoted(Out_Path));
      }
      Walk_Path.push_back(Id);
      Walk(In_Path, Out_Path);
      Walk_Path.pop_back();
    }
  }
  Input_Directory = In;
  Output_Directory = Out;
}

// The file's summary line, its messages (in their brief form) having been
// written: the message writer's verbose listing with no message left to
// list is that line alone.
void Write_Summary() {
  Opt::Verbose_Output = true;
  Errutil::Finish_Messages("input");
  Opt::Verbose_Output = false;
}

} // namespace

void Put_Output_Char(char C) {
  Output_Buffer.push_back(C);
  if (Output_Buffer.size() >= Output_Buffer_Size) {
    Flush_Output();
  }
}

void Put_New_Line() {
  Put_Output_Char('\n');
}

void Put_Output_Text(std::string_view Text) {
  Output_Buffer.append(Text);
  if (Output_Buffer.size() >= Output_Buffer_Size) {
    Flush_Output();
  }
}

void Process_One_File() {
  Create_Output();
  const Sinput::Source_File_Number Source = Sinput::C::Load_File(Input_File_Name);
  if (Source == Sinput::No_Source_File) {
    Remove_Failed_Output();
    Osint::Stop_With_Error("unable to find input file " + Quoted(Input_File_Name));
  }
  Errutil::Start_Messages();
  Sinput::Main_File_Number = Source;
  Scanner::Begin_Source(Source);
  if (Emit_Source_Reference) {
    for (char C : "pragma Source_Reference (1, \"") {
      if (C != '\0') {
        Put_Output_Char(C);
      }
    }
    for (char C : Namet::Name_Text(Sinput::Full_Path_Name_Of(Source))) {
      Put_Output_Char(C);
    }
    Put_Output_Char('"');
    Put_Output_Char(')');
    Put_Output_Char(';');
    Put_New_Line();
  }

  try {
    Prep::Process_Source_Lines();
  } catch (const Types::Unrecoverable_Error&) {
    // A line too long to scan; its message has been posted.
  }

  if (Err_Vars::Total_Errors > 0) {
    Remove_Failed_Output();
    Errutil::Finish_Messages("input");
    if (Verbose) {
      Write_Summary();
    }
    Osint::Stop_Program(Osint::E_NO_COMPILE);
  }

  Complete_Output();
  if (Verbose) {
    Write_Summary();
  }
  Sinput::Free_All_Sources();
}

void Substitute_Symbols_In_Name() {
  std::string Name = Input_File_Name;
  auto Is_Letter = [](char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); };
  size_t J = 0;
  while (J + 1 < Name.size()) {
    if (Name[J] != '$' || !Is_Letter(Name[J + 1])) {
      ++J;
      continue;
    }
    size_t Stop = J + 1;
    std::string Symbol_Name;
    while (Stop < Name.size() && Is_Letter(Name[Stop])) {
      Symbol_Name.push_back(static_cast<char>(Name[Stop] | 0x20));
      ++Stop;
    }
    const Prep::Symbol_Id S = Prep::Find_Symbol(Namet::Find_Or_Add_Name_Of_Text(Symbol_Name));
    if (S == Prep::No_Symbol || Prep::Symbol_Table[S].Is_String) {
      J = Stop;
      continue;
    }
    const std::string Value = Stringt::String_Image(Prep::Symbol_Table[S].Value);
    if (Value.find('/') != std::string::npos) {
      Osint::Stop_With_Error("the value " + Quoted(Value) + " of symbol " +
                             Quoted(Namet::Name_Text(Prep::Symbol_Table[S].Display_Name)) +
                             " holds a directory separator and cannot replace it in file name " +
                             Quoted(Input_File_Name));
    }
    Name.replace(J, Stop - J, Value);
    J += Value.size();
  }
  Output_File_Name = Output_Directory + '/' + Name;
}

void Process_Directory(const std::string& In, const std::string& Out) {
  struct stat Info;
  Output_Root = ::stat(Out.c_str(), &Info) == 0 ? Identity_Of(Info) : File_Identity{};
  Walk_Path.clear();
  if (::stat(In.c_str(), &Info) == 0) {
    Walk_Path.push_back(Identity_Of(Info));
  }
  Walk(In, Out);
}

} // namespace Vprep
