#include "frequency/natural_frequency.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "common/number_entry.h"
#include "common/number_text.h"
#include "common/refused_step.h"
#include "common/run_time_error.h"

namespace qrv {
namespace {

struct Material {
  const char* name;
  const char* youngsModulus;  // psi, as the field shows it
  double density;             // lb/in^3
};

constexpr Material kMaterials[] = {
    {"Carbon Steel", "30000000", 0.283}, {"Stainless Steel", "28000000", 0.284},
    {"Cast Iron", "26400000", 0.266},    {"Aluminum", "10000000", 0.098},
    {"Copper", "17000000", 0.323},       {"Douglas Fir", "1700000", 0.02},
    {"Red Oak", "1800000", 0.025},       {"Glass", "10000000", 0.15},
    {"Concrete", "2000000", 0.087},
};

constexpr Rgb kMagenta{255, 0, 255};

constexpr const char* kNeedInertia = "YOU NEED A VALUE FOR MOMENT OF INERTIA";
constexpr const char* kNeedModulus = "YOU NEED A VALUE FOR YOUNGS MODULUS";
constexpr const char* kNeedLength = "YOU NEED A VALUE FOR LENGTH";
constexpr const char* kMissingLocation = "YOUR ARE MISSING A MASS LOCATION VALUE";
constexpr const char* kNothingToRun = "ENTER A UNIFORM WEIGHT OR A CONCENTRATED WEIGHT";
constexpr const char* kEnterLength = "ENTER A VALUE FOR L";
constexpr const char* kOffTheBeam = "Your mass is off the beam !";
constexpr const char* kOnASupport = "Your mass is on a support !";
constexpr const char* kOnTheRightSupport = "YOUR MASS IS ON A SUPPORT";
constexpr const char* kNegativeWeight = "THE WEIGHT OF A MASS CANNOT BE NEGATIVE";
constexpr const char* kTooManyMasses = "NO MORE THAN 100 MASSES CAN BE ENTERED";
constexpr const char* kListFull = "NO MORE THAN 100 ENTRIES FIT IN THE COMBINATION LIST";
constexpr const char* kNoRowToDelete = "DOUBLE CLICK THE ENTRY YOU WANT TO DELETE";

double Square(double x) { return x * x; }
double Cube(double x) { return x * x * x; }

// (1 / f)^2 of one frequency of a Dunkerley sum.
double InverseSquare(double frequency) { return Finite(Square(Divide(1.0, frequency))); }

// Draws a picture the way a picture box does: one current pen for every line.
class Pen {
 public:
  explicit Pen(Drawing& drawing) : drawing_(drawing) {}
  void Width(int width) { width_ = width; }
  void Line(double x1, double y1, double x2, double y2, Rgb colour) {
    drawing_.Line(x1, y1, x2, y2, colour, width_);
  }
  // Lines joining the points in turn.
  void Path(std::initializer_list<std::pair<double, double>> points, Rgb colour) {
    const auto* from = points.begin();
    for (const auto* to = from + 1; to != points.end(); from = to++) {
      Line(from->first, from->second, to->first, to->second, colour);
    }
  }
  void Rect(double x1, double y1, double x2, double y2, Rgb colour) {
    drawing_.Rect(x1, y1, x2, y2, colour, width_);
  }
  // A rectangle outline with vertical ticks from `top` down to `bottom`.
  void Load(double x1, double top, double x2, double bottom, std::initializer_list<double> ticks,
            double lastTick, double lastBottom) {
    Rect(x1, top, x2, bottom, kMagenta);
    for (double x : ticks) Line(x, top, x, bottom, kMagenta);
    Line(lastTick, top, lastTick, lastBottom, kMagenta);
  }
  void Circle(double cx, double cy, double radius, Rgb colour) {
    drawing_.Circle(cx, cy, radius, colour, width_);
  }

 private:
  Drawing& drawing_;
  int width_ = 1;
};

}  // namespace

double PointStiffness(int beamCase, double E, double I, double L, double a) {
  const double b = L - a;
  switch (beamCase) {
    case kSimplySupported:
      return Divide(Finite(3.0 * E * I * L), Finite(Square(a) * Square(b)));
    case kFixedBothEnds:
      return Divide(Finite(3.0 * E * I * Cube(L)), Finite(Cube(a) * Cube(b)));
    case kFixedPinned:
      // Fixed at a = 0, pinned at a = L: the propped cantilever's deflection
      // under the load is P a^3 b^2 (3 L + b) / (12 E I L^3).
      return Divide(Finite(12.0 * E * I * Cube(L)), Finite(Cube(a) * Square(b) * (3.0 * L + b)));
    case kCantilever:
      return Divide(Finite(3.0 * E * I), Finite(Cube(a)));
    default:
      throw RunTimeError(ErrorCode::SubscriptOutOfRange);
  }
}

double UniformBeamOmega(int beamCase, double E, double I, double L, double mu) {
  const double root = std::sqrt(Divide(Finite(E * I), mu));
  const double pi2 = kDesignedPi * kDesignedPi;
  switch (beamCase) {
    case kSimplySupported:
      return Finite(Divide(pi2, Finite(L * L)) * root);
    case kFixedBothEnds:
      return Finite(Divide(pi2 * 1.5 * 1.5, Finite(L * L)) * root);
    case kFixedPinned:
      return Finite(Divide(pi2 * 1.25 * 1.25, Finite(L * L)) * root);
    case kCantilever:
      return Finite(Divide(Square(kDesignedPi * 0.597), Finite(L * L)) * root);
    case kContinuousSpans:
      return std::sqrt(Divide(Finite(E * I * pi2 * pi2), Finite(mu * Finite(Square(L * L)))));
    default:
      throw RunTimeError(ErrorCode::SubscriptOutOfRange);
  }
}

Drawing CasePicture(int beamCase) {
  Drawing picture;
  picture.SetScale({0, 0, 100, 100});
  Pen pen(picture);
  const auto pin = [&](double x) { pen.Path({{x, 52}, {x - 8, 66}, {x + 8, 66}, {x, 52}}, kRed); };
  const auto wall = [&](double x, double toward) {
    pen.Line(x, 32, x, 68, kRed);
    for (double y : {32.0, 42.0, 52.0, 62.0}) pen.Line(x, y, toward, y + 8, kRed);
  };
  pen.Width(2);
  if (beamCase == kContinuousSpans) {
    pen.Line(8, 50, 92, 50, kBlue);
    pen.Width(1);
    for (double x : {8.0, 50.0, 92.0}) pin(x);
    pen.Rect(8, 36, 92, 44, kMagenta);
    return picture;
  }
  pen.Line(12, 50, 88, 50, kBlue);
  pen.Width(1);
  if (beamCase == kSimplySupported) pin(14);
  if (beamCase == kSimplySupported || beamCase == kFixedPinned) pin(86);
  if (beamCase != kSimplySupported) wall(12, 4);
  if (beamCase == kFixedBothEnds) wall(88, 96);
  pen.Rect(12, 34, 88, 42, kMagenta);
  pen.Width(2);
  pen.Circle(62, 50, 6, kGreen);
  return picture;
}

NaturalFrequency::NaturalFrequency(Services& services, ProgramState& state)
    : services_(services), state_(state) {}

const std::vector<FaceValue<NaturalFrequency>>& NaturalFrequency::Face() {
  using M = NaturalFrequency;
  static const std::vector<FaceValue<NaturalFrequency>> rows = {
      {"uniformWeight", "Uniform weight (lbs/ft)", "",
       [](const M& m) { return m.uniformWeightText(); }},
      {"youngsModulus", "Youngs Modulus (psi)", "",
       [](const M& m) { return m.youngsModulusText(); }},
      {"momentOfInertia", "Moment of Inertia (in^4)", "",
       [](const M& m) { return m.inertiaText(); }},
      {"totalLength", "Total Length (ft)", "", [](const M& m) { return m.lengthText(); }},
      {"massNumber", "Mass number", "", [](const M& m) { return m.massNumberText(); }},
      {"distanceFromLeft", "Distance from left (ft)", "",
       [](const M& m) { return m.distanceText(); }},
      {"massWeight", "Weight (lbs)", "", [](const M& m) { return m.weightText(); }},
  };
  return rows;
}

const std::vector<FaceList<NaturalFrequency>>& NaturalFrequency::ListFace() {
  using M = NaturalFrequency;
  static const std::vector<FaceList<NaturalFrequency>> rows = {
      {"materials", "Material", [](const M& m) -> const ListState& { return m.materials(); }},
      {"combinationList", "Comb. List for System Freq. (dbl click to delete)",
       [](const M& m) -> const ListState& { return m.combinationList(); }},
      {"results", "Results", [](const M& m) -> const ListState& { return m.results(); }},
  };
  return rows;
}

void NaturalFrequency::Load() {
  materials_.Clear();
  for (const Material& m : kMaterials) materials_.Add(m.name);
  state_.shapeReady = false;
  youngsModulusText_ = "30000000";
  materialDensity_ = 0.283;
  beamCase_ = kSimplySupported;
  static_cast<void>(DrawBeamSketch());
  state_.printerFont.size = 12;
}

void NaturalFrequency::Activate() {
  if (state_.shapeReady) ImportShapeValues();
}

void NaturalFrequency::SelectCase(int beamCase) {
  if (beamCase < kSimplySupported || beamCase > kContinuousSpans) return;
  if (beamCase == kContinuousSpans) {
    // The continuous beam carries its uniform mass only.
    ClearMasses();
  }
  beamCase_ = beamCase;
  static_cast<void>(DrawBeamSketch());
  massPanelVisible_ = beamCase != kContinuousSpans;
}

void NaturalFrequency::ClickMaterial(int row) {
  if (row < 0 || row >= materials_.count()) return;
  materials_.selected = row;
  youngsModulusText_ = kMaterials[row].youngsModulus;
  materialDensity_ = kMaterials[row].density;
  ImportShapeValues();
}

void NaturalFrequency::SelectAxis(bool strong) {
  strongAxis_ = strong;
  ImportShapeValues();
}

void NaturalFrequency::ImportShapeValues() {
  // Without a shape (nothing selected in the browser, or its blank entry) the
  // fields keep what the user typed.
  const ShapeValues& shape = state_.selectedShape;
  if (shape.ix != 0.0f || shape.iy != 0.0f || shape.area != 0.0f) {
    inertiaText_ = strongAxis_ ? FormatFixed(shape.ix, 3) : FormatFixed(shape.iy, 2);
    static_cast<void>(ChangeUniformWeight(
        FormatFixed(static_cast<double>(shape.area) * 12.0 * materialDensity_, 3)));
  }
  state_.shapeReady = false;
}

Refusal NaturalFrequency::ChangeUniformWeight(const std::string& text) {
  uniformWeightText_ = text;
  return DrawBeamSketch();
}

Refusal NaturalFrequency::ChangeLength(const std::string& text) {
  lengthText_ = text;
  Refusal refused = RefusedStep(services_, [&] { L_ = Finite(LeadingNumber(text) * 12.0); });
  if (refused) L_ = 0.0;
  return refused;
}

int NaturalFrequency::MassCount() const {
  int count = 0;
  while (count < kMaxMasses && masses_[count + 1].weight != 0.0) ++count;
  return count;
}

Refusal NaturalFrequency::EnterMass() {
  if (beamCase_ == kContinuousSpans) return {};  // the mass panel is hidden
  if (L_ <= 0.0) return Refuse(services_, kEnterLength);
  double distance = 0.0;
  if (Refusal refused = RefusedStep(services_, [&] { distance = LeadingNumber(distanceText_); })) {
    return refused;
  }
  const double d = distance * 12.0;
  if (d > L_ || d < 0.0) return Refuse(services_, kOffTheBeam);
  if (distance == 0.0) return Refuse(services_, kOnASupport);
  double weight = 0.0;
  if (Refusal refused = RefusedStep(services_, [&] { weight = LeadingNumber(weightText_); })) {
    return refused;
  }
  if (weight < 0.0) return Refuse(services_, kNegativeWeight);
  ConcentratedMass& mass = masses_[massNumber_];
  mass.weight = weight;
  mass.location = d;
  Refusals refusals;
  if (mass.location == L_ && beamCase_ != kCantilever) {
    refusals.Add(Refuse(services_, kOnTheRightSupport));
    mass.location = 0.0;
    distanceText_ = "0";
  }
  refusals.Add(DrawBeamSketch());
  return refusals.result();
}

void NaturalFrequency::ShowMass(int k) {
  massNumber_ = k;
  distanceText_ = FormatFixed(masses_[k].location / 12.0, 2);
  weightText_ = FormatFixed(masses_[k].weight, 2);
}

void NaturalFrequency::PreviousMass() { ShowMass(std::max(1, massNumber_ - 1)); }

Refusal NaturalFrequency::NextMass() {
  if (masses_[massNumber_].weight == 0.0) return {};  // no moving past an empty slot
  if (massNumber_ >= kMaxMasses) return Refuse(services_, kTooManyMasses);
  ShowMass(massNumber_ + 1);
  return {};
}

// Every slot, up to mass 100; the panel starts again at mass 1 so that it
// never shows a mass that is gone.
void NaturalFrequency::ClearMasses() {
  for (ConcentratedMass& m : masses_) m.weight = m.location = m.frequency = 0.0;
  massNumber_ = 1;
  distanceText_.clear();
  weightText_.clear();
}

void NaturalFrequency::ClearAll() {
  ClearMasses();
  static_cast<void>(DrawBeamSketch());
}

Refusal NaturalFrequency::ReadBeamInputs() {
  Refusals refusals;
  // A field that cannot be read counts as 0 after its message.
  const auto read = [&](const std::string& text, double scale) {
    double value = 0.0;
    refusals.Add(RefusedStep(services_, [&] { value = Finite(LeadingNumber(text) * scale); }));
    return value;
  };
  I_ = read(inertiaText_, 1.0);
  E_ = read(youngsModulusText_, 1.0);
  w_ = read(uniformWeightText_, 1.0);
  L_ = read(lengthText_, 12.0);
  const std::pair<double, const char*> checks[] = {
      {I_, kNeedInertia}, {E_, kNeedModulus}, {L_, kNeedLength}};
  for (const auto& [value, message] : checks) {
    if (value <= 0.0) {
      refusals.Add(Refuse(services_, message));
      break;
    }
  }
  return refusals.result();
}

Refusal NaturalFrequency::MassesFitTheBeam(int massCount) {
  for (int k = 1; k <= massCount; ++k) {
    const double a = masses_[k].location;
    const std::string mass = "MASS " + std::to_string(k);
    if (a > L_)
      return Refuse(services_, mass + " IS OFF THE BEAM: IT LIES BEYOND THE TOTAL LENGTH");
    if (a == L_ && beamCase_ != kCantilever) {
      return Refuse(services_, mass + " IS ON THE RIGHT SUPPORT: MOVE IT OR CHOOSE THE CANTILEVER");
    }
  }
  return {};
}

Refusal NaturalFrequency::RunSpecificFrequency() {
  if (Refusal refused = ReadBeamInputs()) return refused;

  const int massCount = beamCase_ == kContinuousSpans ? 0 : MassCount();
  for (int k = 1; k <= massCount; ++k) {
    if (masses_[k].location <= 0.0) return Refuse(services_, kMissingLocation);
  }
  if (Refusal refused = MassesFitTheBeam(massCount)) return refused;
  if (w_ <= 0.0 && massCount == 0) return Refuse(services_, kNothingToRun);

  // Mass stiffnesses and the masses' own frequencies: a mass without a usable
  // frequency stops the run.
  Refusals refusals;
  const bool massesRan = !refusals.Add(RefusedStep(services_, [&] {
    for (int k = 1; k <= massCount; ++k) {
      ConcentratedMass& mass = masses_[k];
      mass.stiffness = PointStiffness(beamCase_, E_, I_, L_, mass.location);
      const double m = mass.weight / kGravity;
      mass.frequency = Divide(1.0, 2.0 * kDesignedPi * std::sqrt(Divide(m, mass.stiffness)));
    }
  }));
  if (!massesRan) {
    FinishRun();
    return refusals.result();
  }

  bool beamRan = true;
  if (w_ > 0.0) {
    beamRan = !refusals.Add(RefusedStep(services_, [&] {
      const double mu = w_ / (kGravity * 12.0);
      beamFrequency_ = Divide(UniformBeamOmega(beamCase_, E_, I_, L_, mu), 2.0 * kDesignedPi);
    }));
  }

  // Dunkerley: the result goes to the slot after the list's last entry.
  refusals.Add(RefusedStep(services_, [&] {
    double S = 0.0;
    for (int k = 1; k <= massCount; ++k) S += InverseSquare(masses_[k].frequency);
    if (beamFrequency_ > 0.0) S += InverseSquare(beamFrequency_);
    S = Finite(S);
    if (S == 0.0) {
      if (!beamRan) return;                     // its error is shown; the earlier result stays
      throw RunTimeError(ErrorCode::Overflow);  // frequencies too high to combine
    }
    const int slot = combinationList_.count() + 1;
    combination_[slot] = Finite(1.0 / std::sqrt(S));
    results_.Clear();
    results_.Add("Fund. Natural freq. = " + FormatFixed(combination_[slot], 2) + " hz");
  }));
  FinishRun();
  return refusals.result();
}

void NaturalFrequency::FinishRun() {
  beamFrequency_ = 0.0;
  for (ConcentratedMass& m : masses_) m.frequency = 0.0;
}

Refusal NaturalFrequency::AddToCombinationList() {
  const int slot = combinationList_.count() + 1;
  if (slot > kMaxCombinationEntries) return Refuse(services_, kListFull);
  if (combination_[slot] != 0.0) {
    combinationList_.Add("Nat. freq = " + FormatFixed(combination_[slot], 2));
  }
  return {};
}

Refusal NaturalFrequency::AddCombinationEntry(double frequency) {
  const int slot = combinationList_.count() + 1;
  if (slot <= kMaxCombinationEntries) combination_[slot] = frequency;
  return AddToCombinationList();
}

Refusal NaturalFrequency::DeleteCombinationEntry(int row) {
  const int count = combinationList_.count();
  if (row < 0 || row >= count) return Refuse(services_, kNoRowToDelete);
  // Later slots move up by one, a result not yet added with them.
  std::copy(combination_.begin() + row + 2, combination_.end(), combination_.begin() + row + 1);
  combination_.back() = 0.0;
  combinationList_.Clear();
  for (int slot = 1; slot < count; ++slot) {
    combinationList_.Add("Nat. Freq. = " + FormatFixed(combination_[slot], 2));
  }
  return {};
}

Refusal NaturalFrequency::RunSystemFrequency() {
  const int count = combinationList_.count();
  if (count == 0) return {};
  return RefusedStep(services_, [&] {
    double S = 0.0;
    for (int slot = 1; slot <= count; ++slot) {
      if (combination_[slot] > 0.0) S += InverseSquare(combination_[slot]);
    }
    const double system = Divide(1.0, std::sqrt(Finite(S)));
    results_.Clear();
    results_.Add("System Freq = " + FormatFixed(system, 2) + " hz");
  });
}

Refusal NaturalFrequency::DrawBeamSketch() {
  sketch_.Clear();
  sketch_.SetScale({0, 0, 3615, 1095});
  Pen pen(sketch_);

  if (beamCase_ != kContinuousSpans) {
    pen.Width(3);
    pen.Line(106, 509, 3267, 509, kBlue);
    pen.Width(1);
    if (beamCase_ == kSimplySupported) {
      pen.Path({{136, 524}, {30, 756}, {257, 756}, {121, 524}}, kRed);
    }
    if (beamCase_ == kSimplySupported || beamCase_ == kFixedPinned) {
      pen.Path({{3040, 771}, {3312, 771}, {3176, 540}, {3040, 771}}, kRed);
    }
    if (beamCase_ != kSimplySupported) {
      pen.Line(91, 278, 91, 740, kRed);
      pen.Line(91, 278, 0, 432, kRed);
      pen.Line(91, 463, 0, 571, kRed);
      pen.Line(76, 601, 0, 725, kRed);
      pen.Line(91, 725, 0, 864, kRed);
    }
    if (beamCase_ == kFixedBothEnds) {
      pen.Line(3267, 355, 3267, 679, kRed);
      pen.Line(3282, 370, 3418, 432, kRed);
      pen.Line(3297, 463, 3403, 524, kRed);
      pen.Line(3282, 586, 3403, 648, kRed);
      pen.Line(3282, 663, 3418, 740, kRed);
    }
  } else {
    // The pen keeps the beam's width for the supports and the load.
    pen.Width(2);
    pen.Line(514, 524, 3418, 524, kBlue);
    pen.Path({{514, 540}, {454, 663}, {605, 663}, {529, 540}}, kRed);
    pen.Path({{3388, 524}, {3312, 663}, {3464, 663}, {3388, 540}}, kRed);
    pen.Path({{1906, 540}, {1830, 663}, {1997, 663}, {1906, 524}}, kRed);
    pen.Load(529, 432, 3388, 494, {847, 1286, 1770, 2223, 2662}, 3040, 509);
  }

  // An unreadable weight keeps its text and draws no load.
  double w = 0.0;
  Refusals refusals;
  const bool readable =
      !refusals.Add(RefusedStep(services_, [&] { w = LeadingNumber(uniformWeightText_); }));
  if (beamCase_ != kContinuousSpans && w > 0.0) {
    pen.Load(106, 401, 3237, 478, {363, 741, 1134, 1543, 2042, 2541}, 2995, 494);
  }
  if (readable && w <= 0.0) uniformWeightText_.clear();

  const int massCount = MassCount();
  if (massCount == 0) return refusals.result();
  pen.Width(3);
  // One message, not one per mass, when the markers cannot be placed.
  refusals.Add(RefusedStep(services_, [&] {
    for (int k = 1; k <= massCount; ++k) {
      pen.Circle(Divide(3167.0 * masses_[k].location, L_), 509, 100, kGreen);
    }
  }));
  return refusals.result();
}

}  // namespace qrv
