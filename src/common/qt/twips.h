#pragma once
// Twips geometry: 1440 twips per logical inch, 15 twips per logical pixel.

#include <QRect>
#include <QSize>

class QWidget;

namespace qrv {

inline constexpr int kTwipsPerPixel = 15;

int TwipsToPixels(double twips);
QSize TwipsSize(int width, int height);
QRect TwipsRect(int left, int top, int width, int height);

// Places a control at a position and size given in twips.
void PlaceAt(QWidget* widget, int left, int top, int width, int height);
void PlaceAt(QWidget* widget, const QRect& twips);

struct Position {
  double left = 0.0, top = 0.0;
  bool operator==(const Position&) const = default;
};

// left = screen width / 2 - window width / 2, top likewise; the halves are
// taken separately in floating point. A window larger than the screen gets a
// negative left or top.
Position CentreWindow(double screenWidth, double screenHeight, double windowWidth,
                      double windowHeight);

// Moves a top-level window to the middle of its screen (CentreWindow).
void CentreOnScreen(QWidget* window);

}  // namespace qrv
