// The message buffer, its insertions and the prescan of templates.
#include "libinfo/messages_support.h"

#include <string>

namespace {

using Types::Source_Ptr;

// Checks how message text is built in Erroutc's buffer and how Prescan_Message classifies a
// template. Add_Char, Add_Text and the Insert_ routines append to the buffer. They read the names,
// file names, numbers and run-time name to insert from Err_Vars and Targparm, and case names after
// the casing recorded for Flagged_File. Several routines shift the Msg_Name, Msg_File or Msg_Uint
// values along after each use. Start empties the buffer and clears Quote_Manually before
// appending, so each case begins alike. Prescan_Message sets the Msg_ flags and two tag
// characters, which a continuation template leaves as they were.
class Erroutc_Text_Test : public Test_Support::Messages_Test {
protected:
  void SetUp() override {
    Messages_Test::SetUp();
    File = Load(std::string(11, '\n') + "line twelve\n");
    Other = Load("o1\no2\no3\n", "other.adb");
    // Line references and name casing are taken relative to this file.
    Erroutc::Flagged_File = File;
    Start("");
  }

  static void Start(std::string_view Text) {
    Erroutc::Message_Length = 0;
    Erroutc::Quote_Manually = false;
    for (char C : Text) {
      Erroutc::Add_Char(C);
    }
  }
  static std::string Text() { return std::string(Erroutc::Message_Text()); }

  Sinput::Source_File_Number File = 0;
  Sinput::Source_File_Number Other = 0;
};

// Add_Blank adds no blank to an empty buffer, after a blank, after '(' or after "a-", and adds
// none at all when Quote_Manually is set. Add_Blank_Unless_Open differs on two cases: it does add
// one after "a-" but adds none after a quote.
TEST_F(Erroutc_Text_Test, BlanksAreAddedOnlyWhereAWordEnds) {
  const struct {
    const char* Before;
    bool Manual;
    const char* After_Blank;
    const char* After_Blank_Unless_Open;
  } Cases[] = {
      {"", false, "", ""},    {"x", false, "x ", "x "},   {"x ", false, "x ", "x "},
      {"(", false, "(", "("}, {"a-", false, "a-", "a- "}, {"\"", false, "\" ", "\""},
      {"x", true, "x", "x"},
  };
  for (const auto& C : Cases) {
    Start(C.Before);
    Erroutc::Quote_Manually = C.Manual;
    Erroutc::Add_Blank();
    EXPECT_EQ(Text(), C.After_Blank) << '"' << C.Before << '"';
    Start(C.Before);
    Erroutc::Quote_Manually = C.Manual;
    Erroutc::Add_Blank_Unless_Open();
    EXPECT_EQ(Text(), C.After_Blank_Unless_Open) << '"' << C.Before << '"';
  }
}

// A leading '_' before Pre, Post or Type_Invariant turns into the aspect name with "'Class" in
// matching case: all upper gives CLASS and all lower gives class. The whole text must be the name,
// so a trailing blank or a leading letter leaves it as is.
TEST_F(Erroutc_Text_Test, TextsAndTheClassWideAspects) {
  const struct {
    const char* In;
    const char* Out;
  } Cases[] = {
      {"_Pre", "Pre'Class"}, {"_post", "post'class"}, {"_TYPE_INVARIANT", "TYPE_INVARIANT'CLASS"},
      {"_Pre ", "_Pre "},    {"x_Pre", "x_Pre"},      {"plain", "plain"},
  };
  for (const auto& C : Cases) {
    Start("");
    Erroutc::Add_Text(C.In);
    EXPECT_EQ(Text(), C.Out) << C.In;
  }
  Start("");
  Erroutc::Add_Int(0);
  Erroutc::Add_Char(' ');
  // Add_Int writes plain decimal, zero and the largest 32-bit value included.
  Erroutc::Add_Int(2147483647);
  EXPECT_EQ(Text(), "0 2147483647");
}

TEST_F(Erroutc_Text_Test, TheBufferDropsWhatDoesNotFit) {
  // Two characters short of full, so only "ab" of "abcd" fits. The rest is dropped without error
  // and the length stops at the maximum.
  Start(std::string(Erroutc::Max_Message_Length - 2, 'x'));
  Erroutc::Add_Text("abcd");
  EXPECT_EQ(Erroutc::Message_Length, Erroutc::Max_Message_Length);
  EXPECT_TRUE(Text().ends_with("xab"));
}

TEST_F(Erroutc_Text_Test, EndingsOfTheBuffer) {
  Start("type of x");
  EXPECT_TRUE(Erroutc::Buffer_Ends_With_Word("x"));
  EXPECT_TRUE(Erroutc::Buffer_Ends_With_Word("of x"));
  // The word must be preceded by a blank, so a match at the very start of the buffer is no match.
  EXPECT_FALSE(Erroutc::Buffer_Ends_With_Word("type of x")); // nothing before it
  Erroutc::Buffer_Remove_Word("x");
  EXPECT_EQ(Text(), "type of ");
  // The buffer now ends with a blank rather than "of", so nothing is removed.
  Erroutc::Buffer_Remove_Word("of");
  EXPECT_EQ(Text(), "type of ");
  EXPECT_TRUE(Erroutc::Buffer_Ends_With_Char(' '));
  // Buffer_Remove_Char removes only when the last character matches, so 'x' leaves the buffer as
  // it is.
  Erroutc::Buffer_Remove_Char('x');
  Erroutc::Buffer_Remove_Char(' ');
  EXPECT_EQ(Text(), "type of");
  Start("");
  EXPECT_FALSE(Erroutc::Buffer_Ends_With_Char(' '));
}

TEST_F(Erroutc_Text_Test, NameInsertions) {
  const struct {
    const char* Name;
    Casing::Casing_Kind File_Casing;
    const char* Out;
  } Cases[] = {
      {"pkg%b", Casing::MIXED_CASE, "x \"Pkg\""},
      {"xY", Casing::MIXED_CASE, "x \"X\""},
      {"some_name", Casing::ALL_UPPER_CASE, "x \"SOME_NAME\""},
      {"some_name", Casing::UNKNOWN, "x \"Some_Name\""},
      {"\"+\"", Casing::ALL_UPPER_CASE, "x \"+\""},
      {"f(x)", Casing::ALL_UPPER_CASE, "x f(x)"},
  };
  for (const auto& C : Cases) {
    // Insert_Name adds a blank and the name in double quotes, cased after the identifier casing of
    // the flagged file; UNKNOWN gives mixed case. An operator name keeps its own quotes and is not
    // quoted again. A name with parentheses is written without quotes.
    Sinput::Set_Identifier_Casing(File, C.File_Casing);
    Start("x");
    Err_Vars::Msg_Name_1 = N(C.Name);
    Erroutc::Insert_Name();
    EXPECT_EQ(Text(), C.Out) << C.Name;
  }

  // The set shifts, whatever was written.
  Err_Vars::Msg_Name_1 = Types::Error_Name;
  Err_Vars::Msg_Name_2 = Types::No_Name;
  Err_Vars::Msg_Name_3 = N("third");
  Start("(");
  Erroutc::Insert_Name();
  Erroutc::Insert_Name();
  EXPECT_EQ(Text(), "(<error>");
  EXPECT_EQ(Err_Vars::Msg_Name_1, N("third"));
  EXPECT_EQ(Err_Vars::Msg_Name_2, N("third"));
}

TEST_F(Erroutc_Text_Test, LiteralFileAndKeywordNames) {
  Err_Vars::Msg_Name_1 = N("Ab_c");
  Err_Vars::Msg_Name_2 = N("second");
  Err_Vars::Msg_File_1 = N("dir/f.adb");
  Err_Vars::Msg_File_2 = Types::No_Name;
  Start("is");
  // The literal name keeps its own letter case, then the names shift. The second file insertion
  // writes nothing, because the shift moved No_Name into Msg_File_1.
  Erroutc::Insert_Literal_Name();
  Erroutc::Insert_File_Name();
  Erroutc::Insert_File_Name();
  EXPECT_EQ(Text(), "is \"Ab_c\" \"dir/f.adb\"");
  EXPECT_EQ(Err_Vars::Msg_Name_1, N("second"));

  Start("x`");
  // With manual quoting no blank and no quotes are added.
  Erroutc::Quote_Manually = true;
  Err_Vars::Msg_File_1 = N("f.adb");
  Erroutc::Insert_File_Name();
  EXPECT_EQ(Text(), "x`f.adb");

  // Keywords follow the file's keyword casing rather than its identifier casing.
  Sinput::Set_Keyword_Casing(File, Casing::ALL_UPPER_CASE);
  Err_Vars::Msg_Name_1 = N("begin");
  Start("missing");
  Erroutc::Insert_Keyword_Name();
  EXPECT_EQ(Text(), "missing \"BEGIN\"");
  EXPECT_EQ(Err_Vars::Msg_Name_1, N("begin")); // no shift
}

TEST_F(Erroutc_Text_Test, UpperCaseWords) {
  const struct {
    const char* Template;
    size_t From;
    Casing::Casing_Kind Keywords;
    const char* Out;
    size_t Next;
  } Cases[] = {
      {"see RM 3.1", 4, Casing::UNKNOWN, "x RM", 6},
      {"QORDA", 0, Casing::ALL_UPPER_CASE, "x QORDA", 5},
      {"missing THEN here", 8, Casing::UNKNOWN, "x \"then\"", 12},
      {"END LOOP", 0, Casing::MIXED_CASE, "x \"End\"", 3},
  };
  for (const auto& C : Cases) {
    // Insert_Upper_Word copies the upper-case word starting at From and returns the index just
    // past it. "RM" and "QORDA" are copied unquoted, while "THEN" and "END" are quoted and written
    // in the keyword casing, where UNKNOWN gives lower case.
    Sinput::Set_Keyword_Casing(File, C.Keywords);
    Start("x");
    EXPECT_EQ(Erroutc::Insert_Upper_Word(C.Template, C.From), C.Next) << C.Template;
    EXPECT_EQ(Text(), C.Out) << C.Template;
  }
}

TEST_F(Erroutc_Text_Test, NumbersRunTimeAndClassSuffix) {
  Err_Vars::Msg_Uint_1 = Uintp::From_Integer(123);
  Err_Vars::Msg_Uint_2 = Uintp::From_Integer(-4);
  Start("value");
  // Each call writes Msg_Uint_1 after a blank and shifts Msg_Uint_2 into its place, so the second
  // call writes -4.
  Erroutc::Insert_Uint();
  Erroutc::Insert_Uint();
  EXPECT_EQ(Text(), "value 123 -4");

  Start("unsupported");
  // Nothing is written while no run-time name is set. Once one is set it appears in parentheses in
  // mixed case.
  Erroutc::Insert_Run_Time_Name();
  EXPECT_EQ(Text(), "unsupported");
  Targparm::Run_Time_Name = N("light_tasking");
  Erroutc::Insert_Run_Time_Name();
  EXPECT_EQ(Text(), "unsupported (Light_Tasking)");

  Start("\"T");
  // Nothing is added until Class_Suffix_Pending is set. The suffix then follows the lower
  // identifier casing, and the third call adds nothing, so the first addition clears the pending
  // flag.
  Erroutc::Add_Class_Suffix();
  Erroutc::Class_Suffix_Pending = true;
  Sinput::Set_Identifier_Casing(File, Casing::ALL_LOWER_CASE);
  Erroutc::Add_Class_Suffix();
  Erroutc::Add_Class_Suffix();
  EXPECT_EQ(Text(), "\"T'class");
}

TEST_F(Erroutc_Text_Test, LineReferences) {
  const Source_Ptr Flag = Sinput::Line_Start(1, File);
  const struct {
    const char* Before;
    Source_Ptr Loc;
    const char* Out;
  } Cases[] = {
      {"declared", Sinput::Line_Start(12, File), "declared at line 12"},
      {"declared from", Sinput::Line_Start(12, File), "declared from line 12"},
      {"declared", Sinput::Line_Start(3, Other), "declared at other.adb:3"},
      {"declared", -1, "declared at unknown location"},
      {"declared from", -1, "declared from unknown location"},
      {"declared", -2, "declared in package Standard"},
      {"declared", -3, "declared in package Standard.ASCII"},
      {"declared", -4, "declared in package System"},
  };
  for (const auto& C : Cases) {
    Start(C.Before);
    // A location in the flagged file gives "at line N" and one in another file gives "at" with
    // file and line. When the buffer already ends with "from", no "at" is added.
    Erroutc::Insert_Line_Reference(C.Loc, Flag);
    EXPECT_EQ(Text(), C.Out);
  }
}

TEST_F(Erroutc_Text_Test, PrescanClassifiesTemplates) {
  struct Class {
    bool Style, Info, Check, Warning, Uncond, Double_Bang, Line, Serious;
    const char* Tag;
    bool operator==(const Class&) const = default;
  };
  auto Now = [] {
    // Static so that the Tag pointer in the returned Class outlives the lambda. The third
    // character stays zero, ending the string.
    static char Tag[3];
    Tag[0] = Erroutc::Msg_Warn_Chr[0];
    Tag[1] = Erroutc::Msg_Warn_Chr[1];
    return Class{Erroutc::Msg_Is_Style,
                 Erroutc::Msg_Is_Info,
                 Erroutc::Msg_Is_Check,
                 Erroutc::Msg_Is_Warning,
                 Erroutc::Msg_Is_Unconditional,
                 Erroutc::Msg_Has_Double_Bang,
                 Erroutc::Msg_Has_Line_Insertion,
                 Erroutc::Msg_Is_Serious,
                 Tag};
  };
  const struct {
    const char* Template;
    bool Msg_Warn;
    Class Expected;
  } Cases[] = {
      {"plain", false, {false, false, false, false, false, false, false, true, "zz"}},
      {"info: x", false, {false, true, false, false, false, false, false, false, "zz"}},
      {"info: ", false, {false, false, false, false, false, false, false, true, "zz"}},
      {"(style) x", false, {true, false, false, false, false, false, false, false, "zz"}},
      {"(style)", false, {false, false, false, false, false, false, false, true, "zz"}},
      {"medium: x", false, {false, false, true, false, false, false, false, false, "zz"}},
      {"low: x", false, {false, false, true, false, false, false, false, false, "zz"}},
      {"x?? y", false, {false, false, false, true, false, false, false, false, "? "}},
      {"x?.w? y", false, {false, false, false, true, false, false, false, false, ".w"}},
      {"x?_a? y", false, {false, false, false, true, false, false, false, false, "_a"}},
      {"x?u? y", false, {false, false, false, true, false, false, false, false, "u "}},
      {"x?$? y", false, {false, false, false, true, false, false, false, false, "$ "}},
      {"x? y", false, {false, false, false, true, false, false, false, false, "  "}},
      {"x'? y", false, {false, false, false, false, false, false, false, true, "zz"}},
      {"x<<", true, {false, false, false, true, false, false, false, false, "? "}},
      {"x<<", false, {false, false, false, false, false, false, false, true, "zz"}},
      {"x! y", false, {false, false, false, false, true, false, false, true, "zz"}},
      {"x!! y", false, {false, false, false, false, true, true, false, true, "zz"}},
      {"x # y", false, {false, false, false, false, false, false, true, true, "zz"}},
      {"x | y", false, {false, false, false, false, false, false, false, false, "zz"}},
  };
  for (const auto& C : Cases) {
    // Both characters are reset to 'z' so a case can show whether Prescan_Message wrote the tag; a
    // leftover "zz" means it did not.
    Erroutc::Msg_Warn_Chr[0] = 'z';
    Erroutc::Msg_Warn_Chr[1] = 'z';
    Err_Vars::Msg_Warn = C.Msg_Warn;
    // Worked reading of the table: "info: " and "(style)" with nothing after them fall back to a
    // plain serious error. A quoted "'?" is no warning. "<<" is a warning with tag "? " only under
    // Msg_Warn, and '|' clears Serious without making the template anything else.
    Erroutc::Prescan_Message(C.Template);
    const Class Got = Now();
    EXPECT_EQ(Got.Style, C.Expected.Style) << C.Template;
    EXPECT_EQ(Got.Info, C.Expected.Info) << C.Template;
    EXPECT_EQ(Got.Check, C.Expected.Check) << C.Template;
    EXPECT_EQ(Got.Warning, C.Expected.Warning) << C.Template;
    EXPECT_EQ(Got.Uncond, C.Expected.Uncond) << C.Template;
    EXPECT_EQ(Got.Double_Bang, C.Expected.Double_Bang) << C.Template;
    EXPECT_EQ(Got.Line, C.Expected.Line) << C.Template;
    EXPECT_EQ(Got.Serious, C.Expected.Serious) << C.Template;
    EXPECT_EQ(std::string(Got.Tag, 2), C.Expected.Tag) << C.Template;
  }
}

TEST_F(Erroutc_Text_Test, ContinuationTemplatesKeepTheClassOfTheirMessage) {
  // "?x?" makes the message a warning tagged "x ". The continuation that follows keeps both.
  Erroutc::Prescan_Message("careful?x?");
  Erroutc::Prescan_Message("\\more about it");
  EXPECT_TRUE(Erroutc::Msg_Is_Warning);
  EXPECT_EQ(std::string(Erroutc::Msg_Warn_Chr, 2), "x ");

  // Under Debug_Flag_F a continuation's own '!' and '#' still set their flags.
  Debug::Debug_Flag_F = true;
  Erroutc::Prescan_Message("\\more! about #");
  EXPECT_TRUE(Erroutc::Msg_Is_Warning); // steps on the class are skipped
  EXPECT_TRUE(Erroutc::Msg_Is_Unconditional);
  EXPECT_TRUE(Erroutc::Msg_Has_Line_Insertion);
}

TEST_F(Erroutc_Text_Test, MalformedWarningTagsAreInternalErrors) {
  // The tag character after '?', after "?.", or after "?_" must be of the expected kind: an
  // upper-case letter or a digit there fails an assertion.
  for (const char* Template : {"x?X? y", "x?.X? y", "x?_1? y"}) {
    EXPECT_THROW(Erroutc::Prescan_Message(Template), Types::Assertion_Failure) << Template;
  }
}

} // namespace
