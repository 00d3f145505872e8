// The node-to-SCIL map: chained buckets, newest entry first.
#include "bind/scil_ll.h"

#include "core/opt.h"
#include "tree/atree.h"
#include "tree/sinfo-nodes.h"

#include <array>
#include <memory>

namespace Scil_LL {

namespace {

// One link of a bucket chain; Next owns the rest of the chain, so resetting a bucket's head
// pointer frees every entry behind it.
struct Entry {
  Node_Id Key;
  Node_Id Value;
  std::unique_ptr<Entry> Next;
};

// Null until the first Bucket call allocates it, so Empty_Buckets then has nothing to clear;
// nothing here frees the array once allocated.
constinit std::array<std::unique_ptr<Entry>, Bucket_Count>* Buckets = nullptr;

std::unique_ptr<Entry>& Bucket(Node_Id N) {
  if (Buckets == nullptr) {
    Buckets = new std::array<std::unique_ptr<Entry>, Bucket_Count>;
  }
  return (*Buckets)[Types::Hash_Mod(N, Bucket_Count)];
}

// Returns the first entry with key N; Set_SCIL_Node updates an existing key instead of adding one,
// so each key appears at most once.
Entry* Find(Node_Id N) {
  for (Entry* E = Bucket(N).get(); E != nullptr; E = E->Next.get()) {
    if (E->Key == N) {
      return E;
    }
  }
  return nullptr;
}

void Empty_Buckets() {
  if (Buckets == nullptr) {
    return;
  }
  for (std::unique_ptr<Entry>& B : *Buckets) {
    // Unlinked one by one, so that a long chain does not recurse.
    while (B != nullptr) {
      B = std::move(B->Next);
    }
  }
}

} // namespace

void Initialize() {
  Empty_Buckets();
}

void Reset() {
  Empty_Buckets();
  Atree::Set_Report_Hook(&Copy_SCIL_Node);
}

Node_Id Get_SCIL_Node(Node_Id N) {
  if (!Opt::Generate_SCIL || N == Types::Empty) {
    return Types::Empty;
  }
  const Entry* E = Find(N);
  return E == nullptr ? Types::Empty : E->Value;
}

void Set_SCIL_Node(Node_Id N, Node_Id Value) {
  VURL_CHECK(Sinfo::Nodes::Node_In_Class(Value, Sinfo::Nodes::Scil_Kinds), "scil_ll");
  if (Entry* E = Find(N)) {
    E->Value = Value;
    return;
  }
  std::unique_ptr<Entry>& Head = Bucket(N);
  // The new entry takes the old head as its Next and becomes the head, so the newest entry is
  // found first.
  Head = std::make_unique<Entry>(Entry{N, Value, std::move(Head)});
}

void Copy_SCIL_Node(Node_Id Target, Node_Id Source) {
  if (!Opt::Generate_SCIL) {
    return;
  }
  // Goes through Get_SCIL_Node, so a Source without an entry leaves any entry of Target unchanged.
  const Node_Id Value = Get_SCIL_Node(Source);
  if (Value != Types::Empty) {
    Set_SCIL_Node(Target, Value);
  }
}

} // namespace Scil_LL
