// The version texts of the toolchain.
#pragma once

#include <string_view>

namespace Vurlvsn {

// The version of every tool.
inline constexpr std::string_view Version_Text = "12.2.0";

// The last year of the rights line of the version banner.
inline constexpr std::string_view Current_Year = "2022";

// The version that library information files carry.
inline constexpr std::string_view Library_Version = "VURL Lib v12";

// The holder of the rights, named after the years (30 characters).
inline constexpr std::string_view Holder_Text = "The vurl toolchain developers.";
static_assert(Holder_Text.size() == 30);

// The rights prefix of the banner's second line (14 characters).
inline constexpr std::string_view Rights_Prefix = "Copyright (C) ";
static_assert(Rights_Prefix.size() == 14);

// The notice written after the version banner.
inline constexpr std::string_view Notice_Text =
    "The vurl toolchain is free software; its sources state the copying conditions.\n"
    "It comes without any warranty, not even of fitness for a particular purpose.";

// Where users report problems.
inline constexpr std::string_view Bug_Report_Address = "vurl-bugs@vurl.invalid";

} // namespace Vurlvsn
