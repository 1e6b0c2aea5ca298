#pragma once
// Reads the text of a PDF file back with pdftotext (poppler-utils).

#include <cstdio>
#include <string>

namespace qrv::test {

// The text of the PDF with its layout kept; empty when it cannot be read.
inline std::string PdfText(const std::string& pdfFile) {
  const std::string command = "pdftotext -layout '" + pdfFile + "' - 2>/dev/null";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

}  // namespace qrv::test
