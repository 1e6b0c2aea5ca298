#pragma once
// Fundamental natural frequency of a beam under its own uniform weight and
// concentrated weights, for five support cases; runs are combined by
// Dunkerley's method, 1 / f^2 = sum of 1 / fi^2. Units: lb, in, ft, psi; Hz.

#include <array>
#include <string>
#include <vector>

#include "common/drawing.h"
#include "common/face.h"
#include "common/list_state.h"
#include "common/program_state.h"
#include "common/refusal.h"
#include "common/services.h"

namespace qrv {

// Pi as the tool is designed to take it, to six digits: its worked
// frequencies depend on it. It is 2.65e-6 below the exact value,
// std::numbers::pi, which the exact section figures use.
inline constexpr double kDesignedPi = 3.14159;
inline constexpr double kGravity = 386.4;  // in/s^2

inline constexpr int kMaxMasses = 100;
inline constexpr int kMaxCombinationEntries = 100;

// Support cases, numbered as the case buttons.
enum BeamCaseNumber {
  kSimplySupported = 1,
  kFixedBothEnds = 2,
  kFixedPinned = 3,
  kCantilever = 4,
  kContinuousSpans = 5,
};

struct ConcentratedMass {
  double weight = 0.0;     // W, lb
  double location = 0.0;   // a, inches from the left end
  double stiffness = 0.0;  // K, lb/in: the beam's point-load stiffness at a
  double frequency = 0.0;  // f, Hz: the mass alone on that stiffness
};

// Beam stiffness (lb/in) under a point load at `a` inches on a beam of `L`
// inches, for cases 1 to 4. Raises Overflow where the result is not finite.
double PointStiffness(int beamCase, double E, double I, double L, double a);

// Circular frequency (rad/s) of the beam under its uniform mass `mu` (lb s^2/in
// per inch) alone, for cases 1 to 5. Raises on a non-finite result.
double UniformBeamOmega(int beamCase, double E, double I, double L, double mu);

// A small picture of a support case for its button, in a 100 x 100 square.
Drawing CasePicture(int beamCase);

class NaturalFrequency {
 public:
  NaturalFrequency(Services& services, ProgramState& state);

  // The window's boxes: "uniformWeight", "youngsModulus", "momentOfInertia",
  // "totalLength", and of the mass panel "massNumber", "distanceFromLeft" and
  // "massWeight".
  static const std::vector<FaceValue<NaturalFrequency>>& Face();
  // Its lists: "materials", "combinationList" and "results".
  static const std::vector<FaceList<NaturalFrequency>>& ListFace();

  // Events. One that meets an input it cannot take shows why and returns it.
  void Load();
  void Activate();  // window activation: takes over a shape handed over by the browser
  void SelectCase(int beamCase);
  void ClickMaterial(int row);
  void SelectAxis(bool strong);  // "Strong" / "Weak"
  Refusal ChangeUniformWeight(const std::string& text);
  void ChangeYoungsModulus(const std::string& text) { youngsModulusText_ = text; }
  void ChangeInertia(const std::string& text) { inertiaText_ = text; }
  Refusal ChangeLength(const std::string& text);
  void ChangeDistance(const std::string& text) { distanceText_ = text; }
  void ChangeWeight(const std::string& text) { weightText_ = text; }
  Refusal EnterMass();
  void PreviousMass();  // "<"
  Refusal NextMass();   // ">"
  void ClearAll();
  Refusal RunSpecificFrequency();
  Refusal AddToCombinationList();
  Refusal RunSystemFrequency();
  Refusal DeleteCombinationEntry(int row);  // double click on a row; -1: none under the pointer
  // Puts a frequency (Hz) found elsewhere into the combination list, as
  // AddToCombinationList puts the result of a run there.
  Refusal AddCombinationEntry(double frequency);

  // Named routines.
  void ImportShapeValues();
  Refusal DrawBeamSketch();
  // Reads the beam's boxes; refused when one cannot be read or I, E or L is not above 0.
  Refusal ReadBeamInputs();

  // What the window shows.
  int beamCase() const { return beamCase_; }
  const ListState& materials() const { return materials_; }
  const std::string& uniformWeightText() const { return uniformWeightText_; }
  const std::string& youngsModulusText() const { return youngsModulusText_; }
  const std::string& inertiaText() const { return inertiaText_; }
  const std::string& lengthText() const { return lengthText_; }
  const std::string& distanceText() const { return distanceText_; }
  const std::string& weightText() const { return weightText_; }
  std::string massNumberText() const { return std::to_string(massNumber_); }
  bool massPanelVisible() const { return massPanelVisible_; }
  bool strongAxis() const { return strongAxis_; }
  const ListState& combinationList() const { return combinationList_; }
  const ListState& results() const { return results_; }
  const Drawing& sketch() const { return sketch_; }

  // State behind the display.
  const ConcentratedMass& mass(int k) const { return masses_.at(k); }
  double combinationEntry(int slot) const { return combination_.at(slot); }
  double materialDensity() const { return materialDensity_; }
  double length() const { return L_; }

 private:
  int MassCount() const;
  Refusal MassesFitTheBeam(int massCount);
  void ShowMass(int k);
  void ClearMasses();
  void FinishRun();

  Services& services_;
  ProgramState& state_;

  int beamCase_ = kSimplySupported;
  ListState materials_;
  double materialDensity_ = 0.283;
  bool strongAxis_ = true;
  std::string uniformWeightText_, youngsModulusText_, inertiaText_, lengthText_;
  std::string distanceText_, weightText_;
  int massNumber_ = 1;
  bool massPanelVisible_ = true;

  // Beam inputs as read at the start of a run; L also follows the length field.
  double w_ = 0.0, E_ = 0.0, I_ = 0.0, L_ = 0.0;
  double beamFrequency_ = 0.0;

  std::array<ConcentratedMass, kMaxMasses + 1> masses_{};  // slot k = mass k; slot 0 unused
  // Slot r + 1 holds list row r; a run stores its result just after the last
  // row, so slot 101 takes the result of a run made with a full list.
  std::array<double, kMaxCombinationEntries + 2> combination_{};
  ListState combinationList_;
  ListState results_;
  Drawing sketch_;
};

}  // namespace qrv
