/*
 * Makes a radio button through MakeOption, then uses a style sheet to set the gap between its
 * indicator and caption to 3 pixels.
 */
#include "reference/controls.h"

#include <QRadioButton>

#include "common/qt/widgets.h"

namespace qrv {

QRadioButton* MakeNarrowOption(QWidget* parent, const QString& objectName, const QString& caption,
                               std::function<void()> onSelect) {
  QRadioButton* option = MakeOption(parent, objectName, caption, std::move(onSelect));
  option->setStyleSheet("QRadioButton { spacing: 3px; }");
  return option;
}

}  // namespace qrv
