#include "section_calc/section_builder_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStringListModel>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>
#include <charconv>
#include <cmath>
#include <sstream>

#include "common/number_entry.h"
#include "common/number_text.h"
#include "common/qt/report_menu.h"
#include "common/qt/widgets.h"
#include "section_calc/section_exact.h"

namespace qrv {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The columns of the figures' table (also the copied figures' first line) and
// of the torsion figures' table.
constexpr const char* kFigureHeadings[] = {"Figure", "Value", "Unit"};
constexpr const char* kTorsionFigureHeadings[] = {"Torsion figure", kFigureHeadings[1],
                                                  kFigureHeadings[2]};
constexpr int kFigureColumns = 3;

QStringList Headings(const char* const (&headings)[kFigureColumns]) {
  QStringList list;
  for (const char* heading : headings) list << heading;
  return list;
}

// One change of the parts: the list before and after it.
class PartsCommand : public QUndoCommand {
 public:
  PartsCommand(SectionBuilderWindow* window, std::vector<SectionPart> before,
               std::vector<SectionPart> after, int selectAfter, const QString& text)
      : QUndoCommand(text),
        window_(window),
        before_(std::move(before)),
        after_(std::move(after)),
        select_(selectAfter) {}
  void redo() override { Apply(after_, select_); }
  void undo() override {
    Apply(before_, std::min<int>(select_, static_cast<int>(before_.size()) - 1));
  }

 private:
  void Apply(const std::vector<SectionPart>& parts, int select);
  SectionBuilderWindow* window_;
  std::vector<SectionPart> before_, after_;
  int select_;
};

// A step of the grid of about 8 lines across `span`: 1, 2 or 5 times a power of ten.
double GridStep(double span) {
  const double raw = span / 8.0;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0, 10.0}) {
    if (m * power >= raw) return m * power;
  }
  return 10.0 * power;
}

// The shortest text that reads back as the same double, so that editing one
// field keeps the others' digits.
std::string NumberText(double v) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

std::string CornersText(const std::vector<Point2>& corners) {
  std::string text;
  for (const Point2& p : corners) {
    text += (text.empty() ? "" : "; ") + NumberText(p.x) + " " + NumberText(p.y);
  }
  return text;
}

// "x y; x y; …" (blanks or commas between x and y); empty when a corner is not two numbers.
std::optional<std::vector<Point2>> ReadCorners(const std::string& text) {
  std::vector<Point2> corners;
  std::stringstream list(text);
  for (std::string corner; std::getline(list, corner, ';');) {
    for (char& c : corner) {
      if (c == ',') c = ' ';
    }
    std::istringstream fields(corner);
    std::vector<std::string> words;
    for (std::string w; fields >> w;) words.push_back(w);
    if (words.empty()) continue;
    if (words.size() != 2) return std::nullopt;
    const std::optional<double> x = WholeNumber(words[0]), y = WholeNumber(words[1]);
    if (!x || !y) return std::nullopt;
    corners.push_back({*x, *y});
  }
  return corners;
}

}  // namespace

void PartsCommand::Apply(const std::vector<SectionPart>& parts, int select) {
  window_->document().builder().SetParts(parts);
  window_->ShowParts(select);
}

SectionDrawing::SectionDrawing(QWidget* parent) : QWidget(parent) {
  setObjectName("sectionDrawing");
  setAccessibleName("Section drawing");
  setMinimumSize(240, 240);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SectionDrawing::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setRenderHint(QPainter::Antialiasing);
  if (built_ == nullptr || !built_->figures) {
    p.setPen(Qt::darkGray);
    p.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
               built_ ? ToQt(built_->refusal) : QString());
    return;
  }
  const RegionFigures& f = *built_->figures;
  const double margin = 24;
  const double w = std::max(f.xMax - f.xMin, 1e-300), h = std::max(f.yMax - f.yMin, 1e-300);
  const double scale = std::min((width() - 2 * margin) / w, (height() - 2 * margin) / h);
  const double ox = width() / 2.0 - (f.xMin + f.xMax) / 2.0 * scale;
  const double oy = height() / 2.0 + (f.yMin + f.yMax) / 2.0 * scale;
  const auto at = [&](double x, double y) { return QPointF(ox + x * scale, oy - y * scale); };

  // The grid, in inches.
  const double step = GridStep(std::max(w, h) * 1.2);
  p.setPen(QPen(QColor(225, 225, 225), 0));
  const double x0 = (0 - ox) / scale, x1 = (width() - ox) / scale;
  const double y0 = (oy - height()) / scale, y1 = oy / scale;
  for (double x = std::ceil(x0 / step) * step; x <= x1; x += step) p.drawLine(at(x, y0), at(x, y1));
  for (double y = std::ceil(y0 / step) * step; y <= y1; y += step) p.drawLine(at(x0, y), at(x1, y));
  p.setPen(Qt::darkGray);
  p.drawText(QRectF(4, height() - 20, width() - 8, 16), Qt::AlignLeft,
             QString("Grid %1 in").arg(ToQt(ShortNumber(step))));

  QPainterPath region;
  region.setFillRule(Qt::OddEvenFill);
  const auto add = [&](const Ring& ring) {
    if (ring.empty()) return;
    region.moveTo(at(ring[0].x, ring[0].y));
    for (std::size_t i = 1; i < ring.size(); ++i) region.lineTo(at(ring[i].x, ring[i].y));
    region.closeSubpath();
  };
  for (const RegionPiece& piece : built_->region) {
    add(piece.outer);
    for (const Ring& hole : piece.holes) add(hole);
  }
  p.setPen(QPen(QColor(30, 60, 120), 1.5));
  p.setBrush(QColor(170, 190, 225));
  p.drawPath(region);
  p.setBrush(Qt::NoBrush);

  // The plastic neutral axes (dotted), the principal axes (dashed), the centroid.
  const double reach = std::hypot(w, h);
  p.setPen(QPen(QColor(0, 130, 0), 1, Qt::DotLine));
  p.drawLine(at(f.xMin - w * 0.05, f.yp), at(f.xMax + w * 0.05, f.yp));
  p.drawLine(at(f.xp, f.yMin - h * 0.05), at(f.xp, f.yMax + h * 0.05));
  p.setPen(QPen(QColor(200, 0, 0), 1, Qt::DashLine));
  for (const double a : {f.alpha, f.alpha + 90.0}) {
    const double dx = std::cos(a * kPi / 180) * reach * 0.6,
                 dy = std::sin(a * kPi / 180) * reach * 0.6;
    p.drawLine(at(f.cx - dx, f.cy - dy), at(f.cx + dx, f.cy + dy));
  }
  p.setPen(QPen(Qt::black, 1.5));
  const QPointF c = at(f.cx, f.cy);
  p.drawEllipse(c, 5, 5);
  p.drawLine(c - QPointF(8, 0), c + QPointF(8, 0));
  p.drawLine(c - QPointF(0, 8), c + QPointF(0, 8));
  // The shear centre: a square marked S.
  if (shearCentre_) {
    const QPointF s = at(shearCentre_->x, shearCentre_->y);
    p.setPen(QPen(QColor(150, 0, 150), 1.5));
    p.drawRect(QRectF(s - QPointF(5, 5), QSizeF(10, 10)));
    p.drawText(s + QPointF(8, -6), "S");
  }
}

SectionBuilderWindow::SectionBuilderWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::SectionCalc, "Section Builder", kSectionBuilderHelpContext, 0, 0,
                 parent),
      document_(context.services, context.state),
      undo_(new QUndoStack(this)) {
  setObjectName("sectionBuilderWindow");
  layout()->setSizeConstraint(QLayout::SetDefaultConstraint);  // resizable
  MakeMenus();
  auto* split = new QSplitter(Qt::Horizontal, client());
  split->setObjectName("builderSplitter");
  split->addWidget(MakePartsSide());
  drawing_ = new SectionDrawing(split);
  split->addWidget(drawing_);
  split->addWidget(MakeFiguresSide());
  split->setStretchFactor(1, 1);
  auto* layout = new QVBoxLayout(client());
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(split);
  resize(1180, 640);
  connect(undo_, &QUndoStack::indexChanged, this, [this] { Render(); });
  Render();
}

// The undo stack goes with the window's children, after the window's own parts.
SectionBuilderWindow::~SectionBuilderWindow() { disconnect(undo_, nullptr, this, nullptr); }

void SectionBuilderWindow::MakeMenus() {
  QMenu* file = AddMenu("&File", "fileMenu");
  AddMenuItem(
      file, "&New", [this] { AfterFileChange(document_.New()); }, "newSection")
      ->setShortcut(QKeySequence::New);
  AddMenuItem(
      file, "&Open...", [this] { AfterFileChange(document_.Open()); }, "openSection")
      ->setShortcut(QKeySequence::Open);
  recent_ = file->addMenu("&Recent Files");
  recent_->setObjectName("recentFiles");
  connect(recent_, &QMenu::aboutToShow, this, [this] { ShowRecentFiles(); });
  AddMenuItem(
      file, "&Save", [this] { document_.Save(); }, "saveSection")
      ->setShortcut(QKeySequence::Save);
  AddMenuItem(
      file, "Save &As...", [this] { document_.SaveAs(); }, "saveSectionAs");
  file->addSeparator();
  AddMenuItem(
      file, "&Import DXF...",
      [this] {
        const std::vector<SectionPart> before = document_.builder().parts();
        if (document_.ImportDxf()) {
          std::vector<SectionPart> after = document_.builder().parts();
          document_.builder().SetParts(before);
          ChangeParts(std::move(after), static_cast<int>(before.size()), "Import DXF");
        }
      },
      "importDxf");
  AddMenuItem(
      file, "&Export DXF...", [this] { document_.ExportDxf(); }, "exportDxf");
  file->addSeparator();
  AddMenuItem(
      file, "&Close", [this] { close(); }, "closeBuilder")
      ->setShortcut(QKeySequence::Close);

  QMenu* edit = AddMenu("&Edit", "editMenu");
  QAction* undo = undo_->createUndoAction(this, "&Undo");
  undo->setObjectName("undo");
  undo->setShortcut(QKeySequence::Undo);
  QAction* redo = undo_->createRedoAction(this, "&Redo");
  redo->setObjectName("redo");
  redo->setShortcuts({QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y)});
  edit->addAction(undo);
  edit->addAction(redo);
  edit->addSeparator();
  AddMenuItem(
      edit, "&Copy Figures",
      [this] {
        std::string text;
        for (int c = 0; c < kFigureColumns; ++c) {
          text += std::string(kFigureHeadings[c]) + (c + 1 < kFigureColumns ? "\t" : "\n");
        }
        for (int r = 0; r < figures_->rowCount(); ++r) {
          for (int c = 0; c < kFigureColumns; ++c) {
            text +=
                figures_->item(r, c)->text().toStdString() + (c + 1 < kFigureColumns ? "\t" : "\n");
          }
        }
        services_.SetClipboardText(text);
      },
      "copyFigures")
      ->setShortcut(QKeySequence::Copy);

  AddReportMenu(menuBar(),
                [this](ReportOutput how) { document_.PrintReport(how, torsion_.ReportLines()); });
  AddHelpItem();
}

QWidget* SectionBuilderWindow::MakePartsSide() {
  auto* side = new QWidget;
  auto* layout = new QVBoxLayout(side);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* caption = MakeLabel(side, "partsLabel", "&Parts");
  layout->addWidget(caption);
  parts_ = new QListWidget(side);
  parts_->setObjectName("partsList");
  parts_->setAccessibleName("Parts");
  caption->setBuddy(parts_);
  layout->addWidget(parts_, 1);
  connect(parts_, &QListWidget::currentRowChanged, this, Act([this](int) { ShowEditor(); }));

  auto* buttons = new QGridLayout;
  const struct {
    const char* name;
    const char* caption;
    std::function<void()> action;
  } kButtons[] = {
      {"addPlate", "Add P&late", [this] { AddPart(PartKind::Plate); }},
      {"addPolygon", "Add Pol&ygon", [this] { AddPart(PartKind::Polygon); }},
      {"addCircle", "Add &Circle", [this] { AddPart(PartKind::Circle); }},
      {"addShape", "Add S&hape", [this] { AddPart(PartKind::Shape); }},
      {"duplicatePart", "D&uplicate",
       [this] {
         const int i = Selected();
         if (i < 0) return;
         std::vector<SectionPart> parts = document_.builder().parts();
         parts.insert(parts.begin() + i + 1, parts[i]);
         ChangeParts(std::move(parts), i + 1, "Duplicate part");
       }},
      {"deletePart", "&Delete",
       [this] {
         const int i = Selected();
         if (i < 0) return;
         std::vector<SectionPart> parts = document_.builder().parts();
         parts.erase(parts.begin() + i);
         const int next = std::min<int>(i, static_cast<int>(parts.size()) - 1);
         ChangeParts(std::move(parts), next, "Delete part");
       }},
      {"moveUp", "Move U&p",
       [this] {
         const int i = Selected();
         if (i <= 0) return;
         std::vector<SectionPart> parts = document_.builder().parts();
         std::swap(parts[i], parts[i - 1]);
         ChangeParts(std::move(parts), i - 1, "Move part up");
       }},
      {"moveDown", "Move Do&wn",
       [this] {
         const int i = Selected();
         if (i < 0 || i + 1 >= static_cast<int>(document_.builder().parts().size())) return;
         std::vector<SectionPart> parts = document_.builder().parts();
         std::swap(parts[i], parts[i + 1]);
         ChangeParts(std::move(parts), i + 1, "Move part down");
       }},
  };
  int n = 0;
  for (const auto& b : kButtons) {
    buttons->addWidget(MakeButton(side, b.name, b.caption, Act(b.action)), n / 2, n % 2);
    ++n;
  }
  layout->addLayout(buttons);

  auto* editor = MakeNamedPanel(side, "partEditor", "Chosen part");
  auto* form = new QFormLayout(editor);
  kind_ = new QComboBox(editor);
  kind_->setObjectName("partKind");
  kind_->addItems({"Plate", "Polygon", "Circle", "Shape"});
  kind_->setAccessibleName("Kind");
  form->addRow("&Kind", kind_);
  hole_ = new QCheckBox("H&ole (taken away)", editor);
  hole_->setObjectName("partHole");
  form->addRow(hole_);
  const auto box = [&](const char* name, const char* text) {
    auto* label = new QLabel(text, editor);
    QLineEdit* edit = MakeTextBox(editor, name, QString(text).remove('&'), label);
    form->addRow(label, edit);
    connect(edit, &QLineEdit::editingFinished, this, Act([this] { EditSelected(); }));
    return edit;
  };
  width_ = box("partWidth", "Width (in)");
  thickness_ = box("partThickness", "Thickness (in)");
  diameter_ = box("partDiameter", "Diameter (in)");
  x_ = box("partX", "X (in)");
  y_ = box("partY", "Y (in)");
  angle_ = box("partAngle", "Angle (degrees)");
  shape_ = box("partShape", "Shape");
  auto* completer = new QCompleter(this);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  shape_->setCompleter(completer);
  mirror_ = new QCheckBox("&Mirrored", editor);
  mirror_->setObjectName("partMirror");
  form->addRow(mirror_);
  corners_ = box("partCorners", "Corners (x y; ...)");
  connect(kind_, &QComboBox::activated, this, Act([this](int) { EditSelected(); }));
  connect(hole_, &QCheckBox::toggled, this, Act([this](bool) { EditSelected(); }));
  connect(mirror_, &QCheckBox::toggled, this, Act([this](bool) { EditSelected(); }));
  layout->addWidget(editor);
  side->setMinimumWidth(300);
  return side;
}

QWidget* SectionBuilderWindow::MakeFiguresSide() {
  auto* side = new QWidget;
  auto* layout = new QVBoxLayout(side);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(MakeLabel(side, "figuresLabel", "Exact figures (x right, y up)"));
  const std::vector<FigureFace>& faces = RegionFigureFaces();
  figures_ = new QTableWidget(static_cast<int>(faces.size()), kFigureColumns, side);
  figures_->setObjectName("builderFigures");
  figures_->setAccessibleName("Exact figures");
  figures_->setHorizontalHeaderLabels(Headings(kFigureHeadings));
  figures_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  figures_->setSelectionBehavior(QAbstractItemView::SelectRows);
  figures_->verticalHeader()->hide();
  figures_->verticalHeader()->setDefaultSectionSize(figures_->fontMetrics().height() + 6);
  // Sortable by a click on a heading; shown first in the figures' own order.
  figures_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  figures_->setSortingEnabled(true);
  figures_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int r = 0; r < figures_->rowCount(); ++r) {
    figures_->setItem(r, 0, new QTableWidgetItem(ToQt(std::string(faces[r].caption))));
    auto* value = new QTableWidgetItem;
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    figures_->setItem(r, 1, value);
    figures_->setItem(r, 2, new QTableWidgetItem(ToQt(std::string(faces[r].unit))));
  }
  // Every digit of a value shows: its column follows the widest value.
  figures_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  layout->addWidget(figures_, 1);
  note_ = MakeLabel(side, "builderNote", "");
  note_->setWordWrap(true);
  note_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(note_);

  const std::vector<TorsionFace>& torsion = TorsionFaces();
  torsionTable_ = new QTableWidget(static_cast<int>(torsion.size()), kFigureColumns, side);
  torsionTable_->setObjectName("builderTorsion");
  torsionTable_->setAccessibleName("Torsion figures");
  torsionTable_->setHorizontalHeaderLabels(Headings(kTorsionFigureHeadings));
  torsionTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  torsionTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
  torsionTable_->verticalHeader()->hide();
  torsionTable_->verticalHeader()->setDefaultSectionSize(figures_->fontMetrics().height() + 6);
  torsionTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int r = 0; r < torsionTable_->rowCount(); ++r) {
    torsionTable_->setItem(r, 0, new QTableWidgetItem(ToQt(std::string(torsion[r].caption))));
    auto* value = new QTableWidgetItem;
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    torsionTable_->setItem(r, 1, value);
    torsionTable_->setItem(r, 2, new QTableWidgetItem(ToQt(std::string(torsion[r].unit))));
  }
  // Every digit of a value shows, as in the figures' table (a shear centre of
  // 1E-16 in was cut to "1.…").
  torsionTable_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  torsionTable_->setFixedHeight(torsionTable_->horizontalHeader()->sizeHint().height() +
                                torsionTable_->rowCount() *
                                    torsionTable_->verticalHeader()->defaultSectionSize() +
                                2 * torsionTable_->frameWidth());
  layout->addWidget(torsionTable_);
  auto* controls = new QHBoxLayout;
  torsionProgress_ = new QProgressBar(side);
  torsionProgress_->setObjectName("builderTorsionProgress");
  torsionProgress_->setAccessibleName("Torsion figures progress");
  torsionProgress_->setTextVisible(false);
  controls->addWidget(torsionProgress_, 1);
  workOut_ = MakeButton(side, "builderTorsionWorkOut", "Work &Out",
                        Act([this] { StartTorsion(torsion_.Restart()); }));
  cancel_ = MakeButton(side, "builderTorsionCancel", "Cancel", Act([this] { CancelTorsion(); }));
  cancel_->setToolTip("Esc");
  controls->addWidget(workOut_);
  controls->addWidget(cancel_);
  layout->addLayout(controls);
  torsionNote_ = MakeLabel(side, "builderTorsionNote", "");
  torsionNote_->setWordWrap(true);
  torsionNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(torsionNote_);
  poll_ = new QTimer(this);
  poll_->setInterval(30);
  connect(poll_, &QTimer::timeout, this, Act([this] { PollTorsion(); }));
  side->setMinimumWidth(340);
  return side;
}

void SectionBuilderWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && torsion_.running()) {
    Act([this] { CancelTorsion(); })();
    event->accept();
    return;
  }
  ToolWindow::keyPressEvent(event);
}

void SectionBuilderWindow::StartTorsion(std::optional<TorsionJob> job) {
  if (!job) return;
  const unsigned outline = job->outline;
  runner_.Start(std::move(*job));
  torsion_.Started(outline);
  poll_->start();
}

void SectionBuilderWindow::CancelTorsion() {
  runner_.Cancel();
  torsion_.Cancel();
}

void SectionBuilderWindow::PollTorsion() {
  TakeReports(runner_, torsion_);
  if (!runner_.busy()) poll_->stop();
}

void SectionBuilderWindow::RenderTorsion() {
  if (!torsionShown_.Take(torsion_.changes())) return;
  const std::vector<TorsionRow>& rows = torsion_.rows();
  for (int r = 0; r < static_cast<int>(rows.size()) && r < torsionTable_->rowCount(); ++r)
    torsionTable_->item(r, 1)->setText(ToQt(rows[r].value));
  torsionNote_->setText(ToQt(torsion_.note()));
  torsionProgress_->setRange(0, torsion_.running() ? 0 : 1);
  torsionProgress_->setValue(0);
  workOut_->setEnabled(torsion_.canRestart());
  cancel_->setEnabled(torsion_.running());
  const std::optional<TorsionResult>& shown = torsion_.shown();
  drawing_->ShowShearCentre(shown ? std::optional<Point2>(Point2{shown->xs, shown->ys})
                                  : std::nullopt);
}

void SectionBuilderWindow::ShowParts(int select) {
  Render();
  Select(select);
}

void SectionBuilderWindow::ChangeParts(std::vector<SectionPart> parts, int select,
                                       const QString& what) {
  undo_->push(new PartsCommand(this, document_.builder().parts(), std::move(parts), select, what));
}

void SectionBuilderWindow::AddPart(PartKind kind) {
  SectionPart part;
  part.kind = kind;
  switch (kind) {
    case PartKind::Plate:
      part.width = 12;
      part.thickness = 1;
      break;
    case PartKind::Polygon:
      part.corners = {{0, 0}, {4, 0}, {0, 3}};
      break;
    case PartKind::Circle:
      part.diameter = 2;
      break;
    case PartKind::Shape: {
      const std::vector<std::string> names = document_.shapes().Names();
      part.shape = names.empty() ? "W14X90" : names.front();
      break;
    }
  }
  std::vector<SectionPart> parts = document_.builder().parts();
  const int at = Selected() + 1 > 0 ? Selected() + 1 : static_cast<int>(parts.size());
  parts.insert(parts.begin() + at, part);
  ChangeParts(std::move(parts), at, QString("Add ") + PartKindName(kind));
}

void SectionBuilderWindow::EditSelected() {
  if (showing_) return;
  const int i = Selected();
  if (i < 0) return;
  SectionPart part = document_.builder().parts()[i];
  const auto kind = static_cast<PartKind>(kind_->currentIndex());
  if (kind != part.kind) {
    SectionPart changed;
    changed.kind = kind;
    changed.x = part.x;
    changed.y = part.y;
    changed.hole = part.hole;
    part = changed;
    if (kind == PartKind::Plate) part.width = 12, part.thickness = 1;
    if (kind == PartKind::Circle) part.diameter = 2;
    if (kind == PartKind::Polygon) part.corners = {{0, 0}, {4, 0}, {0, 3}};
    if (kind == PartKind::Shape) {
      const std::vector<std::string> names = document_.shapes().Names();
      part.shape = names.empty() ? "W14X90" : names.front();
    }
  } else {
    bool refused = false;
    const auto read = [&](QLineEdit* box, double& value) {
      if (!box->isEnabled()) return;
      const std::optional<double> number = WholeNumber(box->text().toStdString());
      MarkNumberBox(box, number ? "" : "not a number: not used");
      if (number) {
        value = *number;
      } else {
        refused = true;
      }
    };
    read(width_, part.width);
    read(thickness_, part.thickness);
    read(diameter_, part.diameter);
    read(x_, part.x);
    read(y_, part.y);
    read(angle_, part.angle);
    if (corners_->isEnabled()) {
      const auto corners = ReadCorners(corners_->text().toStdString());
      MarkNumberBox(corners_, corners ? "" : "each corner is two numbers: not used");
      if (corners) {
        part.corners = *corners;
      } else {
        refused = true;
      }
    }
    if (shape_->isEnabled()) part.shape = shape_->text().trimmed().toStdString();
    part.hole = hole_->isChecked();
    if (mirror_->isEnabled()) part.mirror = mirror_->isChecked();
    if (refused) return;
  }
  if (part == document_.builder().parts()[i]) return;
  std::vector<SectionPart> parts = document_.builder().parts();
  parts[i] = part;
  ChangeParts(std::move(parts), i, "Edit part");
}

int SectionBuilderWindow::Selected() const { return parts_->currentRow(); }

void SectionBuilderWindow::Select(int index) {
  if (index >= 0 && index < parts_->count()) parts_->setCurrentRow(index);
  ShowEditor();
}

void SectionBuilderWindow::ShowEditor() {
  showing_ = true;
  const int i = Selected();
  const bool any = i >= 0 && i < static_cast<int>(document_.builder().parts().size());
  const SectionPart part = any ? document_.builder().parts()[i] : SectionPart{};
  for (QWidget* w : std::initializer_list<QWidget*>{kind_, hole_, mirror_, width_, thickness_,
                                                    diameter_, x_, y_, angle_, shape_, corners_}) {
    w->setEnabled(any);
  }
  kind_->setCurrentIndex(static_cast<int>(part.kind));
  hole_->setChecked(part.hole);
  mirror_->setChecked(part.mirror);
  const bool plate = part.kind == PartKind::Plate, circle = part.kind == PartKind::Circle;
  const bool polygon = part.kind == PartKind::Polygon, shape = part.kind == PartKind::Shape;
  width_->setEnabled(any && plate);
  thickness_->setEnabled(any && plate);
  diameter_->setEnabled(any && circle);
  x_->setEnabled(any && !polygon);
  y_->setEnabled(any && !polygon);
  angle_->setEnabled(any && (plate || shape));
  shape_->setEnabled(any && shape);
  mirror_->setEnabled(any && shape);
  corners_->setEnabled(any && polygon);
  const auto text = [](QLineEdit* box, bool shown, double v) {
    SetTextQuietly(box, shown ? NumberText(v) : "");
    MarkNumberBox(box, "");
  };
  text(width_, any && plate, part.width);
  text(thickness_, any && plate, part.thickness);
  text(diameter_, any && circle, part.diameter);
  text(x_, any && !polygon, part.x);
  text(y_, any && !polygon, part.y);
  text(angle_, any && (plate || shape), part.angle);
  SetTextQuietly(shape_, any && shape ? part.shape : "");
  SetTextQuietly(corners_, any && polygon ? CornersText(part.corners) : "");
  MarkNumberBox(corners_, "");
  showing_ = false;
}

void SectionBuilderWindow::Render() {
  setWindowTitle(ToQt(document_.Caption()));
  const SectionBuilder& builder = document_.builder();
  if (shown_.Take(builder.changes())) {
    const int row = Selected();
    parts_->blockSignals(true);
    parts_->clear();
    for (std::size_t i = 0; i < builder.parts().size(); ++i) {
      auto* item = new QListWidgetItem(
          ToQt(std::to_string(i + 1) + ". " + DescribePart(builder.parts()[i])), parts_);
      if (static_cast<int>(i) == builder.built().refusedPart) item->setForeground(Qt::red);
    }
    parts_->setCurrentRow(std::min(row, parts_->count() - 1));
    parts_->blockSignals(false);
    drawing_->Show(&builder.built());
    const std::vector<FigureFace>& faces = RegionFigureFaces();
    figures_->setSortingEnabled(false);
    for (int r = 0; r < figures_->rowCount(); ++r) {
      // Rows may have been sorted: find each figure's row by its caption.
      const QString caption = figures_->item(r, 0)->text();
      for (const FigureFace& face : faces) {
        if (caption == ToQt(std::string(face.caption))) {
          figures_->item(r, 1)->setText(
              builder.built().figures
                  ? ToQt(FormatSignificant(builder.built().figures.value().*face.value))
                  : QString());
        }
      }
    }
    figures_->setSortingEnabled(true);
    // The torsion figures of the region as built.
    std::vector<Line> lines;
    for (const Segment2& seg : RegionSegments(builder.built().region))
      lines.push_back({seg.a.x, seg.a.y, seg.b.x, seg.b.y});
    std::optional<TorsionJob> job =
        torsion_.Follow(lines, builder.built().figures.has_value(), builder.changes());
    if (job) {
      StartTorsion(std::move(job));
    } else if (!torsion_.running()) {
      runner_.Cancel();
    }
    note_->setText(ToQt(builder.built().figures ? std::to_string(builder.built().figures->corners) +
                                                      " corners after the Boolean operations."
                                                : builder.built().refusal));
    auto* completer = shape_->completer();
    if (completer->model() == nullptr || completer->model()->rowCount() == 0) {
      QStringList names;
      for (const std::string& n : document_.shapes().Names()) names << ToQt(n);
      completer->setModel(new QStringListModel(names, completer));
    }
    ShowEditor();
  }
  RenderTorsion();
}

void SectionBuilderWindow::ShowRecentFiles() {
  recent_->clear();
  const std::vector<std::string> files = document_.RecentFiles();
  if (files.empty()) recent_->addAction("(none)")->setEnabled(false);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string& path = files[i];
    QAction* item = recent_->addAction(QString("&%1 %2").arg(i + 1).arg(ToQt(path)));
    item->setObjectName(QString("recent%1").arg(i + 1));
    connect(item, &QAction::triggered, this, Act([this, path] {
              if (document_.MayDiscard()) AfterFileChange(document_.OpenPath(path));
            }));
  }
}

void SectionBuilderWindow::AfterFileChange(bool changed) {
  if (!changed) return;
  undo_->clear();  // a new or opened file starts its own history
  shown_ = ShownChanges(0);
  Render();
  Select(document_.builder().parts().empty() ? -1 : 0);
}

void SectionBuilderWindow::closeEvent(QCloseEvent* event) {
  if (!document_.MayDiscard()) {
    event->ignore();
    return;
  }
  ToolWindow::closeEvent(event);
}

SectionBuilderWindow* ShowSectionBuilder(ToolContext& context) {
  SectionBuilderWindow* window = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* b = qobject_cast<SectionBuilderWindow*>(w)) window = b;
  }
  if (window == nullptr) {
    window = new SectionBuilderWindow(context);
    PlaceWindow(window, context.services, "sectionBuilder");
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

bool CloseSectionBuilder() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* b = qobject_cast<SectionBuilderWindow*>(w); b && b->isVisible() && !b->close()) {
      return false;
    }
  }
  return true;
}

}  // namespace qrv
