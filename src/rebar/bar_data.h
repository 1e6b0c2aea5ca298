#pragma once
// Bar data window model: the reinforcing bar table, the tension development
// length of straight and hooked bars, the lap splice length and the bar
// report. Lengths in inches, strengths in psi.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/face.h"
#include "common/list_state.h"
#include "common/program_state.h"
#include "common/refusal.h"
#include "common/report_output.h"
#include "common/services.h"

namespace qrv {

// One row of the bar table (BarTable). Row 0 is the blank entry: no name, zeros.
struct BarRow {
  std::string_view name;
  double diameter;   // in
  double area;       // in^2
  double weight;     // lb/ft
  double perimeter;  // in
};

inline constexpr int kBarRowCount = 12;  // rows 0 to 11

// The row at `index`; raises Subscript out of range outside 0 to 11.
const BarRow& BarTable(int index);

// Every option button of the window. Buttons of one panel are exclusive.
enum class BarOption {
  StraightBar,
  HookedBar,  // bar end
  TopBars,
  OtherBars,  // placement
  CoverUnder3,
  CoverOver3,  // concrete cover
  SpacingUnder6,
  SpacingOver6,  // bar spacing
  NotBundled,
  Bundle3,
  Bundle4,  // bundling
  TieBars,
  NotTieBars,  // lap: tie bars
  HighStress,
  LowStress,  // lap: stress area
  FractionLess,
  FractionMore,  // lap: fraction of the bars lapped
};
inline constexpr int kBarOptionCount = 17;

// Captions the bar data window and the ACI 318-19 window share.
inline constexpr std::string_view kBarSizeCaption = "Bar size";
inline constexpr std::string_view kFyCaption = "Fy (psi)";
inline constexpr std::string_view kFcCaption = "Fc' (psi)";

class BarData {
 public:
  BarData(Services& services, ProgramState& state);

  // What the window and the command line show, in the order the command line
  // prints it: "title", the strengths "fy" and "fc", the bar details "weight",
  // "diameter", "area", "perimeter", and the lengths "developmentInches",
  // "developmentFeet", "lapInches", "lapFeet".
  static const std::vector<FaceValue<BarData>>& Face();
  // Every option button, in BarOption order; the captions of the fraction
  // options are empty (fractionLessCaption, fractionMoreCaption).
  static const std::vector<FaceOption<BarData>>& OptionFace();
  static const FaceOption<BarData>& Option(BarOption option) { return OptionFace()[Index(option)]; }

  // The load step: fills the bar list, selects "#3", computes, and sets the
  // printer font to "ARIAL" size 9.
  void Load();

  // Events.
  void ClickBar(int position);
  void ClickOption(BarOption option);
  void SetFyText(std::string text);
  void SetFcText(std::string text);
  void OpenFyPicker();
  void OpenFcPicker();
  void ClickPickerEntry(int position);
  void Accept();
  void Cancel();
  void ChoosePrinterFont();

  // What the window shows, as ready-to-show text.
  const ListState& barList() const { return barList_; }  // List1: " ", then the bar names
  const std::string& fyText() const { return fyText_; }
  const std::string& fcText() const { return fcText_; }
  bool IsSelected(BarOption option) const { return options_[Index(option)]; }
  const std::string& title() const { return title_; }  // " FOR BAR SIZE #8"
  // "BAR DETAILS", "0.000".
  const std::string& weightText() const { return weightText_; }
  const std::string& diameterText() const { return diameterText_; }
  const std::string& areaText() const { return areaText_; }
  const std::string& perimeterText() const { return perimeterText_; }
  // The lengths, "0.00".
  const std::string& developmentInchesText() const { return developmentInchesText_; }
  const std::string& developmentFeetText() const { return developmentFeetText_; }
  const std::string& lapInchesText() const { return lapInchesText_; }
  const std::string& lapFeetText() const { return lapFeetText_; }
  // The captions of the fraction options.
  const std::string& fractionLessCaption() const { return fractionLessCaption_; }
  const std::string& fractionMoreCaption() const { return fractionMoreCaption_; }
  // The strength picker panel.
  bool pickerVisible() const { return pickerVisible_; }
  const std::string& pickerCaption() const { return pickerCaption_; }
  const ListState& pickerList() const { return pickerList_; }

  // Recomputes every output from the inputs on screen. A missing strength
  // shows its message and leaves the length outputs as they were.
  void UpdateBarResults();
  // What refused the inputs at the last recompute (each event but the
  // picker's recomputes) or report: the message it showed, or taken.
  const Refusal& refusal() const { return refusal_; }

  // Tension development length (in) of the selected bar for the current Fy,
  // Fc' and placement options, at least 12 in.
  void ComputeDevelopmentLength();

  // Prints the bar report on the shared printer; false when an error stopped
  // it (its message shown).
  bool PrintBarReport(ReportOutput how = ReportOutput::Printer);

 private:
  static constexpr int Index(BarOption option) { return static_cast<int>(option); }
  void Select(BarOption option);
  void ShowBarDetails();
  void ReadStrengths();
  double HookCoefficient() const;
  double LapLength() const;
  void OpenPicker(int target, std::string caption, std::initializer_list<const char*> entries);
  bool Refuse(std::string message);

  Services& services_;
  ProgramState& state_;

  ListState barList_;
  std::string fyText_ = "50000";
  std::string fcText_ = "3500";
  std::array<bool, kBarOptionCount> options_{};  // selected state, by BarOption
  std::string title_;
  std::string weightText_, diameterText_, areaText_, perimeterText_;
  std::string developmentInchesText_, developmentFeetText_, lapInchesText_, lapFeetText_;
  std::string fractionLessCaption_, fractionMoreCaption_;
  bool pickerVisible_ = false;
  std::string pickerCaption_;
  ListState pickerList_;
  Refusal refusal_;

  int selectedBar_ = 0;             // selected bar index
  double fy_ = 0.0;                 // Fy (psi)
  double fc_ = 0.0;                 // Fc' (psi)
  double developmentLength_ = 0.0;  // in
  int barEndMode_ = 0;              // 1 straight, 2 hooked
  int pickerTarget_ = 0;            // 0 Fy box, 1 Fc' box
};

}  // namespace qrv
