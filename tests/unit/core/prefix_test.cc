/*
 * Tests path relocation and key expansion through wrappers that copy each returned C string and
 * then free it. prefix_relocate_path replaces the standard root at the start of a path with the
 * value of the key's _ROOT variable. It also drops "dir/.." steps through directories that do not
 * exist. prefix_expand_keys replaces a leading $NAME or @KEY reference. Scoped_Env sets or unsets
 * a variable for its scope, and the fixture resets the standard root around each test because one
 * test changes it.
 */
#include "core/prefix.h"
#include "core/sdefault.h"
#include "osint_support.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using Test_Support::Scoped_Env;
using Test_Support::Scratch_Directory;

// The default key "ZEK" reads ZEK_ROOT; the parent-step test passes nullptr to give no key at all.
std::string Relocate(const std::string& Path, const char* Key = "ZEK") {
  char* Result = prefix_relocate_path(Path.c_str(), Key);
  std::string Text(Result);
  free(Result);
  return Text;
}

std::string Expand(const std::string& Text) {
  char* Result = prefix_expand_keys(strdup(Text.c_str()));
  std::string Expanded(Result);
  free(Result);
  return Expanded;
}

class Prefix_Test : public ::testing::Test {
protected:
  // Resetting in both SetUp and TearDown keeps a root set by prefix_set_standard_root from
  // reaching the next test.
  void SetUp() override { Prefix::Reset_Standard_Root(); }
  void TearDown() override { Prefix::Reset_Standard_Root(); }
  const std::string Root{Sdefault::Standard_Root()};
};

TEST_F(Prefix_Test, StandardRootIsReplacedByTheRelocationVariable) {
  struct Case {
    std::optional<std::string> Zek_Root;
    std::string Path;
    std::string Expected;
  };
  const Case Cases[] = {
      {"/srv/zek", Root + "/lib/zek-cross/x/", "/srv/zek/lib/zek-cross/x/"},
      {"/srv/zek", Root, "/srv/zek"},
      // The value is used as it is, a trailing separator included.
      {"/srv/zek/", Root + "/lib", "/srv/zek//lib"},
      // Without the variable the standard root stands for itself.
      {std::nullopt, Root + "/lib/zek-cross/x/", Root + "/lib/zek-cross/x/"},
      // The root must be followed by a separator or the end.
      {"/srv/zek", Root + "x/lib", Root + "x/lib"},
      {"/srv/zek", "/elsewhere/lib", "/elsewhere/lib"},
  };
  for (const Case& C : Cases) {
    // A nullopt value unsets the variable while this case runs.
    Scoped_Env Zek("ZEK_ROOT", C.Zek_Root);
    EXPECT_EQ(Relocate(C.Path), C.Expected) << C.Path;
  }
}

TEST_F(Prefix_Test, AnotherStandardRootIsTheOneReplaced) {
  Scoped_Env Zek("ZEK_ROOT", "/srv/zek");
  const std::string New_Root = "/opt/tc";
  // Once /opt/tc is the standard root, paths under the old Root are left alone.
  prefix_set_standard_root(New_Root.c_str(), New_Root.size());
  EXPECT_EQ(Relocate("/opt/tc/lib/a/"), "/srv/zek/lib/a/");
  EXPECT_EQ(Relocate(Root + "/lib/a/"), Root + "/lib/a/");
}

TEST_F(Prefix_Test, LeadingReferencesAreExpanded) {
  Scoped_Env Home("VURL_TEST_HOME", "/h/me");
  Scoped_Env Unset("VURL_TEST_UNSET", std::nullopt);
  Scoped_Env Zek("VURL_TEST_ROOT", std::nullopt);
  Scoped_Env Chained("VURL_TEST_CHAIN_ROOT", "$VURL_TEST_HOME/sub");
  struct Case {
    std::string Text;
    std::string Expected;
  };
  // With VURL_TEST_ROOT unset, "@VURL_TEST" falls back to the standard root. "@VURL_TEST_CHAIN"
  // takes a value starting with "$VURL_TEST_HOME", which is expanded in turn. A reference that is
  // not at the start is kept as written.
  const Case Cases[] = {
      {"$VURL_TEST_HOME/x", "/h/me/x"},      {"$VURL_TEST_HOME", "/h/me"},
      {"$VURL_TEST_UNSET/x", "/usr/x"},      {"@VURL_TEST/x", Root + "/x"},
      {"@VURL_TEST_CHAIN/x", "/h/me/sub/x"}, {"plain/$VURL_TEST_HOME", "plain/$VURL_TEST_HOME"},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Expand(C.Text), C.Expected) << C.Text;
  }
}

TEST_F(Prefix_Test, SelfReferenceDoesNotLoopForever) {
  // ZEK_ROOT refers back to @ZEK, so following it would repeat without end; the text comes back
  // unchanged instead.
  Scoped_Env Zek("ZEK_ROOT", "@ZEK");
  EXPECT_EQ(Expand("@ZEK/lib"), "@ZEK/lib");
}

TEST_F(Prefix_Test, ParentStepsThroughMissingDirectoriesAreRemoved) {
  // Only "present" exists in the scratch directory, so every other directory name in the cases
  // counts as missing.
  Scratch_Directory Dir;
  Dir.Make_Directory("present");
  const std::string P = Dir.Path;
  struct Case {
    std::string Path;
    std::string Expected;
  };
  const Case Cases[] = {
      {P + "/missing/../lib/", P + "/lib/"},
      {P + "/present/../lib/", P + "/present/../lib/"},
      {P + "/a/b/../../lib", P + "/lib"},
      {P + "/missing/..//lib", P + "/lib"},
      // Processing stops at the first step through an existing directory.
      {P + "/present/../missing/../x", P + "/present/../missing/../x"},
      // A "." component is passed over to the one before it.
      {P + "/missing/./../x", P + "/x"},
      // A step back from the root, or onto a leading dot component, is kept.
      {"/../x", "/../x"},
      {".vurl-missing/../x", ".vurl-missing/../x"},
      {"missing-dir/../../x", "../x"},
      {P + "/missing/..", P + "/missing/.."},
  };
  for (const Case& C : Cases) {
    // A null key leaves roots alone, so only the parent-step removal is tested. In
    // "missing-dir/../../x" the first pair goes and the remaining ".." is kept.
    EXPECT_EQ(Relocate(C.Path, nullptr), C.Expected) << C.Path;
  }
}

} // namespace
