// State and helpers that the parts of Osint's body share; not for clients.
#pragma once

#include "core/osint.h"
#include "core/types.h"

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Osint::Detail {

// An array that grows at its end in chunks of Chunk_Size elements that
// never move: growing copies nothing, and an element stays where it is.
// The elements of a new chunk are not initialized; each is assigned when
// it is added.
template <typename Element, size_t Chunk_Size> class Chunked_Array {
  static_assert(std::is_trivially_copyable_v<Element>);

public:
  size_t size() const { return Count; }
  Element& operator[](size_t J) { return Chunks[J / Chunk_Size][J % Chunk_Size]; }
  void push_back(const Element& Value) {
    if (Count % Chunk_Size == 0) {
      Chunks.push_back(std::make_unique_for_overwrite<Element[]>(Chunk_Size));
    }
    (*this)[Count++] = Value;
  }
  void clear() {
    Chunks.clear();
    Count = 0;
  }

private:
  std::vector<std::unique_ptr<Element[]>> Chunks;
  size_t Count = 0;
};

// Forgets the executable prefix and the cached run-time directory, so that
// they are computed again from the recorded command line.
void Reset_Relocation();

// Start-up of the lookup state (located-file cache, current files, loaded
// source names) and of the two search tables.
void Initialize_Lookup();
void Initialize_Search_Tables();

// The command-line file list: emptied; the file at a 1-based position; the
// position of the next file, advanced.
void Reset_Command_Line_Files();
const std::string& Command_Line_File(int32_t Position);
int32_t Take_Next_Command_Line_File();

// Entry 0 (the primary directory) of the source or library table becomes
// Dir, as given.
void Set_Primary_Source_Directory(std::string_view Dir);
void Set_Primary_Library_Directory(std::string_view Dir);

// The file's modification time (-1 when it cannot be examined), through
// its attributes record.
int64_t File_Time(const char* Path, File_Attributes& Attr);

// The raw search tables: entry 0 is the primary directory.
std::string_view Source_Directory_Entry(int32_t Index);
std::string_view Library_Directory_Entry(int32_t Index);
int32_t Last_Source_Directory();
int32_t Last_Library_Directory();

// The library information file name of a source (its suffix replaced,
// "~Index" added for a unit of a multi-unit source), and the object file
// name of a library information file; the text forms of
// Library_Info_Name_For and Object_Name_For_Library_Info.
std::string Library_Info_Text_For(std::string_view Source, int32_t Index);
std::string Object_Text_For_Library_Info(std::string_view Library_Info);

// The system's answers about a file, through what read-ahead learnt while
// it runs: the status fields of Attr that one stat call gives, and whether
// the running program may write the file.
void Examine_File_Status(const char* Path, File_Attributes& Attr);
bool Has_Write_Access(const char* Path);

// The text of a library information file that read-ahead read, with its
// end mark, taken once: it stays read-ahead's, valid until read-ahead
// stops, and the caller copies what it keeps. False when there is none,
// and then no worker reads it any more.
bool Take_Text_Read_Ahead(const std::string& Path, const char*& Text, int64_t& Length);

// Lets read-ahead follow the with lines of a library information text that
// the caller read itself.
void Follow_Text_Read(const char* Text, int64_t Length);

// The name of the current output file (No_Name before one is created).
Types::Name_Id Output_File();

} // namespace Osint::Detail
