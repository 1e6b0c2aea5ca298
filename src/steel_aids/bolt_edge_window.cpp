#include "steel_aids/bolt_edge_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/qt/twips.h"
#include "common/qt/widgets.h"

namespace qrv {
namespace {

constexpr const char* kDarkRed = "QLabel { color: rgb(128, 0, 0); }";

}  // namespace

BoltEdgeWindow::BoltEdgeWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::BoltEdge, 4860, 4185, parent), model_(context.services) {
  AddHelpItem();
  QWidget* c = client();

  const auto& face = BoltEdge::Face();
  const auto& options = BoltEdge::OptionFace();
  auto* sizePanel = new Panel3D(c, "boltSizePanel", FaceCaption(FaceRow(face, "boltSize").caption));
  PlaceAt(sizePanel, 0, 0, 2175, 3975);
  for (int n = 1; n <= kBoltButtonCount; ++n) {
    const QRect place =
        n == kOverSizeButton ? QRect(360, 2880, 1095, 375) : QRect(600, 360 * n, 975, 375);
    boltButtons_[n - 1] = AddButton(sizePanel, QString("bolt%1").arg(n), ToQt(BoltEdge::Caption(n)),
                                    place, [this, n] { model_.ClickBoltButton(n); });
  }
  prompt_ = MakeLabel(sizePanel, "diameterPrompt", BoltEdge::kDiameterCaption);
  prompt_->setAlignment(Qt::AlignCenter);
  prompt_->setStyleSheet(kDarkRed);
  PlaceAt(prompt_, 120, 3360, 1935, 255);
  diameter_ = MakeTextBox(sizePanel, "diameter", prompt_->text(), prompt_);
  ShowNumberReading(diameter_);
  PlaceAt(diameter_, 360, 3600, 855, 285);

  auto* shearedPanel =
      new Panel3D(c, "shearedPanel", FaceCaption(FaceRow(face, "shearedEdge").caption));
  PlaceAt(shearedPanel, 2520, 120, 2175, 855);
  shearedEdge_ = MakeValueBox(shearedPanel, "shearedEdge", shearedPanel->caption());
  shearedEdge_->setAlignment(Qt::AlignCenter);
  PlaceAt(shearedEdge_, 600, 480, 975, 255);
  auto* rolledPanel =
      new Panel3D(c, "rolledPanel", FaceCaption(FaceRow(face, "rolledEdge").caption));
  PlaceAt(rolledPanel, 2520, 1080, 2175, 1335);
  rolledEdge_ = MakeValueBox(rolledPanel, "rolledEdge", rolledPanel->caption());
  rolledEdge_->setAlignment(Qt::AlignCenter);
  PlaceAt(rolledEdge_, 600, 960, 975, 255);

  auto* anglePanel = new Panel3D(c, "anglePanel", BoltEdge::kAngleEdgeCaption);
  PlaceAt(anglePanel, 2760, 2520, 1695, 975);
  yes_ = AddOption(anglePanel, "yes", FaceCaption(FaceRow(options, "yes").caption),
                   QRect(120, 600, 615, 255), [this] { model_.ClickOption(true); });
  no_ = AddOption(anglePanel, "no", FaceCaption(FaceRow(options, "no").caption),
                  QRect(840, 600, 615, 255), [this] { model_.ClickOption(false); });
  auto* note = MakeLabel(c, "note", "Values are from center of hole to edge of plate.");
  note->setWordWrap(true);
  note->setStyleSheet(kDarkRed);
  PlaceAt(note, 2400, 3720, 2415, 375);

  connect(diameter_, &QLineEdit::textChanged, this, Act(model_, &BoltEdge::DiameterChanged));

  model_.Load();
  Render();
}

void BoltEdgeWindow::Render() {
  for (int n = 1; n <= kBoltButtonCount; ++n) {
    QPushButton* button = boltButtons_[n - 1];
    SetCaptionColour(button, model_.captionColour(n));
    button->setAccessibleDescription(n == model_.currentButton() ? "Selected" : "");
  }
  prompt_->setVisible(model_.diameterEntryVisible());
  diameter_->setVisible(model_.diameterEntryVisible());
  SetTextQuietly(diameter_, model_.diameterText());
  CheckQuietly(model_.yesSelected() ? yes_ : no_);
  ShowResult(shearedEdge_, model_.shearedEdge());
  ShowResult(rolledEdge_, model_.rolledEdge());
}

}  // namespace qrv
