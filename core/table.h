// The growable array of the system. Every table is an instance with its own
// element type, low bound, initial size, growth percentage and name. Elements
// live in raw storage: they are never constructed or cleared, so the element
// type must be trivially copyable.
#pragma once

#include "core/types.h"

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <type_traits>

namespace Table_Support {

// Writes the "--> Allocating new <name> table, size = <n>" trace when the
// plain debug flag d is set.
void Trace_Allocation(const char* Name, int64_t Length);

// Reports "available memory exhausted" and raises Types::Unrecoverable_Error.
[[noreturn]] void Memory_Exhausted();

// Opt::Table_Size_Factor.
int32_t Size_Factor();

} // namespace Table_Support

namespace Table {

template <typename Component, typename Index = int32_t> class Table {
  static_assert(std::is_trivially_copyable_v<Component>, "table elements are copied as raw bytes");

public:
  struct Saved_Table {
    Index Last_Val;
    Index Max;
    Component* Table;
  };

  // Constant initialisation only: a table has no storage until its owner's
  // Initialize resets it.
  constexpr Table(Index Low_Bound, int32_t Initial, int32_t Increment, const char* Name)
      : First(Low_Bound), Table_Initial(Initial), Table_Increment(Increment), Table_Name(Name),
        Last_Val(Low_Bound - 1), Max(Low_Bound - 1) {}

  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const Index First;
  bool Locked = false;

  Component& operator[](Index I) { return Storage[I - First]; }
  const Component& operator[](Index I) const { return Storage[I - First]; }

  // The elements First .. Last, for iteration.
  Component* begin() { return Storage; }
  Component* end() { return Storage + (Last_Val - First + 1); }

  const char* Name() const { return Table_Name; }
  int32_t Allocated_Length() const { return Length; }
  Index Highest_Allocated() const { return Max; }

  void Init() { Reset_Table(); }

  void Reset_Table() {
    const int32_t Old_Length = Length;
    Locked = false;
    Last_Val = First - 1;
    Length = Table_Initial * Table_Support::Size_Factor();
    Max = First + Length - 1;
    if (Length != Old_Length) {
      Grow();
    }
  }

  Index Last() const { return Last_Val; }
  Index Last_Index() const { return Last_Val; }

  void Append_Slot() {
    VURL_CHECK(!Locked, Table_Name);
    ++Last_Val;
    if (Last_Val > Max) {
      Grow();
    }
  }

  void Remove_Last_Slot() { --Last_Val; }

  void Add_Item(const Component& Item) {
    // Copy first: the item may live in this table's own storage.
    const Component Value = Item;
    Append_Slot();
    Storage[Last_Val - First] = Value;
  }

  void Add_Items(std::initializer_list<Component> Items) {
    for (const Component& Item : Items) {
      Add_Item(Item);
    }
  }

  void Store_Item(Index I, const Component& Item) {
    const Component Value = Item;
    if (I > Last_Val) {
      VURL_CHECK(!Locked, Table_Name);
      Last_Val = I;
      if (Last_Val > Max) {
        Grow();
      }
    }
    Storage[I - First] = Value;
  }

  void Set_Last_Index(Index New_Last) {
    if (New_Last < Last_Val) {
      Last_Val = New_Last;
      return;
    }
    if (New_Last > Last_Val) {
      VURL_CHECK(!Locked, Table_Name);
    }
    Last_Val = New_Last;
    if (Last_Val > Max) {
      Grow();
    }
  }

  // Shortens the storage to exactly the contents.
  void Trim() {
    Length = Last_Val - First + 1;
    Max = Last_Val;
    Grow();
  }

  void Free_Storage() {
    std::free(Storage);
    Storage = nullptr;
    Length = 0;
  }

  Saved_Table Take_Saved() {
    Saved_Table Saved{Last_Val, Max, Storage};
    Locked = false;
    Storage = nullptr;
    Length = Table_Initial * Table_Support::Size_Factor();
    Last_Val = First - 1;
    Max = First + Length - 1;
    if (Length != 0) {
      Grow();
    }
    return Saved;
  }

  void Restore_Saved(const Saved_Table& Saved) {
    std::free(Storage);
    Last_Val = Saved.Last_Val;
    Max = Saved.Max;
    Storage = Saved.Table;
    Length = Max - First + 1;
  }

  // Makes the storage fit the state: grows the length when the last index
  // passed the highest allocated one, then resizes the storage to it.
  void Grow() {
    if (Max < Last_Val) {
      VURL_CHECK(!Locked, Table_Name);
      int64_t New_Length = Length > Table_Initial ? Length : Table_Initial;
      do {
        const int64_t Scaled = New_Length * (100 + Table_Increment) / 100;
        New_Length = Scaled > New_Length + 10 ? Scaled : New_Length + 10;
      } while (First + New_Length - 1 < Last_Val);
      Length = static_cast<int32_t>(New_Length);
      Max = static_cast<Index>(First + New_Length - 1);
      Table_Support::Trace_Allocation(Table_Name, New_Length);
    }
    const size_t Bytes = static_cast<size_t>(Max - First + 1) * sizeof(Component);
    if (Storage == nullptr) {
      Storage = static_cast<Component*>(std::malloc(Bytes == 0 ? 1 : Bytes));
    } else if (Bytes > 0) {
      void* Moved = std::realloc(Storage, Bytes);
      if (Moved == nullptr) {
        std::free(Storage);
      }
      Storage = static_cast<Component*>(Moved);
    }
    if (Length != 0 && Storage == nullptr) {
      Table_Support::Memory_Exhausted();
    }
  }

private:
  const int32_t Table_Initial;
  const int32_t Table_Increment;
  const char* const Table_Name;

  Component* Storage = nullptr;
  Index Last_Val;
  Index Max;
  int32_t Length = 0;
};

} // namespace Table
