// Osint: time stamps of files, with the SOURCE_DATE_EPOCH clamp.
#include "core/namet.h"
#include "core/osint-internal.h"
#include "core/osint.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace Osint {

namespace {

// No file is seen as newer than this moment (-1: no clamp).
Os_Time Epoch_Clamp = Invalid_Time;

Os_Time Clamp(Os_Time T) {
  if (Epoch_Clamp != Invalid_Time && T != Invalid_Time && T > Epoch_Clamp) {
    return Epoch_Clamp;
  }
  return T;
}

} // namespace

void Read_Source_Date_Epoch() {
  Epoch_Clamp = Invalid_Time;
  const char* Value = std::getenv("SOURCE_DATE_EPOCH");
  if (Value == nullptr || Value[0] == '\0') {
    return;
  }
  int64_t Accumulated = 0;
  for (const char* P = Value; *P != '\0'; ++P) {
    if (*P < '0' || *P > '9') {
      return;
    }
    const int64_t Digit = *P - '0';
    if (Accumulated > (INT64_MAX - Digit) / 10) {
      return;
    }
    Accumulated = Accumulated * 10 + Digit;
  }
  Epoch_Clamp = Accumulated;
}

Os_Time Source_Date_Epoch() {
  return Epoch_Clamp;
}

Time_Stamp Os_Time_To_Stamp(Os_Time T) {
  if (T == Invalid_Time) {
    return Types::Empty_Time_Stamp;
  }
  // File times on this host keep odd seconds: no rounding to even ones.
  const time_t Seconds = static_cast<time_t>(T);
  struct tm Fields;
  if (gmtime_r(&Seconds, &Fields) == nullptr) {
    return Types::Empty_Time_Stamp;
  }
  return Types::Build_Stamp(Fields.tm_year + 1900, Fields.tm_mon + 1, Fields.tm_mday,
                            Fields.tm_hour, Fields.tm_min, Fields.tm_sec);
}

Os_Time Clamped_File_Time(const char* Path, File_Attributes& Attr) {
  return Clamp(Detail::File_Time(Path, Attr));
}

Time_Stamp Stamp_Of_File(Name_Id Name) {
  File_Attributes Attr = Unknown_Attributes;
  return Os_Time_To_Stamp(Clamped_File_Time(Namet::Name_Text(Name).c_str(), Attr));
}

Time_Stamp Stamp_Or_Blank(Name_Id Name) {
  if (Name == Types::No_Name) {
    return Types::Empty_Time_Stamp;
  }
  return Stamp_Of_File(Name);
}

Time_Stamp Stamp_Of_File_With_Attributes(Name_Id Name, File_Attributes& Attr) {
  if (Name == Types::No_Name) {
    return Types::Empty_Time_Stamp;
  }
  return Os_Time_To_Stamp(Clamped_File_Time(Namet::Name_Text(Name).c_str(), Attr));
}

Time_Stamp Stamp_Of_Source(Name_Id Name) {
  File_Attributes Attr = Unknown_Attributes;
  const Name_Id Found = Search_File_Cached(Name, SOURCE, Attr);
  return Stamp_Of_File_With_Attributes(Found, Attr);
}

} // namespace Osint
