// Style-check options: which layout and spelling rules the style checker
// applies, selected by a string of option letters. Everything is off until a
// client sets the options.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Stylesw {

// Each(c) for every option letter that is a plain on/off check, in the order
// in which Save_Options writes them (the comment check goes between B and d).
#define VURL_STYLE_LETTERS(Each)                                                                   \
  Each(a) Each(A) Each(b) Each(B) Each(d) Each(D) Each(e) Each(f) Each(h) Each(i) Each(I) Each(k)  \
      Each(l) Each(n) Each(o) Each(O) Each(p) Each(r) Each(s) Each(S) Each(t) Each(u) Each(x)

// Style_Check_<letter>: the check selected by that letter.
#define VURL_DECLARE_STYLE_LETTER(C) inline bool Style_Check_##C = false;
VURL_STYLE_LETTERS(VURL_DECLARE_STYLE_LETTER)
#undef VURL_DECLARE_STYLE_LETTER

// Comment check ("C": one blank after the hyphens, "c": two).
inline bool Style_Check_Comments = false;
inline int32_t Style_Check_Comments_Spacing = 0;

// Indentation step, 0 (no check) .. 9.
inline int32_t Style_Check_Indentation = 0;

// Maximum line length, 0 .. 32766.
inline bool Style_Check_Max_Line_Length = false;
inline int32_t Style_Max_Line_Length = 0;

// Maximum nesting level, 0 .. 999.
inline bool Style_Check_Max_Nesting_Level = false;
inline int32_t Style_Max_Nesting_Level = 0;

// The message of the last error found by Set_Options.
inline std::string_view Style_Message;

inline constexpr int32_t Max_Line_Length_Limit = 32766;
inline constexpr int32_t Max_Nesting_Level_Limit = 999;
inline constexpr int Saved_Options_Length = 64;

// Every option off or 0.
void Reset_Options();

// Applies the option letters of Options. On an error OK is False, Err_Col
// is the 1-based position of the error in Options and Style_Message holds
// the message; the letters before it stay applied.
void Set_Options(std::string_view Options, bool& OK, int32_t& Err_Col);

// Set_Options for a text that must be valid; an error is an internal error.
void Set_Options_Or_Fail(std::string_view Options);

// Reset, then the product's own style.
void Apply_Product_Style();
// Reset, then the default style.
void Apply_Default_Style();

// The current options as option letters, padded with blanks to
// Saved_Options_Length characters.
std::string Save_Options();

// Style checking is on and so are the layout checks ("l").
bool Layout_Checks_On();

} // namespace Stylesw
