#include "section_calc/section_calc_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <thread>

#include "common/ascii_text.h"
#include "common/qt/drawing_area.h"
#include "common/qt/report_menu.h"
#include "common/qt/twips.h"
#include "common/qt/widgets.h"
#include "section_calc/section_builder_window.h"
#include "section_calc/section_exact_window.h"

namespace qrv {
namespace {

QLabel* MakeWrappedLabel(QWidget* parent, const QString& objectName, const QString& text) {
  QLabel* label = MakeLabel(parent, objectName, text);
  label->setWordWrap(true);
  return label;
}

// While the scans of a RUN run on other threads, the program keeps painting
// but holds back the user's input, as it would while busy on its own thread;
// Escape cancels the run.
class InputDuringRun : public QObject {
 public:
  // Installed on the application rather than on one window, so the filter sees events for all
  // widgets of this thread before they do. The object's scope is the blocked period: the
  // destructor lifts it.
  explicit InputDuringRun(SectionCalc& model) : model_(model) { qApp->installEventFilter(this); }
  ~InputDuringRun() override { qApp->removeEventFilter(this); }

 protected:
  // Returning true swallows an event. Whatever is not listed passes, which keeps paint events and
  // the queued call that ends the wait working.
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        // This just requests a stop. The event loop goes on until the scans have noticed the
        // request and ended, and the key itself goes no further.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) model_.CancelRun();
        return true;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::Close:
        return true;
      default:
        return false;
    }
  }

 private:
  SectionCalc& model_;
};

// A face caption as the box it names is called: without its leading blanks.
QString PlainName(const FaceValue<SectionCalc>& row) {
  return QString::fromUtf8(Trimmed(row.caption, " ").data(),
                           static_cast<qsizetype>(Trimmed(row.caption, " ").size()));
}

// Middle and side buttons become Other, so the model still hears of them but can tell them from
// the two it names.
MouseButton ToButton(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return MouseButton::Left;
  if (button == Qt::RightButton) return MouseButton::Right;
  return MouseButton::Other;
}

}  // namespace

SectionCalcWindow::SectionCalcWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::SectionCalc, 9060, 8400, parent),
      model_(context.services, context.state) {
  MakeMenus();
  MakeInputPanels();
  MakeDrawingSide();
  ConnectTextBoxes();
  ConnectDrawingArea();
  ConnectWindowEvents();
  RunScansOnAThread();
  model_.Load();
  Render();
}

// The menu bar: help, iterations, the report items and the exact figures.
void SectionCalcWindow::MakeMenus() {
  AddHelpItem();
  AddBarItem(
      "&What are iterations", [this] { model_.WhatAreIterations(); }, "iterations");
  AddReportItems(menuBar(),
                 AddBarItem(
                     "&Print", [this] { model_.PrintSectionReport(); }, "prt"),
                 Act(model_, &SectionCalc::PrintSectionReport), "Export P&DF...");
  AddBarItem(
      "&Exact Figures", [this] { ShowExactFigures(); }, "exact");
  AddBarItem(
      "Section &Builder", [this] { ShowSectionBuilder(context_); }, "sectionBuilder");
}

// Left: the work space, manual input, lines and iterations panels, the buttons
// and the instructions.
void SectionCalcWindow::MakeInputPanels() {
  QWidget* c = client();
  const auto& face = SectionCalc::Face();
  QGroupBox* workSpace = MakeNamedPanel(c, "workSpacePanel", "Max. Dimensions (Work Space)");
  PlaceAt(workSpace, 120, 60, 4380, 900);
  limitText_ = AddFaceTextBox(workSpace, "limitText", "limitLabel", FaceRow(face, "limit"),
                              QRect(180, 420, 1560, 285), QRect(1800, 375, 1095, 345));
  AddButton(workSpace, "changeButton", "Change", QRect(3060, 330, 1155, 420),
            [this] { static_cast<void>(model_.Change()); });

  QGroupBox* manual = MakeNamedPanel(c, "manualInputPanel", "Manual Input");
  PlaceAt(manual, 120, 1080, 4380, 1380);
  x1Text_ = AddFaceTextBox(manual, "x1Text", "x1Label", FaceRow(face, "x1"),
                           QRect(180, 420, 360, 285), QRect(540, 375, 1020, 345));
  x1Text_->setAccessibleName(PlainName(FaceRow(face, "x1")));
  y1Text_ = AddFaceTextBox(manual, "y1Text", "y1Label", FaceRow(face, "y1"),
                           QRect(1680, 420, 360, 285), QRect(2040, 375, 1020, 345));
  x2Text_ = AddFaceTextBox(manual, "x2Text", "x2Label", FaceRow(face, "x2"),
                           QRect(180, 885, 360, 285), QRect(540, 840, 1020, 345));
  y2Text_ = AddFaceTextBox(manual, "y2Text", "y2Label", FaceRow(face, "y2"),
                           QRect(1680, 885, 360, 285), QRect(2040, 840, 1020, 345));
  AddButton(manual, "enterButton", "Enter", QRect(3180, 330, 1035, 420),
            [this] { static_cast<void>(model_.Enter()); });
  AddButton(manual, "closeLineButton", "Close Line", QRect(3180, 795, 1035, 420),
            [this] { model_.CloseLine(); });

  const QString linesCaption = FaceCaption(FaceRow(SectionCalc::ListFace(), "lines").caption);
  QGroupBox* lines = MakeNamedPanel(c, "linesPanel", linesCaption);
  PlaceAt(lines, 120, 2580, 4380, 3060);
  lineList_ = MakeList(lines, "lineList", linesCaption, {});  // nothing to pick
  PlaceAt(lineList_, 120, 300, 4140, 2160);
  AddButton(lines, "undoButton", "Undo", QRect(120, 2535, 1155, 420), [this] { model_.Undo(); });

  const QString iterationsCaption = FaceCaption(FaceRow(face, "iterations").caption);
  QGroupBox* iterations = MakeNamedPanel(c, "iterationsPanel", iterationsCaption);
  PlaceAt(iterations, 120, 5760, 4380, 780);
  iterationsText_ = MakeTextBox(iterations, "iterationsText", iterationsCaption);
  ShowNumberReading(iterationsText_);
  PlaceAt(iterationsText_, 180, 330, 1740, 345);

  AddButton(c, "runButton", "RUN", QRect(120, 6660, 1380, 480),
            [this] { static_cast<void>(model_.Run()); });
  AddButton(c, "clearAllButton", "Clear All", QRect(1620, 6660, 1380, 480),
            [this] { model_.ClearAll(); });
  // Closing the window is what "Done" does to the model (ConnectWindowEvents).
  AddButton(c, "doneButton", "Done", QRect(3120, 6660, 1380, 480), [this] { close(); });
  PlaceAt(MakeWrappedLabel(c, "clickInstruction",
                           "Left click on picture to place each line. Right click to close shape!"),
          120, 7320, 4380, 480);
  PlaceAt(MakeWrappedLabel(c, "shiftInstruction",
                           "Hold the shift key down while you draw for Orthographic drawing!"),
          120, 7860, 4380, 480);
}

// Right: the pointer read-outs, the drawing area with its sides, the results.
void SectionCalcWindow::MakeDrawingSide() {
  QWidget* c = client();
  const auto& face = SectionCalc::Face();
  QGroupBox* xPanel = MakeNamedPanel(c, "xPanel", FaceCaption(FaceRow(face, "x").caption));
  PlaceAt(xPanel, 5160, 0, 1500, 630);
  xReadout_ = MakeValueBox(xPanel, "xReadout", PlainName(FaceRow(face, "x")));
  PlaceAt(xReadout_, 120, 270, 1260, 300);
  QGroupBox* yPanel = MakeNamedPanel(c, "yPanel", FaceCaption(FaceRow(face, "y").caption));
  PlaceAt(yPanel, 6915, 0, 1500, 630);
  yReadout_ = MakeValueBox(yPanel, "yReadout", PlainName(FaceRow(face, "y")));
  PlaceAt(yReadout_, 120, 270, 1260, 300);

  PlaceAt(MakeLabel(c, "xArrow", "X \u2192"), 5160, 675, 720, 255);
  PlaceAt(MakeLabel(c, "topLabel", "Top"), 6600, 675, 495, 255);
  PlaceAt(MakeWrappedLabel(c, "yArrow", "Y \u2193"), 4740, 945, 360, 255);
  PlaceAt(MakeLabel(c, "leftLabel", "Left"), 4680, 2445, 480, 255);
  outline_ = new DrawingArea(c, "outline", "Section outline");
  PlaceAt(outline_, 5160, 945, 3255, 3255);
  PlaceAt(MakeLabel(c, "rightLabel", "Right"), 8475, 2445, 555, 255);
  PlaceAt(MakeLabel(c, "bottomLabel", "Bottom"), 6495, 4245, 705, 255);
  PlaceAt(MakeLabel(c, "resultsLabel", "RESULTS"), 5160, 4560, 1200, 255);
  resultsList_ = MakeList(c, "resultsList",
                          FaceCaption(FaceRow(SectionCalc::ListFace(), "results").caption), {});
  PlaceAt(resultsList_, 5160, 4815, 3255, 3480);
}

// Typing in a box hands its text to the model.
void SectionCalcWindow::ConnectTextBoxes() {
  connect(limitText_, &QLineEdit::textChanged, this, Act(model_, &SectionCalc::ChangeLimitText));
  connect(x1Text_, &QLineEdit::textChanged, this, Act(model_, &SectionCalc::ChangeX1Text));
  connect(y1Text_, &QLineEdit::textChanged, this, Act(model_, &SectionCalc::ChangeY1Text));
  connect(x2Text_, &QLineEdit::textChanged, this, Act(model_, &SectionCalc::ChangeX2Text));
  connect(y2Text_, &QLineEdit::textChanged, this, Act(model_, &SectionCalc::ChangeY2Text));
  // Return in the last box enters the line, as the Enter button does.
  connect(y2Text_, &QLineEdit::returnPressed, this, Act(model_, &SectionCalc::Enter));
  connect(iterationsText_, &QLineEdit::textChanged, this,
          Act(model_, &SectionCalc::ChangeIterationsText));
}

// Presses, moves, releases and the Shift key on the drawing area; a move
// repaints only the rubber band.
void SectionCalcWindow::ConnectDrawingArea() {
  outline_->SetDrawing(&model_.drawing());
  connect(outline_, &DrawingArea::pressed, this,
          Act([this](double x, double y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
            model_.MouseDown(ToButton(button), x, y, modifiers.testFlag(Qt::ShiftModifier));
          }));
  connect(outline_, &DrawingArea::moved, this,
          Act([this](double x, double y, Qt::MouseButtons, Qt::KeyboardModifiers) {
            model_.MouseMove(x, y);
            pointerMoved_ = true;
          }));
  connect(outline_, &DrawingArea::released, this,
          Act([this](double x, double y, Qt::MouseButton button, Qt::KeyboardModifiers) {
            model_.MouseUp(ToButton(button), x, y);
          }));
  connect(outline_, &DrawingArea::keyPressed, this, Act([this](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Shift) model_.ShiftKey(true);
          }));
  OnEvent(outline_, QEvent::KeyRelease, [this](QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Shift && !key->isAutoRepeat()) model_.ShiftKey(false);
  });
  // A Shift released after the focus left (Shift+Tab) never reaches the area.
  OnEvent(outline_, QEvent::FocusOut, [this](QEvent*) { model_.ShiftKey(false); });
}

// Activation, which a RUN's scans hold back, and closing, which is "Done".
void SectionCalcWindow::ConnectWindowEvents() {
  // A message box or dialog of this window takes the focus for a while;
  // coming back from it does not count as an activation.
  OnEvent(this, QEvent::WindowDeactivate,
          [this](QEvent*) { leftForDialog_ = QApplication::activeModalWidget() != nullptr; });
  OnEvent(this, QEvent::WindowActivate, [this](QEvent*) {
    if (running_) return;
    if (!leftForDialog_) model_.Activate();
    leftForDialog_ = false;
  });
  OnEvent(this, QEvent::Close, [this](QEvent*) { model_.Close(); });
}

// The scans run on a thread of their own while this one keeps the window
// painted, until they end or Escape cancels them.
void SectionCalcWindow::RunScansOnAThread() {
  model_.SetWorker([this](const std::function<void()>& work) {
    // Locals are destroyed in reverse order: the thread is joined first, then input is let through
    // again, and the loop goes last. The thread uses the loop by reference, so the loop must stay
    // declared before it.
    QEventLoop loop;
    const InputDuringRun input(model_);
    // Set before events are processed again, so that a window activation during the run does not
    // call Activate on a model whose scans are still going.
    running_ = true;
    std::jthread scans([&] {
      work();
      // The quit is queued to the loop's own thread. If the work ends before exec starts, the call
      // waits in the queue and still ends the loop; a direct quit at that moment would be lost and
      // the window would wait forever.
      QMetaObject::invokeMethod(
          &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    // The worker must not return before the work is done, because the model goes on to use the
    // scan results. Painting continues inside this call.
    loop.exec();
    running_ = false;
  });
}

void SectionCalcWindow::ShowExactFigures() {
  if (!exactWindow_) {
    exactWindow_ = new SectionExactWindow(context_, this);
    exactWindow_->Follow(model_);
    PlaceBeside(exactWindow_, this);
  }
  exactWindow_->show();
  exactWindow_->raise();
  exactWindow_->activateWindow();
}

// Copies everything but the drawing, which Render and RenderBand repaint in their own ways. An
// exact figures window that has been opened follows along here, even on a pointer move.
void SectionCalcWindow::ShowControls() {
  if (exactWindow_) exactWindow_->Follow(model_);
  SetTextQuietly(limitText_, model_.limitText());
  SetTextQuietly(x1Text_, model_.x1Text());
  SetTextQuietly(y1Text_, model_.y1Text());
  SetTextQuietly(x2Text_, model_.x2Text());
  SetTextQuietly(y2Text_, model_.y2Text());
  SetTextQuietly(iterationsText_, model_.iterationsText());
  ShowList(lineList_, model_.lineList());
  ShowList(resultsList_, model_.resultsList());
  ShowResult(xReadout_, model_.xReadout());
  ShowResult(yReadout_, model_.yReadout());
}

void SectionCalcWindow::Render() {
  // While a RUN's scans run the model is theirs; the run renders when it ends.
  if (running_) return;
  ShowControls();
  if (shownDrawing_.Take(model_.drawingChanges())) {
    if (pointerMoved_) {
      outline_->RefreshOverlay();
    } else {
      outline_->Refresh();
    }
  }
  pointerMoved_ = false;
}

}  // namespace qrv
