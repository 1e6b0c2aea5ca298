#pragma once
// Concrete mix design: a mix chosen by maximum aggregate size, minimum 28-day
// strength and exposure, written out line by line as a mix report that
// can be printed. Inches, pounds, US gallons, psi, cubic yards.

#include <string>
#include <vector>

#include "common/face.h"
#include "common/list_state.h"
#include "common/program_state.h"
#include "common/refusal.h"
#include "common/report_output.h"
#include "common/services.h"

namespace qrv {

// The exposure options, numbered as `exposureLevel` (also the column of the
// air content table).
enum class Exposure { None = 0, Severe = 1, Moderate = 2 };

// The fixed mix tables. Row 0 and column 0 hold 0, so a choice not yet made
// reads as 0; an index outside a table raises "Subscript out of range".
// s: aggregate size position 1-5; c: mix class 1-3 (A, B, C); k: strength
// position 1-7; e: exposure column 1-2 (Severe, Moderate).
float CementBags(int s, int c);          // bags of cement per cubic yard
float SandAirEntrained(int s, int c);    // lb per bag, exposure Severe or Moderate
float SandPlain(int s, int c);           // lb per bag, exposure None
float CoarseAggregate(int s, int c);     // lb per bag
float AirContent(int s, int e);          // percent by volume
float WaterCementRatio(int k);           // by weight
float StrengthTable(int k, int column);  // psi; column 1 air-entrained, 2 not
std::string AggregateSizes(int s);       // inches, "1/2" ... "2"; "" for 0

// Recommended maximum slump (in) for `waterPerBag` gallons of water per bag:
// piecewise linear with limits 5.25, 5.75, 7.0 when air-entrained and 5.75,
// 6.25, 7.5 when not; a value on a limit belongs to the lower piece. The last
// piece steps up by 0.5 in just above the third limit.
double RecommendedSlump(double waterPerBag, bool airEntrained);

// Estimated 7-day strength (psi) from the 28-day strength: ((225 + f28)^0.5 - 15)^2.
double EstimatedStrength7(double strength28);

// A guide table of a help panel, aligned with blanks for a fixed-pitch font:
// the heading lines (every heading word-wrapped inside its column), then one
// line per row. Cell i of every line starts at the same column.
struct GuideTable {
  std::vector<std::string> headings;  // the headings as written
  std::vector<std::string> headingLines;
  std::vector<std::string> rowLines;
  // For reading aloud: the headings, and each row's cells, in order between "; ".
  std::string spokenHeadings;
  std::vector<std::string> spokenRows;
};

// The static texts of a help panel.
struct HelpPanelText {
  std::string caption;
  std::string guide;
  GuideTable table;
  std::string footnote;  // may be empty
};

const HelpPanelText& AggregateSizeHelp();
const HelpPanelText& StrengthHelp();

// The text of the exposure help message.
extern const char* const kExposureHelpText;

class ConcreteMix {
 public:
  ConcreteMix(Services& services, ProgramState& state);

  // What the window and the command line show: the chosen "size" and
  // "strength" (the captions of their lists too), "aggregateGradation" and
  // "finesGradation".
  static const std::vector<FaceValue<ConcreteMix>>& Face();
  // The exposure options "severe", "moderate" and "none".
  static const std::vector<FaceOption<ConcreteMix>>& OptionFace();
  // The "report" list.
  static const std::vector<FaceList<ConcreteMix>>& ListFace();

  // The load step: printer font size 10, the lists filled, nothing chosen.
  void Load();

  // Clicks in the lists (positions outside a list are ignored). A click on the
  // blank entry of the size or strength list keeps the earlier choice; on the
  // blank entry of a gradation list it clears the gradation.
  void ClickSizeList(int position);
  void ClickStrengthList(int position);
  void ClickAggregateGradationList(int position);
  void ClickFinesGradationList(int position);
  void ClickReportList(int position);

  // The exposure options: refill the strength list from the matching column
  // and select its first strength.
  void SelectExposure(Exposure exposure);

  // The help buttons and the DONE buttons of the two help panels.
  void ShowAggregateSizeHelp(bool visible) { sizeHelpVisible_ = visible; }
  void ShowStrengthHelp(bool visible) { strengthHelpVisible_ = visible; }
  void ShowExposureHelp();

  // "Create Report": rebuilds the report list from the current choices; a
  // line that cannot be written is refused (its message shown) and left out.
  Refusal BuildMixReport();
  // Menu "Print": three empty lines, then every report entry at the second
  // print zone.
  void PrintMixReport(ReportOutput how = ReportOutput::Printer);
  // Menu "Fonts": the printer font, without effects.
  void ChoosePrinterFont();

  // What the window shows.
  const ListState& sizeList() const { return sizeList_; }                              // List1
  const ListState& strengthList() const { return strengthList_; }                      // List2
  const ListState& reportList() const { return reportList_; }                          // List3
  const ListState& aggregateGradationList() const { return aggregateGradationList_; }  // List4
  const ListState& finesGradationList() const { return finesGradationList_; }          // List5
  const std::string& sizeLabel() const { return sizeLabel_; }                          // Label3
  const std::string& strengthLabel() const { return strengthLabel_; }                  // Label4
  const std::string& aggregateGradationLabel() const {
    return aggregateGradationLabel_;
  }                                                                                // Label24
  const std::string& finesGradationLabel() const { return finesGradationLabel_; }  // Label27
  Exposure exposure() const { return static_cast<Exposure>(exposureLevel_); }
  bool sizeHelpVisible() const { return sizeHelpVisible_; }
  bool strengthHelpVisible() const { return strengthHelpVisible_; }

  // The window state behind the choices.
  int aggregateSizeIndex() const { return aggregateSizeIndex_; }
  int strengthIndex() const { return strengthIndex_; }
  int mixClass() const { return mixClass_; }
  double strength28() const { return strength28_; }

 private:
  void FillSizeList();
  void FillStrengthList();
  void FillAggregateGradationList();
  void FillFinesGradationList();

  Services& services_;
  ProgramState& state_;

  ListState sizeList_, strengthList_, reportList_, aggregateGradationList_, finesGradationList_;
  std::string sizeLabel_, strengthLabel_, aggregateGradationLabel_, finesGradationLabel_;
  bool sizeHelpVisible_ = false;
  bool strengthHelpVisible_ = false;

  int aggregateSizeIndex_ = 0;
  int strengthIndex_ = 0;
  int airEntrained_ = 0;
  int exposureLevel_ = 0;
  int mixClass_ = 0;
  std::string mixClassLetter_;
  double strength28_ = 0.0;
  int aggregateGradation_ = 0;
  int finesGradation_ = 0;
  double waterPerBag_ = 0.0;
  double slump_ = 0.0;
  double strength7_ = 0.0;
};

}  // namespace qrv
