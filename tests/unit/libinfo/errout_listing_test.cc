// Listing of compiler-style messages: the brief list with its caret
// display, the verbose list with its totals, the full listing, the totals
// under the warning modes, and JSON output read back by a JSON parser.
#include "errout_support.h"

#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

// Handed to posix_spawnp, so python3 inherits this process's environment and is found on its PATH.
extern char** environ;

namespace {

using Types::Node_Id;

class Errout_Listing_Test : public Test_Support::Errout_Test {
protected:
  void SetUp() override {
    Errout_Test::SetUp();
    S = Load("procedure P is\n   A : Integer := B + C;\nbegin\n   null;\nend P;\n");
    // The main file gives the totals their line count: the expected totals here read " 5 lines:".
    // The warning-mode test clears Main_File_Number, and its totals then start at the counts.
    Sinput::Source_File[S].File_Kind = Sinput::Source_Kind::SRC;
    Sinput::Main_File_Number = S;
  }

  // Posts the messages of the example and closes the list.
  void Post_Example() {
    // Posting order differs from listing order: the listing puts the warning at A ahead of both
    // messages at C. The backslash message joins the one posted just before it.
    Errout::Post_At_Position("missing operand", Pos(S, "C"));
    Errout::Post_At_Position("\\after the plus", Pos(S, "C"));
    // The ?m? tag shows as [-vurlwm] after the text in the brief list, and a bare question mark
    // gives a warning with no such note.
    Errout::Post_At_Position("variable is never read?m?", Pos(S, "A"));
    Errout::Post_At_Position("statement has no effect?", Pos(S, "null"));
  }

  // Every test lists through this helper, so the message list is always closed before
  // List_All_Messages runs and both output streams are captured.
  Streams List() {
    Errout::Close_Message_List(true);
    return Run([] { Errout::List_All_Messages(); });
  }

  Sinput::Source_File_Number S = 0;
};

TEST_F(Errout_Listing_Test, BriefList) {
  Post_Example();
  const Streams Out = List();
  // The brief list goes to standard error only, one line per message, ordered by line and then
  // column.
  EXPECT_EQ(Out.Err, "p.adb:2:04: warning: variable is never read [-vurlwm]\n"
                     "p.adb:2:23: error: missing operand\n"
                     "p.adb:2:23: error: after the plus\n"
                     "p.adb:4:04: warning: statement has no effect\n");
  EXPECT_EQ(Out.Out, "");
}

TEST_F(Errout_Listing_Test, BriefListWithCaretDisplay) {
  // Debug flag F is the only setting that differs from the brief test, and it brings the source
  // line and caret under each message.
  Debug::Debug_Flag_F = true;
  const Node_Id Sum = Atree::Make_Node(Sinfo::Nodes::N_OP_ADD, Pos(S, "+"));
  Sinfo::Nodes::Set_Left_Opnd(Sum, Identifier("b", Pos(S, "B")));
  Sinfo::Nodes::Set_Right_Opnd(Sum, Identifier("c", Pos(S, "C")));
  Errout::Post_On_Node("bad sum", Sum);
  Err_Vars::Msg_Sloc = Pos(S, "P");
  Errout::Post_At_Position("\\declared#", Pos(S, "+"));
  Errout::Post_At_Position("no effect?", Pos(S, "null"));
  const Streams Out = List();
  // The node message spans B + C, with ~ under each operand and ^ at the operator. A blank line
  // comes before each main message.
  EXPECT_EQ(Out.Err, "\n"
                     "p.adb:2:21: error: bad sum\n"
                     "    2 |   A : Integer := B + C;\n"
                     "      |                  ~~^~~\n"
                     "  declared at line 1\n"
                     "    1 |procedure P is\n"
                     "      |          ^ here\n"
                     "\n"
                     "p.adb:4:04: warning: no effect\n"
                     "    4 |   null;\n"
                     "      |   ^ here\n");
}

TEST_F(Errout_Listing_Test, VerboseListWithTotals) {
  Opt::Verbose_Output = true;
  Debug::Debug_Flag_7 = true;
  Post_Example();
  const Streams Out = List();
  EXPECT_EQ(Out.Out, "\n"
                     "Compiling: " +
                         Namet::Name_Text(Sinput::Full_Path_Name_Of(S)) +
                         "\n"
                         "\n"
                         "==============Error messages for source file: " +
                         Namet::Name_Text(Sinput::Full_Path_Name_Of(S)) +
                         "\n"
                         "     2.    A : Integer := B + C;\n"
                         "           1                  2\n"
                         "        >>> warning: variable is never read [-vurlwm]\n"
                         "        >>> error: missing operand\n"
                         "        >>> error: after the plus\n"
                         "\n"
                         "     4.    null;\n"
                         "           |\n"
                         "        >>> warning: statement has no effect\n"
                         "\n");
  // The totals go to standard error after an empty line on standard output.
  EXPECT_EQ(Out.Err, " 5 lines: 2 errors, 2 warnings\n");
}

TEST_F(Errout_Listing_Test, FullListing) {
  Opt::Full_Listing = true;
  Debug::Debug_Flag_7 = true;
  const Node_Id CU = Atree::Make_Node(Sinfo::Nodes::N_COMPILATION_UNIT, Pos(S, "procedure"));
  Sinfo::Nodes::Set_Comes_From_Source(CU, true);
  Lib::Unit_Record R{};
  R.Source_Index = S;
  R.Unit_Node = CU;
  Lib::Units.Add_Item(R);
  Errout::Post_At_Position("statement has no effect?", Pos(S, "null"));
  const Streams Out = List();
  const std::string Path = Namet::Name_Text(Sinput::Full_Path_Name_Of(S));
  // Unlike the verbose list, the full listing prints all five lines, flagged or not, with each
  // message after its own line.
  EXPECT_EQ(Out.Out, "\nCompiling: " + Path +
                         "\n\n"
                         "     1. procedure P is\n"
                         "     2.    A : Integer := B + C;\n"
                         "     3. begin\n"
                         "     4.    null;\n"
                         "           |\n"
                         "        >>> warning: statement has no effect\n"
                         "\n"
                         "     5. end P;\n"
                         "\n");
  // No errors is written in words rather than as zero, and a single warning takes the singular.
  EXPECT_EQ(Out.Err, " 5 lines: No errors, 1 warning\n");
}

TEST_F(Errout_Listing_Test, TotalsUnderWarningModes) {
  Opt::Verbose_Output = true;
  Opt::Brief_Messages = true;
  Sinput::Main_File_Number = Sinput::No_Source_File;
  struct Case {
    Opt::Warning_Treatment Mode;
    int Errors, Warnings, Pragma_Warnings, As_Errors;
    std::string Line;
  };
  const Case Cases[] = {
      {Opt::Warning_Treatment::NORMAL, 0, 0, 0, 0, "No errors\n"},
      {Opt::Warning_Treatment::NORMAL, 1, 1, 0, 0, "1 error, 1 warning\n"},
      {Opt::Warning_Treatment::NORMAL, 2, 3, 0, 1, "2 errors, 3 warnings (1 treated as error)\n"},
      {Opt::Warning_Treatment::TREAT_AS_ERROR, 0, 3, 1, 0,
       "No errors, 3 warnings (2 treated as errors)\n"},
      {Opt::Warning_Treatment::TREAT_AS_ERROR, 0, 2, 0, 0,
       "No errors, 2 warnings (treated as errors)\n"},
  };
  for (const Case& C : Cases) {
    Errout::Start_Compiler_Messages();
    Opt::Warning_Mode = C.Mode;
    Opt::Error_Warning_Patterns.clear();
    for (int K = 0; K < C.Errors; ++K) {
      Errout::Post_At_Position("error " + std::to_string(K), Pos(S, "end") + K);
    }
    for (int K = 0; K < C.Warnings; ++K) {
      const bool From_Pragma = K < C.Pragma_Warnings;
      Errout::Post_Pragma_Message_At_Position("warning " + std::to_string(K) + "?", Pos(S, "A") + K,
                                              From_Pragma);
    }
    // In NORMAL mode the parenthesised count is this value: in the third row, 1 gives "(1 treated
    // as error)".
    Err_Vars::Warnings_As_Errors = C.As_Errors;
    const Streams Out = List();
    // With brief messages the totals go to standard output.
    const size_t Last_Line = Out.Out.rfind('\n', Out.Out.size() - 2);
    EXPECT_EQ(Out.Out.substr(Last_Line == std::string::npos ? 0 : Last_Line + 1), C.Line) << C.Line;
    if (C.Mode == Opt::Warning_Treatment::TREAT_AS_ERROR) {
      EXPECT_EQ(Err_Vars::Warnings_Posted, C.Pragma_Warnings);
      EXPECT_EQ(Err_Vars::Total_Errors, C.Warnings - C.Pragma_Warnings);
    }
  }
}

TEST_F(Errout_Listing_Test, LimitNotes) {
  // With a limit of two, the two warnings below reach it, and the listing then adds the two notes
  // checked here.
  Opt::Maximum_Messages = 2;
  Errout::Post_At_Position("w1?", Pos(S, "A"));
  Errout::Post_At_Position("w2?", Pos(S, "null"));
  const Streams Out = List();
  EXPECT_NE(Out.Err.find("maximum number of warnings output\nany further warnings suppressed\n"),
            std::string::npos);
}

// Runs python3 on Script with Argument; its standard output.
std::string Run_Python(const std::string& Script, const std::string& Argument,
                       const std::string& Output_File) {
  pid_t Pid;
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  // The child's standard output goes to Output_File, truncated first. After the child ends the
  // file is read back as the result. Script runs through -c, and Argument becomes sys.argv[1].
  posix_spawn_file_actions_addopen(&Actions, 1, Output_File.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  std::vector<std::string> Args{"python3", "-c", Script, Argument};
  std::vector<char*> Argv;
  for (std::string& A : Args) {
    Argv.push_back(A.data());
  }
  Argv.push_back(nullptr);
  // If spawning fails, this fixed text is returned, so the test's comparison fails with a readable
  // value.
  if (posix_spawnp(&Pid, "python3", &Actions, nullptr, Argv.data(), environ) != 0) {
    return "python3 not started";
  }
  posix_spawn_file_actions_destroy(&Actions);
  int Status = 0;
  // Waiting for the child first ensures the file holds all of its output before it is read.
  waitpid(Pid, &Status, 0);
  std::ifstream In(Output_File);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

TEST_F(Errout_Listing_Test, JsonIsReadBackByAJsonParser) {
  Opt::JSON_Output = true;
  // This second file's name holds a quote and a tab, which the JSON writer has to escape in the
  // file field.
  const auto Q = Load("X := 1;\n", "we\"ird\tname.adb");
  // Message strings carry what templates cannot: a backslash would mark a
  // continuation.
  const std::string_view Text = "first line\nsecond line with \"quotes\" and \\";
  std::memcpy(Err_Vars::Msg_String, Text.data(), Text.size());
  Err_Vars::Msg_String_Length = static_cast<int32_t>(Text.size());
  Errout::Post_At_Position("~", Pos(S, "A"));
  Errout::Post_At_Position("\\a note", Pos(S, "A"));
  // A control character inserted through ~ must come out in a form the parser reads back as that
  // same character.
  Err_Vars::Msg_String[0] = '\x01';
  Err_Vars::Msg_String_Length = 1;
  Errout::Post_At_Position("control ~ character?", Pos(Q, "X"));
  const Streams Out = List();
  // In JSON mode nothing goes to standard output. The array on standard error is written to a file
  // and parsed.
  EXPECT_EQ(Out.Out, "");

  const std::string Json = Dir.Write("messages.json", Out.Err);
  // For each message the script prints kind, file base name, line, column, text and its children's
  // texts as a Python tuple. The expected value is therefore Python repr text.
  const std::string Script =
      "import json, sys\n"
      "for m in json.load(open(sys.argv[1])):\n"
      "    loc = m['locations'][0]['caret']\n"
      "    print(repr((m['kind'], loc['file'].rsplit('/', 1)[-1], loc['line'], loc['column'],\n"
      "                m['message'], [c['message'] for c in m.get('children', [])])))\n";
  // The continuation comes back as a child of its main message, not as a message of its own. The
  // odd file name returns with its quote and tab intact.
  EXPECT_EQ(Run_Python(Script, Json, Dir / "parsed.txt"),
            "('error', 'p.adb', 2, 4, 'first line\\nsecond line with \"quotes\" and \\\\', "
            "['a note'])\n"
            "('warning', 'we\"ird\\tname.adb', 1, 1, 'control \\x01 character', [])\n");
}

TEST_F(Errout_Listing_Test, AnEmptyJsonList) {
  Opt::JSON_Output = true;
  // With nothing posted the JSON output is an empty array, with no trailing newline.
  EXPECT_EQ(List().Err, "[]");
}

} // namespace
