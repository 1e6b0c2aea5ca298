// The section calculator driven by any sequence of typed lines, closings,
// undos, limits, iteration counts and mouse strokes, then RUN: the fast scan
// and the straightforward scan must agree exactly, in every table and result,
// and where the outline is closed the exact integration's area lies within
// the half-strip bound of the scan's own.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <utility>

#include "common/number_entry.h"
#include "common/program_state.h"
#include "common/run_time_error.h"
#include "fuzz_input.h"
#include "section_calc/section_calc.h"
#include "section_calc/section_exact.h"
#include "section_calc/section_scan.h"

namespace {

using qrv::fuzz::Check;

// Iteration counts beyond this are left out, so that the straightforward
// scan (count x lines²) stays within milliseconds.
constexpr double kMaxFuzzIterations = 400;
// RUNs beyond this are left out: one RUN of the straightforward scan on a
// full outline costs count x lines², and an input of many RUNs ran for seconds.
constexpr int kMaxFuzzRuns = 3;

// Texts as a user types them: numbers written out most of the time.
std::string NumberText(qrv::fuzz::Input& input) {
  switch (input.Choice(4)) {
    case 0:
      return std::to_string(input.Choice(21) * 0.5);
    case 1:
      return std::to_string(static_cast<int>(input.Byte()) - 128) + "." +
             std::to_string(input.Byte());
    case 2:
      return std::to_string(input.Raw<float>());
    default:
      return input.Text(12);
  }
}

// ---- The scan's area against the exact one ----
//
// A scan with N iterations over the limit L samples the material w(s) (the
// width the even-odd rule gives at position s) on scan lines s_i = h·i,
// h = L / N, and takes the area as h·Σ ŵ_i. Give scan line i the cell C_i
// between the midpoints to its neighbours (half a pitch beyond the first and
// the last), so that the cells tile the scanned range. Then
//
//   |h·ŵ_i - ∫_C_i w| ≤ |h - |C_i||·|ŵ_i| + |C_i|·|ŵ_i - w(s_i)| + ∫_C_i |w - w(s_i)|,
//
// and the last term is at most the half-strip max(s_i - lo_i, hi_i - s_i)
// times the variation of w over C_i. w changes only as crossings move: each
// line's crossing moves by its extent across the scan direction over its
// run, a line along the scan direction moves one crossing by its length at
// once, and w, a sum of differences of sorted crossings, moves by at most
// the sum of the moves. So Σ_i ∫_C_i |w - w(s_i)| ≤ (h/2)·Σ_lines |Δu|.
//
// That holds where the scan line sees the true crossings to within rounding
// ("plain" scan lines). Rounding matters where the crossing test is close:
// a scan line through a line end (the end's crossing counted twice, or once,
// or not), or one where a sloped line's computed crossing lies within its
// rounding error of the line's range. There the strip's error is taken whole:
// h·|ŵ_i| + |C_i|·W, W the outline's extent across the scan direction
// (0 ≤ w ≤ W). Material outside the scanned range adds at most W times its
// length. The rule needs an even number of line ends at every point (so
// that a scan line meets the outline an even number of times) and crossings
// above -1 (the value the scan reserves for "no crossing"); outlines without
// these are not compared.

// One line seen by a scan direction: u across it (the crossing), v along the
// scan lines' positions; the coefficients as the scan computes its crossing
// u = (c - along·s) ÷ across.
struct ScanLine {
  double u1, v1, u2, v2;
  double across, along, c;
  bool fixed, never;
};

constexpr double kUnit = 0x1p-24;  // single-precision rounding, relative

// A bound on the computed crossing's error on the scan line at s, taken
// twice for the terms of second order (see PrepareLines and the scan's
// sloped crossing: each single-precision step rounds by kUnit relative, the
// double-precision ones by 2^-53).
double CrossingError(const ScanLine& l, double s, double exact) {
  const double m = std::fabs(l.along / l.across);
  const double e = 2 * kUnit * m * std::fabs(l.v1 - s) +
                   kUnit * (std::fabs(l.u1) + m * std::fabs(l.v1)) +
                   0x1p-52 * (std::fabs(l.c) + std::fabs(l.along * s)) / std::fabs(l.across) +
                   kUnit * std::fabs(exact);
  return 2 * e + 0x1p-140 * (1 + 1 / std::fabs(l.across));
}

void CheckScanArea(const qrv::SectionCalc& calc, qrv::ScanDirection direction) {
  const int n = calc.lineCount();
  const bool horizontal = direction == qrv::ScanDirection::Horizontal;
  const std::vector<qrv::PreparedLine> prepared = qrv::PrepareLines(&calc.line(1), n);
  std::vector<ScanLine> lines;
  std::map<std::pair<float, float>, int> ends;
  double uMin = INFINITY, uMax = -INFINITY, vMin = INFINITY, vMax = -INFINITY, moves = 0.0;
  for (const qrv::PreparedLine& p : prepared) {
    const qrv::OutlineLine& o = p.line;
    ScanLine l = horizontal
                     ? ScanLine{o.X1, o.Y1, o.X2, o.Y2, p.a, p.b, p.c, p.vertical, p.horizontal}
                     : ScanLine{o.Y1, o.X1, o.Y2, o.X2, p.b, p.a, p.c, p.horizontal, p.vertical};
    // Coefficients rounded below the normal range lose their relative precision.
    if (!l.fixed && !l.never && (std::fabs(l.across) < 0x1p-100 || std::fabs(l.along) < 0x1p-100)) {
      return;
    }
    ++ends[{o.X1, o.Y1}];
    ++ends[{o.X2, o.Y2}];
    uMin = std::min({uMin, l.u1, l.u2});
    uMax = std::max({uMax, l.u1, l.u2});
    vMin = std::min({vMin, l.v1, l.v2});
    vMax = std::max({vMax, l.v1, l.v2});
    moves += std::fabs(l.u2 - l.u1);
    lines.push_back(l);
  }
  for (const auto& [point, count] : ends) {
    if (count % 2) return;
  }
  if (!(uMin > -1.0)) return;
  const qrv::ExactSection exact = qrv::ComputeExactSection(qrv::ToLines(&calc.line(1), n));
  if (exact.status != qrv::ExactStatus::Closed) return;

  const qrv::StripRows& strips = horizontal ? calc.horizontalStrips() : calc.verticalStrips();
  const long count = static_cast<long>(strips.size()) - 3;
  const double pitch = static_cast<double>(calc.workSpaceLimit()) / calc.iterationCount();
  if (count < 1 || !(pitch > 0)) return;
  const auto position = [&](long i) { return static_cast<double>(static_cast<float>(pitch * i)); };
  const double width = uMax - uMin;

  double scanned = 0.0, sumAbs = 0.0, bound = 0.0, halfStrip = 0.0;
  for (long i = 1; i <= count; ++i) {
    const double s = position(i);
    const double lo = i == 1 ? s - pitch / 2 : (position(i - 1) + s) / 2;
    const double hi = i == count ? s + pitch / 2 : (s + position(i + 1)) / 2;
    const double cell = hi - lo;
    const double w = strips[i].amount;
    scanned += w;
    sumAbs += std::fabs(w);
    halfStrip = std::max({halfStrip, s - lo, hi - s});
    bound += std::fabs(pitch - cell) * std::fabs(w);

    bool plain = true;
    double error = 0.0;  // of the crossings on a plain scan line
    int crossings = 0;
    for (const ScanLine& l : lines) {
      if (l.never) continue;
      const double low = std::min(l.v1, l.v2), high = std::max(l.v1, l.v2);
      if (l.fixed) {
        if (s == low || s == high) plain = false;
        crossings += s > low && s < high;
        continue;
      }
      const double u = l.u1 + (s - l.v1) * ((l.u2 - l.u1) / (l.v2 - l.v1));
      const double e = CrossingError(l, s, u);
      const double uLow = std::min(l.u1, l.u2), uHigh = std::max(l.u1, l.u2);
      if (std::fabs(u - uLow) <= e || std::fabs(u - uHigh) <= e || !std::isfinite(e)) {
        plain = false;
        break;
      }
      if (u > uLow && u < uHigh) {
        ++crossings;
        error += e;
      }
    }
    if (!plain) {
      bound += pitch * std::fabs(w) + cell * width;
    } else {
      // The spans and their sum, each rounded to single precision.
      bound += cell * (error + 2 * kUnit * (crossings + 1) * (width + error));
    }
  }
  const double first = position(1) - pitch / 2, last = position(count) + pitch / 2;
  const double outside =
      std::max(0.0, std::min(first, vMax) - vMin) + std::max(0.0, vMax - std::max(last, vMin));
  bound += halfStrip * moves + width * outside;
  // The exact figures and this sum are in double precision.
  bound += 1e-9 * (width * (vMax - vMin) + pitch * sumAbs);

  const double area = scanned * pitch;
  const char* name = horizontal ? "horizontal" : "vertical";
  Check(std::fabs(area - exact.area) <= bound,
        std::string("the ") + name + " scan's area " + std::to_string(area) + " is beyond " +
            std::to_string(bound) + " of the exact " + std::to_string(exact.area));
  // The area shown: the strips summed in single precision.
  const double shown = horizontal ? calc.results().area : calc.results().areaY;
  Check(std::fabs(shown - area) <= 2 * kUnit * (count + 2) * pitch * sumAbs,
        std::string("the ") + name + " area shown is not the strips' sum");
}

bool SameResults(const qrv::SectionResults& a, const qrv::SectionResults& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Both calculators run their scans in place, as without a worker.
struct Pair {
  qrv::fuzz::QuietServices services;
  qrv::ProgramState state;
  qrv::SectionCalc fast{services, state, qrv::ScanActiveLines};
  qrv::fuzz::QuietServices referenceServices;
  qrv::ProgramState referenceState;
  qrv::SectionCalc reference{referenceServices, referenceState, qrv::ScanByTestingEveryLine};

  template <class Event>
  void Both(Event&& event) {
    event(fast);
    event(reference);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qrv::fuzz::Input input(data, size);
  Pair pair;
  pair.Both([](qrv::SectionCalc& calc) { calc.Load(); });
  int steps = 0;
  int runs = 0;
  while (!input.empty() && ++steps < 400) {
    switch (input.Choice(9)) {
      case 0: {  // a typed line, then ENTER
        const std::string x1 = NumberText(input), y1 = NumberText(input);
        const std::string x2 = NumberText(input), y2 = NumberText(input);
        pair.Both([&](qrv::SectionCalc& calc) {
          calc.ChangeX1Text(x1);
          calc.ChangeY1Text(y1);
          calc.ChangeX2Text(x2);
          calc.ChangeY2Text(y2);
          static_cast<void>(calc.Enter());
        });
        break;
      }
      case 1:
        pair.Both([](qrv::SectionCalc& calc) { calc.CloseLine(); });
        break;
      case 2:
        pair.Both([](qrv::SectionCalc& calc) { calc.Undo(); });
        break;
      case 3:
        pair.Both([](qrv::SectionCalc& calc) { calc.ClearAll(); });
        break;
      case 4: {  // a new limit, then CHANGE
        const std::string limit = NumberText(input);
        pair.Both([&](qrv::SectionCalc& calc) {
          calc.ChangeLimitText(limit);
          static_cast<void>(calc.Change());
        });
        break;
      }
      case 5: {  // an iteration count within the bound
        const std::string text = NumberText(input);
        double count = 0.0;
        try {
          count = qrv::LeadingNumber(text);
        } catch (const qrv::RunTimeError&) {
        }
        if (!(std::fabs(count) <= kMaxFuzzIterations)) break;
        pair.Both([&](qrv::SectionCalc& calc) { calc.ChangeIterationsText(text); });
        break;
      }
      case 6: {  // a mouse stroke in the drawing area
        const double limit = pair.fast.workSpaceLimit();
        const double x1 = input.Byte() / 255.0 * limit, y1 = input.Byte() / 255.0 * limit;
        const double x2 = input.Byte() / 255.0 * limit, y2 = input.Byte() / 255.0 * limit;
        const bool shift = input.Choice(2);
        const auto button = input.Choice(2) ? qrv::MouseButton::Left : qrv::MouseButton::Right;
        pair.Both([&](qrv::SectionCalc& calc) {
          calc.MouseDown(button, x1, y1, shift);
          calc.MouseMove(x2, y2);
          calc.MouseUp(button, x2, y2);
        });
        break;
      }
      case 7:
        pair.Both([](qrv::SectionCalc& calc) { static_cast<void>(calc.Change()); });
        break;
      default: {
        if (++runs > kMaxFuzzRuns) break;
        const int messages = pair.services.messages;
        pair.Both([](qrv::SectionCalc& calc) { static_cast<void>(calc.Run()); });
        Check(pair.fast.horizontalStrips() == pair.reference.horizontalStrips(),
              "horizontal strips differ");
        Check(pair.fast.verticalStrips() == pair.reference.verticalStrips(),
              "vertical strips differ");
        Check(SameResults(pair.fast.results(), pair.reference.results()), "results differ");
        Check(pair.fast.resultsList().entries == pair.reference.resultsList().entries,
              "results lists differ");
        Check(pair.services.messages == pair.referenceServices.messages, "messages differ");
        // A run that went through to its end, with both areas.
        if (pair.services.messages == messages && !pair.fast.runHalted()) {
          CheckScanArea(pair.fast, qrv::ScanDirection::Horizontal);
          CheckScanArea(pair.fast, qrv::ScanDirection::Vertical);
        }
        break;
      }
    }
    Check(pair.fast.lineCount() == pair.reference.lineCount(), "outlines differ");
    Check(pair.fast.lineCount() >= 0 && pair.fast.lineCount() <= qrv::kMaxLines,
          "line count out of range");
  }
  return 0;
}
