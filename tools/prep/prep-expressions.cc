// Conditions of "#if" and "#elsif": operands joined by "and" or by "or",
// never both without parentheses.
#include "core/csets.h"
#include "core/err_vars.h"
#include "core/stringt.h"
#include "core/uintp.h"
#include "libinfo/scans.h"
#include "tools/prep/prep.h"
#include "tools/prep/vprep.h"

#include <algorithm>
#include <cstdint>

namespace Prep {

namespace {

using namespace Scans;

// Advances one token through the scanner callback; every reader in this file leaves Token on the
// first token after what it has read.
void Scan() {
  Scan_Callback();
}

// Posts Message at Where with % standing for Name.
void Error_On_Symbol(std::string_view Message, Name_Id Name, Source_Ptr Where) {
  Err_Vars::Msg_Name_1 = Name;
  Error_Callback(Message, Where);
}

// Only codes below 256 are lowered through Csets::Lower_Fold; wider codes are compared as they
// stand, so case is ignored only among the first 256 codes.
Types::Char_Code Folded(Types::Char_Code C) {
  return C < 256 ? static_cast<unsigned char>(Csets::Lower_Fold(static_cast<char>(C))) : C;
}

// The value of a symbol operand: the symbol's value, False for an
// undefined symbol under -u; otherwise "unknown symbol" and none.
bool Value_Of(Name_Id Name, Source_Ptr Where, String_Id& Value) {
  const Symbol_Id S = Find_Symbol(Name);
  if (S != No_Symbol) {
    Value = Symbol_Table[S].Value;
    return true;
  }
  if (Vprep::Undefined_Symbols_False) {
    Value = False_Value;
    return true;
  }
  Error_On_Symbol("unknown symbol %", Name, Where);
  return false;
}

// Only the string side is folded, so Lower must already be in lower case; a length mismatch fails
// at once, so "TRUE" matches "true" but "True " does not.
bool Text_Is(String_Id Id, std::string_view Lower) {
  if (Stringt::String_Length(Id) != static_cast<Types::Int>(Lower.size())) {
    return false;
  }
  for (size_t J = 0; J < Lower.size(); ++J) {
    if (Folded(Stringt::Get_Char_Code(Id, static_cast<Types::Int>(J + 1))) !=
        static_cast<unsigned char>(Lower[J])) {
      return false;
    }
  }
  return true;
}

// The integer literal that is the current token, with its relation to the
// value of symbol Name at Where.
bool Compare_With_Literal(Token_Kind Relation, Name_Id Name, Source_Ptr Where, bool Evaluate) {
  // The literal is checked even when nothing is evaluated, so an oversized literal in a skipped
  // branch is still reported; No_Uint is a literal that has no value.
  const Types::Uint Literal = Int_Literal_Value;
  const bool Literal_Fits = Literal != Types::No_Uint && Uintp::Is_In_Int_Range(Literal);
  if (!Literal_Fits) {
    Error_Callback("integer literal does not fit in 32 bits", Token_Ptr);
  }
  if (!Evaluate || !Literal_Fits) {
    return false;
  }
  const Symbol_Id S = Find_Symbol(Name);
  if (S == No_Symbol) {
    Error_On_Symbol("unknown symbol %", Name, Where);
    return false;
  }
  if (Symbol_Table[S].Is_String) {
    Error_On_Symbol("symbol % value is not integer", Name, Where);
    return false;
  }
  // The symbol's text is parsed again at each comparison, so based and exponent forms count: a
  // value of "16#FF#" compares as 255.
  int32_t Value = 0;
  if (!Integer_Value_Of_Text(Stringt::String_Image(Symbol_Table[S].Value), Value)) {
    Error_On_Symbol("symbol % value is not an integer", Name, Where);
    return false;
  }
  const int32_t N = Uintp::To_Integer(Literal);
  switch (Relation) {
  case TOK_LESS:
    return Value < N;
  case TOK_LESS_EQUAL:
    return Value <= N;
  case TOK_EQUAL:
    return Value == N;
  case TOK_GREATER:
    return Value > N;
  default:
    // Only TOK_GREATER_EQUAL reaches here, given the relations Symbol_Operand passes in.
    return Value >= N;
  }
}

// The operand that starts with the symbol Name at Where, whose name has
// been scanned.
bool Symbol_Operand(Name_Id Name, Source_Ptr Where, bool Evaluate) {
  switch (Token) {
  // X'Defined is true when the symbol exists, whatever its value; a missing "Defined" is reported,
  // but the result is still computed.
  case TOK_APOSTROPHE:
    Scan();
    if (Token == TOK_IDENTIFIER && Token_Name == Namet::Find_Or_Add_Name_Of_Text("defined")) {
      Scan();
    } else {
      Error_Callback("identifier `Defined` expected", Token_Ptr);
    }
    return Evaluate && Find_Symbol(Name) != No_Symbol;

  case TOK_LESS:
  case TOK_LESS_EQUAL:
  case TOK_EQUAL:
  case TOK_GREATER:
  case TOK_GREATER_EQUAL: {
    const Token_Kind Relation = Token;
    Scan();
    Keyword_As_Identifier();
    // Keyword_As_Identifier lets a symbol whose name is a reserved word stand on the right of "=".
    if (Token == TOK_INTEGER_LITERAL) {
      const bool Result = Compare_With_Literal(Relation, Name, Where, Evaluate);
      Scan();
      return Result;
    }
    if (Relation == TOK_EQUAL && Token == TOK_IDENTIFIER) {
      const Name_Id Right_Name = Token_Name;
      const Source_Ptr Right_Where = Token_Ptr;
      Scan();
      // The right symbol is consumed before the test on Evaluate, so the scan stays in step with
      // the text; both Value_Of calls run, so each unknown symbol gets its own message.
      if (!Evaluate) {
        return false;
      }
      String_Id Left = Types::No_String;
      String_Id Right = Types::No_String;
      const bool Left_Known = Value_Of(Name, Where, Left);
      const bool Right_Known = Value_Of(Right_Name, Right_Where, Right);
      return Left_Known && Right_Known && Strings_Equal_Ignoring_Case(Left, Right);
    }
    if (Relation == TOK_EQUAL && Token == TOK_STRING_LITERAL) {
      const String_Id Literal = String_Literal_Id;
      Scan();
      String_Id Left = Types::No_String;
      return Evaluate && Value_Of(Name, Where, Left) && Strings_Equal_Ignoring_Case(Left, Literal);
    }
    Error_Callback(Relation == TOK_EQUAL ? "literal integer, symbol or literal string expected"
                                         : "number expected",
                   Token_Ptr);
    return false;
  }

  // A bare symbol is a Boolean: its value must read "true" or "false" in any case; any other value
  // is reported and counts as false.
  default: {
    String_Id Value = Types::No_String;
    if (!Evaluate || !Value_Of(Name, Where, Value)) {
      return false;
    }
    if (Text_Is(Value, "true")) {
      return true;
    }
    if (!Text_Is(Value, "false")) {
      Error_On_Symbol("value of symbol % is not True or False", Name, Where);
    }
    return false;
  }
  }
}

int Digit_Value(char C) {
  if (C >= '0' && C <= '9') {
    return C - '0';
  }
  if (C >= 'a' && C <= 'f') {
    return C - 'a' + 10;
  }
  if (C >= 'A' && C <= 'F') {
    return C - 'A' + 10;
  }
  // 99 is above every base up to 16, so the "D >= Base" tests of Read_Digits reject any non-digit.
  return 99;
}

// Above every magnitude of a 32-bit integer: values are kept at most here.
constexpr uint64_t Too_Large = uint64_t{1} << 33;

// Reads digits of Base with single underlines between them from Text at J
// into Value; false when there is no digit or an underline is misplaced.
bool Read_Digits(std::string_view Text, size_t& J, int Base, uint64_t& Value) {
  bool Any = false;
  Value = 0;
  while (J < Text.size()) {
    const char C = Text[J];
    if (C == '_') {
      // An underline must follow a digit and precede a digit of the base: "1_000" is read, while
      // "1__0" and "1_" fail.
      if (!Any || J + 1 >= Text.size() || Digit_Value(Text[J + 1]) >= Base) {
        return false;
      }
      ++J;
      continue;
    }
    const int D = Digit_Value(C);
    if (D >= Base) {
      break;
    }
    // Clamping at Too_Large (2**33) keeps the arithmetic from wrapping; a clamped value is still
    // above every 32-bit magnitude, so the final range check rejects it.
    Value = std::min(Value * static_cast<uint64_t>(Base) + static_cast<uint64_t>(D), Too_Large);
    Any = true;
    ++J;
  }
  return Any;
}

// The two operators that join operands: the word of their short-circuit
// form, the result after which that form leaves the rest unevaluated, and
// the messages for mixing them with "not" and with each other.
struct Operator_Rule {
  Token_Kind Operator;
  Token_Kind Short_Circuit;
  Token_Kind Other;
  bool Decisive_Result;
  std::string_view Mixed_With_Not;
  std::string_view Mixed_With_Other;
};

// With "and then", a False result leaves the remaining operands unevaluated; with "or else"
// (Or_Rule), a True one does.
constexpr Operator_Rule And_Rule{TOK_AND,
                                 TOK_THEN,
                                 TOK_OR,
                                 false,
                                 "mixing NOT and AND is not allowed, parentheses are required",
                                 "mixing OR and AND is not allowed"};
constexpr Operator_Rule Or_Rule{TOK_OR,
                                TOK_ELSE,
                                TOK_AND,
                                true,
                                "mixing NOT and OR is not allowed, parentheses are required",
                                "mixing AND and OR is not allowed"};

} // namespace

// Trims spaces, then reads an optional sign, decimal digits, an optional based part between
// matching "#" or ":" and an optional exponent; the whole text must be used. "16#FF#E1" gives base
// 16, 255, then 255 * 16 = 4080.
bool Integer_Value_Of_Text(std::string_view Text, int32_t& Value) {
  while (!Text.empty() && Text.front() == ' ') {
    Text.remove_prefix(1);
  }
  while (!Text.empty() && Text.back() == ' ') {
    Text.remove_suffix(1);
  }
  size_t J = 0;
  bool Negative = false;
  if (J < Text.size() && (Text[J] == '+' || Text[J] == '-')) {
    Negative = Text[J] == '-';
    ++J;
  }

  uint64_t Magnitude = 0;
  int Base = 10;
  if (!Read_Digits(Text, J, 10, Magnitude)) {
    return false;
  }
  if (J < Text.size() && (Text[J] == '#' || Text[J] == ':')) {
    const char Delimiter = Text[J++];
    // The decimal digits before the delimiter are the base, which must be 2 through 16; the based
    // digits then replace Magnitude.
    if (Magnitude < 2 || Magnitude > 16) {
      return false;
    }
    Base = static_cast<int>(Magnitude);
    if (!Read_Digits(Text, J, Base, Magnitude) || J >= Text.size() || Text[J] != Delimiter) {
      return false;
    }
    ++J;
  }
  if (J < Text.size() && (Text[J] == 'E' || Text[J] == 'e')) {
    ++J;
    if (J < Text.size() && Text[J] == '+') {
      ++J;
    }
    uint64_t Exponent = 0;
    if (!Read_Digits(Text, J, 10, Exponent)) {
      return false; // a negative exponent included: no integer has one
    }
    // The loop stops once Magnitude is zero or has reached Too_Large, so "0E99999" ends at once
    // and a large exponent costs at most about 33 steps.
    for (uint64_t K = 0; K < Exponent && Magnitude != 0 && Magnitude < Too_Large; ++K) {
      Magnitude = std::min(Magnitude * static_cast<uint64_t>(Base), Too_Large);
    }
  }
  if (J != Text.size()) {
    return false;
  }

  // The range check is done in 64 bits, so "-2147483648" is accepted and "2147483648" is rejected.
  const int64_t Signed =
      Negative ? -static_cast<int64_t>(Magnitude) : static_cast<int64_t>(Magnitude);
  if (Signed < INT32_MIN || Signed > INT32_MAX) {
    return false;
  }
  Value = static_cast<int32_t>(Signed);
  return true;
}

bool Strings_Equal_Ignoring_Case(String_Id Left, String_Id Right) {
  const Types::Int Length = Stringt::String_Length(Left);
  if (Stringt::String_Length(Right) != Length) {
    return false;
  }
  for (Types::Int J = 1; J <= Length; ++J) {
    if (Folded(Stringt::Get_Char_Code(Left, J)) != Folded(Stringt::Get_Char_Code(Right, J))) {
      return false;
    }
  }
  return true;
}

// Reads operands left to right and folds each into Result with the operator before it. With
// Evaluate false the text is still parsed, but operands give false and symbols are not looked up.
// Complemented marks the operand of "not", after which any "and" or "or" is reported.
bool Evaluate_Expression(bool Evaluate_It, bool Complemented) {
  bool Evaluate = Evaluate_It;
  bool Result = false;
  Token_Kind Operator = NO_TOKEN; // none before the second operand

  for (;;) {
    bool Value = false;
    Keyword_As_Identifier();
    switch (Token) {
    case TOK_LEFT_PAREN:
      Scan();
      Value = Evaluate_Expression(Evaluate, false);
      if (Token == TOK_RIGHT_PAREN) {
        Scan();
      } else {
        Error_Callback("`)` expected", Token_Ptr);
      }
      break;

    case TOK_NOT:
      Scan();
      // The operand of "not" is read with Complemented set, so in "not A and B" the AND is
      // reported.
      Value = !Evaluate_Expression(Evaluate, true);
      break;

    case TOK_IDENTIFIER: {
      const Name_Id Name = Token_Name;
      const Source_Ptr Where = Token_Ptr;
      Scan();
      Value = Symbol_Operand(Name, Where, Evaluate);
      break;
    }

    // The token is not consumed and Value stays false, so the loop goes on from the same token.
    default:
      Error_Callback("`(`, NOT or symbol expected", Token_Ptr);
      break;
    }

    switch (Operator) {
    case TOK_AND:
      Result = Result && Value;
      break;
    case TOK_OR:
      Result = Result || Value;
      break;
    default:
      Result = Value;
      break;
    }

    // Any other token ends this level; the caller checks for ")" or whatever must follow the
    // condition.
    if (Token != TOK_AND && Token != TOK_OR) {
      return Result;
    }
    const Operator_Rule& Rule = Token == TOK_AND ? And_Rule : Or_Rule;
    if (Complemented) {
      Error_Callback(Rule.Mixed_With_Not, Token_Ptr);
    } else if (Operator == Rule.Other) {
      Error_Callback(Rule.Mixed_With_Other, Token_Ptr);
    }
    Scan();
    Operator = Rule.Operator;
    // After "and then" or "or else", a decisive Result turns evaluation off for the rest of this
    // level, which is still parsed: "False and then X" never looks X up.
    if (Token == Rule.Short_Circuit) {
      Scan();
      if (Result == Rule.Decisive_Result) {
        Evaluate = false;
      }
    }
  }
}

} // namespace Prep
