#include "section_calc/section_exact.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "common/number_text.h"

namespace qrv {
namespace {

// Figures below this fraction of their natural scale are rounding noise of
// an exact zero (a symmetric section's IXY, a centroid on an axis).
constexpr double kNoise = 1e-11;

// A line that is not horizontal, from its low end to its high end in the sweep's y.
struct Edge {
  double yLo, yHi, xLo, xHi;
};

double XAt(const Edge& e, double y) {
  if (y <= e.yLo) return e.xLo;
  if (y >= e.yHi) return e.xHi;
  return e.xLo + (e.xHi - e.xLo) * ((y - e.yLo) / (e.yHi - e.yLo));
}

// Material from y0 to y1 between a left and a right edge, each given by its x
// at y0 and at y1.
struct Trapezoid {
  double y0, y1, l0, l1, r0, r1;
};

double Area(const Trapezoid& t) { return (t.y1 - t.y0) * ((t.r0 - t.l0) + (t.r1 - t.l1)) / 2.0; }

struct Span {
  double l, r;
};

Span At(const Trapezoid& t, double y) {
  const double s = (y - t.y0) / (t.y1 - t.y0);
  return {t.l0 + (t.l1 - t.l0) * s, t.r0 + (t.r1 - t.r0) * s};
}

// ∫ f(y) dy over [a, b] by Simpson's rule: exact, as f is at most cubic here.
template <class F>
double Simpson(double a, double b, F f) {
  return (b - a) / 6.0 * (f(a) + 4.0 * f(0.5 * (a + b)) + f(b));
}

// ∫ g(y) · width(y) dy over [a, b] ⊆ [y0, y1] of one trapezoid.
template <class G>
double WidthIntegral(const Trapezoid& t, double a, double b, G g) {
  return Simpson(a, b, [&](double y) {
    const Span s = At(t, y);
    return g(y) * (s.r - s.l);
  });
}

// Where each line of a band crosses its bottom, middle and top.
struct Crossing {
  double x0, xm, x1;
};

// The band from y0 to y1, which every active edge spans and no line end lies
// inside: crossings in order of x, paired first with second, third with
// fourth (an odd last one pairs with nothing). Where lines cross inside the
// band their order changes, so the band is cut at those heights first.
class Sweep {
 public:
  explicit Sweep(std::vector<Trapezoid>& out) : out_(out) {}

  void Band(const std::vector<const Edge*>& active, double y0, double y1) {
    Order(active, y0, y1);
    bool crossed = false;
    for (std::size_t i = 0; i + 1 < at_.size() && !crossed; ++i) {
      crossed = at_[i].x0 > at_[i + 1].x0 || at_[i].x1 > at_[i + 1].x1;
    }
    if (!crossed) {
      Pair(y0, y1);
      return;
    }
    cuts_.assign({y0, y1});
    for (std::size_t i = 0; i < at_.size(); ++i) {
      for (std::size_t j = i + 1; j < at_.size(); ++j) {
        const double d0 = at_[i].x0 - at_[j].x0, d1 = at_[i].x1 - at_[j].x1;
        if ((d0 < 0.0 && d1 > 0.0) || (d0 > 0.0 && d1 < 0.0)) {
          const double y = y0 + (y1 - y0) * (d0 / (d0 - d1));
          if (y > y0 && y < y1) cuts_.push_back(y);
        }
      }
    }
    std::sort(cuts_.begin(), cuts_.end());
    cuts_.erase(std::unique(cuts_.begin(), cuts_.end()), cuts_.end());
    for (std::size_t k = 0; k + 1 < cuts_.size(); ++k) {
      Order(active, cuts_[k], cuts_[k + 1]);
      Pair(cuts_[k], cuts_[k + 1]);
    }
  }

 private:
  void Order(const std::vector<const Edge*>& active, double y0, double y1) {
    const double ym = 0.5 * (y0 + y1);
    at_.clear();
    for (const Edge* e : active) at_.push_back({XAt(*e, y0), XAt(*e, ym), XAt(*e, y1)});
    std::sort(at_.begin(), at_.end(), [](const Crossing& a, const Crossing& b) {
      return a.xm != b.xm ? a.xm < b.xm : a.x0 < b.x0;
    });
  }

  void Pair(double y0, double y1) {
    for (std::size_t i = 0; i + 1 < at_.size(); i += 2) {
      out_.push_back({y0, y1, at_[i].x0, at_[i].x1, at_[i + 1].x0, at_[i + 1].x1});
    }
  }

  std::vector<Trapezoid>& out_;
  std::vector<Crossing> at_;
  std::vector<double> cuts_;
};

// The material of the edges, band by band from the smallest y up.
std::vector<Trapezoid> Trapezoids(std::vector<Edge> edges) {
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.yLo < b.yLo; });
  std::vector<double> heights;
  heights.reserve(2 * edges.size());
  for (const Edge& e : edges) {
    heights.push_back(e.yLo);
    heights.push_back(e.yHi);
  }
  std::sort(heights.begin(), heights.end());
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());

  std::vector<Trapezoid> out;
  Sweep sweep(out);
  std::vector<const Edge*> active;
  std::size_t next = 0;
  for (std::size_t k = 0; k + 1 < heights.size(); ++k) {
    const double y0 = heights[k], y1 = heights[k + 1];
    std::erase_if(active, [y0](const Edge* e) { return e->yHi <= y0; });
    while (next < edges.size() && edges[next].yLo <= y0) active.push_back(&edges[next++]);
    if (active.size() >= 2) sweep.Band(active, y0, y1);
  }
  return out;
}

// The edges of the lines, shifted by (ox, oy); `transposed` exchanges x and y,
// so that the sweep runs across vertical bands.
std::vector<Edge> Edges(const std::vector<Line>& lines, double ox, double oy, bool transposed) {
  std::vector<Edge> edges;
  edges.reserve(lines.size());
  for (const Line& l : lines) {
    double xa = l.x1 - ox, ya = l.y1 - oy, xb = l.x2 - ox, yb = l.y2 - oy;
    if (transposed) {
      std::swap(xa, ya);
      std::swap(xb, yb);
    }
    if (ya == yb) continue;  // along the sweep: never a crossing
    if (ya < yb) {
      edges.push_back({ya, yb, xa, xb});
    } else {
      edges.push_back({yb, ya, xb, xa});
    }
  }
  return edges;
}

// ∫|y - axis| dA about the height `axis` that halves the area.
double PlasticModulus(const std::vector<Trapezoid>& traps, double& axis) {
  double total = 0.0;
  for (const Trapezoid& t : traps) total += Area(t);
  const double half = total / 2.0;
  axis = traps.empty() ? 0.0 : traps.back().y1;
  double below = 0.0;
  // Trapezoids of one band follow one another; a band's width is linear in y.
  for (std::size_t i = 0; i < traps.size();) {
    const double y0 = traps[i].y0, y1 = traps[i].y1;
    double w0 = 0.0, w1 = 0.0;
    std::size_t j = i;
    for (; j < traps.size() && traps[j].y0 == y0 && traps[j].y1 == y1; ++j) {
      w0 += traps[j].r0 - traps[j].l0;
      w1 += traps[j].r1 - traps[j].l1;
    }
    const double h = y1 - y0;
    const double band = h * (w0 + w1) / 2.0;
    if (below + band >= half) {
      // The area from y0 to y0 + t is w0·t + k·t²/2 with k = (w1 - w0) / h.
      const double need = half - below;
      const double k = (w1 - w0) / h;
      const double root = std::sqrt(std::max(0.0, w0 * w0 + 2.0 * k * need));
      const double t = w0 + root > 0.0 ? 2.0 * need / (w0 + root) : 0.0;
      axis = y0 + std::clamp(t, 0.0, h);
      break;
    }
    below += band;
    i = j;
  }
  double z = 0.0;
  for (const Trapezoid& t : traps) {
    if (t.y0 < axis) {
      z += WidthIntegral(t, t.y0, std::min(t.y1, axis), [axis](double y) { return axis - y; });
    }
    if (t.y1 > axis) {
      z += WidthIntegral(t, std::max(t.y0, axis), t.y1, [axis](double y) { return y - axis; });
    }
  }
  return z;
}

struct Extent {
  double xMin, xMax, yMin, yMax;
};

// The smallest rectangle holding every trapezoid of positive area.
Extent MaterialExtent(const std::vector<Trapezoid>& traps) {
  Extent e{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
           std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (const Trapezoid& t : traps) {
    if (!(Area(t) > 0.0)) continue;
    e.xMin = std::min({e.xMin, t.l0, t.l1});
    e.xMax = std::max({e.xMax, t.r0, t.r1});
    e.yMin = std::min(e.yMin, t.y0);
    e.yMax = std::max(e.yMax, t.y1);
  }
  return e;
}

// Finds the line ends that meet no other line end (an odd count at a point).
void CheckClosure(const std::vector<Line>& lines, ExactSection& s) {
  std::vector<std::pair<double, double>> ends;
  ends.reserve(2 * lines.size());
  for (const Line& l : lines) {
    ends.emplace_back(l.x1, l.y1);
    ends.emplace_back(l.x2, l.y2);
  }
  std::sort(ends.begin(), ends.end());
  std::vector<std::pair<double, double>> open;
  for (std::size_t i = 0; i < ends.size();) {
    std::size_t j = i;
    while (j < ends.size() && ends[j] == ends[i]) ++j;
    if ((j - i) % 2 == 1) open.push_back(ends[i]);
    i = j;
  }
  s.openEnds = static_cast<int>(open.size());
  if (open.empty()) return;
  s.status = ExactStatus::NotClosed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    for (const bool start : {true, false}) {
      const std::pair<double, double> p = start ? std::pair{l.x1, l.y1} : std::pair{l.x2, l.y2};
      if (std::binary_search(open.begin(), open.end(), p)) {
        s.openLine = static_cast<int>(i) + 1;
        s.openAtStart = start;
        s.openX = p.first;
        s.openY = p.second;
        return;
      }
    }
  }
}

double Clean(double value, double scale) {
  return std::fabs(value) <= kNoise * scale ? 0.0 : value;
}

void ComputeFigures(const std::vector<Line>& lines, ExactSection& s) {
  // Integrals about the middle of the outline keep their digits far from the origin.
  const double ox = 0.5 * (s.xMin + s.xMax), oy = 0.5 * (s.yMin + s.yMax);
  const std::vector<Trapezoid> traps = Trapezoids(Edges(lines, ox, oy, false));
  double area = 0.0, sx = 0.0, sy = 0.0;
  for (const Trapezoid& t : traps) {
    area += Area(t);
    sy += WidthIntegral(t, t.y0, t.y1, [](double y) { return y; });
    sx += Simpson(t.y0, t.y1, [&](double y) {
      const Span p = At(t, y);
      return (p.r * p.r - p.l * p.l) / 2.0;
    });
  }
  if (!std::isfinite(area)) {
    s.status = ExactStatus::OutOfRange;
    return;
  }
  const double width = s.xMax - s.xMin, height = s.yMax - s.yMin;
  if (!(area > 0.0) || area / width / height <= kNoise) {
    s.status = ExactStatus::NoArea;
    return;
  }
  const double xc = sx / area, yc = sy / area;  // from (ox, oy)
  double ix = 0.0, iy = 0.0, ixy = 0.0;
  for (const Trapezoid& t : traps) {
    ix += WidthIntegral(t, t.y0, t.y1, [yc](double y) { return (y - yc) * (y - yc); });
    iy += Simpson(t.y0, t.y1, [&](double y) {
      const Span p = At(t, y);
      const double r = p.r - xc, l = p.l - xc;
      return (r * r * r - l * l * l) / 3.0;
    });
    ixy += Simpson(t.y0, t.y1, [&](double y) {
      const Span p = At(t, y);
      const double r = p.r - xc, l = p.l - xc;
      return (y - yc) * (r * r - l * l) / 2.0;
    });
  }
  s.area = area;
  s.xcg = Clean(xc + ox, width);
  s.ycg = Clean(yc + oy, height);
  s.ix = ix;
  s.iy = iy;
  s.ixy = Clean(ixy, ix + iy);
  // The extreme fibres are those of the material: a line that encloses
  // nothing (of length 0, or drawn out and back) reaches no fibre.
  const Extent material = MaterialExtent(traps);
  s.cTop = yc - material.yMin;
  s.cBottom = material.yMax - yc;
  s.cLeft = xc - material.xMin;
  s.cRight = material.xMax - xc;
  s.sxTop = ix / s.cTop;
  s.sxBottom = ix / s.cBottom;
  s.syLeft = iy / s.cLeft;
  s.syRight = iy / s.cRight;
  s.rx = std::sqrt(ix / area);
  s.ry = std::sqrt(iy / area);

  const double mean = (ix + iy) / 2.0;
  const double radius = std::hypot((ix - iy) / 2.0, s.ixy);
  s.i1 = mean + radius;
  s.i2 = std::max(0.0, mean - radius);
  if (radius > kNoise * mean) {
    // y grows downward, so counterclockwise as drawn is the negative sense of
    // the axes; the moment about the axis at φ is IX cos²φ + IY sin²φ + IXY sin 2φ.
    s.angle = 0.5 * std::atan2(2.0 * s.ixy, ix - iy) * 180.0 / std::numbers::pi;
    if (s.angle <= -90.0) s.angle += 180.0;
  }

  double axis = 0.0;
  s.zx = PlasticModulus(traps, axis);
  s.yPlastic = Clean(axis + oy, height);
  s.zy = PlasticModulus(Trapezoids(Edges(lines, ox, oy, true)), axis);
  s.xPlastic = Clean(axis + ox, width);
  s.shapeX = s.zx / std::min(s.sxTop, s.sxBottom);
  s.shapeY = s.zy / std::min(s.syLeft, s.syRight);
  s.polar = ix + iy;

  for (int f = 0; f < kExactFigureCount; ++f) {
    if (!std::isfinite(FigureValue(s, static_cast<ExactFigure>(f)))) {
      s.status = ExactStatus::OutOfRange;
      return;
    }
  }
  s.status = ExactStatus::Closed;
}

struct FigureRow {
  const char* label;
  double ExactSection::*value;
};

// In ExactFigure order.
constexpr FigureRow kFigureRows[kExactFigureCount] = {
    {"AREA", &ExactSection::area},
    {"X loc. of CG", &ExactSection::xcg},
    {"Y loc. of CG", &ExactSection::ycg},
    {"IX", &ExactSection::ix},
    {"IY", &ExactSection::iy},
    {"IXY", &ExactSection::ixy},
    {"C, top", &ExactSection::cTop},
    {"C, bottom", &ExactSection::cBottom},
    {"C, left", &ExactSection::cLeft},
    {"C, right", &ExactSection::cRight},
    {"SX, top", &ExactSection::sxTop},
    {"SX, bottom", &ExactSection::sxBottom},
    {"SY, left", &ExactSection::syLeft},
    {"SY, right", &ExactSection::syRight},
    {"Rx", &ExactSection::rx},
    {"Ry", &ExactSection::ry},
    {"I1 (major)", &ExactSection::i1},
    {"I2 (minor)", &ExactSection::i2},
    {"Angle of I1 axis, degrees", &ExactSection::angle},
    {"ZX (plastic)", &ExactSection::zx},
    {"ZY (plastic)", &ExactSection::zy},
    {"ZX / SX", &ExactSection::shapeX},
    {"ZY / SY", &ExactSection::shapeY},
    {"IX + IY (polar)", &ExactSection::polar},
};

}  // namespace

ExactSection ComputeExactSection(const std::vector<Line>& lines) {
  ExactSection s;
  if (lines.empty()) return s;
  bool first = true;
  for (const Line& l : lines) {
    for (const double v : {l.x1, l.y1, l.x2, l.y2}) {
      if (!std::isfinite(v)) {
        s.status = ExactStatus::OutOfRange;
        return s;
      }
    }
    if (first) {
      s.xMin = s.xMax = l.x1;
      s.yMin = s.yMax = l.y1;
      first = false;
    }
    s.xMin = std::min({s.xMin, l.x1, l.x2});
    s.xMax = std::max({s.xMax, l.x1, l.x2});
    s.yMin = std::min({s.yMin, l.y1, l.y2});
    s.yMax = std::max({s.yMax, l.y1, l.y2});
  }
  if (!std::isfinite(s.xMax - s.xMin) || !std::isfinite(s.yMax - s.yMin)) {
    s.status = ExactStatus::OutOfRange;
    return s;
  }
  CheckClosure(lines, s);
  if (s.status == ExactStatus::NotClosed) return s;
  ComputeFigures(lines, s);
  return s;
}

std::string ShortNumber(double value) {
  std::string text = FormatSignificant(value);
  const std::size_t e = text.find('E');
  std::string exponent = e == std::string::npos ? "" : text.substr(e);
  text.resize(std::min(e, text.size()));
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text + exponent;
}

std::vector<Line> ToLines(const OutlineLine* lines, int count) {
  std::vector<Line> out;
  out.reserve(count > 0 ? count : 0);
  for (int i = 0; i < count; ++i)
    out.push_back({lines[i].X1, lines[i].Y1, lines[i].X2, lines[i].Y2});
  return out;
}

double FigureValue(const ExactSection& section, ExactFigure figure) {
  return section.*kFigureRows[static_cast<int>(figure)].value;
}

std::vector<ExactRow> FormatExactRows(const ExactSection& section) {
  std::vector<ExactRow> rows;
  rows.reserve(kExactFigureCount);
  const bool shown = section.status == ExactStatus::Closed;
  for (const FigureRow& row : kFigureRows) {
    rows.push_back({row.label, shown ? FormatSignificant(section.*row.value) : ""});
  }
  return rows;
}

std::string ExactNote(const ExactSection& section) {
  switch (section.status) {
    case ExactStatus::Closed:
      return "";
    case ExactStatus::NoLines:
      return "No lines yet: enter or draw a closed outline.";
    case ExactStatus::NotClosed:
      return "The outline is not closed: " + std::to_string(section.openEnds) +
             " line ends meet no other line end, the first at the " +
             (section.openAtStart ? "start" : "end") + " of line " +
             std::to_string(section.openLine) + ", (" + ShortNumber(section.openX) + ", " +
             ShortNumber(section.openY) + ").";
    case ExactStatus::NoArea:
      return "The outline encloses no area.";
    case ExactStatus::OutOfRange:
      return "The outline is too large for exact figures: a value leaves the number range.";
  }
  return "";
}

std::vector<std::string> ExactLines(const ExactSection& section) {
  if (section.status != ExactStatus::Closed) return {ExactNote(section)};
  std::vector<std::string> lines;
  for (const ExactRow& row : FormatExactRows(section))
    lines.push_back(row.label + " = " + row.value);
  return lines;
}

}  // namespace qrv
