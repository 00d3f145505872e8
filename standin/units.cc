#include "standin/units.h"

#include "core/namet.h"

#include <algorithm>

namespace Standin::Units {

namespace {

using namespace Scans;
using Tokens::Token;

// The constructs that are closed by an "end".
enum class Frame_Kind : uint8_t {
  PACKAGE_SPEC,
  PACKAGE_BODY,
  SUBPROGRAM_BODY,
  TASK_SPEC,
  TASK_BODY,
  PROTECTED_SPEC,
  PROTECTED_BODY,
  ENTRY_BODY,
  BLOCK, // declare or begin
  RECORD,
  IF,
  CASE,
  LOOP,
  SELECT,
  DO // accept statement or extended return statement
};

// One open construct on the analyzer's stack; Name and Written are filled only for frames pushed
// from a header, so only those have their "end" designator checked.
struct Frame {
  Frame_Kind Kind;
  std::string Name;    // lower case, for the named constructs
  std::string Written; // as written, for messages
  bool Begun = false;  // its statements have started
  // Set at an "exception" that follows no colon; later statements are handlers and never count as
  // elaboration code.
  bool In_Handlers = false;
};

// The word that closes a construct after "end", for the constructs that
// have one.
std::string_view Closing_Word(Frame_Kind Kind) {
  // Empty for units, blocks and DO frames, which Parse_End closes with "end", an optional
  // designator, or "end return" for DO.
  switch (Kind) {
  case Frame_Kind::RECORD:
    return "record";
  case Frame_Kind::IF:
    return "if";
  case Frame_Kind::CASE:
    return "case";
  case Frame_Kind::LOOP:
    return "loop";
  case Frame_Kind::SELECT:
    return "select";
  default:
    return "";
  }
}

// True only while the frame's declarative part is open, so the first "begin" sets Begun; a later
// "begin" in the same frame opens a nested block instead.
bool Is_Declarative(const Frame& F) {
  switch (F.Kind) {
  case Frame_Kind::PACKAGE_BODY:
  case Frame_Kind::SUBPROGRAM_BODY:
  case Frame_Kind::TASK_BODY:
  case Frame_Kind::ENTRY_BODY:
  case Frame_Kind::BLOCK:
    return !F.Begun;
  default:
    return false;
  }
}

// The constructs in which "begin" cannot stand.
bool Refuses_Begin(Frame_Kind Kind) {
  return Kind == Frame_Kind::PACKAGE_SPEC || Kind == Frame_Kind::TASK_SPEC ||
         Kind == Frame_Kind::PROTECTED_SPEC || Kind == Frame_Kind::PROTECTED_BODY ||
         Kind == Frame_Kind::RECORD;
}

// How a declaration that starts with package, procedure, function, task,
// protected or entry goes on after its header.
enum class Header_End : uint8_t {
  FRAME,         // "is" and a part closed by "end"
  DECLARATION,   // ";", or "is" with abstract, null, an expression or a box
  STUB,          // "is separate;"
  INSTANTIATION, // "is new ...;"
  RENAMING       // "renames ...;"
};

// What Parse_Header learns from one declaration's header; Ends tells the caller whether to push a
// frame, record a stub, or just go on.
struct Header {
  Token_Kind Keyword;
  bool Is_Body = false;
  std::string Name;    // lower case; dotted for library units
  std::string Written; // as written
  Place Name_Place;
  // Set only for a parenthesis before "return" or "with", so a result type's constraint or an
  // aspect's value does not count.
  bool Has_Parameters = false;
  std::vector<std::string> Aspects; // lower case
  Header_End Ends = Header_End::DECLARATION;
};

// First and Last bound the value's tokens as a half-open range; Last is the comma or closing
// parenthesis after the value.
struct Pragma_Argument {
  std::string Selector; // lower case; empty for a positional argument
  size_t First;         // token range of the value
  size_t Last;
};

struct Pragma {
  std::string Name; // lower case
  Place Where;
  std::vector<Pragma_Argument> Arguments;
};

// Thrown by Fail to unwind the whole analysis; Run catches it and keeps the units already pushed.
struct Failure {
  Syntax_Error Error;
};

class Analyzer {
public:
  // Keeps references to the source and its tokens, so the Source must outlive the analyzer;
  // Analyze keeps both within one call.
  explicit Analyzer(const Tokens::Source& File) : File(File), T(File.Tokens) {}

  File_Units Run() {
    File_Units Result;
    try {
      if (File.Error) {
        // A lexical error stops the analysis where it stands; the units
        // before it are still listed.
        Lexical_Stop = First_Token_At_Or_After(File.Error->Line, File.Error->Column);
      }
      while (Tok() != TOK_EOF) {
        Unit U;
        if (Parse_Compilation_Unit(U)) {
          Result.Units.push_back(std::move(U));
        } else {
          Result.Trailing_Pragmas = U.Pragmas;
        }
      }
      // The reading stopped quietly at Lexical_Stop, so the scanner's error is reported alongside
      // the units found.
      if (File.Error) {
        Result.Error = Syntax_Error{File.Error->Line, File.Error->Column, File.Error->Message};
      }
    } catch (const Failure& F) {
      // A thrown failure replaces any lexical error; Fail itself substitutes the scanner's report
      // when the failure lies at or past the stop.
      Result.Error = F.Error;
    }
    return Result;
  }

private:
  const Tokens::Source& File;
  const std::vector<Token>& T;
  // Index of the current token; Advance never moves it past the end-of-file token or Lexical_Stop.
  size_t P = 0;
  // Tokens from here on are not trusted: the scanner reported an error.
  size_t Lexical_Stop = SIZE_MAX;
  // Open constructs of the current unit, innermost last; Parse_Unit_Inside returns once this is
  // empty.
  std::vector<Frame> Frames;
  // Points at the unit being filled, a local of Run, set by Parse_Compilation_Unit and used by the
  // helpers that record facts.
  Unit* Current = nullptr;

  // -------------------------------------------------------------------------
  // Tokens

  size_t First_Token_At_Or_After(int32_t Line, int32_t Column) const {
    for (size_t J = 0; J < T.size(); ++J) {
      if (T[J].Line > Line || (T[J].Line == Line && T[J].Column >= Column)) {
        return J;
      }
    }
    return T.size() - 1;
  }

  // Tokens from Lexical_Stop on read as end of file, so every loop that stops at TOK_EOF also
  // stops at the scanner's error.
  Token_Kind Tok() const { return P >= Lexical_Stop ? TOK_EOF : T[P].Kind; }
  Token_Kind Ahead(size_t K) const {
    // Clamped to the last token, so a lookahead past the end reads end of file instead of leaving
    // the vector.
    const size_t J = std::min(P + K, T.size() - 1);
    return J >= Lexical_Stop ? TOK_EOF : T[J].Kind;
  }
  // The kind of token J, the end of file beyond the trusted tokens.
  Token_Kind Kind_At(size_t J) const {
    return J >= Lexical_Stop || J >= T.size() ? TOK_EOF : T[J].Kind;
  }
  // The raw previous token, even one passed by Skip_Parentheses; NO_TOKEN at the very start.
  Token_Kind Before() const { return P == 0 ? NO_TOKEN : T[P - 1].Kind; }
  void Advance() {
    // Staying on end of file lets error paths call Advance without running off the vector.
    if (Tok() != TOK_EOF) {
      ++P;
    }
  }

  Place Place_Of(size_t J) const { return Place{T[J].Line, T[J].Column, T[J].Offset}; }

  // The end of the text, where a missing piece is reported: the position of
  // the end of file, or of the token at which the scanner gave up.
  size_t Stop_Token() const { return std::min(Lexical_Stop, T.size() - 1); }

  [[noreturn]] void Fail(const std::string& Message, size_t At) const {
    // A position beyond the trusted tokens is pulled back to the stop token.
    const size_t J = std::min(At, Stop_Token());
    // At or past the scanner's stop, the syntax complaint is only a consequence, so the lexical
    // error is thrown instead.
    if (J >= Lexical_Stop && File.Error) {
      // The scanner's own report says more.
      throw Failure{Syntax_Error{File.Error->Line, File.Error->Column, File.Error->Message}};
    }
    throw Failure{Syntax_Error{T[J].Line, T[J].Column, Message}};
  }
  [[noreturn]] void Fail(const std::string& Message) const { Fail(Message, P); }

  void Expect(Token_Kind Kind, std::string_view Spelling) {
    if (Tok() != Kind) {
      Fail("\"" + std::string(Spelling) + "\" expected");
    }
    Advance();
  }

  std::string Lower(size_t J) const {
    // Identifiers and operator symbols use the name table's text, already lower case; other tokens
    // are folded byte by byte, ASCII letters only.
    if (T[J].Name != Types::No_Name) {
      return Namet::Name_Text(T[J].Name);
    }
    std::string S(File.Spelling(T[J]));
    for (char& C : S) {
      if (C >= 'A' && C <= 'Z') {
        C = static_cast<char>(C - 'A' + 'a');
      }
    }
    return S;
  }

  // The text of a string literal token, its delimiters removed and each
  // doubled delimiter taken once.
  std::string String_Value(size_t J) const {
    const std::string_view S = File.Spelling(T[J]);
    std::string Value;
    // A token shorter than two bytes has nothing between delimiters.
    if (S.size() < 2) {
      return Value;
    }
    const char Delimiter = S.front();
    // Walks the bytes between the outer delimiters; for the spelling "a""b" the doubled quote is
    // kept once, giving a"b. The K + 2 bound keeps the closing delimiter from being taken as a
    // pair.
    for (size_t K = 1; K + 1 < S.size(); ++K) {
      Value += S[K];
      if (S[K] == Delimiter && K + 2 < S.size() && S[K + 1] == Delimiter) {
        ++K;
      }
    }
    return Value;
  }

  // An expanded name: identifiers joined by dots.
  struct Name_Text {
    std::string Lower;
    std::string Written;
    Place Where;
  };

  // A dot followed by anything but an identifier is left unread, so the name stops before it.
  Name_Text Parse_Name() {
    if (Tok() != TOK_IDENTIFIER) {
      Fail("identifier expected");
    }
    Name_Text N{Lower(P), std::string(File.Spelling(T[P])), Place_Of(P)};
    Advance();
    while (Tok() == TOK_DOT && Ahead(1) == TOK_IDENTIFIER) {
      Advance();
      N.Lower += "." + Lower(P);
      N.Written += "." + std::string(File.Spelling(T[P]));
      Advance();
    }
    return N;
  }

  // From an opening parenthesis or bracket past the matching closing one.
  void Skip_Parentheses() {
    // Open is kept only for the message; both kinds share one Depth counter, so parentheses and
    // brackets balance against each other.
    const size_t Open = P;
    int Depth = 0;
    do {
      switch (Tok()) {
      case TOK_LEFT_PAREN:
      case TOK_LEFT_BRACKET:
        ++Depth;
        break;
      case TOK_RIGHT_PAREN:
      case TOK_RIGHT_BRACKET:
        --Depth;
        break;
      case TOK_EOF:
        // Also reached at Lexical_Stop, where Fail prefers the scanner's own report.
        Fail("missing \")\" for \"(\" at line " + std::to_string(T[Open].Line));
      default:
        break;
      }
      Advance();
    } while (Depth > 0);
  }

  // Past the next semicolon outside parentheses.
  void Skip_To_Semicolon() {
    // Semicolons inside parentheses are passed by Skip_Parentheses, so a parameter list's
    // semicolons do not end the skip.
    while (Tok() != TOK_SEMICOLON) {
      if (Tok() == TOK_EOF) {
        Fail("\";\" expected");
      }
      if (Tok() == TOK_LEFT_PAREN || Tok() == TOK_LEFT_BRACKET) {
        Skip_Parentheses();
      } else if (Tok() == TOK_RIGHT_PAREN || Tok() == TOK_RIGHT_BRACKET) {
        // A closing parenthesis at depth zero has no opener here and fails rather than being
        // passed.
        Fail("unexpected \")\"");
      } else {
        Advance();
      }
    }
    Advance();
  }

  // -------------------------------------------------------------------------
  // Pragmas

  Pragma Parse_Pragma() {
    Pragma Result;
    Result.Where = Place_Of(P);
    Advance();
    if (Tok() != TOK_IDENTIFIER && Tok() != TOK_INTERFACE) {
      Fail("pragma name expected");
    }
    Result.Name = Lower(P);
    Advance();
    if (Tok() == TOK_LEFT_PAREN) {
      Advance();
      for (;;) {
        Pragma_Argument A;
        // A named association: the selector and arrow are consumed, so only the value falls in the
        // range.
        if (Tok() == TOK_IDENTIFIER && Ahead(1) == TOK_ARROW) {
          A.Selector = Lower(P);
          Advance();
          Advance();
        }
        A.First = P;
        while (Tok() != TOK_COMMA && Tok() != TOK_RIGHT_PAREN) {
          if (Tok() == TOK_EOF || Tok() == TOK_SEMICOLON) {
            Fail("\")\" expected");
          }
          if (Tok() == TOK_LEFT_PAREN || Tok() == TOK_LEFT_BRACKET) {
            Skip_Parentheses();
          } else {
            Advance();
          }
        }
        A.Last = P; // one past the value
        Result.Arguments.push_back(A);
        if (Tok() == TOK_RIGHT_PAREN) {
          Advance();
          break;
        }
        // Past the comma, on to the next argument.
        Advance();
      }
    }
    Expect(TOK_SEMICOLON, ";");
    return Result;
  }

  // The argument as an expanded name, or empty.
  std::string Name_Argument(const Pragma_Argument& A) const {
    std::string Name;
    for (size_t J = A.First; J < A.Last; ++J) {
      // Even offsets must be identifiers and odd ones dots; the tokens of A.B.C give a.b.c, and
      // any other token makes the whole argument empty.
      const bool Want_Identifier = (J - A.First) % 2 == 0;
      if (Want_Identifier ? T[J].Kind != TOK_IDENTIFIER : T[J].Kind != TOK_DOT) {
        return "";
      }
      Name += Want_Identifier ? Lower(J) : ".";
    }
    return Name;
  }

  // The argument as a string literal, or none.
  std::optional<std::string> String_Argument(const Pragma_Argument& A) const {
    // Only a value of exactly one string literal token counts; a concatenation yields none.
    if (A.Last == A.First + 1 && T[A.First].Kind == TOK_STRING_LITERAL) {
      return String_Value(A.First);
    }
    return std::nullopt;
  }

  // A Source_File_Name pragma for one unit: the unit's name, then its spec
  // or body file name and an optional index. The pattern forms (no unit
  // name) are not for one unit and are passed over.
  void Naming_Argument(const Pragma& Pr, Unit& U) const {
    Naming_Pragma N;
    bool Have_File = false;
    for (size_t J = 0; J < Pr.Arguments.size(); ++J) {
      const Pragma_Argument& A = Pr.Arguments[J];
      // Only the first argument may be the unit name, either positional or named Unit_Name.
      if (J == 0 && (A.Selector.empty() || A.Selector == "unit_name")) {
        N.Unit = Name_Argument(A);
      } else if (A.Selector == "spec_file_name" || A.Selector == "body_file_name") {
        if (auto File = String_Argument(A)) {
          N.File = *File;
          N.Body = A.Selector == "body_file_name";
          Have_File = true;
        }
      } else if (A.Selector == "index" && A.Last == A.First + 1 &&
                 T[A.First].Kind == TOK_INTEGER_LITERAL) {
        // Digits are gathered from the literal's spelling and any other byte is passed over, so
        // 1_2 gives 12; once Index reaches 100000, further digits are dropped, which keeps it
        // below 1000000.
        int32_t Index = 0;
        for (char C : File.Spelling(T[A.First])) {
          if (C >= '0' && C <= '9' && Index < 100000) {
            Index = Index * 10 + (C - '0');
          }
        }
        N.Index = Index;
      }
    }
    if (!N.Unit.empty() && Have_File) {
      U.Naming.push_back(N);
    }
  }

  // A pragma within the unit: the elaboration pragmas count where they stand
  // directly in the unit; linker options count anywhere.
  void Unit_Pragma(const Pragma& Pr, bool Unit_Level) {
    // Linker options are taken from a string literal first argument at any depth.
    if (Pr.Name == "linker_options") {
      if (!Pr.Arguments.empty()) {
        if (auto Text = String_Argument(Pr.Arguments[0])) {
          Current->Linker_Options.push_back(*Text);
        }
      }
      return;
    }
    if (!Unit_Level) {
      return;
    }
    if (Pr.Name == "elaborate_body") {
      Current->Elaborate_Body = true;
    } else if (Pr.Name == "preelaborate") {
      Current->Preelaborate = true;
    } else if (Pr.Name == "pure") {
      Current->Pure = true;
    }
  }

  // -------------------------------------------------------------------------
  // Declaration headers

  // At package, procedure, function, task, protected or entry: reads the
  // header up to "is" (and the word after it) or through its semicolon.
  Header Parse_Header() {
    Header H;
    // Callers reach here only at package, procedure, function, task, protected or entry, so
    // Keyword is one of those.
    H.Keyword = Tok();
    const size_t Start = P;
    Advance();
    if ((H.Keyword == TOK_PACKAGE || H.Keyword == TOK_TASK || H.Keyword == TOK_PROTECTED) &&
        Tok() == TOK_BODY) {
      H.Is_Body = true;
      Advance();
    }
    // "task type" and "protected type" are read like single declarations, the name following
    // "type".
    if ((H.Keyword == TOK_TASK || H.Keyword == TOK_PROTECTED) && Tok() == TOK_TYPE) {
      Advance();
    }
    // A function designated by a quoted operator has no identifier name; its symbol token is taken
    // as the name.
    if (H.Keyword == TOK_FUNCTION &&
        (Tok() == TOK_OPERATOR_SYMBOL || Tok() == TOK_STRING_LITERAL)) {
      H.Name = Lower(P);
      H.Written = std::string(File.Spelling(T[P]));
      H.Name_Place = Place_Of(P);
      Advance();
    } else {
      const Name_Text N = Parse_Name();
      H.Name = N.Lower;
      H.Written = N.Written;
      H.Name_Place = N.Where;
    }

    // Parentheses count as parameters only before "return" or "with"; after those they belong to a
    // result type or to aspect values.
    bool Parameters_Allowed = true;
    bool In_Aspects = false;
    for (;;) {
      switch (Tok()) {
      case TOK_LEFT_PAREN:
      case TOK_LEFT_BRACKET:
        if (Parameters_Allowed) {
          H.Has_Parameters = true;
        }
        Skip_Parentheses();
        break;
      case TOK_RETURN:
        Parameters_Allowed = false;
        Advance();
        break;
      case TOK_WITH:
      case TOK_COMMA:
        // After "with", each identifier right after "with" or a comma is recorded as an aspect
        // name; commas within parenthesized aspect values are skipped with their parentheses.
        if (Tok() == TOK_WITH) {
          In_Aspects = true;
          Parameters_Allowed = false;
        }
        Advance();
        if (In_Aspects && Tok() == TOK_IDENTIFIER) {
          H.Aspects.push_back(Lower(P));
        }
        break;
      case TOK_IS:
        Advance();
        switch (Tok()) {
        case TOK_NEW:
          // For task or protected, "is new" starts an interface list followed by a part closed by
          // "end", so a frame is opened at "new".
          if (H.Keyword == TOK_TASK || H.Keyword == TOK_PROTECTED) {
            H.Ends = Header_End::FRAME;
            return H;
          }
          Skip_To_Semicolon();
          H.Ends = Header_End::INSTANTIATION;
          return H;
        case TOK_SEPARATE:
          Skip_To_Semicolon();
          H.Ends = Header_End::STUB;
          return H;
        case TOK_ABSTRACT:
        case TOK_NULL:
        // Abstract, null or a box right after "is" complete a subprogram declaration at its
        // semicolon.
        case TOK_BOX:
          Skip_To_Semicolon();
          H.Ends = Header_End::DECLARATION;
          return H;
        case TOK_LEFT_PAREN:
        case TOK_LEFT_BRACKET:
          // For a function, a parenthesis after "is" opens an expression function; for other
          // keywords it is left to the frame's reading.
          if (H.Keyword == TOK_FUNCTION) {
            Skip_To_Semicolon(); // an expression function
            H.Ends = Header_End::DECLARATION;
            return H;
          }
          H.Ends = Header_End::FRAME;
          return H;
        // Any other word opens a declarative part; the position stays just after "is".
        default:
          H.Ends = Header_End::FRAME;
          return H;
        }
      case TOK_RENAMES:
        Skip_To_Semicolon();
        H.Ends = Header_End::RENAMING;
        return H;
      case TOK_SEMICOLON:
        Advance();
        H.Ends = Header_End::DECLARATION;
        return H;
      case TOK_EOF:
        // End of file is reported at the header's first token, pointing at the unfinished
        // declaration.
        Fail("\"is\" or \";\" expected", Start);
      case TOK_BEGIN:
      case TOK_END:
        // "begin" or "end" before "is" means the header never reached its body.
        Fail("\"is\" expected");
      default:
        Advance();
        break;
      }
    }
  }

  // Procedures and functions map to a subprogram body frame; only package, task and protected tell
  // spec from body.
  static Frame_Kind Frame_Of(const Header& H) {
    switch (H.Keyword) {
    case TOK_PACKAGE:
      return H.Is_Body ? Frame_Kind::PACKAGE_BODY : Frame_Kind::PACKAGE_SPEC;
    case TOK_TASK:
      return H.Is_Body ? Frame_Kind::TASK_BODY : Frame_Kind::TASK_SPEC;
    case TOK_PROTECTED:
      return H.Is_Body ? Frame_Kind::PROTECTED_BODY : Frame_Kind::PROTECTED_SPEC;
    case TOK_ENTRY:
      return Frame_Kind::ENTRY_BODY;
    default:
      return Frame_Kind::SUBPROGRAM_BODY;
    }
  }

  // Only package declarative parts around: what is declared here is
  // elaborated with the library unit.
  bool In_Package_Declarations() const {
    // True for an empty stack too; any subprogram, task, block or begun package frame in the chain
    // makes it false, so declarations there do not elaborate with the unit.
    for (const Frame& F : Frames) {
      if ((F.Kind != Frame_Kind::PACKAGE_SPEC && F.Kind != Frame_Kind::PACKAGE_BODY) || F.Begun) {
        return false;
      }
    }
    return true;
  }

  // After "generic": the formal part, up to the keyword of the generic unit.
  void Skip_Generic_Formals() {
    // Formals are skipped one declaration at a time; "with procedure ...;" ends at its own
    // semicolon, so only the generic unit's own keyword stops the loop.
    for (;;) {
      switch (Tok()) {
      case TOK_PACKAGE:
      case TOK_PROCEDURE:
      case TOK_FUNCTION:
        return;
      case TOK_EOF:
        Fail("generic unit expected");
      case TOK_BEGIN:
      case TOK_END:
        Fail("generic unit expected");
      default:
        Skip_To_Semicolon();
        break;
      }
    }
  }

  // -------------------------------------------------------------------------
  // The inside of a unit

  // At "end": closes the innermost construct.
  void Parse_End() {
    // At is kept so a mismatch is reported at "end" itself.
    const size_t At = P;
    Advance();
    // Parse_Unit_Inside calls this only while Frames is non-empty, so back() is valid.
    const Frame Top = Frames.back();
    const std::string_view Want = Closing_Word(Top.Kind);
    std::string_view Word;
    switch (Tok()) {
    case TOK_IF:
      Word = "if";
      break;
    case TOK_CASE:
      Word = "case";
      break;
    case TOK_LOOP:
      Word = "loop";
      break;
    case TOK_SELECT:
      Word = "select";
      break;
    case TOK_RECORD:
      Word = "record";
      break;
    case TOK_RETURN:
      Word = "return";
      break;
    default:
      break;
    }

    // A closing word is required exactly when the construct has one, with "end return" accepted
    // for DO. For an IF frame followed by "end loop;", Word is loop and Want is if, so the error
    // names the missing "end if;".
    if (!Want.empty() || !Word.empty()) {
      if (Word != Want && !(Word == "return" && Top.Kind == Frame_Kind::DO)) {
        Fail(Missing_End(Top), At);
      }
      Advance();
      // Only a loop takes a label after its closing word here.
      if (Tok() == TOK_IDENTIFIER && Top.Kind == Frame_Kind::LOOP) {
        Advance(); // the loop's name
      }
    } else if (Tok() == TOK_IDENTIFIER || Tok() == TOK_OPERATOR_SYMBOL ||
               Tok() == TOK_STRING_LITERAL) {
      std::string Designator;
      if (Tok() == TOK_IDENTIFIER) {
        Designator = Parse_Name().Lower;
      } else {
        Designator = Lower(P);
        Advance();
      }
      // Unnamed frames accept any designator; named ones must match the lower-case dotted name,
      // e.g. foo.bar for package Foo.Bar.
      if (!Top.Name.empty() && Designator != Top.Name) {
        // Reported at the token after "end", the wrong designator.
        Fail("\"end " + Top.Written + ";\" expected", At + 1);
      }
    }
    Expect(TOK_SEMICOLON, ";");
    Frames.pop_back();
  }

  // For a frame written Foo, the message is: missing "end Foo;"; blocks and DO frames get the bare
  // "end;" form.
  static std::string Missing_End(const Frame& F) {
    const std::string_view Word = Closing_Word(F.Kind);
    if (!Word.empty()) {
      return "missing \"end " + std::string(Word) + ";\"";
    }
    if (!F.Written.empty()) {
      return "missing \"end " + F.Written + ";\"";
    }
    return "missing \"end;\"";
  }

  // At the start of a statement directly in the unit's statements: a call
  // of Put_Line with a string literal.
  void Try_Put_Line() {
    // Looks ahead through J without moving P, so the caller's Advance still walks the statement
    // normally.
    size_t J = P;
    std::string Last_Name;
    while (Kind_At(J) == TOK_IDENTIFIER) {
      Last_Name = Lower(J);
      if (Kind_At(++J) != TOK_DOT) {
        break;
      }
      ++J;
    }
    // Any prefix is accepted, so Text_IO.Put_Line and a plain Put_Line both match by their last
    // name.
    if (Last_Name != "put_line" || Kind_At(J) != TOK_LEFT_PAREN) {
      return;
    }
    ++J;
    // A named Item association is allowed; any other argument form, or a value that is not one
    // string literal, is not recorded.
    if (Kind_At(J) == TOK_IDENTIFIER && Kind_At(J + 1) == TOK_ARROW && Lower(J) == "item") {
      J += 2;
    }
    if (Kind_At(J) == TOK_STRING_LITERAL && Kind_At(J + 1) == TOK_RIGHT_PAREN &&
        Kind_At(J + 2) == TOK_SEMICOLON) {
      Current->Put_Lines.push_back(String_Value(J));
    }
  }

  // At the start of a declaration in a package: an object declaration
  // (identifiers, a colon, and not an exception or a named number).
  bool Object_Declaration_Ahead() const {
    // For "X, Y : Integer;" it scans X, the comma and Y to the colon and returns true; "E :
    // exception;" and "N : constant := 5;" return false, as does any identifier list not reaching
    // a colon.
    size_t J = P;
    while (Kind_At(J) == TOK_IDENTIFIER) {
      ++J;
      if (Kind_At(J) == TOK_COLON) {
        const Token_Kind After = Kind_At(J + 1);
        return After != TOK_EXCEPTION &&
               !(After == TOK_CONSTANT && Kind_At(J + 2) == TOK_COLON_EQUAL);
      }
      if (Kind_At(J) != TOK_COMMA) {
        return false;
      }
      ++J;
    }
    return false;
  }

  void Push(Frame_Kind Kind, std::string Name = "", std::string Written = "") {
    Frames.push_back(Frame{Kind, std::move(Name), std::move(Written)});
  }

  // Follows the constructs from just after the unit's "is" to the
  // semicolon after its "end".
  void Parse_Unit_Inside(bool Package_Body) {
    bool At_Start = true;
    while (!Frames.empty()) {
      Frame& Top = Frames.back();
      // Only the unit's own frame is open.
      const bool Unit_Level = Frames.size() == 1;
      const Token_Kind K = Tok();
      const bool Start = At_Start;
      At_Start = false;
      // The first token of a statement among the unit's own statements, outside handlers.
      const bool Statement_Start = Start && Unit_Level && Top.Begun && !Top.In_Handlers;
      if (Statement_Start && K != TOK_NULL && K != TOK_PRAGMA && K != TOK_EXCEPTION &&
          K != TOK_END && Package_Body) {
        Current->Has_Elaboration_Code = true;
      }

      switch (K) {
      case TOK_EOF:
        // End of file with frames still open names the innermost missing end.
        Fail(Missing_End(Top), Stop_Token());
      case TOK_SEMICOLON:
        Advance();
        At_Start = true;
        break;
      case TOK_LEFT_PAREN:
      case TOK_LEFT_BRACKET:
        Skip_Parentheses();
        break;
      case TOK_RIGHT_PAREN:
      case TOK_RIGHT_BRACKET:
        Fail("unexpected \")\"");
      case TOK_PRAGMA:
        Unit_Pragma(Parse_Pragma(), Unit_Level);
        At_Start = true;
        break;

      case TOK_TASK:
      case TOK_PROTECTED:
        // An interface type: the keyword is passed and "interface" then goes through the default
        // case, opening no frame.
        if (Ahead(1) == TOK_INTERFACE) { // "task interface", "protected interface"
          Advance();
          break;
        }
        [[fallthrough]];
      case TOK_PACKAGE:
      case TOK_PROCEDURE:
      case TOK_FUNCTION:
      case TOK_ENTRY: {
        // Computed before Parse_Header can push a frame, so it reflects only the enclosing frames.
        const bool Elaborated_Here = In_Package_Declarations();
        // A single task or protected object is an object of the package.
        const bool Single_Object =
            (K == TOK_TASK || K == TOK_PROTECTED) && Ahead(1) != TOK_TYPE && Ahead(1) != TOK_BODY;
        // A single task or protected object declared in package declarative parts is an object
        // that elaborates with the unit.
        if (Single_Object && Elaborated_Here) {
          Current->Has_Elaboration_Code = true;
        }
        const Header H = Parse_Header();
        switch (H.Ends) {
        case Header_End::FRAME:
          Push(Frame_Of(H), H.Name, H.Written);
          break;
        case Header_End::STUB:
          // Only stubs directly in the unit are its subunits; stub Q in unit p is recorded as p.q.
          if (Unit_Level) {
            Current->Stubs.push_back(
                Stub{Current->Name + "." + H.Name, H.Keyword == TOK_PACKAGE, H.Name_Place});
          }
          break;
        case Header_End::INSTANTIATION:
          // A package instantiation in package declarations elaborates with the unit; a subprogram
          // instantiation does not count.
          if (Elaborated_Here && H.Keyword == TOK_PACKAGE) {
            Current->Has_Elaboration_Code = true;
          }
          break;
        default:
          break;
        }
        At_Start = true;
        break;
      }

      case TOK_GENERIC:
        Advance();
        Skip_Generic_Formals();
        At_Start = true;
        break;
      case TOK_WITH:
        if (Ahead(1) == TOK_PROCEDURE || Ahead(1) == TOK_FUNCTION || Ahead(1) == TOK_PACKAGE) {
          // Generic formal subprograms and packages have no body, so they must not be read as
          // headers.
          Skip_To_Semicolon(); // a generic formal subprogram or package
          At_Start = true;
        } else {
          Advance();
        }
        break;
      case TOK_ACCESS:
        // An access-to-subprogram type names no subprogram of its own.
        Advance();
        // Passes the procedure or function after "access" so the header case never sees it.
        if (Tok() == TOK_PROTECTED) {
          Advance();
        }
        if (Tok() == TOK_PROCEDURE || Tok() == TOK_FUNCTION) {
          Advance();
        }
        break;

      case TOK_RECORD:
        // "null record" has no "end record", so no frame is pushed.
        if (Before() != TOK_NULL) {
          Push(Frame_Kind::RECORD);
        }
        Advance();
        At_Start = true;
        break;
      // Conditional expressions sit inside parentheses and are skipped whole, and Parse_End
      // consumes the "if" of "end if", so only if statements reach here.
      case TOK_IF:
        Push(Frame_Kind::IF);
        Advance();
        break;
      case TOK_CASE:
        Push(Frame_Kind::CASE);
        Advance();
        break;
      case TOK_SELECT:
        Push(Frame_Kind::SELECT);
        Advance();
        At_Start = true;
        break;
      // "for" and "while" headers pass through the default case, so the loop frame is pushed at
      // "loop".
      case TOK_LOOP:
        Push(Frame_Kind::LOOP);
        Advance();
        At_Start = true;
        break;
      case TOK_DECLARE:
        Push(Frame_Kind::BLOCK);
        Advance();
        At_Start = true;
        break;
      case TOK_BEGIN:
        // A declarative frame starts its statements, while a spec, protected part or record cannot
        // hold begin; elsewhere begin opens a block with no declare part.
        if (Is_Declarative(Top)) {
          Top.Begun = true;
        } else if (Refuses_Begin(Top.Kind)) {
          Fail("\"begin\" not allowed here");
        } else {
          Push(Frame_Kind::BLOCK);
          Frames.back().Begun = true;
        }
        Advance();
        At_Start = true;
        break;
      // An accept or extended return body has statements only, so its frame starts as begun.
      case TOK_DO:
        Push(Frame_Kind::DO);
        Frames.back().Begun = true;
        Advance();
        At_Start = true;
        break;
      case TOK_EXCEPTION:
        // A colon before "exception" marks an exception declaration, not a handler part.
        if (Before() != TOK_COLON) {
          Top.In_Handlers = true;
        }
        Advance();
        At_Start = true;
        break;
      case TOK_END:
        Parse_End();
        At_Start = true;
        break;
      case TOK_SEPARATE:
        // Parse_Header consumes "separate" after "is" in a stub, so meeting one here is an error.
        Fail("unexpected \"separate\"");

      // These words end a condition, alternative or header; what follows starts a statement or
      // declaration.
      case TOK_THEN:
      case TOK_ELSE:
      case TOK_OR:
      case TOK_ARROW:
      case TOK_PRIVATE:
      case TOK_IS:
        Advance();
        At_Start = true;
        break;

      case TOK_IDENTIFIER:
        // An object declaration at the start of a declaration, with only package declarative parts
        // around, counts as elaboration code.
        if (Start && !Top.Begun && In_Package_Declarations() && Object_Declaration_Ahead()) {
          Current->Has_Elaboration_Code = true;
        }
        if (Statement_Start) {
          Try_Put_Line();
        }
        Advance();
        break;

      default:
        Advance();
        break;
      }
    }
  }

  // -------------------------------------------------------------------------
  // Compilation units

  // The context clause: with and use clauses and pragmas.
  void Parse_Context(Unit& U) {
    for (;;) {
      bool Limited = false;
      bool Private = false;
      if (Tok() == TOK_LIMITED) {
        Limited = true;
        Advance();
        if (Tok() == TOK_PRIVATE) {
          Private = true;
          Advance();
        }
        if (Tok() != TOK_WITH) {
          Fail("\"with\" expected");
        }
      } else if (Tok() == TOK_PRIVATE && Ahead(1) == TOK_WITH) {
        Private = true;
        Advance();
      }

      if (Tok() == TOK_WITH) {
        Advance();
        for (;;) {
          const Name_Text N = Parse_Name();
          With_Clause W;
          W.Name = N.Lower;
          W.Where = N.Where;
          W.Limited = Limited;
          W.Private = Private;
          U.Withs.push_back(W);
          if (Tok() != TOK_COMMA) {
            break;
          }
          Advance();
        }
        Expect(TOK_SEMICOLON, ";");
      } else if (Tok() == TOK_USE) {
        Skip_To_Semicolon();
      } else if (Tok() == TOK_PRAGMA) {
        const Pragma Pr = Parse_Pragma();
        const bool All = Pr.Name == "elaborate_all";
        // Elaborate and Elaborate_All mark the with clauses already read with the same name; a
        // name not yet withed is passed over.
        if (All || Pr.Name == "elaborate") {
          for (const Pragma_Argument& A : Pr.Arguments) {
            const std::string Name = Name_Argument(A);
            for (With_Clause& W : U.Withs) {
              if (W.Name == Name) {
                (All ? W.Elaborate_All : W.Elaborate) = true;
              }
            }
          }
        }
      } else {
        return;
      }
    }
  }

  // One compilation unit, with the pragmas before it. False when only
  // pragmas were left at the end of the file.
  bool Parse_Compilation_Unit(Unit& U) {
    Current = &U;
    bool Have_Start = false;
    while (Tok() == TOK_PRAGMA) {
      const size_t At = P;
      const Pragma Pr = Parse_Pragma();
      if (Pr.Name == "source_reference" && !Have_Start && !U.Pragmas) {
        // A Source_Reference pragma opening the unit belongs to it.
        U.Start = Place_Of(At);
        Have_Start = true;
        U.Owns_Source_Reference = true;
      } else if (!Have_Start && !U.Pragmas) {
        U.Pragmas = Place_Of(At);
      }
      if (Pr.Name == "source_file_name" || Pr.Name == "source_file_name_project") {
        Naming_Argument(Pr, U);
      }
      if (Pr.Name == "source_reference" && Pr.Arguments.size() >= 2) {
        if (auto Name = String_Argument(Pr.Arguments[1])) {
          U.Source_Reference = *Name;
        }
      }
    }
    if (Tok() == TOK_EOF) {
      if (P >= Lexical_Stop && File.Error) {
        Fail(File.Error->Message);
      }
      return false;
    }
    if (!Have_Start) {
      U.Start = Place_Of(P);
    }

    Parse_Context(U);

    // For separate (P) the name starts as "p." and is completed with the body's name, e.g. p.q for
    // procedure Q.
    if (Tok() == TOK_SEPARATE) {
      Advance();
      Expect(TOK_LEFT_PAREN, "(");
      const Name_Text Parent = Parse_Name();
      Expect(TOK_RIGHT_PAREN, ")");
      U.Is_Subunit = true;
      U.Parent = Parent.Lower;
      U.Written_Name = Parent.Written + ".";
      U.Name = Parent.Lower + ".";
    } else if (Tok() == TOK_PRIVATE) {
      U.Is_Private = true;
      Advance();
    }
    // A subunit cannot be generic, so "generic" there is left to fail at the keyword check below.
    if (Tok() == TOK_GENERIC && !U.Is_Subunit) {
      U.Is_Generic = true;
      Advance();
      Skip_Generic_Formals();
    }

    const Token_Kind K = Tok();
    // Task and protected bodies can stand as compilation units only when they are subunits.
    const bool Subunit_Body = U.Is_Subunit && (K == TOK_TASK || K == TOK_PROTECTED);
    if (K != TOK_PACKAGE && K != TOK_PROCEDURE && K != TOK_FUNCTION && !Subunit_Body) {
      Fail(U.Withs.empty() && !U.Is_Subunit ? "compilation unit expected"
                                            : "library unit expected");
    }
    const Header H = Parse_Header();
    // A subunit must be a proper body: package, task and protected need "body", and a subprogram
    // needs an "is" part.
    if (U.Is_Subunit && !H.Is_Body && H.Ends != Header_End::FRAME) {
      Fail("proper body expected", P - 1);
    }
    U.Written_Name += H.Written;
    U.Name += H.Name;
    U.Name_Place = H.Name_Place;
    // Task and protected subunits count as packages here.
    U.Is_Package = K != TOK_PROCEDURE && K != TOK_FUNCTION;
    U.Is_Function = K == TOK_FUNCTION;
    U.Has_Parameters = H.Has_Parameters;
    for (const std::string& Aspect : H.Aspects) {
      U.Elaborate_Body |= Aspect == "elaborate_body";
      U.Preelaborate |= Aspect == "preelaborate";
      U.Pure |= Aspect == "pure";
    }

    switch (H.Ends) {
    case Header_End::FRAME:
      // Only a library package spec is a declaration; a subprogram with a part, a package body and
      // any subunit are bodies.
      U.Form =
          U.Is_Package && !H.Is_Body && !U.Is_Subunit ? Completion::DECLARATION : Completion::BODY;
      Push(Frame_Of(H), H.Name, H.Written);
      // Statements count as elaboration code only in a package body; declarations can set the flag
      // in a spec too.
      Parse_Unit_Inside(K == TOK_PACKAGE && H.Is_Body);
      break;
    case Header_End::INSTANTIATION:
      U.Form = Completion::INSTANTIATION;
      // A package instantiation has elaboration code; a subprogram instantiation has none.
      U.Has_Elaboration_Code = U.Is_Package;
      break;
    case Header_End::RENAMING:
      U.Form = Completion::RENAMING;
      break;
    case Header_End::STUB:
      Fail("stub not allowed as a library unit", P - 1);
    case Header_End::DECLARATION:
      U.Form = Completion::DECLARATION;
      break;
    }
    // Every path ends just past the unit's final semicolon, so this is one past that semicolon's
    // byte.
    U.End_Offset = T[P - 1].Offset + T[P - 1].Length;
    return true;
  }
};

} // namespace

// A fresh Analyzer per file, so no stack, position or stop carries over between files.
File_Units Analyze(const Tokens::Source& File) {
  return Analyzer(File).Run();
}

} // namespace Standin::Units
