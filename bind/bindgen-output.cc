// The generated files and the object list file. A generated file is built
// whole in memory, written to a new temporary file in its directory and
// renamed into place when it is closed, so that a run that stops never
// leaves a partly written file, and never writes through a file that was
// planted under the generated name.
#include "bind/bindgen-output.h"

#include "bind/bindgen-internal.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "core/output.h"
#include "libinfo/ali.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Bindgen {

namespace {

std::string Current_Name;
std::string Current_Text;
bool Is_Open = false;
int List_Descriptor = -1;

// The simple name of a generated file when no name was given: "b~", the
// base of the main library file (up to its last '.') and ".ad" + Kind.
std::string Derived_Name(char Kind) {
  std::string Main = Namet::Name_Text(ALI::ALIs[ALI::ALIs.First].Library_File);
  const size_t Slash = Main.find_last_of('/');
  if (Slash != std::string::npos) {
    Main.erase(0, Slash + 1);
  }
  const size_t Dot = Main.rfind('.');
  if (Dot != std::string::npos) {
    Main.erase(Dot);
  }
  const int32_t Maximum = Opt::Maximum_File_Name_Length;
  if (Maximum > 2 && Main.size() > static_cast<size_t>(Maximum - 2)) {
    Main.resize(static_cast<size_t>(Maximum - 2));
  }
  return "b~" + Main + ".ad" + Kind;
}

bool Write_All(int FD, std::string_view Text) {
  while (!Text.empty()) {
    const ssize_t Written = ::write(FD, Text.data(), Text.size());
    if (Written < 0 && errno == EINTR) {
      continue;
    }
    if (Written <= 0) {
      return false;
    }
    Text.remove_prefix(static_cast<size_t>(Written));
  }
  return true;
}

} // namespace

Types::Name_Id Open_Output_File(std::string_view File_Name, char Kind) {
  std::string Name;
  if (File_Name.empty()) {
    Name = Derived_Name(Kind);
  } else {
    Name = File_Name;
    if (Kind == 's') {
      Name.back() = 's';
    }
  }
  Current_Name = Name;
  Current_Text.clear();
  Is_Open = true;
  return Namet::Find_Or_Add_Name_Of_Text(Name);
}

void Write_Line(std::string_view Line) {
  VURL_CHECK(Is_Open, "bindgen");
  Current_Text.append(Line);
  Current_Text.push_back('\n');
}

void Close_Output_File() {
  VURL_CHECK(Is_Open, "bindgen");
  Is_Open = false;
  const size_t Slash = Current_Name.find_last_of('/');
  const std::string Directory =
      Slash == std::string::npos ? std::string() : Current_Name.substr(0, Slash + 1);
  std::string Temporary = Directory + ".vurlbind-XXXXXX";
  const int FD = mkostemp(Temporary.data(), O_CLOEXEC);
  if (FD < 0) {
    Osint::Stop_With_Error("Cannot create: " + Current_Name);
  }
  const bool Written = Write_All(FD, Current_Text);
  const bool Closed = ::close(FD) == 0;
  Current_Text.clear();
  if (!Written) {
    unlink(Temporary.c_str());
    Osint::Stop_With_Error("disk full writing " + Current_Name);
  }
  const mode_t Mask = umask(0);
  umask(Mask);
  if (!Closed || chmod(Temporary.c_str(), 0666 & ~Mask) != 0 ||
      std::rename(Temporary.c_str(), Current_Name.c_str()) != 0) {
    unlink(Temporary.c_str());
    Osint::Stop_With_Error("error while closing generated file " + Current_Name);
  }
}

void Open_List(std::string_view File_Name) {
  const std::string Name(File_Name);
  const int FD = ::open(Name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (FD < 0) {
    Osint::Stop_With_Error("cannot create list file: " + Name);
  }
  Output::Flush_Buffer();
  List_Descriptor = FD;
  Output::Select_Output_Descriptor(FD);
}

void Close_List() {
  if (List_Descriptor < 0) {
    return;
  }
  Output::Flush_Buffer();
  ::close(List_Descriptor);
  List_Descriptor = -1;
  Output::Select_Standard_Output();
}

} // namespace Bindgen
