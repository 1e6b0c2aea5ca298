// The section builder's files: any bytes read as a DXF file and as the
// builder's JSON file, then built. Nothing may crash; a built section's
// figures are finite, its area positive and at most the sum of its material
// parts' areas, and its centroid inside the extremes of its material.

#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz_input.h"
#include "section_calc/section_builder.h"
#include "section_calc/section_dxf.h"

namespace {

using qrv::fuzz::Check;

void CheckBuilt(const std::vector<qrv::SectionPart>& parts) {
  const qrv::BuiltSection built = qrv::BuildSection(parts, nullptr);
  if (!built.figures) {
    Check(!built.refusal.empty(), "no figures and no refusal");
    return;
  }
  const qrv::RegionFigures& f = *built.figures;
  for (const qrv::FigureFace& face : qrv::RegionFigureFaces()) {
    Check(std::isfinite(f.*face.value), "figure not finite: " + std::string(face.key));
  }
  Check(f.area > 0.0, "area not positive");
  double material = 0.0;
  for (const qrv::SectionPart& part : parts) {
    if (part.hole) continue;
    const qrv::BuiltSection alone = qrv::BuildSection({part}, nullptr);
    if (alone.figures) material += alone.figures->area;
  }
  // The union's corners are computed in double precision: where parts
  // touch at a glancing angle (a circle tangent to an edge) they move by
  // more than the rounding of one sum, and the area by up to about 1e-8.
  Check(f.area <= material * (1.0 + 1e-7) + 1e-300, "area beyond the parts' material");
  const double slack = 1e-9 * (f.xMax - f.xMin + f.yMax - f.yMin);
  Check(f.cx >= f.xMin - slack && f.cx <= f.xMax + slack, "centroid x outside the material");
  Check(f.cy >= f.yMin - slack && f.cy <= f.yMax + slack, "centroid y outside the material");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (std::optional<qrv::DxfSection> dxf = qrv::ReadSectionDxf(text, "fuzz.dxf", error)) {
    qrv::ScaleParts(dxf->parts, dxf->inchesPerUnit.value_or(1.0));
    CheckBuilt(dxf->parts);
  } else {
    Check(!error.empty(), "a DXF refusal without a message");
  }
  if (std::optional<std::vector<qrv::SectionPart>> parts =
          qrv::ReadSectionJson(text, "fuzz.json", error)) {
    CheckBuilt(*parts);
  }
  return 0;
}
