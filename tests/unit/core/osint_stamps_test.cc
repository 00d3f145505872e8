/*
 * Tests the 14-character YYYYMMDDhhmmss time stamps: how they are built from file modification
 * times, how SOURCE_DATE_EPOCH is parsed and caps them, how stamped sources are found on the
 * source path, and how the calendar conversion agrees with gmtime_r. Source_Date_Epoch returns the
 * value cached by the last Read_Source_Date_Epoch, so each case re-reads it after changing the
 * environment. An epoch of -1 means no clamp. A time of -1, or a missing file, gives 14 blanks.
 * Osint_Run gives each test fresh Namet and Osint state with SOURCE_DATE_EPOCH unset.
 */
#include "core/osint.h"
#include "osint_support.h"

#include <ctime>
#include <gtest/gtest.h>
#include <string>
#include <sys/time.h>
#include <vector>

namespace {

using Test_Support::Name;
using Test_Support::Osint_Run;
using Test_Support::Scoped_Directory_Change;
using Test_Support::Scoped_Env;
using Test_Support::Scratch_Directory;

TEST(Osint_Stamps, SourceDateEpochMustBeADecimalNumber) {
  Osint_Run Run;
  struct Case {
    std::optional<std::string> Value;
    Osint::Os_Time Clamp;
  };
  // Only plain unsigned decimal digits that fit in int64 are accepted, leading zeros included
  // ("0009" is 9). Signs, spaces, fractions, trailing letters, the empty string and INT64_MAX + 1
  // all give -1.
  const Case Cases[] = {
      {std::nullopt, -1},
      {"", -1},
      {"0", 0},
      {"1700000000", 1'700'000'000},
      {" 1700000000", -1},
      {"1700000000 ", -1},
      {"+1700000000", -1},
      {"-1", -1},
      {"1.5", -1},
      {"17x", -1},
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775808", -1},
      {"12345678901234567890", -1},
      {"0009", 9},
  };
  for (const Case& C : Cases) {
    // Each Scoped_Env restores the variable at the end of its iteration, so one case never sees
    // another's value.
    Scoped_Env Epoch("SOURCE_DATE_EPOCH", C.Value);
    Osint::Read_Source_Date_Epoch();
    EXPECT_EQ(Osint::Source_Date_Epoch(), C.Clamp) << C.Value.value_or("<unset>");
  }
}

TEST(Osint_Stamps, FileTimesAreClampedToTheEpoch) {
  Osint_Run Run;
  Scratch_Directory Dir;
  Scoped_Directory_Change Here(Dir.Path);
  const std::string Old = Dir.Write("old.adb");
  const std::string New = Dir.Write("new.adb");
  // utimes takes the access time, then the modification time; both are set to the same value.
  const struct timeval Old_Time[2] = {{1'600'000'000, 0}, {1'600'000'000, 0}};
  const struct timeval New_Time[2] = {{1'800'000'001, 0}, {1'800'000'001, 0}};
  ASSERT_EQ(utimes(Old.c_str(), Old_Time), 0);
  ASSERT_EQ(utimes(New.c_str(), New_Time), 0);

  struct Case {
    std::optional<std::string> Epoch;
    std::string Old_Stamp;
    std::string New_Stamp;
  };
  // Traced: epoch 1700000000 leaves the old file (1600000000) alone and lowers the new one
  // (1800000001) to 20231114221320. Epoch 0 lowers both to 1970. INT64_MAX and "bad" clamp
  // nothing.
  const Case Cases[] = {
      {std::nullopt, "20200913122640", "20270115080001"},
      {"1700000000", "20200913122640", "20231114221320"},
      {"0", "19700101000000", "19700101000000"},
      {"9223372036854775807", "20200913122640", "20270115080001"},
      {"bad", "20200913122640", "20270115080001"},
  };
  const std::string Blank(14, ' ');
  for (const Case& C : Cases) {
    Scoped_Env Epoch("SOURCE_DATE_EPOCH", C.Epoch);
    Osint::Read_Source_Date_Epoch();
    const std::string Which = C.Epoch.value_or("<unset>");
    // The relative name is resolved against the scratch directory made current above; the absolute
    // New path is checked as well.
    EXPECT_EQ(Osint::Stamp_Of_File(Name("old.adb")).View(), C.Old_Stamp) << Which;
    EXPECT_EQ(Osint::Stamp_Of_File(Name(New)).View(), C.New_Stamp) << Which;
    Osint::File_Attributes Attr = Osint::Unknown_Attributes;
    EXPECT_EQ(Osint::Stamp_Of_File_With_Attributes(Name("new.adb"), Attr).View(), C.New_Stamp);
    // A missing file has no time, whatever the epoch.
    EXPECT_EQ(Osint::Stamp_Of_File(Name("missing.adb")).View(), Blank) << Which;
    // No_Name gives the blank stamp rather than failing.
    EXPECT_EQ(Osint::Stamp_Or_Blank(Types::No_Name).View(), Blank) << Which;
  }
}

TEST(Osint_Stamps, SourceStampsComeFromTheSourcePath) {
  Osint_Run Run;
  Scratch_Directory Dir;
  const std::string Source = Dir.Write("src/s.adb");
  const struct timeval Time[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
  ASSERT_EQ(utimes(Source.c_str(), Time), 0);
  // s.adb is not in the current directory, so it can be found only through this appended source
  // directory.
  Osint::Append_Source_Directory(Dir / "src");
  EXPECT_EQ(Osint::Stamp_Of_Source(Name("s.adb")).View(), "20010909014640");
  // A source found nowhere yields Empty_Time_Stamp.
  EXPECT_EQ(Osint::Stamp_Of_Source(Name("t.adb")), Types::Empty_Time_Stamp);

  // The first source of the name with the stamp.
  Dir.Write("other/s.adb");
  // other/s.adb carries the current time and comes later in the path, so a match can only be the
  // 2001 file.
  Osint::Append_Source_Directory(Dir / "other");
  // A stamp one second after the file's still finds it, while one twenty seconds after, below,
  // finds nothing.
  EXPECT_EQ(Namet::Name_Text(
                Osint::Find_Source_With_Stamp(Name("s.adb"), Types::Stamp_Of("20010909014641"))),
            Source);
  EXPECT_EQ(Osint::Find_Source_With_Stamp(Name("s.adb"), Types::Stamp_Of("20010909014700")),
            Types::No_Name);
}

TEST(Osint_Stamps, StampOfTimes) {
  struct Case {
    Osint::Os_Time Time;
    std::string Stamp;
  };
  // Repeated and interleaved times, some 16 and 256 seconds apart, check that a conversion does
  // not depend on the calls made before it.
  const Case Cases[] = {
      {-1, std::string(14, ' ')},
      {0, "19700101000000"},
      {951'782'400, "20000229000000"},
      {1'700'000'001, "20231114221321"},
      // Again, after other times and between them.
      {1'700'000'001, "20231114221321"},
      {0, "19700101000000"},
      {1'700'000'000, "20231114221320"},
      {-1, std::string(14, ' ')},
      {1'700'000'000, "20231114221320"},
      // Times a multiple of 16 and of 256 seconds apart.
      {1'700'000'016, "20231114221336"},
      {1'700'000'256, "20231114221736"},
      {1'700'000'000, "20231114221320"},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Osint::Os_Time_To_Stamp(C.Time).View(), C.Stamp) << C.Time;
  }
}

// The calendar arithmetic agrees with the C library's UTC conversion from
// the epoch to the end of 9999, leap days and century years included.
TEST(Osint_Stamps, StampsAgreeWithTheCLibrary) {
  // Pairs one second apart straddle boundaries, and negative times are included as well.
  std::vector<Osint::Os_Time> Times = {68'255'999,     68'256'000,      951'868'799,
                                       951'868'800,    4'107'542'399,   4'107'542'400,
                                       4'107'628'800,  253'402'300'799, 253'402'300'800,
                                       13'569'465'600, -86'400,         -1'000'000'000};
  // The loop adds about 32,600 samples, spread evenly from the epoch up to the end of 9999.
  for (Osint::Os_Time T = 0; T < 253'402'300'800; T += 7'777'777) {
    Times.push_back(T);
  }
  for (const Osint::Os_Time T : Times) {
    const time_t Seconds = static_cast<time_t>(T);
    struct tm Fields;
    // A time that gmtime_r cannot convert stops the test instead of comparing uninitialised
    // fields.
    ASSERT_NE(gmtime_r(&Seconds, &Fields), nullptr);
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted before the stamp is built.
    EXPECT_EQ(Osint::Os_Time_To_Stamp(T),
              Types::Build_Stamp(Fields.tm_year + 1900, Fields.tm_mon + 1, Fields.tm_mday,
                                 Fields.tm_hour, Fields.tm_min, Fields.tm_sec))
        << T;
  }
}

} // namespace
