// Osint: file attributes, asked of the system once per path and kept in the
// caller's record.
#include "core/osint-internal.h"
#include "core/osint.h"

#include <sys/stat.h>
#include <unistd.h>

namespace Osint {

namespace {

constexpr uint8_t Unknown = 127;

static_assert(sizeof(File_Attributes) <= 32, "a file's attributes must fit in 32 bytes");

// Fills the fields that one stat call gives, when they are not known yet.
void Fill_Status(const char* Path, File_Attributes& Attr) {
  if (Attr.Exists != Unknown) {
    return;
  }
  Detail::Examine_File_Status(Path, Attr);
}

uint8_t Access_Bit(const char* Path, uint8_t& Field, int Mode) {
  if (Field == Unknown) {
    Field = access(Path, Mode) == 0 ? 1 : 0;
  }
  return Field;
}

} // namespace

namespace Detail {

int64_t File_Time(const char* Path, File_Attributes& Attr) {
  Fill_Status(Path, Attr);
  return Attr.Exists == 1 ? Attr.Timestamp : Invalid_Time;
}

} // namespace Detail

bool Is_Directory(const char* Path, File_Attributes& Attr) {
  Fill_Status(Path, Attr);
  return Attr.Directory == 1;
}

bool Is_Regular_File(const char* Path, File_Attributes& Attr) {
  Fill_Status(Path, Attr);
  return Attr.Regular == 1;
}

bool Is_Readable_File(const char* Path, File_Attributes& Attr) {
  return Access_Bit(Path, Attr.Readable, R_OK) == 1;
}

bool Is_Executable_File(const char* Path, File_Attributes& Attr) {
  return Access_Bit(Path, Attr.Executable, X_OK) == 1 && Is_Regular_File(Path, Attr);
}

bool Is_Symbolic_Link(const char* Path, File_Attributes& Attr) {
  if (Attr.Symbolic_Link == Unknown) {
    struct stat Info;
    Attr.Symbolic_Link = lstat(Path, &Info) == 0 && S_ISLNK(Info.st_mode) ? 1 : 0;
  }
  return Attr.Symbolic_Link == 1;
}

bool Attr_Is_Writable(const char* Path, File_Attributes& Attr) {
  if (Attr.Writable == Unknown) {
    // The system grants a privileged user write access to any file; a file
    // without any write permission still counts as read-only then.
    Attr.Writable = 0;
    if (Detail::Has_Write_Access(Path)) {
      Fill_Status(Path, Attr);
      Attr.Writable = Attr.Write_Permission == 1 ? 1 : 0;
    }
  }
  return Attr.Writable == 1;
}

int64_t File_Length(const char* Path, File_Attributes& Attr) {
  Fill_Status(Path, Attr);
  return Attr.File_Length;
}

} // namespace Osint
