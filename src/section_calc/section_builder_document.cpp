#include "section_calc/section_builder_document.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/report.h"
#include "section_calc/section_dxf.h"
#include "shapes/shape_browser.h"

namespace qrv {
namespace {

constexpr const char* kJsonFilter = "Section files (*.json)";
constexpr const char* kDxfFilter = "DXF files (*.dxf)";
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
  std::error_code failed;
  if (!std::filesystem::is_regular_file(path, failed)) {
    error = path + ": File not found.";
    return std::nullopt;
  }
  if (std::filesystem::file_size(path, failed) > kMaxFileBytes) {
    error = path + ": larger than 64 MiB, not read.";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) {
    error = path + ": cannot be read.";
    return std::nullopt;
  }
  return text.str();
}

std::string FileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// The units a drawing without one may be in, and their inches.
struct DrawingUnit {
  const char* name;
  double inches;
};
constexpr DrawingUnit kDrawingUnits[] = {
    {"in", 1.0}, {"ft", 12.0}, {"mm", 1.0 / 25.4}, {"cm", 1.0 / 2.54}, {"m", 1.0 / 0.0254}};

}  // namespace

SectionBuilderDocument::SectionBuilderDocument(Services& services, ProgramState& state)
    : services_(services), state_(state) {
  LoadShapes();
}

void SectionBuilderDocument::LoadShapes() {
  std::vector<std::string> folders;
  if (const std::string folder = FindDataFolder(services_, state_); !folder.empty()) {
    folders.push_back(folder);
  }
  for (const std::string& f : services_.ShippedDataFolders()) {
    if (std::find(folders.begin(), folders.end(), f) == folders.end()) folders.push_back(f);
  }
  shapes_ = OpenShapeTables(folders);
  builder_.SetShapes(shapes_.get());
}

std::string SectionBuilderDocument::Caption() const {
  std::string caption = "Section Builder";
  if (!path_.empty()) caption += " - " + FileName(path_);
  if (modified()) caption += " *";
  return caption;
}

bool SectionBuilderDocument::MayDiscard() {
  if (!modified()) return true;
  const std::string name = path_.empty() ? "the new section" : FileName(path_);
  if (!services_.AskYesNo("Save the changes to " + name + "?")) return true;
  return Save();
}

bool SectionBuilderDocument::New() {
  if (!MayDiscard()) return false;
  builder_.SetParts({});
  saved_.clear();
  path_.clear();
  return true;
}

bool SectionBuilderDocument::Open() {
  if (!MayDiscard()) return false;
  const std::optional<std::string> path =
      services_.ChooseOpenFile("Open Section", Folder(), kJsonFilter);
  if (!path) return false;
  return OpenPath(*path);
}

bool SectionBuilderDocument::OpenPath(const std::string& path) {
  std::string error;
  const std::optional<std::string> text = ReadFile(path, error);
  std::optional<std::vector<SectionPart>> parts;
  if (text) parts = ReadSectionJson(*text, path, error);
  if (!parts) {
    services_.ShowMessage(error);
    return false;
  }
  builder_.SetParts(*parts);
  saved_ = std::move(*parts);
  path_ = path;
  Remember(path);
  return true;
}

bool SectionBuilderDocument::Save() {
  if (path_.empty()) return SaveAs();
  return WriteTo(path_);
}

bool SectionBuilderDocument::SaveAs() {
  const std::string suggested = path_.empty() ? Folder() + "section.json" : path_;
  std::optional<std::string> path =
      services_.ChooseSaveFile("Save Section As", suggested, kJsonFilter);
  if (!path) return false;
  if (!path->ends_with(".json")) *path += ".json";
  if (!WriteTo(*path)) return false;
  path_ = *path;
  return true;
}

bool SectionBuilderDocument::WriteTo(const std::string& path) {
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << WriteSectionJson(builder_.parts());
    out.flush();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      services_.ShowMessage(path + ": cannot be written. The section was not saved.");
      return false;
    }
  }
  std::error_code failed;
  std::filesystem::rename(temporary, path, failed);
  if (failed) {
    std::filesystem::remove(temporary, failed);
    services_.ShowMessage(path + ": cannot be written. The section was not saved.");
    return false;
  }
  saved_ = builder_.parts();
  Remember(path);
  return true;
}

bool SectionBuilderDocument::ImportDxf() {
  const std::optional<std::string> path =
      services_.ChooseOpenFile("Import DXF", Folder(), kDxfFilter);
  if (!path) return false;
  std::string error;
  const std::optional<std::string> text = ReadFile(*path, error);
  std::optional<DxfSection> dxf;
  if (text) dxf = ReadSectionDxf(*text, *path, error);
  if (!dxf) {
    services_.ShowMessage(error);
    return false;
  }
  double inches = 1.0;
  if (dxf->inchesPerUnit) {
    inches = *dxf->inchesPerUnit;
  } else {
    // The drawing names no unit: the user says which.
    for (;;) {
      const std::optional<std::string> answer = services_.InputBox(
          FileName(*path) + " names no unit. Unit of its lengths (in, ft, mm, cm or m):",
          "Import DXF", "in");
      if (!answer) return false;
      const auto unit = std::find_if(std::begin(kDrawingUnits), std::end(kDrawingUnits),
                                     [&](const DrawingUnit& u) { return *answer == u.name; });
      if (unit != std::end(kDrawingUnits)) {
        inches = unit->inches;
        break;
      }
      services_.ShowMessage("\"" + *answer + "\" is not one of in, ft, mm, cm or m.");
    }
  }
  ScaleParts(dxf->parts, inches);
  std::vector<SectionPart> parts = builder_.parts();
  parts.insert(parts.end(), dxf->parts.begin(), dxf->parts.end());
  builder_.SetParts(std::move(parts));
  return true;
}

bool SectionBuilderDocument::ExportDxf() {
  if (!builder_.built().figures) {
    services_.ShowMessage("Nothing to export: " + builder_.built().refusal);
    return false;
  }
  const std::string base = path_.empty() ? "section" : std::filesystem::path(path_).stem().string();
  std::optional<std::string> path =
      services_.ChooseSaveFile("Export DXF", Folder() + base + ".dxf", kDxfFilter);
  if (!path) return false;
  if (!path->ends_with(".dxf")) *path += ".dxf";
  std::string error;
  if (!WriteSectionDxf(*path, builder_.built().region, error)) {
    services_.ShowMessage(error + " Nothing was exported.");
    return false;
  }
  return true;
}

std::vector<std::string> SectionBuilderDocument::RecentFiles() const {
  std::vector<std::string> files;
  const std::optional<std::string> setting = services_.ReadSetting(kBuilderRecentKey);
  if (!setting) return files;
  std::istringstream lines(*setting);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) files.push_back(line);
  }
  return files;
}

void SectionBuilderDocument::Remember(const std::string& path) {
  std::vector<std::string> files = RecentFiles();
  std::erase(files, path);
  files.insert(files.begin(), path);
  if (files.size() > kRecentFileCount) files.resize(kRecentFileCount);
  std::string setting;
  for (const std::string& f : files) setting += f + "\n";
  services_.WriteSetting(kBuilderRecentKey, setting);
  services_.WriteSetting(kBuilderFolderKey,
                         std::filesystem::path(path).parent_path().string() + "/");
}

std::string SectionBuilderDocument::Folder() const {
  if (const std::optional<std::string> folder = services_.ReadSetting(kBuilderFolderKey);
      folder && !folder->empty()) {
    return *folder;
  }
  return services_.DocumentsFolder();
}

Report SectionBuilderDocument::MakeReport(const std::vector<std::string>& torsion) const {
  Report report(state_.printerFont);
  report.SetJob(
      ReportTitle(ToolId::SectionCalc,
                  path_.empty() ? "Section Builder" : "Section Builder " + FileName(path_)),
      path_.empty() ? "section.pdf" : std::filesystem::path(path_).stem().string() + ".pdf");
  const BuiltSection& built = builder_.built();
  report.Bold(true);
  report.AtMargin("SECTION BUILDER" + (path_.empty() ? "" : " - " + FileName(path_)));
  report.Bold(false);
  report.EmptyLine();
  // The drawing: the region scaled into a square of 4 inches (5760 twips),
  // y up, below the heading.
  constexpr double kTop = 900, kLeft = 720, kSize = 5760;
  if (built.figures) {
    const RegionFigures& f = *built.figures;
    const double span = std::max(f.xMax - f.xMin, f.yMax - f.yMin);
    const double scale = kSize / span;
    const auto x = [&](double v) { return kLeft + (v - f.xMin) * scale; };
    const auto y = [&](double v) { return kTop + (f.yMax - v) * scale; };
    const auto ring = [&](const Ring& r) {
      for (std::size_t i = 0; i < r.size(); ++i) {
        const Point2& a = r[i];
        const Point2& b = r[(i + 1) % r.size()];
        report.DrawLine(x(a.x), y(a.y), x(b.x), y(b.y));
      }
    };
    for (const RegionPiece& piece : built.region) {
      ring(piece.outer);
      for (const Ring& hole : piece.holes) ring(hole);
    }
    const double c = 120;  // the centroid's cross
    report.DrawLine(x(f.cx) - c, y(f.cy), x(f.cx) + c, y(f.cy));
    report.DrawLine(x(f.cx), y(f.cy) - c, x(f.cx), y(f.cy) + c);
    report.MoveDownTo(kTop + (f.yMax - f.yMin) * scale + 360);
  }
  report.AtMargin("PARTS");
  for (std::size_t i = 0; i < builder_.parts().size(); ++i) {
    report.AtMargin(std::to_string(i + 1) + ". " + DescribePart(builder_.parts()[i]));
  }
  report.EmptyLine();
  report.AtMargin("EXACT FIGURES (inches; x right, y up; about the centroid)");
  for (const std::string& line : FigureLines(built)) report.AtMargin(line);
  if (!torsion.empty()) {
    report.EmptyLine();
    report.AtMargin("TORSION (finite elements; about the shear centre)");
    for (const std::string& line : torsion) report.AtMargin(line);
  }
  return report;
}

void SectionBuilderDocument::PrintReport(ReportOutput how,
                                         const std::vector<std::string>& torsion) {
  SendReport(services_, MakeReport(torsion), how);
}

}  // namespace qrv
