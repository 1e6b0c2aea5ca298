#pragma once
// Slenderness K values: six idealised end conditions of a compression member,
// each with a sketch of the column, its supports and its buckled shape, and the
// theoretical and recommended effective length factors K.

#include <string>
#include <vector>

#include "common/drawing.h"
#include "common/face.h"

namespace qrv {

inline constexpr int kKCaseCount = 6;

class KValues {
 public:
  // What the window and the command line show: "case" (the case on display,
  // the caption of the case buttons' panel), "theoreticalK" and "recommendedK".
  static const std::vector<FaceValue<KValues>>& Face();

  // Window load: shows case 1.
  void Load();

  // Redraws the sketch of case n (1 to 6) and sets the case number and the two
  // K texts. Any other n changes nothing.
  void ShowKCase(int n);

  // The case on display (1 to 6); 0 before Load.
  int shownCase() const { return shownCase_; }
  // Sketch in drawing units: 1000 wide, 2500 high, origin top left, y down.
  const Drawing& sketch() const { return sketch_; }
  const std::string& caseNumber() const { return caseNumber_; }
  const std::string& theoreticalK() const { return theoreticalK_; }
  const std::string& recommendedK() const { return recommendedK_; }
  // What the sketch of the case on display depicts, in words.
  const std::string& sketchDescription() const { return sketchDescription_; }

  // What the sketch of case n (1 to 6) depicts; empty for any other n.
  static std::string SketchDescription(int n);

 private:
  Drawing sketch_;
  int shownCase_ = 0;
  std::string caseNumber_, theoreticalK_, recommendedK_, sketchDescription_;
};

}  // namespace qrv
