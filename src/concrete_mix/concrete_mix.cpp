#include "concrete_mix/concrete_mix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "common/number_entry.h"
#include "common/number_text.h"
#include "common/refused_step.h"
#include "common/report.h"
#include "common/run_time_error.h"

namespace qrv {
namespace {

// Mix tables by size position (rows 1-5: "1/2", "3/4", "1", "1 1/2", "2") and
// mix class (columns 1-3: A, B, C).
using MixTable = std::array<std::array<float, 4>, 6>;

constexpr MixTable kCementBags{{
    {0, 0, 0, 0},
    {0, 7.0f, 6.9f, 6.8f},
    {0, 6.6f, 6.4f, 6.3f},
    {0, 6.4f, 6.2f, 6.1f},
    {0, 6.0f, 5.8f, 5.7f},
    {0, 5.7f, 5.6f, 5.4f},
}};

constexpr MixTable kSandAirEntrained{{
    {0, 0, 0, 0},
    {0, 235, 225, 225},
    {0, 225, 225, 215},
    {0, 225, 215, 205},
    {0, 225, 215, 205},
    {0, 225, 215, 205},
}};

constexpr MixTable kSandPlain{{
    {0, 0, 0, 0},
    {0, 245, 235, 235},
    {0, 235, 235, 225},
    {0, 235, 225, 215},
    {0, 235, 225, 215},
    {0, 235, 225, 215},
}};

constexpr MixTable kCoarseAggregate{{
    {0, 0, 0, 0},
    {0, 170, 190, 205},
    {0, 225, 245, 265},
    {0, 245, 275, 290},
    {0, 290, 320, 345},
    {0, 330, 360, 380},
}};

// By size position and exposure column (1 Severe, 2 Moderate; 0, None, holds 0).
constexpr std::array<std::array<float, 3>, 6> kAirContent{{
    {0, 0, 0},
    {0, 7.0f, 5.5f},
    {0, 6.0f, 5.0f},
    {0, 6.0f, 4.5f},
    {0, 5.5f, 4.5f},
    {0, 5.0f, 4.0f},
}};

// By strength position.
constexpr std::array<float, 8> kWaterCementRatio{0,     0.40f, 0.45f, 0.50f,
                                                 0.55f, 0.60f, 0.65f, 0.70f};

// By strength position; column 1 air-entrained, column 2 not.
constexpr std::array<std::array<float, 3>, 8> kStrengthTable{{
    {0, 0, 0},
    {0, 4300, 5400},
    {0, 3900, 4900},
    {0, 3500, 4300},
    {0, 3100, 3800},
    {0, 2700, 3400},
    {0, 2400, 3000},
    {0, 2200, 2700},
}};

constexpr std::array<const char*, 6> kAggregateSizes{"", "1/2", "3/4", "1", "1 1/2", "2"};

constexpr std::array<const char*, 5> kAggregateGradations{
    "",
    "Pavements, Batched in 2 sizes (under and over 3/4 sieve)",
    "Pavements, If pavement is less than 6 in thk., or hand finishing is allowed",
    "Structures, For Grade B or C concrete (Medium Strength)",
    "Structures, For Grade A concrete (High Strength)",
};

constexpr std::array<const char*, 4> kFinesGradations{
    "",
    "All types except angular chert sand and manufactured sand",
    "Angular chert sand",
    "Manufactured Sand (Grinding of lint chat, igneous rock or chert gravel)",
};

using Lines = std::vector<const char*>;

// The report lines of each aggregate gradation (none for position 0).
const std::array<Lines, 5> kAggregateGradationLines{{
    {},
    {"100 % passing 2 in. sieve", "95-100 % passing 1 1/2 in. sieve",
     "35-70 % passing 3/4 in. sieve", "10-30 % passing 3/8 in. sieve", "0-3 % passing # 4 sieve"},
    {"100 % passing 1 1/2 in. sieve", "95-100 % passing 1 in. sieve",
     "25-60 % passing 1/2 in. sieve", "0-8 % passing # 4 sieve", "0-3 % passing # 10 sieve"},
    {"100 % passing 1 in. sieve", "90-100 % passing 3/4 in. sieve", "15-45 % passing 3/8 in. sieve",
     "0-5 % passing # 4 sieve"},
    {"100 % passing 3/4 in. sieve", "80-100 % passing 1/2 in. sieve",
     "40-70 % passing 3/8 in. sieve", "0-10 % passing # 4 sieve", "0-3 % passing # 10 sieve"},
}};

// The report lines of each fines gradation (none for position 0).
const std::array<Lines, 4> kFinesGradationLines{{
    {},
    {"100 % passing 3/8 in. sieve", "95-100 % passing # 4 sieve", "40-75 % passing #20 sieve",
     "5-30 % passing #50 sieve", "0-10 % passing # 100 sieve"},
    {"100 % passing # 4 sieve", "80-100 % passing # 10 sieve", "45-75 % passing #20 sieve",
     "5-30 % passing #50 sieve", "0-10 % passing # 100 sieve"},
    {"100 % passing # 4 sieve", "80-100 % passing # 10 sieve", "50-75 % passing #20 sieve",
     "15-30 % passing #50 sieve", "2-10 % passing # 100 sieve"},
}};

const Lines kDeleteriousInAggregate{
    "Deleterious Rock 6 %",
    "Shale 1 %",
    "Chert in limestone 4 %",
    "Other foreign material .5 %",
    "Coarse fraction limestone passing # 200 sieve (For Gradation A) 1.5 %",
    "Fine fraction limestone passing #200 sieve (For Gradation A) 2.5 %",
    "Limestone passing # 200 sieve (For Gradation B, D or E) 2 %",
    "Other aggregates passing #200 sieve 1 %",
    "Thin or elongated pieces 5 %",
};

const Lines kDeleteriousInFines{
    "Clay lumps .25 %",
    "Coal, lignight .25 %",
    "Natural sand passing #200 sieve 2 %",
    "Manufactured sand passing #200 sieve 4 %",
    "Other deleterious material .1 %",
};

constexpr std::array<const char*, 4> kClassLetters{"", "A", "B", "C"};

// The entry at `index`; "Subscript out of range" outside the array.
template <class Array>
const auto& At(const Array& array, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= array.size()) {
    throw RunTimeError(ErrorCode::SubscriptOutOfRange);
  }
  return array[static_cast<std::size_t>(index)];
}

// --- Guide tables of the help panels ---

constexpr int kColumnGap = 2;

std::vector<std::string> WrapWords(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// One line of cells, each padded to its column's width; no trailing blanks.
std::string JoinCells(const std::vector<std::string>& cells, const std::vector<int>& widths) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    line += cells[i];
    if (i + 1 < cells.size()) {
      line += std::string(
          std::max<int>(0, widths[i] - static_cast<int>(cells[i].size())) + kColumnGap, ' ');
    }
  }
  line.erase(line.find_last_not_of(' ') + 1);
  return line;
}

std::string Spoken(const std::vector<std::string>& cells) {
  std::string text;
  for (const std::string& cell : cells) text += (text.empty() ? "" : "; ") + cell;
  return text;
}

// `widths`: the width of each column in characters, between gaps of two blanks.
GuideTable MakeGuideTable(std::vector<std::string> headings, const std::vector<int>& widths,
                          const std::vector<std::vector<std::string>>& rows) {
  GuideTable table;
  std::vector<std::vector<std::string>> wrapped;
  std::size_t depth = 0;
  for (std::size_t i = 0; i < headings.size(); ++i) {
    wrapped.push_back(WrapWords(headings[i], widths[i]));
    depth = std::max(depth, wrapped.back().size());
  }
  // Headings end on the same line, just above the rows.
  for (std::size_t line = 0; line < depth; ++line) {
    std::vector<std::string> cells;
    for (const std::vector<std::string>& heading : wrapped) {
      const std::size_t skip = depth - heading.size();
      cells.push_back(line < skip ? std::string() : heading[line - skip]);
    }
    table.headingLines.push_back(JoinCells(cells, widths));
  }
  for (const std::vector<std::string>& row : rows) {
    table.rowLines.push_back(JoinCells(row, widths));
    table.spokenRows.push_back(Spoken(row));
  }
  table.spokenHeadings = Spoken(headings);
  table.headings = std::move(headings);
  return table;
}

}  // namespace

float CementBags(int s, int c) { return At(At(kCementBags, s), c); }
float SandAirEntrained(int s, int c) { return At(At(kSandAirEntrained, s), c); }
float SandPlain(int s, int c) { return At(At(kSandPlain, s), c); }
float CoarseAggregate(int s, int c) { return At(At(kCoarseAggregate, s), c); }
float AirContent(int s, int e) { return At(At(kAirContent, s), e); }
float WaterCementRatio(int k) { return At(kWaterCementRatio, k); }
float StrengthTable(int k, int column) { return At(At(kStrengthTable, k), column); }
std::string AggregateSizes(int s) { return At(kAggregateSizes, s); }

double RecommendedSlump(double w, bool airEntrained) {
  const double l1 = airEntrained ? 5.25 : 5.75;
  const double l2 = airEntrained ? 5.75 : 6.25;
  const double l3 = airEntrained ? 7.0 : 7.5;
  if (w <= l1) return 3.0 / l1 * w;
  if (w <= l2) return (w - l1) / 0.5 + 3.0;
  if (w <= l3) return (w - l2) / 1.25 + 4.0;
  return 5.5 * w / l3;
}

double EstimatedStrength7(double strength28) {
  const double root = std::sqrt(Finite(225.0 + strength28)) - 15.0;
  return Finite(root * root);
}

const HelpPanelText& AggregateSizeHelp() {
  static const HelpPanelText help{
      "Help for Max. Aggregate Size",
      "Use the following table as a guide to help select your max. aggregate size.",
      MakeGuideTable({"Min. Dia. of member", "Rein. Beam, Col. or Wall", "Heavy Reinf. Slab",
                      "Light Reinf. Slab"},
                     {9, 11, 10, 10},
                     {{"5 or less", "------", "3/4 -1 1/2", "3/4-1 1/2"},
                      {"6 - 10", "3/4-1 1/2", "1 1/2", "1 1/2 - 3"},
                      {"12 - 29", "1 1/2 - 3", "3", "3 - 6"},
                      {"Over 30", "1 1/2 - 3", "3", "6"}}),
      ""};
  return help;
}

const HelpPanelText& StrengthHelp() {
  static const HelpPanelText help{
      "Help for Selecting Comprissive Strength",
      "Use the following table as a guide to help select your min. 28 day compressive strength.",
      MakeGuideTable({"Exposure Level", "Basements, walls not exposed to weather.",
                      "Slabs on grade, except garage floors",
                      "Walls and other vert. surfaces exposed to weather.",
                      "Driveways, Curbs, Walks and other flat work exposed to weather."},
                     {10, 14, 14, 14, 14},
                     {{"Negligable", "2500", "2500", "2500", "2500"},
                      {"Moderate", "2500", "2500", "3000 **", "3000 **"},
                      {"Severe", "2500 **", "2500 **", "3000 **", "3500 **"}}),
      "** - Means use Air entrainment"};
  return help;
}

const char* const kExposureHelpText =
    "Severe exposure will occur if the surface may be wet before freezing. The surface may also "
    "be attacked by road salt. Moderate exposure is for surfaces not in contact with soil but "
    "exposed to weather. No exposure is for inside surfaces, not in contact with soil.";

ConcreteMix::ConcreteMix(Services& services, ProgramState& state)
    : services_(services), state_(state) {}

const std::vector<FaceValue<ConcreteMix>>& ConcreteMix::Face() {
  static const std::vector<FaceValue<ConcreteMix>> rows = {
      {"size", "Max. Aggregate Size (in)", "", [](const ConcreteMix& m) { return m.sizeLabel(); }},
      {"strength", "28 Day Compressive Strength (psi)", "",
       [](const ConcreteMix& m) { return m.strengthLabel(); }},
      {"aggregateGradation", "Aggregate Gradation", "",
       [](const ConcreteMix& m) { return m.aggregateGradationLabel(); }},
      {"finesGradation", "Fines Gradation", "",
       [](const ConcreteMix& m) { return m.finesGradationLabel(); }},
  };
  return rows;
}

const std::vector<FaceOption<ConcreteMix>>& ConcreteMix::OptionFace() {
  static const std::vector<FaceOption<ConcreteMix>> rows = {
      {"severe", "Severe", [](const ConcreteMix& m) { return m.exposure() == Exposure::Severe; }},
      {"moderate", "Moderate",
       [](const ConcreteMix& m) { return m.exposure() == Exposure::Moderate; }},
      {"none", "None", [](const ConcreteMix& m) { return m.exposure() == Exposure::None; }},
  };
  return rows;
}

const std::vector<FaceList<ConcreteMix>>& ConcreteMix::ListFace() {
  static const std::vector<FaceList<ConcreteMix>> rows = {
      {"report", "Concrete mix design report",
       [](const ConcreteMix& m) -> const ListState& { return m.reportList(); }},
  };
  return rows;
}

void ConcreteMix::Load() {
  state_.printerFont.size = 10;
  airEntrained_ = 0;
  FillSizeList();
  FillStrengthList();
  FillAggregateGradationList();
  FillFinesGradationList();
  aggregateGradation_ = 0;
  finesGradation_ = 0;
}

void ConcreteMix::FillSizeList() {
  sizeList_.Clear();
  for (const char* size : kAggregateSizes) sizeList_.Add(size);
}

void ConcreteMix::FillStrengthList() {
  const int column = airEntrained_ == 1 ? 1 : 2;
  strengthList_.Clear();
  strengthList_.Add("");
  for (int k = 1; k < static_cast<int>(kStrengthTable.size()); ++k) {
    strengthList_.Add(FormatFixed(StrengthTable(k, column), 0));
  }
  strengthLabel_.clear();
}

void ConcreteMix::FillAggregateGradationList() {
  for (const char* gradation : kAggregateGradations) aggregateGradationList_.Add(gradation);
}

void ConcreteMix::FillFinesGradationList() {
  for (const char* gradation : kFinesGradations) finesGradationList_.Add(gradation);
}

void ConcreteMix::ClickSizeList(int position) {
  if (position < 0 || position >= sizeList_.count()) return;
  sizeList_.selected = position;
  if (position != 0) aggregateSizeIndex_ = position;
  sizeLabel_ = sizeList_.entries[aggregateSizeIndex_];
}

void ConcreteMix::ClickStrengthList(int position) {
  if (position < 0 || position >= strengthList_.count()) return;
  strengthList_.selected = position;
  if (position != 0) strengthIndex_ = position;
  strengthLabel_ = strengthList_.entries[strengthIndex_];
  // The class follows the water/cement ratio: A up to 0.50, B to 0.60, C above.
  if (strengthIndex_ >= 1 && strengthIndex_ <= 3) mixClass_ = 1;
  if (strengthIndex_ == 4 || strengthIndex_ == 5) mixClass_ = 2;
  if (strengthIndex_ == 6 || strengthIndex_ == 7) mixClass_ = 3;
  strength28_ = LeadingNumber(strengthLabel_);
}

void ConcreteMix::ClickAggregateGradationList(int position) {
  if (position < 0 || position >= aggregateGradationList_.count()) return;
  aggregateGradationList_.selected = position;
  aggregateGradation_ = position;
  aggregateGradationLabel_ = aggregateGradationList_.entries[position];
}

void ConcreteMix::ClickFinesGradationList(int position) {
  if (position < 0 || position >= finesGradationList_.count()) return;
  finesGradationList_.selected = position;
  finesGradation_ = position;
  finesGradationLabel_ = finesGradationList_.entries[position];
}

void ConcreteMix::ClickReportList(int position) {
  if (position >= 0 && position < reportList_.count()) reportList_.selected = position;
}

void ConcreteMix::SelectExposure(Exposure exposure) {
  exposureLevel_ = static_cast<int>(exposure);
  airEntrained_ = exposure == Exposure::None ? 0 : 1;
  FillStrengthList();
  ClickStrengthList(1);
}

void ConcreteMix::ShowExposureHelp() { services_.ShowMessage(kExposureHelpText); }

Refusal ConcreteMix::BuildMixReport() {
  // A line that cannot be written shows its error; the next line follows.
  Refusals refusals;
  const auto run = [this, &refusals](auto step) { refusals.Add(RefusedStep(services_, step)); };
  reportList_.Clear();
  const auto add = [this](std::string line) { reportList_.Add(std::move(line)); };
  const auto addAll = [&add](const Lines& lines) {
    for (const char* line : lines) add(line);
  };
  const int s = aggregateSizeIndex_;
  const int k = strengthIndex_;
  const int c = mixClass_;

  add("CONCRETE MIX DESIGN SPECIFICATION");
  add(std::string(35, '-'));
  run([&] {
    if (c >= 1 && c <= 3) mixClassLetter_ = kClassLetters[c];
    add("Mix Class = " + mixClassLetter_);
  });
  run([&] { add("Bags of cement per cy of concrete = " + FormatFixed(CementBags(s, c), 2)); });
  run([&] {
    const float sand = airEntrained_ == 0 ? SandPlain(s, c) : SandAirEntrained(s, c);
    add("Pounds of sand per bag of cement = " + FormatFixed(sand, 0) + " lbs");
  });
  run([&] {
    add("Pounds of Aggregate per bag of cement = " + FormatFixed(CoarseAggregate(s, c), 0) +
        " lbs");
  });
  // 90 lb of cement to the bag here, not 94; 8.342 lb of water to the gallon.
  run([&] {
    waterPerBag_ = Finite(WaterCementRatio(k) * 90.0 / 8.342);
    add("Gallons of water per bag of cement = " + FormatFixed(waterPerBag_, 2));
  });
  run([&] { add("(Water/Cement) ratio, by weight = " + FormatFixed(WaterCementRatio(k), 2)); });
  run([&] {
    slump_ = RecommendedSlump(waterPerBag_, airEntrained_ == 1);
    add("Recommended Maximum Slump = " + FormatFixed(slump_, 2) + " in");
  });
  run([&] {
    strength7_ = EstimatedStrength7(strength28_);
    add("Estimated 7 day compressive strength = " + FormatFixed(strength7_, 0) + " psi");
  });
  add("Estimated 28 day compressive strength = " + FormatFixed(strength28_, 0) + " psi");
  run([&] {
    add("Recommended Air content, percent by volume = " +
        FormatFixed(AirContent(s, exposureLevel_), 2));
  });

  if (aggregateGradation_ == 0 && finesGradation_ == 0) return refusals.result();

  run([&] {
    add("");
    add("AGGREGATE GRADATION");
    add(std::string(25, '-'));
    addAll(At(kAggregateGradationLines, aggregateGradation_));
  });
  run([&] {
    add("");
    add("FINES GRADATION");
    add(std::string(25, '-'));
    addAll(At(kFinesGradationLines, finesGradation_));
  });
  add("");
  add("MAXIMUM % OF DELETERIOUS MAT. IN AGGREGATE");
  add(std::string(55, '-'));
  addAll(kDeleteriousInAggregate);
  add("");
  add("MAXIMUM % OF DELETERIOUS MAT. IN FINES");
  add(std::string(51, '-'));
  addAll(kDeleteriousInFines);
  return refusals.result();
}

void ConcreteMix::PrintMixReport(ReportOutput how) {
  Report report(state_.printerFont);
  for (int i = 0; i < 3; ++i) report.EmptyLine();
  for (const std::string& entry : reportList_.entries) report.AtZone(entry);
  const std::string subject = mixClassLetter_.empty() ? "" : "Mix Class " + mixClassLetter_;
  report.SetJob(ReportTitle(ToolId::ConcreteMix, subject),
                PdfFileName(mixClassLetter_.empty() ? "" : "mix-report-class-" + mixClassLetter_,
                            "mix-report"));
  SendReport(services_, report, how);
}

void ConcreteMix::ChoosePrinterFont() {
  qrv::ChoosePrinterFont(services_, state_.printerFont, false);
}

}  // namespace qrv
