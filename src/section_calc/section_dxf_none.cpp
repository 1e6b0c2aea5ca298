// DXF exchange for a build without the DXF library: refused.

#include "section_calc/section_dxf.h"

namespace qrv {

bool HasDxf() { return false; }

std::optional<DxfSection> ReadSectionDxf(const std::string&, const std::string& source,
                                         std::string& error) {
  error = source + ": this build of the program reads no DXF files.";
  return std::nullopt;
}

void ScaleParts(std::vector<SectionPart>& parts, double factor) {
  for (SectionPart& part : parts) {
    part.width *= factor;
    part.thickness *= factor;
    part.diameter *= factor;
    part.x *= factor;
    part.y *= factor;
    for (Point2& p : part.corners) p = {p.x * factor, p.y * factor};
  }
}

bool WriteSectionDxf(const std::string& path, const Region&, std::string& error) {
  error = path + ": this build of the program writes no DXF files.";
  return false;
}

}  // namespace qrv
