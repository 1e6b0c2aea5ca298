#pragma once
// A drawing area's contents as a display list in the area's user coordinates.
// Windows paint it; tests compare it with the tables it is drawn from.

#include <cstdint>
#include <vector>

namespace qrv {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};

struct DrawItem {
  enum class Kind {
    Line,      // (x1, y1) to (x2, y2)
    Rect,      // outline with corners (x1, y1) and (x2, y2)
    Circle,    // outline, centre (x1, y1), radius x2 in user x units
    Segments,  // many lines of one pen: `points` holds x1, y1, x2, y2 per line
  };
  Kind kind = Kind::Line;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  Rgb colour = kBlack;
  int width = 1;        // pen width in pixels
  bool invert = false;  // drawn by inverting the pixels under the pen
  std::vector<double> points;

  bool operator==(const DrawItem&) const = default;
};

// User scale: the top left corner is (left, top); the area spans width x height
// user units (a negative height makes y grow upwards).
struct UserScale {
  double left = 0.0, top = 0.0, width = 1.0, height = 1.0;
  bool operator==(const UserScale&) const = default;
};

class Drawing {
 public:
  void Clear() { items_.clear(); }
  void SetScale(UserScale scale) { scale_ = scale; }
  const UserScale& scale() const { return scale_; }

  void Line(double x1, double y1, double x2, double y2, Rgb colour = kBlack, int width = 1);
  void Rect(double x1, double y1, double x2, double y2, Rgb colour = kBlack, int width = 1);
  void Circle(double cx, double cy, double radius, Rgb colour = kBlack, int width = 1);
  void Add(DrawItem item) { items_.push_back(std::move(item)); }

  const std::vector<DrawItem>& items() const { return items_; }
  std::vector<DrawItem>& items() { return items_; }

 private:
  UserScale scale_;
  std::vector<DrawItem> items_;
};

}  // namespace qrv
