/*
 * Tests the binder utilities for unit names and for the forced elaboration order file: which names
 * count as language or runtime units, the byte-wise sort order, printing a name with its kind, and
 * the iterator over the order file. Use_Order_File writes a temporary file and names it in
 * Opt::Elaboration_Order_File. Walk drains the iterator and checks that one more call throws
 * Iterator_Exhausted. TearDown clears the option and removes the file.
 */
#include "core/capture.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/types.h"
#include "libinfo/butil.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Types::Name_Id;

class Butil_Test : public ::testing::Test {
protected:
  void SetUp() override { Namet::Initialize(); }
  void TearDown() override {
    Opt::Elaboration_Order_File.reset();
    if (!Order_File.empty()) {
      std::remove(Order_File.c_str());
    }
  }

  static Name_Id N(const std::string& Text) { return Namet::Find_Or_Add_Name_Of_Text(Text); }

  // Writes Contents as the order file and names it in the options.
  void Use_Order_File(const std::string& Contents) {
    char Template[] = "/tmp/vurl-order-XXXXXX";
    // mkstemp replaces XXXXXX with a unique suffix and creates the file; the descriptor is closed
    // and the file is then rewritten through a stream.
    const int FD = mkstemp(Template);
    ASSERT_GE(FD, 0);
    close(FD);
    Order_File = Template;
    // Binary mode writes carriage returns and other bytes exactly as given.
    std::ofstream(Order_File, std::ios::binary) << Contents;
    Opt::Elaboration_Order_File = Order_File;
  }

  // Every (unit name, line) the iterator yields.
  static std::vector<std::pair<std::string, int>> Walk() {
    std::vector<std::pair<std::string, int>> Units;
    Butil::Forced_Unit_Iterator Iter = Butil::Start_Forced_Order();
    while (Butil::Has_Next_Forced_Unit(Iter)) {
      Name_Id Unit;
      int32_t Line;
      Butil::Next_Forced_Unit(Iter, Unit, Line);
      Units.emplace_back(Namet::Name_Text(Unit), Line);
    }
    // Once Has_Next_Forced_Unit is false, Next_Forced_Unit must throw rather than yield a stale
    // unit.
    EXPECT_THROW(
        {
          Name_Id Unit;
          int32_t Line;
          Butil::Next_Forced_Unit(Iter, Unit, Line);
        },
        Butil::Iterator_Exhausted);
    return Units;
  }

  std::string Order_File;
};

using Units = std::vector<std::pair<std::string, int>>;

TEST_F(Butil_Test, LanguageAndRuntimeUnitNames) {
  const struct {
    const char* Name;
    bool Language;
  } Cases[] = {
      {"ada.text_io%s", true},  {"ada%s", true},      {"system%s", true},
      {"interfaces.c%s", true}, {"text_io%s", true},  {"unchecked_deallocation%b", true},
      {"vurl.io%s", true},      {"vurl%b", true},     {"adax%s", false},
      {"text_iox%s", false},    {"vurlx.y%s", false}, {"sys%s", false},
  };
  // Both predicates read the name that Load_Name put in the name buffer; for these names they
  // agree. A name counts only when its first component is exactly one of the roots: a longer first
  // component, as in adax, or a shorter one, as in sys, does not.
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    Namet::Load_Name(N(C.Name));
    EXPECT_EQ(Butil::Is_Language_Unit_Name(), C.Language);
    EXPECT_EQ(Butil::Is_Runtime_Unit_Name(), C.Language);
  }
}

TEST_F(Butil_Test, ByteWiseOrderWithProperPrefixesFirst) {
  const struct {
    const char* Left;
    const char* Right;
    bool Before;
  } Cases[] = {
      {"p%s", "p.q%s", true},   // '%' is below '.'
      {"p.q%b", "p.q%s", true}, // unlike the unit-name order, the body first
      {"p.q%s", "p.q%b", false}, {"ab", "abc", true},      {"abc", "ab", false},
      {"ab%s", "ab%s", false},   {"x\x7f", "x\x80", true},
  };
  // Names compare as unsigned bytes, so 0x7f sorts before 0x80. A proper prefix sorts first, and a
  // name does not sort before itself.
  for (const auto& C : Cases) {
    SCOPED_TRACE(std::string(C.Left) + " / " + C.Right);
    EXPECT_EQ(Butil::Unit_Name_Sorts_Before(N(C.Left), N(C.Right)), C.Before);
  }
}

TEST_F(Butil_Test, PrintsUnitNamesWithTheirKind) {
  Test_Support::Output_Capture Capture;
  Butil::Print_Unit_Name_With_Kind(N("pkg.child%b"));
  Output::Write_Character('|');
  Butil::Print_Unit_Name_With_Kind(N("main%s"));
  Output::End_Line();
  EXPECT_EQ(Capture.Text(), "pkg.child (body)|main (spec)\n");
}

TEST_F(Butil_Test, PrintsNamesWithoutKindSuffixAsTheyAre) {
  // Names read from damaged library files.
  Test_Support::Output_Capture Capture;
  // A name without a %s or %b suffix prints unchanged, whether it has one character or more.
  Butil::Print_Unit_Name_With_Kind(N("p"));
  Output::Write_Character('|');
  Butil::Print_Unit_Name_With_Kind(N("pkg"));
  Output::End_Line();
  EXPECT_EQ(Capture.Text(), "p|pkg\n");
}

TEST_F(Butil_Test, OrderFileYieldsNamesWithTheirLines) {
  const struct {
    const char* Contents;
    Units Expected;
  } Cases[] = {
      {"-- forced order\n\n   pkg.child (spec)  \nmain (body) -- the main\n",
       {{"pkg.child%s", 3}, {"main%b", 4}}},
      {"util\n", {{"util", 1}}},
      {"a (spec)\r\n\tb (body)\t\r\n--c\n  -- d (body)\nlast",
       {{"a%s", 1}, {"b%b", 2}, {"last", 5}}},
      {"x-y--comment\n", {{"x-y", 1}}},
      {"a (spec)--x\n\f\vb\n", {{"a%s", 1}, {"b", 2}}},
      {"a (SPEC)\n", {{"a (SPEC)", 1}}},
      {"-- only a comment", {}},
  };
  // Blank lines and comment lines are skipped but still counted. Surrounding spaces, tabs,
  // carriage returns, form feeds and vertical tabs are trimmed, and text from -- on is dropped,
  // while a single - is kept. A trailing (spec) or (body) becomes %s or %b, matched
  // case-sensitively, and a last line without a newline is still read.
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Contents);
    Use_Order_File(C.Contents);
    EXPECT_EQ(Walk(), C.Expected);
  }
}

TEST_F(Butil_Test, MissingOrEmptyOrderFileYieldsNothing) {
  // With no file named, with a path that cannot be read and with an empty file, Read_Order_File
  // returns null and the walk yields nothing.
  EXPECT_EQ(Butil::Read_Order_File(), nullptr);
  EXPECT_EQ(Walk(), Units{});

  Opt::Elaboration_Order_File = "/nonexistent/vurl-order";
  EXPECT_EQ(Butil::Read_Order_File(), nullptr);
  EXPECT_EQ(Walk(), Units{});

  Use_Order_File("");
  EXPECT_EQ(Butil::Read_Order_File(), nullptr);
  EXPECT_EQ(Walk(), Units{});

  Use_Order_File("p\n");
  ASSERT_NE(Butil::Read_Order_File(), nullptr);
  // A file that is not empty comes back with its contents unchanged.
  EXPECT_EQ(*Butil::Read_Order_File(), "p\n");
}

} // namespace
