#pragma once
// Reads a PDF file back with poppler-utils: its text (pdftotext) and its
// properties (pdfinfo).

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace qrv::test {

// What `command` writes on its standard output.
inline std::string CommandOutput(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

inline std::string RunPdfToText(const std::string& options, const std::string& pdfFile) {
  return CommandOutput("pdftotext " + options + " '" + pdfFile + "' - 2>/dev/null");
}

// pdfinfo's lines on the file: "Title:", "Pages:" and the rest.
inline std::string PdfInfo(const std::string& pdfFile) {
  return CommandOutput("pdfinfo '" + pdfFile + "' 2>/dev/null");
}

// The text of the PDF with its layout kept; pages end with a form feed. Empty
// when it cannot be read.
inline std::string PdfText(const std::string& pdfFile) { return RunPdfToText("-layout", pdfFile); }

// One word of a PDF page and where it stands, in points from the page's top left.
struct PdfWord {
  int page = 0;
  double x = 0.0, y = 0.0;
  std::string text;
};

// Every word of the PDF in reading order, with its position.
inline std::vector<PdfWord> PdfWords(const std::string& pdfFile) {
  const std::string html = RunPdfToText("-bbox", pdfFile);
  std::vector<PdfWord> words;
  int page = 0;
  // from_chars reads the point whatever the locale.
  auto attribute = [](const std::string& tag, const char* name) {
    const std::size_t at = tag.find(std::string(name) + "=\"");
    double value = 0.0;
    if (at != std::string::npos) {
      const char* first = tag.c_str() + at + std::string(name).size() + 2;
      std::from_chars(first, tag.c_str() + tag.size(), value);
    }
    return value;
  };
  for (std::size_t i = 0; (i = html.find('<', i)) != std::string::npos;) {
    const std::size_t end = html.find('>', i);
    if (end == std::string::npos) break;
    const std::string tag = html.substr(i, end - i + 1);
    if (tag.rfind("<page", 0) == 0) ++page;
    if (tag.rfind("<word", 0) == 0) {
      const std::size_t close = html.find("</word>", end);
      words.push_back({page, attribute(tag, "xMin"), attribute(tag, "yMin"),
                       html.substr(end + 1, close - end - 1)});
    }
    i = end + 1;
  }
  return words;
}

// `text` with each run of blanks and tabs as one blank; line and page breaks
// stay where they are.
inline std::string OneBlank(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\t';
    if (blank && !out.empty() && out.back() == ' ') continue;
    out += blank ? ' ' : c;
  }
  return out;
}

// The text of the PDF as printed lines compare with it: PdfText with each run
// of blanks as one (pdftotext may widen or narrow them).
inline std::string PdfLines(const std::string& pdfFile) { return OneBlank(PdfText(pdfFile)); }

// The first of `lines` (a report's printed lines) that the PDF's text does not
// hold, each within one line, after the lines before it; empty when it holds
// them all in order. Runs of blanks count as one; empty lines are skipped.
inline std::string FirstLineMissing(const std::string& pdfFile,
                                    const std::vector<std::string>& lines) {
  const std::string text = PdfLines(pdfFile);
  if (text.empty()) return "(no text could be read from " + pdfFile + ")";
  std::size_t from = 0;
  for (const std::string& line : lines) {
    std::string wanted = OneBlank(line);
    while (!wanted.empty() && wanted.back() == ' ') wanted.pop_back();
    while (!wanted.empty() && wanted.front() == ' ') wanted.erase(0, 1);
    if (wanted.empty()) continue;
    const std::size_t at = text.find(wanted, from);
    if (at == std::string::npos) return line;
    from = at + wanted.size();
  }
  return {};
}

}  // namespace qrv::test
