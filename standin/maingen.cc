/*
 * Turns the package body of a binder-generated main program into C text. Is_Generated_Main
 * recognises such a source by a marker line. Translate hands the tokens to a Translator. The
 * Translator skips to the package body, records the names declared in nested scopes, and turns
 * each subprogram without parameters, and each main function, into a C function. Function texts
 * collect in Bodies, prototypes in Prototypes and the extern declarations they need in Externals,
 * and Run emits them in that order. Statements and expressions that cannot be written with known
 * locals, imported counters or known subprograms give no C text.
 */
#include "standin/maingen.h"

#include "core/namet.h"
#include "standin/cgen.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Standin::Main_Program {

namespace {

using namespace Scans;

// Is_Generated_Main matches this only when it stands alone on its line.
constexpr std::string_view Begin_Marker = "--  BEGIN Object file/option list";

// What a name of the generated package stands for.
struct Entity {
  // Call_Of calls a name only when it is a subprogram without parameters.
  bool Is_Subprogram = false;
  bool Is_Function = false;
  bool Has_Parameters = false;
  bool Has_Body = false; // a subprogram of the package, translated
  std::string Type;      // of a variable, lower case
  std::string Link;      // of an imported entity
  bool Imported = false;
};

// Reads the tokens in one pass. P is the cursor, and each method leaves it after what it has read.
// Scopes is a stack of name tables: one is pushed for each translated body and block and popped at
// its end, so Find sees the innermost declaration first.
class Translator {
public:
  // T refers into File's tokens, so File must outlive the Translator.
  explicit Translator(const Tokens::Source& File) : File(File), T(File.Tokens) {}

  std::string Run() {
    // Up to the package body.
    while (Tok() != TOK_EOF && !(Tok() == TOK_PACKAGE && Ahead(1) == TOK_BODY)) {
      ++P;
    }
    // Passes over "package" and "body", then the package's name and an optional "is".
    Advance();
    Advance();
    Skip_Name();
    if (Tok() == TOK_IS) {
      Advance();
    }
    // The outermost scope holds the package body's own declarations.
    Scopes.emplace_back();
    Declarations();

    std::string S = "\n/* The generated main program. */\n";
    // Externals is a set, so each extern appears once however many statements use it. Prototypes
    // come before the bodies, so a function can call one that is defined later.
    for (const std::string& Line : Externals) {
      S += Line;
    }
    for (const std::string& Line : Prototypes) {
      S += Line;
    }
    for (const std::string& Body : Bodies) {
      S += Body;
    }
    return S;
  }

private:
  const Tokens::Source& File;
  const std::vector<Tokens::Token>& T;
  size_t P = 0;
  std::vector<std::map<std::string, Entity>> Scopes;
  // The locals of the function being translated, by lower-case name.
  std::map<std::string, std::string> Locals;
  // True inside main or a function; there Object turns integer variables into C locals.
  bool In_Function = false;
  std::set<std::string> Externals;
  std::vector<std::string> Prototypes;
  std::vector<std::string> Bodies;

  Token_Kind Tok() const { return T[P].Kind; }
  // Clamped to the last token, so lookahead never reads past the vector.
  Token_Kind Ahead(size_t K) const { return T[std::min(P + K, T.size() - 1)].Kind; }
  // Advance stops at the end-of-file token, so loops that wait for a token stop at the end.
  void Advance() {
    if (Tok() != TOK_EOF) {
      ++P;
    }
  }

  std::string Lower(size_t J) const {
    // A token with a name-table entry uses that entry's text; any other token's spelling is
    // lower-cased letter by letter.
    if (T[J].Name != Types::No_Name) {
      return Namet::Name_Text(T[J].Name);
    }
    std::string S(File.Spelling(T[J]));
    for (char& C : S) {
      C = static_cast<char>(C >= 'A' && C <= 'Z' ? C - 'A' + 'a' : C);
    }
    return S;
  }

  void Skip_Parentheses() {
    // Called at a left parenthesis, it stops after the matching right one: in "(A, (B)) X" it
    // stops at X. At end of file it stops where it is.
    int Depth = 0;
    do {
      if (Tok() == TOK_LEFT_PAREN) {
        ++Depth;
      } else if (Tok() == TOK_RIGHT_PAREN) {
        --Depth;
      } else if (Tok() == TOK_EOF) {
        return;
      }
      Advance();
    } while (Depth > 0);
  }

  void Skip_To_Semicolon() {
    while (Tok() != TOK_SEMICOLON && Tok() != TOK_EOF) {
      // A parenthesised part is skipped whole, so a semicolon inside it, such as one in a
      // parameter list, does not end the skip.
      if (Tok() == TOK_LEFT_PAREN) {
        Skip_Parentheses();
      } else {
        Advance();
      }
    }
    Advance();
  }

  // An expanded name, lower case.
  std::string Name() {
    std::string N;
    while (Tok() == TOK_IDENTIFIER) {
      N += Lower(P);
      Advance();
      // "A.B.C" gives "a.b.c"; a dot that is not followed by an identifier ends the name and is
      // left unread.
      if (Tok() != TOK_DOT || Ahead(1) != TOK_IDENTIFIER) {
        break;
      }
      N += ".";
      Advance();
    }
    return N;
  }
  void Skip_Name() { Name(); }

  Entity* Find(const std::string& N) {
    // Innermost scope first, so an inner declaration hides an outer one of the same name.
    for (auto S = Scopes.rbegin(); S != Scopes.rend(); ++S) {
      auto E = S->find(N);
      if (E != S->end()) {
        return &E->second;
      }
    }
    return nullptr;
  }

  std::string String_At(size_t J) const {
    const std::string_view S = File.Spelling(T[J]);
    // Drops the enclosing quotation marks: a literal spelled "abc" gives abc.
    return S.size() >= 2 ? std::string(S.substr(1, S.size() - 2)) : std::string();
  }

  // -------------------------------------------------------------------------
  // Declarations

  void Declarations() {
    // Stops at begin or end without reading it, so the caller can read the body's statements or
    // its closing end.
    for (;;) {
      switch (Tok()) {
      case TOK_EOF:
      case TOK_BEGIN:
      case TOK_END:
        return;
      case TOK_PRAGMA:
        Pragma();
        break;
      case TOK_PROCEDURE:
      case TOK_FUNCTION:
        Subprogram();
        break;
      // Any declaration that begins with an identifier is read as an object declaration; other
      // declarations are skipped.
      case TOK_IDENTIFIER:
        Object();
        break;
      default:
        Skip_To_Semicolon();
        break;
      }
    }
  }

  // pragma Import (Convention, Local, "link"): the local name stands for
  // the link name.
  void Pragma() {
    Advance();
    const std::string Which = Lower(P);
    Advance();
    if (Which == "import" && Tok() == TOK_LEFT_PAREN) {
      Advance();
      // The convention is taken to be a single token.
      Advance(); // the convention
      if (Tok() == TOK_COMMA) {
        Advance();
        const std::string Local = Name();
        // Only when the third argument is a string literal: Advance puts P on the literal for
        // String_At, and Skip_To_Semicolon reads the rest.
        if (Tok() == TOK_COMMA && Ahead(1) == TOK_STRING_LITERAL) {
          Advance();
          Entity& E = Scopes.back()[Local];
          E.Imported = true;
          E.Link = String_At(P);
        }
      }
    }
    Skip_To_Semicolon();
  }

  // Names, a colon and a type: variables of the scope.
  void Object() {
    std::vector<std::string> Names;
    while (Tok() == TOK_IDENTIFIER) {
      Names.push_back(Lower(P));
      Advance();
      if (Tok() != TOK_COMMA) {
        break;
      }
      Advance();
    }
    if (Tok() == TOK_COLON) {
      Advance();
      while (Tok() == TOK_ALIASED || Tok() == TOK_CONSTANT) {
        Advance();
      }
      // A type that is not a name leaves Type empty.
      const std::string Type = Tok() == TOK_IDENTIFIER ? Name() : "";
      for (const std::string& N : Names) {
        Scopes.back()[N].Type = Type;
        // Only inside main or a function do these types become C int locals: "Count : Integer"
        // gives v_count.
        if (In_Function && (Type == "integer" || Type == "short_integer" || Type == "natural")) {
          Locals[N] = "v_" + N;
        }
      }
    }
    Skip_To_Semicolon();
  }

  void Subprogram() {
    const bool Is_Function = Tok() == TOK_FUNCTION;
    Advance();
    const std::string N = Name();
    Entity& E = Scopes.back()[N];
    E.Is_Subprogram = true;
    E.Is_Function = Is_Function;
    // The main function takes the command line (argc, argv, envp),
    // whatever its name.
    bool Takes_Command_Line = false;
    // Reads the profile up to "is" or ";". Takes_Command_Line follows the last parameter list and
    // is true when its first name is argc.
    while (Tok() != TOK_IS && Tok() != TOK_SEMICOLON && Tok() != TOK_EOF) {
      if (Tok() == TOK_LEFT_PAREN) {
        E.Has_Parameters = true;
        Takes_Command_Line = Ahead(1) == TOK_IDENTIFIER && Lower(P + 1) == "argc";
        Skip_Parentheses();
      } else {
        Advance();
      }
    }
    // A declaration without a body, an "is new" or an "is separate" stays declared but gets no C
    // function.
    if (Tok() != TOK_IS || Ahead(1) == TOK_NEW || Ahead(1) == TOK_SEPARATE) {
      Skip_To_Semicolon();
      return;
    }
    Advance();
    E.Has_Body = true;
    const bool Has_Parameters = E.Has_Parameters;

    // A subprogram with parameters other than the main function is not
    // called by the generated program's own code: it is passed over.
    const bool Is_Main = N == "main" || Takes_Command_Line;
    if (Has_Parameters && !Is_Main) {
      Skip_Body();
      return;
    }

    const bool Outer_In_Function = In_Function;
    // The enclosing function's state is saved and restored afterwards, so a nested body gets
    // locals of its own.
    auto Outer_Locals = Locals;
    In_Function = Is_Main || Is_Function;
    Locals.clear();
    Scopes.emplace_back();
    Declarations();
    std::string Head;
    if (N == "main") {
      Head = "int main(int argc, char **argv, char **envp)";
    } else if (Is_Main) {
      // Called by a main program of the user's.
      Head =
          std::string(Is_Function ? "int " : "void ") + N + "(int argc, char **argv, char **envp)";
    } else {
      Head = std::string(Is_Function ? "int " : "void ") + N + "(void)";
      // Only subprograms without parameters get prototypes; main functions are not called from
      // this text.
      Prototypes.push_back(Head + ";\n");
    }
    std::string Text = "\n" + Head + "\n{\n";
    if (Is_Main) {
      // Marks the parameters as used, so the C compiler does not warn about them.
      Text += "  (void)argc;\n  (void)argv;\n  (void)envp;\n";
    }
    // Every local starts at 0; the map gives them in name order.
    for (const auto& [Ada_Name, C_Name] : Locals) {
      Text += "  int " + C_Name + " = 0;\n";
    }
    const bool Returns_Value = N == "main" || Is_Function;
    if (Tok() == TOK_BEGIN) {
      Advance();
      Text += Statements("  ", Returns_Value);
    }
    // Handlers are dropped: they are skipped one statement at a time up to the body's end.
    if (Tok() == TOK_EXCEPTION) {
      while (Tok() != TOK_END && Tok() != TOK_EOF) {
        Skip_To_Semicolon();
      }
    }
    // An int function gets a final return 0 whether or not its statements returned.
    if (Returns_Value) {
      Text += "  return 0;\n";
    }
    Text += "}\n";
    // "end" [name] ";"
    Advance();
    Skip_To_Semicolon();
    Scopes.pop_back();
    Locals = std::move(Outer_Locals);
    In_Function = Outer_In_Function;
    // A body is appended when it ends, so a nested subprogram's text comes before that of its
    // enclosing subprogram.
    Bodies.push_back(Text);
  }

  // Past the "end" of a body whose "is" has been read: every body and
  // block has one "begin" and one "end" of its own.
  void Skip_Body() {
    // Counts begins against the ends that close a body or block; "end if", "end loop" and the like
    // are passed. In "begin declare X : T; begin null; end; end P;" the first end brings the depth
    // to 1 and "end P;" to 0, where it returns.
    int Depth = 0;
    while (Tok() != TOK_EOF) {
      if (Tok() == TOK_BEGIN) {
        ++Depth;
      } else if (Tok() == TOK_END && Ahead(1) != TOK_IF && Ahead(1) != TOK_LOOP &&
                 Ahead(1) != TOK_CASE && Ahead(1) != TOK_RECORD && Ahead(1) != TOK_SELECT &&
                 Ahead(1) != TOK_RETURN) {
        Skip_To_Semicolon();
        if (--Depth <= 0) {
          return;
        }
        continue;
      }
      Advance();
    }
  }

  // -------------------------------------------------------------------------
  // Statements and expressions

  // Statements up to the end of their sequence.
  std::string Statements(const std::string& Indent, bool Returns_Value) {
    // Stops without reading them at the words that end a sequence, leaving those words to the
    // enclosing construct.
    std::string S;
    for (;;) {
      switch (Tok()) {
      case TOK_EOF:
      case TOK_END:
      case TOK_EXCEPTION:
      case TOK_ELSIF:
      case TOK_ELSE:
        return S;
      case TOK_NULL:
        Skip_To_Semicolon();
        break;
      case TOK_IF:
        S += If_Statement(Indent, Returns_Value);
        break;
      case TOK_DECLARE:
      case TOK_BEGIN: {
        // The declarations of a declare block go in a new scope, then its "begin" is read. Either
        // kind of block becomes a braced C block; then its handlers, its end and what follows up
        // to ";" are passed over.
        const bool Declare = Tok() == TOK_DECLARE;
        Advance();
        Scopes.emplace_back();
        if (Declare) {
          Declarations();
          Advance(); // begin
        }
        S += Indent + "{\n" + Statements(Indent + "  ", Returns_Value) + Indent + "}\n";
        Scopes.pop_back();
        while (Tok() != TOK_END && Tok() != TOK_EOF) {
          Skip_To_Semicolon(); // exception handlers
        }
        Advance();
        Skip_To_Semicolon();
        break;
      }
      case TOK_RETURN: {
        Advance();
        std::optional<std::string> Value;
        if (Tok() != TOK_SEMICOLON) {
          Value = Expression();
        }
        Skip_To_Semicolon();
        if (Returns_Value) {
          // In an int function a bare return, or one whose value cannot be translated, gives
          // "return 0".
          S += Indent + "return " + Value.value_or("0") + ";\n";
        } else {
          S += Indent + "return;\n";
        }
        break;
      }
      case TOK_IDENTIFIER:
        S += Simple_Statement(Indent);
        break;
      default:
        Skip_To_Semicolon();
        break;
      }
    }
  }

  std::string If_Statement(const std::string& Indent, bool Returns_Value) {
    std::string S;
    // Known turns false when a condition cannot be translated or leaves tokens before "then". The
    // whole if statement, with all its branches, is then dropped.
    bool Known = true;
    bool First = true;
    while (Tok() == TOK_IF || Tok() == TOK_ELSIF) {
      Advance();
      const std::optional<std::string> Condition = Expression();
      while (Tok() != TOK_THEN && Tok() != TOK_EOF) {
        Known = false;
        Advance();
      }
      Advance();
      Known = Known && Condition.has_value();
      // An unknown condition is written as 0 only so that reading goes on; with "Cnt = 0" for a
      // local Cnt the branch starts "if (v_cnt == 0) {".
      S += Indent + (First ? "if (" : "else if (") + Condition.value_or("0") + ") {\n";
      S += Statements(Indent + "  ", Returns_Value);
      S += Indent + "}\n";
      First = false;
    }
    if (Tok() == TOK_ELSE) {
      Advance();
      S += Indent + "else {\n" + Statements(Indent + "  ", Returns_Value) + Indent + "}\n";
    }
    Advance(); // end
    Skip_To_Semicolon();
    // A test of something the stand-in's objects do not have is left out
    // with what it controls.
    return Known ? S : std::string();
  }

  // A call or an assignment.
  std::string Simple_Statement(const std::string& Indent) {
    const std::string N = Name();
    // N'Elab_Spec becomes a call of Cgen::Link_Name(N) with "___elabs", and Elab_Body or
    // Elab_Subp_Body a call with "___elabb"; other attributes give nothing.
    if (Tok() == TOK_APOSTROPHE && Ahead(1) == TOK_IDENTIFIER) {
      Advance();
      const std::string Attribute = Lower(P);
      Advance();
      Skip_To_Semicolon();
      const char* Suffix = Attribute == "elab_spec"        ? "___elabs"
                           : Attribute == "elab_body"      ? "___elabb"
                           : Attribute == "elab_subp_body" ? "___elabb"
                                                           : nullptr;
      if (Suffix == nullptr) {
        return "";
      }
      const std::string Entry = Cgen::Link_Name(N) + Suffix;
      Externals.insert("extern void " + Entry + "(void);\n");
      return Indent + Entry + "();\n";
    }
    if (Tok() == TOK_COLON_EQUAL) {
      Advance();
      const std::optional<std::string> Target = Variable(N);
      const std::optional<std::string> Value = Expression();
      // The expression must end the statement. "Cnt := Cnt + 1;" gives "v_cnt = v_cnt + 1;", and
      // tokens left before ";" drop the assignment.
      const bool Complete = Tok() == TOK_SEMICOLON;
      Skip_To_Semicolon();
      if (!Target || !Value || !Complete) {
        return "";
      }
      return Indent + *Target + " = " + *Value + ";\n";
    }
    // Calls with arguments are not translated.
    const bool Has_Arguments = Tok() == TOK_LEFT_PAREN;
    Skip_To_Semicolon();
    if (Has_Arguments) {
      return "";
    }
    if (auto Call = Call_Of(N)) {
      return Indent + *Call + ";\n";
    }
    return "";
  }

  // A variable that the C text can name: a local of the function, or an
  // imported elaboration counter.
  std::optional<std::string> Variable(const std::string& N) {
    // Locals come first, so a local hides an imported counter of the same name.
    if (auto L = Locals.find(N); L != Locals.end()) {
      return L->second;
    }
    const Entity* E = Find(N);
    // Only imported short_integer objects qualify; they are declared "extern short" under their
    // link name.
    if (E != nullptr && E->Imported && !E->Is_Subprogram && E->Type == "short_integer") {
      Externals.insert("extern short " + E->Link + ";\n");
      return E->Link;
    }
    return std::nullopt;
  }

  // A call without arguments of a subprogram that the C text can call: one
  // of the package's own, or the imported main subprogram.
  std::optional<std::string> Call_Of(const std::string& N) {
    const Entity* E = Find(N);
    if (E == nullptr || !E->Is_Subprogram || E->Has_Parameters) {
      return std::nullopt;
    }
    // The package's own subprograms are called by their Ada name, which is also the name of their
    // C function.
    if (E->Has_Body) {
      return N + "()";
    }
    // Of imported subprograms, only those whose link name begins with "_ada_" are called.
    if (E->Imported && E->Link.rfind("_ada_", 0) == 0) {
      Externals.insert(std::string("extern ") + (E->Is_Function ? "int " : "void ") + E->Link +
                       "(void);\n");
      return E->Link + "()";
    }
    return std::nullopt;
  }

  std::optional<std::string> Primary() {
    switch (Tok()) {
    case TOK_INTEGER_LITERAL: {
      std::string Digits;
      // Underscores are dropped: 1_000 gives 1000.
      for (char C : File.Spelling(T[P])) {
        if (C != '_') {
          Digits += C;
        }
      }
      Advance();
      return Digits;
    }
    case TOK_LEFT_PAREN: {
      Advance();
      auto Inner = Expression();
      // Without the closing parenthesis the expression fails and the cursor stays where it is, so
      // the caller sees leftover tokens.
      if (Tok() != TOK_RIGHT_PAREN) {
        return std::nullopt;
      }
      Advance();
      return Inner ? std::optional<std::string>("(" + *Inner + ")") : std::nullopt;
    }
    case TOK_NOT: {
      Advance();
      auto Operand = Primary();
      return Operand ? std::optional<std::string>("!" + *Operand) : std::nullopt;
    }
    case TOK_IDENTIFIER: {
      const std::string N = Name();
      // An attribute or an argument list has no C form here. The name is read but the rest is left
      // to the caller, which then drops the statement.
      if (Tok() == TOK_APOSTROPHE || Tok() == TOK_LEFT_PAREN) {
        return std::nullopt;
      }
      if (auto V = Variable(N)) {
        return V;
      }
      return Call_Of(N);
    }
    default:
      return std::nullopt;
    }
  }

  // Operators are read left to right with no precedence, and the operands are still read after a
  // failure, so the cursor ends after the expression even when the result is empty.
  std::optional<std::string> Expression() {
    std::optional<std::string> Left = Primary();
    for (;;) {
      std::string Operator;
      switch (Tok()) {
      case TOK_PLUS:
        Operator = " + ";
        break;
      case TOK_MINUS:
        Operator = " - ";
        break;
      case TOK_EQUAL:
        Operator = " == ";
        break;
      case TOK_NOT_EQUAL:
        Operator = " != ";
        break;
      default:
        return Left;
      }
      Advance();
      const std::optional<std::string> Right = Primary();
      if (!Left || !Right) {
        Left.reset();
      } else {
        Left = *Left + Operator + *Right;
      }
    }
  }
};

} // namespace

bool Is_Generated_Main(const Tokens::Source& File) {
  size_t At = File.Text.find(Begin_Marker);
  while (At != std::string_view::npos) {
    // The marker counts only as a whole line: before it comes the start of the text or a line
    // break, and after it the end of the text or a line break. Any other occurrence is passed and
    // the search resumes one character on.
    const bool Line_Start = At == 0 || File.Text[At - 1] == '\n' || File.Text[At - 1] == '\r';
    const size_t End = At + Begin_Marker.size();
    const bool Line_End =
        End >= File.Text.size() || File.Text[End] == '\n' || File.Text[End] == '\r';
    if (Line_Start && Line_End) {
      return true;
    }
    At = File.Text.find(Begin_Marker, At + 1);
  }
  return false;
}

std::string Translate(const Tokens::Source& File) {
  return Translator(File).Run();
}

} // namespace Standin::Main_Program
