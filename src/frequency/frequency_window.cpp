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

// The caption of a list of the model's face.
QString ListCaption(std::string_view key) {
  return ToQt(std::string(FaceRow(NaturalFrequency::ListFace(), key).caption));
}

}  // namespace

FrequencyWindow::FrequencyWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::Frequency, 10080, 5880, parent),
      model_(context.services, context.state) {
  MakeCaseButtons();
  // The material list, and the sketch of the beam.
  QWidget* c = client();
  const QString material = ListCaption("materials");
  QLabel* materialLabel = MakeLabel(c, "materialLabel", material + " ");
  PlaceAt(materialLabel, 7065, 120, 2895, 240);
  materialList_ = AddList(
      c, "materialList", material, QRect(7065, 360, 2895, 2160),
      [this](int row) { model_.ClickMaterial(row); }, materialLabel);
  sketch_ = new DrawingArea(c, "sketch", "Sketch of the beam, its load and masses");
  PlaceAt(sketch_, 120, 1440, 3615, 1095);

  MakeBeamInputs();
  MakeRunsAndLists();
  MakeMenus();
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
  // One case is chosen at a time; choosing it again runs it again.
  cases_ = new QButtonGroup(this);
  for (const CaseButton& b : kCaseButtons) {
    QWidget* panel = b.beamCase == kContinuousSpans ? spansPanel : casesPanel;
    const int beamCase = b.beamCase;
    QPushButton* button =
        AddOptionButton(panel, QString("caseButton%1").arg(beamCase), b.accessibleName,
                        QRect(b.left, 330, kCaseButtonSize, kCaseButtonSize),
                        [this, beamCase] { model_.SelectCase(beamCase); });
    button->setIcon(CaseIcon(beamCase));
    button->setIconSize(CaseIconSize());
    cases_->addButton(button, beamCase);
  }
}

// The beam inputs, and the panel of concentrated masses within them.
void FrequencyWindow::MakeBeamInputs() {
  QWidget* c = client();
  // A text box of a panel, with its label, whose text goes to `change`.
  const auto addField = [this](QWidget* panel, const char* key, const FieldPlace& place,
                               auto change) {
    const QString name = QString::fromLatin1(key);
    QLineEdit* box = AddFaceTextBox(panel, name, name + "Label",
                                    FaceRow(NaturalFrequency::Face(), key), place.label, place.box);
    connect(box, &QLineEdit::textChanged, this, Act(model_, change));
    return box;
  };
  QGroupBox* required = MakeNamedPanel(c, "requiredInputPanel", "Required Input");
  PlaceAt(required, 120, 2640, 6825, 3120);
  uniformWeight_ =
      addField(required, "uniformWeight", Beside(360), &NaturalFrequency::ChangeUniformWeight);
  youngsModulus_ =
      addField(required, "youngsModulus", Beside(780), &NaturalFrequency::ChangeYoungsModulus);
  inertia_ = addField(required, "momentOfInertia", Beside(1200), &NaturalFrequency::ChangeInertia);
  length_ = addField(required, "totalLength", Beside(1620), &NaturalFrequency::ChangeLength);

  // Concentrated masses.
  massPanel_ = MakeNamedPanel(required, "massPanel", "Consentrated Weight Input");
  PlaceAt(massPanel_, 3720, 240, 2985, 2760);
  AddButton(massPanel_, "previousMass", "<", QRect(120, 330, 495, 375), [this] {
    model_.PreviousMass();
  })->setAccessibleName("Previous mass");
  massNumber_ = MakeValueBox(massPanel_, "massNumber",
                             FaceCaption(FaceRow(NaturalFrequency::Face(), "massNumber").caption));
  massNumber_->setAlignment(Qt::AlignCenter);
  PlaceAt(massNumber_, 675, 330, 615, 375);
  AddButton(massPanel_, "nextMass", ">", QRect(1350, 330, 495, 375), [this] {
    return model_.NextMass();
  })->setAccessibleName("Next mass");
  distance_ =
      addField(massPanel_, "distanceFromLeft", Above(840), &NaturalFrequency::ChangeDistance);
  weight_ = addField(massPanel_, "massWeight", Above(1500), &NaturalFrequency::ChangeWeight);
  AddButton(massPanel_, "enterMass", "Enter", QRect(120, 2220, 1320, 390),
            [this] { return model_.EnterMass(); });
  AddButton(massPanel_, "clearAll", "Clear All", QRect(1545, 2220, 1320, 390),
            [this] { model_.ClearAll(); });
}

// The run buttons, then the combination and results lists (creation order is the tab order).
void FrequencyWindow::MakeRunsAndLists() {
  QWidget* c = client();
  AddButton(c, "runSpecificFrequency", "Run Specific Frequency", QRect(3855, 1440, 3090, 345),
            [this] { return model_.RunSpecificFrequency(); });
  AddButton(c, "addToCombinationList", "Add to Combination List", QRect(3855, 1815, 3090, 345),
            [this] { return model_.AddToCombinationList(); });
  AddButton(c, "runSystemFrequency", "Run System Frequency", QRect(3855, 2190, 3090, 345),
            [this] { return model_.RunSystemFrequency(); });
  // Lists the user reads, and deletes from (eventFilter); a pick does nothing.
  const QString combination = ListCaption("combinationList");
  QLabel* combinationLabel = MakeLabel(c, "combinationLabel", combination);
  combinationLabel->setWordWrap(true);
  PlaceAt(combinationLabel, 7065, 2640, 2895, 480);
  combinationList_ = MakeList(c, "combinationList", combination, nullptr, combinationLabel);
  PlaceAt(combinationList_, 7065, 3120, 2895, 1560);
  const QString results = ListCaption("results");
  QLabel* resultsLabel = MakeLabel(c, "resultsLabel", results);
  PlaceAt(resultsLabel, 7065, 4800, 2895, 240);
  results_ = MakeList(c, "results", results, nullptr, resultsLabel);
  PlaceAt(results_, 7065, 5040, 2895, 720);
}

// Help, and the shape database menu with its axis choice.
void FrequencyWindow::MakeMenus() {
  AddHelpItem();
  QMenu* info = AddMenu("&Get Info from AISC D.B.", "aisc");
  QMenu* axis = info->addMenu("Axis");
  axis->setObjectName("axis");
  strong_ = AddMenuItem(
      axis, "Strong", [this] { model_.SelectAxis(true); }, "strong");
  strong_->setCheckable(true);
  weak_ = AddMenuItem(
      axis, "Weak", [this] { model_.SelectAxis(false); }, "weak");
  weak_->setCheckable(true);
  AddMenuItem(
      info, "Show D.B.", [this] { context_.openTool(ToolId::ShapeBrowser); }, "showDb");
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
  CheckQuietly(cases_->button(model_.beamCase()));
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
