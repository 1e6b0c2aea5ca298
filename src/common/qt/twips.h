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

// Moves a top-level window to the middle of its screen (CentreWindow), first
// made to fit the screen (FitToScreen) and then kept inside its available
// area (KeepOnScreen).
void CentreOnScreen(QWidget* window);

// The available area (without panels and docks) of the screen a top-level
// window is on, or is to be shown on.
QRect AvailableArea(const QWidget* window);

// The size of a top-level window with its frame: the frame it has, or, not
// yet shown, the one it will get (that of a window shown already).
QSize OuterSize(const QWidget* window);

// Makes a top-level window, frame included, no larger than the available area
// of its screen. A main window of fixed size keeps its client at its designed
// size: the client scrolls inside a scroll area named "clientScroll" that
// takes the room there is. Any other window is made smaller.
void FitToScreen(QWidget* window);

// Moves a top-level window, frame included, inside the available area of its
// screen, as far as its size allows (its top left corner stays on it).
void KeepOnScreen(QWidget* window);

}  // namespace qrv
