#pragma once
// What the steel design aid window tests look at: controls by object name,
// their geometry in twips, caption colours and what screen readers read.

#include <QAbstractButton>
#include <QAccessible>
#include <QWidget>
#include <ostream>
#include <stdexcept>
#include <string>

#include "common/drawing.h"
#include "common/twips.h"

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace qrv::test {

// The child control named `name`; a missing one fails the test.
template <class T>
T& Get(QWidget& window, const char* name) {
  T* child = window.findChild<T*>(name);
  if (!child) throw std::runtime_error(std::string("no control named ") + name);
  return *child;
}

inline QString Accessible(QWidget& widget, QAccessible::Text text) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&widget);
  return face ? face->text(text) : QString();
}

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
