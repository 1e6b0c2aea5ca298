#include "shapes/text_table_model.h"

#include <algorithm>

#include "shapes/published_properties.h"

namespace qrv {

void TextTableModel::SetHeaders(const std::vector<std::string>& headers) {
  QStringList next;
  for (const std::string& header : headers) next.push_back(QString::fromStdString(header));
  if (next == headers_) return;
  beginResetModel();
  headers_ = std::move(next);
  endResetModel();
}

void TextTableModel::SetRows(const std::vector<std::vector<std::string>>& rows) {
  // The rows the old and the new lists begin and end with stay; the rest of
  // the old ones go and the rest of the new ones come.
  const std::size_t old = rows_.size(), fresh = rows.size();
  std::size_t head = 0;
  while (head < old && head < fresh && rows_[head] == rows[head]) ++head;
  std::size_t tail = 0;
  while (tail < old - head && tail < fresh - head &&
         rows_[old - 1 - tail] == rows[fresh - 1 - tail]) {
    ++tail;
  }
  const int from = static_cast<int>(head);
  if (old - head - tail > 0) {
    beginRemoveRows({}, from, static_cast<int>(old - tail) - 1);
    rows_.erase(rows_.begin() + static_cast<long>(head),
                rows_.begin() + static_cast<long>(old - tail));
    endRemoveRows();
  }
  if (fresh - head - tail > 0) {
    beginInsertRows({}, from, static_cast<int>(fresh - tail) - 1);
    rows_.insert(rows_.begin() + static_cast<long>(head), rows.begin() + static_cast<long>(head),
                 rows.begin() + static_cast<long>(fresh - tail));
    endInsertRows();
  }
}

void TextTableModel::SetTips(std::vector<std::string> tips) {
  tips_ = std::move(tips);
  if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::ToolTipRole});
}

int TextTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TextTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const std::vector<std::string>& row = rows_[static_cast<std::size_t>(index.row())];
  const std::string text =
      static_cast<std::size_t>(index.column()) < row.size() ? row[index.column()] : std::string();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return QString::fromStdString(text);
    case kSortRole:
      if (const std::optional<double> number = PublishedNumber(text)) return *number;
      return QString::fromStdString(text);
    case Qt::ToolTipRole:
      if (index.column() == 0 && static_cast<std::size_t>(index.row()) < tips_.size())
        return QString::fromStdString(tips_[index.row()]);
      return {};
    case Qt::TextAlignmentRole:
      return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= headers_.size()) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return headers_[section];
  return {};
}

}  // namespace qrv

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QSortFilterProxyModel>
#include <QTableView>

namespace qrv {

std::string TableText(const QAbstractItemModel& model) {
  std::string text;
  const auto line = [&](auto&& cell, int columns) {
    for (int c = 0; c < columns; ++c) {
      if (c) text += '\t';
      text += cell(c).toStdString();
    }
    text += '\n';
  };
  const int columns = model.columnCount();
  line([&](int c) { return model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(); },
       columns);
  for (int r = 0; r < model.rowCount(); ++r) {
    line([&](int c) { return model.data(model.index(r, c), Qt::DisplayRole).toString(); }, columns);
  }
  return text;
}

namespace {

// Ctrl+C copies the whole table through the window's services (the view's
// own copy would take one cell to the system clipboard).
class CopyingTableView : public QTableView {
 public:
  using QTableView::QTableView;
  void SetCopy(std::function<void()> copy) { copy_ = std::move(copy); }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event == QKeySequence::Copy && copy_) {
      copy_();
      event->accept();
      return;
    }
    QTableView::keyPressEvent(event);
  }

 private:
  std::function<void()> copy_;
};

}  // namespace

QTableView* MakeTableView(QWidget* parent, const QString& objectName, const QString& accessibleName,
                          QAbstractItemModel* model, std::function<void(const std::string&)> copy) {
  auto* view = new CopyingTableView(parent);
  const auto copyTable = [view, copy = std::move(copy)] { copy(TableText(*view->model())); };
  view->SetCopy(copyTable);
  view->setObjectName(objectName);
  view->setAccessibleName(accessibleName);
  auto* sorted = new QSortFilterProxyModel(view);
  sorted->setSourceModel(model);
  sorted->setSortRole(kSortRole);
  view->setModel(sorted);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setWordWrap(false);
  view->verticalHeader()->hide();
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view->horizontalHeader()->setStretchLastSection(true);
  view->setSortingEnabled(true);
  view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);  // the model's order
  sorted->sort(-1);
  auto* action = new QAction(QObject::tr("&Copy"), view);
  action->setObjectName(objectName + "Copy");
  QObject::connect(action, &QAction::triggered, view, copyTable);
  view->addAction(action);
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  return view;
}

}  // namespace qrv
