// Osint: finding files on the search paths, loading them, the names that
// belong together, and the output file.
#include "core/debug.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint-internal.h"
#include "core/osint.h"
#include "core/output.h"
#include "core/sdefault.h"
#include "core/table.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Osint {

namespace {

using Types::No_Name;

// The located-file cache: buckets of chains, newest first. The key is the
// searched name alone. It starts with 1021 buckets and doubles them (plus
// one) whenever it holds twice as many names, so that a chain stays short
// however many files a build looks up.
constexpr uint32_t First_Cache_Buckets = 1021;

// One remembered search: File is the key, Found is the answer (No_Name when nothing was found),
// Attr is the attributes record that search filled, and Next links the chain of the same bucket.
struct Cache_Node {
  Name_Id File;
  Name_Id Found;
  File_Attributes Attr;
  int32_t Next; // index in Cache_Nodes, -1 at the end of a chain
};

// While false, Search_File_Cached searches every time and neither reads nor fills the cache;
// Initialize_Lookup turns it off.
bool Cache_Enabled = false;
// One entry per bucket, holding the index of that chain's newest node or -1; its size is the
// modulus Cache_Bucket hashes with.
std::vector<int32_t> Cache_Heads;
// The nodes, in chunks that never move, so that the cache grows without
// copying what it holds.
Detail::Chunked_Array<Cache_Node, 256> Cache_Nodes;

// When set, Search_File asks it before any directory: No_Name means the name is not mapped,
// Error_Name means it is mapped to no file.
Mapped_Path_Lookup Mapping = nullptr;

// The last source, library information file and object file loaded.
Name_Id Source_File_Name = No_Name;
// These six are set by Load_Text_File and Load_Library_Info_From_Path and read back through the
// Current_ accessors, so they describe only the latest load of each kind.
Time_Stamp Source_Stamp = Types::Empty_Time_Stamp;
Name_Id Library_File_Name = No_Name;
Time_Stamp Library_Stamp = Types::Empty_Time_Stamp;
Name_Id Object_File_Name = No_Name;
Time_Stamp Object_Stamp = Types::Empty_Time_Stamp;

// The full names of the user's sources loaded, each followed by LF.
constinit Table::Table<char, int32_t> File_Name_Chars(1, 10000, 100, "File_Name_Chars");

// The current output file.
int Output_Descriptor = -1;
// Set by Open_Output_File only; Set_Output_FD changes the descriptor and leaves this name as it
// was.
Name_Id Output_File_Name = No_Name;

// The object suffix of the host, and the executable suffix of the target
// when the target parameters give one (the host's own is empty).
constexpr std::string_view Object_Suffix = ".o";
// Kept without its dot: Library_Info_Text_For adds the dot, and Object_Text_For_Library_Info drops
// the suffix size plus one.
constexpr std::string_view Library_Info_Suffix = "ali";
// Executable_Suffix reads the extension only once Set_Target_Executable_Extension has set this
// flag.
std::string Target_Executable_Extension;
bool Target_Executable_Extension_Set = false;

// File names on this host are case-sensitive, and so are the names of
// environment variables.
constexpr bool Case_Sensitive_File_Names = true;
// While true, Fold_Variable_Name_Case leaves every name unchanged.
constexpr bool Env_Vars_Case_Sensitive = true;

// Folds ASCII letters only; every other byte, including bytes above 127, is kept.
void To_Lower(std::string& Text) {
  for (char& C : Text) {
    if (C >= 'A' && C <= 'Z') {
      C = static_cast<char>(C - 'A' + 'a');
    }
  }
}

// Whether a text of Length bytes placed at Lo, with its end mark, keeps
// every position within 32 bits. A larger file cannot be loaded.
bool Fits_Positions(int64_t Lo, int64_t Length) {
  // The comparison is strict so that the end mark at Lo + Length still fits: with Lo = 100 and
  // Length = INT32_MAX - 100 the sum equals INT32_MAX and the text is refused. A negative length
  // is refused too.
  return Length >= 0 && Lo + Length < static_cast<int64_t>(INT32_MAX);
}

// Allocates one byte more than Length for the end mark; a failed malloc goes to
// Table_Support::Memory_Exhausted.
char* Allocate_Text(int64_t Length) {
  char* Text = static_cast<char*>(std::malloc(static_cast<size_t>(Length) + 1));
  if (Text == nullptr) {
    Table_Support::Memory_Exhausted();
  }
  return Text;
}

// realpath resolves the name only when the file exists; otherwise an absolute name comes back as
// given, and a relative one is joined to the current directory without removing any "." or ".."
// parts, or is returned unchanged when the current directory cannot be read.
std::string Absolute_Normalized(const std::string& Path) {
  if (char* Real = realpath(Path.c_str(), nullptr)) {
    std::string Result(Real);
    std::free(Real);
    return Result;
  }
  if (!Path.empty() && Is_Separator_Character(Path[0])) {
    return Path;
  }
  char* Here = getcwd(nullptr, 0);
  std::string Result = Here == nullptr ? Path : std::string(Here) + Directory_Separator + Path;
  std::free(Here);
  return Result;
}

// The bucket depends on the current number of buckets, which is why Grow_Cache must relink every
// node.
uint32_t Cache_Bucket(Name_Id File) {
  return Types::Hash_Mod(File, static_cast<uint32_t>(Cache_Heads.size()));
}

// Spreads the nodes over twice as many buckets, each chain still newest
// first.
void Grow_Cache() {
  // The old heads are discarded; the count goes 1021, 2043, 4087 and so on, always odd.
  Cache_Heads.assign(Cache_Heads.size() * 2 + 1, -1);
  // Nodes are relinked from oldest to newest, each pushed at the head of its bucket, so every
  // chain is again newest first.
  for (size_t J = 0; J < Cache_Nodes.size(); ++J) {
    int32_t& Head = Cache_Heads[Cache_Bucket(Cache_Nodes[J].File)];
    Cache_Nodes[J].Next = Head;
    Head = static_cast<int32_t>(J);
  }
}

// The pointer returned points into Cache_Nodes and stays valid across later push_back and
// Grow_Cache calls, because chunks never move.
Cache_Node* Cached_Node(Name_Id File) {
  for (int32_t J = Cache_Heads[Cache_Bucket(File)]; J >= 0;
       J = Cache_Nodes[static_cast<size_t>(J)].Next) {
    if (Cache_Nodes[static_cast<size_t>(J)].File == File) {
      return &Cache_Nodes[static_cast<size_t>(J)];
    }
  }
  return nullptr;
}

} // namespace

namespace Detail {

void Initialize_Lookup() {
  Cache_Enabled = false;
  Cache_Heads.assign(First_Cache_Buckets, -1);
  Cache_Nodes.clear();
  Source_File_Name = Library_File_Name = Object_File_Name = No_Name;
  Source_Stamp = Library_Stamp = Object_Stamp = Types::Empty_Time_Stamp;
  File_Name_Chars.Init();
  Output_Descriptor = -1;
  Output_File_Name = No_Name;
  Target_Executable_Extension.clear();
  Target_Executable_Extension_Set = false;
}

Name_Id Output_File() {
  return Output_File_Name;
}

// Cuts the text at its last dot unless that dot is the first character, then adds the unit index
// and the suffix: "pkg.adb" with Index 2 gives "pkg~2.ali", ".adb" with Index 0 gives ".adb.ali".
std::string Library_Info_Text_For(std::string_view Source, int32_t Index) {
  std::string Text(Source);
  const size_t Dot = Text.rfind('.');
  if (Dot != std::string::npos && Dot >= 1) {
    Text.resize(Dot);
  }
  if (Index != 0) {
    Text += "~" + std::to_string(Index);
  }
  Text += ".";
  Text += Library_Info_Suffix;
  return Text;
}

// Always drops four characters, whatever they are: "pkg.ali" gives "pkg.o", and a text of four
// characters or fewer gives ".o".
std::string Object_Text_For_Library_Info(std::string_view Library_Info) {
  std::string Text(Library_Info);
  const size_t Dropped = Library_Info_Suffix.size() + 1;
  Text.resize(Text.size() > Dropped ? Text.size() - Dropped : 0);
  Text += Object_Suffix;
  return Text;
}

} // namespace Detail

// ---------------------------------------------------------------------------
// Lookup

Name_Id Probe_Directory_For_File(Name_Id Name, Searched_File_Kind Kind, int32_t Directory,
                                 std::string_view Name_Text, File_Attributes& Attr) {
  // Attr is reset first so that it describes only the path probed here; an absolute name ignores
  // Directory and is checked as it stands.
  Attr = Unknown_Attributes;
  if (!Name_Text.empty() && Is_Separator_Character(Name_Text[0])) {
    return Is_Regular_File(std::string(Name_Text).c_str(), Attr) ? Name : No_Name;
  }
  const std::string_view Dir = Kind == LIBRARY ? Detail::Library_Directory_Entry(Directory)
                                               : Detail::Source_Directory_Entry(Directory);
  const std::string Full = std::string(Dir) + std::string(Name_Text);
  if (!Is_Regular_File(Full.c_str(), Attr)) {
    return No_Name;
  }
  // With an empty directory entry the probed path is the name itself, so the same name comes back
  // and no new name is entered.
  return Dir.empty() ? Name : Namet::Find_Or_Add_Name_Of_Text(Full);
}

// Steps, each ending the search when it gives an answer: configuration files, expanded-code files,
// the current main in the primary directory, the mapping, the primary directory, then entries 1 to
// Last of the table for Kind.
Name_Id Search_File(Name_Id Name, Searched_File_Kind Kind, File_Attributes& Attr, bool Full_Name) {
  Namet::Load_Name(Name);
  const std::string Text = Namet::Name_Text(Name);

  // A configuration file is looked for only as named, relative to the current directory; Full_Name
  // turns the answer into its absolute form.
  if (Kind == CONFIG) {
    Attr = Unknown_Attributes;
    Name_Id Result = Name;
    std::string Path = Text;
    if (Full_Name) {
      Path = Absolute_Normalized(Text);
      Result = Namet::Find_Or_Add_Name_Of_Text(Path);
    }
    return Is_Regular_File(Path.c_str(), Attr) ? Result : No_Name;
  }

  // An expanded-code name is returned without any check on disk, with unknown attributes.
  if (Opt::Expanded_Code_Files && Text.size() > 3 && Text.ends_with(".dg")) {
    Attr = Unknown_Attributes;
    return Name;
  }

  // In this mode the current main is probed in the primary directory alone; not finding it there
  // gives No_Name without trying any other directory.
  if (Look_In_Primary_Directory_For_Current_Main() && Name == Current_Main()) {
    return Probe_Directory_For_File(Name, Kind, 0, Text, Attr);
  }

  // A mapped answer is returned without looking at the file, so its attributes stay unknown.
  if (Mapping != nullptr) {
    const Name_Id Mapped = Mapping(Name);
    if (Mapped != No_Name) {
      Attr = Unknown_Attributes;
      return Mapped == Types::Error_Name ? No_Name : Mapped;
    }
  }

  if (Opt::Search_Primary_Directory) {
    const Name_Id Found = Probe_Directory_For_File(Name, Kind, 0, Text, Attr);
    if (Found != No_Name) {
      return Found;
    }
  }

  const int32_t Last =
      Kind == LIBRARY ? Detail::Last_Library_Directory() : Detail::Last_Source_Directory();
  for (int32_t J = 1; J <= Last; ++J) {
    const Name_Id Found = Probe_Directory_For_File(Name, Kind, J, Text, Attr);
    if (Found != No_Name) {
      return Found;
    }
  }

  // The last failed probe left the attributes of a path that is not a file; they are cleared so
  // that the caller gets an unknown record.
  Attr = Unknown_Attributes;
  return No_Name;
}

// Searches without the cache, and the attributes learnt are dropped.
Name_Id Locate_File(Name_Id Name, Searched_File_Kind Kind, bool Full_Name) {
  File_Attributes Attr = Unknown_Attributes;
  return Search_File(Name, Kind, Attr, Full_Name);
}

// Kind is used only when a search is run; an answer that found something is returned later for the
// same name whatever Kind is asked for.
Name_Id Search_File_Cached(Name_Id Name, Searched_File_Kind Kind, File_Attributes& Attr) {
  if (!Cache_Enabled) {
    return Search_File(Name, Kind, Attr);
  }

  Cache_Node* Node = Cached_Node(Name);
  // A file not found before may have appeared since: only answers that
  // found something are trusted.
  if (Node != nullptr && Node->Found != No_Name) {
    Attr = Node->Attr;
    return Node->Found;
  }

  // A node that holds No_Name is searched again each time and overwritten, so repeating a failed
  // lookup never adds a second node for the name.
  const Name_Id Found = Search_File(Name, Kind, Attr);
  if (Node != nullptr) {
    Node->Found = Found;
    Node->Attr = Attr;
  } else {
    // Growth comes when the nodes reach twice the buckets: 2042 nodes in 1021 buckets grow them to
    // 2043 before the next node is added.
    if (Cache_Nodes.size() >= 2 * Cache_Heads.size()) {
      Grow_Cache();
    }
    const uint32_t Bucket = Cache_Bucket(Name);
    // The bucket is computed after any growth, and the new node becomes the head of its chain.
    Cache_Nodes.push_back({Name, Found, Attr, Cache_Heads[Bucket]});
    Cache_Heads[Bucket] = static_cast<int32_t>(Cache_Nodes.size() - 1);
  }
  return Found;
}

Name_Id Locate_Source_File(Name_Id Name) {
  File_Attributes Attr = Unknown_Attributes;
  return Search_File_Cached(Name, SOURCE, Attr);
}

Name_Id Locate_Source_File_With_Attributes(Name_Id Name, File_Attributes& Attr) {
  return Search_File_Cached(Name, SOURCE, Attr);
}

Name_Id Locate_Library_File(Name_Id Name) {
  File_Attributes Attr = Unknown_Attributes;
  return Search_File_Cached(Name, LIBRARY, Attr);
}

Name_Id Locate_Library_File_With_Attributes(Name_Id Name, File_Attributes& Attr) {
  return Search_File_Cached(Name, LIBRARY, Attr);
}

// Bypasses the cache and the mapping: each source directory is probed in order and the first file
// whose stamp equals Stamp wins, its stamp taken from the attributes that probe filled.
Name_Id Find_Source_With_Stamp(Name_Id Name, const Time_Stamp& Stamp) {
  const std::string Text = Namet::Name_Text(Name);
  // The primary directory, entry 0, is included only when Opt::Search_Primary_Directory is set.
  const int32_t First = Opt::Search_Primary_Directory ? 0 : 1;
  for (int32_t J = First; J <= Detail::Last_Source_Directory(); ++J) {
    File_Attributes Attr = Unknown_Attributes;
    const Name_Id Found = Probe_Directory_For_File(Name, SOURCE, J, Text, Attr);
    if (Found != No_Name &&
        Types::Stamps_Equal(Stamp_Of_File_With_Attributes(Found, Attr), Stamp)) {
      return Found;
    }
  }
  return No_Name;
}

void Set_File_Cache_Enabled(bool Enabled) {
  Cache_Enabled = Enabled;
}

// A null Lookup stops Search_File from consulting any mapping.
void Set_Mapped_Path_Lookup(Mapped_Path_Lookup Lookup) {
  Mapping = Lookup;
}

// ---------------------------------------------------------------------------
// Loading

int64_t Read_Into(int FD, char* Buffer, int64_t Length) {
  int64_t Total = 0;
  // An interrupted read is retried; end of file or any other error ends the loop, and the count
  // read so far, possibly below Length, is returned.
  while (Total < Length) {
    const ssize_t Count = read(FD, Buffer + Total, static_cast<size_t>(Length - Total));
    if (Count < 0 && errno == EINTR) {
      continue;
    }
    if (Count <= 0) {
      break;
    }
    Total += Count;
  }
  return Total;
}

// Locates uncached with the full name and records the result and its stamp before anything else,
// even when nothing is found. On failure the range is empty (Hi is Lo - 1) and the descriptor
// field tells Not_Found_FD from Cannot_Open_FD.
Source_Text Load_Text_File(Name_Id Name, Source_Ptr Lo, Searched_File_Kind Kind) {
  Source_File_Name = Locate_File(Name, Kind, true);
  Source_Stamp = Stamp_Or_Blank(Source_File_Name);

  if (Source_File_Name == No_Name) {
    // Only a missing main stops the run; any other missing file is left to the caller.
    if (Name == Current_Main()) {
      Stop_With_Error("Cannot find: " + Namet::Name_Text(Name));
    }
    return {nullptr, Lo, Lo - 1, Not_Found_FD};
  }

  const std::string Full = Namet::Name_Text(Source_File_Name);
  const int FD = open(Full.c_str(), O_RDONLY | O_CLOEXEC);
  if (FD < 0) {
    return {nullptr, Lo, Lo - 1, Cannot_Open_FD};
  }

  // Only sources are listed for Write_Loaded_Source_Names, and a name under the run-time include
  // prefix, being longer than it, is left out.
  if (Kind == SOURCE) {
    if (Debug::Debug_Flag_Dot_n) {
      Output::Write_Text_Line(Full);
    }
    const std::string Run_Time_Sources = Default_Include_Prefix();
    const bool Run_Time_Source = !Run_Time_Sources.empty() &&
                                 Full.size() > Run_Time_Sources.size() &&
                                 Full.starts_with(Run_Time_Sources);
    if (!Run_Time_Source) {
      for (char C : Full) {
        File_Name_Chars.Add_Item(C);
      }
      File_Name_Chars.Add_Item('\n');
    }
  }

  struct stat Info;
  // A failed fstat counts as length 0 and gives an empty text.
  const int64_t Length = fstat(FD, &Info) == 0 ? static_cast<int64_t>(Info.st_size) : 0;
  // The descriptor is closed before reporting, since no caller receives it on this path.
  if (!Fits_Positions(Lo, Length)) {
    close(FD);
    return {nullptr, Lo, Lo - 1, Cannot_Open_FD};
  }
  char* Text = Allocate_Text(Length);
  // A file that yields fewer bytes than its length ends where its bytes end.
  const int64_t Read = Read_Into(FD, Text, Length);
  // The end mark goes right after the bytes read, and Hi is its position: with Lo = 1 and 10 bytes
  // read, Hi is 11.
  Text[Read] = Types::EOF_Char;
  close(FD);
  return {Text, Lo, static_cast<Source_Ptr>(Lo + Read), 0};
}

namespace {

// A library information file being loaded: its text as read ahead, or an
// open descriptor to read it from.
class Library_Source {
public:
  // Owns the descriptor, hence no copies; the read-ahead text is only borrowed and is never freed
  // here.
  Library_Source() = default;
  Library_Source(const Library_Source&) = delete;
  Library_Source& operator=(const Library_Source&) = delete;
  ~Library_Source() { Release(); }

  // Read-ahead's text is preferred; it can be taken only once, so otherwise the file is opened and
  // read.
  bool Open(const std::string& Path) {
    if (Detail::Take_Text_Read_Ahead(Path, Ahead, Ahead_Length)) {
      return true;
    }
    FD = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    return FD >= 0;
  }

  // The whole text, with its end mark, for the caller to free. A text
  // read ahead is copied: read-ahead keeps its own, in the memory of the
  // thread that read it.
  char* Take_Text(int64_t Length, int64_t& Read) {
    // The Length argument is used only when reading from the descriptor; a read-ahead text brings
    // its own length.
    char* Text;
    if (Ahead != nullptr) {
      Read = Ahead_Length;
      Text = Allocate_Text(Read);
      // Copies one byte more than the length so that the end mark comes along.
      std::memcpy(Text, Ahead, static_cast<size_t>(Read) + 1);
    } else {
      Text = Allocate_Text(Length);
      Read = Read_Into(FD, Text, Length);
      Text[Read] = Types::EOF_Char;
      // Text read here is handed to read-ahead so that it can follow the with lines in it.
      Detail::Follow_Text_Read(Text, Read);
    }
    Release();
    return Text;
  }

  // Drops the borrowed text without freeing it and closes any descriptor; the destructor calls it
  // too, so every early return in the loader closes the file.
  void Release() {
    Ahead = nullptr;
    if (FD >= 0) {
      close(FD);
      FD = -1;
    }
  }

private:
  const char* Ahead = nullptr;
  int64_t Ahead_Length = 0;
  int FD = -1;
};

} // namespace

// The library and object names are recorded first, even for No_Name; each failure gives {nullptr,
// -1} with an empty object stamp, after stopping the run first when Fatal is set.
Library_Text Load_Library_Info_From_Path(Name_Id Full_Name, File_Attributes& Attr, bool Fatal) {
  Library_File_Name = Full_Name;
  Object_File_Name = Object_Name_For_Library_Info(Full_Name);

  if (Full_Name == No_Name) {
    if (Fatal) {
      // The name in this message is the one Load_Library_Info placed in the shared name buffer.
      Stop_With_Error("Cannot find: " + std::string(Namet::Shared_Name_Buffer.Text()));
    }
    Object_Stamp = Types::Empty_Time_Stamp;
    return {nullptr, -1};
  }

  const std::string Path = Namet::Name_Text(Full_Name);
  Library_Source File;
  if (!File.Open(Path)) {
    if (Fatal) {
      Stop_With_Error("Cannot open: " + Path);
    }
    Object_Stamp = Types::Empty_Time_Stamp;
    return {nullptr, -1};
  }

  // The length comes from the attributes record, not from a read-ahead text; an unknown or
  // negative length counts as 0.
  int64_t Length = File_Length(Path.c_str(), Attr);
  if (Length < 0) {
    Length = 0;
  }
  if (!Fits_Positions(0, Length)) {
    File.Release();
    if (Fatal) {
      Stop_With_Error("Cannot open: " + Path);
    }
    Object_Stamp = Types::Empty_Time_Stamp;
    return {nullptr, -1};
  }

  // The object file must exist and be no older than the library information file, except as noted
  // below.
  if (Opt::Check_Object_Files) {
    Library_Stamp = Os_Time_To_Stamp(Clamped_File_Time(Path.c_str(), Attr));
    Object_Stamp = Stamp_Of_File(Object_File_Name);

    // A stamp that starts with a blank is taken as no object file.
    if (Object_Stamp.Chars[0] == ' ') {
      // A read-only library is taken as consistent without its object.
      if (!Attr_Is_Writable(Path.c_str(), Attr)) {
        Object_Stamp = Library_Stamp;
      } else {
        File.Release();
        if (Fatal) {
          Stop_With_Error("Cannot find: " + Namet::Name_Text(Object_File_Name));
        }
        Object_Stamp = Types::Empty_Time_Stamp;
        return {nullptr, -1};
      }
    } else if (Types::Stamp_Before(Object_Stamp, Library_Stamp)) {
      File.Release();
      return {nullptr, -1};
    }
  }

  int64_t Read = 0;
  char* Text = File.Take_Text(Length, Read);
  return {Text, static_cast<int32_t>(Read)};
}

// Locates uncached, then loads the searched name into the shared name buffer for the "Cannot find"
// message, and starts from a fresh attributes record.
Library_Text Load_Library_Info(Name_Id Name, bool Fatal) {
  const Name_Id Found = Locate_File(Name, LIBRARY);
  Namet::Load_Name(Name);
  File_Attributes Attr = Unknown_Attributes;
  return Load_Library_Info_From_Path(Found, Attr, Fatal);
}

Name_Id Current_Source_File_Name() {
  return Source_File_Name;
}
Name_Id Current_Library_File_Name() {
  return Library_File_Name;
}
Name_Id Current_Object_File_Name() {
  return Object_File_Name;
}
Time_Stamp Current_Source_Stamp() {
  return Source_Stamp;
}
Time_Stamp Current_Library_Stamp() {
  return Library_Stamp;
}
Time_Stamp Current_Object_Stamp() {
  return Object_Stamp;
}

// The table is 1-based; each LF becomes an end of line on the output.
void Write_Loaded_Source_Names() {
  for (int32_t J = 1; J <= File_Name_Chars.Last(); ++J) {
    if (File_Name_Chars[J] == '\n') {
      Output::End_Line();
    } else {
      Output::Write_Character(File_Name_Chars[J]);
    }
  }
}

// ---------------------------------------------------------------------------
// Names that belong together

Name_Id Library_Info_Name_For(Name_Id Source, int32_t Index) {
  return Namet::Find_Or_Add_Name_Of_Text(
      Detail::Library_Info_Text_For(Namet::Name_Text(Source), Index));
}

Name_Id Object_Name_For_Library_Info(Name_Id Library_Info) {
  if (Library_Info == No_Name) {
    return No_Name;
  }
  // The object name is entered with Add_Unhashed_Name_Of_Text, unlike the hashed names that
  // Library_Info_Name_For enters.
  return Namet::Add_Unhashed_Name_Of_Text(
      Detail::Object_Text_For_Library_Info(Namet::Name_Text(Library_Info)));
}

void Set_Target_Executable_Extension(std::string_view Extension) {
  Target_Executable_Extension = Extension;
  Target_Executable_Extension_Set = true;
}

std::string_view Executable_Suffix() {
  // The host's own executable suffix is empty.
  return Target_Executable_Extension_Set ? std::string_view(Target_Executable_Extension)
                                         : std::string_view();
}

// With ".exe" as suffix: "bin/main" becomes "bin/main.exe" and "main.exe" stays as it is; with
// Only_If_No_Suffix, "bin/a.out" stays as it is, while "my.dir/main" still gets the suffix because
// only dots after the last separator count.
std::string With_Executable_Suffix_Text(std::string_view Name, bool Only_If_No_Suffix) {
  const std::string_view Suffix = Executable_Suffix();
  if (Suffix.empty()) {
    return std::string(Name);
  }
  if (Only_If_No_Suffix) {
    size_t Start = 0;
    for (size_t J = Name.size(); J > 0; --J) {
      if (Is_Separator_Character(Name[J - 1])) {
        Start = J;
        break;
      }
    }
    if (Name.find('.', Start) != std::string_view::npos) {
      return std::string(Name);
    }
  }
  // The name must be longer than the suffix, so a name equal to it, such as ".exe", still gets the
  // suffix added.
  if (Name.size() > Suffix.size() &&
      Same_File_Name(Name.substr(Name.size() - Suffix.size()), Suffix)) {
    return std::string(Name);
  }
  return std::string(Name) + std::string(Suffix);
}

Name_Id With_Executable_Suffix(Name_Id Name, bool Only_If_No_Suffix) {
  const std::string Text = Namet::Name_Text(Name);
  const std::string Result = With_Executable_Suffix_Text(Text, Only_If_No_Suffix);
  // Returns the same name when nothing was added, so no name is entered.
  return Result == Text ? Name : Namet::Find_Or_Add_Name_Of_Text(Result);
}

// The scan starts one character before the end, so a trailing separator is kept: "dir/file" gives
// "file", "a/b/" gives "b/", and a name without a separator comes back unchanged.
Name_Id Without_Directory(Name_Id Name) {
  const std::string Text = Namet::Name_Text(Name);
  for (size_t J = Text.size() >= 1 ? Text.size() - 1 : 0; J > 0; --J) {
    if (Is_Separator_Character(Text[J - 1])) {
      return Namet::Find_Or_Add_Name_Of_Text(std::string_view(Text).substr(J));
    }
  }
  return Name;
}

// A dot at the first position is not a suffix: ".profile" stays as it is, and "a.b.c" gives "a.b".
Name_Id Without_Suffix(Name_Id Name) {
  const std::string Text = Namet::Name_Text(Name);
  for (size_t J = Text.size(); J >= 2; --J) {
    if (Text[J - 1] == '.') {
      return Namet::Add_Unhashed_Name_Of_Text(std::string_view(Text).substr(0, J - 1));
    }
  }
  return Name;
}

// Keeps the trailing separator: "a/b/c" gives "a/b/", and a name without any separator gives "."
// followed by the separator.
Name_Id Directory_Part(Name_Id Name) {
  const std::string Text = Namet::Name_Text(Name);
  for (size_t J = Text.size(); J > 0; --J) {
    if (Is_Separator_Character(Text[J - 1])) {
      return Namet::Find_Or_Add_Name_Of_Text(std::string_view(Text).substr(0, J));
    }
  }
  return Namet::Find_Or_Add_Name_Of_Text(std::string(".") + Directory_Separator);
}

// The suffix must be exactly four characters, checked by VURL_CHECK.
Name_Id Append_Four_Char_Suffix(Name_Id Name, std::string_view Suffix) {
  VURL_CHECK(Suffix.size() == 4, "osint");
  return Namet::Find_Or_Add_Name_Of_Text(Namet::Name_Text(Name) + std::string(Suffix));
}

// With case-sensitive file names only the exact comparison runs.
bool Same_File_Name(std::string_view Left, std::string_view Right) {
  if (Case_Sensitive_File_Names) {
    return Left == Right;
  }
  std::string L(Left);
  std::string R(Right);
  To_Lower(L);
  To_Lower(R);
  return L == R;
}

bool File_Names_Case_Sensitive() {
  return Case_Sensitive_File_Names;
}

void Fold_File_Name_Case(std::string& Name) {
  if (!Case_Sensitive_File_Names) {
    To_Lower(Name);
  }
}

void Fold_Variable_Name_Case(std::string& Name) {
  if (!Env_Vars_Case_Sensitive) {
    To_Lower(Name);
  }
}

// For Library "foo" the option is "-lfoo-" followed by the version suffix.
std::string Shared_Library_Link_Option(std::string_view Library) {
  return "-l" + std::string(Library) + "-" + std::string(Sdefault::Version_Suffix());
}

std::string_view Preprocessed_Suffix() {
  return ".prep";
}

// The name must end in ".ali"; a fresh record makes the system be asked again, and a file that
// cannot be written, or does not exist, counts as read-only.
bool Library_File_Is_Read_Only(Name_Id Name) {
  const std::string Text = Namet::Name_Text(Name);
  VURL_CHECK(Text.ends_with(".ali"), "osint");
  File_Attributes Attr = Unknown_Attributes;
  return !Attr_Is_Writable(Text.c_str(), Attr);
}

// ---------------------------------------------------------------------------
// Output files

namespace {

// The name comes from the shared name buffer and the file is created with mode 0666 as the
// process's umask allows; failing to open stops the run, and success records both the name and the
// descriptor.
int Open_Output_File(int Flags) {
  const std::string Name(Namet::Shared_Name_Buffer.Text());
  const int FD = open(Name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | Flags, 0666);
  if (FD < 0) {
    Stop_With_Error("Cannot create: " + Name);
  }
  Output_File_Name = Namet::Add_Unhashed_Name_Of_Text(Name);
  Output_Descriptor = FD;
  return FD;
}

} // namespace

int Create_Output_File(File_Mode Mode) {
  return Open_Output_File(O_TRUNC);
}

int Append_Output_File(File_Mode Mode) {
  return Open_Output_File(O_APPEND);
}

// Only the descriptor changes; Output_File still gives the last file created.
void Set_Output_FD(int FD) {
  Output_Descriptor = FD;
}

int Output_FD() {
  return Output_Descriptor;
}

// A short or failed write is reported as a full disk.
void Write_Output_Bytes(const void* Data, size_t Count) {
  if (!Output::Write_All(Output_Descriptor, static_cast<const char*>(Data), Count)) {
    Report_Disk_Full();
  }
}

// The line and its LF go out in one write.
void Write_Output_Line(std::string_view Text) {
  std::string Line(Text);
  Line.push_back('\n');
  Write_Output_Bytes(Line.data(), Line.size());
}

} // namespace Osint
