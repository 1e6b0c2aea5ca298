#pragma once
// A section exchanged as DXF. Reading takes the closed loops of a drawing:
// closed LWPOLYLINEs and POLYLINEs (with their bulges' arcs), CIRCLEs, and
// loops of LINEs, ARCs and open polylines joined end to end. A loop inside an
// odd number of other loops is a hole; a loop inside a hole is refused (the
// builder takes holes from all of the material). Block definitions are not
// read. Writing gives each ring of a region as a closed LWPOLYLINE, outer
// rings on layer "MATERIAL" and holes on layer "HOLES", in inches with
// $INSUNITS = 1.

#include <optional>
#include <string>

#include "section_calc/section_parts.h"
#include "section_calc/section_region.h"

namespace qrv {

struct DxfSection {
  std::vector<SectionPart> parts;  // polygons and circles, in the drawing's units
  int insunits = 0;                // $INSUNITS; 0 when absent
  // Inches per drawing unit when $INSUNITS names a unit; empty when it is
  // absent or 0 (unitless), and the caller decides.
  std::optional<double> inchesPerUnit;
};

// Reads a DXF file's text; `source` names it in messages. Empty, with
// `error` set, when it holds no closed loop, a loop does not close, or the
// file cannot be read as DXF.
std::optional<DxfSection> ReadSectionDxf(const std::string& text, const std::string& source,
                                         std::string& error);

// The parts scaled about the origin by `factor` (a unit change).
void ScaleParts(std::vector<SectionPart>& parts, double factor);

// Writes the region to `path` (through a file beside it, so that a failure
// keeps an earlier file); false with `error` set when it cannot be written.
bool WriteSectionDxf(const std::string& path, const Region& region, std::string& error);

// False in a build without the DXF library.
bool HasDxf();

}  // namespace qrv
