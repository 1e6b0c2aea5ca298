#pragma once
// The section builder's window model: the parts being edited, the file they
// came from, the recent files, DXF import and export, and the report. Files
// and questions go through Services.

#include <memory>
#include <string>
#include <vector>

#include "common/program_state.h"
#include "common/report_output.h"
#include "common/services.h"
#include "section_calc/section_builder.h"

namespace qrv {

inline constexpr int kSectionBuilderHelpContext = 320;
inline constexpr const char* kBuilderRecentKey = "sectionBuilder/recentFiles";
inline constexpr const char* kBuilderFolderKey = "sectionBuilder/lastFolder";
inline constexpr int kRecentFileCount = 6;

class SectionBuilderDocument {
 public:
  SectionBuilderDocument(Services& services, ProgramState& state);

  // Looks for the shape tables again (the browser's data folder, then the shipped ones).
  void LoadShapes();

  SectionBuilder& builder() { return builder_; }
  const SectionBuilder& builder() const { return builder_; }
  const ShapeLibrary& shapes() const { return *shapes_; }

  const std::string& path() const { return path_; }
  // True when the parts differ from those last opened or saved.
  bool modified() const { return builder_.parts() != saved_; }
  // "Section Builder - girder.json", with " *" while modified.
  std::string Caption() const;

  // Each returns whether it went through (false on Cancel, a refusal, or a
  // failed file; the message box says why, and nothing else changes).
  bool New();
  bool Open();
  bool OpenPath(const std::string& path);
  bool Save();
  bool SaveAs();
  // Adds the loops of a DXF file as parts, after asking for the unit when
  // the file names none.
  bool ImportDxf();
  bool ExportDxf();
  // Before the window closes or its parts are replaced: asks whether to save
  // the changes; true when the window may go on.
  bool MayDiscard();

  std::vector<std::string> RecentFiles() const;

  // The drawing and every figure, the chosen way.
  // The report of the section; `torsion` (the torsion figures as printed,
  // when they are known) follows the exact figures.
  void PrintReport(ReportOutput how, const std::vector<std::string>& torsion = {});
  Report MakeReport(const std::vector<std::string>& torsion = {}) const;

 private:
  bool WriteTo(const std::string& path);
  void Remember(const std::string& path);
  std::string Folder() const;

  Services& services_;
  ProgramState& state_;
  std::unique_ptr<ShapeLibrary> shapes_;
  SectionBuilder builder_;
  std::vector<SectionPart> saved_;
  std::string path_;
};

}  // namespace qrv
