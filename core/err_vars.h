// Counters and message parameters shared by the message writers, and read by
// the tools to choose their exit status.
#pragma once

#include "core/types.h"

#include <cstdint>
#include <stdexcept>

namespace Err_Vars {

// Counts of stored messages, raised when a writer stores a message and
// lowered when one is deleted or purged.
inline int32_t Serious_Errors = 0;      // errors marked serious
inline int32_t Total_Errors = 0;        // errors (no warning, style, info or check message)
inline int32_t Warnings_Posted = 0;     // warnings, style messages and warning infos
inline int32_t Info_Warnings = 0;       // informational messages that are warnings
inline int32_t Info_Reports = 0;        // informational messages that are not warnings
inline int32_t Check_Messages = 0;      // check messages
inline int32_t Warnings_As_Errors = 0;  // warnings written as errors
inline int32_t Run_Time_Violations = 0; // constructs the configured run time does not allow

// Parameters of a message, set by its poster before the template that
// inserts them. The numbered sets shift after each insertion.
inline Types::Name_Id Msg_Name_1 = Types::No_Name;
inline Types::Name_Id Msg_Name_2 = Types::No_Name;
inline Types::Name_Id Msg_Name_3 = Types::No_Name;
inline Types::Name_Id Msg_File_1 = Types::No_Name;
inline Types::Name_Id Msg_File_2 = Types::No_Name;
inline Types::Name_Id Msg_File_3 = Types::No_Name;
inline Types::Name_Id Msg_Unit_1 = Types::No_Name;
inline Types::Name_Id Msg_Unit_2 = Types::No_Name;
inline Types::Node_Id Msg_Node_1 = Types::Empty;
inline Types::Node_Id Msg_Node_2 = Types::Empty;
inline Types::Uint Msg_Uint_1 = Types::No_Uint;
inline Types::Uint Msg_Uint_2 = Types::No_Uint;
inline Types::Source_Ptr Msg_Sloc = Types::No_Location;
inline bool Msg_Warn = false; // '<' makes the message a warning
inline int16_t Msg_Col = 0;   // 0-based
inline constexpr int Msg_String_Max = 1024;
inline char Msg_String[Msg_String_Max] = {};
inline int32_t Msg_String_Length = 0;
inline int32_t Msg_Qual_Level = 0; // enclosing scopes written before a name

// When not 0, posting a message raises Error_Msg_Exception instead of
// storing it.
inline int32_t Raise_On_Error = 0;

class Error_Msg_Exception : public std::runtime_error {
public:
  Error_Msg_Exception() : std::runtime_error("ERR_VARS.ERROR_MSG_EXCEPTION") {}
};

} // namespace Err_Vars
