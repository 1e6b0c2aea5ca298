#include "rebar/bar_data.h"

#include <algorithm>
#include <cmath>

#include "common/number_entry.h"
#include "common/number_text.h"
#include "common/report.h"
#include "common/run_time_error.h"

namespace qrv {
namespace {

constexpr std::array<BarRow, kBarRowCount> kBarTable{{
    {"", 0.0, 0.0, 0.0, 0.0},
    {"#3", 0.375, 0.11, 0.376, 1.178},
    {"#4", 0.5, 0.2, 0.668, 1.571},
    {"#5", 0.625, 0.31, 1.043, 1.963},
    {"#6", 0.75, 0.44, 1.502, 2.356},
    {"#7", 0.875, 0.6, 2.044, 2.749},
    {"#8", 1.0, 0.79, 2.67, 3.142},
    {"#9", 1.128, 1.0, 3.4, 3.544},
    {"#10", 1.27, 1.27, 4.303, 3.99},
    {"#11", 1.41, 1.56, 5.313, 4.43},
    {"#14", 1.693, 2.25, 7.65, 5.32},
    {"#18", 2.257, 4.0, 13.6, 7.09},
}};

constexpr int kBar14 = 10;
constexpr int kBar18 = 11;

// The panel each option button belongs to, by BarOption.
constexpr std::array<int, kBarOptionCount> kPanelOf{0, 0, 1, 1, 2, 2, 3, 3, 4,
                                                    4, 4, 5, 5, 6, 6, 7, 7};

// Hook coefficient xi (psi per root psi) by bar index, for Fy >= 60000 with
// top bars, Fy >= 60000 other bars, and Fy < 60000.
struct HookRow {
  int lastIndex;
  double top, other, low;
};
constexpr HookRow kHookTable[] = {
    {3, 540, 540, 360},   // blank, #3, #4, #5
    {4, 450, 540, 360},   // #6
    {7, 360, 540, 360},   // #7, #8, #9
    {8, 360, 480, 360},   // #10
    {9, 360, 420, 360},   // #11
    {10, 330, 330, 330},  // #14
    {11, 220, 220, 220},  // #18
};

constexpr const char* kFcMessage = "ENTER A VALUE FOR Fc'";
constexpr const char* kFyMessage = "ENTER A VALUE FOR Fy";

}  // namespace

const BarRow& BarTable(int index) {
  if (index < 0 || index >= kBarRowCount) throw RunTimeError(ErrorCode::SubscriptOutOfRange);
  return kBarTable[index];
}

BarData::BarData(Services& services, ProgramState& state) : services_(services), state_(state) {}

const std::vector<FaceValue<BarData>>& BarData::Face() {
  using M = BarData;
  static const std::vector<FaceValue<BarData>> rows = {
      {"title", kBarSizeCaption, "", [](const M& m) { return m.title(); }},
      {"fy", kFyCaption, "", [](const M& m) { return m.fyText(); }},
      {"fc", kFcCaption, "", [](const M& m) { return m.fcText(); }},
      {"weight", "Bar Weight (lbs/ft)", "", [](const M& m) { return m.weightText(); }},
      {"diameter", "Bar Diameter (in)", "", [](const M& m) { return m.diameterText(); }},
      {"area", "Bar Area (in\u00b2)", "", [](const M& m) { return m.areaText(); }},
      {"perimeter", "Bar Perimeter (in)", "", [](const M& m) { return m.perimeterText(); }},
      {"developmentInches", "Development Length (in)", "",
       [](const M& m) { return m.developmentInchesText(); }},
      {"developmentFeet", "Development length (ft)", "",
       [](const M& m) { return m.developmentFeetText(); }},
      {"lapInches", "Lap Length (in)", "", [](const M& m) { return m.lapInchesText(); }},
      {"lapFeet", "Lap Length (ft)", "", [](const M& m) { return m.lapFeetText(); }},
  };
  return rows;
}

namespace {

template <BarOption option>
bool Chosen(const BarData& model) {
  return model.IsSelected(option);
}

}  // namespace

const std::vector<FaceOption<BarData>>& BarData::OptionFace() {
  using O = BarOption;
  static const std::vector<FaceOption<BarData>> rows = {
      {"straightBar", "Straight Bar", Chosen<O::StraightBar>},
      {"hookedBar", "Hooked Bar", Chosen<O::HookedBar>},
      {"topBars", "Top Bars", Chosen<O::TopBars>},
      {"otherBars", "Other", Chosen<O::OtherBars>},
      {"coverUnder3", "Cover < 3\"", Chosen<O::CoverUnder3>},
      {"coverOver3", "Cover > 3\"", Chosen<O::CoverOver3>},
      {"spacingUnder6", "Spacing < 6\"", Chosen<O::SpacingUnder6>},
      {"spacingOver6", "Spacing > 6\"", Chosen<O::SpacingOver6>},
      {"notBundled", "Bars not bundled", Chosen<O::NotBundled>},
      {"bundle3", "3 Bundle group", Chosen<O::Bundle3>},
      {"bundle4", "4 Bundle group", Chosen<O::Bundle4>},
      {"tieBars", "Tie Bars", Chosen<O::TieBars>},
      {"notTieBars", "Not Tie Bars", Chosen<O::NotTieBars>},
      {"highStress", "Bars in high stress area", Chosen<O::HighStress>},
      {"lowStress", "Bars in low stress area", Chosen<O::LowStress>},
      {"fractionLess", "", Chosen<O::FractionLess>},
      {"fractionMore", "", Chosen<O::FractionMore>},
  };
  return rows;
}

bool BarData::Refuse(std::string message) {
  services_.ShowMessage(message);
  refusal_ = Refusal::Because(std::move(message));
  return false;
}

void BarData::Load() {
  state_.printerFont.size = 10;
  for (BarOption option : {BarOption::StraightBar, BarOption::TopBars, BarOption::CoverUnder3,
                           BarOption::SpacingUnder6, BarOption::NotBundled, BarOption::NotTieBars,
                           BarOption::LowStress, BarOption::FractionMore}) {
    Select(option);
  }
  barList_.Add(" ");
  for (int i = 1; i < kBarRowCount; ++i) barList_.Add(std::string(kBarTable[i].name));
  barList_.selected = 1;
  UpdateBarResults();
  barEndMode_ = 1;
  state_.printerFont.name = "ARIAL";
  state_.printerFont.size = 9;
}

void BarData::Select(BarOption option) {
  const int panel = kPanelOf[Index(option)];
  for (int i = 0; i < kBarOptionCount; ++i) {
    if (kPanelOf[i] == panel) options_[i] = false;
  }
  options_[Index(option)] = true;
}

void BarData::ClickBar(int position) {
  if (position < 0 || position >= barList_.count()) return;
  barList_.selected = position;
  UpdateBarResults();
}

void BarData::ClickOption(BarOption option) {
  Select(option);
  if (option == BarOption::StraightBar) barEndMode_ = 1;
  if (option == BarOption::HookedBar) barEndMode_ = 2;
  UpdateBarResults();
}

void BarData::SetFyText(std::string text) {
  fyText_ = std::move(text);
  UpdateBarResults();
}

void BarData::SetFcText(std::string text) {
  fcText_ = std::move(text);
  UpdateBarResults();
}

void BarData::ChoosePrinterFont() { qrv::ChoosePrinterFont(services_, state_.printerFont, false); }

// Strength picker.

void BarData::OpenPicker(int target, std::string caption,
                         std::initializer_list<const char*> entries) {
  pickerTarget_ = target;
  pickerList_.Clear();
  pickerCaption_ = std::move(caption);
  pickerList_.Add("");
  for (const char* entry : entries) pickerList_.Add(entry);
  pickerList_.selected = 3;
  pickerVisible_ = true;
}

void BarData::OpenFyPicker() {
  OpenPicker(0, "Bar Yield Strength Fy", {"40000", "50000", "60000", "70000", "80000"});
}

void BarData::OpenFcPicker() {
  OpenPicker(1, "Conc. Compressive Strength Fc'",
             {"2000", "2500", "3000", "3500", "4000", "4500", "5000", "5500", "6000"});
}

void BarData::ClickPickerEntry(int position) {
  if (position >= 0 && position < pickerList_.count()) pickerList_.selected = position;
}

void BarData::Accept() {
  if (!pickerVisible_) return;
  (pickerTarget_ == 0 ? fyText_ : fcText_) = pickerList_.SelectedText();
  UpdateBarResults();
  pickerVisible_ = false;
}

void BarData::Cancel() {
  pickerList_.Clear();
  pickerVisible_ = false;
}

// Recalculation.

void BarData::ShowBarDetails() {
  const BarRow& bar = BarTable(selectedBar_);
  weightText_ = FormatFixed(bar.weight, 3);
  diameterText_ = FormatFixed(bar.diameter, 3);
  areaText_ = FormatFixed(bar.area, 3);
  perimeterText_ = FormatFixed(bar.perimeter, 3);
}

void BarData::ReadStrengths() {
  fy_ = LeadingNumber(fyText_);
  fc_ = LeadingNumber(fcText_);
}

double BarData::HookCoefficient() const {
  for (const HookRow& row : kHookTable) {
    if (selectedBar_ > row.lastIndex) continue;
    if (fy_ < 60000.0) return row.low;
    return IsSelected(BarOption::TopBars) ? row.top : row.other;
  }
  throw RunTimeError(ErrorCode::SubscriptOutOfRange);
}

void BarData::UpdateBarResults() {
  refusal_ = {};
  // A failed step stops the routine: the steps after it would work on stale
  // values and show lengths that belong to no input.
  const auto run = [this](auto step) {
    try {
      step();
      return true;
    } catch (const RunTimeError& error) {
      return Refuse(error.what());
    }
  };
  selectedBar_ = barList_.selected;
  title_ = " FOR BAR SIZE " + barList_.SelectedText();
  if (!run([&] { ShowBarDetails(); })) return;
  if (!run([&] { ReadStrengths(); })) return;
  if (fc_ <= 0.0) {
    Refuse(kFcMessage);
    return;
  }
  if (fy_ <= 0.0) {
    Refuse(kFyMessage);
    return;
  }

  double development = 0.0;
  if (!run([&] {
        if (barEndMode_ == 2) fy_ = Finite(HookCoefficient() * std::pow(fc_, 0.5));
        ComputeDevelopmentLength();
        development = developmentLength_;
      })) {
    return;
  }

  const bool high = IsSelected(BarOption::HighStress);
  fractionLessCaption_ = std::string("Less than ") + (high ? "1/2" : "3/4") +
                         " of the bars, within lap length are lapped.";
  fractionMoreCaption_ = std::string("More than ") + (high ? "1/2" : "3/4") +
                         " of the bars, within lap length are lapped.";

  // The lap rests on the straight bar, whatever the bar end mode.
  double lap = 0.0;
  if (!run([&] {
        fy_ = LeadingNumber(fyText_);
        ComputeDevelopmentLength();
        lap = LapLength();
      })) {
    return;
  }

  // The length boxes change together, so they never mix old and new inputs.
  developmentInchesText_ = FormatFixed(development, 2);
  developmentFeetText_ = FormatFixed(development / 12.0, 2);
  lapInchesText_ = FormatFixed(lap, 2);
  lapFeetText_ = FormatFixed(lap / 12.0, 2);
}

void BarData::ComputeDevelopmentLength() {
  const double root = Finite(std::pow(fc_, 0.5));
  double ld = 0.0;
  if (selectedBar_ == kBar14) {
    ld = Divide(0.085 * fy_, root);
  } else if (selectedBar_ == kBar18) {
    ld = Divide(0.11 * fy_, root);
  } else {
    // The basic length of #3 to #11 bars is never less than 0.0004 db Fy.
    const BarRow& bar = BarTable(selectedBar_);
    ld = std::max(Divide(Finite(0.04 * bar.area * fy_), root), Finite(0.0004 * bar.diameter * fy_));
  }
  if (IsSelected(BarOption::TopBars)) ld = Finite(ld * 1.4);
  if (fy_ > 60000.0) ld = Finite(ld * (2.0 - 60000.0 / fy_));
  if (IsSelected(BarOption::SpacingOver6) && IsSelected(BarOption::CoverOver3)) ld *= 0.8;
  if (IsSelected(BarOption::Bundle3)) {
    ld = Finite(ld * 1.2);
  } else if (IsSelected(BarOption::Bundle4)) {
    ld = Finite(ld * 1.33);
  }
  if (ld < 12.0) ld = 12.0;
  developmentLength_ = ld;
}

double BarData::LapLength() const {
  const double ld = developmentLength_;
  double factor = 2.0;
  if (!IsSelected(BarOption::TieBars)) {
    const bool less = IsSelected(BarOption::FractionLess);
    factor = IsSelected(BarOption::HighStress) ? (less ? 1.3 : 1.7) : (less ? 1.0 : 1.3);
  }
  return Finite(factor * ld);
}

// Report.

bool BarData::PrintBarReport(ReportOutput how) {
  refusal_ = {};
  bool printed = true;
  try {
    const BarRow& bar = BarTable(barList_.selected);
    const auto is = [this](BarOption option) { return IsSelected(option); };
    const bool high = is(BarOption::HighStress);
    const bool less = is(BarOption::FractionLess);

    Report report(state_.printerFont);
    const auto boldLine = [&report](std::string text) {
      report.Bold(true);
      report.AtZone(std::move(text));
      report.Bold(false);
    };
    report.EmptyLine();
    report.EmptyLine();
    report.AtMargin("Quorvane, 1.0");
    report.EmptyLine();
    report.AtZone("BAR DATA");
    report.EmptyLine();
    boldLine("BAR SIZE IS " + std::string(bar.name));
    report.EmptyLine();
    report.AtZone("BASE BAR DATA");
    report.EmptyLine();
    report.AtZone("Bar weight = " + FormatFixed(bar.weight, 2) + " lbs/ft");
    report.AtZone("Bar diameter = " + FormatFixed(bar.diameter, 2) + " in");
    report.AtZone("Bar area = " + FormatFixed(bar.area, 2) + " in^2");
    report.AtZone("Bar perimeter = " + FormatFixed(bar.perimeter, 2) + " in");
    report.EmptyLine();
    report.AtZone("PLACEMENT CONDITION");
    report.EmptyLine();
    report.AtZone("Bar yield strength = " + fyText_ + " psi");
    report.AtZone("Concrete compressive strength = " + fcText_ + " psi");
    report.AtZone(is(BarOption::StraightBar)
                      ? "For the development length shown, bars are considered straight!"
                      : " For the development length shown, bars are considered Hooked!");
    report.AtZone(is(BarOption::TopBars) ? "Bars are considered Top Bars."
                                         : "Bars are not considered Top Bars.");
    report.AtZone(is(BarOption::CoverUnder3) ? "Concrete cover is less than 3 in"
                                             : "Concrete cover is greater than 3 in");
    report.AtZone(is(BarOption::SpacingUnder6) ? "Bar Spacing is less than 6 in"
                                               : "Bar spacing is greater than 6 in");
    if (is(BarOption::NotBundled)) {
      report.AtZone("Bars are not bundled.");
    } else if (is(BarOption::Bundle3)) {
      report.AtZone("Bars are bundled in 3 bar groups.");
    } else if (is(BarOption::Bundle4)) {
      report.AtZone("Bars are bundled in 4 bar groups.");
    }
    report.EmptyLine();
    boldLine("Minimum Bar development length (Ld) = " + developmentFeetText_ + " ft");
    report.EmptyLine();
    report.AtZone("BAR LAP LENGTH DATA");
    report.EmptyLine();
    report.AtZone(is(BarOption::TieBars) ? "Bars are considered Tie Bars!"
                                         : "Bars are not considered Tie Bars!");
    report.AtZone(high ? "Bars are located in high stress area, i.e. greater than 50% of bar yield."
                       : "Bars are located in low stress area, i.e. less than 50% of bar yield.");
    report.AtZone(std::string(less ? "Less" : "More") + " than " + (high ? "1/2" : "3/4") +
                  " of the bars, within " + lapFeetText_ + " ft" + " are lapped.");
    report.EmptyLine();
    boldLine("Minimum bar lap length = " + lapFeetText_ + " ft");
    const std::string name(bar.name);
    const bool chosen = name.find_first_not_of(' ') != std::string::npos;
    report.SetJob(ReportTitle(ToolId::BarData, chosen ? name : ""),
                  PdfFileName(chosen ? "bar-report-" + name : "", "bar-report"));
    SendReport(services_, report, how);
  } catch (const RunTimeError& error) {
    printed = Refuse(error.what());
  }
  if (printed) state_.printerFont.bold = false;
  return printed;
}

}  // namespace qrv
