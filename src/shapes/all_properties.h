#pragma once
// The "All Properties" window of the steel shape browser: every published
// property of one shape (PROPERTIES.CSV in the data folder), with its units,
// in U.S. or metric figures (the choice is remembered), copied as a
// two-column table and printed like every report.

#include <string>
#include <string_view>
#include <vector>

#include "common/face.h"
#include "common/program_state.h"
#include "common/report_output.h"
#include "common/services.h"
#include "shapes/published_properties.h"

namespace qrv {

// The setting that remembers the unit system of the published figures.
inline constexpr const char* kUnitSystemSetting = "shapes/unitSystem";

// The remembered unit system (U.S. unless "metric" was chosen).
UnitSystem RememberedUnitSystem(Services& services);

class AllProperties {
 public:
  AllProperties(Services& services, ProgramState& state);

  // What the window shows: the value boxes "shape" (the caption) and
  // "status", the unit options "us" and "metric", and the headings of the
  // table, which TableText copies too.
  static const std::vector<FaceValue<AllProperties>>& Face();
  static const std::vector<FaceOption<AllProperties>>& OptionFace();
  static constexpr std::string_view kPropertyHeading = "Property";
  static constexpr std::string_view kValueHeading = "Value";

  // The window's load step: the remembered unit system.
  void Load();
  // Shows shape `designation` (U.S. or metric name) of `dataFolder`'s
  // published properties, reading them again when the folder changed or
  // `reread`.
  void Show(const std::string& dataFolder, const std::string& designation, bool reread = false);
  void ChooseSystem(UnitSystem system);

  struct Row {
    std::string heading;  // "Ix (in⁴)"
    std::string value;    // as published: "999"
    std::string meaning;  // "moment of inertia about the x axis"
  };
  UnitSystem system() const { return system_; }
  // "W14X90 (W360X134)": the shape in the chosen system, the other name beside it.
  const std::string& caption() const { return caption_; }
  // Every property that applies to the shape, in the database's order.
  const std::vector<Row>& rows() const { return rows_; }
  // Why no shape is shown, or how many properties are.
  const std::string& status() const { return status_; }

  // The rows as a table: a header "Property<TAB>Value", one property a line.
  std::string TableText() const;
  void Copy();
  void Print(ReportOutput how = ReportOutput::Printer);

 private:
  void Update();

  Services& services_;
  ProgramState& state_;
  UnitSystem system_ = UnitSystem::US;
  std::string folder_, designation_;
  bool loaded_ = false;
  PublishedTableRead table_;
  std::string caption_, status_;
  std::vector<Row> rows_;
};

}  // namespace qrv
