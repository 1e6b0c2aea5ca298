#pragma once
// Exact area properties of a section outline drawn from straight lines, with
// the scan's rule of what is material: on every horizontal line, material lies
// between the first and second crossing of the outline, the third and fourth,
// and so on (the even-odd rule). Nested closed chains give holes; a chain
// with a slit works too. Between consecutive heights of the line ends (and of
// the points where lines cross) every crossing moves linearly with y, so the
// material is a set of trapezoids, whose moments are integrated exactly in
// double precision.
//
// Axes are the calculator's: x to the right, y downward, "Top" at y = 0.
// Coordinates carry no unit; areas come out in unit², first moments and
// section moduli in unit³, moments of inertia in unit⁴.

#include <string>
#include <string_view>
#include <vector>

#include "section_calc/section_scan.h"

namespace qrv {

// The heading of the exact figures where they follow the scan's results (the
// section report, the command line).
inline constexpr std::string_view kExactFiguresHeading = "EXACT FIGURES";

// One line of an outline, from (x1, y1) to (x2, y2).
struct Line {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

enum class ExactStatus {
  Closed,      // the figures hold
  NoLines,     // an empty outline
  NotClosed,   // some line end meets no other line end
  NoArea,      // closed, but it encloses no material
  OutOfRange,  // a coordinate or a figure beyond the double range
};

struct ExactSection {
  ExactStatus status = ExactStatus::NoLines;
  // NotClosed: how many line ends meet no other line end, and the first of
  // them in line order (line numbered from 1; its start or its end).
  int openEnds = 0;
  int openLine = 0;
  bool openAtStart = false;
  double openX = 0.0, openY = 0.0;

  // The outline's own extremes (every line end), also when not closed.
  double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;

  // Closed: the figures, about the centroidal axes parallel to X and Y.
  double area = 0.0;
  double xcg = 0.0, ycg = 0.0;
  double ix = 0.0, iy = 0.0;  // ∫(y - ycg)² dA, ∫(x - xcg)² dA
  double ixy = 0.0;           // ∫(x - xcg)(y - ycg) dA, y downward
  double cTop = 0.0, cBottom = 0.0, cLeft = 0.0, cRight = 0.0;  // centroid to the extremes
  double sxTop = 0.0, sxBottom = 0.0, syLeft = 0.0, syRight = 0.0;
  double rx = 0.0, ry = 0.0;
  // Principal moments (i1 ≥ i2) and the angle of i1's axis from the X axis,
  // in degrees (-90, 90], counterclockwise as drawn (from "Right" toward
  // "Top"). 0 when every axis is principal (a circle, a square).
  double i1 = 0.0, i2 = 0.0, angle = 0.0;
  // Plastic section moduli about the horizontal and the vertical axis that
  // halve the area: ∫|y - yPlastic| dA and ∫|x - xPlastic| dA.
  double zx = 0.0, zy = 0.0;
  double xPlastic = 0.0, yPlastic = 0.0;
  // Shape factors ZX / SX and ZY / SY, with the smaller elastic modulus (to
  // the farther extreme fibre).
  double shapeX = 0.0, shapeY = 0.0;
  double polar = 0.0;  // IX + IY
};

// All figures of an outline. Cost: O(n log n) for n lines plus, on each
// band between two heights, a sort of the lines crossing it; lines that
// cross one another inside a band add the band's pairs.
ExactSection ComputeExactSection(const std::vector<Line>& lines);

// Six significant digits without trailing zeros, for numbers in notes: "0", "10", "2.5",
// "1.25E+09".
std::string ShortNumber(double value);

// The calculator's outline lines[0 .. count-1].
std::vector<Line> ToLines(const OutlineLine* lines, int count);

// The figures in the order they are shown; FormatExactRows gives one row for each.
enum class ExactFigure {
  Area,
  Xcg,
  Ycg,
  IX,
  IY,
  IXY,
  CTop,
  CBottom,
  CLeft,
  CRight,
  SXTop,
  SXBottom,
  SYLeft,
  SYRight,
  Rx,
  Ry,
  I1,
  I2,
  Angle,
  ZX,
  ZY,
  ShapeX,
  ShapeY,
  Polar,
};
inline constexpr int kExactFigureCount = static_cast<int>(ExactFigure::Polar) + 1;

double FigureValue(const ExactSection& section, ExactFigure figure);

struct ExactRow {
  std::string label;  // "AREA", "IX", "C, top" …
  std::string value;  // six significant digits; empty unless the status is Closed
};

// One row per ExactFigure, in its order.
std::vector<ExactRow> FormatExactRows(const ExactSection& section);

// What keeps the figures from showing ("" when Closed).
std::string ExactNote(const ExactSection& section);

// The exact figures as printed: "AREA = 24.0000" and so on, or the note.
std::vector<std::string> ExactLines(const ExactSection& section);

}  // namespace qrv
