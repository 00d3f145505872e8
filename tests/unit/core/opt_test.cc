/*
 * Checks the process-wide option values a program starts with, the predicates derived from the
 * exception scheme and the language version, and the saving, registering and per-unit setting of
 * configuration switches. The options are global, so each test that changes one saves it first and
 * puts it back at the end. That lets the defaults test pass whatever order the tests run in.
 */
#include "core/opt.h"

#include <gtest/gtest.h>

namespace {

using namespace Opt;

// The values every program starts with, before any switch is scanned.
TEST(Opt, DefaultsBeforeAnySwitch) {
  struct Int_Case {
    const char* Name;
    int64_t Actual;
    int64_t Expected;
  };
  const Int_Case Ints[] = {
      {"Table_Size_Factor", Table_Size_Factor, 1},
      {"Maximum_Messages", Maximum_Messages, 9999},
      {"Message_Line_Length", Message_Line_Length, 0},
      {"Comparison_Round_Limit", Comparison_Round_Limit, 8000},
      {"Multiple_Unit_Index", Multiple_Unit_Index, 0},
      {"Wide_Encoding_Method", Wide_Encoding_Method, 6},
      {"Language_Version_Pragma", Language_Version_Pragma, Types::Empty},
      {"Locking_Policy_Location", Locking_Policy_Location, -1},
      {"Task_Dispatching_Policy_Location", Task_Dispatching_Policy_Location, -1},
      {"Identifier_Set_Code", Identifier_Set_Code, '1'},
      {"Locking_Policy", Locking_Policy, ' '},
      {"Queuing_Policy", Queuing_Policy, ' '},
  };
  for (const auto& C : Ints) {
    EXPECT_EQ(C.Actual, C.Expected) << C.Name;
  }

  struct Bool_Case {
    const char* Name;
    bool Actual;
    bool Expected;
  };
  const Bool_Case Bools[] = {
      {"Search_Primary_Directory", Search_Primary_Directory, true},
      {"Check_Source_Files", Check_Source_Files, true},
      {"Show_Warning_Tags", Show_Warning_Tags, true},
      {"Prefix_Errors", Prefix_Errors, true},
      {"Verbose_Output", Verbose_Output, false},
      {"Upper_Half_Encoding", Upper_Half_Encoding, false},
      {"Style_Check", Style_Check, false},
      {"All_Sources_Required", All_Sources_Required, false},
      {"No_Default_Source_Dirs", No_Default_Source_Dirs, false},
      {"Run_Time_Selected", Run_Time_Selected, false},
      {"Minimal_Recompilation", Minimal_Recompilation, false},
      {"Quiet_Output", Quiet_Output, false},
  };
  for (const auto& C : Bools) {
    EXPECT_EQ(C.Actual, C.Expected) << C.Name;
  }

  EXPECT_EQ(Ada_Language_Version, Language_Version::ADA_2012);
  EXPECT_EQ(Internal_Unit_Language_Version, Language_Version::ADA_WITH_EXTENSIONS);
  EXPECT_EQ(Warning_Mode, Warning_Treatment::NORMAL);
  EXPECT_EQ(Front_End_Operation, Front_End_Mode::GENERATE_CODE);
  EXPECT_EQ(Qorda_Mode_Setting, Tri_State_Switch::NONE);
  EXPECT_EQ(Exception_Scheme_Setting, Exception_Scheme::FRONT_END_SJLJ);
  EXPECT_FALSE(Run_Time_Source_Path.has_value());
  EXPECT_FALSE(Elaboration_Order_File.has_value());
  EXPECT_TRUE(Error_Warning_Patterns.empty());
  EXPECT_EQ(Locus_Colour_Code, "01");
  EXPECT_EQ(Check_Suppression_Settings.General_Overflow_Mode, Types::Overflow_Mode::NOT_SET);
  EXPECT_EQ(Main_Program_Names.Final_Name, "adafinal");
  EXPECT_EQ(Main_Program_Names.Init_Name, "adainit");
  EXPECT_EQ(Main_Program_Names.Main_Package_Name, "ada_main");
}

TEST(Opt, ExceptionSchemePredicates) {
  struct Case {
    Exception_Scheme Scheme;
    bool Back_End, Front_End, Setjmp, Zero_Cost;
  };
  // Of the three schemes, only FRONT_END_SJLJ avoids back-end exceptions. Both SJLJ schemes use
  // setjmp, and BACK_END_ZCX alone is zero cost.
  const Case Cases[] = {
      {Exception_Scheme::FRONT_END_SJLJ, false, true, true, false},
      {Exception_Scheme::BACK_END_ZCX, true, false, false, true},
      {Exception_Scheme::BACK_END_SJLJ, true, false, true, false},
  };
  // The setting is put back after the loop, since other tests read the default.
  const Exception_Scheme Saved = Exception_Scheme_Setting;
  for (const auto& C : Cases) {
    Exception_Scheme_Setting = C.Scheme;
    SCOPED_TRACE(static_cast<int>(C.Scheme));
    EXPECT_EQ(Uses_Back_End_Exceptions(), C.Back_End);
    EXPECT_EQ(Uses_Front_End_Exceptions(), C.Front_End);
    EXPECT_EQ(Uses_Setjmp_Exceptions(), C.Setjmp);
    EXPECT_EQ(Uses_Zero_Cost_Exceptions(), C.Zero_Cost);
  }
  Exception_Scheme_Setting = Saved;
}

TEST(Opt, ExtensionsVersion) {
  const Language_Version Saved = Ada_Language_Version;
  // Under the default ADA_2012 the check is false, and it turns true once ADA_WITH_EXTENSIONS is
  // set.
  EXPECT_FALSE(Is_Extensions_Version());
  Ada_Language_Version = Language_Version::ADA_WITH_EXTENSIONS;
  EXPECT_TRUE(Is_Extensions_Version());
  Ada_Language_Version = Saved;
}

// Registered defaults go to ordinary units; run-time units get the run-time
// version and no version pragma whatever was registered.
TEST(Opt, ConfigSwitchesPerUnit) {
  namespace C = Config_Switch_Save;
  // Captures the switches as they stand, so they can be put back at the end.
  const C::Config_Switches Outer = C::Save();

  Ada_Language_Version = Language_Version::ADA_95;
  Language_Version_Pragma = 42;
  Discard_Names = true;
  // Records the current values as the defaults that Set_For_Unit(false) applies.
  C::Register();

  Ada_Language_Version = Language_Version::ADA_2022;
  Language_Version_Pragma = 7;
  Discard_Names = false;
  // Mid differs from the registered values, so Restore can be told apart from Set_For_Unit.
  const C::Config_Switches Mid = C::Save();

  C::Set_For_Unit(false);
  EXPECT_EQ(Ada_Language_Version, Language_Version::ADA_95);
  EXPECT_EQ(Language_Version_Pragma, 42);
  EXPECT_TRUE(Discard_Names);

  C::Set_For_Unit(true);
  EXPECT_EQ(Ada_Language_Version, Language_Version::ADA_WITH_EXTENSIONS);
  EXPECT_EQ(Language_Version_Pragma, Types::Empty);
  EXPECT_TRUE(Discard_Names);

  C::Restore(Mid);
  EXPECT_EQ(Ada_Language_Version, Language_Version::ADA_2022);
  EXPECT_EQ(Language_Version_Pragma, 7);
  EXPECT_FALSE(Discard_Names);

  C::Restore(Outer);
  // Registering again after the restore brings the registered defaults back to what they were
  // before the test, for any later test.
  C::Register();
}

} // namespace
