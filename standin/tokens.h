// A source file as the stand-in reads it: its bytes and its tokens, from
// the project's token scanner, with their places in the file, and the
// file's token checksum, the one the tools compute.
#pragma once

#include "core/types.h"
#include "libinfo/scans.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Standin::Tokens {

struct Token {
  Scans::Token_Kind Kind;
  // Identifiers and operator symbols: the name as the name table holds it
  // (identifiers in lower case); No_Name for every other token.
  Types::Name_Id Name;
  int32_t Offset; // of the first byte, from the start of the file
  int32_t Length; // in bytes
  int32_t Line;   // 1-based
  int32_t Column; // 1-based
};

// The first lexical error of a file, as the scanner reports it.
struct Lexical_Error {
  int32_t Line;
  int32_t Column;
  std::string Message;
};

struct Source {
  std::string Path;          // as given
  std::string_view Text;     // the file's bytes (they stay loaded for the run)
  std::vector<Token> Tokens; // the last one is TOK_EOF
  uint32_t Checksum;
  std::optional<Lexical_Error> Error;

  // The bytes of a token, as written.
  std::string_view Spelling(const Token& T) const {
    return Text.substr(static_cast<size_t>(T.Offset), static_cast<size_t>(T.Length));
  }
};

// Loads and scans the file at Path; none when it cannot be read. The
// scanner's units must have been initialised.
std::optional<Source> Scan_File(const std::string& Path);

} // namespace Standin::Tokens
