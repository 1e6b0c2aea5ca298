#include "rebar/aci318_development.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "common/number_entry.h"
#include "common/number_text.h"
#include "rebar/bar_data.h"

namespace qrv {
namespace {

constexpr int kFirstBar = 1;  // #3
constexpr int kLastBar = 11;  // #18
constexpr int kBar6 = 4;      // psi_s 0.8 up to here
constexpr int kBar11 = 9;     // hooks' psi_r, psi_o and lap splices up to here
constexpr double kMaxFy = 100000.0;

using Kind = Aci318Figure::Kind;
using Lengths = Aci318Lengths;

std::optional<double> Ld(const Lengths& l) { return l.ld; }
std::optional<double> Ldh(const Lengths& l) { return l.ldh; }
std::optional<double> LapA(const Lengths& l) { return l.lapClassA; }
std::optional<double> LapB(const Lengths& l) { return l.lapClassB; }
std::optional<double> PsiT(const Lengths& l) { return l.psiT; }
std::optional<double> PsiE(const Lengths& l) { return l.psiE; }
std::optional<double> PsiTE(const Lengths& l) { return l.psiTE; }
std::optional<double> PsiS(const Lengths& l) { return l.psiS; }
std::optional<double> PsiG(const Lengths& l) { return l.psiG; }
std::optional<double> Lambda(const Lengths& l) { return l.lambda; }
std::optional<double> CbKtr(const Lengths& l) { return l.cbKtr; }
std::optional<double> RootFc(const Lengths& l) { return l.rootFc; }
std::optional<double> PsiEHook(const Lengths& l) { return l.psiEHook; }
std::optional<double> PsiR(const Lengths& l) { return l.psiR; }
std::optional<double> PsiO(const Lengths& l) { return l.psiO; }
std::optional<double> PsiC(const Lengths& l) { return l.psiC; }

// The lengths, each shown four ways (kForms): computed in inches and in feet,
// rounded up to 1/4 in in inches and in feet and inches.
struct LengthRow {
  const char* key;
  const char* caption;
  const char* clause;
  std::optional<double> (*value)(const Lengths&);
};
constexpr LengthRow kLengths[] = {
    {"ld", "ld, straight bar", "25.4.2.4", Ld},
    {"ldh", "ldh, standard hook", "25.4.3.1", Ldh},
    {"lapClassA", "Lap splice, Class A", "25.5.2.1", LapA},
    {"lapClassB", "Lap splice, Class B", "25.5.2.1", LapB},
};
struct Form {
  const char* key;      // after the length's key
  const char* caption;  // after the length's caption
  const char* unit;
  Kind kind;
};
constexpr Form kForms[] = {
    {"", "", "in", Kind::Length},
    {"Feet", "", "ft", Kind::Feet},
    {"Rounded", ", rounded up", "in", Kind::Rounded},
    {"RoundedFeet", ", rounded up", "ft-in", Kind::FeetAndInches},
};

constexpr std::size_t kFactorCount = 12;
constexpr std::size_t kFigureCount = std::size(kLengths) * std::size(kForms) + kFactorCount;

constexpr std::string_view kCbKtrCaption = "(cb + Ktr)/db";

std::vector<Aci318Figure> MakeFigures() {
  std::vector<Aci318Figure> figures;
  for (const LengthRow& length : kLengths) {
    for (const Form& form : kForms) {
      figures.push_back({std::string(length.key) + form.key,
                         std::string(length.caption) + form.caption, form.unit, length.clause,
                         form.kind, length.value});
    }
  }
  const Aci318Figure factors[] = {
      {"psi_t", "\u03c8t, bar location", "", "Table 25.4.2.5", Kind::Factor, PsiT},
      {"psi_e", "\u03c8e, coating", "", "Table 25.4.2.5", Kind::Factor, PsiE},
      {"psi_t_psi_e", "\u03c8t \u03c8e, at most 1.7", "", "Table 25.4.2.5", Kind::Factor, PsiTE},
      {"psi_s", "\u03c8s, bar size", "", "Table 25.4.2.5", Kind::Factor, PsiS},
      {"psi_g", "\u03c8g, reinforcement grade", "", "Table 25.4.2.5", Kind::Factor, PsiG},
      {"lambda", "\u03bb, lightweight concrete", "", "Table 25.4.2.5", Kind::Factor, Lambda},
      {"cb_ktr", "(cb + Ktr)/db, at most 2.5", "", "25.4.2.4", Kind::Factor, CbKtr},
      {"sqrt_fc", "\u221afc', at most 100 psi", "psi", "25.4.1.4", Kind::Psi, RootFc},
      {"psi_e_hook", "\u03c8e, coating (hook)", "", "Table 25.4.3.2", Kind::Factor, PsiEHook},
      {"psi_r", "\u03c8r, confining reinforcement (hook)", "", "Table 25.4.3.2", Kind::Factor,
       PsiR},
      {"psi_o", "\u03c8o, location (hook)", "", "Table 25.4.3.2", Kind::Factor, PsiO},
      {"psi_c", "\u03c8c, concrete strength (hook)", "", "Table 25.4.3.2", Kind::Factor, PsiC},
  };
  static_assert(sizeof(factors) / sizeof(factors[0]) == kFactorCount);
  figures.insert(figures.end(), std::begin(factors), std::end(factors));
  return figures;
}

// The face row of figure I.
template <std::size_t I>
std::string FigureText(const Aci318Development& model) {
  return model.Text(Aci318Development::Figures()[I]);
}

template <std::size_t... I>
void AddFigureRows(std::vector<FaceValue<Aci318Development>>& rows, std::index_sequence<I...>) {
  const std::vector<Aci318Figure>& figures = Aci318Development::Figures();
  (rows.push_back({figures[I].key, figures[I].caption, figures[I].unit, &FigureText<I>}), ...);
}

std::vector<FaceValue<Aci318Development>> MakeFace() {
  using M = Aci318Development;
  std::vector<FaceValue<M>> rows = {
      {"bar", kBarSizeCaption, "", [](const M& m) { return m.barName(); }},
      {"fy", kFyCaption, "", [](const M& m) { return m.fyText(); }},
      {"fc", kFcCaption, "", [](const M& m) { return m.fcText(); }},
      {"cbKtr", kCbKtrCaption, "", [](const M& m) { return m.cbKtrText(); }},
  };
  AddFigureRows(rows, std::make_index_sequence<kFigureCount>());
  return rows;
}

// A factor with one to four decimals, as many as it needs: "1.0", "1.15", "0.8667".
std::string FactorText(double value) {
  std::string text = FormatFixed(value, 4);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return text + ".0";
  text.erase(std::max(text.find_last_not_of('0') + 1, point + 2));
  return text;
}

std::string BarNameOf(int index) { return std::string(BarTable(index).name); }

// The notes of the limits that governed: the caps and minimums that changed
// a length, and what does not apply to the bar.
void AddNotes(const Aci318Input& in, double psiTE, double cbKtr, double root, double ldh,
              Lengths& l) {
  if (psiTE > 1.7) {
    l.notes.push_back("\u03c8t \u03c8e = " + FactorText(psiTE) +
                      " is taken as 1.7 (Table 25.4.2.5).");
  }
  if (cbKtr > 2.5) {
    l.notes.push_back("(cb + Ktr)/db = " + FactorText(cbKtr) + " is taken as 2.5 (25.4.2.4).");
  }
  if (root > 100.0) {
    l.notes.push_back("\u221afc' = " + FormatFixed(root, 2) +
                      " psi is taken as 100 psi (25.4.1.4).");
  }
  if (l.ldEquation < 12.0) l.notes.push_back("ld is raised to its minimum, 12 in (25.4.2.1(b)).");
  if (ldh < l.ldh) {
    l.notes.push_back(8.0 * l.db >= 6.0 ? "ldh is raised to its minimum, 8db = " +
                                              FormatFixed(8.0 * l.db, 2) + " in (25.4.3.1(b))."
                                        : "ldh is raised to its minimum, 6 in (25.4.3.1(c)).");
  }
  if (in.bar > kBar11) {
    l.notes.push_back(
        "For #14 and #18 hooks \u03c8r is 1.6 and \u03c8o is 1.25 whatever is chosen "
        "(Table 25.4.3.2).");
    l.notes.push_back("Bars larger than #11 are not lap spliced (25.5.1.1).");
  } else if (1.3 * l.ldEquation < 12.0) {
    l.notes.push_back("Both lap splices are raised to their minimum, 12 in (25.5.2.1).");
  } else if (l.ldEquation < 12.0) {
    l.notes.push_back("The Class A lap splice is raised to its minimum, 12 in (25.5.2.1).");
  }
}

}  // namespace

std::variant<Aci318Lengths, std::string> ComputeAci318(const Aci318Input& in) {
  if (in.bar < kFirstBar || in.bar > kLastBar) return std::string("No such bar size.");
  if (!(in.fc > 0.0)) return std::string("Fc' must be more than 0 psi.");
  if (!(in.fy > 0.0)) return std::string("Fy must be more than 0 psi.");
  if (in.fy > kMaxFy) {
    return std::string(
        "Fy above 100000 psi is beyond ACI 318-19: its grade factor ends at Grade 100.");
  }
  if (in.confinement == Confinement::Given && !(in.cbKtr > 0.0)) {
    return std::string("(cb + Ktr)/db must be more than 0.");
  }

  Lengths l;
  l.db = BarTable(in.bar).diameter;
  // Table 25.4.2.5.
  l.psiT = in.top ? 1.3 : 1.0;
  l.psiE = in.coating == Coating::EpoxySmallCover ? 1.5 : in.coating == Coating::Epoxy ? 1.2 : 1.0;
  const double psiTE = l.psiT * l.psiE;
  l.psiTE = std::min(psiTE, 1.7);
  l.psiS = in.bar <= kBar6 ? 0.8 : 1.0;
  l.psiG = in.fy <= 60000.0 ? 1.0 : in.fy <= 80000.0 ? 1.15 : 1.3;
  l.lambda = in.lightweight ? 0.75 : 1.0;
  // 25.4.2.4 and the simplified cases of Table 25.4.2.3.
  const double cbKtr = in.confinement == Confinement::Given        ? in.cbKtr
                       : in.confinement == Confinement::OtherCases ? 1.0
                                                                   : 1.5;
  l.cbKtr = std::min(cbKtr, 2.5);
  const double root = std::sqrt(in.fc);
  l.rootFc = std::min(root, 100.0);  // 25.4.1.4
  l.ldEquation =
      3.0 / 40.0 * in.fy / (l.lambda * l.rootFc) * l.psiTE * l.psiS * l.psiG / l.cbKtr * l.db;
  l.ld = std::max(l.ldEquation, 12.0);  // 25.4.2.1(b)

  // 25.4.3.1 with Table 25.4.3.2.
  l.psiEHook = in.coating == Coating::Uncoated ? 1.0 : 1.2;
  const bool small = in.bar <= kBar11;
  l.psiR = small && in.hookConfined ? 1.0 : 1.6;
  l.psiO = small && in.hookInCore ? 1.0 : 1.25;
  l.psiC = in.fc < 6000.0 ? in.fc / 15000.0 + 0.6 : 1.0;
  const double ldh = in.fy * l.psiEHook * l.psiR * l.psiO * l.psiC / (55.0 * l.lambda * l.rootFc) *
                     std::pow(l.db, 1.5);
  l.ldh = std::max({ldh, 8.0 * l.db, 6.0});

  // 25.5.2.1: multiples of ld by 25.4.2.1(a), each at least 12 in.
  if (small) {
    l.lapClassA = std::max(l.ldEquation, 12.0);
    l.lapClassB = std::max(1.3 * l.ldEquation, 12.0);
  }
  if (!std::isfinite(l.ldEquation) || !std::isfinite(ldh)) {
    return std::string("The lengths are too large to compute.");
  }
  AddNotes(in, psiTE, cbKtr, root, ldh, l);
  return l;
}

double RoundUpToQuarterInch(double inches) {
  // A hair above a quarter mark (rounding in the equations) is the mark
  // itself, not the next one; never less than the length.
  return std::ceil(inches * 4.0 - 1e-9) / 4.0;
}

std::string FeetAndInches(double inches) {
  // Beyond any drawing (a near-zero Fc'), feet alone.
  if (!(inches < 1e12)) return FormatFixed(inches / 12.0, 2) + " ft";
  const long long quarters = std::llround(inches * 4.0);
  const long long feet = quarters / 48;
  const long long rest = quarters % 48;
  static constexpr const char* kFractions[] = {"", " 1/4", " 1/2", " 3/4"};
  return std::to_string(feet) + " ft " + std::to_string(rest / 4) + kFractions[rest % 4] + " in";
}

// The model.

Aci318Development::Aci318Development() { Recompute(); }

const std::vector<Aci318Figure>& Aci318Development::Figures() {
  static const std::vector<Aci318Figure> figures = MakeFigures();
  return figures;
}

const std::vector<FaceValue<Aci318Development>>& Aci318Development::Face() {
  static const std::vector<FaceValue<Aci318Development>> rows = MakeFace();
  return rows;
}

const std::vector<FaceOption<Aci318Development>>& Aci318Development::OptionFace() {
  using M = Aci318Development;
  static const std::vector<FaceOption<M>> rows = {
      {"topBar", "Top bar: more than 12 in of fresh concrete below it",
       [](const M& m) { return m.input().top; }},
      {"otherBar", "Other", [](const M& m) { return !m.input().top; }},
      {"uncoated", "Uncoated or zinc-coated (galvanized)",
       [](const M& m) { return m.input().coating == Coating::Uncoated; }},
      {"epoxy", "Epoxy or zinc and epoxy dual-coated",
       [](const M& m) { return m.input().coating == Coating::Epoxy; }},
      {"epoxySmallCover", "Epoxy or dual-coated, clear cover under 3db or clear spacing under 6db",
       [](const M& m) { return m.input().coating == Coating::EpoxySmallCover; }},
      {"normalWeight", "Normal weight", [](const M& m) { return !m.input().lightweight; }},
      {"lightweight", "Lightweight", [](const M& m) { return m.input().lightweight; }},
      {"confinementGiven",
       "Given:", [](const M& m) { return m.input().confinement == Confinement::Given; }},
      {"confinementStirrups", "Clear spacing and cover at least db, minimum stirrups or ties: 1.5",
       [](const M& m) {
         return m.input().confinement == Confinement::SpacingAndCoverWithStirrups;
       }},
      {"confinementWide", "Clear spacing at least 2db and cover at least db: 1.5",
       [](const M& m) { return m.input().confinement == Confinement::WideSpacing; }},
      {"confinementOther", "Other cases: 1.0",
       [](const M& m) { return m.input().confinement == Confinement::OtherCases; }},
      {"hookConfined", "Ties or stirrups of 25.4.3.2: 1.0",
       [](const M& m) { return m.input().hookConfined; }},
      {"hookUnconfined", "Other: 1.6", [](const M& m) { return !m.input().hookConfined; }},
      {"hookInCore",
       "In the column core, side cover at least 2.5 in; or side cover at least 6db: 1.0",
       [](const M& m) { return m.input().hookInCore; }},
      {"hookOther", "Other: 1.25", [](const M& m) { return !m.input().hookInCore; }},
  };
  return rows;
}

const Aci318Figure& Aci318Development::Figure(std::string_view key) {
  for (const Aci318Figure& figure : Figures()) {
    if (figure.key == key) return figure;
  }
  throw std::out_of_range("no figure " + std::string(key));
}

void Aci318Development::ChooseBar(int index) {
  if (index < kFirstBar || index > kLastBar) return;
  input_.bar = index;
  Recompute();
}

std::optional<std::string> Aci318Development::ChooseBarNamed(std::string_view name) {
  const std::string bare(name.substr(name.starts_with('#') ? 1 : 0));
  std::string names;
  for (int i = kFirstBar; i <= kLastBar; ++i) {
    const std::string barName = BarNameOf(i);
    if (!bare.empty() && barName.substr(1) == bare) {
      ChooseBar(i);
      return std::nullopt;
    }
    names += (i == kFirstBar ? "" : i == kLastBar ? " or " : ", ") + barName;
  }
  return "no bar size \"" + std::string(name) + "\"; use " + names;
}

void Aci318Development::SetFyText(std::string text) {
  fyText_ = std::move(text);
  Recompute();
}

void Aci318Development::SetFcText(std::string text) {
  fcText_ = std::move(text);
  Recompute();
}

void Aci318Development::SetCbKtrText(std::string text) {
  cbKtrText_ = std::move(text);
  Recompute();
}

void Aci318Development::SetTop(bool top) {
  input_.top = top;
  Recompute();
}

void Aci318Development::SetCoating(Coating coating) {
  input_.coating = coating;
  Recompute();
}

void Aci318Development::SetLightweight(bool lightweight) {
  input_.lightweight = lightweight;
  Recompute();
}

void Aci318Development::SetConfinement(Confinement confinement) {
  input_.confinement = confinement;
  Recompute();
}

void Aci318Development::SetHookConfined(bool confined) {
  input_.hookConfined = confined;
  Recompute();
}

void Aci318Development::SetHookInCore(bool inCore) {
  input_.hookInCore = inCore;
  Recompute();
}

void Aci318Development::CarryOver(int barIndex, std::string fyText, std::string fcText) {
  if (barIndex >= kFirstBar && barIndex <= kLastBar) input_.bar = barIndex;
  fyText_ = std::move(fyText);
  fcText_ = std::move(fcText);
  Recompute();
}

std::string Aci318Development::barName() const { return BarNameOf(input_.bar); }

void Aci318Development::Recompute() {
  lengths_.reset();
  refusal_.clear();
  // A box's text is a number or refused; it is never read as 0.
  const auto read = [this](const std::string& text, std::string_view caption, std::string& mark,
                           double& value) {
    const std::optional<double> number = WholeNumber(text);
    mark = number ? "" : "not a number";
    if (number) {
      value = *number;
    } else if (refusal_.empty()) {
      refusal_ = std::string(caption) + " is not a number.";
    }
  };
  read(fcText_, kFcCaption, fcMark_, input_.fc);
  read(fyText_, kFyCaption, fyMark_, input_.fy);
  if (input_.confinement == Confinement::Given) {
    read(cbKtrText_, kCbKtrCaption, cbKtrMark_, input_.cbKtr);
  } else {
    cbKtrMark_.clear();
  }
  if (!refusal_.empty()) return;
  auto result = ComputeAci318(input_);
  if (auto* refused = std::get_if<std::string>(&result)) {
    refusal_ = std::move(*refused);
    return;
  }
  lengths_ = std::get<Aci318Lengths>(std::move(result));
}

std::optional<double> Aci318Development::Value(const Aci318Figure& figure) const {
  if (!lengths_) return std::nullopt;
  std::optional<double> value = figure.value(*lengths_);
  if (!value) return value;
  if (figure.kind == Kind::Rounded || figure.kind == Kind::FeetAndInches)
    return RoundUpToQuarterInch(*value);
  if (figure.kind == Kind::Feet) return *value / 12.0;
  return value;
}

std::string Aci318Development::Text(const Aci318Figure& figure) const {
  if (!lengths_) return "";
  const std::optional<double> value = Value(figure);
  if (!value) return "not lap spliced";
  switch (figure.kind) {
    case Kind::Length:
    case Kind::Rounded:
    case Kind::Feet:
    case Kind::Psi:
      return FormatFixed(*value, 2);
    case Kind::FeetAndInches:
      return FeetAndInches(*value);
    case Kind::Factor:
      break;
  }
  return FactorText(*value);
}

std::string Aci318Development::Line(const Aci318Figure& figure) const {
  std::string line = std::string(figure.caption) + " = " + Text(figure);
  // Feet and inches carry their units in the text.
  if (figure.kind != Kind::FeetAndInches && !figure.unit.empty() && Value(figure))
    line += " " + std::string(figure.unit);
  return line + " (" + std::string(figure.clause) + ")";
}

std::vector<std::string> Aci318Development::InputLines() const {
  static constexpr const char* kCoatings[] = {
      "uncoated or zinc-coated",
      "epoxy-coated or zinc and epoxy dual-coated",
      "epoxy-coated or zinc and epoxy dual-coated, cover under 3db or spacing under 6db",
  };
  static constexpr const char* kConfinements[] = {
      "given",
      "clear spacing and cover at least db, minimum stirrups or ties (Table 25.4.2.3)",
      "clear spacing at least 2db and cover at least db (Table 25.4.2.3)",
      "other cases (Table 25.4.2.3)",
  };
  const Aci318Input& in = input_;
  std::string confinement = kConfinements[static_cast<int>(in.confinement)];
  if (in.confinement == Confinement::Given) confinement += ", " + cbKtrText_;
  return {
      "Bar = " + barName() + ", db = " + FormatFixed(BarTable(in.bar).diameter, 3) + " in",
      "Fy = " + fyText_ + " psi",
      "Fc' = " + fcText_ + " psi",
      std::string("Bar location = ") + (in.top ? "top bar" : "other"),
      std::string("Coating = ") + kCoatings[static_cast<int>(in.coating)],
      std::string("Concrete = ") + (in.lightweight ? "lightweight" : "normal weight"),
      "(cb + Ktr)/db = " + confinement,
      std::string("Hook confining reinforcement of 25.4.3.2 = ") + (in.hookConfined ? "yes" : "no"),
      std::string("Hook in the column core, side cover at least 2.5 in or 6db = ") +
          (in.hookInCore ? "yes" : "no"),
  };
}

const std::vector<std::string>& Aci318Development::notes() const {
  static const std::vector<std::string> kNone;
  return lengths_ ? lengths_->notes : kNone;
}

Report Aci318Development::BuildReport(const PrinterFont& font) const {
  Report report(font);
  report.EmptyLine();
  report.Bold(true);
  report.AtMargin("DEVELOPMENT LENGTH, ACI 318-19");
  report.Bold(false);
  report.EmptyLine();
  for (const std::string& line : InputLines()) report.AtZone(line);
  report.EmptyLine();
  if (!refusal_.empty()) {
    report.AtZone(refusal_);
  } else {
    for (const Aci318Figure& figure : Figures()) {
      if (figure.kind == Kind::Factor && figure.key == "psi_t") report.EmptyLine();
      report.AtZone(Line(figure));
    }
    if (!notes().empty()) report.EmptyLine();
    for (const std::string& note : notes()) report.AtZone(note);
  }
  report.SetJob(ReportTitle(ToolId::BarData, "ACI 318-19 " + barName()),
                PdfFileName("development-aci318-" + barName(), "development-aci318"));
  return report;
}

void Aci318Development::PrintReport(Services& services, ProgramState& state,
                                    ReportOutput how) const {
  SendReport(services, BuildReport(state.printerFont), how);
}

}  // namespace qrv
