#pragma once
// Work cut into pieces done side by side: piece 0 on the calling thread, each
// other on a thread of its own (or on the calling thread, in turn, when no
// thread is to be had). Returns when every piece is done; the first piece (in
// piece order) that threw has its exception rethrown then.
//
//   const std::size_t pieces = PieceCount(parts.size(), 256);
//   std::vector<std::string> texts(pieces);
//   ForEachPiece(pieces, [&](std::size_t i) { texts[i] = Format(part[i]); });

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "common/platform/cpu_count.h"

namespace qrv {

// How many pieces `work` units are worth cutting into: one per processor the
// process may run on, at most 8, each of at least `perPiece` units; at least 1.
inline std::size_t PieceCount(std::size_t work, std::size_t perPiece) {
  constexpr std::size_t kMaxPieces = 8;
  return std::max<std::size_t>(
      1, std::min({std::size_t{UsableCpuCount()}, kMaxPieces, work / perPiece}));
}

template <typename Work>
void ForEachPiece(std::size_t count, const Work& work) {
  std::vector<std::exception_ptr> thrown(count);
  const auto run = [&](std::size_t i) {
    try {
      work(i);
    } catch (...) {
      thrown[i] = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> threads;
    threads.reserve(count);
    for (std::size_t i = 1; i < count; ++i) {
      try {
        threads.emplace_back(run, i);
      } catch (const std::system_error&) {
        run(i);
      }
    }
    if (count > 0) run(0);
  }  // every piece has ended
  for (const std::exception_ptr& exception : thrown) {
    if (exception) std::rethrow_exception(exception);
  }
}

}  // namespace qrv
