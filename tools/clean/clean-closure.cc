// vurlclean: the closure of each main through the library information
// files, and the deletion of what compiling, binding and linking it left.
//
// Names read from library information files are data: only simple file
// names are taken from them (and only names of library information files
// from their with clauses), library information files are found through
// the object search path, and every file deleted for one of them lies in
// the directory where it was found.
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint-m.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/table.h"
#include "libinfo/ali.h"
#include "make/make_util-platform.h"
#include "make/make_util.h"
#include "tools/clean/clean-internal.h"
#include "tools/clean/clean.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace Clean {

namespace {

using Detail::State;
using Types::Name_Id;
using Types::No_Name;

constexpr std::string_view Object_Suffix = ".o";

// The sources of the library information file being cleaned, from 1.
constinit Table::Table<Name_Id, int32_t> Sources(0, 10, 100, "Clean.Processed_Projects");

// A name that stays in the directory it is looked for in.
bool Is_Simple_File_Name(Name_Id Name) {
  if (Name == No_Name || Name == Types::Error_Name) {
    return false;
  }
  const std::string Text = Namet::Name_Text(Name);
  return !Text.empty() && Text != "." && Text != ".." &&
         Text.find(Osint::Directory_Separator) == std::string::npos &&
         Text.find('/') == std::string::npos;
}

bool Is_Regular_File(const std::string& Path) {
  Osint::File_Attributes Attr = Osint::Unknown_Attributes;
  return Osint::Is_Regular_File(Path.c_str(), Attr);
}

// The name without the text from its last "." (a "." in front does not
// count).
std::string Base_Of(const std::string& Name) {
  const size_t Dot = Name.rfind('.');
  return Dot == std::string::npos || Dot == 0 ? Name : Name.substr(0, Dot);
}

void Delete_If_Present(const std::string& Dir, const std::string& Name) {
  if (Is_Regular_File(Dir + Name)) {
    Delete_File(Dir, Name);
  }
}

// A simple name of a library information file: a with clause that names
// anything else leads nowhere.
bool Is_Library_File_Name(Name_Id Name) {
  return Is_Simple_File_Name(Name) && Namet::Name_Length(Name) > 4 &&
         Namet::Name_Text(Name).ends_with(".ali");
}

void Add_Source(Name_Id Source) {
  if (Is_Simple_File_Name(Source)) {
    Sources.Add_Item(Source);
  }
}

// Reads the file; queues the library information files of the units it
// withs and records the sources of its units and subunits. A file that
// cannot be read or is malformed leads nowhere.
void Follow_Dependencies(Name_Id Library_File) {
  const Osint::Library_Text Text = Osint::Load_Library_Info(Library_File, false);
  if (Text.Text == nullptr) {
    return;
  }
  const ALI::Library_Info_Index A = ALI::Scan_ALI(Library_File, Text, true, "X", false, false);
  std::free(Text.Text);
  if (A == ALI::No_Library_Info) {
    return;
  }
  for (ALI::Unit_Entry_Index U = ALI::ALIs[A].First_Unit; U <= ALI::ALIs[A].Last_Unit; ++U) {
    Add_Source(ALI::Unit[U].Source_File);
    for (ALI::With_Entry_Index W = ALI::Unit[U].First_With; W <= ALI::Unit[U].Last_With; ++W) {
      if (Is_Library_File_Name(ALI::Withs[W].Library_File)) {
        Makeutl::Queue::Enqueue(ALI::Withs[W].Library_File, No_Name, 0);
      }
    }
  }
  for (ALI::Dependency_Index D = ALI::ALIs[A].First_Dependency; D <= ALI::ALIs[A].Last_Dependency;
       ++D) {
    if (ALI::Sdep[D].Subunit_Name != No_Name) {
      Add_Source(ALI::Sdep[D].Source_File);
    }
  }
}

// The library information file Library_File, with its object, tree and
// assembly files and the side files of its sources, in the directory
// where it is found; nothing of a read-only file.
void Clean_Library_File(Name_Id Library_File) {
  Sources.Set_Last_Index(0);
  const Name_Id Full = Osint::Locate_Library_File(Library_File);
  if (Full == No_Name || Osint::Library_File_Is_Read_Only(Full)) {
    return;
  }
  Follow_Dependencies(Library_File);

  const std::string Full_Text = Namet::Name_Text(Full);
  std::string Dir(Makeutl::Platform::Directory_Of(Full_Text));
  if (Dir.empty()) {
    Dir = std::string(".") + Osint::Directory_Separator;
  }
  const std::string Name = Namet::Name_Text(Library_File);
  Delete_File(Dir, Name);

  const std::string Base = Base_Of(Name);
  for (const std::string& Side : {Base + std::string(Object_Suffix), Base + ".adt", Base + ".s"}) {
    Delete_If_Present(Dir, Side);
  }
  for (int32_t J = 1; J <= Sources.Last(); ++J) {
    const std::string Source = Namet::Name_Text(Sources[J]);
    Delete_If_Present(Dir, Source + ".dg");
    Delete_If_Present(Dir, Source + ".rep");
  }
}

std::string Current_Directory() {
  char* Here = getcwd(nullptr, 0);
  if (Here == nullptr) {
    return std::string(".") + Osint::Directory_Separator;
  }
  std::string Result = Osint::With_Trailing_Separator(Here);
  std::free(Here);
  return Result;
}

// The executable and the binder's generated files of a main, in the
// current directory.
void Clean_Executable_And_Binder_Files(Name_Id Main_Library_File) {
  const std::string Stem = Namet::Name_Text(Osint::Without_Suffix(Main_Library_File));
  const std::string Executable = Osint::With_Executable_Suffix_Text(Stem, false);
  if (Is_Regular_File(Executable)) {
    Delete_File("", Executable);
  }
  const std::string Here = Current_Directory();
  const std::string Binder_Stem = "b~" + Stem;
  for (std::string_view Suffix : {".ads", ".adb", ".ali"}) {
    Delete_If_Present(Here, Binder_Stem + std::string(Suffix));
  }
  Delete_If_Present(Here, Binder_Stem + std::string(Object_Suffix));
}

} // namespace

void Delete_File(std::string_view Directory, std::string_view File) {
  State.File_Deleted = true;
  std::string Full(Directory);
  if (!Full.empty() && !Osint::Is_Separator_Character(Full.back())) {
    Full.push_back(Osint::Directory_Separator);
  }
  Full.append(File);

  if (State.Do_Nothing) {
    Output::Write_Text_Line(Full);
    return;
  }

  Osint::File_Attributes Attr = Osint::Unknown_Attributes;
  bool Success = false;
  if (State.Force_Deletions || Osint::Attr_Is_Writable(Full.c_str(), Attr) ||
      Osint::Is_Symbolic_Link(Full.c_str(), Attr)) {
    Success = unlink(Full.c_str()) == 0;
  }
  if (Opt::Verbose_Output || !Opt::Quiet_Output) {
    Output::Write_Text(Success ? "\"" : "Warning: \"");
    Output::Write_Text(Full);
    Output::Write_Text_Line(Success ? "\" has been deleted" : "\" could not be deleted");
  }
}

namespace Detail {

void Clean_Mains() {
  Makeutl::Queue::Reset_Queue(false);
  Opt::Check_Object_Files = false;
  Sources.Init();

  while (Osint::M::Files_Remain()) {
    const Name_Id Main = Osint::M::Take_Next_Main_File();
    const Name_Id Main_Library_File =
        Osint::Library_Info_Name_For(Main, Osint::Index_Of_Current_File());
    // Whether the main was compiled here at all: without its library
    // information file no file is taken for its executable.
    const bool Main_Found = Osint::Locate_Library_File(Main_Library_File) != No_Name;

    Makeutl::Queue::Enqueue(Main_Library_File, No_Name, 0);
    Makeutl::Queue::Queue_Entry Entry;
    while (Makeutl::Queue::Take_Next(Entry)) {
      Clean_Library_File(Entry.File);
    }

    if (!State.Compile_Only && Main_Found) {
      Clean_Executable_And_Binder_Files(Main_Library_File);
    }
  }
}

} // namespace Detail

} // namespace Clean
