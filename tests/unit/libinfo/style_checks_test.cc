// The style checks, through a checker that records what it posts.
#include "libinfo/messages_support.h"
#include "libinfo/style_checks.h"
#include "tree/tree_support.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Types::Source_Ptr;

// What the recording checker posted: the message and its offset in the
// file; messages posted at the token start are marked with a leading '@'.
std::vector<std::string>& Posted() {
  // A function-local static shared by both recording functions and every test. The fixture clears
  // it in SetUp, and tests clear it again before each check.
  static std::vector<std::string> Posts;
  return Posts;
}
// Base is the first position of the scratch file being checked. The recorders subtract it, so
// expected posts give offsets within the file. Short_Circuit_Test sets it to 0 because its nodes
// carry raw positions.
Source_Ptr Base = 0;

// Record posts at the location it is given. Record_At_Token uses Scans::Token_Ptr and marks its
// post with '@'.
void Record(std::string_view Msg, Source_Ptr Loc) {
  Posted().push_back(std::string(Msg) + " " + std::to_string(Loc - Base));
}
void Record_At_Token(std::string_view Msg) {
  Posted().push_back("@" + std::string(Msg) + " " + std::to_string(Scans::Token_Ptr - Base));
}

using Posts = std::vector<std::string>;

// Expected posts are these texts plus a space and the offset, such as Required + " 1".
const std::string Required = "(style) space required";
const std::string Not_Allowed = "(style) space not allowed";

class Style_Checks_Test : public Test_Support::Messages_Test {
protected:
  void SetUp() override {
    Messages_Test::SetUp();
    Posted().clear();
    // The checker is rebuilt for each test with the two recorders, which replaces the null
    // callbacks it was declared with.
    Checker = Style_Checks::Checker(Record, Record_At_Token);
  }

  // Loads Text as the source being scanned, with the current token the
  // Skip-th occurrence of Token_Text (none when empty).
  void Scan(const std::string& Text, std::string_view Token_Text = "", int Skip = 0) {
    // The file becomes current, and the previous token is NO_TOKEN at Base, so checks that look
    // back see a neutral token at the start of the file.
    const Sinput::Source_File_Number S = Load(Text);
    Sinput::Current_Source_File = S;
    Sinput::Current_Source_Text = Sinput::Text_Of(S);
    Base = Sinput::First_Position_Of(S);
    Scans::Prev_Token = Scans::NO_TOKEN;
    Scans::Prev_Token_Ptr = Base;
    if (!Token_Text.empty()) {
      Set_Token(Pos(S, Token_Text, Skip), static_cast<int>(Token_Text.size()));
    }
  }

  // Makes the token of Length characters at P current, with the line
  // state a scanner would have.
  static void Set_Token(Source_Ptr P, int Length) {
    // Start_Column counts the blanks before the first non-blank character, with a tab moving to
    // the next multiple of 8. For example, "\t  x" gives 8, then 9, then 10.
    const Types::Source_Buffer_Ptr T = Sinput::Current_Source_Text;
    Scans::Token_Ptr = P;
    Scans::Scan_Ptr = P + Length;
    Scans::Current_Line_Start = Sinput::Line_Start_Of(P);
    Source_Ptr F = Scans::Current_Line_Start;
    int Column = 0;
    while (T[F] == ' ' || T[F] == '\t') {
      Column = T[F] == '\t' ? (Column / 8 + 1) * 8 : Column + 1;
      ++F;
    }
    Scans::First_Non_Blank_Location = F;
    Scans::Start_Column = static_cast<int16_t>(Column);
  }

  // Runs the line-end checks over the whole text, as a scanner would at
  // each line end and at the end mark, then the end-of-file check.
  void Scan_Lines(const std::string& Text) {
    // A line ends at the first LF, CR, VT, FF or end mark. Both checks get the line length
    // P-Start. A CR LF pair is stepped over as one terminator, and any other terminator as one
    // character, so a lone CR, VT or FF starts a new line.
    Scan(Text);
    const Types::Source_Buffer_Ptr T = Sinput::Current_Source_Text;
    Source_Ptr Start = Base;
    for (;;) {
      Source_Ptr P = Start;
      while (T[P] != '\n' && T[P] != '\r' && T[P] != '\v' && T[P] != '\f' &&
             T[P] != Types::EOF_Char) {
        ++P;
      }
      Scans::Current_Line_Start = Start;
      Scans::Scan_Ptr = P;
      Checker.Check_Line_Terminator(P - Start);
      Checker.Check_Line_Length(P - Start);
      if (T[P] == Types::EOF_Char) {
        Checker.Check_End_Of_File();
        return;
      }
      Start = P + (T[P] == '\r' && T[P + 1] == '\n' ? 2 : 1);
    }
  }

  static void Options(std::string_view Letters) {
    // Every style option is reset first, so only the given letters are on.
    Stylesw::Reset_Options();
    Stylesw::Set_Options_Or_Fail(Letters);
  }

  Style_Checks::Checker Checker{nullptr, nullptr};
};

using Check = std::function<void(Style_Checks::Checker&)>;
using C = Style_Checks::Checker;

// Each Case gives the text, the token whose first occurrence becomes current, the check to run,
// and the posts expected with the letter on.
struct Case {
  const char* Text;
  const char* Token;
  Check Run;
  Posts Expected;
};

TEST_F(Style_Checks_Test, SpacingAroundTokens) {
  // Arrow(false) requires a blank on both sides of the arrow. Arrow(true) reports a blank between
  // the arrow and a following '+', but still requires one before other operands.
  const auto Arrow = [](bool B) { return [B](C& K) { K.Check_Arrow(B); }; };
  const Case Cases[] = {
      {"f(x)", "(", &C::Check_Left_Paren, {Required + " 1"}},
      {"f (x)", "(", &C::Check_Left_Paren, {}},
      {"f ( x)", "(", &C::Check_Left_Paren, {Not_Allowed + " 3"}},
      {"f (  -- c", "(", &C::Check_Left_Paren, {}},
      {"a ,b", ",", &C::Check_Comma, {Not_Allowed + " 1", Required + " 3"}},
      {"a, b", ",", &C::Check_Comma, {}},
      {"  , b", ",", &C::Check_Comma, {}},
      {"x ;", ";", &C::Check_Semicolon, {Not_Allowed + " 1"}},
      {"X' Length", "'", &C::Check_Apostrophe, {Not_Allowed + " 2"}},
      {"X'  -- c", "'", &C::Check_Apostrophe, {}},
      {"a:=b", ":=", &C::Check_Colon_Equal, {Required + " 1", Required + " 3"}},
      {"a := b", ":=", &C::Check_Colon_Equal, {}},
      {":=b", ":=", &C::Check_Colon_Equal, {Required + " 2"}},
      {"a:b", ":", &C::Check_Colon, {Required + " 1", Required + " 2"}},
      {"1..2", "..", &C::Check_Dot_Dot, {Required + " 1", Required + " 3"}},
      {"a|b", "|", &C::Check_Vertical_Bar, {Required + " 1", Required + " 2"}},
      {"a|b", "|", &C::Check_Spaces_Around, {Required + " 1", Required + " 2"}},
      {"(x)y", ")", &C::Check_Right_Paren, {Required + " 3"}},
      {"(x )", ")", &C::Check_Right_Paren, {Not_Allowed + " 2"}},
      {"x:<>", "<>", &C::Check_Box, {Required + " 2"}},
      {"(<>)",
       "<>",
       [](C& K) {
         // A box right after a left paren needs no blank before it.
         Scans::Prev_Token = Scans::TOK_LEFT_PAREN;
         K.Check_Box();
       },
       {}},
      {"a=>b", "=>", Arrow(false), {Required + " 1", Required + " 3"}},
      {"a => +b", "=>", Arrow(false), {}},
      {"a =>+b", "=>", Arrow(false), {Required + " 4"}},
      {"a => +b", "=>", Arrow(true), {Not_Allowed + " 4"}},
      {"a =>+b", "=>", Arrow(true), {}},
      {"a =>b", "=>", Arrow(true), {Required + " 4"}},
      {"x\ty", "x", &C::Require_Following_Blank, {Required + " 1"}},
      {"x y", "x", &C::Require_Following_Blank, {}},
      {"x,y", ",", [](C& K) { K.Check_Following_Space(true); }, {Required + " 2"}},
      {"x, y", ",", [](C& K) { K.Check_Following_Space(false); }, {Not_Allowed + " 2"}},
  };
  // Each case runs twice: once under letter t, and once with no letters on the same token state,
  // where nothing may be posted.
  for (const Case& K : Cases) {
    Options("t");
    Scan(K.Text, K.Token);
    Posted().clear();
    K.Run(Checker);
    EXPECT_EQ(Posted(), K.Expected) << K.Text;

    Options("");
    Posted().clear();
    K.Run(Checker);
    EXPECT_EQ(Posted(), Posts{}) << K.Text << " with the letter off";
  }
}

// Exactly one blank must separate NOT and IN. A report goes to the character before IN: offset 4
// for "not  in" and 3 for "not\tin".
TEST_F(Style_Checks_Test, NotAndIn) {
  const struct {
    const char* Text;
    int In_At;
    bool Reported;
  } Cases[] = {{"not in", 4, false}, {"not  in", 5, true}, {"not\tin", 4, true}};
  Options("t");
  for (const auto& K : Cases) {
    Scan(K.Text);
    Scans::Prev_Token_Ptr = Base;
    Set_Token(Base + K.In_At, 2);
    Posted().clear();
    Checker.Check_Not_In();
    EXPECT_EQ(Posted(), K.Reported ? Posts{"(style) single space must separate NOT and IN " +
                                           std::to_string(K.In_At - 1)}
                                   : Posts{})
        << K.Text;
  }
}

// Under c, two blanks must follow "--", and a post gives the offset just past the hyphens. Under
// C, one blank is enough. A comment ending in "--", a row of hyphens, "--!" and a bare "--" are
// all accepted. Under 3, a comment off the three-column step passes when it lines up with the line
// before or with the next non-blank line. Otherwise it is reported at its hyphens.
TEST_F(Style_Checks_Test, Comments) {
  const std::string Two = "(style) two spaces required";
  const std::string Bad_Column = "(style) bad column";
  const struct {
    const char* Letters;
    const char* Text;
    int Skip; // which "--" is the comment
    Posts Expected;
  } Cases[] = {
      {"c", "--x\n", 0, {Two + " 2"}},
      {"C", "--x\n", 0, {Required + " 2"}},
      {"c", "-- x\n", 0, {Required + " 3"}},
      {"C", "-- x\n", 0, {}},
      {"c", "--  x\n", 0, {}},
      {"c", "-- x --\n", 0, {}},
      {"c", "--x --\n", 0, {Required + " 2"}},
      {"c", "----------\n", 0, {}},
      {"c", "--!x\n", 0, {}},
      {"c", "--\n", 0, {}},
      {"c", "x := 1;--y\n", 0, {Required + " 7", Required + " 9"}},
      {"c", "x := 1; --  y\n", 0, {}},
      {"c", "x := 1; --!\n", 0, {}},
      {"", "x := 1;--y\n", 0, {}},
      {"c", "-- x", 0, {Required + " 3"}},
      {"c", "--", 0, {}},
      {"3", "    -- x\nx\n", 0, {Bad_Column + " 4"}},
      {"3c", "    --x\nx\n", 0, {Bad_Column + " 4"}},
      {"3", "   -- x\nx\n", 0, {}},
      {"3", "    -- x\n\n  \n    y\n", 0, {}},
      {"3", "    y\n    -- x\n", 0, {}},
      {"3", "y\n    -- x", 0, {Bad_Column + " 6"}},
      {"3c", "    --x\n    y\n", 0, {Two + " 6"}},
  };
  for (const auto& K : Cases) {
    Options(K.Letters);
    Scan(K.Text, "--", K.Skip);
    // The checker starts from the first hyphen, so Scan_Ptr is moved back onto the token start.
    Scans::Scan_Ptr = Scans::Token_Ptr; // on the first hyphen
    Posted().clear();
    Checker.Check_Comment();
    EXPECT_EQ(Posted(), K.Expected) << K.Letters << " " << K.Text;
  }
}

TEST_F(Style_Checks_Test, StrictCommentsAllowRulesOfHyphens) {
  // In strict mode, a row of hyphens and "--!" still pass, while "---x" and "--#x" need two blanks
  // after the first two hyphens.
  Opt::Strict_Comment_Mode = true;
  const struct {
    const char* Text;
    Posts Expected;
  } Cases[] = {
      {"------\n", {}},
      {"---x\n", {"(style) two spaces required 2"}},
      {"--#x\n", {"(style) two spaces required 2"}},
      {"--!x\n", {}},
  };
  for (const auto& K : Cases) {
    Options("c");
    Scan(K.Text, "--");
    Scans::Scan_Ptr = Scans::Token_Ptr;
    Posted().clear();
    Checker.Check_Comment();
    EXPECT_EQ(Posted(), K.Expected) << K.Text;
  }
}

// Trailing blanks are reported at the first one, such as offset 1 in "x  " and 5 in "y\t". Under
// u, a run of blank lines is reported at the terminator of its first blank line: offset 4 in "a\n
// \n\t\nb\n". Under m, the 80-character line is reported at offset 79, and the 79-character line
// passes.
TEST_F(Style_Checks_Test, LineEnds) {
  const std::string Long(80, 'x');
  const struct {
    const char* Letters;
    std::string Text;
    Posts Expected;
  } Cases[] = {
      {"d", "a\r\nb\nc", {"(style) incorrect line terminator 1"}},
      {"d", "a\nb\n", {}},
      {"b",
       "x  \ny\t\n",
       {"(style) trailing spaces not permitted 1", "(style) trailing spaces not permitted 5"}},
      {"b", "   \n", {"(style) trailing spaces not permitted 0"}},
      {"f", "a\fb\vc\n", {"(style) form feed not allowed 1", "(style) vertical tab not allowed 3"}},
      {"u", "a\n\n\nb\n", {"(style) multiple blank lines 2"}},
      {"u", "a\n\nb\n", {}},
      {"u", "a\n  \n\t\nb\n", {"(style) multiple blank lines 4"}},
      {"u", "x\n", {}},
      {"u", "x\n\n", {"(style) blank line not allowed at end of file 2"}},
      {"u", "x\n\n\n", {"(style) blank lines not allowed at end of file 2"}},
      {"m", Long + "\n" + Long.substr(1) + "\n", {"(style) this line is too long 79"}},
      {"", "x  \n\n\n\ny\r\n\n\n", {}},
  };
  for (const auto& K : Cases) {
    Options(K.Letters);
    Posted().clear();
    Scan_Lines(K.Text);
    EXPECT_EQ(Posted(), K.Expected) << K.Letters << " " << K.Text;
  }
}

TEST_F(Style_Checks_Test, TheBlankLineCountRestartsWithEachFile) {
  Options("u");
  // The first file ends with a blank line and the second starts with one. Since the count
  // restarts, no multiple-blank-lines report appears.
  Scan_Lines("a\n\n");
  Posted().clear();
  Scan_Lines("\nb\n");
  EXPECT_EQ(Posted(), Posts{});
}

TEST_F(Style_Checks_Test, WordsAndCasing) {
  const std::string Then_Msg = "(style) no statements may follow THEN on same line";
  const std::string Else_Msg = "(style) no statements may follow ELSE on same line";
  const std::string Mixed = "@(style) bad capitalization, mixed case required 0";
  // Check_Then_Else_Line reads Scans::Token, so each case sets it before the call.
  const auto Then_Else = [](Scans::Token_Kind T) {
    return [T](C& K) {
      Scans::Token = T;
      K.Check_Then_Else_Line();
    };
  };
  const struct {
    const char* Letters;
    const char* Text;
    const char* Token;
    Check Run;
    Posts Expected;
  } Cases[] = {
      {"S", "then x := 1;", "then", Then_Else(Scans::TOK_THEN), {Then_Msg + " 5"}},
      {"S", "then abort\n", "then", Then_Else(Scans::TOK_THEN), {}},
      {"S", "then ABORT\n", "then", Then_Else(Scans::TOK_THEN), {}},
      {"S", "then aborted;", "then", Then_Else(Scans::TOK_THEN), {Then_Msg + " 5"}},
      {"S", "then -- c", "then", Then_Else(Scans::TOK_THEN), {}},
      {"S", "then - x", "then", Then_Else(Scans::TOK_THEN), {Then_Msg + " 5"}},
      {"S", "then  \n x", "then", Then_Else(Scans::TOK_THEN), {}},
      {"S", "then", "then", Then_Else(Scans::TOK_THEN), {}},
      {"S", "else pragma P;", "else", Then_Else(Scans::TOK_ELSE), {}},
      {"S", "else\tx;", "else", Then_Else(Scans::TOK_ELSE), {Else_Msg + " 5"}},
      {"k",
       "Begin",
       "Begin",
       &C::Report_Reserved_Word_Case,
       {"@(style) reserved words must be all lower case 0"}},
      {"a", "Length", "Length", &C::Check_Attribute_Casing, {}},
      {"a", "LENGTH", "LENGTH", &C::Check_Attribute_Casing, {Mixed}},
      {"p", "inline", "inline", &C::Check_Pragma_Casing, {Mixed}},
      {"p", "Inline", "Inline", &C::Check_Pragma_Casing, {}},
      {"D", "Foo_Bar", "Foo_Bar", &C::Check_Identifier_Casing, {}},
      {"D", "FOO", "FOO", &C::Check_Identifier_Casing, {Mixed}},
      {"D", "foo", "foo", &C::Check_Identifier_Casing, {Mixed}},
      {"h",
       "a\tb",
       "\t",
       [](C& K) {
         // Check_Tab looks at the scan position, so it is moved onto the tab.
         Scans::Scan_Ptr = Scans::Token_Ptr; // on the tab
         K.Check_Tab();
       },
       {"(style) horizontal tab not allowed 1"}},
      {"x",
       "(a)",
       "a",
       [](C& K) { K.Check_Redundant_Parentheses(Base); },
       {"(style) redundant parentheses 0"}},
      {"3", "   x", "x", &C::Check_Indentation, {}},
      {"3", "  x", "x", &C::Check_Indentation, {"@(style) bad indentation 2"}},
      {"3", "a  x", "x", &C::Check_Indentation, {}},
      {"i", "if x\n  then", "then", [](C& K) { K.Check_Then_Placement(Base); }, {}},
      {"i",
       "if x\nand y then",
       "then",
       [](C& K) { K.Check_Then_Placement(Base); },
       {"@(style) misplaced THEN 11"}},
      {"i", "if x then", "then", [](C& K) { K.Check_Then_Placement(Base); }, {}},
  };
  for (const auto& K : Cases) {
    Options(K.Letters);
    Scan(K.Text, K.Token);
    Posted().clear();
    K.Run(Checker);
    EXPECT_EQ(Posted(), K.Expected) << K.Letters << " " << K.Text;

    Options("");
    Posted().clear();
    K.Run(Checker);
    EXPECT_EQ(Posted(), Posts{}) << K.Text << " with the letter off";
  }
}

TEST_F(Style_Checks_Test, LabelsAndTheOptionI) {
  Options("e");
  Scan("end loop;", ";");
  Scans::Prev_Token_Ptr = Base + 4;
  // Both reports are placed at Prev_Token_Ptr, offset 4. Msg_Node_1 keeps the last node passed,
  // which is 8.
  Checker.Report_End_Label_Required(7);
  Checker.Report_Exit_Label_Required(8);
  EXPECT_EQ(Posted(), (Posts{"(style) `END &` required 4", "(style) `EXIT &` required 4"}));
  EXPECT_EQ(Err_Vars::Msg_Node_1, 8);

  Options("I"); // which turns style checking on
  EXPECT_TRUE(Checker.Option_I_Active());
  Opt::Style_Check = false;
  EXPECT_FALSE(Checker.Option_I_Active());
  Options("");
  EXPECT_TRUE(Opt::Style_Check);
  EXPECT_FALSE(Checker.Option_I_Active());
}

class Short_Circuit_Test : public Style_Checks_Test {
protected:
  // The tree units are started, and nodes made from here on come from source, as the short-circuit
  // check requires. Letter B turns the check on.
  void SetUp() override {
    Style_Checks_Test::SetUp();
    Test_Support::Clear_Store_Switches();
    Sinfo::Nodes::Initialize_Field_Lists();
    Einfo::Entities::Initialize_Field_Lists();
    Atree::Initialize();
    Nlists::Initialize_Lists();
    Sinfo::Utils::Initialize();
    Atree::Create_Reserved_Nodes();
    Atree::Set_Default_Comes_From_Source(true);
    Base = 0;
    Options("B");
  }
  void TearDown() override {
    Atree::Set_Default_Comes_From_Source(false);
    Test_Support::Clear_Store_Switches();
    Style_Checks_Test::TearDown();
  }

  // Node places every node at 10 unless another position is given. Op leaves the left operand
  // unset when it is Empty, which gives a unary operator.
  static Types::Node_Id Node(Sinfo::Nodes::Node_Kind K, Source_Ptr Loc = 10) {
    return Atree::Make_Node(K, Loc);
  }
  static Types::Node_Id Op(Sinfo::Nodes::Node_Kind K, Types::Node_Id L, Types::Node_Id R,
                           Source_Ptr Loc = 10) {
    const Types::Node_Id N = Node(K, Loc);
    if (L != Types::Empty) {
      Sinfo::Nodes::Set_Left_Opnd(N, L);
    }
    Sinfo::Nodes::Set_Right_Opnd(N, R);
    return N;
  }
  static Types::Node_Id Name() { return Node(Sinfo::Nodes::N_IDENTIFIER); }
  static Types::Node_Id Call() { return Node(Sinfo::Nodes::N_FUNCTION_CALL); }
};

// An AND or OR with a call among its operands, even inside a nested AND or OR, is reported at the
// outer operator's position. Names, NOT and expanded names count as plain operands. XOR is never
// reported.
TEST_F(Short_Circuit_Test, PlainOperandsNeedNoShortCircuit) {
  using namespace Sinfo::Nodes;
  const struct {
    std::function<Types::Node_Id()> Make;
    Posts Expected;
  } Cases[] = {
      {[] { return Op(N_OP_AND, Name(), Name(), 12); }, {}},
      {[] { return Op(N_OP_AND, Name(), Call(), 12); }, {"(style) `AND THEN` required 12"}},
      {[] { return Op(N_OP_OR, Call(), Name(), 14); }, {"(style) `OR ELSE` required 14"}},
      {[] { return Op(N_OP_OR, Op(N_OP_NOT, Types::Empty, Name()), Name()); }, {}},
      {[] { return Op(N_OP_AND, Op(N_OP_OR, Name(), Name()), Node(N_EXPANDED_NAME)); }, {}},
      {[] { return Op(N_OP_AND, Op(N_OP_OR, Call(), Name()), Name(), 16); },
       {"(style) `AND THEN` required 16"}},
      {[] { return Op(N_OP_XOR, Call(), Call()); }, {}},
  };
  for (const auto& K : Cases) {
    Posted().clear();
    Checker.Check_Short_Circuit(K.Make());
    EXPECT_EQ(Posted(), K.Expected);
  }
}

// The check is skipped when the operator's Etype is a modular integer type or an array subtype,
// and also for a node that does not come from source. An enumeration type is reported.
TEST_F(Short_Circuit_Test, ModularArrayAndGeneratedOperationsAreLeftAlone) {
  using namespace Sinfo::Nodes;
  const Types::Node_Id And = Op(N_OP_AND, Name(), Call(), 12);
  const Types::Node_Id T = Atree::Make_Entity(N_DEFINING_IDENTIFIER, 1);
  Set_Etype(And, T);
  const struct {
    Einfo::Entities::Entity_Kind Kind;
    bool Reported;
  } Cases[] = {
      {Einfo::Entities::E_MODULAR_INTEGER_TYPE, false},
      {Einfo::Entities::E_ARRAY_SUBTYPE, false},
      {Einfo::Entities::E_ENUMERATION_TYPE, true},
  };
  for (const auto& K : Cases) {
    Atree::Change_Entity_Kind(T, K.Kind);
    Posted().clear();
    Checker.Check_Short_Circuit(And);
    EXPECT_EQ(Posted().size(), K.Reported ? 1u : 0u);
  }
  Set_Comes_From_Source(And, false);
  Posted().clear();
  Checker.Check_Short_Circuit(And);
  EXPECT_EQ(Posted(), Posts{});
}

TEST_F(Style_Checks_Test, ToolStyleStyleMessagesAreCountedAsWarnings) {
  Options("t");
  Scan("f(x)", "(");
  Scans::Token = Scans::TOK_LEFT_PAREN;
  // The Errutil path stores the message as a style message and counts it as a warning, not an
  // error. The finished output prints the column with two digits.
  Errutil::Check_Space_Before_Not_After();
  ASSERT_EQ(Erroutc::Error.Last(), 1);
  EXPECT_TRUE(Erroutc::Error[1].Style);
  EXPECT_EQ(Err_Vars::Warnings_Posted, 1);
  EXPECT_EQ(Err_Vars::Total_Errors, 0);
  const Streams S = Run([] { Errutil::Finish_Messages("project"); });
  EXPECT_EQ(S.Err, "p.adb:1:02: (style) space required\n");
}

// When the current token is the end of file, the message goes just past the previous token:
// Base+1, right after "x".
TEST_F(Style_Checks_Test, ToolStyleTokenMessagesAtTheEndOfTheFile) {
  Options("k");
  Scan("x Begin");
  Scans::Prev_Token = Scans::TOK_IDENTIFIER;
  Scans::Prev_Token_Ptr = Base;
  Scans::Token = Scans::TOK_EOF;
  Scans::Token_Ptr = Base + 7;
  Errutil::Check_Reserved_Word_Case();
  EXPECT_EQ(Erroutc::Error[1].Sptr.Ptr, Base + 1); // just after "x"
}

} // namespace
