#include "core/capture.h"
#include "libinfo/ali.h"
#include "make_support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Test_Support::Scratch_Directory;

std::string Dependency(const std::string& Source) {
  return "D " + Source + " 20240131120000 0a1b2c3d\n";
}

// Names of 30 and 37 characters: after the object "main.o :" the first
// ends at column 38, the second exactly at the width of 76.
const std::string Name_30 = std::string(26, 'a') + ".adb";
const std::string Name_37 = std::string(33, 'b') + ".ads";

class Dependency_Listing : public ::testing::Test {
protected:
  void SetUp() override {
    ALI::Initialize();
    Scratch.Write("src/main.adb");
    Scratch.Write("src/pkg.ads");
    Scratch.Write("lib/main.ali");
    Osint::Append_Source_Directory(Scratch / "src");
    Osint::Append_Library_Directory(Scratch / "lib");
    Read("main.ali", "V \"zek\"\nM P W=b\nP\nRN\nU main%b main.adb\n" + Dependency("main.adb") +
                         Dependency(Name_30) + Dependency(Name_37) + Dependency("s-stalib.ads") +
                         Dependency("gone.ads"));
    Read("pkg.ali", "V \"zek\"\nP\nRN\nU pkg%s pkg.ads\n" + Dependency("pkg.ads"));
  }

  static void Read(const std::string& File, const std::string& Text) {
    const std::string Ended = Text + '\x1a';
    ASSERT_NE(ALI::Scan_ALI(Namet::Find_Or_Add_Name_Of_Text(File), Ended, false, "X", false, false),
              ALI::No_Library_Info);
  }

  static std::string Listing() {
    Test_Support::Output_Capture Capture;
    Make::Write_Dependency_Listing();
    return Capture.Text();
  }

  Test_Support::Make_Run Run;
  Scratch_Directory Scratch;
};

TEST_F(Dependency_Listing, QuietListsTheSourcesAsRecorded) {
  Opt::Quiet_Output = true;
  EXPECT_EQ(Listing(), "main.o : main.adb " + Name_30 + " \\\n " + Name_37 + " gone.ads\n" +
                           "pkg.o : pkg.ads\n");

  // With "-a" the run-time sources are listed too; a name that ends exactly
  // at the width stays on its line.
  Opt::Consider_All_Files = true;
  EXPECT_EQ(Listing(), "main.o : main.adb " + Name_30 + " \\\n " + Name_37 +
                           " s-stalib.ads gone.ads\n" + "pkg.o : pkg.ads\n");
}

TEST_F(Dependency_Listing, TheWidthRuleCountsEachName) {
  Opt::Quiet_Output = true;
  ALI::Reset_Library_Tables();
  Read("main.ali", "V \"zek\"\nP\nRN\nU main%b main.adb\n" + Dependency(Name_30) +
                       Dependency(Name_37) + Dependency(Name_30));
  // 8 + 30 = 38, then 39 + 37 = 76: still on the line; the third goes on.
  EXPECT_EQ(Listing(), "main.o : " + Name_30 + " " + Name_37 + " \\\n " + Name_30 + "\n");
}

TEST_F(Dependency_Listing, SourcesFoundAreListedWithTheirDirectory) {
  // The line breaks below hold for a scratch directory of up to 24
  // characters.
  ASSERT_LE(Scratch.Path.size(), 24u);
  EXPECT_EQ(Listing(), "main.o : " + Scratch / "src/main.adb" + " " + Name_30 + " \\\n " + Name_37 +
                           " gone.ads\n" + "pkg.o : " + Scratch / "src/pkg.ads" + "\n");
}

TEST_F(Dependency_Listing, InPlaceTheObjectIsNamedWhereTheFileWasFound) {
  Opt::Quiet_Output = true;
  Opt::In_Place_Mode = true;
  const std::string Text = Listing();
  EXPECT_EQ(Text.substr(0, Text.find(" : ")), Scratch / "lib/main.o");
  EXPECT_NE(Text.find("\npkg.o : pkg.ads\n"), std::string::npos);
}

} // namespace
