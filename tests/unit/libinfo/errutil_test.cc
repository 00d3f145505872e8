// The tool-style writer: template expansion, posting rules, chaining, and
// the listings with their totals and limits.
#include "libinfo/errout.h"
#include "libinfo/messages_support.h"

#include <chrono>
#include <string>
#include <vector>

namespace {

using Erroutc::Error;
using Erroutc::Message_Id;
using Erroutc::No_Message;
using Types::Source_Ptr;

// Tests the tool-style writer in Errutil. Post_Message expands a template using the insertion
// values in Err_Vars and drops suppressed, ignored and junk messages. It stores the rest in
// Erroutc::Error and links them into a chain ordered by file and position. Finish_Messages writes
// that chain either as brief lines on standard error or as a verbose or full listing on standard
// output, followed by totals; it empties the chain, but the counters stay. SetUp loads a
// three-line "x.def" as File, and At, Post and Path_Of turn lines and columns into positions, post
// there, and give the full path of a file.
class Errutil_Test : public Test_Support::Messages_Test {
protected:
  void SetUp() override {
    Messages_Test::SetUp();
    File = Load("first line\nsecond line\nthird line here\n", "x.def");
  }

  Source_Ptr At(int Line, int Col = 1, Sinput::Source_File_Number S = 0) {
    return Sinput::Line_Start(Line, S == 0 ? File : S) + Col - 1;
  }

  void Post(const std::string& Template, int Line, int Col = 1) {
    Errutil::Post_Message(Template, At(Line, Col));
  }

  std::string Path_Of(Sinput::Source_File_Number S) {
    return Namet::Name_Text(Sinput::Full_Path_Name_Of(S));
  }

  Sinput::Source_File_Number File = 0;
};

TEST_F(Errutil_Test, TemplatesAreExpanded) {
  const struct {
    const char* Template;
    const char* Text;
  } Cases[] = {
      {"found %", "found \"Some_Name\""},
      {"found %%", "found \"some_name\""},
      {"file {", "file \"f.adb\""},
      {"missing *", "missing \"some_name\""},
      {"see RM 3.1 before THEN", "see RM 3.1 before \"then\""},
      {"value ^", "value 42"},
      {"a 'V'U'R'L word", "a VURL word"},
      {"Capital letter", "Capital letter"},
      {"skip!$&<?|} done", "skip done"},
      {"tag?x? kept", "tagx kept"},
      {"a `quoted THEN` word", "a \"quoted then\" word"},
      {"at@ end", "at end"},
      {"str ~", "str abc"},
      {"see #", "see at line 3"},
      {"info: x > y [z]", "info: x > y [z]"},
      {"end'", "end"},
  };
  // Each case starts from a fresh chain and sets the insertion values again. % and %% insert
  // Msg_Name_1, quoted, in mixed or lower case; { inserts the file name, ^ inserts Msg_Uint_1 and
  // # the line of Msg_Sloc. ~ inserts only the first Msg_String_Length = 3 characters of "abcdef",
  // and the flag characters in "skip!$&<?|}" disappear from the text.
  for (const auto& C : Cases) {
    Errutil::Start_Messages();
    Err_Vars::Msg_Name_1 = N("some_name");
    Err_Vars::Msg_File_1 = N("f.adb");
    Err_Vars::Msg_Uint_1 = Uintp::From_Integer(42);
    Err_Vars::Msg_Sloc = At(3);
    std::snprintf(Err_Vars::Msg_String, Err_Vars::Msg_String_Max, "abcdef");
    Err_Vars::Msg_String_Length = 3;
    Post(C.Template, 1);
    EXPECT_EQ(Last_Text(), C.Text) << C.Template;
  }
}

TEST_F(Errutil_Test, ColumnInsertionNeedsLayoutChecks) {
  Err_Vars::Msg_Col = 4;
  Opt::Style_Check = true;
  Stylesw::Style_Check_l = true;
  // @ expands to " in column 5" for Msg_Col 4 only because Style_Check and Style_Check_l are both
  // on; in the "at@ end" case above it drops out.
  Post("(style) bad column@", 1);
  EXPECT_EQ(Last_Text(), "(style) bad column in column 5");
}

TEST_F(Errutil_Test, ContinuationsFollowTheirMainMessage) {
  Post("main", 1);
  // A leading backslash marks a continuation, with Msg_Cont set, that belongs to the main message
  // before it.
  Post("\\continued", 1);
  Post("next", 2);
  ASSERT_EQ(Error.Last(), 3);
  EXPECT_EQ(Error[1].Msg_Cont, false);
  EXPECT_EQ(Error[2].Msg_Cont, true);
  EXPECT_EQ(Error[3].Msg_Cont, false);
  EXPECT_EQ(Chain(), (std::vector<std::string>{"main", "continued", "next"}));

  // A second error on line 2 is dropped, and with it its continuation;
  // the next main message is taken again, with its continuations.
  Post("junk", 2, 5);
  Post("\\junk note", 2, 5);
  Post("later", 3);
  Post("\\later note", 3);
  EXPECT_EQ(Chain(),
            (std::vector<std::string>{"main", "continued", "next", "later", "later note"}));
  EXPECT_EQ(Err_Vars::Total_Errors, 5);
}

TEST_F(Errutil_Test, TheJunkRuleDropsASecondMessageOnOneLine) {
  const struct {
    const char* First;
    const char* Second;
    bool Kept;
  } Cases[] = {
      {"error", "error", false},       {"error", "error!", true},
      {"warning?", "error", true},     {"(style) layout", "error", true},
      {"warning?", "warning?", false}, {"warning?", "(style) layout", false},
      {"error", "warning?", false},    {"error", "\\note", true},
  };
  // The second message sits at column 4 of the line that holds the first. It is dropped when it is
  // an error after an error, a warning after an error, or a warning or style message after a
  // warning. It is kept when it ends in "!", when it is a continuation, or when it is an error
  // after a warning or a style message.
  for (const auto& C : Cases) {
    Errutil::Start_Messages();
    // Previous_Dropped is cleared by hand for each case, so the check at the end sees only the
    // second post of this case.
    Erroutc::Previous_Dropped = false;
    Post(C.First, 2, 1);
    Post(C.Second, 2, 4);
    EXPECT_EQ(Chain().size(), C.Kept ? 2u : 1u) << C.First << " / " << C.Second;
    EXPECT_EQ(Error.Last(), 2) << "a dropped message stays in the table";
    EXPECT_EQ(Erroutc::Previous_Dropped, !C.Kept);
  }
}

TEST_F(Errutil_Test, MessagesAreChainedByFileAndPosition) {
  const Sinput::Source_File_Number Second = Load("alpha\nbeta\n", "y.def");
  Errutil::Post_Message("y2", At(2, 1, Second));
  Post("x3", 3);
  Post("x1", 1, 4);
  Post("x1 again!", 1, 4);
  Post("x1 before!", 1, 2);
  Errutil::Post_Message("y1", At(1, 1, Second));
  Post("x2", 2);
  // x.def was loaded before y.def, so its messages come first; within a file the chain follows
  // position, two posts at one position keep their posting order, and "!" is left out of the
  // stored text.
  EXPECT_EQ(Chain(),
            (std::vector<std::string>{"x1 before", "x1", "x1 again", "x2", "x3", "y1", "y2"}));
}

TEST_F(Errutil_Test, APurgedEndOfTheChainIsNotAppendedTo) {
  Post("one", 1);
  Post("three", 3);
  Erroutc::Purge_Messages(At(2), At(3, 4));
  Post("three again", 3, 5);
  EXPECT_EQ(Chain(), (std::vector<std::string>{"one", "three again"}));

  // The same after a deletion and after finishing.
  Post("three again!", 3, 5);
  // The deleted entry stays in the chain, shown by Chain with a leading "-", and later posts still
  // link after it.
  Erroutc::Delete_Message(3, 4);
  Post("four!", 3, 7);
  EXPECT_EQ(Chain(), (std::vector<std::string>{"one", "-three again", "three again", "four"}));
  // Finish_Messages empties the chain, so "fresh" starts a new one.
  Run([] { Errutil::Finish_Messages("project"); });
  Post("fresh", 1);
  EXPECT_EQ(Chain(), (std::vector<std::string>{"fresh"}));
}

TEST_F(Errutil_Test, MessagesPostedInOrderAreChainedInConstantTime) {
  constexpr int Lines = 200'000;
  std::string Text;
  for (int J = 0; J < Lines; ++J) {
    Text += "x\n";
  }
  const Sinput::Source_File_Number Big = Load(Text, "big.def");
  const auto Start = std::chrono::steady_clock::now();
  // Lines are posted in increasing order, so each new message belongs at the end of the chain.
  for (int J = 1; J <= Lines; ++J) {
    Errutil::Post_Message("m", At(J, 1, Big));
  }
  const auto Seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  EXPECT_EQ(Err_Vars::Total_Errors, Lines);
  // A walk of the chain for each message would take minutes here.
  EXPECT_LT(Seconds, 20.0);
}

TEST_F(Errutil_Test, SuppressedWarningsAreNeitherStoredNorCounted) {
  Erroutc::Start_Warnings_Off(At(2), Types::No_String);
  Post("careful?", 2, 3);
  EXPECT_EQ(Erroutc::Current_Message, No_Message);
  EXPECT_EQ(Error.Last(), 0);
  Post("error", 2, 3);
  Post("careful?", 1);
  EXPECT_EQ(Chain(), (std::vector<std::string>{"careful", "error"}));
  EXPECT_EQ(Err_Vars::Warnings_Posted, 1);

  Opt::Warning_Mode = Opt::Warning_Treatment::SUPPRESS;
  Errutil::Start_Messages();
  ASSERT_EQ(Erroutc::Warnings.Last(), 1);
  EXPECT_EQ(Erroutc::Warnings[1].Reason, Stringt::Null_String_Id);
  Post("careful?", 1);
  EXPECT_EQ(Err_Vars::Warnings_Posted, 0);
  EXPECT_EQ(Error.Last(), 0);
}

TEST_F(Errutil_Test, IgnoredOrRaisingPostsStoreNothing) {
  // While Ignore_All_Errors is on, posts store nothing. With Raise_On_Error set, Post_Message
  // throws Error_Msg_Exception, and the message is neither stored nor counted.
  Errutil::Ignore_All_Errors(true);
  Post("ignored", 1);
  EXPECT_EQ(Error.Last(), 0);
  Errutil::Ignore_All_Errors(false);
  Err_Vars::Raise_On_Error = 1;
  EXPECT_THROW(Post("raised", 1), Err_Vars::Error_Msg_Exception);
  EXPECT_EQ(Error.Last(), 0);
  EXPECT_EQ(Err_Vars::Total_Errors, 0);
}

TEST_F(Errutil_Test, ThePositionAfterThePreviousToken) {
  const struct {
    const char* Text;
    Scans::Token_Kind Prev;
    int Prev_At;
    int Token_At;
    int Expected;
  } Cases[] = {
      {"\"ab\"\"cd\" x", Scans::TOK_STRING_LITERAL, 0, 9, 8},
      {"%a%%b% x", Scans::TOK_STRING_LITERAL, 0, 7, 6},
      {"\"abc\nx", Scans::TOK_STRING_LITERAL, 0, 5, 4},
      {"'a' x", Scans::TOK_CHAR_LITERAL, 0, 4, 3},
      {"name-- c\nx", Scans::TOK_IDENTIFIER, 0, 9, 4},
      {"name;", Scans::TOK_IDENTIFIER, 0, 4, 4},
      {"name\tx", Scans::TOK_IDENTIFIER, 0, 5, 4},
      {"a-b x", Scans::TOK_IDENTIFIER, 0, 2, 2},
      {"a-b x", Scans::TOK_IDENTIFIER, 2, 4, 3},
  };
  // Each case sets the scanner state by hand, and the expected position is just past the previous
  // token, in these cases never past Token_At. Doubled quotes ("ab""cd", %a%%b%) stay inside a
  // string, and an unclosed string stops at the end of the line. "--" ends an identifier, while a
  // single "-" does not, so "a-b x" scanned from 0 gives Token_At, 2, rather than 1.
  for (const auto& C : Cases) {
    const Sinput::Source_File_Number S = Load(C.Text);
    const Source_Ptr First = Sinput::First_Position_Of(S);
    Sinput::Current_Source_File = S;
    Sinput::Current_Source_Text = Sinput::Text_Of(S);
    Scans::Prev_Token = C.Prev;
    Scans::Prev_Token_Ptr = First + C.Prev_At;
    Scans::Token_Ptr = First + C.Token_At;
    EXPECT_EQ(Errout::After_Previous_Token_Position(), First + C.Expected) << C.Text;
  }
}

TEST_F(Errutil_Test, TokenRelativePosts) {
  const Sinput::Source_File_Number S = Load("alpha beta \"s\"");
  const Source_Ptr First = Sinput::First_Position_Of(S);
  Sinput::Current_Source_File = S;
  Sinput::Current_Source_Text = Sinput::Text_Of(S);
  Scans::Prev_Token = Scans::TOK_IDENTIFIER;
  Scans::Prev_Token_Ptr = First;
  Scans::Token = Scans::TOK_IDENTIFIER;
  Scans::Token_Ptr = First + 6;
  Scans::Scan_Ptr = First + 10;

  // Each template ends in "!" so the junk rule keeps every post on this one line; the three posts
  // land at Token_Ptr, Scan_Ptr and Prev_Token_Ptr.
  Errutil::Post_At_Token_Start("at token!");
  EXPECT_EQ(Error[Error.Last()].Sptr.Ptr, First + 6);
  Errutil::Post_At_Scan_Position("at scan!");
  EXPECT_EQ(Error[Error.Last()].Sptr.Ptr, First + 10);
  Errutil::Post_At_Previous_Token("at previous!");
  EXPECT_EQ(Error[Error.Last()].Sptr.Ptr, First);

  // At the end of the file: just after the previous token.
  Scans::Prev_Token = Scans::TOK_STRING_LITERAL;
  Scans::Prev_Token_Ptr = First + 11;
  Scans::Token = Scans::TOK_EOF;
  Scans::Token_Ptr = First + 14;
  // When the current token is TOK_EOF, Post_At_Token_Start uses the position just after the
  // previous token. The string "s" spans offsets 11 to 13, giving 14, and beta spans 6 to 9,
  // giving 10.
  Errutil::Post_At_Token_Start("at end!");
  EXPECT_EQ(Error[Error.Last()].Sptr.Ptr, First + 14);
  Scans::Prev_Token = Scans::TOK_IDENTIFIER;
  Scans::Prev_Token_Ptr = First + 6;
  Errutil::Post_At_Token_Start("after beta!");
  EXPECT_EQ(Error[Error.Last()].Sptr.Ptr, First + 10);
}

TEST_F(Errutil_Test, BriefListOnStandardError) {
  Post("oops", 2, 3);
  Post("careful?", 3, 12);
  Post("(style) bad layout", 1, 10);
  // Brief lines come in position order as file:line:column, with the column padded to two digits.
  // The text follows "error: " or "warning: ", and style messages get no prefix; nothing goes to
  // standard output.
  const Streams S = Run([] { Errutil::Finish_Messages("project"); });
  EXPECT_EQ(S.Err, "x.def:1:10: (style) bad layout\n"
                   "x.def:2:03: error: oops\n"
                   "x.def:3:12: warning: careful\n");
  EXPECT_EQ(S.Out, "");

  // The chain is empty now; the counters stay.
  const Streams Again = Run([] { Errutil::Finish_Messages("project"); });
  EXPECT_EQ(Again.Err, "");
  EXPECT_EQ(Err_Vars::Total_Errors, 1);
  EXPECT_EQ(Err_Vars::Warnings_Posted, 2);
}

TEST_F(Errutil_Test, ColumnsBeyondTheFieldAreKeptAtItsLargest) {
  const Sinput::Source_File_Number Wide = Load(std::string(40000, 'x') + "\n", "wide.def");
  // Columns above 32767 are written as 32767; the second post survives on the same line only
  // because of its "!".
  Errutil::Post_Message("far", At(1, 32767, Wide));
  Errutil::Post_Message("farther!", At(1, 40000, Wide));
  const Streams S = Run([] { Errutil::Finish_Messages("project"); });
  EXPECT_EQ(S.Err, "wide.def:1:32767: error: far\n"
                   "wide.def:1:32767: error: farther\n");
}

TEST_F(Errutil_Test, BriefListWithFullPathsAndWithoutDuplicates) {
  Opt::Full_Path_In_Messages = true;
  // Two identical posts at one position are listed and counted once, and Full_Path_In_Messages
  // writes the full path instead of the simple name.
  Post("twice!", 2, 3);
  Post("twice!", 2, 3);
  const Streams S = Run([] { Errutil::Finish_Messages("project"); });
  EXPECT_EQ(S.Err, Path_Of(File) + ":2:03: error: twice\n");
  EXPECT_EQ(Err_Vars::Total_Errors, 1);
}

TEST_F(Errutil_Test, VerboseListWithTotals) {
  Opt::Verbose_Output = true;
  Sinput::Main_File_Number = File;
  Post("oops", 2, 3);
  Post("careful?!", 2, 8);
  // The verbose listing shows only the lines that have messages. Under such a line each message
  // puts its number at its column, here 1 at column 3 and 2 at column 8. The totals go to standard
  // error and count the lines of the main file.
  const Streams S = Run([] { Errutil::Finish_Messages("project"); });
  EXPECT_EQ(S.Out, "\n==============Error messages for project file: " + Path_Of(File) +
                       "\n"
                       "     2. second line\n"
                       "          1    2\n"
                       "        >>> error: oops\n"
                       "        >>> warning: careful\n"
                       "\n");
  EXPECT_EQ(S.Err, " 3 lines: 1 error, 1 warning\n");
}

TEST_F(Errutil_Test, TotalsWithoutMessagesStayOnStandardOutput) {
  Opt::Verbose_Output = true;
  // With no main file the totals are just "No errors"; with a one-line main file the count uses
  // the singular "line".
  const Streams S = Run([] { Errutil::Finish_Messages("project"); });
  EXPECT_EQ(S.Out, "No errors\n");
  EXPECT_EQ(S.Err, "");

  Sinput::Main_File_Number = Load("only\n");
  const Streams One = Run([] { Errutil::Finish_Messages("project"); });
  EXPECT_EQ(One.Out, " 1 line: No errors\n");
}

TEST_F(Errutil_Test, FullListingShowsMessagesUnderTheirLines) {
  Opt::Full_Listing = true;
  Sinput::Main_File_Number = File;
  Post("oops", 2, 3);
  Post("e1", 1);
  Post("e2", 2, 5);
  Post("e3", 3);
  const Streams S = Run([] { Errutil::Finish_Messages("symbol"); });
  EXPECT_EQ(S.Out, "\n==============Error messages for symbol file: " + Path_Of(File) +
                       "\n"
                       "     1. first line\n"
                       "        |\n"
                       "        >>> error: e1\n"
                       "\n"
                       "     2. second line\n"
                       "          |\n"
                       "        >>> error: oops\n"
                       "\n"
                       "     3. third line here\n"
                       "        |\n"
                       "        >>> error: e3\n"
                       "\n"
                       "\n");
  EXPECT_EQ(S.Err, " 3 lines: 3 errors\n");
}

TEST_F(Errutil_Test, FullListingReachesEveryFile) {
  // A file loaded before the main source holds the first message of the
  // chain; the main source's messages are listed all the same.
  const Sinput::Source_File_Number Main = Load("main one\nmain two\n", "m.def");
  Opt::Full_Listing = true;
  Sinput::Main_File_Number = Main;
  Errutil::Post_Message("in main", At(2, 1, Main));
  Post("in other", 1);
  const Streams S = Run([] { Errutil::Finish_Messages("project"); });
  EXPECT_NE(S.Out.find("     1. first line\n        |\n        >>> error: in other\n"),
            std::string::npos)
      << S.Out;
  EXPECT_NE(S.Out.find("     2. main two\n        |\n        >>> error: in main\n"),
            std::string::npos)
      << S.Out;
}

TEST_F(Errutil_Test, WarningsTreatedAsErrors) {
  Opt::Warning_Mode = Opt::Warning_Treatment::TREAT_AS_ERROR;
  Opt::Verbose_Output = true;
  Sinput::Main_File_Number = File;
  for (int Line = 1; Line <= 3; ++Line) {
    Post("careful?", Line);
  }
  Post("also careful?", 3, 4);
  // Each warning is written as an error tagged "[warning-as-error]" and is counted in Total_Errors
  // and Warnings_As_Errors but not in Warnings_Posted, while the totals still read "No errors".
  const Streams S = Run([] { Errutil::Finish_Messages("project"); });
  EXPECT_NE(S.Out.find("        >>> error: careful [warning-as-error]\n"), std::string::npos)
      << S.Out;
  EXPECT_EQ(S.Err, " 3 lines: No errors, 3 warnings (treated as errors)\n");
  EXPECT_EQ(Err_Vars::Total_Errors, 3);
  EXPECT_EQ(Err_Vars::Warnings_Posted, 0);
  EXPECT_EQ(Err_Vars::Warnings_As_Errors, 3);
}

TEST_F(Errutil_Test, AGenuineErrorStaysAnErrorWhenWarningsAreErrors) {
  Opt::Warning_Mode = Opt::Warning_Treatment::TREAT_AS_ERROR;
  Post("real error", 1);
  Post("careful?", 2);
  // The real error keeps its own kind and comes first by position. Only the converted warning
  // counts in Warnings_As_Errors, while Total_Errors counts both.
  const Streams S = Run([] { Errutil::Finish_Messages("project"); });
  EXPECT_EQ(S.Err, "x.def:1:01: error: real error\n"
                   "x.def:2:01: error: careful [warning-as-error]\n");
  EXPECT_EQ(Err_Vars::Warnings_As_Errors, 1);
  EXPECT_EQ(Err_Vars::Total_Errors, 2);
}

TEST_F(Errutil_Test, LimitNotes) {
  Opt::Maximum_Messages = 2;
  Post("careful?", 1);
  Post("careful?", 2);
  Post("e1", 1, 3);
  Post("e2", 3);
  // With a limit of 2, the two warnings reach it and bring the warning-limit note, after which
  // Warning_Mode is SUPPRESS. The errors then reach it too, which ends in the fatal note, and
  // output after Finish_Messages goes to standard output again.
  const Streams S = Run([] {
    Errutil::Finish_Messages("project");
    Output::Write_Text_Line("later output");
  });
  EXPECT_TRUE(S.Err.ends_with("maximum number of warnings detected\n"
                              "fatal error: maximum errors reached\n"))
      << S.Err;
  EXPECT_EQ(S.Out, "later output\n");
  EXPECT_EQ(Opt::Warning_Mode, Opt::Warning_Treatment::SUPPRESS);
}

TEST_F(Errutil_Test, AfterTheWarningLimitOutputGoesToStandardOutputAgain) {
  Opt::Maximum_Messages = 1;
  Post("careful?", 1);
  // With a limit of 1, the single warning is listed and then the limit note, both on standard
  // error; later output returns to standard output.
  const Streams S = Run([] {
    Errutil::Finish_Messages("project");
    Output::Write_Text_Line("later output");
  });
  EXPECT_EQ(S.Err, "x.def:1:01: warning: careful\n"
                   "maximum number of warnings detected\n");
  EXPECT_EQ(S.Out, "later output\n");
}

} // namespace
