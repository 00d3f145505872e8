// State of the compiler-style writer shared by the files of its body.
#pragma once

#include "libinfo/errout.h"

#include <cstdint>

namespace Errout::Internal {

inline bool Ignore_All = false;      // Ignore_All_Errors
inline int32_t Ignoring_Depth = 0;   // while positive nothing is stored
inline bool List_Closed = false;     // Close_Message_List has run
inline bool Errors_Reported = false; // Errors_Were_Reported answered True
inline Node_Id Current_Node = Types::Empty;
inline Message_Id Last_Warning = Erroutc::No_Message;
inline bool Warnings_On_Instance = false;

// Stores the expanded message Msg flagged at Span (Optr O), continuing the
// previous message when Continues, posted for node N.
void Store_Message(std::string_view Msg, Source_Span Span, Source_Ptr O, bool Continues, Node_Id N);

// The serious-error consequences for the unit that holds P.
void Note_Serious_Error(Source_Ptr P);

// Forgets the remembered end of the chain.
void Forget_Chain_Tail();

// Empties the record of the templates posted outside instances.
void Forget_Non_Instance_Messages();

// Posts Msg on N with the span of the node posters.
void Post_On_Node_Span(std::string_view Msg, Node_Id N, Node_Id E, Source_Span Span);

} // namespace Errout::Internal
