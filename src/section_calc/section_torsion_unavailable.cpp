// A build without the mesher and the sparse solver: no torsion figures.

#include "section_calc/section_torsion.h"

namespace qrv {
namespace {

TorsionResult Unavailable() {
  TorsionResult r;
  r.status = TorsionStatus::Unavailable;
  return r;
}

}  // namespace

bool TorsionAvailable() { return false; }

TorsionResult ComputeTorsion(const Region&, const TorsionOptions&, const TorsionProgressFn&,
                             const std::atomic<bool>*) {
  return Unavailable();
}

TorsionResult ComputeTorsionEvenOdd(const std::vector<Segment2>&, const TorsionOptions&,
                                    const TorsionProgressFn&, const std::atomic<bool>*) {
  return Unavailable();
}

std::string TorsionNote(const TorsionResult&) {
  return "Torsion figures are not available in this build.";
}

std::string TorsionProgressNote(const TorsionProgress&) { return {}; }

}  // namespace qrv
