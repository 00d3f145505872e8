/*
 * Parses style option letters into the global check flags declared in the header, and writes them
 * back out. Set_Options walks the text once; a '-' switches it to removal mode and a '+' switches
 * it back. Plain on/off letters are found through Letter_Options, which the letter macro
 * generates. The comment, line length, nesting, reset and preset letters are handled in switches,
 * with numbers read through Scan_Number. The presets g and y reset every option and then feed a
 * fixed letter string back through Set_Options, and Save_Options walks the same table to rebuild a
 * letter string.
 */
#include "core/stylesw.h"

#include "core/opt.h"
#include "core/output.h"
#include "core/types.h"

namespace Stylesw {

namespace {

constexpr std::string_view Product_Style = "3aAbcefhiklmnprstdISux";
constexpr std::string_view Default_Style = "3aAbcefhiklmnprst";

// The line length set by a bare m, which takes no number.
constexpr int32_t Default_Max_Line_Length = 79;

// The on/off checks by letter, in the order Save_Options writes them.
struct Letter_Option {
  char Letter;
  bool* Flag;
};

// Each entry pairs the letter, got by stringizing the macro argument, with the address of its
// Style_Check_ variable.
constexpr Letter_Option Letter_Options[] = {
#define VURL_STYLE_LETTER_ENTRY(C) {(#C)[0], &Style_Check_##C},
    VURL_STYLE_LETTERS(VURL_STYLE_LETTER_ENTRY)
#undef VURL_STYLE_LETTER_ENTRY
};

bool* Letter_Flag(char C) {
  for (const auto& Option : Letter_Options) {
    if (Option.Letter == C) {
      return Option.Flag;
    }
  }
  // Null for any letter that is not a plain on/off check, so Set_Options goes on to its switches.
  return nullptr;
}

bool Is_Digit(char C) {
  return C >= '0' && C <= '9';
}

// An option character that is not recognised: written and passed over when
// unknown letters are to be ignored, else an error at position Column.
bool Unknown_Letter(char C, bool Removing, int32_t Column, int32_t& Err_Col) {
  if (Opt::Ignore_Unknown_Style_Letters) {
    Output::Write_Text(Removing ? "unrecognized switch -vurly-" : "unrecognized switch -vurly");
    Output::Write_Character(C);
    Output::Write_Text_Line(" ignored");
    // True lets Set_Options carry on with the next letter.
    return true;
  }
  Style_Message = "invalid style switch";
  Err_Col = Column;
  return false;
}

// Reads the decimal number that must follow a letter at Options[J - 1],
// advancing J past it. False, with Style_Message and Err_Col set, when no
// digit follows or the value exceeds Limit.
bool Scan_Number(std::string_view Options, size_t& J, int32_t Limit,
                 std::string_view Missing_Message, std::string_view Too_Large_Message,
                 int32_t& Value, int32_t& Err_Col) {
  // J already points past the letter, so Err_Col = J + 1 is the 1-based column where the digit is
  // missing.
  if (J >= Options.size() || !Is_Digit(Options[J])) {
    Style_Message = Missing_Message;
    Err_Col = static_cast<int32_t>(J) + 1;
    return false;
  }
  Value = 0;
  while (J < Options.size() && Is_Digit(Options[J])) {
    Value = Value * 10 + (Options[J] - '0');
    // The limit is checked after every digit, so Value never overflows: in M40000 it is passed at
    // the fifth digit, and Err_Col is 6.
    if (Value > Limit) {
      Style_Message = Too_Large_Message;
      Err_Col = static_cast<int32_t>(J) + 1;
      return false;
    }
    ++J;
  }
  return true;
}

void Apply_Preset(std::string_view Letters) {
  Reset_Options();
  bool OK;
  int32_t Err_Col;
  Set_Options(Letters, OK, Err_Col);
  // The preset strings must parse cleanly; neither contains g or y, so this call does not recurse
  // further.
  VURL_CHECK(OK, "stylesw");
}

} // namespace

void Reset_Options() {
  for (const auto& Option : Letter_Options) {
    *Option.Flag = false;
  }
  Style_Check_Comments = false;
  Style_Check_Comments_Spacing = 0;
  Style_Check_Indentation = 0;
  Style_Check_Max_Line_Length = false;
  Style_Max_Line_Length = 0;
  Style_Check_Max_Nesting_Level = false;
  Style_Max_Nesting_Level = 0;
}

void Set_Options(std::string_view Options, bool& OK, int32_t& Err_Col) {
  OK = true;
  Err_Col = 0;
  bool Removing = false;
  char Last = ' ';

  size_t J = 0;
  while (J < Options.size()) {
    const char C = Options[J];
    const int32_t Column = static_cast<int32_t>(J) + 1;
    // Last ends up as the final character read, so a trailing N can be recognised after the loop.
    Last = C;
    ++J;

    // On/off letters are looked up first and obey the current mode in both states.
    if (bool* Flag = Letter_Flag(C)) {
      *Flag = !Removing;
      continue;
    }
    if (Is_Digit(C)) {
      // A digit gives the indentation step, and a later digit overrides an earlier one.
      Style_Check_Indentation = Removing ? 0 : C - '0';
      continue;
    }

    if (!Removing) {
      switch (C) {
      case ' ':
      case '+':
        break;
      case '-':
        Removing = true;
        break;
      case 'c':
      case 'C':
        Style_Check_Comments = true;
        // c asks for two blanks, C for one.
        Style_Check_Comments_Spacing = C == 'c' ? 2 : 1;
        break;
      case 'm':
        Style_Check_Max_Line_Length = true;
        Style_Max_Line_Length = Default_Max_Line_Length;
        break;
      case 'M': {
        int32_t Value;
        if (!Scan_Number(Options, J, Max_Line_Length_Limit, "invalid line length in style check",
                         "max line length allowed is 32766", Value, Err_Col)) {
          OK = false;
          return;
        }
        Style_Max_Line_Length = Value;
        Style_Check_Max_Line_Length = Value != 0;
        // Last becomes the final digit, so a number that ends the text does not count as N.
        Last = Options[J - 1];
        break;
      }
      case 'L': {
        int32_t Value;
        if (!Scan_Number(Options, J, Max_Nesting_Level_Limit, "invalid nesting level",
                         "max nesting level (999) exceeded in style check", Value, Err_Col)) {
          OK = false;
          return;
        }
        Style_Max_Nesting_Level = Value;
        Style_Check_Max_Nesting_Level = Value != 0;
        Last = Options[J - 1];
        break;
      }
      case 'N':
        // N clears everything, but style checking stays off only if N is the last letter.
        Reset_Options();
        Opt::Style_Check = false;
        break;
      case 'g':
        // A preset wipes out every letter before it, and later letters add to it.
        Apply_Preset(Product_Style);
        break;
      case 'y':
        Apply_Preset(Default_Style);
        break;
      default:
        if (!Unknown_Letter(C, false, Column, Err_Col)) {
          OK = false;
          return;
        }
      }
    } else {
      switch (C) {
      case ' ':
      case '-':
        break;
      case '+':
        // Only + leaves removal mode; a second - does nothing.
        Removing = false;
        break;
      case 'c':
      case 'C':
        Style_Check_Comments = false;
        break;
      case 'M':
        Style_Max_Line_Length = 0;
        Style_Check_Max_Line_Length = false;
        break;
      // -m clears the flag but keeps the length value, while -M clears both.
      case 'm':
        Style_Check_Max_Line_Length = false;
        break;
      case 'L':
        Style_Max_Nesting_Level = 0;
        break;
      case 'g':
        Reset_Options();
        break;
      default:
        if (!Unknown_Letter(C, true, Column, Err_Col)) {
          OK = false;
          return;
        }
      }
    }
  }

  // Any text whose last letter is not N switches checking on, and an error return above leaves it
  // as it was. E.g. "Nb" turns it on, while "bN" leaves it off.
  if (Last != 'N') {
    Opt::Style_Check = true;
  }
}

void Set_Options_Or_Fail(std::string_view Options) {
  bool OK;
  int32_t Err_Col;
  Set_Options(Options, OK, Err_Col);
  VURL_CHECK(OK, "stylesw");
}

void Apply_Product_Style() {
  Apply_Preset(Product_Style);
}

void Apply_Default_Style() {
  Apply_Preset(Default_Style);
}

std::string Save_Options() {
  std::string Image;
  // Indentation comes first as one digit, with 0 meaning none.
  if (Style_Check_Indentation != 0) {
    Image += static_cast<char>('0' + Style_Check_Indentation);
  }
  for (const auto& Option : Letter_Options) {
    if (*Option.Flag) {
      Image += Option.Letter;
    }
    // The comment letter is written right after B, whether or not B itself is on.
    if (Option.Letter == 'B' && Style_Check_Comments) {
      Image += Style_Check_Comments_Spacing == 1 ? 'C' : 'c';
    }
  }
  if (Style_Check_Max_Line_Length) {
    Image += 'M';
    Image += std::to_string(Style_Max_Line_Length);
  }
  if (Style_Check_Max_Nesting_Level) {
    Image += 'L';
    Image += std::to_string(Style_Max_Nesting_Level);
  }
  VURL_CHECK(Image.size() <= Saved_Options_Length, "stylesw");
  // E.g. indentation 3, a, b, comment spacing 2 and line length 100 give "3abcM100" followed by 56
  // blanks.
  Image.resize(Saved_Options_Length, ' ');
  return Image;
}

bool Layout_Checks_On() {
  return Opt::Style_Check && Style_Check_l;
}

} // namespace Stylesw
