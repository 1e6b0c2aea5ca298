#include "shapes/all_properties.h"

#include "common/report.h"
#include "shapes/shape_browser.h"

namespace qrv {

UnitSystem RememberedUnitSystem(Services& services) {
  const std::optional<std::string> system = services.ReadSetting(kUnitSystemSetting);
  return system && *system == "metric" ? UnitSystem::Metric : UnitSystem::US;
}

AllProperties::AllProperties(Services& services, ProgramState& state)
    : services_(services), state_(state) {}

const std::vector<FaceValue<AllProperties>>& AllProperties::Face() {
  static const std::vector<FaceValue<AllProperties>> rows = {
      {"shape", "Shape", "", [](const AllProperties& m) { return m.caption(); }},
      {"status", "Properties shown", "", [](const AllProperties& m) { return m.status(); }},
  };
  return rows;
}

const std::vector<FaceOption<AllProperties>>& AllProperties::OptionFace() {
  static const std::vector<FaceOption<AllProperties>> rows = {
      {"us", "&U.S. customary",
       [](const AllProperties& m) { return m.system() == UnitSystem::US; }},
      {"metric", "&Metric",
       [](const AllProperties& m) { return m.system() == UnitSystem::Metric; }},
  };
  return rows;
}

void AllProperties::Load() { system_ = RememberedUnitSystem(services_); }

void AllProperties::Show(const std::string& dataFolder, const std::string& designation,
                         bool reread) {
  if (!loaded_ || reread || dataFolder != folder_) {
    folder_ = dataFolder;
    table_ = ReadPublishedTable(folder_);
    loaded_ = true;
  }
  designation_ = designation;
  Update();
}

void AllProperties::ChooseSystem(UnitSystem system) {
  system_ = system;
  services_.WriteSetting(kUnitSystemSetting, system == UnitSystem::Metric ? "metric" : "US");
  Update();
}

void AllProperties::Update() {
  rows_.clear();
  caption_.clear();
  if (!table_.ok()) {
    status_ = table_.error;
    return;
  }
  if (designation_.empty()) {
    status_ = "Choose a shape in the STEEL SHAPE DATA window.";
    return;
  }
  const PublishedShape* shape = table_.table.Find(designation_);
  if (!shape) {
    status_ =
        designation_ + " is not in the published properties of " + FolderInWords(folder_) + ".";
    return;
  }
  const bool us = system_ == UnitSystem::US;
  caption_ = (us ? shape->usName : shape->metricName) + " (" +
             (us ? shape->metricName : shape->usName) + ")";
  const std::vector<std::string>& names = table_.table.Names(system_);
  const PublishedTexts& texts = us ? shape->us : shape->metric;
  for (std::size_t p = 0; p < names.size() && p < texts.size(); ++p) {
    if (texts[p].empty()) continue;  // does not apply to this shape
    const PropertyInfo* info = FindPropertyInfo(names[p]);
    const std::string unit = PropertyUnit(names[p], system_);
    rows_.push_back({names[p] + (unit.empty() ? "" : " (" + unit + ")"), std::string(texts[p]),
                     info ? std::string(info->meaning) : std::string()});
  }
  status_ = std::to_string(rows_.size()) + " published properties of this " + shape->type +
            " shape, " + (us ? "U.S. customary units" : "metric units") + ".";
}

std::string AllProperties::TableText() const {
  std::string text = std::string(kPropertyHeading) + "\t" + std::string(kValueHeading) + "\n";
  for (const Row& row : rows_) text += row.heading + "\t" + row.value + "\n";
  return text;
}

void AllProperties::Copy() {
  if (!rows_.empty()) services_.SetClipboardText(TableText());
}

void AllProperties::Print(ReportOutput how) {
  Report report(state_.printerFont);
  for (int line = 0; line < 3; ++line) report.EmptyLine();
  report.Bold(true);
  report.AtZone(caption_.empty() ? status_ : caption_);
  report.Bold(false);
  report.EmptyLine();
  for (const Row& row : rows_) report.AtZone(row.heading + " = " + row.value);
  report.SetJob(ReportTitle(ToolId::ShapeBrowser, caption_),
                PdfFileName(caption_, "shape-properties"));
  SendReport(services_, report, how);
}

}  // namespace qrv
