#include "common/qt/tool_window.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "common/qt/twips.h"
#include "common/qt/widgets.h"

namespace qrv {

ToolWindow::ToolWindow(ToolContext& context, ToolId id, int clientWidthTwips, int clientHeightTwips,
                       QWidget* parent)
    : ToolWindow(context, id,
                 id == ToolId::About ? QString()
                                     : QString::fromUtf8(SettingsOf(id).caption.data(),
                                                         SettingsOf(id).caption.size()),
                 id == ToolId::About ? 0 : SettingsOf(id).helpContext, clientWidthTwips,
                 clientHeightTwips, parent) {}

ToolWindow::ToolWindow(ToolContext& context, ToolId owner, const QString& caption, int helpContext,
                       int clientWidthTwips, int clientHeightTwips, QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      services_(context.services),
      state_(context.state),
      id_(owner),
      helpContext_(helpContext),
      client_(new QWidget(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  UseDesignedPalette(this);
  if (!caption.isEmpty()) setWindowTitle(caption);
  client_->setObjectName("client");
  if (clientWidthTwips > 0 && clientHeightTwips > 0) {
    client_->setFixedSize(TwipsSize(clientWidthTwips, clientHeightTwips));
  }
  UseDialogFont(client_);
  setCentralWidget(client_);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  f1->setContext(Qt::WindowShortcut);
  connect(f1, &QShortcut::activated, this, &ToolWindow::ShowHelp);
  auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
  closeKey->setObjectName("closeKey");
  closeKey->setContext(Qt::WindowShortcut);
  connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

void ToolWindow::ShowHelp() {
  if (helpContext_ != 0) services_.ShowHelpContext(kHelpFile, helpContext_);
}

QMenu* ToolWindow::AddMenu(const QString& caption, const QString& objectName) {
  QMenu* menu = menuBar()->addMenu(caption);
  menu->setObjectName(objectName);
  return menu;
}

QAction* ToolWindow::AddMenuItem(QMenu* menu, const QString& caption, std::function<void()> action,
                                 const QString& objectName) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(objectName);
  connect(item, &QAction::triggered, this, Act([action = std::move(action)] { action(); }));
  return item;
}

QAction* ToolWindow::AddBarItem(const QString& caption, std::function<void()> action,
                                const QString& objectName) {
  QAction* item = menuBar()->addAction(caption);
  item->setObjectName(objectName);
  connect(item, &QAction::triggered, this, Act([action = std::move(action)] { action(); }));
  return item;
}

QAction* ToolWindow::AddHelpItem() {
  return AddBarItem(
      "&Help",
      [this] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(this, &press);
      },
      "hlp");
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    ShowHelp();
    event->accept();
    return;
  }
  if (PressFocusedButton(this, event)) return;
  QMainWindow::keyPressEvent(event);
}

bool PressFocusedButton(QWidget* window, QKeyEvent* event) {
  // Outside a dialog a button ignores Enter, so it reaches the window: Enter
  // presses the focused command button as Space does, once per press (not
  // while held).
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  QWidget* focus = window->focusWidget();
  if (!enter || !plain ||
      !(qobject_cast<QPushButton*>(focus) || qobject_cast<QToolButton*>(focus))) {
    return false;
  }
  if (!event->isAutoRepeat()) static_cast<QAbstractButton*>(focus)->click();
  event->accept();
  return true;
}

namespace {

// Watches a placed window and, when it closes away from where it was placed,
// remembers where it is.
class PositionKeeper : public QObject {
 public:
  PositionKeeper(QWidget* window, Services& services, std::string key)
      : QObject(window),
        window_(window),
        services_(services),
        key_(std::move(key)),
        placed_(window->pos()) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Close && window_->isVisible() &&
        window_->pos() != placed_) {
      placed_ = window_->pos();
      services_.WriteSetting(key_,
                             QString("%1,%2").arg(placed_.x()).arg(placed_.y()).toStdString());
    }
    return false;
  }

 private:
  QWidget* window_;
  Services& services_;
  std::string key_;
  QPoint placed_;
};

}  // namespace

void PlaceBeside(QWidget* window, QWidget* anchor) {
  FitToScreen(window);
  const QRect s = AvailableArea(anchor);
  if (s.isEmpty()) return CentreOnScreen(window);
  const QRect a = anchor->frameGeometry();
  const QSize f = OuterSize(window);
  constexpr int kGap = 8;
  const QPoint sides[] = {{a.right() + 1 + kGap, a.top()},
                          {a.left() - kGap - f.width(), a.top()},
                          {a.left(), a.top() - kGap - f.height()},
                          {a.left(), a.bottom() + 1 + kGap}};
  const auto clamped = [&](QPoint p) {
    return QPoint(std::clamp(p.x(), s.left(), std::max(s.left(), s.right() + 1 - f.width())),
                  std::clamp(p.y(), s.top(), std::max(s.top(), s.bottom() + 1 - f.height())));
  };
  // A side with room.
  for (const QPoint side : sides) {
    if (clamped(side) == side) {
      window->move(side);
      return;
    }
  }
  // No side has room, but the two fit side by side: the anchor moves over
  // as far as needed, on the side where that is least.
  if (a.width() + kGap + f.width() <= s.width()) {
    const int toRight = a.right() + 1 + kGap + f.width() - (s.right() + 1);  // anchor moves left
    const int toLeft = s.left() - (a.left() - kGap - f.width());             // anchor moves right
    const int dx = toRight <= toLeft ? -toRight : toLeft;
    anchor->move(anchor->pos() + QPoint(dx, 0));
    const QRect moved = anchor->frameGeometry();
    window->move(clamped(dx < 0 ? QPoint(moved.right() + 1 + kGap, moved.top())
                                : QPoint(moved.left() - kGap - f.width(), moved.top())));
    return;
  }
  // Else where the window hides the least of the anchor.
  QPoint best;
  long long hidden = -1;
  for (const QPoint side : sides) {
    const QPoint p = clamped(side);
    const QRect covered = QRect(p, f).intersected(a);
    const long long area = covered.isEmpty() ? 0 : 1LL * covered.width() * covered.height();
    if (hidden < 0 || area < hidden) {
      best = p;
      hidden = area;
    }
  }
  window->move(best);
  KeepOnScreen(window);
}

std::optional<QPoint> ParseWindowPosition(const std::string& text) {
  static const QRegularExpression pattern("^(-?\\d{1,6}),(-?\\d{1,6})$");
  const QRegularExpressionMatch match = pattern.match(QString::fromStdString(text));
  if (!match.hasMatch()) return std::nullopt;
  return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

bool IsWindowReachable(const QRect& frame, const QList<QRect>& screens) {
  if (frame.isEmpty()) return false;
  const QRect titleBar(frame.topLeft(), QSize(frame.width(), std::min(frame.height(), 24)));
  return std::ranges::any_of(screens, [&](const QRect& screen) {
    const QRect visible = titleBar.intersected(screen);
    return visible.width() >= std::min(titleBar.width(), 64) &&
           visible.height() >= std::min(titleBar.height(), 16);
  });
}

namespace {

// Once a placed window is first shown, and its frame is known, it is fitted
// and kept on its screen again.
class FirstShowKeeper : public QObject {
 public:
  explicit FirstShowKeeper(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) {
      window_->removeEventFilter(this);
      QTimer::singleShot(0, window_, [window = window_] {
        FitToScreen(window);
        KeepOnScreen(window);
      });
      deleteLater();
    }
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

void PlaceWindow(QWidget* window, Services& services, const std::string& name) {
  const std::string key = "windows/" + name;
  FitToScreen(window);
  std::optional<QPoint> place;
  if (const auto text = services.ReadSetting(key)) place = ParseWindowPosition(*text);
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
  if (place && IsWindowReachable(QRect(*place, window->frameGeometry().size()), screens)) {
    window->move(*place);
    KeepOnScreen(window);
  } else {
    CentreOnScreen(window);
  }
  new PositionKeeper(window, services, key);
  new FirstShowKeeper(window);
}

namespace {

// The application's style, but a caption 3 pixels from its option button. A
// style rather than a style sheet: a style sheet would take the widget's
// colours from the application's palette instead of its window's.
class NarrowOption : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_RadioButtonLabelSpacing) return 3;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

QStyle* NarrowOptionStyle() {
  static QPointer<NarrowOption> style;
  if (!style) {
    style = new NarrowOption;
    style->setParent(qApp);
  }
  return style;
}

std::string ToolWindow::FromControl(const QString& text) { return FromQt(text); }

QLineEdit* ToolWindow::AddLabelledTextBox(QWidget* parent, const QString& boxName,
                                          const QString& labelName, const QString& caption,
                                          const QRect& labelTwips, const QRect& boxTwips) {
  QLabel* label = MakeLabel(parent, labelName, caption);
  QLineEdit* box = MakeTextBox(parent, boxName, caption, label);
  ShowNumberReading(box);
  PlaceAt(label, labelTwips);
  PlaceAt(box, boxTwips);
  return box;
}

QLabel* ToolWindow::AddLabelledValueBox(QWidget* parent, const QString& boxName,
                                        const QString& labelName, const QString& caption,
                                        const QRect& labelTwips, const QRect& boxTwips) {
  QLabel* label = MakeLabel(parent, labelName, caption);
  QLabel* box = MakeValueBox(parent, boxName, caption);
  PlaceAt(label, labelTwips);
  PlaceAt(box, boxTwips);
  return box;
}

QString ToolWindow::FaceCaption(std::string_view caption) {
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

QPushButton* ToolWindow::AddButton(QWidget* parent, const QString& objectName,
                                   const QString& caption, const QRect& twips,
                                   std::function<void()> action) {
  QPushButton* button = qrv::MakeButton(parent, objectName, caption, Act(std::move(action)));
  PlaceAt(button, twips);
  return button;
}

QListWidget* ToolWindow::AddList(QWidget* parent, const QString& objectName,
                                 const QString& accessibleName, const QRect& twips,
                                 std::function<void(int)> onPick, QLabel* heading) {
  QListWidget* list =
      qrv::MakeList(parent, objectName, accessibleName, Act(std::move(onPick)), heading);
  PlaceAt(list, twips);
  return list;
}

QRadioButton* ToolWindow::AddOption(QWidget* parent, const QString& objectName,
                                    const QString& caption, const QRect& twips,
                                    std::function<void()> action, OptionWidth width) {
  QRadioButton* option = qrv::MakeOption(parent, objectName, caption, Act(std::move(action)));
  if (width == OptionWidth::Narrow) option->setStyle(NarrowOptionStyle());
  PlaceAt(option, twips);
  return option;
}

namespace {

// A caption with a squared unit, "Bar Area (in²)": it reads "Bar Area (in   )"
// with the exponent drawn small and raised in the gap of blanks, right after
// "in". Being part of the caption, it adds no stray "2" to what a screen
// reader reads: its accessible name is the caption as written.
class SquaredCaption : public QLabel {
 public:
  static constexpr QChar kSquared{0x00b2};

  SquaredCaption(QWidget* parent, const QString& objectName, const QString& caption)
      : QLabel(QString(caption).replace(kSquared, QStringLiteral("   ")), parent) {
    setObjectName(objectName);
    setAccessibleName(caption);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    const QString caption = text();
    const qsizetype gap = caption.indexOf(QStringLiteral("   "));
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetrics metrics(font());
    const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
    const QString head = caption.left(gap);
    p.drawText(QPoint(room.left(), baseline), head);
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.7);
    const QFontMetrics smallMetrics(small);
    int x = room.left() + metrics.horizontalAdvance(head) + 1;
    p.setFont(small);
    p.drawText(QPoint(x, baseline - metrics.ascent() + smallMetrics.ascent()), QStringLiteral("2"));
    x += smallMetrics.horizontalAdvance(QStringLiteral("2")) + 1;
    p.setFont(font());
    p.drawText(QPoint(x, baseline), caption.mid(gap).trimmed());
  }
};

}  // namespace

QLabel* ToolWindow::AddSquaredValueBox(QWidget* parent, const QString& boxName,
                                       const QString& labelName, const QString& caption,
                                       const QRect& labelTwips, const QRect& boxTwips) {
  if (!caption.contains(SquaredCaption::kSquared)) {
    return AddLabelledValueBox(parent, boxName, labelName, caption, labelTwips, boxTwips);
  }
  PlaceAt(new SquaredCaption(parent, labelName, caption), labelTwips);
  QLabel* box = MakeValueBox(parent, boxName, caption);
  PlaceAt(box, boxTwips);
  return box;
}

void ToolWindow::OnEvent(QObject* watched, QEvent::Type type, std::function<void(QEvent*)> action) {
  if (watched != this) watched->installEventFilter(this);
  eventActions_.push_back({watched, type, Act(std::move(action))});
}

bool ToolWindow::event(QEvent* event) {
  for (const EventAction& on : eventActions_) {
    if (on.watched == this && on.type == event->type()) on.action(event);
  }
  return QMainWindow::event(event);
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event) {
  for (const EventAction& on : eventActions_) {
    if (on.watched == watched && watched != this && on.type == event->type()) on.action(event);
  }
  return QMainWindow::eventFilter(watched, event);
}

QPushButton* ToolWindow::AddOptionButton(QWidget* parent, const QString& objectName,
                                         const QString& accessibleName, const QRect& twips,
                                         std::function<void()> action) {
  QPushButton* button = qrv::MakeButton(parent, objectName, QString());
  button->setAccessibleName(accessibleName);
  button->setToolTip(accessibleName);
  button->setCheckable(true);
  PlaceAt(button, twips);
  auto select = std::make_shared<std::function<void()>>(Act(std::move(action)));
  connect(button, &QPushButton::toggled, button, [select](bool checked) {
    if (checked) (*select)();
  });
  auto checkedAtPress = std::make_shared<bool>(false);
  connect(button, &QPushButton::pressed, button,
          [button, checkedAtPress] { *checkedAtPress = button->isChecked(); });
  connect(button, &QPushButton::clicked, button, [button, checkedAtPress, select] {
    if (*checkedAtPress && button->isChecked()) (*select)();
    *checkedAtPress = false;
  });
  return button;
}

}  // namespace qrv
