#include "steel_aids/k_values.h"

#include <span>

namespace qrv {
namespace {

enum PrimitiveKind { Line, Rect, Circle };

// One drawing primitive in drawing units: a line from (x1, y1) to (x2, y2), a
// rectangle with opposite corners (x1, y1) and (x2, y2), or a circle with
// centre (x1, y1) and radius x2 (y2 unused).
struct Primitive {
  PrimitiveKind kind;
  short x1, y1, x2, y2;
  Rgb colour;
};

constexpr Primitive kCase1[] = {
    {Line, 277, 2212, 677, 2212, kBlack}, {Line, 462, 2212, 462, 212, kBlack},
    {Line, 323, 212, 615, 212, kBlack},   {Line, 308, 2212, 400, 2333, kBlack},
    {Line, 446, 2212, 538, 2348, kBlack}, {Line, 585, 2212, 677, 2318, kBlack},
    {Line, 369, 212, 292, 61, kBlack},    {Line, 477, 212, 385, 61, kBlack},
    {Line, 585, 212, 492, 61, kBlack},    {Line, 462, 212, 462, 303, kRed},
    {Line, 462, 303, 415, 500, kRed},     {Line, 400, 561, 354, 788, kRed},
    {Line, 323, 894, 308, 1106, kRed},    {Line, 462, 2212, 462, 2121, kRed},
    {Line, 462, 2121, 415, 1939, kRed},   {Line, 385, 1818, 338, 1621, kRed},
    {Line, 323, 1485, 292, 1242, kRed},
};

constexpr Primitive kCase2[] = {
    {Line, 277, 2212, 677, 2212, kBlack}, {Line, 462, 2212, 462, 212, kBlack},
    {Line, 308, 2212, 400, 2333, kBlack}, {Line, 446, 2212, 538, 2348, kBlack},
    {Line, 585, 2212, 677, 2318, kBlack}, {Line, 462, 212, 477, 212, kBlack},
    {Line, 492, 182, 585, 76, kBlack},    {Line, 585, 76, 354, 76, kBlack},
    {Line, 354, 76, 477, 212, kBlack},    {Circle, 477, 197, 45, 0, kBlack},
    {Line, 415, 273, 369, 364, kRed},     {Line, 354, 424, 292, 591, kRed},
    {Line, 277, 682, 262, 848, kRed},     {Line, 292, 1000, 338, 1182, kRed},
    {Line, 369, 1333, 415, 1545, kRed},   {Line, 431, 1712, 446, 1985, kRed},
};

constexpr Primitive kCase3[] = {
    {Line, 277, 2212, 677, 2212, kBlack}, {Line, 462, 2212, 462, 212, kBlack},
    {Line, 308, 2212, 400, 2333, kBlack}, {Line, 446, 2212, 538, 2348, kBlack},
    {Line, 585, 2212, 677, 2318, kBlack}, {Line, 462, 212, 477, 212, kBlack},
    {Rect, 354, 91, 538, 182, kBlack},    {Rect, 646, 91, 800, 182, kRed},
    {Line, 738, 182, 738, 273, kRed},     {Line, 738, 333, 708, 439, kRed},
    {Line, 677, 515, 631, 697, kRed},     {Line, 600, 803, 538, 1045, kRed},
    {Line, 538, 1167, 508, 1455, kRed},   {Line, 508, 1606, 477, 1848, kRed},
};

constexpr Primitive kCase4[] = {
    {Line, 462, 2212, 462, 212, kBlack},  {Line, 462, 212, 477, 212, kBlack},
    {Line, 462, 2212, 354, 2333, kBlack}, {Line, 354, 2333, 569, 2333, kBlack},
    {Line, 569, 2333, 462, 2212, kBlack}, {Line, 385, 2333, 338, 2439, kBlack},
    {Line, 492, 2333, 431, 2439, kBlack}, {Line, 554, 2333, 508, 2439, kBlack},
    {Circle, 462, 2212, 55, 0, kBlack},   {Line, 462, 212, 554, 91, kBlack},
    {Line, 554, 91, 369, 91, kBlack},     {Line, 369, 91, 462, 212, kBlack},
    {Circle, 477, 197, 49, 0, kBlack},    {Line, 462, 258, 354, 379, kRed},
    {Line, 323, 439, 231, 591, kRed},     {Line, 215, 682, 185, 879, kRed},
    {Line, 446, 2167, 338, 2015, kRed},   {Line, 323, 1970, 262, 1818, kRed},
    {Line, 215, 1682, 154, 1455, kRed},   {Line, 138, 1318, 138, 1045, kRed},
};

constexpr Primitive kCase5[] = {
    {Line, 462, 2212, 462, 212, kBlack},  {Line, 462, 212, 477, 212, kBlack},
    {Line, 354, 2212, 585, 2212, kBlack}, {Line, 369, 2212, 431, 2318, kBlack},
    {Line, 477, 2212, 523, 2318, kBlack}, {Line, 538, 2212, 615, 2318, kBlack},
    {Circle, 462, 212, 48, 0, kBlack},    {Circle, 846, 197, 46, 0, kRed},
    {Line, 462, 2152, 462, 2061, kRed},   {Line, 462, 2000, 492, 1758, kRed},
    {Line, 508, 1697, 538, 1455, kRed},   {Line, 846, 227, 769, 409, kRed},
    {Line, 723, 485, 662, 712, kRed},     {Line, 646, 788, 600, 1030, kRed},
    {Line, 600, 1091, 554, 1364, kRed},
};

constexpr Primitive kCase6[] = {
    {Line, 462, 2212, 462, 212, kBlack},  {Line, 462, 212, 477, 212, kBlack},
    {Line, 462, 2227, 385, 2379, kBlack}, {Line, 385, 2379, 523, 2379, kBlack},
    {Line, 523, 2379, 446, 2242, kBlack}, {Line, 400, 2379, 338, 2485, kBlack},
    {Line, 446, 2379, 431, 2470, kBlack}, {Line, 508, 2379, 492, 2470, kBlack},
    {Circle, 462, 2273, 45, 0, kBlack},   {Rect, 338, 121, 569, 212, kBlack},
    {Rect, 692, 121, 923, 212, kRed},     {Line, 815, 212, 815, 348, kRed},
    {Line, 815, 439, 800, 652, kRed},     {Line, 800, 742, 754, 1045, kRed},
    {Line, 477, 2227, 600, 2091, kRed},   {Line, 631, 2015, 692, 1773, kRed},
    {Line, 769, 1106, 754, 1333, kRed},   {Line, 754, 1439, 708, 1682, kRed},
};

struct KCase {
  std::span<const Primitive> primitives;
  const char* theoretical;
  const char* recommended;
  const char* sketch;
};

constexpr KCase kCases[kKCaseCount] = {
    {kCase1, ".5", ".65",
     "Fixed base and fixed top (hatched supports); buckled shape in double curvature"},
    {kCase2, ".7", ".8", "Fixed base (hatched); pinned top (triangle with a small circle)"},
    {kCase3, "1.0", "1.2",
     "Fixed base (hatched); top block that slides sideways, shown again displaced in red"},
    {kCase4, "1.0", "1.0",
     "Pinned at both ends (triangles with circles); buckled shape bowed to the left"},
    {kCase5, "2.0", "2.1", "Fixed base (hatched); free top, shown again displaced in red"},
    {kCase6, "2.0", "2.0",
     "Pinned base; top block that slides sideways, shown again displaced in red"},
};

constexpr UserScale kSketchScale{0.0, 0.0, 1000.0, 2500.0};

bool IsCase(int n) { return n >= 1 && n <= kKCaseCount; }

}  // namespace

const std::vector<FaceValue<KValues>>& KValues::Face() {
  static const std::vector<FaceValue<KValues>> rows = {
      {"case", "Case", "", [](const KValues& m) { return m.caseNumber(); }},
      {"theoreticalK", "Theoretical K", "", [](const KValues& m) { return m.theoreticalK(); }},
      {"recommendedK", "Recommended K", "", [](const KValues& m) { return m.recommendedK(); }},
  };
  return rows;
}

void KValues::Load() { ShowKCase(1); }

void KValues::ShowKCase(int n) {
  if (!IsCase(n)) return;
  const KCase& kCase = kCases[n - 1];
  sketch_.Clear();
  sketch_.SetScale(kSketchScale);
  for (const Primitive& p : kCase.primitives) {
    switch (p.kind) {
      case Line:
        sketch_.Line(p.x1, p.y1, p.x2, p.y2, p.colour);
        break;
      case Rect:
        sketch_.Rect(p.x1, p.y1, p.x2, p.y2, p.colour);
        break;
      case Circle:
        sketch_.Circle(p.x1, p.y1, p.x2, p.colour);
        break;
    }
  }
  shownCase_ = n;
  caseNumber_ = std::to_string(n);
  theoreticalK_ = kCase.theoretical;
  recommendedK_ = kCase.recommended;
  sketchDescription_ = kCase.sketch;
}

std::string KValues::SketchDescription(int n) { return IsCase(n) ? kCases[n - 1].sketch : ""; }

}  // namespace qrv
