#include "common/qt/twips.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMargins>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <algorithm>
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

namespace {

QScreen* ScreenOf(const QWidget* window) {
  if (window->isVisible()) {
    if (QScreen* at = QGuiApplication::screenAt(window->frameGeometry().center())) return at;
  }
  return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

QMargins MarginsOf(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect inner = window->geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

// The frame a top-level window has, or will have once shown: a window not
// yet shown is taken to get the frame of a window that is.
QMargins FrameMargins(const QWidget* window) {
  if (window->isVisible()) return MarginsOf(window);
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other != window && other->isVisible() && other->windowType() == Qt::Window) {
      const QMargins margins = MarginsOf(other);
      if (!margins.isNull()) return margins;
    }
  }
  return {};
}

QSize Grown(const QSize& size, const QMargins& margins) {
  return {size.width() + margins.left() + margins.right(),
          size.height() + margins.top() + margins.bottom()};
}

// Puts the central widget of a fixed-size main window into a scroll area of
// at most `room` (the window's outer size without its frame).
void ScrollCentralWidget(QMainWindow* window, const QSize& room) {
  auto* scroll = qobject_cast<QScrollArea*>(window->centralWidget());
  if (scroll == nullptr || scroll->objectName() != QLatin1String("clientScroll")) {
    QWidget* content = window->centralWidget();
    const QSize around = window->size() - content->size();  // menu bar, status bar
    window->takeCentralWidget();
    scroll = new QScrollArea(window);
    scroll->setObjectName("clientScroll");
    scroll->setProperty("qrvAround", around);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    window->setCentralWidget(scroll);
  }
  const QWidget* content = scroll->widget();
  const QSize whole = content->minimumSize() == content->maximumSize()
                          ? content->minimumSize()
                          : content->sizeHint().expandedTo(content->minimumSizeHint());
  const QSize space = room - scroll->property("qrvAround").toSize();
  const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
  QSize shown = whole.boundedTo(space);
  // A scroll bar along one side takes room from the other.
  for (int pass = 0; pass < 2; ++pass) {
    if (shown.width() < whole.width())
      shown.setHeight(std::min(whole.height() + bar, space.height()));
    if (shown.height() < whole.height())
      shown.setWidth(std::min(whole.width() + bar, space.width()));
  }
  scroll->setFixedSize(shown);
  if (window->layout()) window->layout()->activate();
  window->adjustSize();
}

}  // namespace

QSize OuterSize(const QWidget* window) { return Grown(window->size(), FrameMargins(window)); }

QRect AvailableArea(const QWidget* window) {
  const QScreen* screen = ScreenOf(window);
  return screen ? screen->availableGeometry() : QRect();
}

void FitToScreen(QWidget* window) {
  const QRect area = AvailableArea(window);
  if (area.isEmpty()) return;
  if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();  // keep a size set by code
  const QMargins frame = FrameMargins(window);
  const QSize room(area.width() - frame.left() - frame.right(),
                   area.height() - frame.top() - frame.bottom());
  const QSize size = window->size();
  if (size.width() <= room.width() && size.height() <= room.height()) return;
  auto* main = qobject_cast<QMainWindow*>(window);
  const bool fixed =
      window->minimumSize() == window->maximumSize() ||
      (window->layout() && window->layout()->sizeConstraint() == QLayout::SetFixedSize);
  if (main && fixed && main->centralWidget()) {
    ScrollCentralWidget(main, room);
    return;
  }
  window->setMinimumSize(window->minimumSize().boundedTo(room));
  window->resize(size.boundedTo(room));
}

void KeepOnScreen(QWidget* window) {
  const QRect area = AvailableArea(window);
  if (area.isEmpty()) return;
  const QSize outer = Grown(window->size(), FrameMargins(window));
  const QPoint at = window->pos();  // the frame's top left corner
  const QPoint kept(
      std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
      std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
  if (kept != at) window->move(kept);
}

void CentreOnScreen(QWidget* window) {
  FitToScreen(window);
  QScreen* screen = ScreenOf(window);
  if (!screen) return;
  const QRect s = screen->geometry();
  const QSize frame = Grown(window->size(), FrameMargins(window));
  const Position p = CentreWindow(s.width() * kTwipsPerPixel, s.height() * kTwipsPerPixel,
                                  frame.width() * kTwipsPerPixel, frame.height() * kTwipsPerPixel);
  window->move(s.left() + TwipsToPixels(p.left), s.top() + TwipsToPixels(p.top));
  KeepOnScreen(window);
}

}  // namespace qrv
