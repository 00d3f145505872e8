// A small scanner for configuration pragmas texts ("vurl.adc"): it finds
// the two naming pragmas, Source_File_Name and Source_File_Name_Project, in
// any letter case, skips every other pragma, and reports each naming pragma
// through one of two handlers, in text order.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace SFN_Scan {

// An explicit unit-to-file pragma: kind 's' or 'b', the unit name as
// written, the file name, and the position (1 .. 999) of the unit in a
// file that holds several units, 0 when there is no such position. The
// texts are valid only during the call.
using Explicit_Entry_Handler = void (*)(char Kind, std::string_view Unit_Name,
                                        std::string_view File_Name, int32_t Index);

// A naming pattern: the pattern with its one '*', kind 's', 'b' or 'u'
// (subunits), the text that replaces each '.' of a unit name ("." when none
// is given), and the casing 'l', 'u' or 'm' ('l' when none is given).
using Pattern_Handler = void (*)(std::string_view Pattern, char Kind,
                                 std::string_view Dot_Replacement, char Casing);

// A syntax error; the message is "vurl.adc:<line>:<column>: <text>".
class Syntax_Error_In_Vurl_Adc : public std::runtime_error {
public:
  static constexpr std::string_view External_Name = "SFN_SCAN.SYNTAX_ERROR_IN_VURL_ADC";
  explicit Syntax_Error_In_Vurl_Adc(const std::string& Message) : std::runtime_error(Message) {}
};

// Scans the whole of Source (a byte 26 as its last character is an end
// mark, not text). Handlers called before a syntax error stay done.
void Scan_Pragmas(std::string_view Source, Explicit_Entry_Handler On_Explicit_Entry,
                  Pattern_Handler On_Pattern);

} // namespace SFN_Scan
