#pragma once
// Large memory pages for large tables.

#include <cstddef>
#include <new>

namespace qrv {

// Storage of `bytes` for a table: from `operator new` below a large page's
// size or where the platform has no large pages, else fresh memory that
// starts on a large page boundary and asks for large pages, so that the whole
// table is on large pages and its first writes take one fault per large page.
// Raises std::bad_alloc when there is none. FreeTableStorage takes it back,
// given the same size.
void* AllocateTableStorage(std::size_t bytes);
void FreeTableStorage(void* storage, std::size_t bytes) noexcept;

// A standard allocator of table storage, for std::vector.
template <class T>
struct TableAllocator {
  using value_type = T;
  TableAllocator() noexcept = default;
  template <class U>
  TableAllocator(const TableAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(AllocateTableStorage(n * sizeof(T)));
  }
  void deallocate(T* storage, std::size_t n) noexcept { FreeTableStorage(storage, n * sizeof(T)); }
  template <class U>
  bool operator==(const TableAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace qrv
