/*
 * Checks the text predicates that tell predefined, renaming, vurl and internal file names apart by
 * name alone.
 */
#include "core/fname.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Fname, PredefinedAndInternalFileNames) {
  struct Case {
    std::string Name;
    bool Predefined;             // renamings included
    bool Predefined_Without_Ren; // renamings excluded
    bool Vurl;
  };
  const Case Cases[] = {
      {"a-strunb.ads", true, true, false},  {"system.ads", true, true, false},
      {"system.ali", true, true, false},    {"interfac.ads", true, true, false},
      {"ada.ads", true, true, false},       {"s-a-very-long-name.adb", true, true, false},
      {"i-c.ali", true, true, false},       {"text_io.ads", true, false, false},
      {"calendar.adb", true, false, false}, {"a-very_long_name.ads", false, false, false},
      {"system.h", false, false, false},    {"a-strunb.c", false, false, false},
      {"foo.ads", false, false, false},     {"g-os_lib.ads", false, false, true},
      {"vurl.ads", false, false, true},     {"vurl.adc", false, false, false},
      {"vurlx.ads", false, false, false},   {".ads", false, false, false},
  };
  for (const Case& C : Cases) {
    // The second argument decides whether renaming files such as "text_io.ads" and "calendar.adb"
    // count as predefined.
    EXPECT_EQ(Fname::Is_Predefined_File_Text(C.Name, true), C.Predefined) << C.Name;
    EXPECT_EQ(Fname::Is_Predefined_File_Text(C.Name, false), C.Predefined_Without_Ren) << C.Name;
    EXPECT_EQ(Fname::Is_Vurl_File_Text(C.Name), C.Vurl) << C.Name;
    // In every case, internal with renamings included means predefined or vurl.
    EXPECT_EQ(Fname::Is_Internal_File_Text(C.Name, true), C.Predefined || C.Vurl) << C.Name;
  }
}

// The two rejected cases lie outside 8 to 12 characters: "calenda" has 7 and "unchdeal.ads1" has
// 13.
TEST(Fname, RenamingFilesAreEightToTwelveCharacters) {
  struct Case {
    std::string Name;
    bool Renaming;
  };
  const Case Cases[] = {
      {"text_io.", true},       {"text_io.ads", true},  {"sequenio.adb", true},
      {"unchdeal.ads1", false}, {"calenda", false},     {"ioexcept", true},
      {"machcodex.ad", true},   {"directio.ads", true}, {"unchconv", true},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Fname::Is_Renaming_File_Text(C.Name), C.Renaming) << C.Name;
  }
}

} // namespace
