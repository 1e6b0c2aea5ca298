#include "shapes/shape_selection_window.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

#include "common/qt/twips.h"
#include "common/qt/widgets.h"

namespace qrv {

ShapeSelectionWindow::ShapeSelectionWindow(ToolContext& context, const std::string& dataFolder,
                                           bool isSample,
                                           std::function<void(const ShapePick&)> onPick,
                                           QWidget* parent)
    : ToolWindow(context, ToolId::ShapeBrowser, "Select Steel Shapes", kShapeSelectionHelp, 9000,
                 6000, parent),
      model_(dataFolder, isSample),
      onPick_(std::move(onPick)) {
  const auto& face = ShapeSelection::Face();
  const FaceList<ShapeSelection>& results = FaceRow(ShapeSelection::ListFace(), "results");
  QLabel* listLabel = MakeLabel(client(), "ListLabel", "&List:");
  PlaceAt(listLabel, 240, 180, 600, 285);
  listChoice_ = new QComboBox(client());
  listChoice_->setObjectName("ListChoice");
  listChoice_->setAccessibleName("List");
  listLabel->setBuddy(listChoice_);
  for (const ShapeListRef ref : SelectableLists()) listChoice_->addItem(ToQt(ListName(ref)));
  PlaceAt(listChoice_, 840, 135, 2160, 345);
  connect(listChoice_, &QComboBox::currentIndexChanged, this,
          Act(model_, &ShapeSelection::ChooseList));

  QGroupBox* requirements = MakeNamedPanel(client(), "RequirementsPanel", "Requirements");
  PlaceAt(requirements, 120, 600, 3000, 4500);
  PlaceAt(MakeLabel(requirements, "AtLeastHeading", "at least"), 840, 270, 960, 255);
  PlaceAt(MakeLabel(requirements, "AtMostHeading", "at most"), 1920, 270, 960, 255);
  for (int p = 0; p < kMaxProperties; ++p) {
    const int top = 540 + p * 270;
    names_[p] = MakeLabel(requirements, QString("PropertyName%1").arg(p + 1), QString());
    PlaceAt(names_[p], 120, top + 15, 720, 255);
    minimums_[p] = MakeTextBox(requirements, QString("Minimum%1").arg(p + 1), QString(), names_[p]);
    PlaceAt(minimums_[p], 840, top, 960, 270);
    maximums_[p] = MakeTextBox(requirements, QString("Maximum%1").arg(p + 1), QString());
    PlaceAt(maximums_[p], 1920, top, 960, 270);
    connect(minimums_[p], &QLineEdit::textEdited, this,
            Act([this, p](const QString& text) { model_.SetMinimum(p, FromQt(text)); }));
    connect(maximums_[p], &QLineEdit::textEdited, this,
            Act([this, p](const QString& text) { model_.SetMaximum(p, FromQt(text)); }));
  }

  QGroupBox* shapes = MakeNamedPanel(client(), "ResultsPanel", FaceCaption(results.caption));
  PlaceAt(shapes, 3240, 600, 5640, 4500);
  results_ = AddList(shapes, "Results", FaceCaption(results.caption), QRect(120, 300, 5400, 4080),
                     [this](int row) {
                       model_.ClickResult(row);
                       if (const std::optional<ShapePick> pick = model_.Pick(row); pick && onPick_)
                         onPick_(*pick);
                     });
  // Fixed-pitch, so that the columns of the rows line up.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(client()->font().pointSize());
  results_->setFont(fixed);
  // Copy All from the list copies its rows as shown; the Edit menu copies a table.
  CopyAsLines(results_);

  status_ = MakeValueBox(client(), "Status", FaceCaption(FaceRow(face, "status").caption));
  PlaceAt(status_, 120, 5220, 8760, 300);
  source_ = MakeValueBox(client(), "Source", FaceCaption(FaceRow(face, "source").caption));
  PlaceAt(source_, 120, 5580, 8760, 300);

  QMenu* edit = AddMenu("&Edit", "edit");
  AddMenuItem(
      edit, "Copy &Table", [this] { services_.SetClipboardText(model_.TableText()); }, "copyTable");
  AddHelpItem();
  model_.Load();
  Render();
}

void ShapeSelectionWindow::Render() {
  if (listChoice_->currentIndex() != model_.listIndex()) {
    const QSignalBlocker blocker(listChoice_);
    listChoice_->setCurrentIndex(model_.listIndex());
  }
  const std::vector<std::string> names = model_.PropertyNames();
  for (int p = 0; p < kMaxProperties; ++p) {
    const bool used = p < static_cast<int>(names.size());
    names_[p]->setVisible(used);
    minimums_[p]->setVisible(used);
    maximums_[p]->setVisible(used);
    if (!used) continue;
    const QString name = ToQt(names[p]);
    names_[p]->setText(name);
    minimums_[p]->setAccessibleName(name + " at least");
    maximums_[p]->setAccessibleName(name + " at most");
    SetTextQuietly(minimums_[p], model_.minimumText(p));
    SetTextQuietly(maximums_[p], model_.maximumText(p));
    MarkNumberBox(minimums_[p], model_.minimumNote(p));
    MarkNumberBox(maximums_[p], model_.maximumNote(p));
  }
  ShowList(results_, FaceRow(ShapeSelection::ListFace(), "results").list(model_));
  ShowResult(status_, Shown(model_, "status"));
  ShowResult(source_, Shown(model_, "source"));
}

void ShapeSelectionWindow::SetDataFolder(const std::string& dataFolder, bool isSample) {
  model_.SetDataFolder(dataFolder, isSample);
  Render();
}

}  // namespace qrv
