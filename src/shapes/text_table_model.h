#pragma once
// A table of texts for a QTableView: headers and rows of ready-made strings
// from a model, each cell also sorted by the number it shows (a text that is
// no number sorts as text). SetRows changes only the rows that differ from
// those shown: the rows both lists begin and end with stay, so that a
// keystroke that changes a few rows updates the view by those few.

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

namespace qrv {

// The role a cell's sort key is under (a double where the text is a number).
inline constexpr int kSortRole = Qt::UserRole + 1;

class TextTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void SetHeaders(const std::vector<std::string>& headers);
  void SetRows(const std::vector<std::vector<std::string>>& rows);
  // Tooltips of the rows' first cells (meanings of properties), by row.
  void SetTips(std::vector<std::string> tips);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  const std::vector<std::vector<std::string>>& rows() const { return rows_; }

 private:
  QStringList headers_;
  std::vector<std::vector<std::string>> rows_;
  std::vector<std::string> tips_;
};

}  // namespace qrv

class QAbstractItemModel;
class QTableView;

namespace qrv {

// The model's cells as a table: the header row, then each row in the
// model's order (a sorting proxy's order), tab-separated, a line each.
std::string TableText(const QAbstractItemModel& model);

// A table view of `model` as the windows beside the designed ones show
// tables: whole rows selected, sorted by a header click (numbers as numbers,
// kSortRole) but first in the model's order, Ctrl+C and "Copy" copying the
// whole table (TableText) through `copy`, named `accessibleName`.
QTableView* MakeTableView(QWidget* parent, const QString& objectName, const QString& accessibleName,
                          QAbstractItemModel* model, std::function<void(const std::string&)> copy);

}  // namespace qrv
