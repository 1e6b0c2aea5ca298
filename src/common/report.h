#pragma once
// A printed report as a sequence of layout steps, printed by the shared printer.
// Text lines start at the margin (zone 0) or at the second print zone (zone 1),
// which lies 14 average character widths of the current font in from the margin.

#include <string>
#include <vector>

#include "common/services.h"

namespace qrv {

struct ReportStep {
  enum class Kind {
    EmptyLine,   // an empty line
    Text,        // `text` at print zone `zone`
    Bold,        // bold attribute := `on`
    FontSize,    // font size := `size`
    DrawLine,    // a line from (x1, y1) to (x2, y2), twips from the printable area's top left
    MoveDownTo,  // print position := `y1` twips from the top
  };
  Kind kind = Kind::EmptyLine;
  std::string text;
  int zone = 0;
  bool on = false;
  double size = 0.0;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;

  bool operator==(const ReportStep&) const = default;
};

class Report {
 public:
  explicit Report(PrinterFont font) : font_(std::move(font)) {}

  void EmptyLine();
  void AtMargin(std::string text);
  void AtZone(std::string text);  // at the second print zone
  void Bold(bool on);
  void FontSize(double size);
  void DrawLine(double x1, double y1, double x2, double y2);
  void MoveDownTo(double y);

  const PrinterFont& font() const { return font_; }
  const std::vector<ReportStep>& steps() const { return steps_; }

  // The print job's title ("Tool Name - subject"), shown in the printer's
  // queue and the PDF's properties, and the file name a PDF export proposes.
  void SetJob(std::string title, std::string fileName);
  const std::string& title() const { return title_; }
  const std::string& fileName() const { return fileName_; }

  // The printed lines in order, for reading a report back: an empty line is "",
  // a line at the second zone is prefixed with a tab.
  std::vector<std::string> Lines() const;

 private:
  PrinterFont font_;
  std::vector<ReportStep> steps_;
  std::string title_;
  std::string fileName_ = "report.pdf";
};

// A PDF file name made of `name`: characters a file name may not hold become
// "-", blanks and dots at the ends go, ".pdf" is appended; `fallback` (a
// name without ".pdf") when nothing is left.
std::string PdfFileName(const std::string& name, const std::string& fallback);

}  // namespace qrv
