/*
 * Paints drawing items, held in user coordinates, into images for the widget, and turns mouse
 * positions back into user coordinates for its signals. One mapping, made from the drawing's scale
 * and the pixel size, serves both directions. paintEvent keeps the items before the first inverted
 * one in picture_ and adds the rest on a copy, frame_, so moving a rubber band does not redraw
 * everything. The widget neither owns the drawing nor hears of its changes: the caller must call
 * Refresh, or RefreshOverlay when only the overlay changed.
 */
#include "common/qt/drawing_area.h"

#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace qrv {
namespace {

// A negative scale turns an axis round: with oy = 10 and a height of -10 over 100 pixels, sy is
// -10, so y = 10 lands on pixel 0 and y = 0 on pixel 100.
struct Mapping {
  double sx, sy, ox, oy;  // pixel = (user - origin) * scale
  QPointF operator()(double x, double y) const { return {(x - ox) * sx, (y - oy) * sy}; }
};

Mapping MappingFor(const UserScale& scale, QSize size) {
  const double w = scale.width == 0.0 ? 1.0 : scale.width;
  const double h = scale.height == 0.0 ? 1.0 : scale.height;
  return {size.width() / w, size.height() / h, scale.left, scale.top};
}

// A point that is not finite, or has a coordinate 1e7 pixels or more from 0, is not handed to the
// painter.
bool Drawable(QPointF p) {
  return std::isfinite(p.x()) && std::isfinite(p.y()) && std::fabs(p.x()) < 1e7 &&
         std::fabs(p.y()) < 1e7;
}

// Paints items [first, last) of `drawing` over what the image holds.
void PaintItems(const Drawing& drawing, std::size_t first, std::size_t last, QImage& image) {
  QPainter painter(&image);
  const Mapping map = MappingFor(drawing.scale(), image.size());
  for (std::size_t i = first; i < last; ++i) {
    const DrawItem& item = drawing.items()[i];
    QPen pen(QColor(item.colour.r, item.colour.g, item.colour.b));
    pen.setWidth(item.width <= 1 ? 0 : item.width);
    pen.setCapStyle(Qt::FlatCap);
    if (item.invert) {
      // XOR with white flips the colour bits of what lies below: black turns white and white turns
      // black.
      pen.setColor(Qt::white);
      painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    } else {
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QPointF a = map(item.x1, item.y1);
    switch (item.kind) {
      case DrawItem::Kind::Line: {
        const QPointF b = map(item.x2, item.y2);
        if (Drawable(a) && Drawable(b)) painter.drawLine(QLineF(a, b));
        break;
      }
      case DrawItem::Kind::Rect: {
        const QPointF b = map(item.x2, item.y2);
        // A negative scale, or corners given in the other order, makes a rectangle of negative
        // size; normalized() swaps its edges back.
        if (Drawable(a) && Drawable(b)) painter.drawRect(QRectF(a, b).normalized());
        break;
      }
      case DrawItem::Kind::Circle: {
        // The radius is in user x units; the circle stays round on screen.
        const double r = std::fabs(item.x2 * map.sx);
        if (Drawable(a) && std::isfinite(r)) painter.drawEllipse(a, r, r);
        break;
      }
      case DrawItem::Kind::Segments: {
        std::vector<QLineF> lines;
        lines.reserve(item.points.size() / 4);
        // Four numbers make one line, x1 y1 x2 y2; an incomplete group at the end is left out.
        for (std::size_t k = 0; k + 3 < item.points.size(); k += 4) {
          const QPointF p = map(item.points[k], item.points[k + 1]);
          const QPointF q = map(item.points[k + 2], item.points[k + 3]);
          if (Drawable(p) && Drawable(q)) lines.emplace_back(p, q);
        }
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        break;
      }
    }
  }
}

}  // namespace

void PaintDrawing(const Drawing& drawing, QImage& image) {
  image.fill(Qt::white);
  PaintItems(drawing, 0, drawing.items().size(), image);
}

DrawingArea::DrawingArea(QWidget* parent, const QString& objectName, const QString& accessibleName)
    : QWidget(parent) {
  setObjectName(objectName);
  setAccessibleName(accessibleName);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingArea::SetDrawing(const Drawing* drawing) {
  drawing_ = drawing;
  pictureValid_ = false;
  update();
}

void DrawingArea::Refresh() {
  pictureValid_ = false;
  update();
}

void DrawingArea::RefreshOverlay() { update(); }

QPointF DrawingArea::ToUser(QPointF pixel) const {
  if (!drawing_) return pixel;
  const Mapping map = MappingFor(drawing_->scale(), size());
  return {pixel.x() / map.sx + map.ox, pixel.y() / map.sy + map.oy};
}

QPointF DrawingArea::ToPixel(double x, double y) const {
  if (!drawing_) return {x, y};
  return MappingFor(drawing_->scale(), size())(x, y);
}

void DrawingArea::paintEvent(QPaintEvent*) {
  const std::vector<DrawItem> none;
  const std::vector<DrawItem>& items = drawing_ ? drawing_->items() : none;
  // Index of the first inverted item, or the item count when there is none. Ordinary items after
  // it go to the overlay too, which keeps the painting order.
  const std::size_t lead = static_cast<std::size_t>(
      std::find_if(items.begin(), items.end(), [](const DrawItem& item) { return item.invert; }) -
      items.begin());
  const UserScale scale = drawing_ ? drawing_->scale() : UserScale{};
  // Only the number of items and the scale are compared, not the items themselves; an edit that
  // leaves both the same shows only after Refresh.
  if (!pictureValid_ || picture_.size() != size() || pictureItems_ != lead ||
      !(pictureScale_ == scale)) {
    picture_ = QImage(size(), QImage::Format_RGB32);
    picture_.fill(Qt::white);
    if (drawing_) PaintItems(*drawing_, 0, lead, picture_);
    pictureItems_ = lead;
    pictureScale_ = scale;
    pictureValid_ = true;
  }
  const QImage* shown = &picture_;
  if (lead < items.size()) {
    if (frame_.size() != picture_.size()) frame_ = QImage(picture_.size(), QImage::Format_RGB32);
    // Both images have the same size and format, so the bytes can be copied as one block.
    // Assigning would share the pixels and allocate a new buffer on the next write.
    std::memcpy(frame_.bits(), picture_.constBits(),
                static_cast<std::size_t>(picture_.sizeInBytes()));
    PaintItems(*drawing_, lead, items.size(), frame_);
    shown = &frame_;
  }
  QPainter painter(this);
  painter.drawImage(0, 0, *shown);
  painter.setPen(QColor(128, 128, 128));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
  const QPointF p = ToUser(event->position());
  emit pressed(p.x(), p.y(), event->button(), event->modifiers());
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = ToUser(event->position());
  emit moved(p.x(), p.y(), event->buttons(), event->modifiers());
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF p = ToUser(event->position());
  emit released(p.x(), p.y(), event->button(), event->modifiers());
}

void DrawingArea::keyPressEvent(QKeyEvent* event) {
  emit keyPressed(event->key(), event->modifiers());
  if (event->key() == Qt::Key_F1) event->ignore();  // let the window open its help
}

}  // namespace qrv
