#include "standin/objects.h"

#include "core/namet.h"
#include "core/osint.h"
#include "core/output.h"
#include "standin/messages.h"
#include "standin/process.h"
#include "standin/signals.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Standin::Objects {

namespace {

// The name without its suffix: the part from the last "." after the last
// "/" is dropped.
std::string Without_Suffix(const std::string& Name) {
  const size_t Slash = Name.find_last_of('/');
  const size_t Dot = Name.find_last_of('.');
  const size_t Start = Slash == std::string::npos ? 0 : Slash + 1;
  if (Dot == std::string::npos || Dot <= Start) {
    return Name;
  }
  return Name.substr(0, Dot);
}

std::string Directory_Of(const std::string& Name) {
  const size_t Slash = Name.find_last_of('/');
  return Slash == std::string::npos ? "." : Name.substr(0, Slash == 0 ? 1 : Slash);
}

// A new empty file from Template (its XXXXXX replaced) with a suffix of
// Suffix_Length characters; empty when it cannot be made.
std::string Make_Temporary(std::string Template, int Suffix_Length) {
  const int FD = mkostemps(Template.data(), Suffix_Length, O_CLOEXEC);
  if (FD < 0) {
    return "";
  }
  close(FD);
  Signals::Remove_On_Interrupt(Template);
  return Template;
}

void Remove(const std::string& Path) {
  if (!Path.empty()) {
    unlink(Path.c_str());
    Signals::Forget(Path);
  }
}

bool Write_File(const std::string& Path, const std::string& Text, bool Exclusive) {
  const int FD =
      open(Path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (Exclusive ? O_EXCL : O_TRUNC), 0666);
  if (FD < 0) {
    return false;
  }
  const bool Written = Output::Write_All(FD, Text.data(), Text.size());
  return close(FD) == 0 && Written;
}

int Fail(const std::string& Text) {
  Messages::Call_Error(Text);
  Signals::Remove_All();
  return 1;
}

} // namespace

std::string Temporary_Directory() {
  const char* Dir = std::getenv("TMPDIR");
  struct stat Info {};
  if (Dir != nullptr && *Dir == '/' && stat(Dir, &Info) == 0 && S_ISDIR(Info.st_mode)) {
    return Dir;
  }
  return "/tmp";
}

Outputs Output_Names(const Args::Settings& Settings, const std::string& Source_Simple_Name) {
  Outputs Out;
  if (Settings.Object) {
    Out.Object = *Settings.Object;
  } else {
    const Types::Name_Id Library_Info = Osint::Library_Info_Name_For(
        Namet::Find_Or_Add_Name_Of_Text(Source_Simple_Name), Settings.Unit_Index);
    Out.Object = Namet::Name_Text(Osint::Object_Name_For_Library_Info(Library_Info));
  }
  Out.Library_Info = Without_Suffix(Out.Object) + ".ali";
  for (const std::string& Switch : Settings.Compiler_Switches) {
    Out.Debug |= Switch.rfind("-g", 0) == 0;
  }
  return Out;
}

int Write(const Outputs& Out, const std::string& Library_Info_Text, const std::string& C_Text,
          const std::string& Source_Name) {
  std::string Object_Temporary;
  if (!Out.No_Object) {
    const std::string C_File = Make_Temporary(Temporary_Directory() + "/zek-XXXXXX.c", 2);
    if (C_File.empty() || !Write_File(C_File, C_Text, false)) {
      return Fail("cannot write a temporary file in " + Temporary_Directory());
    }
    Object_Temporary = Make_Temporary(Directory_Of(Out.Object) + "/.zek-XXXXXX.o", 2);
    if (Object_Temporary.empty()) {
      return Fail("cannot write in the directory of \"" + Out.Object + "\"");
    }
    std::vector<std::string> Arguments{"-c", "-w"};
    if (Out.Debug) {
      Arguments.emplace_back("-g");
    }
    Arguments.insert(Arguments.end(), {"-o", Object_Temporary, C_File});
    const int Status = Process::Run("cc", Arguments);
    Remove(C_File);
    if (Status != 0) {
      return Fail("the host C compiler failed on the object of " + Source_Name);
    }
  }

  // An interrupt that came meanwhile ends the call before anything is put
  // in place.
  if (Signals::Interrupted()) {
    Signals::Die();
  }

  // The library information file first: a reader that finds it finds the
  // object complete and not older than it.
  if (unlink(Out.Library_Info.c_str()) != 0 && errno != ENOENT) {
    return Fail("cannot replace \"" + Out.Library_Info + "\": " + std::strerror(errno));
  }
  Signals::Remove_On_Interrupt(Out.Library_Info);
  if (!Write_File(Out.Library_Info, Library_Info_Text, true)) {
    return Fail("cannot write \"" + Out.Library_Info + "\"");
  }
  if (!Out.No_Object) {
    // The temporary file was made private; the object gets the usual
    // permissions, and the time of the library information file or later.
    const mode_t Mask = umask(0);
    umask(Mask);
    chmod(Object_Temporary.c_str(), 0666 & ~Mask);
    utimensat(AT_FDCWD, Object_Temporary.c_str(), nullptr, 0);
    if (rename(Object_Temporary.c_str(), Out.Object.c_str()) != 0) {
      return Fail("cannot write \"" + Out.Object + "\": " + std::strerror(errno));
    }
    Signals::Forget(Object_Temporary);
  }
  Signals::Forget(Out.Library_Info);
  return 0;
}

} // namespace Standin::Objects
