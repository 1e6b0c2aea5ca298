#pragma once
// Development and lap splice lengths of deformed bars in tension by ACI 318-19:
// straight bars (25.4.2.4), standard hooks (25.4.3.1) and tension lap splices
// (25.5.2), for normal-weight or lightweight concrete. US customary units:
// inches, psi. Bars #3 to #11, #14 and #18 (the rows of BarTable).

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/face.h"
#include "common/program_state.h"
#include "common/report.h"
#include "common/report_output.h"
#include "common/services.h"

namespace qrv {

// The coating factor's three cases (Table 25.4.2.5).
enum class Coating {
  Uncoated,         // uncoated or zinc-coated (galvanized)
  Epoxy,            // epoxy or zinc-and-epoxy dual-coated, other conditions
  EpoxySmallCover,  // the same with clear cover under 3db or clear spacing under 6db
};

// Where (cb + Ktr)/db comes from: given, or a simplified case of Table 25.4.2.3.
enum class Confinement {
  Given,
  SpacingAndCoverWithStirrups,  // clear spacing and cover at least db, minimum stirrups: 1.5
  WideSpacing,                  // clear spacing at least 2db and cover at least db: 1.5
  OtherCases,                   // 1.0
};

struct Aci318Input {
  int bar = 6;  // BarTable index, 1 (#3) to 11 (#18)
  double fy = 60000.0;
  double fc = 4000.0;
  bool top = false;  // more than 12 in of fresh concrete below the bar
  Coating coating = Coating::Uncoated;
  bool lightweight = false;
  Confinement confinement = Confinement::Given;
  double cbKtr = 1.5;         // (cb + Ktr)/db, when given
  bool hookConfined = false;  // confining reinforcement of 25.4.3.2: psi_r 1.0
  bool hookInCore = false;    // in the column core, side cover >= 2.5 in (or >= 6db): psi_o 1.0
};

// Every factor as used and every length, in inches.
struct Aci318Lengths {
  double db = 0.0;
  double psiT = 1.0, psiE = 1.0, psiS = 1.0, psiG = 1.0, lambda = 1.0;
  double psiTE = 1.0;       // psi_t psi_e, at most 1.7
  double cbKtr = 0.0;       // (cb + Ktr)/db as used, at most 2.5
  double rootFc = 0.0;      // sqrt(fc') as used, at most 100 psi
  double ldEquation = 0.0;  // 25.4.2.4 without the 12 in minimum
  double ld = 0.0;          // with it
  double psiEHook = 1.0, psiR = 1.6, psiO = 1.25, psiC = 1.0;
  double ldh = 0.0;                            // with the 8db and 6 in minimums
  std::optional<double> lapClassA, lapClassB;  // none for bars larger than #11
  std::vector<std::string> notes;              // the limits that governed, with clauses
};

// The lengths for `input`, or the message refusing it (Fy or Fc' not
// positive, Fy above 100,000 psi, a bar that is not #3 to #18, a given
// (cb + Ktr)/db that is not positive).
std::variant<Aci318Lengths, std::string> ComputeAci318(const Aci318Input& input);

// A length rounded up to the next 1/4 in.
double RoundUpToQuarterInch(double inches);
// A length in inches, a multiple of 1/4 in, as feet and inches: "2 ft 10 3/4 in".
std::string FeetAndInches(double inches);

class Aci318Development;

// One figure the window, its report and the command line show: its key (JSON
// and tests), caption, unit, the clause it comes from and how it is read.
struct Aci318Figure {
  // A length in inches as computed, in feet, rounded up to 1/4 in, rounded up
  // in feet and inches; a factor; a stress.
  enum class Kind { Length, Feet, Rounded, FeetAndInches, Factor, Psi };
  std::string key;
  std::string caption;
  std::string unit;
  std::string clause;
  Kind kind;
  // The figure's value in its unit (inches for FeetAndInches); none when the
  // lengths are refused or the figure does not apply (a lap of a #14 bar).
  std::optional<double> (*value)(const Aci318Lengths&);
};

// The window's state: the texts of its boxes and its options, and the
// lengths computed from them after every change.
class Aci318Development {
 public:
  Aci318Development();

  // The figures, in the order shown.
  static const std::vector<Aci318Figure>& Figures();
  // What the window shows: its input boxes "bar", "fy", "fc" and "cbKtr",
  // then a row per figure with the figure's key, caption and unit, showing
  // its Text.
  static const std::vector<FaceValue<Aci318Development>>& Face();
  // The window's options, panel by panel: bar location, coating, concrete,
  // (cb + Ktr)/db, the hook's confining reinforcement and location.
  static const std::vector<FaceOption<Aci318Development>>& OptionFace();
  static const Aci318Figure& Figure(std::string_view key);  // throws for an unknown key

  // Events.
  void ChooseBar(int index);  // BarTable index 1 to 11
  // The bar named "8" or "#8"; the refusal when there is none.
  std::optional<std::string> ChooseBarNamed(std::string_view name);
  void SetFyText(std::string text);
  void SetFcText(std::string text);
  void SetCbKtrText(std::string text);
  void SetTop(bool top);
  void SetCoating(Coating coating);
  void SetLightweight(bool lightweight);
  void SetConfinement(Confinement confinement);
  void SetHookConfined(bool confined);
  void SetHookInCore(bool inCore);
  // The bar data window's bar (0, the blank entry, keeps the bar shown), Fy and Fc'.
  void CarryOver(int barIndex, std::string fyText, std::string fcText);

  // What the window shows.
  const Aci318Input& input() const { return input_; }
  int bar() const { return input_.bar; }
  std::string barName() const;
  const std::string& fyText() const { return fyText_; }
  const std::string& fcText() const { return fcText_; }
  const std::string& cbKtrText() const { return cbKtrText_; }
  // The mark of a box whose text is refused ("not a number"), else "".
  const std::string& fyMark() const { return fyMark_; }
  const std::string& fcMark() const { return fcMark_; }
  const std::string& cbKtrMark() const { return cbKtrMark_; }
  // Why there are no lengths, or "".
  const std::string& refusal() const { return refusal_; }
  // The lengths; none while refused.
  const std::optional<Aci318Lengths>& lengths() const { return lengths_; }
  std::optional<double> Value(const Aci318Figure& figure) const;
  // The figure's text: "34.64", "2 ft 10 3/4 in", "1.3"; "not lap spliced"
  // for a lap that does not apply; "" while refused.
  std::string Text(const Aci318Figure& figure) const;
  // "Caption = text unit (clause)", as the report and the command line print it.
  std::string Line(const Aci318Figure& figure) const;
  // The input lines of the report and of the command line.
  std::vector<std::string> InputLines() const;
  const std::vector<std::string>& notes() const;

  // The report of what the window shows.
  Report BuildReport(const PrinterFont& font) const;
  void PrintReport(Services& services, ProgramState& state,
                   ReportOutput how = ReportOutput::Printer) const;

 private:
  void Recompute();

  Aci318Input input_;
  std::string fyText_ = "60000", fcText_ = "4000", cbKtrText_ = "1.5";
  std::string fyMark_, fcMark_, cbKtrMark_;
  std::string refusal_;
  std::optional<Aci318Lengths> lengths_;
};

}  // namespace qrv
