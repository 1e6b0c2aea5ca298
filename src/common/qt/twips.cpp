#include "common/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace qrv {

int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

QSize TwipsSize(int width, int height) { return {TwipsToPixels(width), TwipsToPixels(height)}; }

QRect TwipsRect(int left, int top, int width, int height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

void PlaceAt(QWidget* widget, int left, int top, int width, int height) {
  widget->setGeometry(TwipsRect(left, top, width, height));
}

void PlaceAt(QWidget* widget, const QRect& twips) {
  PlaceAt(widget, twips.x(), twips.y(), twips.width(), twips.height());
}

Position CentreWindow(double screenWidth, double screenHeight, double windowWidth,
                      double windowHeight) {
  return {screenWidth / 2.0 - windowWidth / 2.0, screenHeight / 2.0 - windowHeight / 2.0};
}

void CentreOnScreen(QWidget* window) {
  if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();  // keep a size set by code
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect s = screen->geometry();
  const QSize frame = window->frameGeometry().size();
  const Position p = CentreWindow(s.width() * kTwipsPerPixel, s.height() * kTwipsPerPixel,
                                  frame.width() * kTwipsPerPixel, frame.height() * kTwipsPerPixel);
  window->move(s.left() + TwipsToPixels(p.left), s.top() + TwipsToPixels(p.top));
}

}  // namespace qrv
