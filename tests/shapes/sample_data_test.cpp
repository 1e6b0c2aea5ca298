// The sample tables shipped in data/ must agree with the shapes' own
// dimensions, so that a slip in a transcribed value shows here.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "shapes/shape_browser.h"
#include "support/recording_services.h"

namespace qrv {
namespace {

// A property of a record by its label ("Ix = ").
class Shape {
 public:
  Shape(const ShapeFamily& family, const ShapeRecord& record) : family_(family), record_(record) {}
  double operator[](std::string_view label) const {
    // Labels and values run in parallel: the label at position p names the value at position p.
    // The label must match in full, with its equals sign and trailing blank. An unknown label
    // fails the test and reads as 0. The references mean that a Shape may not outlive its family
    // or record.
    for (std::size_t p = 0; p < family_.labels.size(); ++p) {
      if (family_.labels[p] == label) return record_.values[p];
    }
    ADD_FAILURE() << "no label " << label;
    return 0.0;
  }
  const std::string& name() const { return record_.designation; }

 private:
  const ShapeFamily& family_;
  const ShapeRecord& record_;
};

// Weight of steel per foot for an area in square inches (490 lb/ft3).
double SteelWeight(double area) { return area * 490.0 / 144.0; }

void ExpectWithin(const Shape& shape, const char* what, double value, double expected,
                  double tolerance) {
  // Compares the ratio with 1, which makes the tolerance relative: 0.01 allows one percent whether
  // the value is a large moment of inertia or a small radius. For example 33.4 against 33.44 gives
  // 0.9988 and passes. The expected value must not be 0.
  EXPECT_NEAR(value / expected, 1.0, tolerance)
      << shape.name() << ": " << what << " is " << value << ", dimensions give " << expected;
}

// Loads family `f` from the sample folder and checks every record.
void CheckFamily(int f, int lists, const std::function<void(const Shape&)>& check) {
  test::RecordingServices services;
  ProgramState state;
  ShapeBrowser browser(services, state, QRV_SAMPLE_DATA_FOLDER);
  browser.Load();
  browser.PressFamily(f);
  // A field that cannot be read would show a message, and a missing file would ask for its folder.
  // Either one means that the sample itself is faulty, even if the records that did load agree.
  EXPECT_TRUE(services.messages.empty());
  EXPECT_TRUE(services.inputBoxes.empty());
  const ShapeFamily& family = ShapeFamilies()[f];
  for (int k = 1; k <= lists; ++k) {
    const ShapeSection& section = browser.section(k);
    // Entry 0 of a section is the blank one, so a size of 3 means at least two shapes. The loop
    // below starts at 1 because the blank entry's zeros would make the ratios meaningless.
    EXPECT_GE(section.size(), 3u) << family.code << " list " << k << " holds a few shapes";
    for (std::size_t i = 1; i < section.size(); ++i) {
      const Shape shape(family, section[i]);
      EXPECT_FALSE(shape.name().empty());
      check(shape);
    }
  }
}

TEST(SampleData, IShapesAgreeWithTheirDimensions) {
  CheckFamily(0, 4, [](const Shape& s) {
    ExpectWithin(s, "Sx", s["Sx = "], s["Ix = "] / (s["D = "] / 2), 0.01);
    ExpectWithin(s, "Rx", s["Rx = "], std::sqrt(s["Ix = "] / s["AREA = "]), 0.01);
    ExpectWithin(s, "Sy", s["Sy = "], s["Iy = "] / (s["Bf = "] / 2), 0.01);
    ExpectWithin(s, "Ry", s["Ry = "], std::sqrt(s["Iy = "] / s["AREA = "]), 0.01);
    // Adds up two flanges and the web between them. Rolled shapes also have fillets where these
    // meet, which the sum leaves out, so the area gets 5 percent instead of 1. With Bf 6.49, Tf
    // .38, D 12.2 and Tw .23 the sum is 7.56, against a listed 7.65.
    const double plates = 2 * s["Bf = "] * s["Tf = "] + (s["D = "] - 2 * s["Tf = "]) * s["Tw = "];
    ExpectWithin(s, "AREA", s["AREA = "], plates, 0.05);
    // Rt: the compression flange with a third of the compression web, about the web axis.
    const double web = (s["D = "] / 2 - s["Tf = "]) / 3 * s["Tw = "];
    // With the same dimensions the flange gives .38 · 6.49³ / 12 = 8.66 and the web part is .44.
    // The root of 8.66 / (2.47 + .44) is 1.73.
    const double flangeI = s["Tf = "] * std::pow(s["Bf = "], 3) / 12;
    ExpectWithin(s, "Rt", s["Rt = "], std::sqrt(flangeI / (s["Bf = "] * s["Tf = "] + web)), 0.01);
  });
}

TEST(SampleData, ChannelsAgreeWithTheirDimensions) {
  CheckFamily(1, 2, [](const Shape& s) {
    ExpectWithin(s, "Sx", s["Sx = "], s["Ix = "] / (s["D = "] / 2), 0.01);
    ExpectWithin(s, "Rx", s["Rx = "], std::sqrt(s["Ix = "] / s["AREA = "]), 0.01);
    // A channel is not symmetric about its upright axis, so Sy is taken to the far edge at Bf - Xb
    // instead of to half the width.
    ExpectWithin(s, "Sy", s["Sy = "], s["Iy = "] / (s["Bf = "] - s["Xb = "]), 0.01);
    ExpectWithin(s, "Ry", s["Ry = "], std::sqrt(s["Iy = "] / s["AREA = "]), 0.01);
    const double plates = 2 * s["Bf = "] * s["Tf = "] + (s["D = "] - 2 * s["Tf = "]) * s["Tw = "];
    ExpectWithin(s, "AREA", s["AREA = "], plates, 0.05);
  });
}

TEST(SampleData, AnglesAgreeWithTheirDimensions) {
  CheckFamily(2, 1, [](const Shape& s) {
    const double t = s["T = "];
    // The two legs share the corner square, so t is taken off once. Legs of 4 and 4 with t = .5
    // give .5 · 7.5 = 3.75.
    ExpectWithin(s, "AREA", s["AREA = "], t * (s["D = "] + s["Bf = "] - t), 0.01);
    ExpectWithin(s, "WT", s["WT(LB/FT) = "], SteelWeight(s["AREA = "]), 0.01);
    ExpectWithin(s, "Sx", s["Sx = "], s["Ix = "] / (s["D = "] - s["Y = "]), 0.01);
    ExpectWithin(s, "Sy", s["Sy = "], s["Iy = "] / (s["Bf = "] - s["X = "]), 0.01);
    ExpectWithin(s, "Rx", s["Rx = "], std::sqrt(s["Ix = "] / s["AREA = "]), 0.01);
    ExpectWithin(s, "Ry", s["Ry = "], std::sqrt(s["Iy = "] / s["AREA = "]), 0.01);
    EXPECT_LT(s["Rz = "], s["Ry = "]) << s.name() << ": Rz is the least radius";
  });
}

TEST(SampleData, TeesAgreeWithTheirDimensions) {
  CheckFamily(3, 3, [](const Shape& s) {
    ExpectWithin(s, "Sx", s["Sx = "], s["Ix = "] / (s["D = "] - s["Y = "]), 0.01);
    ExpectWithin(s, "Rx", s["Rx = "], std::sqrt(s["Ix = "] / s["AREA = "]), 0.01);
    ExpectWithin(s, "Sy", s["Sy = "], s["Iy = "] / (s["Bf = "] / 2), 0.01);
    ExpectWithin(s, "Ry", s["Ry = "], std::sqrt(s["Iy = "] / s["AREA = "]), 0.01);
    const double plates = s["Bf = "] * s["Tf = "] + (s["D = "] - s["Tf = "]) * s["Tw = "];
    ExpectWithin(s, "AREA", s["AREA = "], plates, 0.05);
  });
}

TEST(SampleData, PipesAgreeWithTheirDiameters) {
  CheckFamily(4, 3, [](const Shape& s) {
    const double od = s["OD = "], id = s["ID = "];
    constexpr double kPi = 3.14159265358979;
    // An outer diameter of 4.5 and an inner one of 4.026 give a wall of .237, an area of 3.17 and
    // a moment of inertia of 7.23. One I, S and R serve all axes because the section is round.
    ExpectWithin(s, "T", s["T = "], (od - id) / 2, 0.01);
    ExpectWithin(s, "AREA", s["AREA = "], kPi / 4 * (od * od - id * id), 0.01);
    ExpectWithin(s, "I", s["I = "], kPi / 64 * (std::pow(od, 4) - std::pow(id, 4)), 0.01);
    ExpectWithin(s, "S", s["S = "], s["I = "] / (od / 2), 0.01);
    ExpectWithin(s, "R", s["R = "], std::sqrt(s["I = "] / s["AREA = "]), 0.01);
    ExpectWithin(s, "WT", s["WT(lb/ft) = "], SteelWeight(s["AREA = "]), 0.01);
  });
}

TEST(SampleData, TubesAgreeWithTheirDimensions) {
  CheckFamily(5, 2, [](const Shape& s) {
    ExpectWithin(s, "Sx", s["Sx = "], s["Ix = "] / (s["D = "] / 2), 0.01);
    ExpectWithin(s, "Rx", s["Rx = "], std::sqrt(s["Ix = "] / s["AREA = "]), 0.01);
    ExpectWithin(s, "Sy", s["Sy = "], s["Iy = "] / (s["Bf = "] / 2), 0.01);
    ExpectWithin(s, "Ry", s["Ry = "], std::sqrt(s["Iy = "] / s["AREA = "]), 0.01);
    // The wall as designed; the weight is that of the nominal wall (T / 0.93).
    const double t = s["T = "];
    // Four walls with the corners counted once: for 4 by 4 and t = .25 this is .5 · 7.5 = 3.75.
    // Corners are taken as square, which the 5 percent allows for. The weight check divides by
    // 0.93 because the listed area comes from the thinner design wall.
    const double walls = 2 * t * (s["D = "] + s["Bf = "] - 2 * t);
    ExpectWithin(s, "AREA", s["AREA = "], walls, 0.05);
    ExpectWithin(s, "WT", s["WT(lb/ft) = "], SteelWeight(s["AREA = "]) / 0.93, 0.02);
  });
}

}  // namespace
}  // namespace qrv
