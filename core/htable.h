// A fixed-size hash map from integer keys (usually ids, which may be
// negative) to small values: an array of bucket heads, each a singly linked
// chain of heap nodes. A new key goes to the head of its chain; setting an
// existing key overwrites its value; a key that was never set reads as the
// table's "no element" value. Globals of this type are constant-initialised.
#pragma once

#include "core/types.h"

#include <array>
#include <cstdint>

namespace HTable {

template <uint32_t Bucket_Count, typename Element, Element No_Element, typename Key = int32_t>
class Simple_HTable {
public:
  constexpr Simple_HTable() = default;
  Simple_HTable(const Simple_HTable&) = delete;
  Simple_HTable& operator=(const Simple_HTable&) = delete;

  // The bucket of a key: its non-negative remainder.
  static uint32_t Bucket_Of(Key K) { return Types::Hash_Mod(K, Bucket_Count); }

  void Set(Key K, Element E) {
    Node*& Head = Buckets[Bucket_Of(K)];
    for (Node* N = Head; N != nullptr; N = N->Next) {
      if (N->K == K) {
        N->E = E;
        return;
      }
    }
    Head = new Node{K, E, Head};
  }

  Element Get(Key K) const {
    for (const Node* N = Buckets[Bucket_Of(K)]; N != nullptr; N = N->Next) {
      if (N->K == K) {
        return N->E;
      }
    }
    return No_Element;
  }

  // Frees every node: all keys read as "no element" again.
  void Reset() {
    for (Node*& Head : Buckets) {
      while (Head != nullptr) {
        Node* Next = Head->Next;
        delete Head;
        Head = Next;
      }
    }
  }

private:
  struct Node {
    Key K;
    Element E;
    Node* Next;
  };
  std::array<Node*, Bucket_Count> Buckets{};
};

} // namespace HTable
