// Hand-written operations on nodes: the pragma-name mapping, end positions
// of compound statements, stepping along entity and representation-item
// chains, carrier kind tests, raw field words, and the node trace.
#pragma once

#include "core/types.h"
#include "tree/sinfo-nodes.h"

#include <cstdint>
#include <stdexcept>

namespace Sinfo::Utils {

using Sinfo::Nodes::Field_Value_Kind;
using Sinfo::Nodes::Node_Kind;
using Types::Name_Id;
using Types::Node_Id;
using Types::Source_Ptr;

// Raised by the 101st pragma-name mapping.
class Too_Many_Pragma_Mappings : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

inline constexpr int Max_Pragma_Name_Mappings = 100;

// Start-up: empties the pragma-name mapping (the watched node is left as it
// is; only a developer sets it).
void Initialize();

void Add_Pragma_Name_Mapping(Name_Id From, Name_Id To);
Name_Id Mapped_Pragma_Name(Node_Id N);
Name_Id Raw_Pragma_Name(Node_Id N);

Source_Ptr End_Position(Node_Id N);
void Set_End_Position(Node_Id N, Source_Ptr Pos);

Node_Id Argument_Expression(Node_Id Arg);
Node_Kind Parent_Kind(Node_Id N);
void Inherit_Parent(Node_Id To, Node_Id From);

void Step_Next_Entity(Node_Id& N);
void Step_Next_Named_Actual(Node_Id& N);
void Step_Next_Rep_Item(Node_Id& N);
void Step_Next_Use_Clause(Node_Id& N);

bool Is_Entity_Carrier(Node_Id N);
bool Is_Associated_Node_Carrier(Node_Id N);
bool Fits_Union(Field_Value_Kind Kind);

// The 32-bit slot W of N, with slot validation.
uint32_t Field_Word(Node_Id N, int32_t W);
void Set_Field_Word(Node_Id N, int32_t W, uint32_t Value);

// The node trace: one line per node created, copied or changed while debug
// flag 'n' is set, and always for the watched node.
inline Node_Id Watch_Node = -1;
void Trace_New_Node(Node_Id N);
void Trace_Node(Node_Id N);
void Print_Node_Line(std::string_view Op, Node_Id N);
void Report_Watched_Node();

} // namespace Sinfo::Utils
