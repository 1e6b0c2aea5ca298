#include "reference/controls.h"

#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "common/widgets.h"

namespace qrv {

QRadioButton* MakeOption(QWidget* parent, const QString& objectName, const QString& caption,
                         std::function<void()> onClick) {
  auto* option = new QRadioButton(caption, parent);
  option->setObjectName(objectName);
  option->setStyleSheet("QRadioButton { spacing: 3px; }");
  QObject::connect(option, &QRadioButton::toggled, option,
                   [onClick = std::move(onClick)](bool checked) {
                     if (checked) onClick();
                   });
  return option;
}

QPushButton* MakeButton(QWidget* parent, const QString& objectName, const QString& caption,
                        std::function<void()> onClick) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  QObject::connect(button, &QPushButton::clicked, button,
                   [onClick = std::move(onClick)] { onClick(); });
  return button;
}

void ShowResult(QLabel* box, const std::string& text) {
  const QString full = ToQt(text);
  box->setToolTip(full);
  QFont font = box->parentWidget()->font();
  const double normal = font.pointSizeF();
  // The room inside the border and the padding of a value box.
  const int room = box->contentsRect().width() - 4;
  for (double size = normal; size >= 6.0; size -= 0.5) {
    font.setPointSizeF(size);
    if (QFontMetrics(font).horizontalAdvance(full) <= room) break;
  }
  box->setFont(font);
  box->setText(QFontMetrics(font).elidedText(full, Qt::ElideRight, room));
}

void CheckQuietly(QRadioButton* option) {
  const QSignalBlocker blocker(option);
  option->setChecked(true);
}

}  // namespace qrv
