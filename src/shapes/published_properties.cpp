#include "shapes/published_properties.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "common/ascii_text.h"
#include "common/number_entry.h"
#include "common/parallel_pieces.h"
#include "common/platform/utf8_path.h"
#include "shapes/shape_table_set.h"

namespace qrv {
namespace {

constexpr std::string_view kFormatLine = "QUORVANE PUBLISHED PROPERTIES,1";
constexpr std::uintmax_t kMaxPublishedTableBytes = 256u << 20;

// Units: in (length), in2, in3, in4, in6, lb/ft; metric the database's
// scaled units. "" for a ratio or a text.
constexpr std::string_view kIn = "in", kIn2 = "in²", kIn3 = "in³", kIn4 = "in⁴", kIn6 = "in⁶";
constexpr std::string_view kMm = "mm", kMm2 = "mm²", kMm3 = "10³ mm³", kMm4 = "10⁶ mm⁴";

// The database's properties in its order: name, U.S. unit, metric unit, meaning.
constexpr PropertyInfo kProperties[] = {
    {"EDI_Std_Nomenclature", "", "", "the shape's name in the EDI standard nomenclature"},
    {"T_F", "", "", "T where the shape carries a special note in the published tables, else F"},
    {"W", "lb/ft", "kg/m", "nominal weight"},
    {"A", kIn2, kMm2, "cross-sectional area"},
    {"d", kIn, kMm,
     "overall depth; of an angle, the width of its shorter leg (of a double angle, the legs "
     "the designation puts second)"},
    {"ddet", kIn, kMm, "depth for detailing"},
    {"Ht", kIn, kMm, "overall depth (height) of a rectangular HSS"},
    {"h", kIn, kMm, "depth of the flat of the wall of a rectangular HSS"},
    {"OD", kIn, kMm, "outside diameter of a round HSS or pipe"},
    {"bf", kIn, kMm, "flange width"},
    {"bfdet", kIn, kMm, "flange width for detailing"},
    {"B", kIn, kMm, "overall width of a rectangular HSS"},
    {"b", kIn, kMm,
     "width of the longer leg of an angle; width of the flat of the wall of a rectangular HSS"},
    {"ID", kIn, kMm, "inside diameter of a pipe"},
    {"tw", kIn, kMm, "web thickness"},
    {"twdet", kIn, kMm, "web thickness for detailing"},
    {"twdet/2", kIn, kMm, "half the detailing web thickness"},
    {"tf", kIn, kMm, "flange thickness"},
    {"tfdet", kIn, kMm, "flange thickness for detailing"},
    {"t", kIn, kMm, "thickness of the legs of an angle"},
    {"tnom", kIn, kMm, "nominal wall thickness of an HSS or pipe"},
    {"tdes", kIn, kMm, "design wall thickness of an HSS or pipe (of an HSS, 0.93 of the nominal)"},
    {"kdes", kIn, kMm,
     "distance from the outer face of the flange to the web toe of the fillet, for design"},
    {"kdet", kIn, kMm, "the same distance, for detailing"},
    {"k1", kIn, kMm, "distance from the web's centre line to the flange toe of the fillet"},
    {"x", kIn, kMm, "horizontal distance from the designated edge to the centroid"},
    {"y", kIn, kMm, "vertical distance from the designated edge to the centroid"},
    {"eo", kIn, kMm,
     "horizontal distance from the outer face of a channel's web to its shear centre"},
    {"xp", kIn, kMm, "horizontal distance from the designated edge to the plastic neutral axis"},
    {"yp", kIn, kMm, "vertical distance from the designated edge to the plastic neutral axis"},
    {"bf/2tf", "", "", "slenderness of the flange"},
    {"b/t", "", "", "slenderness of an angle's leg (of a tee's flange)"},
    {"b/tdes", "", "", "slenderness of the flat width of a rectangular HSS"},
    {"h/tw", "", "", "slenderness of the web"},
    {"h/tdes", "", "", "slenderness of the flat depth of a rectangular HSS"},
    {"D/t", "", "", "slenderness of a round HSS or pipe: outside diameter over wall thickness"},
    {"Ix", kIn4, kMm4, "moment of inertia about the x axis"},
    {"Zx", kIn3, kMm3, "plastic section modulus about the x axis"},
    {"Sx", kIn3, kMm3, "elastic section modulus about the x axis"},
    {"rx", kIn, kMm, "radius of gyration about the x axis"},
    {"Iy", kIn4, kMm4, "moment of inertia about the y axis"},
    {"Zy", kIn3, kMm3, "plastic section modulus about the y axis"},
    {"Sy", kIn3, kMm3, "elastic section modulus about the y axis"},
    {"ry", kIn, kMm, "radius of gyration about the y axis"},
    {"Iz", kIn4, kMm4, "moment of inertia about the z axis (an angle's minor principal axis)"},
    {"rz", kIn, kMm, "radius of gyration about the z axis"},
    {"Sz", kIn3, kMm3, "elastic section modulus about the z axis"},
    {"J", kIn4, "10³ mm⁴", "torsional constant"},
    {"Cw", kIn6, "10⁹ mm⁶", "warping constant"},
    {"C", kIn3, kMm3, "torsional constant of an HSS"},
    {"Wno", kIn2, kMm2, "normalised warping function at a flange tip"},
    {"Sw1", kIn4, kMm4, "warping statical moment at point 1 of the cross-section"},
    {"Sw2", kIn4, kMm4, "warping statical moment at point 2 of the cross-section"},
    {"Sw3", kIn4, kMm4, "warping statical moment at point 3 of the cross-section"},
    {"Qf", kIn3, kMm3, "statical moment at the flange, directly above the face of the web"},
    {"Qw", kIn3, kMm3, "statical moment at mid-depth"},
    {"ro", kIn, kMm, "polar radius of gyration about the shear centre"},
    {"H", "", "", "flexural constant"},
    {"tan(α)", "", "", "tangent of the angle between the y and z axes of an angle"},
    {"Iw", kIn4, kMm4, "moment of inertia about the w axis (an angle's major principal axis)"},
    {"zA", kIn, kMm, "distance from point A to the centroid, along the z axis"},
    {"zB", kIn, kMm, "distance from point B to the centroid, along the z axis"},
    {"zC", kIn, kMm, "distance from point C to the centroid, along the z axis"},
    {"wA", kIn, kMm, "distance from point A to the centroid, along the w axis"},
    {"wB", kIn, kMm, "distance from point B to the centroid, along the w axis"},
    {"wC", kIn, kMm, "distance from point C to the centroid, along the w axis"},
    {"SwA", kIn3, kMm3, "elastic section modulus about the w axis, to point A"},
    {"SwB", kIn3, kMm3, "elastic section modulus about the w axis, to point B"},
    {"SwC", kIn3, kMm3, "elastic section modulus about the w axis, to point C"},
    {"SzA", kIn3, kMm3, "elastic section modulus about the z axis, to point A"},
    {"SzB", kIn3, kMm3, "elastic section modulus about the z axis, to point B"},
    {"SzC", kIn3, kMm3, "elastic section modulus about the z axis, to point C"},
    {"rts", kIn, kMm, "effective radius of gyration for lateral-torsional buckling"},
    {"ho", kIn, kMm, "distance between the centroids of the flanges"},
    {"PA", kIn, kMm, "perimeter less one flange face (of an angle, less the shorter leg's face)"},
    {"PA2", kIn, kMm, "perimeter of an angle less the longer leg's face"},
    {"PB", kIn, kMm, "perimeter"},
    {"PC", kIn, kMm, "perimeter of the enclosing box less one flange face"},
    {"PD", kIn, kMm, "perimeter of the enclosing box"},
    {"T", kIn, kMm,
     "distance between the web toes of the fillets at the top and the bottom of the web"},
    {"WGi", kIn, kMm, "workable gage for the inner fastener holes of the flange"},
    {"WGo", kIn, kMm, "workable gage for the outer fastener holes of the flange"},
};

bool SameDesignation(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiLower(x) == AsciiLower(y);
         });
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c); });
}

void AppendField(std::string& line, std::string_view field) {
  // One pass over the field (find_first_of looks each character up in the set).
  if (std::none_of(field.begin(), field.end(),
                   [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; })) {
    line += field;
    return;
  }
  line += '"';
  for (const char c : field) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

// Splits one CSV record from `text` at `position` (quoted fields may hold
// commas, quotes doubled and line breaks); false at the end.
bool NextRecord(std::string_view text, std::size_t& position, std::vector<std::string>& fields,
                bool& unclosed) {
  fields.clear();
  unclosed = false;
  if (position >= text.size()) return false;
  std::string field;
  bool quoted = false;
  while (position < text.size()) {
    const char c = text[position++];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (position < text.size() && text[position] == '"') {
        field += '"';
        ++position;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.push_back(std::move(field));
      field.clear();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && position < text.size() && text[position] == '\n') ++position;
      break;
    } else {
      field += c;
    }
  }
  unclosed = quoted;
  fields.push_back(std::move(field));
  return true;
}

}  // namespace

std::span<const PropertyInfo> KnownProperties() { return kProperties; }

const PropertyInfo* FindPropertyInfo(std::string_view name) {
  for (const PropertyInfo& info : kProperties) {
    if (info.name == name) return &info;
  }
  return nullptr;
}

std::string PropertyUnit(std::string_view name, UnitSystem system) {
  const PropertyInfo* info = FindPropertyInfo(name);
  if (!info) return "";
  return std::string(system == UnitSystem::US ? info->usUnit : info->metricUnit);
}

std::optional<double> PublishedNumber(std::string_view text) {
  text = Trimmed(text, kBlanks);
  if (text.empty()) return std::nullopt;
  if (const std::optional<double> whole = WholeNumber(text)) return whole;
  // "1  3/4", "15/16": a whole number and a fraction, or a fraction alone.
  double whole = 0;
  std::string_view fraction = text;
  if (const std::size_t blank = text.find(' '); blank != std::string_view::npos) {
    const std::string_view first = text.substr(0, blank);
    if (!AllDigits(first)) return std::nullopt;
    whole = static_cast<double>(std::stoll(std::string(first)));
    fraction = Trimmed(text.substr(blank), kBlanks);
  }
  const std::size_t slash = fraction.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view top = fraction.substr(0, slash), bottom = fraction.substr(slash + 1);
  if (!AllDigits(top) || !AllDigits(bottom) || top.size() > 9 || bottom.size() > 9)
    return std::nullopt;
  const double denominator = static_cast<double>(std::stoll(std::string(bottom)));
  if (denominator == 0) return std::nullopt;
  return whole + static_cast<double>(std::stoll(std::string(top))) / denominator;
}

void FillNumbers(PublishedShape& shape) {
  const auto fill = [](const PublishedTexts& texts, std::vector<double>& numbers) {
    numbers.clear();
    numbers.reserve(texts.size());
    for (const std::string_view text : texts)
      numbers.push_back(PublishedNumber(text).value_or(std::numeric_limits<double>::quiet_NaN()));
  };
  fill(shape.us, shape.usNumbers);
  fill(shape.metric, shape.metricNumbers);
}

const PublishedShape* PublishedTable::Find(std::string_view name) const {
  name = Trimmed(name, kBlanks);
  for (const PublishedShape& shape : shapes) {
    if (SameDesignation(shape.usName, name)) return &shape;
  }
  for (const PublishedShape& shape : shapes) {
    if (!shape.metricName.empty() && SameDesignation(shape.metricName, name)) return &shape;
  }
  return nullptr;
}

int PublishedTable::PropertyIndex(UnitSystem system, std::string_view name) const {
  const std::vector<std::string>& names = Names(system);
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

std::string PublishedTable::Text(const PublishedShape& shape, UnitSystem system,
                                 std::string_view name) const {
  const int i = PropertyIndex(system, name);
  const PublishedTexts& texts = system == UnitSystem::US ? shape.us : shape.metric;
  return i < 0 || i >= static_cast<int>(texts.size()) ? std::string() : std::string(texts[i]);
}

std::optional<double> PublishedTable::Number(const PublishedShape& shape, UnitSystem system,
                                             std::string_view name) const {
  return PublishedNumber(Text(shape, system, name));
}

namespace {

// The lines of `shapes`, one after the other.
std::string ShapeLines(std::span<const PublishedShape> shapes) {
  std::size_t size = 0;
  for (const PublishedShape& shape : shapes) {
    // The texts and a comma before each, the names, their two commas and the line end.
    size += shape.us.length() + shape.us.size() + shape.metric.length() + shape.metric.size() +
            shape.type.size() + shape.usName.size() + shape.metricName.size() + 3;
  }
  std::string text;
  text.reserve(size + size / 16);  // room for quotes
  for (const PublishedShape& shape : shapes) {
    AppendField(text, shape.type);
    text += ',';
    AppendField(text, shape.usName);
    text += ',';
    AppendField(text, shape.metricName);
    for (const PublishedTexts* texts : {&shape.us, &shape.metric}) {
      for (const std::string_view value : *texts) {
        text += ',';
        AppendField(text, value);
      }
    }
    text += '\n';
  }
  return text;
}

// Shapes enough to be worth a thread of their own.
constexpr std::size_t kShapesPerPiece = 256;

}  // namespace

std::string PublishedTableText(const PublishedTable& table) {
  std::string text(kFormatLine);
  text += '\n';
  for (const UnitSystem system : {UnitSystem::US, UnitSystem::Metric}) {
    const std::vector<std::string>& names = table.Names(system);
    text += system == UnitSystem::US ? "US," : "METRIC,";
    text += std::to_string(names.size());
    for (const std::string& name : names) {
      text += ',';
      AppendField(text, name);
    }
    text += '\n';
  }
  // The shapes' lines made in pieces side by side, then put together in order.
  const std::span<const PublishedShape> shapes(table.shapes);
  const std::size_t pieces = PieceCount(shapes.size(), kShapesPerPiece);
  std::vector<std::string> lines(pieces);
  ForEachPiece(pieces, [&](std::size_t i) {
    lines[i] = ShapeLines(shapes.subspan(
        shapes.size() * i / pieces, shapes.size() * (i + 1) / pieces - shapes.size() * i / pieces));
  });
  std::size_t size = text.size();
  for (const std::string& piece : lines) size += piece.size();
  text.reserve(size);
  for (const std::string& piece : lines) text += piece;
  return text;
}

PublishedTableRead ParsePublishedTable(std::string_view text, const std::string& name) {
  PublishedTableRead read;
  std::size_t position = 0;
  std::vector<std::string> fields;
  bool unclosed = false;
  int line = 0;
  const auto fail = [&](const std::string& what) {
    read.error = name + ", line " + std::to_string(line) + ": " + what + ".";
    read.table = {};
    return read;
  };
  ++line;
  if (!NextRecord(text, position, fields, unclosed) || fields.size() != 2 ||
      fields[0] + "," + fields[1] != kFormatLine) {
    return fail("this is no file of published properties");
  }
  for (const UnitSystem system : {UnitSystem::US, UnitSystem::Metric}) {
    ++line;
    const std::string tag = system == UnitSystem::US ? "US" : "METRIC";
    if (!NextRecord(text, position, fields, unclosed) || fields.size() < 2 || fields[0] != tag ||
        !AllDigits(fields[1]) || fields[1].size() > 4 ||
        std::stoul(fields[1]) != fields.size() - 2) {
      return fail("the line of the " + tag + " names is not whole");
    }
    (system == UnitSystem::US ? read.table.usNames : read.table.metricNames)
        .assign(fields.begin() + 2, fields.end());
  }
  const std::size_t us = read.table.usNames.size(), metric = read.table.metricNames.size();
  while (++line, NextRecord(text, position, fields, unclosed)) {
    if (fields.size() == 1 && fields[0].empty()) continue;  // the last line break
    if (unclosed) return fail("a quoted field is never closed");
    if (fields.size() != 3 + us + metric) {
      return fail(std::to_string(fields.size()) + " fields where there are " +
                  std::to_string(3 + us + metric));
    }
    PublishedShape shape;
    shape.type = std::move(fields[0]);
    shape.usName = std::move(fields[1]);
    shape.metricName = std::move(fields[2]);
    for (std::size_t f = 3; f < fields.size(); ++f)
      (f < 3 + us ? shape.us : shape.metric).push_back(fields[f]);
    if (shape.type.empty() || shape.usName.empty()) return fail("a shape without its type or name");
    FillNumbers(shape);
    read.table.shapes.push_back(std::move(shape));
  }
  return read;
}

PublishedTableRead ReadPublishedTable(const std::string& folder) {
  const std::string shown = folder + std::string(kPropertiesFile);
  PublishedTableRead read;
  std::string path = PrepareTableRead(folder, kPropertiesFile);
  std::error_code ignored;
  for (const std::string& candidate : {path, shown}) {
    const std::filesystem::file_status status =
        std::filesystem::status(PathFromUtf8(candidate), ignored);
    if (!std::filesystem::exists(status)) continue;  // put in place meanwhile, or missing
    if (std::filesystem::is_directory(status)) {
      read.error = shown + " is a folder, not a file of published properties.";
      return read;
    }
    if (!std::filesystem::is_regular_file(status)) {
      read.error = shown + " is not a plain file (a device or a pipe).";
      return read;
    }
    // An import writes less than its database, itself at most 64 MB.
    if (const std::uintmax_t size = std::filesystem::file_size(PathFromUtf8(candidate), ignored);
        !ignored && size > kMaxPublishedTableBytes) {
      read.error = shown + " is too large for a file of published properties (" +
                   std::to_string(size >> 20) + " MB; at most " +
                   std::to_string(kMaxPublishedTableBytes >> 20) + " MB).";
      return read;
    }
    std::ifstream file(PathFromUtf8(candidate), std::ios::binary);
    if (!file) continue;
    std::ostringstream text;
    text << file.rdbuf();
    return ParsePublishedTable(text.str(), shown);
  }
  read.error = shown + ": File not found (import the published shapes database to have it).";
  return read;
}

}  // namespace qrv
