#pragma once
// Window centring, in twips.

namespace qrv {

struct Position {
  double left = 0.0, top = 0.0;
  bool operator==(const Position&) const = default;
};

// left = screen width / 2 - window width / 2, top likewise; the halves are
// taken separately in floating point. A window larger than the screen gets a
// negative left or top.
Position CentreWindow(double screenWidth, double screenHeight, double windowWidth,
                      double windowHeight);

}  // namespace qrv
