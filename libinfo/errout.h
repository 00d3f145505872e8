// The compiler-style message writer: posting of messages on positions,
// spans, tokens and nodes of the syntax tree, and their listing.
#pragma once

#include "core/types.h"

namespace Errout {

using Types::Source_Ptr;

// The place just after the previous token of the scan: after the closing
// quote of a string literal (or on the line end that cuts it short), after
// a character literal, and otherwise on the first blank, tab, line end or
// comment start after the token, or at the current token when they touch.
Source_Ptr After_Previous_Token_Position();

} // namespace Errout
