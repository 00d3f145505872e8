// The map from nodes of the tree to the nodes of the SCIL form that static
// analysis reads: a hash table of 4096 buckets keyed by node id, used only
// while the SCIL form is produced. The binder carries this unit with the
// front end's other shared units; none of its phases calls it.
#pragma once

#include "core/types.h"

namespace Scil_LL {

using Types::Node_Id;

inline constexpr int Bucket_Count = 4096;

// Empties the buckets.
void Initialize();
// Frees every entry, empties the buckets and registers Copy_SCIL_Node as
// the node store's copy hook.
void Reset();

// The SCIL node of N; Empty while the SCIL form is not produced, for Empty
// and for a node without an entry.
Node_Id Get_SCIL_Node(Node_Id N);
// Sets the SCIL node of N, which must be a SCIL node kind.
void Set_SCIL_Node(Node_Id N, Node_Id Value);
// Gives Target the SCIL node of Source.
void Copy_SCIL_Node(Node_Id Target, Node_Id Source);

} // namespace Scil_LL
