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
  // Every row's cells, made on the first call after a change.
  const std::vector<std::vector<std::string>>& rows() const;
  // The same one cell at a time, for a view that shows a few rows: the
  // shapes shown as positions in the published table, in the rows' order,
  // and the text of column `column` (0 the designation, then the headings'
  // properties) for the shape at position `shape`, "" for none, and its
  // number where it is one.
  const std::vector<int>& shownShapes() const { return found_; }
  // Every shape of the group, lightest first, whatever the bounds.
  const std::vector<int>& groupShapes() const { return groupShapes_; }
  std::string_view Cell(int shape, int column) const;
  std::optional<double> CellNumber(int shape, int column) const;
  // Changes when a position of shownShapes() may show other texts (another
  // table read, the other unit system).
  int textsVersion() const { return textsVersion_; }
  const std::string& status() const { return status_; }
  const std::string& source() const { return source_; }
  const std::string& dataFolder() const { return folder_; }
  // The shape of row `row` (its type and U.S. name); empty for none.
  std::optional<std::pair<std::string, std::string>> Pick(int row) const;
  // Whether the browser's lists hold shapes of row `row`'s kind: the import
  // leaves out 2L, round HSS and pipes other than STD, XS and XXS, which only
  // the All Properties window shows.
  bool BrowserLists(int row) const;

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
  // The group's shapes lightest first, kept while only the bounds change.
  std::vector<int> groupShapes_;
  bool groupShapesStale_ = true;
  int textsVersion_ = 0;
  std::vector<int> found_;
  std::vector<int> columns_;  // the property behind each column after the first; -1 for none
  std::vector<std::string> headings_;
  mutable std::vector<std::vector<std::string>> rows_;
  mutable bool rowsMade_ = false;
  std::string status_, source_;
};

}  // namespace qrv
