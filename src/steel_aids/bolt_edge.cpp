#include "steel_aids/bolt_edge.h"

#include "common/ascii_text.h"
#include "common/number_entry.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/services.h"

namespace qrv {
namespace {

struct EdgeRow {
  const char* boltSize;      // nominal, inches
  const char* sheared;       // sheared edge, "No" selected
  const char* shearedAngle;  // sheared edge at the end of a beam connection angle ("Yes")
  const char* rolled;        // rolled, gas cut or saw cut edge
};

// Rows 1 to 7; row 8 is computed from the typed diameter.
constexpr EdgeRow kEdgeRows[kBoltButtonCount - 1] = {
    {"1/2", "7/8", "7/8", "3/4"},         {"5/8", "1 1/8", "1 1/8", "7/8"},
    {"3/4", "1 1/4", "1 1/4", "1"},       {"7/8", "1 1/2", "1 1/4", "1 1/8"},
    {"1", "1 3/4", "1 1/4", "1 1/4"},     {"1 1/8", "2", "2", "1 1/2"},
    {"1 1/4", "2 1/4", "2 1/4", "1 5/8"},
};

constexpr const char* kOverSizeCaption = "Over 1 1/4";
constexpr const char* kDefaultDiameter = "1.5";

// Edge distances for a typed diameter, as multiples of it.
constexpr double kShearedFactor = 1.75;
constexpr double kRolledFactor = 1.25;
constexpr double kLeastDiameter = 1.25;  // the table's largest size: typed ones are above it

constexpr const char* kTooSmall = "You need to enter a bolt dia., over 1 1/4 inches!";

bool IsButton(int n) { return n >= 1 && n <= kBoltButtonCount; }

}  // namespace

std::string BoltEdge::Caption(int n) {
  if (n == kOverSizeButton) return kOverSizeCaption;
  return IsButton(n) ? kEdgeRows[n - 1].boltSize : "";
}

const std::vector<FaceValue<BoltEdge>>& BoltEdge::Face() {
  static const std::vector<FaceValue<BoltEdge>> rows = {
      {"boltSize", "Nominal Bolt Size", "in", [](const BoltEdge& m) { return m.boltSize(); }},
      {"shearedEdge", "Min. Edge Distance for Sheared Edge:", "in",
       [](const BoltEdge& m) { return m.shearedEdge(); }},
      {"rolledEdge",
       "Min. Edge Distance for Plates, Shapes or Bars - rolled, Gas Cut or Saw Cut Edge :", "in",
       [](const BoltEdge& m) { return m.rolledEdge(); }},
  };
  return rows;
}

const std::vector<FaceOption<BoltEdge>>& BoltEdge::OptionFace() {
  static const std::vector<FaceOption<BoltEdge>> rows = {
      {"yes", "Yes", [](const BoltEdge& m) { return m.yesSelected(); }},
      {"no", "No", [](const BoltEdge& m) { return !m.yesSelected(); }},
  };
  return rows;
}

std::string BoltEdge::boltSize() const {
  if (currentButton_ == kOverSizeButton) return std::string(Trimmed(diameterText_));
  return Caption(currentButton_);
}

void BoltEdge::Load() {
  currentButton_ = 0;
  captionColours_.fill(kBlue);
  diameterEntryVisible_ = false;
  diameterText_ = kDefaultDiameter;
  typedDiameter_ = 0.0;
  yesSelected_ = false;
  shearedEdge_.clear();
  rolledEdge_.clear();
}

void BoltEdge::ClickBoltButton(int n) { static_cast<void>(PressBoltButton(n)); }

Refusal BoltEdge::PressBoltButton(int n) {
  if (!IsButton(n)) return {};
  currentButton_ = n;
  MarkBoltButton(n);
  return WriteEdgeDistance(n);
}

Refusal BoltEdge::DiameterChanged(const std::string& text) {
  diameterText_ = text;
  return PressBoltButton(kOverSizeButton);
}

void BoltEdge::ClickOption(bool yes) {
  yesSelected_ = yes;
  ShowEdgeDistance(currentButton_);
}

void BoltEdge::MarkBoltButton(int n) {
  ErrorReport report(services_);
  report.Run([&] { captionColours_.fill(kBlue); });
  report.Run([&] {
    if (!IsButton(n)) throw RunTimeError(ErrorCode::SubscriptOutOfRange);
    captionColours_[n - 1] = kRed;
  });
  report.Run([&] { diameterEntryVisible_ = n == kOverSizeButton; });
}

void BoltEdge::ShowEdgeDistance(int n) { static_cast<void>(WriteEdgeDistance(n)); }

Refusal BoltEdge::WriteEdgeDistance(int n) {
  if (!IsButton(n)) return {};
  if (n != kOverSizeButton) {
    const EdgeRow& row = kEdgeRows[n - 1];
    shearedEdge_ = yesSelected_ ? row.shearedAngle : row.sheared;
    rolledEdge_ = row.rolled;
    return {};
  }
  // A diameter too large for a number ("1e400"), or whose distance is, shows
  // "Overflow".
  try {
    const double diameter = LeadingNumber(diameterText_);
    if (diameter <= kLeastDiameter) return Refuse(kTooSmall);
    const double sheared = Finite(diameter * kShearedFactor);
    const double rolled = Finite(diameter * kRolledFactor);
    typedDiameter_ = diameter;
    shearedEdge_ = FormatFixed(sheared, 2);
    rolledEdge_ = FormatFixed(rolled, 2);
  } catch (const RunTimeError& error) {
    return Refuse(error.what());
  }
  return {};
}

Refusal BoltEdge::Refuse(const std::string& message) {
  services_.ShowMessage(message);
  return Refusal::Because(message);
}

Rgb BoltEdge::captionColour(int n) const { return IsButton(n) ? captionColours_[n - 1] : kBlue; }

}  // namespace qrv
