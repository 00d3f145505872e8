// What the parts of the writer of the generated main program share: the
// facts gathered before writing, the named values of the generated text and
// the line writer. The unit is split by concern: bindgen.cc (facts, names,
// the package spec), bindgen-body.cc (the body up to the finalization routine and
// the main function), bindgen-adainit.cc (the elaboration routine),
// and bindgen-lists.cc (the object file and linker option list).
#pragma once

#include "bind/bindgen.h"
#include "bind/osint-b.h"
#include "core/table.h"
#include "core/types.h"
#include "libinfo/ali.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Bindgen {

using ALI::Unit_Entry_Index;

// ---------------------------------------------------------------------------
// Facts gathered before writing (bindgen.cc).

// One character per interrupt number / per priority, from index 0.
extern constinit Table::Table<char, int32_t> IS_Pragma_Settings;
extern constinit Table::Table<char, int32_t> PSD_Pragma_Settings;

inline int32_t Secondary_Stack_Count = 0;

// A unit of the exact name stands in the elaboration order.
inline bool Uses_Tasking = false;
inline bool Uses_Restricted_Stages = false;
inline bool Uses_Interrupts = false;
inline bool Uses_Dispatching_Domains = false;
inline bool Uses_Restrictions_Unit = false;
inline bool Uses_Secondary_Stack_Unit = false;
inline bool Uses_Multiprocessor_Primitives = false;
inline bool Uses_Version_Control = false;

inline bool Needs_Library_Finalization = false;

// Set while the body is written, read by the elaboration routine.
inline bool Finalize_Library_Written = false;
inline bool Bind_Environment_Written = false;

// The name of the generated package.
extern constinit std::string Ada_Main;

// The elaboration order of the run being written.
extern const Bindo::Unit_Order* Current_Order;

// The restriction R is set in the partition's cumulative restrictions.
bool Restriction_Set(Rident::Restriction_Id R);

// ---------------------------------------------------------------------------
// Named values of the generated text (bindgen.cc).

std::string_view Init_Name();
std::string_view Final_Name();
std::string Main_Symbol_Name();
// "_ada_" and the link name of the main unit.
std::string Main_Program_Link_Name();
// The unit's name less its "%s"/"%b", each "." written "__".
std::string Unit_Link_Name(Unit_Entry_Index U);
// The unit id, padded to the width the size of the unit table asks for.
std::string Unit_Number(Unit_Entry_Index U);
// The unit that holds the spec's counter: the next unit for a body with a
// separate spec, else the unit itself.
Unit_Entry_Index Spec_Of(Unit_Entry_Index U);
// The unit's name ends in "%s".
bool Is_Spec_Name(Unit_Entry_Index U);

// The size of the default-sized secondary stacks: the -D value, or the run
// time's default.
std::string Secondary_Stack_Size();

// A text between quotation marks as a literal of the generated language:
// every quotation mark doubled, every character outside 32 .. 126 written
// as a Character'Val concatenation.
std::string Quoted_Literal(std::string_view Text);

// ---------------------------------------------------------------------------
// Writing: the line goes to the open generated file.

inline void Write_Line(std::string_view Line) {
  Osint::B::Write_Output_Line(Line);
}
inline void Write_Empty_Line() {
  Write_Line("");
}

// ---------------------------------------------------------------------------
// The sections of the body.

// Header, context clauses, counters, stack pool, strings, Is_Elaborated and
// the bind environment (bindgen-body.cc).
void Write_Body_Start(std::string_view Spec_File, std::string_view Body_File);
// finalize_library and the finalization routine (bindgen-body.cc).
void Write_Finalization();
// The main function (bindgen-body.cc).
void Write_Main_Function();
// The elaboration routine (bindgen-adainit.cc).
void Emit_Adainit();
// The object file and linker option list (bindgen-lists.cc).
void Write_Object_And_Option_List();
// Refuses, with a binder error each, the items of the list that would break
// the generated text (bindgen-lists.cc). True when every item is sound.
bool List_Items_Are_Sound();

} // namespace Bindgen
