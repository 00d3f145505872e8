#include "core/debug.h"
#include "core/namet.h"
#include "core/opt.h"
#include "core/snames.h"
#include "core/types.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

using namespace Snames;
using Namet::Find_Or_Add_Name_Of_Text;
using Types::Assertion_Failure;

class Snames_Test : public ::testing::Test {
protected:
  // Namet is initialized before Snames, and the presets are entered before any other name, the
  // order that EnteringAfterOtherNamesIsAnInternalError shows is required.
  void SetUp() override {
    Namet::Initialize();
    Snames::Initialize();
    Enter_Preset_Names();
  }
  // Puts back the options that ClassesOfSampleNames and KeywordsByLanguageVersion change, so other
  // tests run with the same settings.
  void TearDown() override {
    Opt::Ada_Language_Version = Opt::Language_Version::ADA_2012;
    Opt::Mirkelan_Mode = false;
    Debug::Debug_Flag_Dot_D = false;
  }
};

Name_Id Id(std::string_view Text) {
  return Find_Or_Add_Name_Of_Text(Text);
}

// Index in the list of an entered name.
int32_t Index(std::string_view Text) {
  // Subtracting First_Name_Id and 256 gives the list position: "_parent", the first entry, has
  // index 0.
  return Id(Text) - Types::First_Name_Id - 256;
}

TEST_F(Snames_Test, AnchorIdsAndCount) {
  // The list runs from "_parent" to "some". Since -399998833 - (-399999741) = 908, it holds 909
  // names, and the first user name gets the next id, -399998832.
  EXPECT_EQ(Id("_parent"), -399'999'741);
  EXPECT_EQ(Id("ada_83"), -399'999'569);
  // "One" sits at index 741 - 580 = 161, inside the operator symbol stretch 153..171.
  EXPECT_EQ(Id("One"), -399'999'580);
  EXPECT_EQ(Id("abort_signal"), -399'999'183);
  EXPECT_EQ(Id("some"), -399'998'833);
  EXPECT_EQ(Namet::Last_Name(), -399'998'833);
  EXPECT_EQ(Id("a_name_of_the_user"), -399'998'832);
  EXPECT_EQ(Preset_Count, 909);
  EXPECT_EQ(First_Preset_Name, -399'999'741);
  EXPECT_EQ(Last_Preset_Name, -399'998'833);
  EXPECT_EQ(Name_Some, Id("some"));
  EXPECT_EQ(Name_uParent, Id("_parent"));
  EXPECT_EQ(Name_Op_Ne, Id("One"));
  // Names are case-sensitive: "RESULT" and "result" are two separate entries.
  EXPECT_EQ(Name_RESULT, Id("RESULT"));
  EXPECT_EQ(Name_Result, Id("result"));
  EXPECT_EQ(Name_C, Id("c"));
}

TEST_F(Snames_Test, EveryNameHasTheIdOfItsPlaceInTheList) {
  // Entries are separated by '#', and the list ends with an empty entry, so the loop stops at the
  // '#' that follows "some#".
  const std::string_view List = Preset_Name_List;
  ASSERT_TRUE(List.ends_with("some##"));
  int32_t I = 0;
  for (size_t Start = 0; List[Start] != '#'; ++I) {
    const size_t End = List.find('#', Start);
    const std::string_view Text = List.substr(Start, End - Start);
    // Each entry's id is its position past First_Preset_Name, and Name_Text gives back the entry's
    // text.
    ASSERT_EQ(Id(Text), First_Preset_Name + I) << Text;
    ASSERT_EQ(Namet::Name_Text(First_Preset_Name + I), Text);
    Start = End + 1;
  }
  EXPECT_EQ(I, 909);
}

TEST_F(Snames_Test, StretchesOfNameClasses) {
  struct Case {
    const char *First, *Last;
    int32_t First_Index, Last_Index;
    bool (*Holds)(Name_Id);
    bool Stops_After = true; // the convention identifiers follow the conventions
  };
  const Case Cases[] = {
      {"Oabs", "Oexpon", 153, 171, Is_Operator_Symbol_Name},
      {"ada_83", "wide_character_encoding", 172, 249, Is_Configuration_Pragma_Name},
      {"ada_83", "weak_external", 172, 403, Is_Pragma_Name},
      {"ada", "stubbed", 404, 430, Is_Convention_Name, false},
      {"abort_signal", "stub_type", 558, 740, Is_Attribute_Name},
      {"adjacent", "wide_wide_value", 703, 728, Is_Function_Attribute_Name},
      {"output", "write", 729, 732, Is_Procedure_Attribute_Name},
      {"elab_body", "stub_type", 733, 740, Is_Entity_Or_Type_Attribute},
      {"base", "stub_type", 738, 740, Is_Type_Attribute_Name},
      {"cpu", "secondary_stack_size", 741, 744, Is_Special_Attribute_Name},
      {"ceiling_locking", "concurrent_readers_locking", 745, 747, Is_Locking_Policy_Name},
      {"fifo_queuing", "priority_queuing", 748, 749, Is_Queuing_Policy_Name},
      {"edf_across_priorities", "round_robin_within_priorities", 750, 753,
       Is_Task_Dispatching_Policy_Name},
      {"concurrent", "sequential", 754, 755, Is_Partition_Elaboration_Policy_Name},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(std::string(C.First) + " .. " + C.Last);
    EXPECT_EQ(Index(C.First), C.First_Index);
    EXPECT_EQ(Index(C.Last), C.Last_Index);
    EXPECT_TRUE(C.Holds(First_Preset_Name + C.First_Index));
    EXPECT_TRUE(C.Holds(First_Preset_Name + C.Last_Index));
    EXPECT_TRUE(C.Holds(First_Preset_Name + (C.First_Index + C.Last_Index) / 2));
    EXPECT_FALSE(C.Holds(First_Preset_Name + C.First_Index - 1));
    // Only the convention stretch continues past its end, since "asm" at 431 is also a convention
    // name.
    EXPECT_EQ(C.Holds(First_Preset_Name + C.Last_Index + 1), !C.Stops_After);
  }
  // The other stretches the list is cut into.
  struct Boundary {
    const char* Name;
    int32_t Index;
  };
  // Each name is where a stretch starts or ends, for example "stub" at 152, just before the
  // operator symbols.
  const Boundary Boundaries[] = {
      {"stub", 152},
      {"asm", 431},
      {"win32", 436},
      {"address_type", 437},
      {"present", 557},
      {"short_float", 756},
      {"all_checks", 798},
      {"abort", 799},
      {"xor", 856},
      {"compilation_iso_date", 857},
      {"free", 880},
      {"abstract", 881},
      {"tagged", 886},
      {"discriminant", 887},
      {"assign_indexed", 904},
      {"interface", 905},
      {"synchronized", 907},
      {"some", 908},
  };
  for (const auto& B : Boundaries) {
    EXPECT_EQ(Index(B.Name), B.Index) << B.Name;
  }
}

TEST_F(Snames_Test, ClassesOfSampleNames) {
  // Names on either side of the exceptions to the stretches.
  EXPECT_FALSE(Is_Attribute_Name(Name_Cpu));
  // cpu, at 741, is the first special attribute and lies outside the attribute stretch, while
  // elab_body at 733 lies inside it.
  EXPECT_TRUE(Is_Attribute_Name(Name_Elab_Body));
  EXPECT_FALSE(Is_Attribute_Name(Name_Elab_Subp_Body));
  // elab_subp_body counts as an attribute only while Mirkelan_Mode is set; TearDown clears the
  // mode again.
  Opt::Mirkelan_Mode = true;
  EXPECT_TRUE(Is_Attribute_Name(Name_Elab_Subp_Body));
  EXPECT_TRUE(Is_Entity_Or_Type_Attribute(Name_Elab_Subp_Body));

  EXPECT_TRUE(Is_Pragma_Name(Name_Storage_Unit));
  EXPECT_TRUE(Is_Pragma_Name(Name_Secondary_Stack_Size));
  EXPECT_TRUE(Is_Pragma_Name(Name_Interface));
  EXPECT_FALSE(Is_Pragma_Name(Name_Storage_Pool));
  EXPECT_FALSE(Is_Pragma_Name(Name_Loop_Entry));
  EXPECT_FALSE(Is_Pragma_Name(Id("not_a_pragma")));
  EXPECT_TRUE(Is_Configuration_Pragma_Name(Name_Default_Scalar_Storage_Order));
  EXPECT_TRUE(Is_Configuration_Pragma_Name(Name_Fast_Math));
  EXPECT_FALSE(Is_Configuration_Pragma_Name(Name_Priority));
  EXPECT_FALSE(Is_Configuration_Pragma_Name(Name_Abort_Defer));

  // Alternative spellings such as win32 and external count as convention names. entry and
  // protected have conventions but are not convention names.
  EXPECT_TRUE(Is_Convention_Name(Name_C));
  EXPECT_TRUE(Is_Convention_Name(Name_Win32));
  EXPECT_TRUE(Is_Convention_Name(Name_External));
  EXPECT_FALSE(Is_Convention_Name(Name_Entry));
  EXPECT_FALSE(Is_Convention_Name(Name_Protected));
  EXPECT_FALSE(Is_Convention_Name(Id("x")));
}

TEST_F(Snames_Test, PragmaNumbers) {
  struct Case {
    const char* Name;
    Pragma_Id Number;
  };
  const Case Cases[] = {
      {"ada_83", PRAGMA_ADA_83},
      {"wide_character_encoding", PRAGMA_WIDE_CHARACTER_ENCODING},
      {"abort_defer", PRAGMA_ABORT_DEFER},
      {"weak_external", PRAGMA_WEAK_EXTERNAL},
      {"cpu", PRAGMA_CPU},
      {"default_scalar_storage_order", PRAGMA_DEFAULT_SCALAR_STORAGE_ORDER},
      {"dispatching_domain", PRAGMA_DISPATCHING_DOMAIN},
      {"fast_math", PRAGMA_FAST_MATH},
      {"interface", PRAGMA_INTERFACE},
      {"interrupt_priority", PRAGMA_INTERRUPT_PRIORITY},
      {"lock_free", PRAGMA_LOCK_FREE},
      {"preelaborable_initialization", PRAGMA_PREELABORABLE_INITIALIZATION},
      {"priority", PRAGMA_PRIORITY},
      {"secondary_stack_size", PRAGMA_SECONDARY_STACK_SIZE},
      {"storage_size", PRAGMA_STORAGE_SIZE},
      {"storage_unit", PRAGMA_STORAGE_UNIT},
      {"loop_entry", UNKNOWN_PRAGMA},
      {"abort_signal", UNKNOWN_PRAGMA},
      {"ada", UNKNOWN_PRAGMA},
      {"a_name_of_the_user", UNKNOWN_PRAGMA},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Pragma_Of_Name(Id(C.Name)), C.Number) << C.Name;
  }
  EXPECT_EQ(Pragma_Of_Name('a' + Types::First_Name_Id), UNKNOWN_PRAGMA);
  EXPECT_EQ(PRAGMA_ADA_83, 0);
  EXPECT_EQ(PRAGMA_WEAK_EXTERNAL, 231);
  EXPECT_EQ(PRAGMA_CPU, 232);
  EXPECT_EQ(PRAGMA_INTERFACE, 236);
  EXPECT_EQ(PRAGMA_PRIORITY, 240);
  EXPECT_EQ(UNKNOWN_PRAGMA, 244);
}

// Attribute numbers are list offsets from abort_signal: stub_type at index 740 is 740 - 558 = 182,
// and cpu continues at 183.
TEST_F(Snames_Test, AttributeNumbers) {
  struct Case {
    const char* Name;
    Attribute_Id Number;
    int Position;
  };
  const Case Cases[] = {
      {"abort_signal", ATTRIBUTE_ABORT_SIGNAL, 0},
      {"address", ATTRIBUTE_ADDRESS, 2},
      {"alignment", ATTRIBUTE_ALIGNMENT, 5},
      {"object_size", ATTRIBUTE_OBJECT_SIZE, 87},
      {"size", ATTRIBUTE_SIZE, 113},
      {"stream_size", ATTRIBUTE_STREAM_SIZE, 119},
      {"value_size", ATTRIBUTE_VALUE_SIZE, 137},
      {"adjacent", ATTRIBUTE_ADJACENT, 145},
      {"write", ATTRIBUTE_WRITE, 174},
      {"stub_type", ATTRIBUTE_STUB_TYPE, 182},
      {"cpu", ATTRIBUTE_CPU, 183},
      {"dispatching_domain", ATTRIBUTE_DISPATCHING_DOMAIN, 184},
      {"interrupt_priority", ATTRIBUTE_INTERRUPT_PRIORITY, 185},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(Attribute_Of_Name(Id(C.Name)), C.Number);
    EXPECT_EQ(static_cast<int>(C.Number), C.Position);
  }
}

// Several spellings map to one convention, for example asm and assembly both to
// CONVENTION_ASSEMBLER.
TEST_F(Snames_Test, ConventionNumbers) {
  struct Case {
    const char* Name;
    Convention_Id Convention;
  };
  const Case Cases[] = {
      {"c", CONVENTION_C},
      {"ada", CONVENTION_ADA},
      {"intrinsic", CONVENTION_INTRINSIC},
      {"stubbed", CONVENTION_STUBBED},
      {"assembler", CONVENTION_ASSEMBLER},
      {"c_variadic_0", CONVENTION_C_VARIADIC_0},
      {"c_variadic_16", CONVENTION_C_VARIADIC_16},
      {"cobol", CONVENTION_COBOL},
      {"cpp", CONVENTION_CPP},
      {"fortran", CONVENTION_FORTRAN},
      {"stdcall", CONVENTION_STDCALL},
      {"asm", CONVENTION_ASSEMBLER},
      {"assembly", CONVENTION_ASSEMBLER},
      {"default", CONVENTION_C},
      {"external", CONVENTION_C},
      {"c_plus_plus", CONVENTION_CPP},
      {"dll", CONVENTION_STDCALL},
      {"win32", CONVENTION_STDCALL},
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(Convention_Of_Name(Id(C.Name)), C.Convention) << C.Name;
  }
  EXPECT_EQ(CONVENTION_CPP, 26);
  EXPECT_EQ(CONVENTION_COBOL, 27);
  EXPECT_EQ(Name_Of_Convention(CONVENTION_ENTRY), Name_Entry);
  EXPECT_EQ(Name_Of_Convention(CONVENTION_PROTECTED), Name_Protected);
  EXPECT_EQ(Name_Of_Convention(CONVENTION_C), Name_C);
  // Every convention except entry and protected maps back to itself through its name.
  for (int C = 0; C < Convention_Count; ++C) {
    const Convention_Id Conv = static_cast<Convention_Id>(C);
    if (Conv != CONVENTION_ENTRY && Conv != CONVENTION_PROTECTED) {
      EXPECT_EQ(Convention_Of_Name(Name_Of_Convention(Conv)), Conv) << C;
    }
  }
  // Name_Entry has no convention to give back, so the lookup fails the assertion.
  EXPECT_THROW(Convention_Of_Name(Name_Entry), Assertion_Failure);
  // The table starts with seven preset entries.
  EXPECT_EQ(Convention_Identifier_Count(), 7);
}

TEST_F(Snames_Test, RecordedConventionsLastUntilPresetNamesAreEnteredAgain) {
  const Name_Id X = Id("x");
  // Recording X twice and win32 again adds three entries, so the count goes from 7 to 10. Lookup
  // keeps the earlier entry: X stays C and win32 stays STDCALL.
  Record_Convention_Identifier(X, CONVENTION_C);
  Record_Convention_Identifier(X, CONVENTION_COBOL);
  Record_Convention_Identifier(Name_Win32, CONVENTION_ADA);
  EXPECT_TRUE(Is_Convention_Name(X));
  EXPECT_EQ(Convention_Of_Name(X), CONVENTION_C);
  EXPECT_EQ(Convention_Of_Name(Name_Win32), CONVENTION_STDCALL);
  EXPECT_EQ(Convention_Identifier_Count(), 10);
  EXPECT_FALSE(Is_Convention_Name(Name_Entry));

  // Entering the presets again keeps their ids, trims the table back to seven entries and drops X.
  // Unlike a first entry made after other names, it does not fail here.
  Enter_Preset_Names();
  EXPECT_EQ(Id("some"), Name_Some);
  EXPECT_EQ(Convention_Identifier_Count(), 7);
  EXPECT_FALSE(Is_Convention_Name(X));
  // The table is indexed from 1.
  EXPECT_EQ(Convention_Identifier(1).Name, Name_Asm);
  EXPECT_EQ(Convention_Identifier(7).Convention, CONVENTION_STDCALL);
}

TEST_F(Snames_Test, PolicyNumbers) {
  // Policy numbers are offsets within their stretch: concurrent_readers_locking at 747 is 747 -
  // 745 = 2.
  EXPECT_EQ(Locking_Policy_Of_Name(Name_Ceiling_Locking), 0);
  EXPECT_EQ(Locking_Policy_Of_Name(Name_Concurrent_Readers_Locking), 2);
  EXPECT_EQ(Queuing_Policy_Of_Name(Name_Fifo_Queuing), 0);
  EXPECT_EQ(Queuing_Policy_Of_Name(Name_Priority_Queuing), 1);
  EXPECT_EQ(Task_Dispatching_Policy_Of_Name(Name_Edf_Across_Priorities), 0);
  EXPECT_EQ(Task_Dispatching_Policy_Of_Name(Name_Round_Robin_Within_Priorities), 3);
}

TEST_F(Snames_Test, KeywordsByLanguageVersion) {
  using V = Opt::Language_Version;
  // The token scanner marks the reserved words; a few stand in for it here.
  const Name_Id Marked[] = {Name_Abort,      Name_Tagged,       Name_Interface,
                            Name_Overriding, Name_Synchronized, Name_Some};
  for (Name_Id N : Marked) {
    // Byte info 1 is the mark Is_Keyword_For_Version looks for; Name_Begin stays unmarked.
    Namet::Set_Name_Byte_Info(N, 1);
  }
  struct Case {
    V Version;
    bool Dot_D;
    bool Abort, Tagged, Interface, Overriding, Synchronized, Some;
  };
  // abort is a keyword in every version, tagged from Ada 95, interface and synchronized from Ada
  // 2005, and some from Ada 2012. Debug_Flag_Dot_D makes overriding a keyword even under Ada 83
  // and 95.
  const Case Cases[] = {
      {V::ADA_83, false, true, false, false, false, false, false},
      {V::ADA_83, true, true, false, false, true, false, false},
      {V::ADA_95, false, true, true, false, false, false, false},
      {V::ADA_95, true, true, true, false, true, false, false},
      {V::ADA_2005, false, true, true, true, true, true, false},
      {V::ADA_2012, false, true, true, true, true, true, true},
      {V::ADA_2022, false, true, true, true, true, true, true},
      {V::ADA_WITH_EXTENSIONS, false, true, true, true, true, true, true},
  };
  for (const auto& C : Cases) {
    // Version times two plus the flag gives each row its own trace number.
    SCOPED_TRACE(static_cast<int>(C.Version) * 2 + C.Dot_D);
    Opt::Ada_Language_Version = C.Version;
    Debug::Debug_Flag_Dot_D = C.Dot_D;
    EXPECT_EQ(Is_Keyword_For_Version(Name_Abort), C.Abort);
    EXPECT_EQ(Is_Keyword_For_Version(Name_Tagged), C.Tagged);
    EXPECT_EQ(Is_Keyword_For_Version(Name_Interface), C.Interface);
    EXPECT_EQ(Is_Keyword_For_Version(Name_Overriding), C.Overriding);
    EXPECT_EQ(Is_Keyword_For_Version(Name_Synchronized), C.Synchronized);
    EXPECT_EQ(Is_Keyword_For_Version(Name_Some), C.Some);
    // An unmarked name is never a keyword.
    EXPECT_FALSE(Is_Keyword_For_Version(Name_Begin));
  }
}

TEST_F(Snames_Test, EnteringAfterOtherNamesIsAnInternalError) {
  // With a user name entered first, the presets cannot get their fixed ids, so Enter_Preset_Names
  // fails its assertion.
  Namet::Initialize();
  Id("entered_first");
  EXPECT_THROW(Enter_Preset_Names(), Assertion_Failure);
}

} // namespace
