#pragma once
// The colours a window shows: of a caption, and of the pixels of its picture.

#include <QAbstractButton>
#include <QImage>
#include <QWidget>

#include "common/drawing.h"
#include "support/window_test_support.h"

namespace qrv::test {

// The colour of a button's caption.
inline Rgb CaptionColour(const QAbstractButton& button) {
  const QColor c = button.palette().color(QPalette::ButtonText);
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

// Counts the pixels of a widget's picture that have the given colour.
inline int PixelsOf(QWidget& widget, Rgb colour) {
  const QImage image = widget.grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == QColor(colour.r, colour.g, colour.b)) ++count;
    }
  }
  return count;
}

}  // namespace qrv::test
