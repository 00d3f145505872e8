// The checksum scanner gives tokens no values and folds the bytes of the
// checksum in by blocks; it must still see the same tokens at the same
// places, and reach the same checksum, as a scanner that computes
// everything.
#include "core/opt.h"
#include "core/widechar.h"
#include "libinfo/ali-util.h"
#include "libinfo/scans.h"
#include "libinfo/scng.h"
#include "libinfo/sources_support.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Full_Scanner = Scng::Scanner<Scng::Silent_Hooks>;
using Checksum_Scanner = ALI::Util::Scanner;
static_assert(ALI::Util::Checksum_Hooks::Checksum_Only && !Scng::Silent_Hooks::Checksum_Only);

using Step = std::tuple<Scans::Token_Kind, Types::Source_Ptr, Types::Source_Ptr>;

// The tokens of a scan, and the checksum at its end as a last step.
template <class Scanner> std::vector<Step> Steps_Of(Sinput::Source_File_Number S) {
  std::vector<Step> Steps;
  Scanner::Initialize_Scanner(S);
  do {
    Scanner::Scan();
    Steps.emplace_back(Scans::Token, Scans::Token_Ptr, Scans::Scan_Ptr);
  } while (Scans::Token != Scans::TOK_EOF);
  Steps.emplace_back(Scans::NO_TOKEN, 0, static_cast<Types::Source_Ptr>(Scans::Checksum));
  return Steps;
}

std::string Image(const Step& S) {
  const auto [Token, From, To] = S;
  if (Token == Scans::NO_TOKEN) {
    return "checksum " + std::to_string(static_cast<uint32_t>(To));
  }
  return std::string(Scans::Image(Token)) + " at " + std::to_string(From) + ".." +
         std::to_string(To);
}

// The first step where the two scans part, or "".
std::string First_Difference(const std::vector<Step>& Got, const std::vector<Step>& Expected) {
  for (size_t J = 0; J < Got.size() || J < Expected.size(); ++J) {
    const std::string G = J < Got.size() ? Image(Got[J]) : "nothing";
    const std::string E = J < Expected.size() ? Image(Expected[J]) : "nothing";
    if (G != E) {
      return "token " + std::to_string(J) + ": " + G + " instead of " + E;
    }
  }
  return "";
}

// Fragments of Ada text, ordinary and odd, from which sources are put together.
const char* const Fragments[] = {
    // Identifiers and reserved words around the lengths of the scanner's
    // steps, in any case, with single, double and trailing underlines.
    "x", "Ab", "Counter", "Counter_", "Abcdefgh", "Abcdefghi", "Abcdefghijkl", "Abcdefghijklm",
    "Abcdefgh_Ijklmnop", "Abcdefgh_Ijklmnopq_Rstuvwxyz_0123456789", "a__b", "a___b", "X_1_",
    "begin", "BEGIN", "End", "is", "IF", "tagged", "Tagged", "range", "delta", "digits", "all",
    "access", "some", "interface", "overriding", "synchronized", "Synchronized", "project",
    "begin_", "beginx", "ends", "rangex", "synchronizedx", "xor",
    // Numeric literals.
    "0", "1_000", "1__0", "16#FF_ff#", "16:ab:", "16#ab:", "2#1.1#E-3", "3.14E+2", "1e5", "1E_5",
    "9lives", "1..2", ".5", "16#1G#", "17#1#", "1.", "12345678901234567890123",
    // String, character and operator literals, closed and open.
    "\"ab\"\"c\"", "%x%", "\"x\"\"", "\"open ; ) ,x", "\"abc);", "\"a & ", "\"ab'", "\"and\"",
    "\"+\"", "\"/=\"", "'a'", "'''", "X'Length", "('A')", "range 'x", "''", "'", "\"",
    "\"x[\"03A9\"]\"", "'[\"03A9\"]'",
    // Comments and directive lines.
    "-- note", "--\ttab \xE9 [\"03A9\"]", "--", "-- x -- y", "#if x then", "#else", "#notdirective",
    // Wide characters in the brackets notation, upper-half characters.
    "[\"03A9\"]mega", "ab[\"0100\"]", "a[\"200B\"]b", "a[\"3000\"]b", "a[\"FB01\"]b",
    "a[\"010400\"]", "[\"zz\"]", "\xC9t\xE9", "ab\xE9_", "[\"2028\"]",
    // Reserved words with a letter written as a wide character.
    "t[\"0061\"]gged", "BEGI[\"004E\"]",
    // Delimiters, alone and run together.
    ":=", "=>", "= >", "/=", "<=", ">=", "<>", "< >", "<<", ">>", "..", ". .", "**", "&&", "||",
    "!=", "==", "->", ":-", ":--", "=", ">", "@", "[", "]", "{", "}", "!", ";", ",", "(", ")", "&",
    "|", "+", "-", "*", "/", "<", ".", "?", "$", "~", "^", "`", "\\", "_x",
    // Control characters and an end mark within the text.
    "\x01", "\x7F", "\x1A", "\x1B"};

const char* const Layout[] = {"",           "",   "",     " ",  " ",    "  ",   "\t",    "        ",
                              "         x", "\n", "\r\n", "\r", "\x0B", "\x0C", "\n   ", "\n\t  "};

std::string Generate(std::mt19937& Random, const std::vector<std::string>& Extra) {
  std::string Text;
  const int Count = 50 + static_cast<int>(Random() % 400);
  for (int J = 0; J < Count; ++J) {
    const size_t Choice = Random() % (std::size(Fragments) + Extra.size());
    Text += Choice < std::size(Fragments) ? std::string(Fragments[Choice])
                                          : Extra[Choice - std::size(Fragments)];
    Text += Layout[Random() % std::size(Layout)];
    if (Random() % 12 == 0) {
      Text += '\n';
    }
  }
  return Text;
}

class Scng_Checksum_Only_Test : public Test_Support::Sources_Test {};

TEST_F(Scng_Checksum_Only_Test, SameTokensPlacesAndChecksumsAsTheFullScanner) {
  using Opt::Language_Version;
  const struct {
    const char* Setting;
    Language_Version Version;
    bool Utf8;
  } Settings[] = {
      {"Ada 2012", Language_Version::ADA_2012, false},
      {"Ada 83", Language_Version::ADA_83, false},
      {"Ada 95", Language_Version::ADA_95, false},
      {"Ada 2005", Language_Version::ADA_2005, false},
      {"Ada 2022", Language_Version::ADA_2022, false},
      {"UTF-8", Language_Version::ADA_2012, true},
  };
  // Under UTF-8: encoded letters, spaces, format characters, a line
  // separator and a malformed sequence.
  const std::vector<std::string> Utf8_Fragments = {"\xCE\xA9mega",
                                                   "caf\xC3\xA9",
                                                   "a\xC2\xA0",
                                                   "a\xE2\x80\x8B"
                                                   "b",
                                                   "-- x\xE2\x80\xA8y",
                                                   "\xE2\x80\xA8",
                                                   "\xC3",
                                                   "\xFF"};
  // Literals longer than the blocks in which the checksum is folded.
  const std::vector<std::string> Long_Fragments = {"\"" + std::string(5000, 'x') + "\"",
                                                   "L" + std::string(5000, 'a') + "_B"};
  std::mt19937 Random(20'260'817);
  for (const auto& S : Settings) {
    SCOPED_TRACE(S.Setting);
    Opt::Ada_Language_Version = S.Version;
    Opt::Wide_Encoding_Method = S.Utf8 ? Widechar::Method_UTF_8 : Widechar::Method_Brackets;
    Opt::Upper_Half_Encoding = S.Utf8;
    for (int Round = 0; Round < 60; ++Round) {
      const std::string Text = Generate(Random, S.Utf8            ? Utf8_Fragments
                                                : Round % 10 == 0 ? Long_Fragments
                                                                  : std::vector<std::string>());
      SCOPED_TRACE(Text);
      const Sinput::Source_File_Number File = Load(Text);
      ASSERT_EQ(First_Difference(Steps_Of<Checksum_Scanner>(File), Steps_Of<Full_Scanner>(File)),
                "");
    }
  }
}

} // namespace
