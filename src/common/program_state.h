#pragma once
// Program-wide state: created once in main() and handed to the windows that need it.

#include <string>

#include "common/services.h"

namespace qrv {

// Section values of the shape last shown in the steel shape browser.
struct ShapeValues {
  float ix = 0.0f;
  float iy = 0.0f;
  float area = 0.0f;
};

struct ProgramState {
  PrinterFont printerFont;
  ShapeValues selectedShape;  // SelectedShape
  bool shapeReady = false;    // set by the browser's DONE button
  // The shape data folder given on the command line (--data FOLDER), ending
  // with "/"; empty when none was given. It comes before every other folder.
  std::string dataFolderOption;
};

}  // namespace qrv
