/*
 * Checks the build driver's switch tables and its other growable tables: where Store_Tool_Switch
 * puts a switch, that each entry holds its own copy, how tables grow and trace that growth under
 * debug flag d, what Reset_Switch_Tables empties, and that the MAKE destination has no table.
 * Make_Run in the fixture starts the units and options afresh for each test.
 */
#include "core/capture.h"
#include "make_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Test_Support::Switches_Of;

class Make_Tables : public ::testing::Test {
protected:
  Test_Support::Make_Run Run;
};

// By default a switch is appended; false as the third argument puts it in front of those already
// stored.
TEST_F(Make_Tables, SwitchesAreAppendedOrPutInFront) {
  Make::Store_Tool_Switch("-O2", Make::LINKER, false);
  EXPECT_EQ(Switches_Of(Make::LINKER), Strings{"-O2"});

  for (const char* Switch : {"-a", "-b", "-c"}) {
    Make::Store_Tool_Switch(Switch, Make::COMPILER);
  }
  Make::Store_Tool_Switch("-Isrc/", Make::COMPILER, false);
  EXPECT_EQ(Switches_Of(Make::COMPILER), (Strings{"-Isrc/", "-a", "-b", "-c"}));
  EXPECT_EQ(Switches_Of(Make::BINDER), Strings{});
}

// Two stores of one string give two entries with distinct pointers, and changing the string
// afterwards alters neither.
TEST_F(Make_Tables, EachEntryOwnsItsCopy) {
  std::string Text = "-same";
  Make::Store_Tool_Switch(Text, Make::BINDER);
  Make::Store_Tool_Switch(Text, Make::BINDER);
  Text[1] = 'X';
  EXPECT_EQ(Switches_Of(Make::BINDER), (Strings{"-same", "-same"}));
  EXPECT_NE(Make::Binder_Switches[1], Make::Binder_Switches[2]);
}

// Twenty-one compiler switches trace one growth, to 40; fifteen temporary paths trace two, to 14
// and then 28. The flag is cleared before reading so no later output is traced.
TEST_F(Make_Tables, TablesGrowByDoublingWithTheirNamesInTheTrace) {
  Test_Support::Output_Capture Capture;
  Debug::Debug_Flag_d = true;
  for (int J = 1; J <= 21; ++J) {
    Make::Store_Tool_Switch("-s" + std::to_string(J), Make::COMPILER);
  }
  for (int J = 1; J <= 15; ++J) {
    Make::Temp_File_Paths.Add_Item(Types::No_Name);
  }
  Debug::Debug_Flag_d = false;
  EXPECT_EQ(Capture.Text(), "--> Allocating new Make.Zek_Switches table, size = 40\n"
                            "--> Allocating new Make.Temp_File_Paths table, size = 14\n"
                            "--> Allocating new Make.Temp_File_Paths table, size = 28\n");
  EXPECT_EQ(Switches_Of(Make::COMPILER).back(), "-s21");
}

// Dependencies is emptied with the three switch tables, while Failed_Links keeps its entry.
TEST_F(Make_Tables, ResettingTheSwitchTablesEmptiesThemAndTheDependencies) {
  Make::Store_Tool_Switch("-c1", Make::COMPILER);
  Make::Store_Tool_Switch("-b1", Make::BINDER);
  Make::Store_Tool_Switch("-l1", Make::LINKER);
  Make::Dependencies.Add_Item({Types::No_Name, Types::No_Name});
  Make::Failed_Links.Add_Item(Types::No_Name);
  Make::Reset_Switch_Tables();
  for (Make::Switch_Destination D : {Make::COMPILER, Make::BINDER, Make::LINKER}) {
    EXPECT_EQ(Switches_Of(D), Strings{});
  }
  EXPECT_EQ(Make::Dependencies.Last(), 0);
  EXPECT_EQ(Make::Failed_Links.Last(), 1);
}

TEST_F(Make_Tables, TheMakeDestinationHasNoTable) {
  // MAKE is refused with an Assertion_Failure rather than stored.
  EXPECT_THROW(Make::Store_Tool_Switch("-x", Make::MAKE), Types::Assertion_Failure);
}

} // namespace
