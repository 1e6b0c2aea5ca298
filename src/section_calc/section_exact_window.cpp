#include "section_calc/section_exact_window.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/qt/twips.h"
#include "common/qt/widgets.h"

namespace qrv {
namespace {

constexpr int kColumns = static_cast<int>(kComparisonHeadings.size());
constexpr int kTorsionColumns = static_cast<int>(kTorsionHeadings.size());
constexpr int kTorsionPollMs = 30;

}  // namespace

SectionExactWindow::SectionExactWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::SectionCalc, "Exact Section Figures", kExactFiguresHelpContext, 0,
                 0, parent) {
  setObjectName("sectionExactWindow");
  AddHelpItem();
  AddBarItem(
      "&Copy", [this] { services_.SetClipboardText(view_.ClipboardText()); }, "copy");
  AddBarItem(
      "Copy &Torsion", [this] { services_.SetClipboardText(torsion_.ClipboardText()); },
      "copyTorsion");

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
    table_->setHorizontalHeaderItem(c, new QTableWidgetItem(FaceCaption(kComparisonHeadings[c])));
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

  // Torsion and warping by finite elements, worked out on a thread of its own.
  torsionTable_ = new QTableWidget(static_cast<int>(torsion_.rows().size()), kTorsionColumns, area);
  torsionTable_->setObjectName("torsionTable");
  torsionTable_->setAccessibleName("Torsion figures");
  torsionTable_->setAccessibleDescription(
      "J, Cw and the shear centre of the outline by finite elements");
  torsionTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  torsionTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  torsionTable_->setSelectionMode(QAbstractItemView::SingleSelection);
  torsionTable_->setWordWrap(false);
  torsionTable_->verticalHeader()->hide();
  torsionTable_->setCornerButtonEnabled(false);
  if (auto* corner = torsionTable_->findChild<QAbstractButton*>()) {
    corner->setObjectName("torsionTableCorner");
    corner->setAccessibleName("Table corner");
  }
  torsionTable_->verticalHeader()->setDefaultSectionSize(TwipsToPixels(270));
  const int torsionWidths[kTorsionColumns] = {2700, 3120, 1380};
  for (int c = 0; c < kTorsionColumns; ++c) {
    torsionTable_->setHorizontalHeaderItem(c,
                                           new QTableWidgetItem(FaceCaption(kTorsionHeadings[c])));
    torsionTable_->setColumnWidth(c, TwipsToPixels(torsionWidths[c]));
  }
  torsionTable_->horizontalHeader()->setHighlightSections(false);
  for (int r = 0; r < torsionTable_->rowCount(); ++r) {
    for (int c = 0; c < kTorsionColumns; ++c) {
      auto* item = new QTableWidgetItem;
      if (c == 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      torsionTable_->setItem(r, c, item);
    }
  }
  torsionTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  torsionTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  torsionTable_->setFixedSize(
      table_->width(),
      torsionTable_->horizontalHeader()->sizeHint().height() +
          torsionTable_->rowCount() * torsionTable_->verticalHeader()->defaultSectionSize() +
          2 * torsionTable_->frameWidth());
  layout->addWidget(torsionTable_);

  auto* controls = new QHBoxLayout;
  torsionProgress_ = new QProgressBar(area);
  torsionProgress_->setObjectName("torsionProgress");
  torsionProgress_->setAccessibleName("Torsion figures progress");
  torsionProgress_->setTextVisible(false);
  controls->addWidget(torsionProgress_, 1);
  workOut_ = MakeButton(area, "torsionWorkOut", "Work &Out",
                        Act([this] { StartTorsion(torsion_.Restart()); }));
  cancel_ = MakeButton(area, "torsionCancel", "Cancel", Act([this] { CancelTorsion(); }));
  cancel_->setToolTip("Esc");
  controls->addWidget(workOut_);
  controls->addWidget(cancel_);
  layout->addLayout(controls);

  torsionNote_ = MakeLabel(area, "torsionNote", "");
  torsionNote_->setWordWrap(true);
  torsionNote_->setFixedWidth(table_->width());
  torsionNote_->setMinimumHeight(TwipsToPixels(600));
  torsionNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  torsionNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(torsionNote_);

  poll_ = new QTimer(this);
  poll_->setInterval(kTorsionPollMs);
  connect(poll_, &QTimer::timeout, this, Act([this] { PollTorsion(); }));

  layout->setSizeConstraint(QLayout::SetFixedSize);
  Render();
}

void SectionExactWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && torsion_.running()) {
    Act([this] { CancelTorsion(); })();
    event->accept();
    return;
  }
  ToolWindow::keyPressEvent(event);
}

void SectionExactWindow::StartTorsion(std::optional<TorsionJob> job) {
  if (!job) return;
  const unsigned outline = job->outline;
  runner_.Start(std::move(*job), torsionOptions_);
  torsion_.Started(outline);
  poll_->start();
}

void SectionExactWindow::CancelTorsion() {
  runner_.Cancel();
  torsion_.Cancel();
  poll_->stop();
}

void SectionExactWindow::PollTorsion() {
  TakeReports(runner_, torsion_);
  if (!runner_.busy()) poll_->stop();
}

void SectionExactWindow::RenderTorsion() {
  if (!torsionShown_.Take(torsion_.changes())) return;
  const std::vector<TorsionRow>& rows = torsion_.rows();
  for (int r = 0; r < static_cast<int>(rows.size()) && r < torsionTable_->rowCount(); ++r) {
    const std::string* texts[kTorsionColumns] = {&rows[r].label, &rows[r].value, &rows[r].unit};
    for (int c = 0; c < kTorsionColumns; ++c) torsionTable_->item(r, c)->setText(ToQt(*texts[c]));
  }
  torsionNote_->setText(ToQt(torsion_.note()));
  torsionProgress_->setRange(0, torsion_.running() ? 0 : 1);
  torsionProgress_->setValue(0);
  workOut_->setEnabled(torsion_.canRestart());
  cancel_->setEnabled(torsion_.running());
}

void SectionExactWindow::Follow(const SectionCalc& calc) {
  view_.Follow(calc);
  std::optional<TorsionJob> job =
      torsion_.Follow(ToLines(&calc.line(1), calc.lineCount()),
                      view_.section().status == ExactStatus::Closed, calc.outlineChanges());
  if (job) {
    StartTorsion(std::move(job));
  } else if (!torsion_.running()) {
    runner_.Cancel();
    poll_->stop();
  }
  Render();
}

void SectionExactWindow::Render() {
  RenderFigures();
  RenderTorsion();
}

void SectionExactWindow::RenderFigures() {
  if (!shown_.Take(view_.changes())) return;
  const std::vector<ComparisonRow>& rows = view_.rows();
  for (int r = 0; r < static_cast<int>(rows.size()) && r < table_->rowCount(); ++r) {
    const std::string* texts[kColumns] = {&rows[r].label, &rows[r].scan, &rows[r].exact,
                                          &rows[r].error};
    for (int c = 0; c < kColumns; ++c) table_->item(r, c)->setText(ToQt(*texts[c]));
  }
  note_->setText(ToQt(view_.note()));
}

}  // namespace qrv
