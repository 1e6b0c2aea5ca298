#pragma once
// A drawing surface that paints a Drawing in its user coordinates and reports
// mouse and key events in them.

#include <QImage>
#include <QPointF>
#include <QWidget>

#include "common/drawing.h"

namespace qrv {

class DrawingArea : public QWidget {
  Q_OBJECT

 public:
  explicit DrawingArea(QWidget* parent, const QString& objectName, const QString& accessibleName);

  // Shows `drawing`; it must outlive the area or be replaced.
  void SetDrawing(const Drawing* drawing);
  // Repaints after the drawing changed.
  void Refresh();
  // Repaints after only the items drawn inverted (a rubber band) changed:
  // what lies before the first of them is kept as a picture and not drawn again.
  void RefreshOverlay();

  QPointF ToUser(QPointF pixel) const;
  QPointF ToPixel(double x, double y) const;

 signals:
  void pressed(double x, double y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void moved(double x, double y, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  void released(double x, double y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void keyPressed(int key, Qt::KeyboardModifiers modifiers);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const Drawing* drawing_ = nullptr;
  QImage picture_;                // the items before the first inverted one
  std::size_t pictureItems_ = 0;  // how many items the picture holds
  UserScale pictureScale_;
  bool pictureValid_ = false;
  QImage frame_;  // the picture with the remaining items over it
};

// Paints a drawing onto an image of the given size (used by the area and by tests).
void PaintDrawing(const Drawing& drawing, QImage& image);

}  // namespace qrv
