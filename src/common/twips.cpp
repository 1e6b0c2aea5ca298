/*
 * Converts twips to whole pixels, rounding halves away from zero. Position and size are rounded
 * separately, so left 22 and width 22 give 1 and 1, although 44 twips alone give 3.
 */
#include "common/twips.h"

#include <QWidget>
#include <cmath>

namespace qrv {

int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

QSize TwipsSize(int width, int height) { return {TwipsToPixels(width), TwipsToPixels(height)}; }

QRect TwipsRect(int left, int top, int width, int height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

void placeAt(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(TwipsRect(left, top, width, height));
}

}  // namespace qrv
