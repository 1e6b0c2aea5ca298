#include "common/platform/large_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qrv {

#if defined(__linux__) && defined(MADV_HUGEPAGE)

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

bool OnLargePages(std::size_t bytes) { return bytes >= kLargePage; }

// Whole large pages for `bytes`.
std::size_t Mapped(std::size_t bytes) { return (bytes + kLargePage - 1) / kLargePage * kLargePage; }

}  // namespace

void* AllocateTableStorage(std::size_t bytes) {
  if (!OnLargePages(bytes)) return ::operator new(bytes);
  if (bytes > static_cast<std::size_t>(-1) - 2 * kLargePage) throw std::bad_alloc();
  const std::size_t size = Mapped(bytes);
  // One large page more than needed, so that a boundary lies within the
  // first; the parts before it and after the table are given back.
  void* mapped =
      mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto* start = static_cast<char*>(mapped);
  const std::size_t misaligned = reinterpret_cast<std::uintptr_t>(start) % kLargePage;
  const std::size_t head = misaligned == 0 ? 0 : kLargePage - misaligned;
  if (head > 0) munmap(start, head);
  if (kLargePage - head > 0) munmap(start + head + size, kLargePage - head);
  madvise(start + head, size, MADV_HUGEPAGE);  // advice only: refused, the table gets small pages
  return start + head;
}

void FreeTableStorage(void* storage, std::size_t bytes) noexcept {
  if (!OnLargePages(bytes)) {
    ::operator delete(storage);
  } else if (storage) {
    munmap(storage, Mapped(bytes));
  }
}

#else

void* AllocateTableStorage(std::size_t bytes) { return ::operator new(bytes); }

void FreeTableStorage(void* storage, std::size_t) noexcept { ::operator delete(storage); }

#endif

}  // namespace qrv
