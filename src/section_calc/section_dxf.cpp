#include "section_calc/section_dxf.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "section_calc/section_exact.h"

namespace qrv {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A run of points from one end to the other.
using Piece = std::vector<Point2>;

// Appends the arc from a to b of the bulge (the tangent of a quarter of its
// angle, positive counterclockwise), without a, with b; one side per
// 360 / kCircleSides degrees or less.
void AppendBulge(Piece& out, Point2 a, Point2 b, double bulge) {
  const double chord = std::hypot(b.x - a.x, b.y - a.y);
  if (bulge == 0.0 || chord == 0.0 || !std::isfinite(bulge)) {
    out.push_back(b);
    return;
  }
  const double theta = 4.0 * std::atan(bulge);  // signed included angle
  const double h = chord / (2.0 * std::tan(theta / 2.0));
  const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
  const double nx = -(b.y - a.y) / chord, ny = (b.x - a.x) / chord;  // left of a → b
  const double cx = mx + nx * h, cy = my + ny * h;
  const double r = std::hypot(a.x - cx, a.y - cy);
  const double a0 = std::atan2(a.y - cy, a.x - cx);
  const int steps =
      std::max(1, static_cast<int>(std::ceil(std::fabs(theta) * kCircleSides / (2 * kPi) - 1e-9)));
  for (int i = 1; i < steps; ++i) {
    const double t = a0 + theta * i / steps;
    out.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
  }
  out.push_back(b);
}

bool Finite(const Point2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

struct Vertex {
  Point2 p;
  double bulge;
};

// Collects what the section needs from the file.
class Reader : public DL_CreationAdapter {
 public:
  void addLine(const DL_LineData& d) override {
    Flush();
    if (inBlock_) return;
    pieces_.push_back({{d.x1, d.y1}, {d.x2, d.y2}});
  }
  void addArc(const DL_ArcData& d) override {
    Flush();
    if (inBlock_) return;
    double a0 = d.angle1, a1 = d.angle2;  // degrees, counterclockwise from a0 to a1
    while (a1 <= a0) a1 += 360.0;
    const int steps =
        std::max(1, static_cast<int>(std::ceil((a1 - a0) * kCircleSides / 360.0 - 1e-9)));
    Piece piece;
    for (int i = 0; i <= steps; ++i) {
      const double t = (a0 + (a1 - a0) * i / steps) * kPi / 180.0;
      piece.push_back({d.cx + d.radius * std::cos(t), d.cy + d.radius * std::sin(t)});
    }
    pieces_.push_back(std::move(piece));
  }
  void addCircle(const DL_CircleData& d) override {
    Flush();
    if (inBlock_) return;
    circles_.push_back({d.cx, d.cy, d.radius});
  }
  void addPolyline(const DL_PolylineData& d) override {
    Flush();
    if (inBlock_) return;
    open_ = true;
    closed_ = (d.flags & 1) != 0;
    vertices_.clear();
  }
  void addVertex(const DL_VertexData& d) override {
    if (open_) vertices_.push_back({{d.x, d.y}, d.bulge});
  }
  void endSequence() override { Flush(); }
  void addBlock(const DL_BlockData&) override {
    Flush();
    inBlock_ = true;
  }
  void endBlock() override {
    Flush();
    inBlock_ = false;
  }
  void setVariableInt(const std::string& key, int value, int) override {
    if (key == "$INSUNITS") insunits_ = value;
  }
  // Other entities end a polyline too.
  void addPoint(const DL_PointData&) override { Flush(); }
  void addText(const DL_TextData&) override { Flush(); }
  void addInsert(const DL_InsertData&) override { Flush(); }

  // The polyline being read, as a loop or a piece.
  void Flush() {
    if (!open_) return;
    open_ = false;
    if (vertices_.empty()) return;
    const bool closes =
        closed_ || (vertices_.size() > 2 && vertices_.front().p.x == vertices_.back().p.x &&
                    vertices_.front().p.y == vertices_.back().p.y);
    if (!closed_ && closes) vertices_.pop_back();  // the last vertex repeats the first
    Piece piece = {vertices_.front().p};
    for (std::size_t i = 0; i + 1 < vertices_.size(); ++i) {
      AppendBulge(piece, vertices_[i].p, vertices_[i + 1].p, vertices_[i].bulge);
    }
    if (closes) {
      AppendBulge(piece, vertices_.back().p, vertices_.front().p, vertices_.back().bulge);
      piece.pop_back();  // back at the first
      loops_.push_back(std::move(piece));
    } else {
      pieces_.push_back(std::move(piece));
    }
  }

  struct Circle {
    double x, y, r;
  };
  std::vector<Piece> loops_, pieces_;
  std::vector<Circle> circles_;
  int insunits_ = 0;

 private:
  bool open_ = false, closed_ = false, inBlock_ = false;
  std::vector<Vertex> vertices_;
};

// Joins pieces end to end into loops; ends within `tolerance` meet.
bool JoinPieces(const std::vector<Piece>& pieces, double tolerance, std::vector<Piece>& loops,
                std::string& error) {
  using Key = std::pair<long long, long long>;
  const auto key = [tolerance](const Point2& p) {
    return Key{std::llround(p.x / tolerance), std::llround(p.y / tolerance)};
  };
  std::map<Key, std::vector<std::pair<std::size_t, bool>>> ends;  // piece, at its end
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    ends[key(pieces[i].front())].push_back({i, false});
    ends[key(pieces[i].back())].push_back({i, true});
  }
  for (const auto& [k, list] : ends) {
    if (list.size() % 2 != 0) {
      const auto& [piece, atEnd] = list.front();
      const Point2& p = atEnd ? pieces[piece].back() : pieces[piece].front();
      error = "the lines do not close: an end at (" + ShortNumber(p.x) + ", " + ShortNumber(p.y) +
              ") meets no other";
      return false;
    }
  }
  std::vector<bool> used(pieces.size(), false);
  for (std::size_t start = 0; start < pieces.size(); ++start) {
    if (used[start]) continue;
    used[start] = true;
    Piece loop = pieces[start];
    const Key first = key(loop.front());
    while (key(loop.back()) != first) {
      bool found = false;
      for (const auto& [piece, atEnd] : ends[key(loop.back())]) {
        if (used[piece]) continue;
        used[piece] = true;
        const Piece& next = pieces[piece];
        if (atEnd) {
          loop.insert(loop.end(), next.rbegin() + 1, next.rend());
        } else {
          loop.insert(loop.end(), next.begin() + 1, next.end());
        }
        found = true;
        break;
      }
      if (!found) {
        error = "the lines do not close into loops";
        return false;
      }
    }
    loop.pop_back();  // back at the first
    if (loop.size() >= 2) loops.push_back(std::move(loop));
  }
  return true;
}

// True when p lies inside the ring (crossings of a ray to the right).
bool Inside(const Ring& ring, const Point2& p) {
  bool in = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const Point2& a = ring[i];
    const Point2& b = ring[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) in = !in;
  }
  return in;
}

std::optional<double> InchesPer(int insunits) {
  switch (insunits) {
    case 1:
      return 1.0;
    case 2:
      return 12.0;
    case 3:
      return 63360.0;
    case 4:
      return 1.0 / 25.4;
    case 5:
      return 1.0 / 2.54;
    case 6:
      return 1.0 / 0.0254;
    case 7:
      return 1000.0 / 0.0254;
    case 8:
      return 1e-6;
    case 9:
      return 1e-3;
    case 10:
      return 36.0;
    case 11:
      return 1e-10 / 0.0254;
    case 12:
      return 1e-9 / 0.0254;
    case 13:
      return 1e-6 / 0.0254;
    case 14:
      return 0.1 / 0.0254;
    case 15:
      return 10.0 / 0.0254;
    case 16:
      return 100.0 / 0.0254;
    default:
      return std::nullopt;
  }
}

// What the library reads of a file: $INSUNITS and the entities of the
// kinds the section is made of, each LWPOLYLINE's vertex count set to the
// vertices it holds. The library trusts those counts (a count of a billion
// leaves it freeing memory twice), and the rest of a file it needs not see.
// Empty when the file is not a sequence of group code and value lines.
std::optional<std::string> EntitiesOfASection(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(text[i]);
    }
  }
  const auto trimmed = [](const std::string& t) {
    const std::size_t a = t.find_first_not_of(" \t");
    if (a == std::string::npos) return std::string();
    return t.substr(a, t.find_last_not_of(" \t") - a + 1);
  };
  struct Group {
    int code;
    std::string value;
  };
  std::vector<Group> groups;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    const std::string code = trimmed(lines[i]);
    int number = 0;
    const auto [end, failed] = std::from_chars(code.data(), code.data() + code.size(), number);
    if (code.empty() || failed != std::errc() || end != code.data() + code.size()) {
      return std::nullopt;
    }
    groups.push_back({number, trimmed(lines[i + 1])});
  }
  static const std::set<std::string> kKept = {"LINE",     "ARC",    "CIRCLE", "LWPOLYLINE",
                                              "POLYLINE", "VERTEX", "SEQEND"};
  std::string header, entities;
  std::string section;
  for (std::size_t i = 0; i < groups.size();) {
    const Group& g = groups[i];
    if (g.code == 0 && g.value == "SECTION" && i + 1 < groups.size() && groups[i + 1].code == 2) {
      section = groups[i + 1].value;
      i += 2;
      continue;
    }
    if (g.code == 0 && g.value == "ENDSEC") {
      section.clear();
      ++i;
      continue;
    }
    if (section == "HEADER" && g.code == 9 && g.value == "$INSUNITS" && i + 1 < groups.size() &&
        groups[i + 1].code == 70) {
      header = "9\n$INSUNITS\n70\n" + groups[i + 1].value + "\n";
      i += 2;
      continue;
    }
    if (section == "ENTITIES" && g.code == 0) {
      std::size_t end = i + 1;
      while (end < groups.size() && groups[end].code != 0) ++end;
      if (kKept.contains(g.value)) {
        int vertices = 0;
        for (std::size_t k = i + 1; k < end; ++k) vertices += groups[k].code == 10 ? 1 : 0;
        for (std::size_t k = i; k < end; ++k) {
          const bool count = g.value == "LWPOLYLINE" && groups[k].code == 90;
          entities += std::to_string(groups[k].code) + "\n" +
                      (count ? std::to_string(vertices) : groups[k].value) + "\n";
        }
      }
      i = end;
      continue;
    }
    ++i;
  }
  return "0\nSECTION\n2\nHEADER\n" + header + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities +
         "0\nENDSEC\n0\nEOF\n";
}

}  // namespace

bool HasDxf() { return true; }

std::optional<DxfSection> ReadSectionDxf(const std::string& text, const std::string& source,
                                         std::string& error) {
  const std::optional<std::string> kept = EntitiesOfASection(text);
  if (!kept) {
    error = source + ": not a DXF file that can be read.";
    return std::nullopt;
  }
  Reader reader;
  std::istringstream stream(*kept);
  DL_Dxf dxf;
  bool read = false;
  try {
    read = dxf.in(stream, &reader);
    reader.Flush();
  } catch (const std::exception&) {
    read = false;
  }
  if (!read) {
    error = source + ": not a DXF file that can be read.";
    return std::nullopt;
  }
  DxfSection section;
  section.insunits = reader.insunits_;
  if (reader.insunits_ != 0) {
    section.inchesPerUnit = InchesPer(reader.insunits_);
    if (!section.inchesPerUnit) {
      error = source + ": its unit ($INSUNITS " + std::to_string(reader.insunits_) +
              ") is not one the builder converts to inches.";
      return std::nullopt;
    }
  }

  // Loops of joined pieces: ends meet within a billionth of the drawing's size.
  double extent = 0.0;
  for (const std::vector<Piece>* list : {&reader.loops_, &reader.pieces_}) {
    for (const Piece& piece : *list) {
      for (const Point2& p : piece) {
        if (!Finite(p)) {
          error = source + ": a coordinate is not a number.";
          return std::nullopt;
        }
        extent = std::max({extent, std::fabs(p.x), std::fabs(p.y)});
      }
    }
  }
  for (const Reader::Circle& c : reader.circles_) {
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.r)) {
      error = source + ": a coordinate is not a number.";
      return std::nullopt;
    }
  }
  std::vector<Piece> loops = reader.loops_;
  if (!JoinPieces(reader.pieces_, std::max(extent, 1.0) * 1e-9, loops, error)) {
    error = source + ": " + error + ".";
    return std::nullopt;
  }
  // Every loop as a ring, circles too, for the nesting.
  struct Loop {
    SectionPart part;
    Ring ring;
  };
  std::vector<Loop> all;
  for (Piece& loop : loops) {
    if (loop.size() < 3) continue;
    SectionPart part;
    part.kind = PartKind::Polygon;
    part.corners = loop;
    all.push_back({std::move(part), std::move(loop)});
  }
  for (const Reader::Circle& c : reader.circles_) {
    if (!(c.r > 0.0)) continue;
    SectionPart part;
    part.kind = PartKind::Circle;
    part.diameter = 2.0 * c.r;
    part.x = c.x;
    part.y = c.y;
    Ring ring;
    for (int i = 0; i < kCircleSides; ++i) {
      const double t = 2.0 * kPi * i / kCircleSides;
      ring.push_back({c.x + c.r * std::cos(t), c.y + c.r * std::sin(t)});
    }
    all.push_back({std::move(part), std::move(ring)});
  }
  if (all.empty()) {
    error = source + ": no closed loop in it (closed polylines, circles, or lines that close).";
    return std::nullopt;
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    int depth = 0;
    for (std::size_t j = 0; j < all.size(); ++j) {
      if (i != j && Inside(all[j].ring, all[i].ring.front())) ++depth;
    }
    if (depth >= 2) {
      error = source +
              ": a loop lies inside a hole; the builder takes holes from all of the "
              "material, so it cannot keep material inside a hole.";
      return std::nullopt;
    }
    all[i].part.hole = depth == 1;
    section.parts.push_back(std::move(all[i].part));
  }
  return section;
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

bool WriteSectionDxf(const std::string& path, const Region& region, std::string& error) {
  const std::string temporary = path + ".part";
  {
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(temporary.c_str(), DL_Codes::AC1015));
    if (!dw) {
      error = path + ": cannot be written.";
      return false;
    }
    dxf.writeHeader(*dw);
    dw->dxfString(9, "$INSUNITS");
    dw->dxfInt(70, 1);  // inches
    dw->sectionEnd();
    dw->sectionTables();
    dxf.writeVPort(*dw);
    dw->tableLinetypes(3);
    dxf.writeLinetype(*dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw->tableEnd();
    dw->tableLayers(3);
    dxf.writeLayer(*dw, DL_LayerData("0", 0),
                   DL_Attributes("", DL_Codes::black, 100, "CONTINUOUS", 1.0));
    dxf.writeLayer(*dw, DL_LayerData("MATERIAL", 0),
                   DL_Attributes("", DL_Codes::blue, 100, "CONTINUOUS", 1.0));
    dxf.writeLayer(*dw, DL_LayerData("HOLES", 0),
                   DL_Attributes("", DL_Codes::red, 100, "CONTINUOUS", 1.0));
    dw->tableEnd();
    dw->tableStyle(1);
    dxf.writeStyle(*dw, DL_StyleData("standard", 0, 2.5, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw->tableEnd();
    dxf.writeView(*dw);
    dxf.writeUcs(*dw);
    dw->tableAppid(1);
    dxf.writeAppid(*dw, "ACAD");
    dw->tableEnd();
    dxf.writeDimStyle(*dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(*dw);
    dw->tableEnd();
    dw->sectionEnd();
    dw->sectionBlocks();
    dxf.writeBlock(*dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*dw, "*Model_Space");
    dxf.writeBlock(*dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(*dw, "*Paper_Space");
    dw->sectionEnd();
    dw->sectionEntities();
    const auto ring = [&](const Ring& r, const char* layer) {
      const DL_Attributes attributes(layer, 256, -1, "BYLAYER", 1.0);
      dxf.writePolyline(*dw, DL_PolylineData(static_cast<int>(r.size()), 0, 0, 1), attributes);
      for (const Point2& p : r) dxf.writeVertex(*dw, DL_VertexData(p.x, p.y, 0.0, 0.0));
      dxf.writePolylineEnd(*dw);
    };
    for (const RegionPiece& piece : region) {
      ring(piece.outer, "MATERIAL");
      for (const Ring& hole : piece.holes) ring(hole, "HOLES");
    }
    dw->sectionEnd();
    dxf.writeObjects(*dw);
    dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    dw->close();
  }
  std::error_code failed;
  std::filesystem::rename(temporary, path, failed);
  if (failed) {
    std::filesystem::remove(temporary, failed);
    error = path + ": cannot be written.";
    return false;
  }
  return true;
}

}  // namespace qrv
