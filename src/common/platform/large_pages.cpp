#include "common/platform/large_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qrv {

void PreferLargePages(void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::size_t kLargePage = std::size_t{2} << 20;
  const std::size_t misaligned = reinterpret_cast<std::uintptr_t>(data) % kLargePage;
  const std::size_t skipped = misaligned == 0 ? 0 : kLargePage - misaligned;
  if (bytes <= skipped) return;
  const std::size_t whole = (bytes - skipped) / kLargePage * kLargePage;
  // Advice only: where it is refused, the table gets small pages.
  if (whole > 0) madvise(static_cast<char*>(data) + skipped, whole, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

}  // namespace qrv
