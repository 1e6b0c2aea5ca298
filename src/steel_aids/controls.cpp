#include "steel_aids/controls.h"

#include <QPainter>

namespace qrv {

Panel3D::Panel3D(QWidget* parent, const QString& objectName, const QString& caption)
    : QGroupBox(parent), caption_(caption) {
  setObjectName(objectName);
  setAccessibleName(caption);
}

void Panel3D::paintEvent(QPaintEvent* event) {
  QGroupBox::paintEvent(event);  // the frame; the title stays empty
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  const int margin = 4;
  painter.drawText(rect().adjusted(margin, 3, -margin, 0),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption_);
}

}  // namespace qrv
