// What the section property calculator shows, for its window and the command line.

#include "section_calc/section_calc.h"

namespace qrv {

const std::vector<FaceValue<SectionCalc>>& SectionCalc::Face() {
  // Coordinates carry no unit, so no box names one.
  static const std::vector<FaceValue<SectionCalc>> rows = {
      {"limit", "X Max and Y Max", "", [](const SectionCalc& m) { return m.limitText(); }},
      {"x1", " X1", "", [](const SectionCalc& m) { return m.x1Text(); }},
      {"y1", "Y1", "", [](const SectionCalc& m) { return m.y1Text(); }},
      {"x2", "X2", "", [](const SectionCalc& m) { return m.x2Text(); }},
      {"y2", "Y2", "", [](const SectionCalc& m) { return m.y2Text(); }},
      {"iterations", "Iterations", "", [](const SectionCalc& m) { return m.iterationsText(); }},
      {"x", "  X", "", [](const SectionCalc& m) { return m.xReadout(); }},
      {"y", " Y", "", [](const SectionCalc& m) { return m.yReadout(); }},
  };
  return rows;
}

const std::vector<FaceList<SectionCalc>>& SectionCalc::ListFace() {
  static const std::vector<FaceList<SectionCalc>> rows = {
      {"lines", "Lines", [](const SectionCalc& m) -> const ListState& { return m.lineList(); }},
      {"results", "Results",
       [](const SectionCalc& m) -> const ListState& { return m.resultsList(); }},
  };
  return rows;
}

}  // namespace qrv
