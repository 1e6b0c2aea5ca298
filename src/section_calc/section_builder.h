#pragma once
// The section builder: a section made of parts (plates, polygons, circles,
// rolled shapes), each material or a hole. Material that overlaps counts
// once; the holes are taken away from all of the material, whatever their
// place in the list. The region that remains is integrated exactly.
//
// The file is JSON, the same the command line reads:
//   {"parts": [{"plate": {"width": 12, "thickness": 1, "x": 0, "y": 0, "angle": 0}},
//              {"polygon": [[0, 0], [4, 0], [0, 3]], "hole": true},
//              {"circle": {"diameter": 2, "x": 1, "y": 1}},
//              {"shape": {"name": "W14X90", "x": 0, "y": 0, "angle": 0, "mirror": false}}]}
// Lengths in inches, angles in degrees counterclockwise. "angle", "mirror"
// and "hole" may be left out (0, false, false); "hole" may stand beside the
// part's kind or inside its object.

#include <optional>
#include <string>
#include <vector>

#include "common/change_count.h"
#include "section_calc/section_builder_figures.h"
#include "section_calc/section_parts.h"

namespace qrv {

struct BuiltSection {
  Region region;
  std::optional<RegionFigures> figures;
  std::string refusal;   // why there are no figures; "" when there are
  int refusedPart = -1;  // the part it names, from 0; -1 for the section as a whole
};

// The region of the parts and its figures. Shape parts look their
// dimensions up in `shapes` (which may be null: no tables).
BuiltSection BuildSection(const std::vector<SectionPart>& parts, const ShapeLibrary* shapes);

// "Part 2 (plate)".
std::string PartName(int index, const SectionPart& part);

// A line for the parts list: "Plate 12 × 1 at (0, 0.5)", "Hole: circle ⌀ 1 at (2, 3)".
std::string DescribePart(const SectionPart& part);

// The figures as printed: one line "Area = 26.5000 in²" per figure, or the refusal.
std::vector<std::string> FigureLines(const BuiltSection& built);

// Reads a builder file's text; on a refusal (naming the part and field) empty
// with `error` set. `source` names the file in messages.
std::optional<std::vector<SectionPart>> ReadSectionJson(const std::string& text,
                                                        const std::string& source,
                                                        std::string& error);
// The file's text for these parts, indented, ending with a newline.
std::string WriteSectionJson(const std::vector<SectionPart>& parts);

// The parts of a section as the builder edits them, with its last built
// result; each change builds it again.
class SectionBuilder {
 public:
  explicit SectionBuilder(const ShapeLibrary* shapes = nullptr) : shapes_(shapes) { Build(); }

  void SetShapes(const ShapeLibrary* shapes);
  const ShapeLibrary* shapes() const { return shapes_; }

  const std::vector<SectionPart>& parts() const { return parts_; }
  const BuiltSection& built() const { return built_; }
  // Grows with every change of the parts.
  unsigned changes() const { return changes_.value(); }

  void SetParts(std::vector<SectionPart> parts);
  void Insert(int index, SectionPart part);
  void Remove(int index);
  void Replace(int index, SectionPart part);
  void Move(int from, int to);

 private:
  void Build();

  const ShapeLibrary* shapes_;
  std::vector<SectionPart> parts_;
  BuiltSection built_;
  ChangeCount changes_;
};

}  // namespace qrv
