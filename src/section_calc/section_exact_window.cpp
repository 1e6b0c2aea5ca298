#include "section_calc/section_exact_window.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLayout>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/qt/twips.h"
#include "common/qt/widgets.h"

namespace qrv {
namespace {

constexpr int kColumns = 4;
constexpr const char* kHeadings[kColumns] = {"Figure", "Scan", "Exact", "Scan error, %"};

}  // namespace

SectionExactWindow::SectionExactWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::SectionCalc, "Exact Section Figures", kExactFiguresHelpContext, 0,
                 0, parent) {
  setObjectName("sectionExactWindow");
  AddHelpItem();
  AddBarItem(
      "&Copy", [this] { services_.SetClipboardText(view_.ClipboardText()); }, "copy");

  QWidget* area = client();
  auto* layout = new QVBoxLayout(area);

  table_ = new QTableWidget(static_cast<int>(view_.rows().size()), kColumns, area);
  table_->setObjectName("figureTable");
  table_->setAccessibleName("Exact figures");
  table_->setAccessibleDescription(
      "The scan's value, the exact value and the scan's error of each figure");
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  // The corner button sits where the hidden row heading meets the column
  // headings; it selects nothing here, but stays named for screen readers.
  table_->setCornerButtonEnabled(false);
  if (auto* corner = table_->findChild<QAbstractButton*>()) {
    corner->setObjectName("tableCorner");
    corner->setAccessibleName("Table corner");
  }
  table_->verticalHeader()->setDefaultSectionSize(TwipsToPixels(270));
  for (int c = 0; c < kColumns; ++c)
    table_->setHorizontalHeaderItem(c, new QTableWidgetItem(kHeadings[c]));
  table_->horizontalHeader()->setHighlightSections(false);
  const int widths[kColumns] = {2700, 1560, 1560, 1380};
  int width = 0;
  for (int c = 0; c < kColumns; ++c) {
    table_->setColumnWidth(c, TwipsToPixels(widths[c]));
    width += TwipsToPixels(widths[c]);
  }
  for (int r = 0; r < table_->rowCount(); ++r) {
    for (int c = 0; c < kColumns; ++c) {
      auto* item = new QTableWidgetItem;
      if (c > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(r, c, item);
    }
  }
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->setFixedSize(width + 2 * table_->frameWidth(),
                       table_->horizontalHeader()->sizeHint().height() +
                           table_->rowCount() * table_->verticalHeader()->defaultSectionSize() +
                           2 * table_->frameWidth());
  layout->addWidget(table_);

  note_ = MakeLabel(area, "exactNote", "");
  note_->setWordWrap(true);
  note_->setFixedWidth(table_->width());
  note_->setMinimumHeight(TwipsToPixels(900));
  note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(note_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  Render();
}

void SectionExactWindow::Follow(const SectionCalc& calc) {
  view_.Follow(calc);
  Render();
}

void SectionExactWindow::Render() {
  if (view_.changes() == shown_) return;
  shown_ = view_.changes();
  const std::vector<ComparisonRow>& rows = view_.rows();
  for (int r = 0; r < static_cast<int>(rows.size()) && r < table_->rowCount(); ++r) {
    const std::string* texts[kColumns] = {&rows[r].label, &rows[r].scan, &rows[r].exact,
                                          &rows[r].error};
    for (int c = 0; c < kColumns; ++c) table_->item(r, c)->setText(ToQt(*texts[c]));
  }
  note_->setText(ToQt(view_.note()));
}

}  // namespace qrv
