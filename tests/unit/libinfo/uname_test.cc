/*
 * Checks the unit-name operations that work on Name_Id values alone: the spec, body and child
 * tests, the conversions between spec and body names and to parent names, the text renderings, the
 * language and runtime predicates, and the sort order. Uname_Test initializes the name table and
 * character sets and resets Lib, so no main unit exists and names are shown in mixed case.
 * Uname_Casing_Test registers a loaded source as the first unit, so the display casing follows
 * that source's identifier casing. Text results are read back from Namet::Shared_Name_Buffer, so
 * each check must come directly after the call that filled it.
 */
#include "core/capture.h"
#include "core/csets.h"
#include "core/namet.h"
#include "core/types.h"
#include "libinfo/lib.h"
#include "libinfo/uname.h"
#include "sources_support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Types::Name_Id;
using Types::No_Name;

class Uname_Test : public ::testing::Test {
protected:
  void SetUp() override {
    Namet::Initialize();
    Csets::Initialize();
    // No main unit: names are shown in mixed case.
    Lib::Elaborate_Body();
  }
  // Find_Or_Add returns the same Name_Id for the same text, so EXPECT_EQ can compare Name_Ids
  // directly.
  static Name_Id N(const std::string& Text) { return Namet::Find_Or_Add_Name_Of_Text(Text); }
  static std::string T(Name_Id Id) { return Id == No_Name ? "<none>" : Namet::Name_Text(Id); }
  // Copies the buffer text, so the result no longer depends on the buffer's later contents.
  static std::string Shared() { return std::string(Namet::Shared_Name_Buffer.Text()); }
};

TEST_F(Uname_Test, KindTests) {
  const struct {
    const char* Name;
    // "%s" with an empty unit is not a spec, and "ab" has no suffix, so it is neither kind;
    // "a.b%x" still counts as a child because it contains a dot.
    bool Spec, Body, Child;
  } Cases[] = {
      {"pkg%s", true, false, false}, {"pkg.child%b", false, true, true},
      {"%s", false, false, false},   {"ab", false, false, false},
      {"a.b%x", false, false, true},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(Uname::Names_A_Spec(N(C.Name)), C.Spec);
    EXPECT_EQ(Uname::Names_A_Body(N(C.Name)), C.Body);
    EXPECT_EQ(Uname::Is_Child_Name(N(C.Name)), C.Child);
  }
}

TEST_F(Uname_Test, ConversionsAndParents) {
  EXPECT_EQ(Uname::Spec_To_Body_Name(N("p.q%s")), N("p.q%b"));
  EXPECT_EQ(Uname::Body_To_Spec_Name(N("p.q%b")), N("p.q%s"));
  EXPECT_EQ(Uname::Spec_Name_Of_Name(N("ada.text_io")), N("ada.text_io%s"));
  // A single-component name has no parent, so the result is No_Name; for "p.q.r%b" the last
  // component is dropped and the suffix becomes %s.
  EXPECT_EQ(Uname::Parent_Spec_Name(N("p%s")), No_Name);
  EXPECT_EQ(T(Uname::Parent_Spec_Name(N("p.q.r%b"))), "p.q%s");
  EXPECT_EQ(T(Uname::Parent_Body_Name(N("p.q.r%s"))), "p.q%b");
  // The parent part "a.b" is replaced by "x.y", and the last component and the suffix of the first
  // name are kept: "x.y.c%s".
  EXPECT_EQ(T(Uname::Replace_Parent_Name(N("a.b.c%s"), N("x.y%s"))), "x.y.c%s");
}

TEST_F(Uname_Test, ConversionsOfTheWrongKindAreInternalErrors) {
  // Each conversion asserts the kind of its input, and the empty spec name "%s" is rejected as
  // well.
  EXPECT_THROW(Uname::Spec_To_Body_Name(N("p%b")), Types::Assertion_Failure);
  EXPECT_THROW(Uname::Spec_To_Body_Name(N("%s")), Types::Assertion_Failure);
  EXPECT_THROW(Uname::Body_To_Spec_Name(N("p%s")), Types::Assertion_Failure);
  EXPECT_THROW(Uname::Parent_Body_Name(N("p%s")), Types::Assertion_Failure);
}

TEST_F(Uname_Test, TextForms) {
  // The external form drops the suffix and turns each dot into a double underscore: "a.b.c%b"
  // becomes "a__b__c".
  Uname::External_Name_Text(N("a.b.c%b"));
  EXPECT_EQ(Shared(), "a__b__c");
  Uname::External_Name_Text(N("ada.text_io%s"));
  EXPECT_EQ(Shared(), "ada__text_io");

  const struct {
    const char* Name;
    bool With_Suffix;
    const char* Text;
  } Cases[] = {
      {"ada.text_io%s", true, "Ada.Text_Io (spec)"},
      {"ada.text_io%s", false, "Ada.Text_Io"},
      {"main%b", true, "Main (body)"},
      {"a-b%b", true, "A.B (body)"},
      {"Oadd%s", true, "\"+\" (spec)"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    Uname::Unit_Name_Text(N(C.Name), C.With_Suffix);
    EXPECT_EQ(Shared(), C.Text);
  }

  // The capture collects what Print_Unit_Name writes, and End_Line supplies the trailing newline.
  Test_Support::Output_Capture Capture;
  Uname::Print_Unit_Name(N("pkg.child%b"));
  Output::End_Line();
  EXPECT_EQ(Capture.Text(), "Pkg.Child (body)\n");
}

TEST_F(Uname_Test, LanguageAndRuntimePredicates) {
  const struct {
    const char* Text;
    // Passing true also accepts the short names such as text_io and unchecked_deallocation, while
    // false accepts only the ada, interfaces and system hierarchies.
    bool Language, Language_Strict, Runtime;
  } Cases[] = {
      {"ada", true, true, true},       {"ada.text_io", true, true, true},
      {"adafoo", false, false, false}, {"interfaces.c", true, true, true},
      {"system", true, true, true},    {"systemx.y", false, false, false},
      {"text_io", true, false, true},  {"unchecked_deallocation", true, false, true},
      {"vurl", false, false, true},    {"vurl.os_lib", false, false, true},
      {"vurlx", false, false, false},  {"", false, false, false},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Text);
    EXPECT_EQ(Uname::Is_Language_Defined_Unit_Name(C.Text, true), C.Language);
    EXPECT_EQ(Uname::Is_Language_Defined_Unit_Name(C.Text, false), C.Language_Strict);
    EXPECT_EQ(Uname::Is_Runtime_Unit_Name(C.Text, true), C.Runtime);
  }
  EXPECT_TRUE(Uname::Has_Prefix("ada.x", "ada."));
  // A text shorter than the prefix cannot have it, so "ad" is false.
  EXPECT_FALSE(Uname::Has_Prefix("ad", "ada"));
}

TEST_F(Uname_Test, OrderPutsPrefixesAndSpecsFirst) {
  // Each pair: the first sorts before the second.
  const struct {
    const char* Before;
    const char* After;
  } Cases[] = {
      {"p.q%s", "p.q%b"}, {"p%b", "p.q%s"},  {"p.q%s", "p_a%s"},
      {"a%b", "b%s"},     {"ab%s", "abc%b"}, {"x\x7f%s", "x\x80%s"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(std::string(C.Before) + " < " + C.After);
    const Name_Id A = N(C.Before);
    const Name_Id B = N(C.After);
    EXPECT_TRUE(Uname::Sorts_Before(A, B));
    EXPECT_FALSE(Uname::Sorts_Before(B, A));
    EXPECT_TRUE(Uname::Sorts_After(B, A));
    EXPECT_FALSE(Uname::Sorts_After(A, B));
    EXPECT_TRUE(Uname::Sorts_Not_After(A, B));
    EXPECT_TRUE(Uname::Sorts_Not_Before(B, A));
    EXPECT_FALSE(Uname::Sorts_Not_Before(A, B));
  }
  const Name_Id Same = N("p%s");
  EXPECT_FALSE(Uname::Sorts_Before(Same, Same));
  EXPECT_FALSE(Uname::Sorts_After(Same, Same));
  EXPECT_TRUE(Uname::Sorts_Not_After(Same, Same));
  EXPECT_TRUE(Uname::Sorts_Not_Before(Same, Same));
  // A name without a suffix is expected to fail the assertion in Sorts_Before.
  EXPECT_THROW(Uname::Sorts_Before(N("p"), N("p%s")), Types::Assertion_Failure);
}

// Names take the identifier casing of the main unit's source.
class Uname_Casing_Test : public Test_Support::Sources_Test {
protected:
  // Lib is reset after the sources are set up, so each test starts with no units.
  void SetUp() override {
    Sources_Test::SetUp();
    Lib::Elaborate_Body();
  }
  void TearDown() override {
    // Resets Lib again so units added by a test do not reach later tests.
    Lib::Elaborate_Body();
    Sources_Test::TearDown();
  }
};

TEST_F(Uname_Casing_Test, NamesTakeTheCasingOfTheMainSource) {
  const Sinput::Source_File_Number Main = Load("PROCEDURE MAIN IS BEGIN NULL; END;");
  // A unit record pointing at the loaded source becomes the first entry of Lib::Units, which acts
  // as the main unit for casing.
  Lib::Unit_Record R{};
  R.Source_Index = Main;
  Lib::Units.Add_Item(R);
  const struct {
    Casing::Casing_Kind Casing;
    const char* Text;
  } Cases[] = {
      {Casing::ALL_UPPER_CASE, "ADA.TEXT_IO (spec)"},
      {Casing::ALL_LOWER_CASE, "ada.text_io (spec)"},
      {Casing::MIXED_CASE, "Ada.Text_Io (spec)"},
      {Casing::UNKNOWN, "Ada.Text_Io (spec)"},
  };
  // UNKNOWN casing falls back to mixed case, as when no main unit exists.
  for (const auto& C : Cases) {
    Sinput::Set_Identifier_Casing(Main, C.Casing);
    Uname::Unit_Name_Text(Namet::Find_Or_Add_Name_Of_Text("ada.text_io%s"), true);
    EXPECT_EQ(Namet::Shared_Name_Buffer.Text(), C.Text);
  }
  // The suffix is told by the stored name, whatever the casing.
  Sinput::Set_Identifier_Casing(Main, Casing::ALL_UPPER_CASE);
  // The case of the "(body)" suffix is not affected by ALL_UPPER_CASE; only the unit name is.
  Uname::Unit_Name_Text(Namet::Find_Or_Add_Name_Of_Text("main%b"), true);
  EXPECT_EQ(Namet::Shared_Name_Buffer.Text(), "MAIN (body)");
}

TEST_F(Uname_Casing_Test, MixedCaseWhileTheMainUnitHasNoSource) {
  // The placeholder of an empty table, then a main unit without a source.
  Uname::Unit_Name_Text(Namet::Find_Or_Add_Name_Of_Text("a.b%b"), false);
  EXPECT_EQ(Namet::Shared_Name_Buffer.Text(), "A.B");
  Lib::Units.Add_Item(Lib::Unit_Record{});
  Uname::Unit_Name_Text(Namet::Find_Or_Add_Name_Of_Text("a.b%b"), false);
  EXPECT_EQ(Namet::Shared_Name_Buffer.Text(), "A.B");
}

} // namespace
