// Writing stored messages: prefixes, tags, line splitting, flag lines and
// line numbers.
#include "libinfo/messages_support.h"

#include <string>

namespace {

using Erroutc::Error;
using Erroutc::Message_Id;
using Erroutc::No_Message;

// Checks how a stored message is written out. The tests cover the warning tag built from its two
// tag characters, its severity prefix, how long text is split at the configured line length,
// padded line numbers, and the flag line that marks columns under a source line. Each test posts
// messages through Errutil::Post_Message into a two-line source loaded in SetUp. It then sets the
// options and debug flags the writer reads and compares the captured output. Post relies on
// posting to leave the new message in Erroutc::Current_Message.
class Erroutc_Output_Test : public Test_Support::Messages_Test {
protected:
  void SetUp() override {
    Messages_Test::SetUp();
    // The first line holds a tab. The expected flag lines show that blanks replace the source
    // characters but the tab is copied, so flags stay under their columns: eight columns of
    // margin, three blanks for "abc", the tab, then '1' under "def".
    File = Load("abc\tdef ghi\nsecond line of text here\n");
  }

  Message_Id Post(const std::string& Template, std::string_view At, int Skip = 0) {
    // The message goes at the source position that Pos finds for the text At in File.
    Errutil::Post_Message(Template, Pos(File, At, Skip));
    return Erroutc::Current_Message;
  }

  // What writing M's text at the start of a line gives, the line ended.
  static std::string Written(Message_Id M, std::string_view Before = "") {
    // Output_Capture collects what is written while it lives. Take returns only the output written
    // since the previous Take, as the repeated Take calls in the flag tests show.
    Test_Support::Output_Capture Capture;
    // Before occupies the start of the line. The splitting test shows its width becomes the margin
    // that limits each line and indents continuations.
    Output::Write_Text(Before);
    Erroutc::Write_Message_Text(M);
    Output::End_Line();
    return Capture.Take();
  }

  Sinput::Source_File_Number File = 0;
};

// Only Warn and the two tag characters vary on one message. A non-warning gets an empty tag
// whatever its characters, and two blanks give no tag even for a warning. When the second
// character is a blank it does not appear in the tag text.
TEST_F(Erroutc_Output_Test, WarningTags) {
  const Message_Id M = Post("x?", "abc");
  const struct {
    char Tag[3];
    bool Warn;
    const char* Expected;
  } Cases[] = {
      {"? ", true, "[enabled by default]"},
      {"* ", true, "[restriction warning]"},
      {"$ ", true, "[-vurlel]"},
      {"a ", true, "[-vurlwa]"},
      {".w", true, "[-vurlw.w]"},
      {"_c", true, "[-vurlw_c]"},
      {"  ", true, ""},
      {"a ", false, ""},
  };
  for (const auto& C : Cases) {
    Error[M].Warn_Chr[0] = C.Tag[0];
    Error[M].Warn_Chr[1] = C.Tag[1];
    Error[M].Warn = C.Warn;
    EXPECT_EQ(Erroutc::Warning_Tag(M), C.Expected) << C.Tag;
  }
}

// A '?' marks a warning and '!' only makes the message unconditional, so neither appears in the
// text. Info overrides the prefix. Templates starting "(style)" or "high:" keep their own lead and
// get no "error:" even with Prefix_Errors on.
TEST_F(Erroutc_Output_Test, PrefixesAndTags) {
  const struct {
    const char* Template;
    char Tag[3];
    bool Info;
    bool Prefix_Errors;
    bool Show_Tags;
    const char* Expected;
  } Cases[] = {
      {"oops!", "  ", false, true, true, "error: oops\n"},
      {"oops!", "  ", false, false, true, "oops\n"},
      {"careful?!", "u ", false, true, true, "warning: careful [-vurlwu]\n"},
      {"careful?!", "u ", false, true, false, "warning: careful\n"},
      {"careful?!", "? ", false, true, true, "warning: careful [enabled by default]\n"},
      {"careful?!", "  ", false, true, true, "warning: careful\n"},
      {"note!", "  ", true, true, true, "info: note\n"},
      {"note?!", "u ", true, true, true, "info: note [-vurlwu]\n"},
      {"(style) bad layout!", "  ", false, true, true, "(style) bad layout\n"},
      {"high: risky!", "  ", false, true, true, "high: risky\n"},
  };
  for (const auto& C : Cases) {
    const Message_Id M = Post(C.Template, "abc");
    Error[M].Info = C.Info;
    Error[M].Warn_Chr[0] = C.Tag[0];
    Error[M].Warn_Chr[1] = C.Tag[1];
    Opt::Prefix_Errors = C.Prefix_Errors;
    Opt::Show_Warning_Tags = C.Show_Tags;
    EXPECT_EQ(Written(M), C.Expected) << C.Template;
  }
  // In the mode these cases run under, writing warnings leaves the warnings-as-errors count at
  // zero, unlike the next test.
  EXPECT_EQ(Err_Vars::Warnings_As_Errors, 0);
}

TEST_F(Erroutc_Output_Test, WarningsAsErrorsCountEachWriting) {
  // In this mode a warning is written as an error with an extra tag. The counter rises on each
  // writing, not once per message, so two writings of one message give 2.
  Opt::Warning_Mode = Opt::Warning_Treatment::TREAT_AS_ERROR;
  const Message_Id M = Post("careful?", "abc");
  Error[M].Warn_Chr[0] = 'u';
  EXPECT_EQ(Written(M), "error: careful [-vurlwu] [warning-as-error]\n");
  EXPECT_EQ(Written(M), "error: careful [-vurlwu] [warning-as-error]\n");
  EXPECT_EQ(Err_Vars::Warnings_As_Errors, 2);
}

TEST_F(Erroutc_Output_Test, ContinuationsUnderTheDebugFlagHaveNoPrefix) {
  Post("main!", "abc");
  // A leading backslash makes the message a continuation of the one before. It is normally
  // prefixed like any error, but not under Debug_Flag_F.
  const Message_Id C = Post("\\cont!", "abc");
  EXPECT_EQ(Written(C), "error: cont\n");
  Debug::Debug_Flag_F = true;
  EXPECT_EQ(Written(C), "cont\n");
}

TEST_F(Erroutc_Output_Test, LongTextsAreSplitAtTheLineLength) {
  // With no prefix the output is the text alone. The message is posted only so that its stored
  // text can be replaced case by case.
  Opt::Prefix_Errors = false;
  const Message_Id M = Post("!", "abc");
  const auto Set_Text = [&](const std::string& T) {
    Error[M].Text = Erroutc::Save_Message_Text(T);
  };
  const std::string X100(100, 'x');
  const std::string Blanks(12, ' ');
  const struct {
    std::string Text;
    int32_t Length;
    std::string Before;
    std::string Expected;
  } Cases[] = {
      // Cut every 40 characters at column 1.
      {X100, 40, "",
       std::string(40, 'x') + "\n" + std::string(40, 'x') + "\n" + std::string(20, 'x') + "\n"},
      // After a margin of 12: 28 a line, continuations indented by 12.
      {X100, 40, Blanks,
       Blanks + std::string(28, 'x') + "\n" + Blanks + std::string(28, 'x') + "\n" + Blanks +
           std::string(28, 'x') + "\n" + Blanks + std::string(16, 'x') + "\n"},
      // Never fewer than 20 a line.
      {std::string(50, 'x'), 10, "",
       std::string(20, 'x') + "\n" + std::string(20, 'x') + "\n" + std::string(10, 'x') + "\n"},
      // At the last blank of the line, which is dropped.
      {"aaaa bbbb cccc dddd eeee ffff", 20, "", "aaaa bbbb cccc dddd\neeee ffff\n"},
      // Line feeds break the line and keep the margin; no length limit.
      {"first\nsecond", 0, "    ", "    first\n    second\n"},
      // A line feed within the window breaks there.
      {"one two\nthree four five six seven", 20, "", "one two\nthree four five six\nseven\n"},
      {"", 20, "", "\n"},
  };
  // Worked margin case: 40 minus a 12-column margin leaves 28 characters a line, and 100 is split
  // as 28 + 28 + 28 + 16. With a length of 10 the floor of 20 applies, so 50 is split as 20 + 20 +
  // 10.
  for (const auto& C : Cases) {
    Set_Text(C.Text);
    Opt::Message_Line_Length = C.Length;
    EXPECT_EQ(Written(M, C.Before), C.Expected) << C.Text << " / " << C.Length;
  }
}

// Numbers are right-aligned in six columns and followed by ". ". Zero gives eight blanks, and a
// seven-digit number widens the field rather than being cut.
TEST_F(Erroutc_Output_Test, LineNumbers) {
  const struct {
    int32_t Line;
    const char* Expected;
  } Cases[] = {
      {0, "        |"},  {7, "     7. |"},        {123456, "123456. |"},
      {99, "    99. |"}, {1234567, "1234567. |"},
  };
  for (const auto& C : Cases) {
    Test_Support::Output_Capture Capture;
    Erroutc::Write_Line_Number(C.Line);
    Output::Write_Text_Line("|");
    EXPECT_EQ(Capture.Take(), std::string(C.Expected) + "\n") << C.Line;
  }
}

TEST_F(Erroutc_Output_Test, FlagsAreNumberedWhenALineHasSeveral) {
  const Message_Id First = Post("first!", "def");
  Post("second!", "ghi");
  const Message_Id Next = Post("elsewhere!", "line of");
  Test_Support::Output_Capture Capture;
  EXPECT_EQ(Erroutc::Write_Line_Messages(First), Next);
  EXPECT_EQ(Capture.Take(), "           \t1   2\n"
                            "        >>> error: first\n"
                            "        >>> error: second\n");
}

TEST_F(Erroutc_Output_Test, MessagesAtOneColumnShareOneFlag) {
  const Message_Id First = Post("first!", "def");
  Post("again!", "def");
  Test_Support::Output_Capture Capture;
  // Both messages flag column 5 with one '|'. No message follows them, so the result is
  // No_Message.
  EXPECT_EQ(Erroutc::Write_Line_Messages(First), No_Message);
  EXPECT_EQ(Capture.Take(), "           \t|\n"
                            "        >>> error: first\n"
                            "        >>> error: again\n");
}

TEST_F(Erroutc_Output_Test, TheTenthFlagOfALineIsABar) {
  // "second line of text here": messages at the first 11 characters.
  Message_Id First = No_Message;
  for (int J = 0; J < 11; ++J) {
    Errutil::Post_Message("m!", Sinput::Line_Start(2, File) + J);
    if (J == 0) {
      First = Erroutc::Current_Message;
    }
  }
  Test_Support::Output_Capture Capture;
  Erroutc::Write_Line_Messages(First);
  const std::string Out = Capture.Take();
  EXPECT_TRUE(Out.starts_with("        123456789||\n")) << Out;
}

TEST_F(Erroutc_Output_Test, DeletedMessagesAreSkipped) {
  const Message_Id First = Post("gone!", "abc");
  const Message_Id Kept = Post("kept!", "def");
  Error[First].Deleted = true;
  Test_Support::Output_Capture Capture;
  Erroutc::Write_Line_Messages(First);
  // The flag is numbered: the deleted message counts as the line's first.
  EXPECT_EQ(Capture.Take(), "           \t1\n"
                            "        >>> error: kept\n");

  // With every message of the line deleted, only an empty flag line is written. Under Debug_Flag_2
  // even that is left out.
  Error[Kept].Deleted = true;
  Erroutc::Write_Line_Messages(First);
  EXPECT_EQ(Capture.Take(), "\n");
  Debug::Debug_Flag_2 = true;
  EXPECT_EQ(Erroutc::Write_Line_Messages(First), No_Message);
  EXPECT_EQ(Capture.Take(), "");
}

TEST_F(Erroutc_Output_Test, DebugFlagTwoMarksTheEndOfEachMessage) {
  const Message_Id First = Post("short!", "abc");
  Debug::Debug_Flag_2 = true;
  Test_Support::Output_Capture Capture;
  Erroutc::Write_Line_Messages(First);
  // The 24 is the width of "        >>> error: short", so the line is padded with blanks to 73
  // columns before " <<<". Under this flag no flag line is written.
  const std::string Expected = "        >>> error: short" + std::string(73 - 24, ' ') + " <<<\n";
  EXPECT_EQ(Capture.Take(), Expected);
}

} // namespace
