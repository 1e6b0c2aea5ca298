#include "section_calc/section_builder.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "section_calc/section_exact.h"
#include "section_calc/section_geometry.h"

namespace qrv {
namespace {

using Json = nlohmann::ordered_json;

std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

std::string At(double x, double y) { return "(" + ShortNumber(x) + ", " + ShortNumber(y) + ")"; }

std::string Turned(double angle) {
  return angle == 0.0 ? "" : ", turned " + ShortNumber(angle) + "\u00b0";
}

// Reading one part: a refusal names the part and the field.
class PartReader {
 public:
  PartReader(std::string where, std::string& error) : where_(std::move(where)), error_(error) {}

  bool Number(const Json& object, const char* key, double& value, bool required) {
    if (!object.contains(key)) {
      if (!required) return true;
      return Refuse("\"" + std::string(key) + "\" is missing");
    }
    const Json& v = object[key];
    if (!v.is_number() || !std::isfinite(v.get<double>())) {
      return Refuse("\"" + std::string(key) + "\" is not a number");
    }
    value = v.get<double>();
    return true;
  }
  bool Flag(const Json& object, const char* key, bool& value) {
    if (!object.contains(key)) return true;
    if (!object[key].is_boolean())
      return Refuse("\"" + std::string(key) + "\" is not true or false");
    value = object[key].get<bool>();
    return true;
  }
  bool Refuse(const std::string& why) {
    error_ = where_ + ": " + why + ".";
    return false;
  }

 private:
  std::string where_;
  std::string& error_;
};

bool ReadPart(const Json& item, int index, const std::string& source, SectionPart& part,
              std::string& error) {
  const std::string number = source + ": part " + std::to_string(index + 1);
  if (!item.is_object()) {
    error = number + ": not an object such as {\"plate\": {...}}.";
    return false;
  }
  int kinds = 0;
  for (const PartKind kind :
       {PartKind::Plate, PartKind::Polygon, PartKind::Circle, PartKind::Shape}) {
    if (item.contains(PartKindName(kind))) {
      part.kind = kind;
      ++kinds;
    }
  }
  if (kinds != 1) {
    error = number + ": " + (kinds == 0 ? "names no" : "names more than one") +
            " kind of part (\"plate\", \"polygon\", \"circle\" or \"shape\").";
    return false;
  }
  PartReader read(number + " (" + PartKindName(part.kind) + ")", error);
  const Json& body = item[PartKindName(part.kind)];
  if (!read.Flag(item, "hole", part.hole)) return false;
  if (part.kind == PartKind::Polygon) {
    const Json& corners = body.is_object() && body.contains("corners") ? body["corners"] : body;
    if (body.is_object() && !read.Flag(body, "hole", part.hole)) return false;
    if (!corners.is_array()) return read.Refuse("its corners are not a list of [x, y] pairs");
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Json& c = corners[i];
      if (!c.is_array() || c.size() != 2 || !c[0].is_number() || !c[1].is_number()) {
        return read.Refuse("corner " + std::to_string(i + 1) + " is not a pair [x, y] of numbers");
      }
      part.corners.push_back({c[0].get<double>(), c[1].get<double>()});
    }
    return true;
  }
  if (!body.is_object()) return read.Refuse("its value is not an object");
  if (!read.Flag(body, "hole", part.hole)) return false;
  switch (part.kind) {
    case PartKind::Plate:
      return read.Number(body, "width", part.width, true) &&
             read.Number(body, "thickness", part.thickness, true) &&
             read.Number(body, "x", part.x, false) && read.Number(body, "y", part.y, false) &&
             read.Number(body, "angle", part.angle, false);
    case PartKind::Circle:
      return read.Number(body, "diameter", part.diameter, true) &&
             read.Number(body, "x", part.x, false) && read.Number(body, "y", part.y, false);
    case PartKind::Shape:
      if (!body.contains("name") || !body["name"].is_string() ||
          body["name"].get<std::string>().empty()) {
        return read.Refuse("\"name\" is missing or not a designation such as \"W14X90\"");
      }
      part.shape = body["name"].get<std::string>();
      return read.Number(body, "x", part.x, false) && read.Number(body, "y", part.y, false) &&
             read.Number(body, "angle", part.angle, false) &&
             read.Flag(body, "mirror", part.mirror);
    case PartKind::Polygon:
      break;
  }
  return true;
}

}  // namespace

std::string PartName(int index, const SectionPart& part) {
  return "Part " + std::to_string(index + 1) + " (" + PartKindName(part.kind) + ")";
}

std::string DescribePart(const SectionPart& part) {
  std::string text;
  switch (part.kind) {
    case PartKind::Plate:
      text = "plate " + ShortNumber(part.width) + " \u00d7 " + ShortNumber(part.thickness) +
             " at " + At(part.x, part.y) + Turned(part.angle);
      break;
    case PartKind::Polygon:
      text = "polygon of " + std::to_string(part.corners.size()) + " corners";
      if (!part.corners.empty()) text += " from " + At(part.corners[0].x, part.corners[0].y);
      break;
    case PartKind::Circle:
      text = "circle \u2300 " + ShortNumber(part.diameter) + " at " + At(part.x, part.y);
      break;
    case PartKind::Shape:
      text = "shape " + part.shape + " at " + At(part.x, part.y) + Turned(part.angle) +
             (part.mirror ? ", mirrored" : "");
      break;
  }
  return part.hole ? "Hole: " + text : Capitalised(text);
}

BuiltSection BuildSection(const std::vector<SectionPart>& parts, const ShapeLibrary* shapes) {
  BuiltSection built;
  if (parts.empty()) {
    built.refusal = "No parts yet: add a plate, a polygon, a circle or a shape.";
    return built;
  }
  std::vector<GeometryPart> outlines;
  outlines.reserve(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    PartOutline outline = OutlineOf(parts[i], shapes);
    if (!outline.refusal.empty()) {
      built.refusal = PartName(static_cast<int>(i), parts[i]) + ": " + outline.refusal + ".";
      built.refusedPart = static_cast<int>(i);
      return built;
    }
    outlines.push_back({std::move(outline.outer), std::move(outline.inner), parts[i].hole});
  }
  Combined combined = CombineParts(outlines);
  if (!combined.error.empty()) {
    built.refusedPart = combined.part;
    built.refusal = (combined.part >= 0 ? PartName(combined.part, parts[combined.part])
                                        : std::string("The section")) +
                    ": " + combined.error + ".";
    return built;
  }
  built.region = std::move(combined.region);
  built.figures = ComputeRegionFigures(built.region);
  if (!built.figures) {
    built.refusal = built.region.empty()
                        ? "The section has no area: its holes take away all of its material."
                        : "The section has no area, or a figure leaves the number range.";
  }
  return built;
}

std::vector<std::string> FigureLines(const BuiltSection& built) {
  if (!built.figures) return {built.refusal};
  std::vector<std::string> lines;
  for (const FigureFace& face : RegionFigureFaces()) {
    lines.push_back(std::string(face.caption) + " = " + FigureText(face, *built.figures));
  }
  return lines;
}

std::optional<std::vector<SectionPart>> ReadSectionJson(const std::string& text,
                                                        const std::string& source,
                                                        std::string& error) {
  const Json file = Json::parse(text, nullptr, false);
  if (file.is_discarded()) {
    error = source + ": not a JSON file of a section.";
    return std::nullopt;
  }
  if (!file.is_object() || !file.contains("parts") || !file["parts"].is_array()) {
    error = source + ": no list \"parts\" in it.";
    return std::nullopt;
  }
  std::vector<SectionPart> parts;
  const Json& list = file["parts"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    SectionPart part;
    if (!ReadPart(list[i], static_cast<int>(i), source, part, error)) return std::nullopt;
    parts.push_back(std::move(part));
  }
  return parts;
}

std::string WriteSectionJson(const std::vector<SectionPart>& parts) {
  Json list = Json::array();
  for (const SectionPart& part : parts) {
    Json item = Json::object();
    switch (part.kind) {
      case PartKind::Plate:
        item["plate"] = {{"width", part.width},
                         {"thickness", part.thickness},
                         {"x", part.x},
                         {"y", part.y},
                         {"angle", part.angle}};
        break;
      case PartKind::Polygon: {
        Json corners = Json::array();
        for (const Point2& p : part.corners) corners.push_back({p.x, p.y});
        item["polygon"] = std::move(corners);
        break;
      }
      case PartKind::Circle:
        item["circle"] = {{"diameter", part.diameter}, {"x", part.x}, {"y", part.y}};
        break;
      case PartKind::Shape:
        item["shape"] = {{"name", part.shape},
                         {"x", part.x},
                         {"y", part.y},
                         {"angle", part.angle},
                         {"mirror", part.mirror}};
        break;
    }
    if (part.hole) item["hole"] = true;
    list.push_back(std::move(item));
  }
  return Json{{"parts", std::move(list)}}.dump(2) + "\n";
}

void SectionBuilder::SetShapes(const ShapeLibrary* shapes) {
  shapes_ = shapes;
  Build();
}

void SectionBuilder::SetParts(std::vector<SectionPart> parts) {
  parts_ = std::move(parts);
  Build();
}

void SectionBuilder::Insert(int index, SectionPart part) {
  index = std::clamp(index, 0, static_cast<int>(parts_.size()));
  parts_.insert(parts_.begin() + index, std::move(part));
  Build();
}

void SectionBuilder::Remove(int index) {
  if (index < 0 || index >= static_cast<int>(parts_.size())) return;
  parts_.erase(parts_.begin() + index);
  Build();
}

void SectionBuilder::Replace(int index, SectionPart part) {
  if (index < 0 || index >= static_cast<int>(parts_.size())) return;
  parts_[index] = std::move(part);
  Build();
}

void SectionBuilder::Move(int from, int to) {
  const int n = static_cast<int>(parts_.size());
  if (from < 0 || from >= n || to < 0 || to >= n || from == to) return;
  SectionPart part = std::move(parts_[from]);
  parts_.erase(parts_.begin() + from);
  parts_.insert(parts_.begin() + to, std::move(part));
  Build();
}

void SectionBuilder::Build() {
  built_ = BuildSection(parts_, shapes_);
  changes_.Note();
}

}  // namespace qrv
