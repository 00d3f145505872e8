// Vurllink: reading the object and option list that the binder writes at
// the end of the generated body, and the run-time library lines of it.
//
// The block lies between two marker lines; every line between them has an
// eight-character comment prefix and then one item. Objects come first,
// then options (an option begins with '-'). The body is read whole, so that
// no line is ever cut.
#include "core/opt.h"
#include "core/osint.h"
#include "link/vurllink-internal.h"
#include "link/vurllink.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vurllink {

namespace {

constexpr std::string_view Begin_Marker = "--  BEGIN Object file/option list";
constexpr std::string_view End_Marker = "--  END Object file/option list   ";
constexpr size_t Item_Prefix_Length = 8;

// The lines of a text: each ends at its line feed (the last one may also
// end the text), a carriage return ending it early.
class Line_Reader {
public:
  explicit Line_Reader(std::string Text) : Text(std::move(Text)) {}

  // The next line; "Error reading binder output" at the end of the text.
  std::string_view Next() {
    if (Position >= Text.size()) {
      Fail_Link("Error reading binder output");
    }
    const size_t End = std::min(Text.find('\n', Position), Text.size());
    std::string_view Line = std::string_view(Text).substr(Position, End - Position);
    Position = End + 1;
    return Line.substr(0, Line.find('\r'));
  }

  size_t Mark() const { return Position; }
  void Restore(size_t Mark) { Position = Mark; }

private:
  std::string Text;
  size_t Position = 0;
};

std::string Read_Whole_File(std::string_view Name) {
  const int FD = open(std::string(Name).c_str(), O_RDONLY | O_CLOEXEC);
  if (FD < 0) {
    Fail_Link("Failed to open binder output");
  }
  std::string Text;
  char Buffer[65536];
  while (true) {
    const ssize_t Count = read(FD, Buffer, sizeof Buffer);
    if (Count == 0) {
      break;
    }
    if (Count < 0) {
      if (errno == EINTR) {
        continue;
      }
      close(FD);
      Fail_Link("Error reading binder output");
    }
    Text.append(Buffer, static_cast<size_t>(Count));
  }
  close(FD);
  return Text;
}

// The item of a line between the markers.
std::string_view Item_Of(std::string_view Line) {
  return Line.size() > Item_Prefix_Length ? Line.substr(Item_Prefix_Length) : std::string_view();
}

// The file Name in the "-L" directories of the list, in order.
std::optional<std::string> Find_In_Libpath(const std::string& Name) {
  for (const std::string& Directory : Libpath) {
    std::string Path = Directory;
    if (!Path.empty() && !Osint::Is_Separator_Character(Path.back())) {
      Path += Osint::Directory_Separator;
    }
    Path += Name;
    if (Is_Regular_File(Path)) {
      return Path;
    }
  }
  return std::nullopt;
}

bool Is_Run_Time_Library_Switch(std::string_view Line) {
  const std::string Drosk = Osint::Shared_Library_Link_Option("drosk");
  const std::string Vurl = Osint::Shared_Library_Link_Option("vurl");
  return Line == "-ldrosk" || Line == "-lvurl" || Line.starts_with(Drosk) || Line.starts_with(Vurl);
}

// A run-time library line: with a static run time the archive found in
// the "-L" directories replaces the switch; with a shared one the switch
// stays (with a run path where the target records one); otherwise a found
// library needs no switch.
void Take_Run_Time_Library(std::string_view Line, bool Static_Run_Time, bool Shared_Run_Time) {
  std::string_view Name = Line.substr(2);
  if (Line.ends_with("12")) {
    Name.remove_suffix(std::min<size_t>(3, Name.size()));
  }
  const std::optional<std::string> Found =
      Find_In_Libpath("lib" + std::string(Name) + std::string(Settings.Library_Extension));
  if (!Found) {
    Linker_Options.emplace_back(Line);
  } else if (Static_Run_Time) {
    Linker_Options.push_back(*Found);
  } else if (Shared_Run_Time) {
    if (Opt::Use_Run_Path_Option && !Settings.Run_Path_Switch.empty()) {
      Record_Run_Path(Settings, *Found, Linker_Options);
    }
    Linker_Options.emplace_back(Line);
  }
}

} // namespace

void Read_Object_And_Option_List(std::string_view File) {
  Line_Reader Reader(Read_Whole_File(File));
  while (Reader.Next() != Begin_Marker) {
  }

  // The objects.
  std::optional<size_t> First_List_Object;
  int64_t Estimated_Length = 0;
  std::string_view Line = Reader.Next();
  std::string_view Item;
  while (Line != End_Marker) {
    Item = Item_Of(Line);
    if (!Item.empty() && Item[0] == '-') {
      break;
    }
    if (!Item.empty()) {
      Linker_Objects.emplace_back(Item);
      First_List_Object = First_List_Object.value_or(Linker_Objects.size() - 1);
      Estimated_Length += static_cast<int64_t>(Item.size()) + 2;
    }
    Line = Reader.Next();
  }
  const size_t Last_List_Object = Linker_Objects.size() - 1;

  // The options count towards the length of the command too.
  if (Line != End_Marker) {
    const size_t Mark = Reader.Mark();
    Estimated_Length += static_cast<int64_t>(Item.size()) + 2;
    for (std::string_view Next = Reader.Next(); Next != End_Marker; Next = Reader.Next()) {
      Estimated_Length += static_cast<int64_t>(Next.size()) + 2;
    }
    Reader.Restore(Mark);
  }

  // A block without objects needs no response file.
  if (First_List_Object &&
      (Force_Response_File ||
       (Settings.Object_List_Supported && Estimated_Length > Settings.Max_Command_Length))) {
    Make_Response_File(*First_List_Object, Last_List_Object);
  }

  if (Line == End_Marker) {
    return;
  }
  bool After_Xlinker = false;
  bool Static_Run_Time = false;
  bool Shared_Run_Time = false;
  while (true) {
    if (Item.empty()) {
      // Not an item the binder writes.
    } else if (After_Xlinker || Item == "-Xlinker") {
      Linker_Options.emplace_back(Item);
    } else if (Item == "-static") {
      Static_Run_Time = true;
    } else if (Item == "-shared") {
      Shared_Run_Time = true;
    } else if (Item.size() > 3 && Item.starts_with("-L")) {
      Libpath.emplace_back(Item.substr(2));
      Linker_Options.emplace_back(Item);
    } else if (Is_Run_Time_Library_Switch(Item)) {
      Take_Run_Time_Library(Item, Static_Run_Time, Shared_Run_Time);
    } else {
      Linker_Options.emplace_back(Item);
    }
    After_Xlinker = Item == "-Xlinker";
    Line = Reader.Next();
    if (Line == End_Marker) {
      break;
    }
    Item = Item_Of(Line);
  }
  if (Shared_Run_Time) {
    Linker_Options.emplace_back(Shared_Libzek);
  }
}

void Record_Run_Path(const Target_Link_Settings& With, std::string_view Library_Path,
                     std::vector<std::string>& Options) {
  const std::string Switch(With.Run_Path_Switch);
  const size_t Last_Separator = Library_Path.find_last_of(Osint::Directory_Separator);
  const std::string Directory(
      Library_Path.substr(0, Last_Separator == std::string_view::npos ? 0 : Last_Separator + 1));

  // The directory of the shared compiler support library: before the last
  // "zek-lib", or the run-time subdirectory in place of the last "lib".
  std::optional<std::string> Support;
  const std::string Path(Library_Path);
  if (const int32_t At = Last_Index_Of(Path, "zek-lib"); At > 0) {
    Support = Path.substr(0, static_cast<size_t>(At) - 1);
  } else if (const int32_t Lib = Last_Index_Of(Path, "/lib/"); Lib > 0) {
    Support = Path.substr(0, static_cast<size_t>(Lib)) + std::string(With.Runtime_Lib_Subdir);
  }

  if (With.Separate_Run_Path_Switches) {
    Options.push_back(Switch + Directory);
    if (Support) {
      Options.push_back(Switch + *Support);
    }
    return;
  }
  const std::string Added = Directory + (Support ? ":" + *Support : "");
  for (auto Option = Options.rbegin(); Option != Options.rend(); ++Option) {
    if (Option->size() > Switch.size() && Option->starts_with(Switch)) {
      *Option += ":" + Added;
      return;
    }
  }
  Options.push_back(Switch + Added);
}

} // namespace Vurllink
