// The unit table: its fields, the name index, tallies and serial numbers,
// the side tables and the life cycle.
#include "core/stringt.h"
#include "lib_support.h"
#include "tree/einfo-entities.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Lib::Unit_Error_State;
using Sinfo::Nodes::N_PACKAGE_DECLARATION;
using Test_Support::Failure_Of;
using Types::Empty;
using Types::No_Name;

class Lib_Table_Test : public Test_Support::Lib_Test {
protected:
  // Close_String returns the id of the text added since Open_String, so the three calls must run
  // in this order, and no other string may be open at the same time.
  static Types::String_Id Str(const std::string& Text) {
    Stringt::Open_String();
    Stringt::Add_Text(Text);
    return Stringt::Close_String();
  }
  // Turns a stored string back into text so that tests can compare it with a literal.
  static std::string Text_Of(Types::String_Id S) { return Stringt::String_Image(S); }
};

// With no units stored (Last_Unit is -1), unit 0 serves as a placeholder: queries on it give empty
// defaults and writes to it are kept.
TEST_F(Lib_Table_Test, TheMainUnitIsUsableWhileTheTableIsEmpty) {
  const auto S = Source("package P is end P;", -1);
  EXPECT_EQ(Lib::Last_Unit(), -1);
  EXPECT_EQ(Lib::Unit_Count(), 0);
  // Every position, also no position, belongs to the main unit.
  for (const Types::Source_Ptr P : {Types::No_Location, First(S), First(S) + 5}) {
    // A missing position, the start of a source and a position five characters in all map to unit
    // 0, both as a unit and as a code unit.
    EXPECT_EQ(Lib::Unit_Of_Position(P), 0) << P;
    EXPECT_EQ(Lib::Code_Unit_Of_Position(P), 0) << P;
  }
  // The placeholder's node, entity, name and source are all empty values, its error state is NONE
  // and it does not qualify names.
  EXPECT_EQ(Lib::Unit_Node(0), Empty);
  EXPECT_EQ(Lib::Unit_Entity(0), Empty);
  EXPECT_EQ(Lib::Unit_Name(0), No_Name);
  EXPECT_EQ(Lib::Source_Index(0), Sinput::No_Source_File);
  EXPECT_EQ(Lib::Error_State(0), Unit_Error_State::NONE);
  EXPECT_FALSE(Lib::Qualify_Names(0));

  // Writing the error state of the unit found for a position lands in the placeholder; the table
  // itself stays empty, as the check on Last_Unit below shows.
  Lib::Set_Error_State(Lib::Unit_Of_Position(First(S)), Unit_Error_State::ERROR_IGNORED);
  EXPECT_EQ(Lib::Error_State(0), Unit_Error_State::ERROR_IGNORED);
  EXPECT_EQ(Lib::Last_Unit(), -1);

  // While parsing, the main-source test answers the parsing flag.
  EXPECT_FALSE(Lib::In_Main_Source_Unit_Position(First(S)));
  // Reset_Lib_State left the phase at PARSING, so the answer follows Parsing_Main_Source for any
  // position, No_Location included.
  Lib::Parsing_Main_Source = true;
  EXPECT_TRUE(Lib::In_Main_Source_Unit_Position(First(S)));
  EXPECT_TRUE(Lib::In_Main_Source_Unit_Position(Types::No_Location));

  // A reset forgets what was written to the placeholder.
  Lib::Initialize();
  // After Initialize the placeholder is back to its defaults.
  EXPECT_EQ(Lib::Error_State(0), Unit_Error_State::NONE);
  // Only unit 0 stands in for a missing entry.
  EXPECT_THROW(Lib::Unit_Name(1), Types::Assertion_Failure);
}

// Negative positions, which lie before any loaded source, also map to unit 0.
TEST_F(Lib_Table_Test, PredefinedPositionsBeforeAnySourceBelongToTheMainUnit) {
  for (const Types::Source_Ptr P : {-2, -3, -4}) {
    EXPECT_EQ(Lib::Unit_Of_Position(P), 0) << P;
  }
}

// Every field set in R must come back through its own getter for unit 0. Unit 1 is a default
// record, so the setters can be checked against it separately.
TEST_F(Lib_Table_Test, FieldsAreStoredAndReturned) {
  Lib::Unit_Record R{};
  R.Unit_File = Name("p.ads");
  R.Extra_Int_1 = 1;
  R.Extra_Int_2 = 2;
  R.Source_Index = 7;
  R.Unit_Node = 11;
  R.Unit_Entity = 12;
  R.Extra_Int_3 = 3;
  R.Extra_Int_4 = 4;
  R.Extra_Int_5 = 5;
  R.Extra_Int_6 = 6;
  R.Tally_1 = 21;
  R.Tally_2 = 22;
  R.Extra_Int_7 = 77;
  R.Error_State = Unit_Error_State::ERROR_DETECTED;
  R.Extra_Flag_2 = true;
  R.Extra_Flag_4 = true;
  R.Extra_Char = 'x';
  R.Extra_Flag_6 = true;
  R.Not_Listed = true;
  R.Qualify_Names = true;
  Lib::Units.Add_Item(R);
  Lib::Units.Add_Item(Lib::Unit_Record{});

  EXPECT_EQ(Lib::Unit_File(0), Name("p.ads"));
  EXPECT_EQ(Lib::Extra_Int_1(0), 1);
  EXPECT_EQ(Lib::Extra_Int_2(0), 2);
  EXPECT_EQ(Lib::Source_Index(0), 7);
  EXPECT_EQ(Lib::Unit_Node(0), 11);
  EXPECT_EQ(Lib::Unit_Entity(0), 12);
  EXPECT_EQ(Lib::Extra_Int_3(0), 3);
  EXPECT_EQ(Lib::Extra_Int_4(0), 4);
  EXPECT_EQ(Lib::Extra_Int_5(0), 5);
  EXPECT_EQ(Lib::Extra_Int_6(0), 6);
  EXPECT_EQ(Lib::Tally_1(0), 21);
  EXPECT_EQ(Lib::Tally_2(0), 22);
  EXPECT_EQ(Lib::Extra_Int_7(0), 77);
  EXPECT_EQ(Lib::Error_State(0), Unit_Error_State::ERROR_DETECTED);
  // Flags 1, 3 and 5 were left unset in R and must read false.
  EXPECT_FALSE(Lib::Extra_Flag_1(0));
  EXPECT_TRUE(Lib::Extra_Flag_2(0));
  EXPECT_FALSE(Lib::Extra_Flag_3(0));
  EXPECT_TRUE(Lib::Extra_Flag_4(0));
  EXPECT_FALSE(Lib::Extra_Flag_5(0));
  EXPECT_EQ(Lib::Extra_Char(0), 'x');
  EXPECT_TRUE(Lib::Extra_Flag_6(0));
  EXPECT_TRUE(Lib::Not_Listed(0));
  // Is_Not_Listed agrees with the plain Not_Listed field.
  EXPECT_TRUE(Lib::Is_Not_Listed(0));
  EXPECT_TRUE(Lib::Qualify_Names(0));

  // The setters change unit 1 only.
  Lib::Set_Unit_Node(1, 31);
  Lib::Set_Extra_Int_4(1, 44);
  Lib::Set_Extra_Int_5(1, 55);
  Lib::Set_Extra_Int_6(1, 66);
  Lib::Set_Extra_Int_7(1, 70);
  Lib::Set_Error_State(1, Unit_Error_State::ERROR_IGNORED);
  Lib::Set_Extra_Flag_1(1, true);
  Lib::Set_Extra_Flag_3(1, true);
  Lib::Set_Extra_Flag_5(1, true);
  Lib::Set_Extra_Char(1, 'c');
  EXPECT_EQ(Lib::Unit_Node(1), 31);
  EXPECT_EQ(Lib::Extra_Int_4(1), 44);
  EXPECT_EQ(Lib::Extra_Int_5(1), 55);
  EXPECT_EQ(Lib::Extra_Int_6(1), 66);
  EXPECT_EQ(Lib::Extra_Int_7(1), 70);
  EXPECT_EQ(Lib::Error_State(1), Unit_Error_State::ERROR_IGNORED);
  EXPECT_TRUE(Lib::Extra_Flag_1(1) && Lib::Extra_Flag_3(1) && Lib::Extra_Flag_5(1));
  EXPECT_FALSE(Lib::Extra_Flag_2(1) || Lib::Extra_Flag_4(1));
  EXPECT_EQ(Lib::Extra_Char(1), 'c');
  // Unit 0 keeps its values after unit 1 was changed.
  EXPECT_EQ(Lib::Unit_Node(0), 11);
  EXPECT_EQ(Lib::Extra_Int_4(0), 4);
  // Unit 2 lies past Last_Unit, so the access fails its check.
  EXPECT_THROW(Lib::Extra_Int_4(2), Types::Assertion_Failure);
}

TEST_F(Lib_Table_Test, RecordingTheEntityOfAUnitMarksItACompilationUnit) {
  Lib::Units.Add_Item(Lib::Unit_Record{});
  // The entity starts as a package that is not yet a compilation unit; only Set_Unit_Entity makes
  // it one.
  const Types::Node_Id E = Atree::Make_Entity(Sinfo::Nodes::N_DEFINING_IDENTIFIER, 0);
  Atree::Change_Entity_Kind(E, Einfo::Entities::E_PACKAGE);
  EXPECT_FALSE(Einfo::Entities::Is_Compilation_Unit(E));
  Lib::Set_Unit_Entity(0, E);
  EXPECT_EQ(Lib::Unit_Entity(0), E);
  EXPECT_TRUE(Einfo::Entities::Is_Compilation_Unit(E));
  // Clearing the entity is allowed and reads back as Empty.
  Lib::Set_Unit_Entity(0, Empty);
  EXPECT_EQ(Lib::Unit_Entity(0), Empty);
}

TEST_F(Lib_Table_Test, TheNameIndexFollowsNamingRenamingAndRemoval) {
  const auto S = Source("", -1);
  // Both units come from the same source; Add_Unit names each one through Name_Unit, so both names
  // are indexed.
  const auto P = Add_Unit("p%s", S, N_PACKAGE_DECLARATION);
  const auto Q = Add_Unit("q%s", S, N_PACKAGE_DECLARATION);
  EXPECT_EQ(Lib::Unit_Name_Index.Get(Name("p%s")), P);
  EXPECT_TRUE(Lib::Unit_Name_Known(Name("q%s")));
  EXPECT_FALSE(Lib::Unit_Name_Known(Name("r%s")));

  // Renaming to a name another unit holds leaves that unit in the index.
  Lib::Rename_Unit(P, Name("q%s"));
  // Rename_Unit changes the unit's own name and drops p%s from the index, but the q%s entry still
  // points to Q.
  EXPECT_EQ(Lib::Unit_Name(P), Name("q%s"));
  EXPECT_EQ(Lib::Unit_Name_Index.Get(Name("q%s")), Q);
  EXPECT_FALSE(Lib::Unit_Name_Known(Name("p%s")));

  // Renaming away from q%s adds r%s for P.
  Lib::Rename_Unit(P, Name("r%s"));
  EXPECT_EQ(Lib::Unit_Name_Index.Get(Name("r%s")), P);
  // The old name was another unit's: its entry stays.
  EXPECT_EQ(Lib::Unit_Name_Index.Get(Name("q%s")), Q);

  // Naming replaces whatever the index held.
  Lib::Name_Unit(P, Name("q%s"));
  // Unlike Rename_Unit, Name_Unit overwrites the q%s entry even though Q holds that name.
  EXPECT_EQ(Lib::Unit_Name_Index.Get(Name("q%s")), P);

  // Only the last unit may be removed; P is not last, so the call fails and the table keeps both
  // units.
  EXPECT_THROW(Lib::Remove_Last_Unit(P), Types::Assertion_Failure);
  EXPECT_EQ(Lib::Last_Unit(), Q);
  // Removing Q drops the index entry for Q's name, although that entry pointed to P since
  // Name_Unit above.
  Lib::Remove_Last_Unit(Q);
  EXPECT_EQ(Lib::Last_Unit(), P);
  EXPECT_FALSE(Lib::Unit_Name_Known(Name("q%s")));
}

// The cases show 257 buckets with a non-negative remainder: 300 gives 300 - 257 = 43, -1 gives
// 256, and -300 gives -300 + 514 = 214.
TEST_F(Lib_Table_Test, NameBucketsAreNonNegativeRemainders) {
  const struct {
    Types::Name_Id Name;
    uint32_t Bucket;
  } Cases[] = {{0, 0}, {256, 256}, {257, 0}, {300, 43}, {-1, 256}, {-257, 0}, {-300, 214}};
  for (const auto& C : Cases) {
    EXPECT_EQ(Lib::Unit_Name_Hash(C.Name), C.Bucket) << C.Name;
  }
  // A large negative id must still hash to a valid bucket, so naming and lookup both work.
  const Types::Name_Id Negative = -299'999'999;
  Lib::Units.Add_Item(Lib::Unit_Record{});
  Lib::Name_Unit(0, Negative);
  EXPECT_EQ(Lib::Unit_Name_Index.Get(Negative), 0);
}

TEST_F(Lib_Table_Test, TalliesAndSerialNumbersOfTheCurrentUnit) {
  Lib::Units.Add_Item(Lib::Unit_Record{});
  Lib::Units.Add_Item(Lib::Unit_Record{});
  Lib::Current_Unit = 1;
  // The tallies add into the current unit, here 3 + 4 = 7 for unit 1, while unit 0 stays at 0.
  Lib::Add_To_Tally_1(3);
  Lib::Add_To_Tally_1(4);
  Lib::Add_To_Tally_2(-2);
  EXPECT_EQ(Lib::Tally_1(1), 7);
  EXPECT_EQ(Lib::Tally_2(1), -2);
  EXPECT_EQ(Lib::Tally_1(0), 0);

  // Serial numbers start at 1 and go up by one on each call.
  EXPECT_EQ(Lib::Next_Serial(), 1);
  EXPECT_EQ(Lib::Next_Serial(), 2);
  // Raise_Serial(10) makes the next number 11. Raising to 11, the value just handed out, is
  // allowed, but lowering to 5 fails and leaves the counter as it was, so the next number is 12.
  Lib::Raise_Serial(10);
  EXPECT_EQ(Lib::Next_Serial(), 11);
  Lib::Raise_Serial(11);
  EXPECT_THROW(Lib::Raise_Serial(5), Types::Assertion_Failure);
  EXPECT_EQ(Lib::Next_Serial(), 12);
  Lib::Current_Unit = 0;
  // After switching the current unit to 0, its serial numbers start again at 1.
  EXPECT_EQ(Lib::Next_Serial(), 1);
}

// The version is printed as eight lowercase hexadecimal digits, padded with zeros.
TEST_F(Lib_Table_Test, VersionImages) {
  const struct {
    uint32_t Version;
    const char* Image;
  } Cases[] = {{0, "00000000"}, {0xABCD0123u, "abcd0123"}, {0xFFFFFFFFu, "ffffffff"}};
  Lib::Units.Add_Item(Lib::Unit_Record{});
  for (const auto& C : Cases) {
    Lib::Units[0].Version = C.Version;
    EXPECT_EQ(Lib::Version_Image(0), C.Image);
  }
}

// A leading "-fRTS" is stored as "--RTS" whatever follows it; "-fRT" is too short to match and
// stays as given. The empty switch is stored too, so the six calls leave Last_Switch at 6.
TEST_F(Lib_Table_Test, StoredSwitches) {
  const struct {
    const char* Given;
    const char* Stored;
  } Cases[] = {
      {"-fRTS=rtp", "--RTS=rtp"}, {"-fRTS", "--RTS"}, {"-fRT", "-fRT"}, {"-O2", "-O2"}, {"", ""},
      {"-fRTSx", "--RTSx"},
  };
  for (const auto& C : Cases) {
    Lib::Store_Switch(C.Given);
    EXPECT_EQ(Lib::Stored_Switch(Lib::Last_Switch()), C.Stored) << C.Given;
  }
  EXPECT_EQ(Lib::Last_Switch(), 6);
  // Switches are numbered from 1, and a number past the last gives an empty string.
  EXPECT_EQ(Lib::Stored_Switch(1), "--RTS=rtp");
  EXPECT_EQ(Lib::Stored_Switch(7), "");

  // While storing is disabled, Store_Switch adds nothing.
  Lib::Disable_Switch_Storing();
  Lib::Store_Switch("-g");
  EXPECT_EQ(Lib::Last_Switch(), 6);
  Lib::Enable_Switch_Storing();
  Lib::Store_Switch("-g");
  EXPECT_EQ(Lib::Stored_Switch(7), "-g");

  // Initialize empties the switch list.
  Lib::Initialize();
  EXPECT_EQ(Lib::Last_Switch(), 0);
}

TEST_F(Lib_Table_Test, ReplacingLinkerOptions) {
  Lib::Units.Add_Item(Lib::Unit_Record{});
  Lib::Units.Add_Item(Lib::Unit_Record{});
  // The three options are numbered 1 to 3 and belong to unit 0, the current unit after the reset.
  Lib::Add_Linker_Option(Str("-lfoo"));
  Lib::Add_Linker_Option(Str("-Lbar"));
  Lib::Add_Linker_Option(Str("-lfoo2"));
  Lib::Current_Unit = 1;

  // The first option that begins with the match text is replaced and keeps
  // its unit.
  Lib::Replace_Linker_Option(Str("-lnew"), "-lfoo");
  ASSERT_EQ(Lib::Linker_Option_Lines.Last(), 3);
  EXPECT_EQ(Text_Of(Lib::Linker_Option_Lines[1].Option), "-lnew");
  EXPECT_EQ(Lib::Linker_Option_Lines[1].Unit, 0);
  EXPECT_EQ(Text_Of(Lib::Linker_Option_Lines[3].Option), "-lfoo2");

  // An empty match text, or one that no option begins with, appends for
  // the current unit.
  Lib::Replace_Linker_Option(Str("-lx"), "");
  Lib::Replace_Linker_Option(Str("-ly"), "-lzzz");
  // Both texts were appended as entries 4 and 5 under unit 1, the current unit.
  ASSERT_EQ(Lib::Linker_Option_Lines.Last(), 5);
  EXPECT_EQ(Text_Of(Lib::Linker_Option_Lines[4].Option), "-lx");
  EXPECT_EQ(Text_Of(Lib::Linker_Option_Lines[5].Option), "-ly");
  EXPECT_EQ(Lib::Linker_Option_Lines[5].Unit, 1);
}

TEST_F(Lib_Table_Test, NotesOfTheMainCodeUnitOutsideInstances) {
  using namespace Sinfo::Nodes;
  // The main source and the copy both belong to unit 0; the copy differs only by being an
  // instance.
  const auto Main_Source = Source("package body M is end M;", 0, "m.adb");
  const auto Other_Source = Source("package O is end O;", -1, "o.ads");
  const auto Copy_Source = Source("package body M is end M;", 0, "i.adb");
  Lib::Front_End_State = Lib::Front_End_Phase::ANALYZING;
  Add_Unit("m%b", Main_Source, N_PACKAGE_BODY);
  const auto Other = Add_Unit("o%s", Other_Source, N_PACKAGE_DECLARATION);
  // The other source is tied to its own unit, so its node lies outside the main unit.
  Sinput::Set_Unit(Other_Source, Other);
  // The copy is an instance made inside the main unit.
  Sinput::Instances.Add_Item(First(Main_Source) + 3);
  Sinput::Source_File[Copy_Source].Instance = Sinput::Instances.Last();

  const Types::Node_Id In_Main = Atree::Make_Node(N_NULL_STATEMENT, First(Main_Source) + 5);
  const Types::Node_Id In_Other = Atree::Make_Node(N_NULL_STATEMENT, First(Other_Source) + 5);
  const Types::Node_Id In_Copy = Atree::Make_Node(N_NULL_STATEMENT, First(Copy_Source) + 5);
  ASSERT_TRUE(Lib::In_Main_Code_Unit_Node(In_Copy));
  for (const Types::Node_Id N : {In_Main, In_Other, In_Copy}) {
    Lib::Store_Note(N);
  }
  // Of the three nodes, only the one written directly in the main source is kept as a note.
  ASSERT_EQ(Lib::Notes.Last(), 1);
  EXPECT_EQ(Lib::Notes[1], In_Main);
}

TEST_F(Lib_Table_Test, StartUpResetsAndLocks) {
  const auto S = Source("", -1);
  Add_Unit("p%s", S, N_PACKAGE_DECLARATION);
  Lib::Add_Version_Reference(Str("v"));
  Lib::Restriction_Attribute_Dependences.Add_Item(5);
  Lib::Load_Stack.Add_Item({1, 2});
  Lib::Notes.Add_Item(3);
  Lib::Add_Linker_Option(Str("-l"));
  Lib::Store_Switch("-g");

  // Initialize keeps the version references, the attribute dependences and
  // the name index.
  Lib::Initialize();
  // The unit table and load stack count from 0 (so -1 means empty), while notes, linker options
  // and switches count from 1 (so 0 means empty).
  EXPECT_EQ(Lib::Last_Unit(), -1);
  EXPECT_EQ(Lib::Load_Stack.Last(), -1);
  EXPECT_EQ(Lib::Notes.Last(), 0);
  EXPECT_EQ(Lib::Linker_Option_Lines.Last(), 0);
  EXPECT_EQ(Lib::Last_Switch(), 0);
  EXPECT_EQ(Lib::Version_Ref.Last(), 1);
  EXPECT_EQ(Lib::Restriction_Attribute_Dependences.Last(), 0);
  EXPECT_TRUE(Lib::Unit_Name_Known(Name("p%s")));

  // Elaborate_Body clears what Initialize kept: the version references, the attribute dependences
  // and the name index.
  Lib::Elaborate_Body();
  EXPECT_EQ(Lib::Version_Ref.Last(), 0);
  EXPECT_EQ(Lib::Restriction_Attribute_Dependences.Last(), -1);
  EXPECT_FALSE(Lib::Unit_Name_Known(Name("p%s")));

  // Locked tables do not grow; the others still do.
  Add_Unit("p%s", S, N_PACKAGE_DECLARATION);
  // Lock stops the unit table, the linker options and the load stack from growing, but notes can
  // still be added.
  Lib::Lock();
  EXPECT_EQ(Lib::Unit_Name(0), Name("p%s"));
  EXPECT_THROW(Lib::Units.Append_Slot(), Types::Assertion_Failure);
  EXPECT_THROW(Lib::Add_Linker_Option(Str("-l")), Types::Assertion_Failure);
  EXPECT_THROW(Lib::Load_Stack.Add_Item({0, 0}), Types::Assertion_Failure);
  Lib::Notes.Add_Item(4);
  Lib::Unlock();
  // After Unlock the tables grow again, and the unit added before locking is still unit 0.
  Lib::Units.Add_Item(Lib::Unit_Record{});
  Lib::Add_Linker_Option(Str("-l"));
  EXPECT_EQ(Lib::Last_Unit(), 1);
  EXPECT_EQ(Lib::Unit_Name(0), Name("p%s"));
}

// Image gives the enumerator's name in upper case.
TEST_F(Lib_Table_Test, EnumerationImages) {
  EXPECT_EQ(Lib::Image(Unit_Error_State::ERROR_DETECTED), "ERROR_DETECTED");
  EXPECT_EQ(Lib::Image(Unit_Error_State::ERROR_IGNORED), "ERROR_IGNORED");
  EXPECT_EQ(Lib::Image(Lib::Extended_Order::YES_BEFORE), "YES_BEFORE");
  EXPECT_EQ(Lib::Image(Lib::Extended_Order::NO), "NO");
  EXPECT_EQ(Lib::Image(Lib::Front_End_Phase::ANALYZING), "ANALYZING");
}

} // namespace
