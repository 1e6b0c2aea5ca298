/*
 * Holds the fixed tables that describe the six shape families and looks a family up by position or
 * by code. Each family row is made of views into the arrays above it, so nothing is copied and the
 * rows stay valid for the whole run. Labels, record values and the three handed-over indices share
 * one numbering, so they must change together.
 */
#include "shapes/shape_data.h"

namespace qrv {
namespace {

constexpr std::string_view kICaptions[] = {"'W' MEMBERS", "'M' MEMBERS", "'S' MEMBERS",
                                           "'HP' MEMBERS"};
constexpr std::string_view kILabels[] = {
    "AREA = ", "D = ",  "Tw = ", "Bf = ", "Tf = ", "Rt = ", "Ix = ",
    "Sx = ",   "Rx = ", "Iy = ", "Sy = ", "Ry = ", "Zx = ", "Zy = "};

constexpr std::string_view kChannelCaptions[] = {"'C' MEMBERS", "'MC' MEMBERS"};
// Xb and E0 stand where the I-shape labels have only Rt, so Ix falls at 7 and Iy at 10 instead of
// 6 and 9. Inserting or moving a label shifts these indices in kFamilies too.
constexpr std::string_view kChannelLabels[] = {
    "AREA = ", "D = ",  "Tw = ", "Bf = ", "Tf = ", "Xb = ", "E0 = ",
    "Ix = ",   "Sx = ", "Rx = ", "Iy = ", "Sy = ", "Ry = "};

constexpr std::string_view kAngleCaptions[] = {"'L' MEMBERS"};
constexpr std::string_view kAngleLabels[] = {
    "AREA = ", "D = ",  "Bf = ", "T = ",  "WT(LB/FT) = ", "X = ",  "Y = ",
    "Ix = ",   "Sx = ", "Rx = ", "Iy = ", "Sy = ",        "Ry = ", "Rz = "};

constexpr std::string_view kTeeCaptions[] = {"'WT' MEMBERS", "'MT' MEMBERS", "'ST' MEMBERS"};
constexpr std::string_view kTeeLabels[] = {"AREA = ", "D = ",  "Tw = ", "Bf = ", "Tf = ", "Y = ",
                                           "Ix = ",   "Sx = ", "Rx = ", "Iy = ", "Sy = ", "Ry = "};

constexpr std::string_view kPipeCaptions[] = {"STANDARD", "EXTRA STRONG", "DBL. EX. STRONG"};
constexpr std::string_view kPipeLabels[] = {
    "AREA = ", "OD = ", "ID = ", "T = ", "WT(lb/ft) = ", "I = ", "S = ", "R = "};

constexpr std::string_view kTubeCaptions[] = {"SQUARE TUBING", "RECT. TUBING"};
constexpr std::string_view kTubeLabels[] = {
    "AREA = ", "D = ",  "T = ",  "Bf = ", "WT(lb/ft) = ", "J = ",  "Ix = ",
    "Sx = ",   "Rx = ", "Iy = ", "Sy = ", "Ry = ",        "Zx = ", "Zy = "};

// Paired by position with the captions: entry 3, "HP", names the list captioned "'HP' MEMBERS".
constexpr std::string_view kINames[] = {"W", "M", "S", "HP"};
constexpr std::string_view kChannelNames[] = {"C", "MC"};
constexpr std::string_view kAngleNames[] = {"L"};
constexpr std::string_view kTeeNames[] = {"WT", "MT", "ST"};
constexpr std::string_view kPipeNames[] = {"Pipe STD", "Pipe XS", "Pipe XXS"};
constexpr std::string_view kTubeNames[] = {"HSS square", "HSS rectangular"};

// code, button, file, captions, labels, Ix, Iy, AREA (pipes: I for both axes), list names
constexpr ShapeFamily kFamilies[] = {
    {"W", "W,M,S,HP", "I.CSV", kICaptions, kILabels, 6, 9, 0, kINames},
    {"C", "C, MC", "C.CSV", kChannelCaptions, kChannelLabels, 7, 10, 0, kChannelNames},
    {"A", "Ang.", "L.CSV", kAngleCaptions, kAngleLabels, 7, 10, 0, kAngleNames},
    {"T", "WT,MT,ST", "T.CSV", kTeeCaptions, kTeeLabels, 6, 9, 0, kTeeNames},
    {"P", "Pipe", "PIPE.CSV", kPipeCaptions, kPipeLabels, 5, 5, 0, kPipeNames},
    {"ST", "Tube", "TUBE.CSV", kTubeCaptions, kTubeLabels, 6, 9, 0, kTubeNames},
};

// A label's position is also its index in ShapeRecord::values, so a fifteenth label would have no
// value behind it.
static_assert(std::size(kILabels) == kMaxProperties && std::size(kTubeLabels) <= kMaxProperties &&
              std::size(kAngleLabels) <= kMaxProperties);

}  // namespace

// The browser window also indexes its six button positions and widths by this order.
std::span<const ShapeFamily> ShapeFamilies() { return kFamilies; }

// The match is exact: "ST" finds the tubes, although the tee family has a list of that name.
const ShapeFamily* FindShapeFamily(std::string_view code) {
  for (const ShapeFamily& family : kFamilies) {
    if (family.code == code) return &family;
  }
  return nullptr;
}

}  // namespace qrv
