#include "steel_aids/weld_sizes.h"

namespace qrv {
namespace {

struct WeldRow {
  const char* thickness;  // of the thicker part joined, inches
  const char* legSize;    // minimum leg size, inches
};

constexpr WeldRow kWeldRows[kWeldRowCount] = {
    {"To 1/4", "1/8"},
    {"Over 1/4 to 1/2", "3/16"},
    {"Over 1/2 to 3/4", "1/4"},
    {"Over 3/4", "5/16"},
};

bool IsRow(int row) { return row >= 1 && row <= kWeldRowCount; }

}  // namespace

std::string WeldSizes::Caption(int row) { return IsRow(row) ? kWeldRows[row - 1].thickness : ""; }

const std::vector<FaceValue<WeldSizes>>& WeldSizes::Face() {
  static const std::vector<FaceValue<WeldSizes>> rows = {
      {"thickness", "Material Thickness of Thicker Part Joined", "in",
       [](const WeldSizes& m) { return m.thicknessRange(); }},
      {"legSize", "Min. Leg Size of Fillet Weld", "in",
       [](const WeldSizes& m) { return m.legSize(); }},
  };
  return rows;
}

void WeldSizes::Load() { ShowWeldSize(1); }

void WeldSizes::ShowWeldSize(int row) {
  if (!IsRow(row)) return;
  legSize_ = kWeldRows[row - 1].legSize;
  markedRow_ = row;
}

Rgb WeldSizes::captionColour(int row) const { return row == markedRow_ ? kRed : kBlue; }

}  // namespace qrv
