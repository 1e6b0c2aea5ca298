#pragma once
// The model of the Select Steel Shapes window over the published properties
// (PROPERTIES.CSV): a group of shapes (any type of the database, C and MC
// together, a kind of HSS), up to six requirements on any published
// property, U.S. or metric (the choice is remembered), and the shapes that
// meet them, lightest first by W. The rows are a table: a column per
// required property plus W, units in the headings.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "common/report_output.h"
#include "common/services.h"
#include "shapes/published_selection.h"

namespace qrv {

inline constexpr int kRequirementRows = 6;

class PublishedShapeSelection {
 public:
  PublishedShapeSelection(Services& services, ProgramState& state);

  // Reads `dataFolder`'s published properties; the remembered unit system.
  void Load(const std::string& dataFolder);
  void ChooseGroup(int index);  // PublishedGroups() order
  void ChooseSystem(UnitSystem system);
  // Requirement `row`: property `property` of PropertyNames() (-1 for none),
  // and its bounds' texts (blank for none; a text that is not wholly a number
  // is refused, its note says so, and it is not used).
  void ChooseProperty(int row, int property);
  void SetMinimum(int row, std::string text);
  void SetMaximum(int row, std::string text);

  int groupIndex() const { return group_; }
  UnitSystem system() const { return system_; }
  // The published names of the chosen system, with units: "Zx (in³)".
  std::vector<std::string> PropertyChoices() const;
  int property(int row) const { return requirements_.at(row).property; }
  const std::string& minimumText(int row) const { return requirements_.at(row).minimum; }
  const std::string& maximumText(int row) const { return requirements_.at(row).maximum; }
  std::string minimumNote(int row) const;
  std::string maximumNote(int row) const;

  const std::vector<std::string>& headings() const { return headings_; }
  const std::vector<std::vector<std::string>>& rows() const { return rows_; }
  const std::string& status() const { return status_; }
  const std::string& source() const { return source_; }
  const std::string& dataFolder() const { return folder_; }
  // The shape of row `row` (its type and U.S. name); empty for none.
  std::optional<std::pair<std::string, std::string>> Pick(int row) const;

  // The rows as a table, tab-separated, with the headings first.
  std::string TableText() const;
  void Copy();
  // Asks for a file name and writes the rows there as CSV.
  void ExportCsv();
  void Print(ReportOutput how = ReportOutput::Printer);

 private:
  struct Row {
    int property = -1;
    std::string minimum, maximum;
  };
  void Update();

  Services& services_;
  ProgramState& state_;
  std::string folder_;
  PublishedTableRead table_;
  int group_ = 0;
  UnitSystem system_ = UnitSystem::US;
  std::array<Row, kRequirementRows> requirements_{};
  std::vector<int> found_;
  std::vector<std::string> headings_;
  std::vector<std::vector<std::string>> rows_;
  std::string status_, source_;
};

}  // namespace qrv
