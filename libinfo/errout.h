// The compiler-style message writer: posting of messages on positions,
// spans, tokens and nodes of the syntax tree, and their listing.
//
// A poster hands over a template, in which some characters insert the
// message parameters of Err_Vars, and a flag position or a node; Errout
// expands the template, decides whether the message survives (suppressed,
// killed and junk messages are dropped), merges continuations when a line
// length is set, stores the message in the shared store of Erroutc, chains
// it in source order and counts it. The listing writes what was stored once
// the list is closed.
//
// The body is split by concern: errout.cc (the state, start-up, closing,
// queries, removal of warnings and the fixed-text reports), errout-post.cc
// (posting at positions, tokens and nodes, storing and chaining),
// errout-text.cc (template expansion with node names and type
// descriptions), errout-nodes.cc (posting on nodes and the source extent of constructs) and
// errout-listing.cc (brief, verbose, full and JSON listings).
#pragma once

#include "core/types.h"
#include "libinfo/erroutc.h"
#include "libinfo/sinput.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Errout {

using Erroutc::Message_Id;
using Erroutc::Source_Span;
using Types::List_Id;
using Types::Node_Id;
using Types::Source_Ptr;
using Entity_Id = Types::Node_Id;

// The place just after the previous token of the scan: after the closing
// quote of a string literal (or on the line end that cuts it short), after
// a character literal, and otherwise on the first blank, tab, line end or
// comment start after the token, or at the current token when they touch.
Source_Ptr After_Previous_Token_Position();

// Program start: the table of messages posted outside instances and the
// listing pragmas empty, the writer's own state cleared.
void Initialize();

// Empties the message store, the counters, the listing pragmas and the
// warning tables before a compilation posts.
void Start_Compiler_Messages();

// ---------------------------------------------------------------------------
// Posting at positions

// Msg flagged at Span, posted for node N (Empty for none).
void Post_Message(std::string_view Msg, Source_Span Span, Node_Id N);
void Post_Message(std::string_view Msg, Source_Span Span);
void Post_At_Position(std::string_view Msg, Source_Ptr P);
void Post_At_Span(std::string_view Msg, Source_Span Span);
// For a compile-time warning or error pragma when Is_Compile_Time_Pragma.
void Post_Pragma_Message_At_Position(std::string_view Msg, Source_Ptr P,
                                     bool Is_Compile_Time_Pragma);
void Post_At_Position_For_Node(std::string_view Msg, Source_Ptr P, Node_Id N);

// Token-relative positions of the scan state.
void Post_At_Previous_Token(std::string_view Msg);
void Post_At_Scan_Position(std::string_view Msg);
void Post_At_Token(std::string_view Msg);
void Post_After_Previous_Token(std::string_view Msg);
void Post_Before_Token(std::string_view Msg);

// ---------------------------------------------------------------------------
// Posting on nodes; E is the node that '&' names.

void Post_On_Node(std::string_view Msg, Node_Id N);
void Post_On_Node_For_Entity(std::string_view Msg, Node_Id N, Node_Id E);
void Post_On_First_Node(std::string_view Msg, Node_Id N);
void Post_On_First_Node_For_Entity(std::string_view Msg, Node_Id N, Node_Id E);
void Post_On_Node_For_Entity_At(std::string_view Msg, Node_Id N, Node_Id E, Source_Ptr P);
void Post_On_Source_Node_If(bool Condition, std::string_view Msg, Node_Id N);
void Qorda_Post_On_Node(std::string_view Msg, Node_Id N);
void Qorda_Post_On_Node_For_Entity(std::string_view Msg, Node_Id N, Node_Id E);

// ---------------------------------------------------------------------------
// Fixed-text reports

void Report_Newer_Language_Feature(std::string_view Feature, Source_Ptr P);
void Report_Ada_2012_Feature(std::string_view Feature, Source_Ptr P);
void Report_Ada_2005_Feature(std::string_view Feature);
void Report_Extension_Feature(std::string_view Feature);
void Report_Restricted_Run_Time(std::string_view Feature, Node_Id N);
void Report_Bad_Interface_Override(Entity_Id E, Entity_Id Iface_Prim);

// ---------------------------------------------------------------------------
// Control and queries

// Sets the back links, drops duplicates and suppressed warnings; with
// Last_Call also reports the specific-warning pragmas without effect.
void Close_Message_List(bool Last_Call);
// An internal error before the list is closed.
bool Errors_Were_Reported();
void Ignore_All_Errors(bool To);
bool All_Errors_Ignored();
void Zero_Warning_Counts();

// Unlinks the conditional warnings posted on N (or the members of L) and
// on every node below.
void Remove_Warnings_In_Tree(Node_Id N);
void Remove_Warnings_In_List(List_Id L);
void Drop_Warning(Message_Id M);
// M must be a main message; it and its continuations are deleted.
void Drop_Warning_Group(Message_Id M);
void Replace_Message_Text(Message_Id M, std::string_view Template);

// The earliest and latest nodes of the construct C, and its first and last
// source positions with the parentheses around it.
struct Node_Pair {
  Node_Id First;
  Node_Id Last;
};
Node_Pair Node_Extent(Node_Id C);
Node_Id Extent_First_Node(Node_Id C);
Node_Id Extent_Last_Node(Node_Id C);
Source_Ptr Extent_First_Position(Node_Id N);
Source_Ptr Extent_Last_Position(Node_Id N);

// Leaves Identifier in the shared name buffer, cased like the identifiers
// of the loaded source whose full debug name is File_Name.
void Copy_Identifier_With_File_Casing(const char* Identifier, const char* File_Name);

// ---------------------------------------------------------------------------
// Template expansion (the message buffer of Erroutc receives the text)

// Expands Template for a message flagged at P.
void Build_Message_Text(std::string_view Template, Source_Ptr P);
// The template text that gives a note the tag of the message being posted.
std::string Warning_Tag_Text();

// ---------------------------------------------------------------------------
// Listing

enum class List_Pragma_Kind : uint8_t { LIST_ON, LIST_OFF, PAGE };
struct List_Pragma {
  List_Pragma_Kind Kind;
  Source_Ptr Ploc;
};
// The List and Page pragmas of the main source, in source order.
extern constinit Table::Table<List_Pragma, int32_t> List_Pragmas;

// Writes the stored messages in the forms the options select, the totals
// and the limit notes. The list must be closed.
void List_All_Messages();
void List_Source_Line(int32_t L, Sinput::Source_File_Number S, bool Has_Messages);
void Write_Totals();
void Write_Limit_Notes();
void Write_File_Heading(Sinput::Source_File_Number S);

// The source lines of Span with the flagged part coloured and a caret line.
void Write_Caret_Display(Source_Span Span, std::string_view Colour);
void Write_Margin(int32_t Line, bool Mark);
void Write_Line_Text(std::string_view Text);

void Write_Json_Message(Message_Id E);
void Write_Json_Location(Source_Ptr P);

// Colour sequences (empty while colour output is off).
std::string Colour_Sequence(std::string_view Code);
std::string Locus_Colour();
std::string Error_Colour();
std::string Warning_Colour();
std::string Note_Colour();
std::string Reset_Colour();

} // namespace Errout
