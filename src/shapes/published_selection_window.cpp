#include "shapes/published_selection_window.h"

#include <algorithm>

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "common/qt/report_menu.h"
#include "common/qt/widgets.h"
#include "shapes/shape_selection_window.h"
#include "shapes/text_table_model.h"

namespace qrv {

// The selection's rows for the table view, each cell read from the model
// when the view asks for it (the rows it paints, the column it sorts by).
// Sync follows the model by the rows that came and went: the shapes that
// both lists begin and end with stay.
class PublishedSelectionTable : public QAbstractTableModel {
 public:
  PublishedSelectionTable(const PublishedShapeSelection& selection, QObject* parent)
      : QAbstractTableModel(parent), selection_(selection) {}

  // Returns whether the rows were all made anew (and the columns with them).
  bool Sync() {
    QStringList headers;
    for (const std::string& heading : selection_.headings()) headers.push_back(ToQt(heading));
    const std::vector<int>& fresh = selection_.shownShapes();
    if (headers != headers_ || selection_.textsVersion() != textsVersion_) {
      beginResetModel();
      headers_ = std::move(headers);
      textsVersion_ = selection_.textsVersion();
      shapes_ = fresh;
      endResetModel();
      return true;
    }
    const std::size_t old = shapes_.size(), count = fresh.size();
    std::size_t head = 0;
    while (head < old && head < count && shapes_[head] == fresh[head]) ++head;
    std::size_t tail = 0;
    while (tail < old - head && tail < count - head &&
           shapes_[old - 1 - tail] == fresh[count - 1 - tail]) {
      ++tail;
    }
    const int from = static_cast<int>(head);
    if (old - head - tail > 0) {
      beginRemoveRows({}, from, static_cast<int>(old - tail) - 1);
      shapes_.erase(shapes_.begin() + static_cast<long>(head),
                    shapes_.begin() + static_cast<long>(old - tail));
      endRemoveRows();
    }
    if (count - head - tail > 0) {
      beginInsertRows({}, from, static_cast<int>(count - tail) - 1);
      shapes_.insert(shapes_.begin() + static_cast<long>(head),
                     fresh.begin() + static_cast<long>(head),
                     fresh.begin() + static_cast<long>(count - tail));
      endInsertRows();
    }
    return false;
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(shapes_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const int shape = shapes_[static_cast<std::size_t>(index.row())];
    switch (role) {
      case Qt::DisplayRole:
      case Qt::AccessibleTextRole:
        return ToQt(std::string(selection_.Cell(shape, index.column())));
      case kSortRole:
        if (const std::optional<double> number = selection_.CellNumber(shape, index.column()))
          return *number;
        return ToQt(std::string(selection_.Cell(shape, index.column())));
      case Qt::TextAlignmentRole:
        return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
      default:
        return {};
    }
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= headers_.size()) return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return headers_[section];
    return {};
  }

 private:
  const PublishedShapeSelection& selection_;
  QStringList headers_;
  int textsVersion_ = -1;
  std::vector<int> shapes_;  // the rows shown: positions in the published table
};

PublishedSelectionWindow::PublishedSelectionWindow(ToolContext& context,
                                                   const std::string& dataFolder, OnPick onPick,
                                                   QWidget* parent)
    : ToolWindow(context, ToolId::ShapeBrowser, "Select Steel Shapes", kShapeSelectionHelp, 0, 0,
                 parent),
      model_(context.services, context.state),
      onPick_(std::move(onPick)) {
  layout()->setSizeConstraint(QLayout::SetDefaultConstraint);  // resizable
  auto* column = new QVBoxLayout(client());

  auto* top = new QHBoxLayout;
  QLabel* groupLabel = MakeLabel(client(), "GroupLabel", "&Shapes:");
  group_ = new QComboBox(client());
  group_->setObjectName("GroupChoice");
  group_->setAccessibleName("Shapes");
  groupLabel->setBuddy(group_);
  for (const PublishedGroup& group : PublishedGroups())
    group_->addItem(QString::fromUtf8(group.name.data(), static_cast<int>(group.name.size())));
  connect(group_, &QComboBox::currentIndexChanged, this,
          Act(model_, &PublishedShapeSelection::ChooseGroup));
  us_ = new QRadioButton("&U.S. customary", client());
  us_->setObjectName("UnitsUS");
  metric_ = new QRadioButton("&Metric", client());
  metric_->setObjectName("UnitsMetric");
  auto* units = new QButtonGroup(this);
  units->addButton(us_);
  units->addButton(metric_);
  connect(us_, &QRadioButton::clicked, this, Act([this] { model_.ChooseSystem(UnitSystem::US); }));
  connect(metric_, &QRadioButton::clicked, this,
          Act([this] { model_.ChooseSystem(UnitSystem::Metric); }));
  top->addWidget(groupLabel);
  top->addWidget(group_);
  top->addSpacing(16);
  top->addWidget(us_);
  top->addWidget(metric_);
  top->addStretch();
  column->addLayout(top);

  auto* grid = new QGridLayout;
  grid->addWidget(MakeLabel(client(), "PropertyHeading", "Property"), 0, 0);
  grid->addWidget(MakeLabel(client(), "AtLeastHeading", "at least"), 0, 1);
  grid->addWidget(MakeLabel(client(), "AtMostHeading", "at most"), 0, 2);
  for (int r = 0; r < kRequirementRows; ++r) {
    properties_[r] = new QComboBox(client());
    properties_[r]->setObjectName(QString("Property%1").arg(r + 1));
    properties_[r]->setAccessibleName(QString("Property %1").arg(r + 1));
    properties_[r]->setMaxVisibleItems(20);
    properties_[r]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    minimums_[r] = MakeTextBox(client(), QString("Minimum%1").arg(r + 1), QString());
    maximums_[r] = MakeTextBox(client(), QString("Maximum%1").arg(r + 1), QString());
    grid->addWidget(properties_[r], r + 1, 0);
    grid->addWidget(minimums_[r], r + 1, 1);
    grid->addWidget(maximums_[r], r + 1, 2);
    // Entry 0 is "(none)"; entry p + 1 is property p.
    connect(properties_[r], &QComboBox::activated, this,
            Act([this, r](int index) { model_.ChooseProperty(r, index - 1); }));
    connect(minimums_[r], &QLineEdit::textEdited, this,
            Act([this, r](const QString& text) { model_.SetMinimum(r, FromQt(text)); }));
    connect(maximums_[r], &QLineEdit::textEdited, this,
            Act([this, r](const QString& text) { model_.SetMaximum(r, FromQt(text)); }));
  }
  column->addLayout(grid);

  table_ = new PublishedSelectionTable(model_, this);
  view_ = MakeTableView(client(), "Results", "Shapes, lightest first", table_,
                        [this](const std::string& text) { services_.SetClipboardText(text); });
  connect(view_, &QTableView::activated, this, [this](const QModelIndex& index) {
    const auto* sorted = static_cast<const QSortFilterProxyModel*>(view_->model());
    const int row = sorted->mapToSource(index).row();
    if (const auto pick = model_.Pick(row); pick && onPick_)
      onPick_(pick->first, pick->second, model_.BrowserLists(row));
  });
  connect(view_, &QTableView::clicked, view_, &QTableView::activated);
  column->addWidget(view_, 1);
  // Plain labels: the window is resizable, so their texts are never cut.
  status_ = MakeLabel(client(), "Status", QString());
  status_->setAccessibleDescription("Selection");
  column->addWidget(status_);
  source_ = MakeLabel(client(), "Source", QString());
  source_->setAccessibleDescription("Data folder");
  column->addWidget(source_);

  QMenu* print = AddMenu("&Print", "prt");
  AddReportItems(print, AddMenuItem(print, "Print", Act([this] { model_.Print(); }), "prtt"),
                 Act(model_, &PublishedShapeSelection::Print));
  QMenu* edit = AddMenu("&Edit", "edit");
  AddMenuItem(edit, "Copy &All", Act(model_, &PublishedShapeSelection::Copy), "copyAll")
      ->setShortcut(QKeySequence("Ctrl+Shift+C"));
  AddMenuItem(edit, "&Export CSV...", Act(model_, &PublishedShapeSelection::ExportCsv),
              "exportCsv");
  AddHelpItem();
  client()->setMinimumSize(640, 600);
  model_.Load(dataFolder);
  Render();
}

void PublishedSelectionWindow::Render() {
  if (group_->currentIndex() != model_.groupIndex()) {
    const QSignalBlocker blocker(group_);
    group_->setCurrentIndex(model_.groupIndex());
  }
  CheckQuietly(model_.system() == UnitSystem::US ? us_ : metric_);
  const std::vector<std::string> choices = model_.PropertyChoices();
  const bool refill = choices != shownChoices_;
  shownChoices_ = choices;
  for (int r = 0; r < kRequirementRows; ++r) {
    const QSignalBlocker blocker(properties_[r]);
    if (refill) {
      properties_[r]->clear();
      properties_[r]->addItem("(none)");
      for (const std::string& choice : choices) properties_[r]->addItem(ToQt(choice));
    }
    properties_[r]->setCurrentIndex(model_.property(r) + 1);
    const QString name =
        model_.property(r) >= 0 ? properties_[r]->currentText() : QString("Property %1").arg(r + 1);
    minimums_[r]->setAccessibleName(name + " at least");
    maximums_[r]->setAccessibleName(name + " at most");
    SetTextQuietly(minimums_[r], model_.minimumText(r));
    SetTextQuietly(maximums_[r], model_.maximumText(r));
    MarkNumberBox(minimums_[r], model_.minimumNote(r));
    MarkNumberBox(maximums_[r], model_.maximumNote(r));
  }
  // The designations' column as wide as the group's widest, measured when
  // the group, the units or the columns change, not at every keystroke.
  const std::tuple<int, UnitSystem, int> group{model_.groupIndex(), model_.system(),
                                               model_.textsVersion()};
  if (table_->Sync() || group != sizedGroup_) {
    sizedGroup_ = group;
    const QFontMetrics metrics = view_->fontMetrics();
    int widest = view_->horizontalHeader()->sectionSizeHint(0);
    const int margins = 2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 8;
    for (const int shape : model_.groupShapes())
      widest = std::max(
          widest, metrics.horizontalAdvance(ToQt(std::string(model_.Cell(shape, 0)))) + margins);
    view_->horizontalHeader()->resizeSection(0, widest);
  }
  SetText(status_, model_.status());
  SetText(source_, model_.source());
}

void PublishedSelectionWindow::SetDataFolder(const std::string& dataFolder) {
  model_.Load(dataFolder);
  Render();
}

}  // namespace qrv
