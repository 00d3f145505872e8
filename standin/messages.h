// The stand-in's messages on standard error: those about a source in the
// compiler's form "file:line:column: text" (the column with at least two
// digits), and those about the call itself after the command's simple name.
#pragma once

#include <cstdint>
#include <string>

namespace Standin::Messages {

void Source_Error(const std::string& File, int32_t Line, int32_t Column, const std::string& Text);

void Call_Error(const std::string& Text);

// The simple name of a path: the text after its last '/'.
std::string Simple_Name(const std::string& Path);

} // namespace Standin::Messages
