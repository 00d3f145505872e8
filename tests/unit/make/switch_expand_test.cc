/*
 * Tests Switch::M's expansion of one compiler switch into elementary switches. Switches starting
 * with -vurl are split one letter at a time, and each letter keeps the digits, dot or equals
 * argument it takes. Text the expander rejects gives an empty list. A few other switches are
 * passed through, rewritten or given a companion. Elementary texts are stored once in
 * Normalized_Switches and shared between lists, and Expand_Compiler_Switch fills a list owned by
 * the caller and reports how far it got.
 */
#include "make/switch-m.h"
#include "make_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class Switch_Expansion : public ::testing::Test {
protected:
  // Starts each test with an empty Normalized_Switches table, which the count of 2 in
  // EachElementarySwitchIsStoredOnce relies on.
  void SetUp() override { Switch::M::Initialize(); }

  static std::vector<std::string> Expand(const std::string& Switch) {
    std::vector<std::string> Result;
    // Copies each returned pointer into a std::string so that the expectations compare text, not
    // addresses.
    for (const char* Elementary : Switch::M::Expanded_Compiler_Switches(Switch)) {
      Result.emplace_back(Elementary);
    }
    return Result;
  }

  Test_Support::Make_Run Run;
};

using Texts = std::vector<std::string>;

TEST_F(Switch_Expansion, FrontEndSwitchesSplitLetterByLetter) {
  struct Case {
    const char* Switch;
    Texts Expected;
  };
  // For example, -vurlwae.x splits after w into a, e and .x, each rejoined to w. In -vurlyM80s,
  // M80 stays whole, and -vurlepfile gains the "=" that -vurlep=file already has.
  const Case Cases[] = {
      {"-vurlwae.x", {"-vurlwa", "-vurlwe", "-vurlw.x"}},
      {"-vurlaf", {"-vurla", "-vurlf"}},
      {"-vurlyM80s", {"-vurlyM80", "-vurlys"}},
      {"-vurlm20k8", {"-vurlm20", "-vurlk8"}},
      {"-vurlk", {"-vurlk"}},
      {"-vurleI2a", {"-vurleI2", "-vurla"}},
      {"-vurlei=3", {"-vurlei=3"}},
      {"-vurlo13p", {"-vurlo13", "-vurlp"}},
      {"-vurlo3", {"-vurlo3"}},
      {"-vurlon", {"-vurlo", "-vurln"}},
      {"-vurln2n", {"-vurln2", "-vurln"}},
      {"-vurldab", {"-vurlda", "-vurldb"}},
      {"-vurlda-b", {"-vurlda"}},
      {"-vurld9/x", {"-vurld9"}},
      {"-vurlWb", {"-vurlWb"}},
      {"-vurlaW", {"-vurla"}},
      {"-vurly", {"-vurly"}},
      {"-vurlV.a", {"-vurlV.a"}},
      {"-vurli1", {"-vurli1"}},
      {"-vurl2012", {"-vurl2012"}},
      {"-vurla95", {"-vurla", "-vurl95"}},
      {"-vurl05", {"-vurl05"}},
      {"-vurlepfile", {"-vurlep=file"}},
      {"-vurlep=file", {"-vurlep=file"}},
      {"-vurlR2s", {"-vurlR2s"}},
      {"-vurlR", {"-vurlR"}},
      {"-vurleDsym=1", {"-vurleDsym=1"}},
      {"-vurlaeA", {"-vurla", "-vurleA"}},
      {"-vurll=x", {"-vurll=x"}},
      {"-vurlla", {"-vurll", "-vurla"}},
      {"-vurlT3G", {"-vurlT3", "-vurlG"}},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Expand(C.Switch), C.Expected) << C.Switch;
  }
}

TEST_F(Switch_Expansion, UnparsableOrIrrelevantSwitchesGiveNothing) {
  // Each of these gives an empty list, not the part before the bad letter. -vurla3 fails while
  // -vurla95 splits. Non-compiler switches such as -c and -I/src also give nothing.
  const char* const Cases[] = {
      "-vurl",   "-",       "x",      "-vurla3", "-vurld",    "-vurld.x",  "-vurlW",   "-vurlWx",
      "-vurlw",  "-vurlyM", "-vurli", "-vurli9", "-vurl2022", "-vurl95x",  "-vurlep=", "-vurlepx",
      "-vurlR5", "-vurlJ",  "-vurlz", "-vurlo4", "-vurle",    "-vurlec=x", "-vurlw.",  "-vurl8",
      "-I/src",  "-c",      "-x",     "-o",      "-v",        "--RTS=",    "-vurlaJ",
  };
  for (const char* Switch : Cases) {
    EXPECT_EQ(Expand(Switch), Texts{}) << Switch;
  }
}

TEST_F(Switch_Expansion, OtherSwitches) {
  struct Case {
    const char* Switch;
    Texts Expected;
  };
  // -pg becomes -p. -w and -Wall each gain a -vurl companion placed first. Only --RTS=mtp adds
  // -mrtp, and -fstack-check gets an explicit value.
  const Case Cases[] = {
      {"-O2", {"-O2"}},
      {"-g", {"-g"}},
      {"-mcpu=x", {"-mcpu=x"}},
      {"-fPIC", {"-fPIC"}},
      {"-Wextra", {"-Wextra"}},
      {"-pg", {"-p"}},
      {"-p", {"-p"}},
      {"-k8", {"-vurlk8"}},
      {"-w", {"-vurlws", "-w"}},
      {"-Wall", {"-vurlwa", "-Wall"}},
      {"--RTS=mtp", {"--RTS=mtp", "-mrtp"}},
      {"--RTS=foo", {"--RTS=foo"}},
      {"-fstack-check", {"-fstack-check=specific"}},
  };
  for (const Case& C : Cases) {
    EXPECT_EQ(Expand(C.Switch), C.Expected) << C.Switch;
  }
}

TEST_F(Switch_Expansion, EachElementarySwitchIsStoredOnce) {
  // The same two letters in opposite order give the same pointers swapped, so each elementary text
  // is stored once and the table holds just two entries.
  const Switch::M::Switch_List First = Switch::M::Expanded_Compiler_Switches("-vurlaf");
  const Switch::M::Switch_List Second = Switch::M::Expanded_Compiler_Switches("-vurlfa");
  ASSERT_EQ(First.size(), 2u);
  ASSERT_EQ(Second.size(), 2u);
  EXPECT_EQ(First[0], Second[1]);
  EXPECT_EQ(First[1], Second[0]);
  EXPECT_EQ(Switch::M::Normalized_Switches.Last(), 2);
}

TEST_F(Switch_Expansion, TheCallersListGrowsByDoubling) {
  Switch::M::Switch_List List;
  int32_t Last = -1;
  // Ten letters give ten entries and fill the list at its initial length. Last starts at -1 and
  // ends equal to the number of entries.
  Switch::M::Expand_Compiler_Switch("-vurlabcfghpqrs", List, Last);
  EXPECT_EQ(Last, 10);
  EXPECT_EQ(List.size(), Switch::M::Initial_Switch_List_Length);

  // The eleventh letter, t, does not fit, so the list doubles to 20 and keeps the earlier entries
  // in place.
  Switch::M::Expand_Compiler_Switch("-vurlabcfghpqrst", List, Last);
  EXPECT_EQ(Last, 11);
  ASSERT_EQ(List.size(), 20u);
  EXPECT_STREQ(List[0], "-vurla");
  EXPECT_STREQ(List[9], "-vurls");
  EXPECT_STREQ(List[10], "-vurlt");

  // A later call overwrites from the first entry and keeps the length.
  Switch::M::Expand_Compiler_Switch("-O2", List, Last);
  EXPECT_EQ(Last, 1);
  EXPECT_STREQ(List[0], "-O2");
  EXPECT_EQ(List.size(), 20u);
}

} // namespace
