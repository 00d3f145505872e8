// Small operations on unit names shared by the binder and the library
// information reader: whether a unit belongs to the language or to the run
// time, the byte-wise order of unit names, the writer of a unit name with
// its kind, and the reader of the forced elaboration-order file.
#pragma once

#include "core/types.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace Butil {

using Types::Name_Id;

// Whether the unit name in the shared name buffer is one of the language's
// units (ada, system, interfaces, their children and the old renamings) or
// of the implementation's library.
bool Is_Language_Unit_Name();
bool Is_Runtime_Unit_Name();

// The full texts (suffix included) compared byte by byte; a proper prefix
// sorts first; equal texts do not sort before each other.
bool Unit_Name_Sorts_Before(Name_Id Left, Name_Id Right);

// The name without its suffix, then " (spec)" or " (body)", through Output
// without ending the line.
void Print_Unit_Name_With_Kind(Name_Id U);

// The whole text of the forced elaboration-order file named by
// Opt::Elaboration_Order_File; null when none is set or it cannot be read
// whole, or is empty.
using Order_Text = std::shared_ptr<const std::string>;
Order_Text Read_Order_File();

// Walks the unit names of an order file: one name per non-empty line,
// optionally followed by " (spec)" or " (body)" and by a comment; lines
// that hold only a comment are skipped.
struct Forced_Unit_Iterator {
  Order_Text Text;      // none: the iterator yields nothing
  int32_t Position = 1; // next character to examine (1-based)
  int32_t Line = 1;     // line feeds passed plus 1
  int32_t Unit_Line = 0;
  Name_Id Unit_Name = Types::No_Name; // No_Name once exhausted
};

// Raised by Next_Forced_Unit on an exhausted iterator.
class Iterator_Exhausted : public std::out_of_range {
public:
  Iterator_Exhausted() : std::out_of_range("forced unit iterator exhausted") {}
};

// An iterator over Read_Order_File, moved to its first unit name.
Forced_Unit_Iterator Start_Forced_Order();
bool Has_Next_Forced_Unit(const Forced_Unit_Iterator& Iter);
// The current unit name and its line; then moves on.
void Next_Forced_Unit(Forced_Unit_Iterator& Iter, Name_Id& Unit_Name, int32_t& Unit_Line);
void Scan_Next_Unit_Name(Forced_Unit_Iterator& Iter);

} // namespace Butil
