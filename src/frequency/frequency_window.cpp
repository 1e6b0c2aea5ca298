#include "frequency/frequency_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/qt/drawing_area.h"
#include "common/qt/twips.h"
#include "common/qt/widgets.h"

namespace qrv {
namespace {

struct CaseButton {
  int beamCase;
  const char* accessibleName;
  int left;  // twips, in its panel
};

constexpr CaseButton kCaseButtons[] = {
    {kSimplySupported, "Simply supported", 120},
    {kFixedBothEnds, "Fixed at both ends", 990},
    {kFixedPinned, "Fixed left end, pinned right end", 1860},
    {kCantilever, "Cantilever, fixed left end, free right end", 2730},
    {kContinuousSpans, "Continuous beam, 2 or more equal spans", 1170},
};

constexpr int kCaseButtonSize = 750;  // twips, square

QSize CaseIconSize() {
  const int side = TwipsToPixels(kCaseButtonSize) - 8;
  return {side, side};
}

QIcon CaseIcon(int beamCase) {
  QImage image(CaseIconSize(), QImage::Format_RGB32);
  PaintDrawing(CasePicture(beamCase), image);
  return QIcon(QPixmap::fromImage(image));
}

// Where the label and the text box of a field go in their panel, in twips:
// the label left of the box, or above it.
struct FieldPlace {
  QRect label, box;
};
FieldPlace Beside(int top) { return {{120, top + 30, 2340, 285}, {2520, top, 1080, 315}}; }
FieldPlace Above(int top) { return {{120, top, 2745, 240}, {120, top + 240, 2745, 315}}; }

}  // namespace

FrequencyWindow::FrequencyWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::Frequency, 10080, 5880, parent),
      model_(context.services, context.state) {
  MakeCaseButtons();
  // The material list, and the sketch of the beam.
  QWidget* c = client();
  QLabel* materialLabel = MakeLabel(c, "materialLabel", "Material ");
  PlaceAt(materialLabel, 7065, 120, 2895, 240);
  materialList_ = MakeList(c, "materialList", "Material",
                           Act(model_, &NaturalFrequency::ClickMaterial), materialLabel);
  PlaceAt(materialList_, 7065, 360, 2895, 2160);
  sketch_ = new DrawingArea(c, "sketch", "Sketch of the beam, its load and masses");
  PlaceAt(sketch_, 120, 1440, 3615, 1095);

  MakeBeamInputs();
  MakeRunsAndLists();
  MakeMenus();
  ConnectCaseButtons();
  combinationList_->viewport()->installEventFilter(this);
  combinationList_->installEventFilter(this);

  model_.Load();
  sketch_->SetDrawing(&model_.sketch());
  Render();
}

// The support cases: a panel of four and one of the continuous beam.
void FrequencyWindow::MakeCaseButtons() {
  QWidget* c = client();
  QGroupBox* casesPanel = MakeNamedPanel(c, "casesPanel", "Uniform and Consentrated Masses");
  PlaceAt(casesPanel, 120, 120, 3615, 1200);
  QGroupBox* spansPanel = MakeNamedPanel(c, "spansPanel", "Uniform Mass,  2 or more spans");
  PlaceAt(spansPanel, 3855, 120, 3090, 1200);
  cases_ = new QButtonGroup(this);
  for (const CaseButton& b : kCaseButtons) {
    QWidget* panel = b.beamCase == kContinuousSpans ? spansPanel : casesPanel;
    auto* button = MakeButton(panel, QString("caseButton%1").arg(b.beamCase), QString());
    button->setAccessibleName(b.accessibleName);
    button->setToolTip(b.accessibleName);
    button->setCheckable(true);
    button->setIcon(CaseIcon(b.beamCase));
    button->setIconSize(CaseIconSize());
    PlaceAt(button, b.left, 330, kCaseButtonSize, kCaseButtonSize);
    cases_->addButton(button, b.beamCase);
  }
}

// The beam inputs, and the panel of concentrated masses within them.
void FrequencyWindow::MakeBeamInputs() {
  QWidget* c = client();
  // A text box of a panel, with its label, whose text goes to `change`.
  const auto addField = [this](QWidget* panel, const QString& name, const QString& caption,
                               const FieldPlace& place,
                               void (NaturalFrequency::*change)(const std::string&)) {
    QLineEdit* box =
        AddLabelledTextBox(panel, name, name + "Label", caption, place.label, place.box);
    connect(box, &QLineEdit::textChanged, this, Act(model_, change));
    return box;
  };
  QGroupBox* required = MakeNamedPanel(c, "requiredInputPanel", "Required Input");
  PlaceAt(required, 120, 2640, 6825, 3120);
  uniformWeight_ = addField(required, "uniformWeight", "Uniform weight (lbs/ft)", Beside(360),
                            &NaturalFrequency::ChangeUniformWeight);
  youngsModulus_ = addField(required, "youngsModulus", "Youngs Modulus (psi)", Beside(780),
                            &NaturalFrequency::ChangeYoungsModulus);
  inertia_ = addField(required, "momentOfInertia", "Moment of Inertia (in^4)", Beside(1200),
                      &NaturalFrequency::ChangeInertia);
  length_ = addField(required, "totalLength", "Total Length (ft)", Beside(1620),
                     &NaturalFrequency::ChangeLength);

  // Concentrated masses.
  massPanel_ = MakeNamedPanel(required, "massPanel", "Consentrated Weight Input");
  PlaceAt(massPanel_, 3720, 240, 2985, 2760);
  auto* previous =
      MakeButton(massPanel_, "previousMass", "<", Act(model_, &NaturalFrequency::PreviousMass));
  previous->setAccessibleName("Previous mass");
  PlaceAt(previous, 120, 330, 495, 375);
  massNumber_ = MakeValueBox(massPanel_, "massNumber", "Mass number");
  massNumber_->setAlignment(Qt::AlignCenter);
  PlaceAt(massNumber_, 675, 330, 615, 375);
  auto* next = MakeButton(massPanel_, "nextMass", ">", Act(model_, &NaturalFrequency::NextMass));
  next->setAccessibleName("Next mass");
  PlaceAt(next, 1350, 330, 495, 375);
  distance_ = addField(massPanel_, "distanceFromLeft", "Distance from left (ft)", Above(840),
                       &NaturalFrequency::ChangeDistance);
  weight_ = addField(massPanel_, "massWeight", "Weight (lbs)", Above(1500),
                     &NaturalFrequency::ChangeWeight);
  PlaceAt(MakeButton(massPanel_, "enterMass", "Enter", Act(model_, &NaturalFrequency::EnterMass)),
          120, 2220, 1320, 390);
  PlaceAt(MakeButton(massPanel_, "clearAll", "Clear All", Act(model_, &NaturalFrequency::ClearAll)),
          1545, 2220, 1320, 390);
}

// The run buttons, then the combination and results lists (creation order is the tab order).
void FrequencyWindow::MakeRunsAndLists() {
  QWidget* c = client();
  PlaceAt(MakeButton(c, "runSpecificFrequency", "Run Specific Frequency",
                     Act(model_, &NaturalFrequency::RunSpecificFrequency)),
          3855, 1440, 3090, 345);
  PlaceAt(MakeButton(c, "addToCombinationList", "Add to Combination List",
                     Act(model_, &NaturalFrequency::AddToCombinationList)),
          3855, 1815, 3090, 345);
  PlaceAt(MakeButton(c, "runSystemFrequency", "Run System Frequency",
                     Act(model_, &NaturalFrequency::RunSystemFrequency)),
          3855, 2190, 3090, 345);
  QLabel* combinationLabel =
      MakeLabel(c, "combinationLabel", "Comb. List for System Freq. (dbl click to delete)");
  combinationLabel->setWordWrap(true);
  PlaceAt(combinationLabel, 7065, 2640, 2895, 480);
  combinationList_ =
      MakeList(c, "combinationList", combinationLabel->text(), nullptr, combinationLabel);
  PlaceAt(combinationList_, 7065, 3120, 2895, 1560);
  QLabel* resultsLabel = MakeLabel(c, "resultsLabel", "Results");
  PlaceAt(resultsLabel, 7065, 4800, 2895, 240);
  results_ = MakeList(c, "results", "Results", nullptr, resultsLabel);
  PlaceAt(results_, 7065, 5040, 2895, 720);
}

// Help, and the shape database menu with its axis choice.
void FrequencyWindow::MakeMenus() {
  AddHelpItem();
  QMenu* info = AddMenu("&Get Info from AISC D.B.", "aisc");
  QMenu* axis = info->addMenu("Axis");
  axis->setObjectName("axis");
  strong_ = AddMenuItem(axis, "Strong", Act([this] { model_.SelectAxis(true); }), "strong");
  strong_->setCheckable(true);
  weak_ = AddMenuItem(axis, "Weak", Act([this] { model_.SelectAxis(false); }), "weak");
  weak_->setCheckable(true);
  AddMenuItem(
      info, "Show D.B.", [this] { context_.openTool(ToolId::ShapeBrowser); }, "showDb");
}

// A case is chosen whenever its button becomes checked, whatever checked it
// (a click, an assistive tool's Toggle), and again by a click on the case
// already chosen.
void FrequencyWindow::ConnectCaseButtons() {
  const auto selectCase = Act(model_, &NaturalFrequency::SelectCase);
  connect(cases_, &QButtonGroup::idPressed, this, [this](int) { caseToggled_ = false; });
  connect(cases_, &QButtonGroup::idToggled, this, [this, selectCase](int beamCase, bool checked) {
    if (!checked) return;
    caseToggled_ = true;
    selectCase(beamCase);
  });
  connect(cases_, &QButtonGroup::idClicked, this, [this, selectCase](int beamCase) {
    if (!caseToggled_) selectCase(beamCase);
    caseToggled_ = false;
  });
}

bool FrequencyWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Act(model_, &NaturalFrequency::Activate)();
  return ToolWindow::event(event);
}

bool FrequencyWindow::eventFilter(QObject* watched, QEvent* event) {
  // A double click deletes the row under the pointer; the Delete key the current row.
  if (watched == combinationList_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    Act(model_, &NaturalFrequency::DeleteCombinationEntry)(combinationList_->indexAt(at).row());
    return true;
  }
  if (watched == combinationList_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
      combinationList_->currentRow() >= 0) {
    Act(model_, &NaturalFrequency::DeleteCombinationEntry)(combinationList_->currentRow());
    return true;
  }
  return ToolWindow::eventFilter(watched, event);
}

void FrequencyWindow::Render() {
  {
    const QSignalBlocker blocker(cases_);
    cases_->button(model_.beamCase())->setChecked(true);
  }
  ShowList(materialList_, model_.materials());
  SetTextQuietly(uniformWeight_, model_.uniformWeightText());
  SetTextQuietly(youngsModulus_, model_.youngsModulusText());
  SetTextQuietly(inertia_, model_.inertiaText());
  SetTextQuietly(length_, model_.lengthText());
  SetTextQuietly(distance_, model_.distanceText());
  SetTextQuietly(weight_, model_.weightText());
  SetText(massNumber_, model_.massNumberText());
  massPanel_->setVisible(model_.massPanelVisible());
  strong_->setChecked(model_.strongAxis());
  weak_->setChecked(!model_.strongAxis());
  ShowList(combinationList_, model_.combinationList());
  ShowList(results_, model_.results());
  sketch_->Refresh();
}

}  // namespace qrv
