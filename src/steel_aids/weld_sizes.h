#pragma once
// Minimum fillet weld sizes: the minimum leg size for the thickness of the
// thicker part joined, picked with one of four thickness-range buttons.

#include <string>
#include <vector>

#include "common/drawing.h"
#include "common/face.h"

namespace qrv {

inline constexpr int kWeldRowCount = 4;

class WeldSizes {
 public:
  // Caption of the button of row 1 to 4 (the thickness range, inches).
  static std::string Caption(int row);
  // What the window and the command line show: "thickness" (the marked
  // row's range, the caption of the buttons' panel) and "legSize".
  static const std::vector<FaceValue<WeldSizes>>& Face();

  // Window load: shows row 1, as if its button had been pressed.
  void Load();

  // Shows the minimum leg size of row 1 to 4 and marks its button red, the
  // others blue. Any other row changes nothing.
  void ShowWeldSize(int row);

  const std::string& legSize() const { return legSize_; }
  // The thickness range of the marked row; empty before the first ShowWeldSize.
  std::string thicknessRange() const { return Caption(markedRow_); }
  // Caption colour of the button of row 1 to 4.
  Rgb captionColour(int row) const;
  // The row whose button is marked; 0 before the first ShowWeldSize.
  int markedRow() const { return markedRow_; }

 private:
  std::string legSize_;
  int markedRow_ = 0;
};

}  // namespace qrv
