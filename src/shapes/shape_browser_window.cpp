#include "shapes/shape_browser_window.h"

#include <algorithm>
#include <filesystem>

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>

#include "common/qt/report_menu.h"
#include "common/qt/tool_window.h"
#include "common/qt/twips.h"
#include "common/qt/widgets.h"

namespace qrv {
namespace {

// Cross-section silhouettes for the family buttons, in a 32 x 32 grid.
struct Bar {
  int x, y, width, height;
};
constexpr Bar kIShape[] = {{4, 4, 24, 5}, {14, 9, 4, 14}, {4, 23, 24, 5}};
constexpr Bar kChannel[] = {{8, 4, 17, 5}, {8, 9, 5, 14}, {8, 23, 17, 5}};
constexpr Bar kAngle[] = {{8, 4, 5, 19}, {8, 23, 18, 5}};
constexpr Bar kTee[] = {{4, 4, 24, 5}, {14, 9, 4, 19}};

QIcon FamilyIcon(std::string_view code) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor steel(50, 70, 110);
  const auto bars = [&](std::span<const Bar> shape) {
    for (const Bar& bar : shape) painter.fillRect(bar.x, bar.y, bar.width, bar.height, steel);
  };
  if (code == "W") bars(kIShape);
  if (code == "C") bars(kChannel);
  if (code == "A") bars(kAngle);
  if (code == "T") bars(kTee);
  painter.setPen(QPen(steel, 4));
  if (code == "P") painter.drawEllipse(QPointF(16, 16), 11, 11);
  if (code == "ST") painter.drawRect(6, 6, 20, 20);
  return QIcon(pixmap);
}

// A panel whose caption (centred) and name come with the list it holds (NameList).
QGroupBox* MakeListPanel(QWidget* parent, const QString& objectName) {
  QGroupBox* panel = MakeNamedPanel(parent, objectName, QString());
  panel->setAlignment(Qt::AlignHCenter);
  return panel;
}

QFrame* MakeBar(QWidget* parent, const QString& objectName, const QString& name) {
  auto* bar = new QFrame(parent);
  bar->setObjectName(objectName);
  bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
  bar->setAccessibleName(name);
  return bar;
}

// The row of a list's selected entry; -1 for none.
int SelectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

// A list and its panel are named by the panel's caption, or by what they are
// while that is empty. A caption is shown as it is written (an "&" in a
// designation is no keyboard shortcut); one wider than its panel ends in an
// ellipsis, and the whole of it is the panel's tip.
void NameList(QGroupBox* panel, QListWidget* list, const std::string& caption,
              const QString& fallback) {
  constexpr int kTitleMargin = 16;  // pixels kept free beside a panel's title
  const QString text = ToQt(caption);
  QString title =
      panel->fontMetrics().elidedText(text, Qt::ElideRight, panel->width() - kTitleMargin);
  panel->setToolTip(title == text ? QString() : text);
  panel->setTitle(title.replace('&', "&&"));
  const QString name = caption.empty() ? fallback : text;
  panel->setAccessibleName(name);
  list->setAccessibleName(name);
}

// Typing in a list goes to the entry TypedSearchRow names: an exact
// designation before a longer one that starts with it. Letters typed within
// the keyboard interval of one another make one text, as Qt's own search does.
class TypedSearch : public QObject {
 public:
  explicit TypedSearch(QListWidget* list) : QObject(list), list_(list) {
    list->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != list_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint() || text == " " ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
      return false;
    }
    if (!typing_.isValid() || typing_.elapsed() > QApplication::keyboardInputInterval())
      typed_.clear();
    typing_.start();
    typed_ += text;
    std::vector<std::string> entries;
    entries.reserve(static_cast<std::size_t>(list_->count()));
    for (int i = 0; i < list_->count(); ++i) entries.push_back(FromQt(list_->item(i)->text()));
    const int row = TypedSearchRow(entries, FromQt(typed_), list_->currentRow());
    if (row >= 0 && row != list_->currentRow()) list_->setCurrentRow(row);
    return true;
  }

 private:
  QListWidget* list_;
  QString typed_;
  QElapsedTimer typing_;
};

}  // namespace

ShapeBrowserWindow::ShapeBrowserWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::ShapeBrowser, 8835, 4710, parent),
      model_(context.services, context.state, FindDataFolder(context.services, context.state)) {
  QFrame* topBar = MakeBar(client(), "TopBar", "Top bar");
  PlaceAt(topBar, 0, 0, 8775, 615);
  AddButton(topBar, "Done", "DONE", QRect(240, 120, 1215, 375), [this] {
    model_.Done();
    close();
  });

  QFrame* familyBar = MakeBar(client(), "FamilyBar", "Shape families");
  PlaceAt(familyBar, 360, 600, 8175, 975);
  constexpr int kButtonLeft[] = {120, 1440, 2760, 4080, 5280, 6600};
  constexpr int kButtonWidth[] = {1335, 1335, 1335, 1215, 1335, 1335};
  const auto families = ShapeFamilies();
  for (int f = 0; f < static_cast<int>(families.size()); ++f) {
    auto* button = new QToolButton(familyBar);
    button->setObjectName("Family" + ToQt(std::string(families[f].code)));
    button->setText(ToQt(std::string(families[f].buttonCaption)));
    button->setIcon(FamilyIcon(families[f].code));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFocusPolicy(Qt::StrongFocus);
    PlaceAt(button, kButtonLeft[f], 120, kButtonWidth[f], 735);
    connect(button, &QToolButton::clicked, this, Act([this, f] {
              model_.PressFamily(f);
              SyncSelection(false);  // the folder prompt may have changed the folder
            }));
  }

  constexpr int kPanelLeft[] = {360, 3000, 4800, 6600};
  for (int k = 0; k < kShapeLists; ++k) {
    listPanels_[k] = MakeListPanel(client(), QString("ListPanel%1").arg(k + 1));
    PlaceAt(listPanels_[k], kPanelLeft[k], 1560, k == 0 ? 2655 : 1815, 1455);
    // Named by its panel's caption once a family is loaded (Render).
    lists_[k] = AddList(listPanels_[k], QString("List%1").arg(k + 1), QString(),
                        QRect(120, 360, k == 0 ? 2415 : 1575, 1005),
                        [this, k](int row) { model_.ClickList(k + 1, row); });
    new TypedSearch(lists_[k]);
    // A double click on a shape shows every published property of it.
    connect(lists_[k], &QListWidget::itemDoubleClicked, this, [this] { OpenAllProperties(); });
  }

  propertyPanel_ = MakeListPanel(client(), "PropertyPanel");
  PlaceAt(propertyPanel_, 1680, 3000, 5535, 1695);
  propertyList_ = MakeList(propertyPanel_, "PropertyList", QString(), nullptr);
  PlaceAt(propertyList_, 720, 360, 3495, 1200);

  QMenu* print = AddMenu("&Print", "prt");
  AddMenuItem(
      print, "Fonts", [this] { model_.ChoosePrinterFont(); }, "fnt");
  AddReportItems(print,
                 AddMenuItem(
                     print, "Print", [this] { model_.PrintShape(); }, "prtt"),
                 Act(model_, &ShapeBrowser::PrintShape));
  AddHelpItem();
  QMenu* tables = AddMenu("&Tables", "tables");
  AddMenuItem(
      tables, "Import shapes database...",
      [this] {
        if (model_.ImportDatabase()) {
          SyncSelection(true);
          SyncAllProperties(true);
        }
      },
      "importShapes");
  AddMenuItem(
      tables, "Select by properties...", [this] { OpenSelection(); }, "selectShapes");
  AddMenuItem(
      tables, "All Properties...", [this] { OpenAllProperties(); }, "allProperties");

  model_.Load();
  Render();
}

ShapeBrowserWindow::~ShapeBrowserWindow() {
  // Picks in the selection window go to this window: it closes with it.
  if (selection_) selection_->close();
  if (allProperties_) allProperties_->close();
  if (publishedSelection_) publishedSelection_->close();
}

void ShapeBrowserWindow::OpenAllProperties() {
  if (!allProperties_) {
    allProperties_ = new AllPropertiesWindow(context_);
    SyncAllProperties(true);
    PlaceBeside(allProperties_, this);
    allProperties_->show();
  } else {
    SyncAllProperties(false, true);
    if (allProperties_->isMinimized()) allProperties_->showNormal();
  }
  allProperties_->raise();
  allProperties_->activateWindow();
}

void ShapeBrowserWindow::ShowInAllProperties(const std::string& designation) {
  OpenAllProperties();
  allProperties_->ShowShape(model_.dataFolder(), designation, false);
}

void ShapeBrowserWindow::SyncAllProperties(bool reread, bool force) {
  if (!allProperties_) return;
  const std::string& shape = model_.propertyCaption();
  if (!reread && !force && shape == followedShape_ && model_.dataFolder() == followedFolder_)
    return;
  followedFolder_ = model_.dataFolder();
  followedShape_ = shape;
  allProperties_->ShowShape(model_.dataFolder(), shape, reread);
}

void ShapeBrowserWindow::OpenSelection() {
  std::error_code ignored;
  if (std::filesystem::is_regular_file(model_.dataFolder() + std::string(kPropertiesFile),
                                       ignored)) {
    if (!publishedSelection_ || publishedSelection_->model().dataFolder() != model_.dataFolder()) {
      if (publishedSelection_) publishedSelection_->close();
      publishedSelection_ = new PublishedSelectionWindow(
          context_, model_.dataFolder(),
          Act([this](const std::string& type, const std::string& designation, bool listed) {
            if (listed) {
              static_cast<void>(model_.ShowNamed(type, designation));
            } else {
              ShowInAllProperties(designation);
            }
          }));
      PlaceBeside(publishedSelection_, this);
      publishedSelection_->show();
    } else if (publishedSelection_->isMinimized()) {
      publishedSelection_->showNormal();
    }
    publishedSelection_->raise();
    publishedSelection_->activateWindow();
    return;
  }
  if (!selection_) {
    selection_ = new ShapeSelectionWindow(
        context_, model_.dataFolder(), model_.UsesSample(), Act([this](const ShapePick& pick) {
          model_.ShowPick(pick.where.family, pick.where.list, pick.position, pick.designation);
        }));
    PlaceBeside(selection_, this);
    selection_->show();
  } else {
    SyncSelection(false);
    if (selection_->isMinimized()) selection_->showNormal();
  }
  selection_->raise();
  selection_->activateWindow();
}

void ShapeBrowserWindow::SyncSelection(bool reread) {
  if (publishedSelection_ &&
      (reread || publishedSelection_->model().dataFolder() != model_.dataFolder())) {
    publishedSelection_->SetDataFolder(model_.dataFolder());
  }
  if (!selection_ || (!reread && selection_->model().dataFolder() == model_.dataFolder())) return;
  selection_->SetDataFolder(model_.dataFolder(), model_.UsesSample());
}

void ShapeBrowserWindow::Render() {
  const bool reloaded = shownLoad_ != model_.loadCount();
  shownLoad_ = model_.loadCount();
  for (int k = 0; k < kShapeLists; ++k) {
    NameList(listPanels_[k], lists_[k], model_.listCaption(k + 1),
             QString("Shape list %1").arg(k + 1));
    const ListState& list = model_.list(k + 1);
    if (reloaded) {
      ShowList(lists_[k], list);
    } else if (SelectedRow(lists_[k]) != list.selected) {
      const QSignalBlocker blocker(lists_[k]);
      lists_[k]->setCurrentRow(list.selected);
    }
  }
  const FaceList<ShapeBrowser>& properties = FaceRow(ShapeBrowser::ListFace(), "properties");
  NameList(propertyPanel_, propertyList_, model_.propertyCaption(),
           FaceCaption(properties.caption));
  ShowList(propertyList_, properties.list(model_));
  SyncAllProperties(false);
}

}  // namespace qrv
