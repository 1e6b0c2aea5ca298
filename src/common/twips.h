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
void placeAt(QWidget* widget, int left, int top, int width, int height);

}  // namespace qrv
