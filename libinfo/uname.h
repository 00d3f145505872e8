// Operations on unit names. A unit name is a name-table entry whose text is
// the unit's expanded name in lower case followed by "%s" for a spec or "%b"
// for a body (ada.text_io%s, main%b). This unit tests their kind, turns
// specs into bodies and back, finds parents, orders them and prints them for
// people as "name (spec)" or "name (body)".
#pragma once

#include "core/types.h"

#include <string_view>

namespace Uname {

using Types::Name_Id;

// Kind tests.
bool Names_A_Spec(Name_Id N);
bool Names_A_Body(Name_Id N);
bool Is_Child_Name(Name_Id N);

// Conversions. Giving a name of the wrong kind is an internal error.
Name_Id Spec_To_Body_Name(Name_Id N);
Name_Id Body_To_Spec_Name(Name_Id N);
// A plain expanded name followed by "%s".
Name_Id Spec_Name_Of_Name(Name_Id Name);
// The parent's spec name; No_Name for a unit with no parent.
Name_Id Parent_Spec_Name(Name_Id N);
// The parent's body name; a name without a parent is an internal error.
Name_Id Parent_Body_Name(Name_Id N);
// Old's last component under New_Parent: a.b.c%s under x.y%s is x.y.c%s.
Name_Id Replace_Parent_Name(Name_Id Old, Name_Id New_Parent);

// Text forms, left in the shared name buffer.
// The name without its suffix, each '.' written "__" (ada__text_io).
void External_Name_Text(Name_Id N);
// The name as people read it: decoded, cased, with " (spec)" or " (body)"
// in place of the suffix, or with the suffix dropped.
void Unit_Name_Text(Name_Id N, bool With_Suffix = true);
// Unit_Name_Text with the suffix, written through Output without ending
// the line.
void Print_Unit_Name(Name_Id N);

// Predicates on expanded names without suffix.
bool Is_Language_Defined_Unit_Name(std::string_view Name, bool Include_Renamings = true);
bool Is_Runtime_Unit_Name(std::string_view Name, bool Include_Renamings = true);
bool Has_Prefix(std::string_view Text, std::string_view Prefix);

// Order of unit names: by their expanded names byte by byte, a proper
// prefix first, and the spec before the body of one unit.
bool Sorts_Before(Name_Id Left, Name_Id Right);
bool Sorts_After(Name_Id Left, Name_Id Right);
bool Sorts_Not_After(Name_Id Left, Name_Id Right);
bool Sorts_Not_Before(Name_Id Left, Name_Id Right);

// The unit name of a compilation unit, or of a node that names or declares
// a unit (a with clause, a stub, a subunit, a unit's declaration or body,
// its defining name ...). A node of any other kind is a program error
// (Atree::Program_Error).
Name_Id Unit_Name_Of_Node(Types::Node_Id N);

} // namespace Uname
