/*
 * Paints the banner in code, back to front: gradient, emblem, then the two lines of text.
 */
#include "shell/banner.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace qrv {

// Each call paints a new pixmap, so callers should keep the result; QPixmap needs a running
// QGuiApplication.
QPixmap BannerPixmap() {
  QPixmap pixmap(432, 54);
  QPainter painter(&pixmap);
  QLinearGradient gradient(0, 0, 432, 0);
  gradient.setColorAt(0.0, QColor(0, 32, 96));
  gradient.setColorAt(1.0, QColor(40, 100, 170));
  painter.fillRect(pixmap.rect(), gradient);

  // A small I-beam section as the emblem.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(230, 230, 230));
  // The web is centred under the flange: 12 + (30 - 6) / 2 = 24, and it fills y 15 to 39 between
  // the flanges.
  painter.drawRect(12, 9, 30, 6);
  painter.drawRect(24, 15, 6, 24);
  painter.drawRect(12, 39, 30, 6);

  painter.setPen(Qt::white);
  QFont title("Sans Serif", 20, QFont::Bold);
  title.setLetterSpacing(QFont::AbsoluteSpacing, 3);
  painter.setFont(title);
  painter.drawText(QRect(56, 2, 370, 34), Qt::AlignLeft | Qt::AlignVCenter, "QUORVANE");
  QFont subtitle("Sans Serif", 8);
  painter.setFont(subtitle);
  painter.setPen(QColor(210, 225, 245));
  painter.drawText(QRect(58, 34, 370, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   "Structural and civil engineering calculators and tables");
  return pixmap;
}

}  // namespace qrv
