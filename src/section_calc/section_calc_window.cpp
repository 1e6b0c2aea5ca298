#include "section_calc/section_calc_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <thread>

#include "common/qt/drawing_area.h"
#include "common/qt/report_menu.h"
#include "common/qt/twips.h"
#include "common/qt/widgets.h"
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
  explicit InputDuringRun(SectionCalc& model) : model_(model) { qApp->installEventFilter(this); }
  ~InputDuringRun() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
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

MouseButton ToButton(Qt::MouseButton button) {
  if (button == Qt::LeftButton) return MouseButton::Left;
  if (button == Qt::RightButton) return MouseButton::Right;
  return MouseButton::Other;
}

}  // namespace

SectionCalcWindow::SectionCalcWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::SectionCalc, 9060, 8400, parent),
      model_(context.services, context.state) {
  QWidget* c = client();
  AddHelpItem();
  AddBarItem("&What are iterations", [this] { model_.WhatAreIterations(); }, "iterations");
  AddReportItems(menuBar(), AddBarItem("&Print", [this] { model_.PrintSectionReport(); }, "prt"),
                 [this](ReportOutput how) { model_.PrintSectionReport(how); }, "Export P&DF...");
  AddBarItem("&Exact Figures", [this] { ShowExactFigures(); }, "exact");

  // Left: the input groups.
  QGroupBox* workSpace = MakeNamedPanel(c, "workSpacePanel", "Max. Dimensions (Work Space)");
  PlaceAt(workSpace, 120, 60, 4380, 900);
  QLabel* limitLabel = MakeLabel(workSpace, "limitLabel", "X Max and Y Max");
  PlaceAt(limitLabel, 180, 420, 1560, 285);
  limitText_ = MakeTextBox(workSpace, "limitText", "X Max and Y Max", limitLabel);
  PlaceAt(limitText_, 1800, 375, 1095, 345);
  PlaceAt(MakeButton(workSpace, "changeButton", "Change", &SectionCalc::Change), 3060, 330, 1155, 420);

  QGroupBox* manual = MakeNamedPanel(c, "manualInputPanel", "Manual Input");
  PlaceAt(manual, 120, 1080, 4380, 1380);
  QLabel* x1Label = MakeLabel(manual, "x1Label", " X1");
  PlaceAt(x1Label, 180, 420, 360, 285);
  x1Text_ = MakeTextBox(manual, "x1Text", "X1", x1Label);
  PlaceAt(x1Text_, 540, 375, 1020, 345);
  QLabel* y1Label = MakeLabel(manual, "y1Label", "Y1");
  PlaceAt(y1Label, 1680, 420, 360, 285);
  y1Text_ = MakeTextBox(manual, "y1Text", "Y1", y1Label);
  PlaceAt(y1Text_, 2040, 375, 1020, 345);
  QLabel* x2Label = MakeLabel(manual, "x2Label", "X2");
  PlaceAt(x2Label, 180, 885, 360, 285);
  x2Text_ = MakeTextBox(manual, "x2Text", "X2", x2Label);
  PlaceAt(x2Text_, 540, 840, 1020, 345);
  QLabel* y2Label = MakeLabel(manual, "y2Label", "Y2");
  PlaceAt(y2Label, 1680, 885, 360, 285);
  y2Text_ = MakeTextBox(manual, "y2Text", "Y2", y2Label);
  PlaceAt(y2Text_, 2040, 840, 1020, 345);
  PlaceAt(MakeButton(manual, "enterButton", "Enter", &SectionCalc::Enter), 3180, 330, 1035, 420);
  PlaceAt(MakeButton(manual, "closeLineButton", "Close Line", &SectionCalc::CloseLine), 3180, 795,
          1035, 420);

  QGroupBox* lines = MakeNamedPanel(c, "linesPanel", "Lines");
  PlaceAt(lines, 120, 2580, 4380, 3060);
  lineList_ = MakeList(lines, "lineList", "Lines", {});
  PlaceAt(lineList_, 120, 300, 4140, 2160);
  PlaceAt(MakeButton(lines, "undoButton", "Undo", &SectionCalc::Undo), 120, 2535, 1155, 420);

  QGroupBox* iterations = MakeNamedPanel(c, "iterationsPanel", "Iterations");
  PlaceAt(iterations, 120, 5760, 4380, 780);
  iterationsText_ = MakeTextBox(iterations, "iterationsText", "Iterations");
  PlaceAt(iterationsText_, 180, 330, 1740, 345);

  PlaceAt(MakeButton(c, "runButton", "RUN", &SectionCalc::Run), 120, 6660, 1380, 480);
  PlaceAt(MakeButton(c, "clearAllButton", "Clear All", &SectionCalc::ClearAll), 1620, 6660, 1380, 480);
  QPushButton* done = qrv::MakeButton(c, "doneButton", "Done");
  PlaceAt(done, 3120, 6660, 1380, 480);
  PlaceAt(MakeWrappedLabel(c, "clickInstruction",
                           "Left click on picture to place each line. Right click to close shape!"),
          120, 7320, 4380, 480);
  PlaceAt(MakeWrappedLabel(c, "shiftInstruction",
                           "Hold the shift key down while you draw for Orthographic drawing!"),
          120, 7860, 4380, 480);

  // Right: the pointer read-outs, the drawing area with its sides, the results.
  QGroupBox* xPanel = MakeNamedPanel(c, "xPanel", "  X");
  PlaceAt(xPanel, 5160, 0, 1500, 630);
  xReadout_ = MakeValueBox(xPanel, "xReadout", "X");
  PlaceAt(xReadout_, 120, 270, 1260, 300);
  QGroupBox* yPanel = MakeNamedPanel(c, "yPanel", " Y");
  PlaceAt(yPanel, 6915, 0, 1500, 630);
  yReadout_ = MakeValueBox(yPanel, "yReadout", "Y");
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
  resultsList_ = MakeList(c, "resultsList", "Results", {});
  PlaceAt(resultsList_, 5160, 4815, 3255, 3480);

  // Fields: the model keeps their texts as typed.
  const auto follow = [this](QLineEdit* box, std::string SectionCalc::*text) {
    connect(box, &QLineEdit::textChanged, this,
            [this, text](const QString& typed) { model_.*text = FromQt(typed); });
  };
  follow(limitText_, &SectionCalc::limitText);
  follow(x1Text_, &SectionCalc::x1Text);
  follow(y1Text_, &SectionCalc::y1Text);
  follow(x2Text_, &SectionCalc::x2Text);
  follow(y2Text_, &SectionCalc::y2Text);
  connect(iterationsText_, &QLineEdit::textChanged, this, [this](const QString& typed) {
    model_.IterationsChange(FromQt(typed));
    Render();
  });
  connect(done, &QPushButton::clicked, this, &QWidget::close);

  outline_->SetDrawing(&model_.drawing());
  outline_->installEventFilter(this);  // Shift released on the drawing area, focus leaving it
  connect(outline_, &DrawingArea::pressed, this,
          [this](double x, double y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
            model_.MouseDown(ToButton(button), x, y, modifiers.testFlag(Qt::ShiftModifier));
            Render();
          });
  connect(outline_, &DrawingArea::moved, this, [this](double x, double y, Qt::MouseButtons, Qt::KeyboardModifiers) {
    model_.MouseMove(x, y);
    Render(true);  // a move changes only the rubber band
  });
  connect(outline_, &DrawingArea::released, this,
          [this](double x, double y, Qt::MouseButton button, Qt::KeyboardModifiers) {
            model_.MouseUp(ToButton(button), x, y);
            Render();
          });
  connect(outline_, &DrawingArea::keyPressed, this, [this](int key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Shift) model_.KeyDown(kShiftKey);
  });

  // The scans run on a thread of their own while this one keeps the window
  // painted, until they end or Escape cancels them.
  model_.SetWorker([this](const std::function<void()>& work) {
    QEventLoop loop;
    const InputDuringRun input(model_);
    running_ = true;
    std::jthread scans([&] {
      work();
      QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    running_ = false;
  });

  SetTextQuietly(limitText_, model_.limitText);
  SetTextQuietly(iterationsText_, model_.iterationsText());
  Render();
}

QPushButton* SectionCalcWindow::MakeButton(QWidget* parent, const QString& objectName,
                                           const QString& caption, void (SectionCalc::*action)()) {
  QPushButton* button = qrv::MakeButton(parent, objectName, caption);
  connect(button, &QPushButton::clicked, this, [this, action] {
    (model_.*action)();
    Render();
  });
  return button;
}

void SectionCalcWindow::ShowExactFigures() {
  if (!exactWindow_) {
    exactWindow_ = new SectionExactWindow(services_, this);
    exactWindow_->Follow(model_);
  }
  exactWindow_->show();
  exactWindow_->raise();
  exactWindow_->activateWindow();
}

void SectionCalcWindow::Render(bool bandOnly) {
  if (exactWindow_) exactWindow_->Follow(model_);
  SetTextQuietly(limitText_, model_.limitText);
  SetTextQuietly(x1Text_, model_.x1Text);
  SetTextQuietly(y1Text_, model_.y1Text);
  SetTextQuietly(x2Text_, model_.x2Text);
  SetTextQuietly(y2Text_, model_.y2Text);
  SetTextQuietly(iterationsText_, model_.iterationsText());
  ShowList(lineList_, model_.lineList());
  ShowList(resultsList_, model_.resultsList());
  ShowResult(xReadout_, model_.xReadout());
  ShowResult(yReadout_, model_.yReadout());
  if (model_.drawingChanges() != shownDrawing_) {
    shownDrawing_ = model_.drawingChanges();
    if (bandOnly) {
      outline_->RefreshOverlay();
    } else {
      outline_->Refresh();
    }
  }
}

bool SectionCalcWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate) {
    // A message box or dialog of this window takes the focus for a while;
    // coming back from it does not count as an activation.
    leftForDialog_ = QApplication::activeModalWidget() != nullptr;
  } else if (event->type() == QEvent::WindowActivate && !running_) {
    if (!leftForDialog_) {
      model_.Activate();
      Render();
    }
    leftForDialog_ = false;
  }
  return ToolWindow::event(event);
}

bool SectionCalcWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == outline_ && event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Shift && !key->isAutoRepeat()) model_.KeyUp(kShiftKey);
  } else if (watched == outline_ && event->type() == QEvent::FocusOut) {
    // A Shift released after the focus left (Shift+Tab) never reaches the area.
    model_.KeyUp(kShiftKey);
  }
  return ToolWindow::eventFilter(watched, event);
}

void SectionCalcWindow::closeEvent(QCloseEvent* event) {
  model_.Close();
  ToolWindow::closeEvent(event);
}

}  // namespace qrv
