#include "common/qt/widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <memory>
#include <optional>

#include "common/number_entry.h"
#include "common/number_text.h"
#include "common/qt/tool_window.h"

namespace qrv {
namespace {

constexpr const char* kCopyAsLines = "qrvCopyAsLines";
constexpr const char* kFullText = "qrvFullText";
const QString kLabelValue = QStringLiteral(" = ");

// Puts text on the clipboard through the services of the tool window around
// `from`; a widget outside any tool window uses the system clipboard itself.
void PutOnClipboard(QWidget* from, const QString& text) {
  for (QWidget* w = from; w; w = w->parentWidget()) {
    if (auto* tool = qobject_cast<ToolWindow*>(w)) {
      tool->services().SetClipboardText(FromQt(text));
      return;
    }
  }
  QGuiApplication::clipboard()->setText(text);
}

// The entries a list shows, in order.
QStringList ListEntries(const QAbstractItemView* list) {
  QStringList entries;
  const QAbstractItemModel* model = list->model();
  for (int row = 0; model && row < model->rowCount(list->rootIndex()); ++row) {
    entries << model->index(row, 0, list->rootIndex()).data(Qt::DisplayRole).toString();
  }
  return entries;
}

// The selected entry a list shows; empty when none is selected.
std::optional<QString> SelectedEntry(const QAbstractItemView* list) {
  const QItemSelectionModel* selection = list->selectionModel();
  if (!selection || !selection->hasSelection()) return std::nullopt;
  const QModelIndexList rows = selection->selectedIndexes();
  if (rows.isEmpty()) return std::nullopt;
  return rows.front().data(Qt::DisplayRole).toString();
}

// The text a value box holds: all of it, also where the box shows it cut or
// with fewer digits (ShowResult keeps the whole text beside the shown one).
QString ValueBoxText(const QLabel* box) {
  const QString full = box->property(kFullText).toString();
  return (full.isEmpty() ? box->text() : full).trimmed();
}

// A context menu item with an optional shortcut, shown when the widget is
// right-clicked (or asked for its menu from the keyboard).
QAction* AddCopyItem(QWidget* widget, const QString& caption, const QString& name,
                     std::function<void()> copy, bool withShortcut) {
  auto* item = new QAction(caption, widget);
  item->setObjectName(name);
  if (withShortcut) {
    item->setShortcut(QKeySequence::Copy);
    item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  }
  QObject::connect(item, &QAction::triggered, widget, std::move(copy));
  widget->addAction(item);
  widget->setContextMenuPolicy(Qt::ActionsContextMenu);
  return item;
}

// Runs `copy` for Ctrl+C where the widget itself takes the key (a list or a
// selectable label) before the shortcut would, and brings the enabled states
// up to date before a context menu shows.
class CopyKeys : public QObject {
 public:
  CopyKeys(QWidget* widget, std::function<void()> copy, std::function<void()> refresh)
      : QObject(widget), copy_(std::move(copy)), refresh_(std::move(refresh)) {
    widget->installEventFilter(this);
    if (auto* view = qobject_cast<QAbstractItemView*>(widget))
      view->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ContextMenu) refresh_();
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
      copy_();
      return true;
    }
    return false;
  }

 private:
  std::function<void()> copy_;
  std::function<void()> refresh_;
};

// Notes at each mouse press on a list whether it lands on the entry already
// selected: a click there changes no selection, yet is a pick.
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

// Every row of a list is one line high and as wide as the list: an entry
// never widens what the list holds, so there is nothing to scroll sideways,
// and one wider than the list ends in "…" and shows its whole text as its tip.
class EntryDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {0, QStyledItemDelegate::sizeHint(option, index).height()};
  }
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    // An entry given a tip of its own shows that one.
    if (event->type() != QEvent::ToolTip || !index.isValid() ||
        index.data(Qt::ToolTipRole).isValid()) {
      return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    if (QStyledItemDelegate::sizeHint(option, index).width() > view->viewport()->width()) {
      QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(),
                         view->viewport(), option.rect);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
};

// A value box (a label with a description) reads its own text as its name,
// also while it is empty (Qt would name an empty label after the panel around
// it, which sounds like a value).
class ValueBoxAccessible : public QAccessibleWidget {
 public:
  explicit ValueBoxAccessible(QLabel* box) : QAccessibleWidget(box, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    return static_cast<const QLabel*>(widget())->text();
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
  }
};

QAccessibleInterface* ValueBoxFactory(const QString& className, QObject* object) {
  auto* box = className == QLatin1String("QLabel") ? qobject_cast<QLabel*>(object) : nullptr;
  const bool valueBox =
      box && !box->accessibleDescription().isEmpty() && box->accessibleName().isEmpty();
  return valueBox ? new ValueBoxAccessible(box) : nullptr;
}

QLabel* NewLabel(const QString& text, QWidget* parent, const QString& objectName) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  return label;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(ValueBoxFactory); }

bool IsDarkPalette(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() <
         palette.color(QPalette::WindowText).lightness();
}

namespace {

// The light palette of a designed window: the style's own, or a plain light
// grey where even that is dark.
QPalette LightPalette() {
  QPalette standard = QApplication::style()->standardPalette();
  if (IsDarkPalette(standard)) standard = QPalette(QColor(0xef, 0xef, 0xef));
  // Every role set, so that none falls back to the application's.
  QPalette light;
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      light.setBrush(g, r, standard.brush(g, r));
    }
  }
  return light;
}

// Gives a window the light palette while the application's is dark.
class DesignedPalette : public QObject {
 public:
  explicit DesignedPalette(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    Apply();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::ApplicationPaletteChange) Apply();
    return false;
  }

 private:
  void Apply() {
    const bool dark = IsDarkPalette(QApplication::palette());
    if (dark == applied_) return;
    applied_ = dark;
    window_->setPalette(dark ? LightPalette() : QPalette());
  }

  QWidget* window_;
  bool applied_ = false;
};

}  // namespace

void UseDesignedPalette(QWidget* window) { new DesignedPalette(window); }

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

void UseDialogFont(QWidget* client) {
  // The first family found: narrow faces keep the captions inside their
  // designed sizes.
  QFont font;
  font.setFamilies({"MS Sans Serif", "Arial", "Liberation Sans", "DejaVu Sans Condensed"});
  font.setPointSize(8);
  font.setStyleHint(QFont::SansSerif);
  client->setFont(font);
}
std::string FromQt(const QString& text) { return text.toStdString(); }

QLabel* MakeValueBox(QWidget* parent, const QString& objectName, const QString& description) {
  QLabel* box = NewLabel(QString(), parent, objectName);
  box->setAutoFillBackground(true);
  box->setFrameStyle(QFrame::Box | QFrame::Plain);
  box->setStyleSheet(
      "QLabel { background: white; color: black; border: 1px solid #808080; "
      "padding-left: 2px; }");
  box->setAccessibleDescription(description);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  AddCopy(box);
  return box;
}

QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& text) {
  return NewLabel(text, parent, objectName);
}

QPushButton* MakeButton(QWidget* parent, const QString& objectName, const QString& caption,
                        std::function<void()> onClick) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  if (onClick) QObject::connect(button, &QPushButton::clicked, button, std::move(onClick));
  return button;
}

QRadioButton* MakeOption(QWidget* parent, const QString& objectName, const QString& caption,
                         std::function<void()> onSelect) {
  auto* option = new QRadioButton(caption, parent);
  option->setObjectName(objectName);
  auto select = std::make_shared<std::function<void()>>(std::move(onSelect));
  // Whatever checks it (a click, an arrow key, an assistive tool's Toggle)
  // selects it; a click on it while it is already selected selects it again.
  QObject::connect(option, &QRadioButton::toggled, option, [select](bool checked) {
    if (checked) (*select)();
  });
  auto checkedAtPress = std::make_shared<bool>(false);
  QObject::connect(option, &QRadioButton::pressed, option,
                   [option, checkedAtPress] { *checkedAtPress = option->isChecked(); });
  QObject::connect(option, &QRadioButton::clicked, option, [option, checkedAtPress, select] {
    if (*checkedAtPress && option->isChecked()) (*select)();
    *checkedAtPress = false;
  });
  return option;
}

QLineEdit* MakeTextBox(QWidget* parent, const QString& objectName, const QString& caption,
                       QLabel* label) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(objectName);
  box->setAccessibleName(caption);
  if (label) label->setBuddy(box);
  return box;
}

void SetCaptionColour(QAbstractButton* button, Rgb colour) {
  QPalette palette = button->palette();
  const QColor c(colour.r, colour.g, colour.b);
  palette.setColor(QPalette::ButtonText, c);
  palette.setColor(QPalette::WindowText, c);
  button->setPalette(palette);
}

void CheckQuietly(QAbstractButton* option) {
  const QSignalBlocker blocker(option);
  option->setChecked(true);
}

void SetText(QLabel* label, const std::string& text) {
  label->setProperty(kFullText, QVariant());
  label->setText(ToQt(text));
}

void ShowResult(QLabel* box, const std::string& text) {
  const QString full = ToQt(text);
  box->setToolTip(full);
  box->setProperty(kFullText, full);
  QFont font = box->parentWidget()->font();
  const double normal = font.pointSizeF();
  // The room inside the border and the padding of a value box.
  const int room = box->contentsRect().width() - 4;
  const auto fits = [&](const QString& shown) {
    return QFontMetrics(font).horizontalAdvance(shown) <= room;
  };
  for (double size = normal; size >= 6.0; size -= 0.5) {
    font.setPointSizeF(size);
    if (fits(full)) break;
  }
  QString shown = full;
  // A number too wide even then loses mantissa digits, never its exponent or
  // its leading digits; other text is cut with "…".
  for (int digits = 15; !fits(shown) && digits >= 1; --digits) {
    shown = ToQt(ShortenNumber(text, digits));
  }
  if (!fits(shown)) shown = QFontMetrics(font).elidedText(full, Qt::ElideRight, room);
  box->setFont(font);
  box->setText(shown);
}

namespace {

// The mark of a box whose text is not wholly a number: a small amber disc
// with a dark "!", readable on a light or a dark box.
QIcon NumberMarkIcon() {
  QPixmap pixmap(12, 12);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xE0, 0x8A, 0x00));
  painter.drawEllipse(QRectF(0.5, 0.5, 11.0, 11.0));
  painter.setPen(QPen(Qt::black, 1.6));
  painter.drawLine(QPointF(6.0, 2.8), QPointF(6.0, 7.0));
  painter.drawPoint(QPointF(6.0, 9.2));
  return QIcon(pixmap);
}

}  // namespace

void MarkNumberBox(QLineEdit* box, const std::string& note) {
  auto* mark = box->findChild<QAction*>(QStringLiteral("numberMark"), Qt::FindDirectChildrenOnly);
  if (note.empty()) {
    if (mark == nullptr) return;
    box->removeAction(mark);
    delete mark;
    box->setToolTip({});
    box->setAccessibleDescription({});
    return;
  }
  if (mark == nullptr) {
    mark = new QAction(NumberMarkIcon(), {}, box);
    mark->setObjectName(QStringLiteral("numberMark"));
    box->addAction(mark, QLineEdit::TrailingPosition);
  }
  const QString text = ToQt(note);
  mark->setToolTip(text);
  box->setToolTip(text);
  box->setAccessibleDescription(text);
  // The button the box shows for the mark is read as the note.
  for (QObject* shown : mark->associatedObjects()) {
    if (auto* button = qobject_cast<QWidget*>(shown); button && button != box) {
      button->setObjectName(QStringLiteral("numberMarkButton"));
      button->setAccessibleName(text);
    }
  }
}

namespace {
constexpr const char* kShowsReading = "qrvShowsNumberReading";
}  // namespace

void ShowNumberReading(QLineEdit* box) {
  box->setProperty(kShowsReading, true);
  MarkNumberBox(box, ReadAsNote(FromQt(box->text())));
  QObject::connect(box, &QLineEdit::textChanged, box,
                   [box](const QString& text) { MarkNumberBox(box, ReadAsNote(FromQt(text))); });
}

void SetTextQuietly(QLineEdit* box, const std::string& text) {
  {
    const QSignalBlocker blocker(box);
    if (box->text() == ToQt(text)) return;
    box->setText(ToQt(text));
  }
  if (box->property(kShowsReading).toBool()) MarkNumberBox(box, ReadAsNote(text));
}

QGroupBox* MakeNamedPanel(QWidget* parent, const QString& objectName, const QString& caption,
                          const QString& accessibleName) {
  auto* panel = new QGroupBox(caption, parent);
  panel->setObjectName(objectName);
  panel->setAccessibleName(accessibleName.isEmpty() ? caption : accessibleName);
  return panel;
}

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

namespace {
// Set on a list made with a pick action: the model follows its selection.
constexpr char kPicksProperty[] = "qrvPicks";
}  // namespace

QListWidget* MakeList(QWidget* parent, const QString& objectName, const QString& accessibleName,
                      std::function<void(int)> onPick, QLabel* heading) {
  auto* list = new QListWidget(parent);
  list->setObjectName(objectName);
  list->setAccessibleName(accessibleName);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // Rows of one height lay out in time independent of the entries' count; no
  // horizontal scroll bar takes the room of the bottom row.
  list->setUniformItemSizes(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setTextElideMode(Qt::ElideRight);
  list->setItemDelegate(new EntryDelegate(list));
  if (heading) heading->setBuddy(list);
  list->setProperty(kPicksProperty, static_cast<bool>(onPick));
  if (!onPick) onPick = [](int) {};
  // A selection, not the current row, is a pick: a list taking the focus makes
  // its first row current without selecting it. What ctrl+click or ctrl+space
  // deselects is selected again, quietly: the tool still shows its result.
  QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list, onPick] {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.size() == 1) {
      onPick(list->row(selected.front()));
    } else if (selected.isEmpty() && list->currentItem()) {
      const QSignalBlocker blocker(list);
      list->currentItem()->setSelected(true);
    }
  });
  auto* pressOnSelected = new PressOnSelected(list);
  QObject::connect(list, &QListWidget::itemClicked, list,
                   [list, pressOnSelected, onPick](QListWidgetItem* item) {
                     if (pressOnSelected->pressed && item->isSelected()) onPick(list->row(item));
                   });
  AddCopy(list);
  return list;
}

namespace {

QListWidgetItem* NewEntry(const QString& text) {
  auto* item = new QListWidgetItem(text);
  if (text.trimmed().isEmpty()) item->setData(Qt::AccessibleTextRole, QStringLiteral("blank"));
  return item;
}

}  // namespace

void AddEntry(QListWidget* list, const QString& text) { list->addItem(NewEntry(text)); }

void ShowList(QListWidget* list, const ListState& state) {
  const QSignalBlocker blocker(list);
  // Only the rows between the unchanged first and last ones are replaced.
  const int shown = list->count();
  const int wanted = state.count();
  int head = 0;
  while (head < shown && head < wanted && list->item(head)->text() == ToQt(state.entries[head])) {
    ++head;
  }
  int tail = 0;
  while (tail < shown - head && tail < wanted - head &&
         list->item(shown - 1 - tail)->text() == ToQt(state.entries[wanted - 1 - tail])) {
    ++tail;
  }
  const bool same = head == shown && head == wanted;
  if (!same) {
    if (head == 0 && tail == 0) {
      list->clear();
    } else {
      list->setCurrentRow(-1);
      list->model()->removeRows(head, shown - tail - head);
    }
    // Inserted in one step: the view takes in all new rows at once.
    QStringList texts;
    texts.reserve(wanted - tail - head);
    for (int i = head; i < wanted - tail; ++i) texts << ToQt(state.entries[i]);
    list->insertItems(head, texts);
    for (int i = 0; i < texts.size(); ++i) {
      if (texts[i].trimmed().isEmpty())
        list->item(head + i)->setData(Qt::AccessibleTextRole, QStringLiteral("blank"));
    }
    list->scrollToTop();  // as a list filled afresh
  }
  // A list whose picks the model does not follow keeps the row the user
  // highlighted while its entries stay the same.
  if (same && state.selected < 0 && !list->property(kPicksProperty).toBool()) return;
  if (state.selected >= 0 && state.selected < list->count()) {
    list->setCurrentRow(state.selected);
  } else {
    list->setCurrentRow(-1);
    list->clearSelection();
  }
}

QString CopyAllText(const QStringList& entries, bool columnsAllowed) {
  bool columns = columnsAllowed;
  bool anyValue = false;
  for (const QString& entry : entries) {
    if (entry.trimmed().isEmpty()) continue;
    anyValue = true;
    columns = columns && entry.contains(kLabelValue);
  }
  if (!columns || !anyValue) return entries.join('\n');
  QStringList rows;
  for (const QString& entry : entries) {
    const qsizetype at = entry.indexOf(kLabelValue);
    rows << (at < 0
                 ? QString()
                 : entry.left(at).trimmed() + '\t' + entry.mid(at + kLabelValue.size()).trimmed());
  }
  return rows.join('\n');
}

void AddCopy(QAbstractItemView* list) {
  const auto copy = [list] {
    if (const std::optional<QString> entry = SelectedEntry(list)) PutOnClipboard(list, *entry);
  };
  const auto copyAll = [list] {
    const QStringList entries = ListEntries(list);
    if (!entries.isEmpty()) {
      PutOnClipboard(list, CopyAllText(entries, !list->property(kCopyAsLines).toBool()));
    }
  };
  QAction* copyItem = AddCopyItem(list, "&Copy", "copy", copy, true);
  QAction* copyAllItem = AddCopyItem(list, "Copy &All", "copyAll", copyAll, false);
  new CopyKeys(list, copy, [list, copyItem, copyAllItem] {
    copyItem->setEnabled(SelectedEntry(list).has_value());
    copyAllItem->setEnabled(!ListEntries(list).isEmpty());
  });
}

void CopyAsLines(QAbstractItemView* list) { list->setProperty(kCopyAsLines, true); }

void AddCopy(QLabel* valueBox) {
  valueBox->setFocusPolicy(Qt::ClickFocus);
  const auto copy = [valueBox] { PutOnClipboard(valueBox, ValueBoxText(valueBox)); };
  AddCopyItem(valueBox, "&Copy", "copy", copy, true);
  new CopyKeys(valueBox, copy, [] {});
}

}  // namespace qrv
