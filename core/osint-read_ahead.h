// Osint: the tables of read-ahead, private to its body.
#pragma once

#include "core/osint-internal.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

namespace Osint::Detail {

// Waits a little, longer as Round grows.
inline void Relax(unsigned Round) {
  if (Round < 64) {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
  } else {
    std::this_thread::yield();
  }
}

// A lock for the few instructions that read or change a table: waiting
// for it costs less than putting a thread to sleep and waking it.
class Spin_Lock {
public:
  void lock() {
    for (unsigned Round = 0; Locked.exchange(true, std::memory_order_acquire);) {
      while (Locked.load(std::memory_order_relaxed)) {
        Relax(Round++);
      }
    }
  }
  void unlock() { Locked.store(false, std::memory_order_release); }

private:
  std::atomic<bool> Locked{false};
};

// Bytes kept until the store is dropped, allocated a page at a time (or
// on their own when larger), so that a store holds little memory it does
// not use and is dropped quickly. One thread at a time uses it; the bytes
// never move.
class Byte_Store {
public:
  char* Allocate(size_t Size) {
    if (Size > Block_Size) {
      Large.push_back(std::make_unique_for_overwrite<char[]>(Size));
      return Large.back().get();
    }
    if (Blocks.empty() || Used + Size > Block_Size) {
      Blocks.push_back(std::make_unique_for_overwrite<char[]>(Block_Size));
      Used = 0;
    }
    char* Place = Blocks.back().get() + Used;
    Used += Size;
    return Place;
  }

  std::string_view Keep(std::string_view Text) {
    char* Place = Allocate(Text.size());
    Text.copy(Place, Text.size());
    return {Place, Text.size()};
  }

private:
  static constexpr size_t Block_Size = 4096 - 64;

  std::vector<std::unique_ptr<char[]>> Blocks;
  std::vector<std::unique_ptr<char[]>> Large;
  size_t Used = 0;
};

// The facts of a set of paths: an open-addressing index over an array of
// entries, with the paths kept in blocks, so that finding a path
// allocates nothing and dropping the table is quick. A slot holds the
// upper half of the path's hash beside the entry's number, so that a probe
// seldom looks at an entry that does not match. The facts of a new path
// are value-initialized; an entry is named by its number, its place in
// chunks that never move. The caller keeps it from being used by two
// threads at once.
template <typename Facts> class Path_Table {
  static_assert(std::is_trivially_default_constructible_v<Facts>);

public:
  Path_Table() : Slots(64, 0) {}
  Path_Table(const Path_Table&) = delete;
  Path_Table& operator=(const Path_Table&) = delete;
  ~Path_Table() = default;

  uint32_t Size() const { return static_cast<uint32_t>(Entries.size()); }
  Facts& operator[](uint32_t Number) { return At(Number).Facts_Of_Path; }

  uint32_t Number_Of(std::string_view Path, size_t Hash) {
    const uint64_t Tag = Hash >> 32 << 32;
    size_t Mask = Slots.size() - 1;
    for (size_t J = Home(Tag, Mask); Slots[J] != 0; J = (J + 1) & Mask) {
      if ((Slots[J] & ~Number_Mask) == Tag) {
        const Entry& E = At(static_cast<uint32_t>((Slots[J] & Number_Mask) - 1));
        if (std::string_view(E.Path, E.Length) == Path) {
          return static_cast<uint32_t>((Slots[J] & Number_Mask) - 1);
        }
      }
    }
    if ((Entries.size() + 1) * 2 > Slots.size()) {
      Grow();
      Mask = Slots.size() - 1;
    }
    Entries.push_back({{}, Paths.Keep(Path).data(), static_cast<uint32_t>(Path.size())});
    size_t J = Home(Tag, Mask);
    while (Slots[J] != 0) {
      J = (J + 1) & Mask;
    }
    Slots[J] = Tag | Entries.size();
    return Size() - 1;
  }

private:
  static constexpr uint64_t Number_Mask = 0xFFFF'FFFF;

  // The first slot to try for a path: taken from the upper half of its
  // hash, which its slot keeps, so that growing reads only the slots.
  static size_t Home(uint64_t Slot, size_t Mask) { return static_cast<size_t>(Slot >> 32) & Mask; }

  struct Entry {
    Facts Facts_Of_Path;
    const char* Path;
    uint32_t Length;
  };
  static_assert(sizeof(Entry) <= 64, "an entry fits in a cache line");

  void Grow() {
    std::vector<uint64_t> Larger(Slots.size() * 2, 0);
    const size_t Mask = Larger.size() - 1;
    for (const uint64_t Slot : Slots) {
      if (Slot != 0) {
        size_t J = Home(Slot, Mask);
        while (Larger[J] != 0) {
          J = (J + 1) & Mask;
        }
        Larger[J] = Slot;
      }
    }
    Slots.swap(Larger);
  }

  std::vector<uint64_t> Slots; // hash tag and entry number + 1; 0 when free
  // The entries, in chunks that never move, of a page each.
  Chunked_Array<Entry, 63> Entries;
  Byte_Store Paths;

  Entry& At(uint32_t Number) { return Entries[Number]; }
};

// Makes every worker pause this long before each examination it starts,
// as a worker that loses its processor does; for tests.
void Delay_Examinations(std::chrono::microseconds Delay);

} // namespace Osint::Detail
