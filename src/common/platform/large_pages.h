#pragma once
// Large memory pages for a large table about to be written.

#include <cstddef>

namespace qrv {

// Asks that the whole large pages within [data, data + bytes) be backed by
// large pages when first written, so that a fresh table takes a few page
// faults instead of one per small page. Does nothing where the platform has
// no such request; the memory's contents are unchanged either way.
void PreferLargePages(void* data, std::size_t bytes);

}  // namespace qrv
