// Osint: time stamps of files, with the SOURCE_DATE_EPOCH clamp.
#include "core/namet.h"
#include "core/osint-internal.h"
#include "core/osint.h"

#include <array>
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

// 9999-12-31 23:59:59 UTC, the last moment a stamp holds.
constexpr Os_Time Last_Second_Of_9999 = 253'402'300'799;

// The UTC stamp of T seconds after the epoch (0 <= T, up to the end of
// 9999), by the proleptic Gregorian calendar: what gmtime gives, without
// its locking.
Time_Stamp Stamp_Of_Seconds(Os_Time T) {
  const int64_t Days = T / 86'400;
  const int64_t Second_Of_Day = T % 86'400;
  // Days counted from 0000-03-01, in eras of 400 years (146,097 days).
  const int64_t Z = Days + 719'468;
  const int64_t Era = Z / 146'097;
  const int64_t Day_Of_Era = Z - Era * 146'097;
  const int64_t Year_Of_Era =
      (Day_Of_Era - Day_Of_Era / 1'460 + Day_Of_Era / 36'524 - Day_Of_Era / 146'096) / 365;
  const int64_t Day_Of_Year =
      Day_Of_Era - (365 * Year_Of_Era + Year_Of_Era / 4 - Year_Of_Era / 100);
  const int64_t March_Month = (5 * Day_Of_Year + 2) / 153; // 0 is March
  const int64_t Day = Day_Of_Year - (153 * March_Month + 2) / 5 + 1;
  const int64_t Month = March_Month < 10 ? March_Month + 3 : March_Month - 9;
  const int64_t Year = Year_Of_Era + Era * 400 + (Month <= 2 ? 1 : 0);
  return Types::Build_Stamp(static_cast<int32_t>(Year), static_cast<int32_t>(Month),
                            static_cast<int32_t>(Day), static_cast<int32_t>(Second_Of_Day / 3'600),
                            static_cast<int32_t>(Second_Of_Day / 60 % 60),
                            static_cast<int32_t>(Second_Of_Day % 60));
}

// Times converted lately and their stamps, by the time's last bits: files
// written together, as a build writes them, share their second, and a
// check asks for the times of sources, library files and objects in turn.
struct Converted {
  Os_Time Time = Invalid_Time;
  Time_Stamp Stamp = Types::Empty_Time_Stamp;
};
constexpr size_t Converted_Count = 16;
thread_local constinit std::array<Converted, Converted_Count> Recently_Converted{};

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
  if (T >= 0 && T <= Last_Second_Of_9999) {
    Converted& Slot = Recently_Converted[static_cast<size_t>(T) % Converted_Count];
    if (Slot.Time != T) {
      Slot = {T, Stamp_Of_Seconds(T)};
    }
    return Slot.Stamp;
  }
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
