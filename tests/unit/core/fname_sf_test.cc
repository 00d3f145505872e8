#include "core/csets.h"
#include "core/fmap.h"
#include "core/fname-sf.h"
#include "core/fname-uf.h"
#include "core/namet.h"
#include "core/sfn_scan.h"
#include "osint_support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Test_Support::Name;
using Test_Support::Osint_Run;
using Test_Support::Scoped_Directory_Change;
using Test_Support::Scratch_Directory;
using Test_Support::Text;

class Fname_Sf_Test : public ::testing::Test {
protected:
  Fname_Sf_Test() : Here(Work.Path) {
    Csets::Initialize();
    Fmap::Initialize();
    Fname::Uf::Initialize();
  }

  static std::string File(const char* Unit) {
    return Text(Fname::Uf::File_Name_Of_Unit(Name(Unit), false, false));
  }

  Scratch_Directory Work;
  Scoped_Directory_Change Here;
  Osint_Run Run;
};

TEST_F(Fname_Sf_Test, MissingFileAddsNothing) {
  Fname::Sf::Read_Naming_Pragmas();
  EXPECT_EQ(Fname::Uf::SFN_Table.Last(), -1);
  // Without the file the explicit table stays empty, with Last at -1, and only the two default
  // patterns are present.
  EXPECT_EQ(Fname::Uf::SFN_Patterns.Last(), 2);
  EXPECT_EQ(File("pkg.child%s"), "pkg-child.ads");
}

TEST_F(Fname_Sf_Test, PragmasFillTheNamingScheme) {
  Work.Write("vurl.adc",
             "pragma Restrictions (No_Tasking);\n"
             "pragma Source_File_Name (My.Pkg, Spec_File_Name => \"My_Pkg.SPEC\");\n"
             "pragma Source_File_Name (Unit_Name_Helper, Body_File_Name => \"helper.txt\",\n"
             "                         Index => 2);\n"
             "pragma Source_File_Name (Spec_File_Name => \"*.Spec\", Casing => Uppercase,\n"
             "                         Dot_Replacement => \"__\");\n"
             "pragma Source_File_Name (Body_File_Name => \"*.body\", Casing => MixedCase);\n"
             "pragma Source_File_Name (Subunit_File_Name => \"*.sep\");\n");
  Fname::Sf::Read_Naming_Pragmas();
  EXPECT_EQ(File("my.pkg%s"), "My_Pkg.SPEC");
  EXPECT_EQ(File("unit_name_helper%b"), "helper.txt");
  EXPECT_EQ(Fname::Uf::Unit_Index_Of(Name("unit_name_helper%b")), 2);
  EXPECT_EQ(File("a.b%s"), "A__B.Spec");
  EXPECT_EQ(File("a.b%b"), "A.B.body");
  EXPECT_EQ(Text(Fname::Uf::File_Name_Of_Unit(Name("a.b%b"), true, false)), "a.b.sep");
}

TEST_F(Fname_Sf_Test, ErrorsPropagateAndEarlierPragmasStay) {
  Work.Write("vurl.adc", "pragma Source_File_Name (P, Spec_File_Name => \"p.txt\");\r\n"
                         "with Q;\r\n");
  try {
    Fname::Sf::Read_Naming_Pragmas();
    ADD_FAILURE() << "no syntax error";
  } catch (const SFN_Scan::Syntax_Error_In_Vurl_Adc& E) {
    EXPECT_STREQ(E.what(), "vurl.adc:2:1: non pragma encountered");
  }
  EXPECT_EQ(File("p%s"), "p.txt");
}

} // namespace
