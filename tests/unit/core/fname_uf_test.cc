/*
 * Checks Fname::Uf, which turns a unit name with a %s or %b suffix into a source file name. The
 * tests show the order: the Fmap mapping first, then explicit entries, then patterns, user
 * patterns ahead of the two defaults. When several patterns fit, the first whose file exists wins,
 * else the first of the unit's kind; with May_Fail a missing file gives No_Name, and a file found
 * by a pattern is recorded in the mapping. Several tests change global options, which the
 * destructor puts back.
 */
#include "core/casing.h"
#include "core/csets.h"
#include "core/debug.h"
#include "core/fmap.h"
#include "core/fname-uf.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/osint.h"
#include "osint_support.h"

#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Fname::Uf;
using Casing::ALL_LOWER_CASE;
using Casing::ALL_UPPER_CASE;
using Casing::MIXED_CASE;
using Test_Support::Name;
using Test_Support::Osint_Run;
using Test_Support::Scoped_Directory_Change;
using Test_Support::Scratch_Directory;
using Test_Support::Text;

class Fname_Uf_Test : public ::testing::Test {
protected:
  Fname_Uf_Test() : Here(Work.Path) {
    Csets::Initialize();
    Fmap::Initialize();
    Fname::Uf::Initialize();
  }
  ~Fname_Uf_Test() override {
    Debug::Debug_Flag_4 = false;
    Opt::Front_End_Operation = Opt::Front_End_Mode::GENERATE_CODE;
    Opt::Multiple_Unit_Index = 0;
  }

  static std::string File(const char* Unit, bool Subunit = false, bool May_Fail = false) {
    return Text(File_Name_Of_Unit(Name(Unit), Subunit, May_Fail));
  }

  Scratch_Directory Work;
  Scoped_Directory_Change Here;
  Osint_Run Run;
};

// Dots become '-', units of the predefined hierarchy get shortened names, and the Subunit flag
// alone does not change a default body name.
TEST_F(Fname_Uf_Test, DefaultNames) {
  const struct {
    const char* Unit;
    bool Subunit;
    const char* File;
  } Cases[] = {
      {"pkg.child%s", false, "pkg-child.ads"},
      {"pkg.child%b", false, "pkg-child.adb"},
      {"main%b", false, "main.adb"},
      {"p.q%b", true, "p-q.adb"},
      {"ada.text_io%s", false, "a-textio.ads"},
      {"ada.strings.unbounded%b", false, "a-strunb.adb"},
      {"system.arith_128%s", false, "s-arit128.ads"},
      {"interfaces.c.strings%b", false, "i-cstrin.adb"},
      {"vurl.os_lib%s", false, "g-os_lib.ads"},
      {"text_io%s", false, "text_io.ads"},
      {"a.b%s", false, "a~b.ads"},
      {"our_very_long_unit_name%s", false, "our_very_long_unit_name.ads"},
      {"Oadd%s", false, "_add_.ads"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Unit);
    EXPECT_EQ(File(C.Unit, C.Subunit), C.File);
  }

  // Debug_Flag_4 turns the shortening off: ada.text_io keeps its full name and a.c gives a plain
  // "a-c.adb".
  Debug::Debug_Flag_4 = true;
  EXPECT_EQ(File("ada.text_io%s"), "ada-text_io.ads");
  EXPECT_EQ(File("a.c%b"), "a-c.adb");
}

TEST_F(Fname_Uf_Test, MayFailGivesNoNameForAMissingFile) {
  // With nothing on disk May_Fail gives none; once the file exists it is returned and put in the
  // mapping.
  EXPECT_EQ(File("pkg.child%s", false, true), "<none>");
  Work.Write("pkg-child.ads");
  EXPECT_EQ(File("pkg.child%s", false, true), "pkg-child.ads");
  EXPECT_EQ(Text(Fmap::Mapped_File_Name(Name("pkg.child%s"))), "pkg-child.ads");
}

TEST_F(Fname_Uf_Test, UserPatternsComeBeforeTheDefaults) {
  Add_Pattern("*.1.ada", 's', ".", MIXED_CASE);
  Add_Pattern("*.2.ada", 'b', "__", ALL_UPPER_CASE);
  // Entries run from 1, so the user patterns sit at 1 and 2 and the defaults move to 3 and 4.
  ASSERT_EQ(SFN_Patterns.Last(), 4);
  const std::vector<std::string> Order = {"*.1.ada", "*.2.ada", "*.ads", "*.adb"};
  for (int32_t J = 1; J <= 4; ++J) {
    EXPECT_EQ(SFN_Patterns[J].Pattern_Text(), Order[static_cast<size_t>(J - 1)]);
  }

  // Nothing exists: the first candidate of the kind.
  EXPECT_EQ(File("pkg.child%s"), "Pkg.Child.1.ada");
  EXPECT_EQ(File("pkg.child%b"), "PKG__CHILD.2.ada");
  EXPECT_EQ(File("pkg.child%s", false, true), "<none>");
  // The language's units keep their lower case.
  EXPECT_EQ(File("ada.text_io%b"), "ada__text_io.2.ada");

  // Only the default file exists: it is found and recorded.
  Work.Write("other-unit.ads");
  EXPECT_EQ(File("other.unit%s"), "other-unit.ads");
  EXPECT_EQ(Text(Fmap::Mapped_File_Name(Name("other.unit%s"))), "other-unit.ads");
  // The recorded path is the bare file name, as found in the working directory.
  EXPECT_EQ(Text(Fmap::Mapped_Path_Name(Name("other-unit.ads"))), "other-unit.ads");
}

TEST_F(Fname_Uf_Test, DotReplacementAndCasing) {
  const struct {
    const char* Dot;
    Casing::Casing_Kind Casing;
    const char* File;
  } Cases[] = {
      {"__", ALL_LOWER_CASE, "a__b__c.x"},      {"", ALL_LOWER_CASE, "abc.x"},
      {".", ALL_LOWER_CASE, "a.b.c.x"},         {"-", ALL_UPPER_CASE, "A-B-C.x"},
      {"_dot_", MIXED_CASE, "A_dot_B_dot_C.x"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Dot);
    // Reset_Naming drops the previous case's pattern, so each case has one user pattern ahead of
    // the defaults.
    Reset_Naming();
    Add_Pattern("*.x", 's', C.Dot, C.Casing);
    EXPECT_EQ(File("a.b.c%s"), C.File);
  }
}

TEST_F(Fname_Uf_Test, SubunitsUseSubunitPatternsThenBodyPatterns) {
  Add_Pattern("*.sep", 'u', ".", ALL_LOWER_CASE);
  // With no file on disk the subunit pattern wins; once p-r.adb exists, the body default is taken
  // for p.r because its p.r.sep is absent.
  EXPECT_EQ(File("p.q%b", true), "p.q.sep");
  EXPECT_EQ(File("p.q%b", false), "p-q.adb");
  Work.Write("p-r.adb");
  EXPECT_EQ(File("p.r%b", true), "p-r.adb");
  EXPECT_EQ(File("p.s%b", true, true), "<none>");
}

TEST_F(Fname_Uf_Test, ExplicitEntriesWinOverPatternsAndFiles) {
  Work.Write("pkg.ads");
  // The explicit entry wins although pkg.ads exists, and with May_Fail it is returned though
  // Weird.TXT was never written.
  Add_Explicit_Entry(Name("pkg%s"), Name("Weird.TXT"), 0);
  EXPECT_EQ(File("pkg%s"), "Weird.TXT");
  EXPECT_EQ(File("pkg%s", false, true), "Weird.TXT");
  Add_Explicit_Entry(Name("pkg%s"), Name("later.txt"), 3);
  EXPECT_EQ(File("pkg%s"), "later.txt");
  EXPECT_EQ(Unit_Index_Of(Name("pkg%s")), 3);
  EXPECT_EQ(Unit_Index_Of(Name("other%s")), 0);

  // The mapping comes first of all.
  Fmap::Add_Mapping(Name("pkg%s"), Name("mapped.ads"), Name("/m/mapped.ads"));
  EXPECT_EQ(File("pkg%s"), "mapped.ads");
  // Compute_File_Name skips the mapping and gives the explicit entry.
  EXPECT_EQ(Text(Compute_File_Name(Name("pkg%s"), false, false)), "later.txt");

  Reset_Naming();
  // Reset_Naming drops explicit entries, so the default name and index 0 return.
  EXPECT_EQ(Text(Compute_File_Name(Name("pkg%s"), false, false)), "pkg.ads");
  EXPECT_EQ(Unit_Index_Of(Name("pkg%s")), 0);
}

TEST_F(Fname_Uf_Test, FrozenEntriesCannotGrow) {
  Add_Explicit_Entry(Name("a%s"), Name("a.txt"), 0);
  Freeze_Explicit_Entries();
  EXPECT_EQ(File("a%s"), "a.txt");
  // After the freeze an add throws Assertion_Failure until Reset_Naming lifts it.
  EXPECT_THROW(Add_Explicit_Entry(Name("b%s"), Name("b.txt"), 0), Types::Assertion_Failure);
  Reset_Naming();
  Add_Explicit_Entry(Name("b%s"), Name("b.txt"), 0);
  EXPECT_EQ(File("b%s"), "b.txt");
}

TEST_F(Fname_Uf_Test, ExistenceTestGoesThroughTheLookupCache) {
  Osint::Set_File_Cache_Enabled(true);
  // A miss is not remembered: the file is found once it exists.
  EXPECT_EQ(Text(Compute_File_Name(Name("c.d%s"), false, true)), "<none>");
  Work.Write("c-d.ads");
  EXPECT_EQ(Text(Compute_File_Name(Name("c.d%s"), false, true)), "c-d.ads");

  // A hit is remembered: once the lookup has found e-f.ads, the naming
  // scheme asks the file system nothing more about it.
  Work.Write("e-f.ads");
  EXPECT_EQ(Text(Osint::Locate_Source_File(Name("e-f.ads"))), "e-f.ads");
  unlink((Work / "e-f.ads").c_str());
  EXPECT_EQ(Text(Compute_File_Name(Name("e.f%s"), false, true)), "e-f.ads");
  // The cache is global, so it is switched off again for the tests that follow.
  Osint::Set_File_Cache_Enabled(false);
}

TEST_F(Fname_Uf_Test, BodyAndSpecOfAnExpandedName) {
  EXPECT_EQ(Text(File_Name_Of_Body(Name("pkg.child"))), "pkg-child.adb");
  EXPECT_EQ(Text(File_Name_Of_Spec(Name("pkg.child"))), "pkg-child.ads");
}

// No_Name and Error_Name throw Unrecoverable_Error, while a name without a %s or %b suffix throws
// Assertion_Failure.
TEST_F(Fname_Uf_Test, CallerDefects) {
  EXPECT_THROW(File_Name_Of_Unit(Types::No_Name, false, false), Types::Unrecoverable_Error);
  EXPECT_THROW(File_Name_Of_Unit(Types::Error_Name, false, false), Types::Unrecoverable_Error);
  EXPECT_THROW(File_Name_Of_Body(Types::No_Name), Types::Unrecoverable_Error);
  EXPECT_THROW(File_Name_Of_Spec(Types::Error_Name), Types::Unrecoverable_Error);
  EXPECT_THROW(File_Name_Of_Unit(Name("nosuffix"), false, false), Types::Assertion_Failure);
}

TEST_F(Fname_Uf_Test, ExpectedKindOfFile) {
  Add_Explicit_Entry(Name("x%b"), Name("x.txt"), 0);
  // The entry's kind decides, not the extension: y.adb is expected to hold a spec.
  Add_Explicit_Entry(Name("y%s"), Name("y.adb"), 0);
  const struct {
    const char* File;
    Expected_Unit_Kind Kind;
  } Cases[] = {
      {"x.txt", EXPECT_BODY}, {"y.adb", EXPECT_SPEC}, {"p.ads", EXPECT_SPEC},
      {"p.adb", EXPECT_BODY}, {".ads", UNKNOWN},      {"p.ada", UNKNOWN},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.File);
    EXPECT_EQ(Expected_Kind_Of_File(Name(C.File)), C.Kind);
  }
  // Syntax-only checking gives UNKNOWN, and so does a nonzero Multiple_Unit_Index, even for an
  // explicit entry.
  Opt::Front_End_Operation = Opt::Front_End_Mode::CHECK_SYNTAX;
  EXPECT_EQ(Expected_Kind_Of_File(Name("p.ads")), UNKNOWN);
  Opt::Front_End_Operation = Opt::Front_End_Mode::GENERATE_CODE;
  Opt::Multiple_Unit_Index = 2;
  EXPECT_EQ(Expected_Kind_Of_File(Name("x.txt")), UNKNOWN);
}

} // namespace
