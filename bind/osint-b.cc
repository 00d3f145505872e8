#include "bind/osint-b.h"

#include "core/namet.h"
#include "core/opt.h"
#include "core/osint-internal.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/types.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Osint::B {

namespace {

// A file that replaces whatever has its name: written to a temporary file
// beside it and renamed into place at the end.
struct Replacement_File {
  std::string Final_Name;
  std::string Temporary_Name;
  int FD = -1;
  std::string Pending; // written lines not yet handed to the system

  bool Is_Open() const { return FD >= 0; }
};

constexpr size_t Pending_Limit = 1 << 16;

Replacement_File Generated;
Replacement_File List;
int32_t Current_File_Index = 0;
bool Cleanup_Registered = false;

void Discard(Replacement_File& F) {
  if (F.Is_Open()) {
    close(F.FD);
    unlink(F.Temporary_Name.c_str());
    F.FD = -1;
  }
}

// At exit, a file still open was not completed: it goes.
void Discard_Unfinished_Files() {
  Discard(Generated);
  Discard(List);
}

std::string Directory_Of(const std::string& Name) {
  const size_t Slash = Name.find_last_of('/');
  if (Slash == std::string::npos) {
    return ".";
  }
  return Slash == 0 ? "/" : Name.substr(0, Slash);
}

// Creates the temporary file of F; false when it cannot be made.
bool Create(Replacement_File& F, std::string_view Name) {
  if (!Cleanup_Registered) {
    std::atexit(Discard_Unfinished_Files);
    Cleanup_Registered = true;
  }
  F.Final_Name = Name;
  F.Pending.clear();
  std::string Template = Directory_Of(F.Final_Name) + "/.vurlbind-XXXXXX";
  const int FD = mkostemp(Template.data(), O_CLOEXEC);
  if (FD < 0) {
    return false;
  }
  const mode_t Mask = umask(0);
  umask(Mask);
  fchmod(FD, 0666 & ~Mask);
  F.Temporary_Name = Template;
  F.FD = FD;
  return true;
}

// Hands the pending lines to the system; false on a short write.
bool Flush(Replacement_File& F) {
  const bool Written = Output::Write_All(F.FD, F.Pending.data(), F.Pending.size());
  F.Pending.clear();
  return Written;
}

// Closes F and puts it in place; false when either fails (the temporary
// file is then gone).
bool Commit(Replacement_File& F) {
  const int FD = F.FD;
  F.FD = -1;
  if (close(FD) != 0 || rename(F.Temporary_Name.c_str(), F.Final_Name.c_str()) != 0) {
    unlink(F.Temporary_Name.c_str());
    return false;
  }
  return true;
}

// A short write of the generated file is the disk-full failure: the file
// goes and the run ends.
void Flush_Generated() {
  if (!Flush(Generated)) {
    Output::Write_Text("error: disk full writing ");
    Output::Write_Text(Generated.Final_Name);
    Output::End_Line();
    Discard(Generated);
    Osint::Stop_Program(Osint::E_FATAL);
  }
}

} // namespace

void Initialize() {
  if (Osint::Current_Program() != Osint::BINDER) {
    Osint::Set_Program(Osint::BINDER);
  }
  Current_File_Index = 0;
}

bool Has_More_ALI_Files() {
  return Osint::Files_Remain();
}

Name_Id Next_ALI_File() {
  ++Current_File_Index;
  return Osint::Take_Next_Main_File();
}

void Select_First_File(int32_t Index) {
  Current_File_Index = Index;
}

std::string Output_File_Name_For(std::string_view File_Name, char Kind) {
  if (!File_Name.empty()) {
    std::string Name(File_Name);
    Name.back() = Kind;
    return Name;
  }
  VURL_CHECK(Current_File_Index >= 1 && Current_File_Index <= Osint::Command_Line_File_Count(),
             "osint-b");
  const std::string& Main = Detail::Command_Line_File(Current_File_Index);
  size_t First = 0;
  for (size_t J = Main.size(); J > 0; --J) {
    if (Osint::Is_Separator_Character(Main[J - 1])) {
      First = J;
      break;
    }
  }
  std::string Base = Main.substr(First);
  const size_t Dot = Base.find_last_of('.');
  if (Dot != std::string::npos) {
    Base.resize(Dot);
  }
  const int32_t Limit = Opt::Maximum_File_Name_Length;
  if (Limit > 2 && Base.size() > static_cast<size_t>(Limit - 2)) {
    Base.resize(static_cast<size_t>(Limit - 2));
  }
  return "b~" + Base + ".ad" + Kind;
}

Name_Id Open_Output_File(std::string_view File_Name, char Kind) {
  const std::string Name = Output_File_Name_For(File_Name, Kind);
  const Name_Id Id = Namet::Find_Or_Add_Name_Of_Text(Name);
  Discard(Generated);
  if (!Create(Generated, Name)) {
    Osint::Stop_With_Error("Cannot create: " + Name);
  }
  return Id;
}

void Write_Output_Line(std::string_view Text) {
  Generated.Pending.append(Text);
  Generated.Pending.push_back('\n');
  if (Generated.Pending.size() >= Pending_Limit) {
    Flush_Generated();
  }
}

void Close_Output_File() {
  if (!Generated.Is_Open()) {
    return;
  }
  Flush_Generated();
  if (!Commit(Generated)) {
    Osint::Stop_With_Error("error while closing generated file " + Generated.Final_Name);
  }
}

void Open_List(std::string_view File_Name) {
  Discard(List);
  if (!Create(List, File_Name)) {
    Osint::Stop_With_Error("cannot create list file: " + std::string(File_Name));
  }
  Output::Select_Output_Descriptor(List.FD);
}

void Close_List() {
  if (!List.Is_Open()) {
    return;
  }
  Output::Select_Standard_Output();
  if (!Commit(List)) {
    Osint::Stop_With_Error("cannot create list file: " + List.Final_Name);
  }
}

} // namespace Osint::B
