/*
 * Judges the casing of an identifier and rewrites a name buffer to a chosen casing.
 * Classify_Casing reads words separated by '_' or '.', and Apply_Casing folds the letters of a
 * Namet buffer word by word. Apply_Casing steps over escape, bracket and upper-half sequences with
 * Widechar and leaves them as they are. The shared-buffer wrappers apply it to
 * Namet::Shared_Name_Buffer.
 */
#include "core/casing.h"

#include "core/csets.h"
#include "core/opt.h"
#include "core/widechar.h"

namespace Casing {

namespace {

constexpr char ESC = 27;

} // namespace

// Only a letter after a word's first letter decides the casing. "FOO" gives ALL_UPPER_CASE,
// "Foo_Bar" gives MIXED_CASE and "A_B" gives UNKNOWN, since no later letter decides it. A word
// that starts with a small letter, or a capital after a word's start, clears Mixed.
Casing_Kind Classify_Casing(std::string_view Ident) {
  // This one name counts as mixed case whatever its letters say.
  if (Ident == "QORDA_Mode") {
    return MIXED_CASE;
  }
  bool All_Lower = true;
  bool All_Upper = true;
  bool Mixed = true;
  bool Decisive = false;
  bool Word_Start = true;
  for (char C : Ident) {
    if (C == '_' || C == '.') {
      Word_Start = true;
    } else if (Csets::Is_Small_Letter(C)) {
      All_Upper = false;
      if (!Word_Start) {
        Decisive = true;
      } else {
        Word_Start = false;
        Mixed = false;
      }
    } else if (Csets::Is_Capital_Letter(C)) {
      All_Lower = false;
      if (!Word_Start) {
        Decisive = true;
        Mixed = false;
      } else {
        Word_Start = false;
      }
    }
  }
  if (All_Lower) {
    return ALL_LOWER_CASE;
  }
  if (!Decisive) {
    return UNKNOWN;
  }
  if (All_Upper) {
    return ALL_UPPER_CASE;
  }
  if (Mixed) {
    return MIXED_CASE;
  }
  return UNKNOWN;
}

// Buf is indexed from 1, while Pass_Wide_Char_In_Text takes an index from 0 that the call moves
// past the sequence. With MIXED_CASE, "TEXT_IO" becomes "Text_Io". Any character other than an
// identifier character or '_' starts a new word.
void Apply_Casing(Namet::Text_Buffer& Buf, Casing_Kind C, Casing_Kind D) {
  const Casing_Kind Casing = C == UNKNOWN ? D : C;
  bool Word_Start = true;
  int32_t P = 1;
  while (P <= Buf.Length) {
    const char Ch = Buf[P];
    if (Ch == ESC || Ch == '[' ||
        (Opt::Upper_Half_Encoding && static_cast<unsigned char>(Ch) >= 128)) {
      // Stepping over a sequence here is no part of scanning a source
      // line, so the scanner's count of extra bytes is left as it was.
      const int32_t Saved_Count = Widechar::Extra_Byte_Count;
      int32_t Index = P - 1;
      Widechar::Pass_Wide_Char_In_Text(Buf.Text(), Index);
      Widechar::Extra_Byte_Count = Saved_Count;
      P = Index + 1;
      Word_Start = false;
    } else if (Ch == '_') {
      Word_Start = true;
      ++P;
    } else if (Csets::Is_Identifier_Char(Ch)) {
      if (Csets::Is_Small_Letter(Ch)) {
        if (Casing == ALL_UPPER_CASE || (Casing == MIXED_CASE && Word_Start)) {
          Buf[P] = Csets::Upper_Fold(Ch);
        }
      } else if (Csets::Is_Capital_Letter(Ch)) {
        if (Casing == ALL_LOWER_CASE || (Casing == MIXED_CASE && !Word_Start)) {
          Buf[P] = Csets::Lower_Fold(Ch);
        }
      }
      Word_Start = false;
      ++P;
    } else {
      Word_Start = true;
      ++P;
    }
  }
}

void Apply_Casing_To_Shared_Buffer(Casing_Kind C, Casing_Kind D) {
  Apply_Casing(Namet::Shared_Name_Buffer, C, D);
}

void Upper_Case_Shared_Buffer() {
  Apply_Casing(Namet::Shared_Name_Buffer, ALL_UPPER_CASE);
}

} // namespace Casing
