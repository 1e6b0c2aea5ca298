#include "reference/controls.h"

#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "common/widgets.h"

namespace qrv {
namespace {

// Notes at each mouse press on a list whether it lands on the entry already
// selected: a click there leaves the selection as it is, yet is a click.
class PressOnSelected : public QObject {
 public:
  explicit PressOnSelected(QListWidget* list) : QObject(list), list_(list) {
    list->viewport()->installEventFilter(this);
  }
  bool pressed = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      const QListWidgetItem* item =
          list_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      pressed = item && item->isSelected();
    }
    return false;
  }

 private:
  QListWidget* list_;
};

}  // namespace

QGroupBox* MakePanel(QWidget* parent, const QString& objectName, const QString& caption,
                     const QString& accessibleName) {
  auto* panel = new QGroupBox(caption, parent);
  panel->setObjectName(objectName);
  // Set even when it is the caption: a panel inside a panel would otherwise be
  // named after the outer one's caption.
  panel->setAccessibleName(accessibleName.isEmpty() ? caption : accessibleName);
  return panel;
}

QListWidget* MakeList(QWidget* parent, const QString& objectName, const QString& heading,
                      std::function<void(int)> onClick, QLabel* headingLabel) {
  auto* list = new QListWidget(parent);
  list->setObjectName(objectName);
  list->setAccessibleName(heading);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  if (headingLabel) headingLabel->setBuddy(list);
  // A selection, not the current row: a list taking the focus makes its first
  // row current without selecting it, which is no click. Ctrl+click on the
  // selected row would leave nothing selected while the tool still shows that
  // row's result, so the row stays selected.
  QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                   [list, onClick] {
                     const QList<QListWidgetItem*> selected = list->selectedItems();
                     if (selected.size() == 1) {
                       onClick(list->row(selected.front()));
                     } else if (selected.isEmpty() && list->currentItem()) {
                       const QSignalBlocker blocker(list);
                       list->currentItem()->setSelected(true);
                     }
                   });
  auto* pressOnSelected = new PressOnSelected(list);
  QObject::connect(list, &QListWidget::itemClicked, list,
                   [list, pressOnSelected, onClick = std::move(onClick)](QListWidgetItem* item) {
                     if (pressOnSelected->pressed && item->isSelected()) onClick(list->row(item));
                   });
  return list;
}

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
