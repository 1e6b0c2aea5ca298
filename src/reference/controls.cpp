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

void CheckQuietly(QRadioButton* option) {
  const QSignalBlocker blocker(option);
  option->setChecked(true);
}

}  // namespace qrv
