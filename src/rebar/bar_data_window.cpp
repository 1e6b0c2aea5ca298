#include "rebar/bar_data_window.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <tuple>

#include "common/qt/report_menu.h"
#include "common/qt/twips.h"
#include "common/qt/widgets.h"
#include "rebar/aci318_development_window.h"

namespace qrv {
namespace {

// The pictures of the two strength buttons: the letters over a ribbed bar
// (Fy) or over a concrete block (Fc').
QPixmap StrengthPicture(const QString& letters, bool concrete) {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font("MS Sans Serif");
  font.setStyleHint(QFont::SansSerif);
  font.setBold(true);
  font.setPixelSize(12);
  p.setFont(font);
  p.setPen(QColor(0, 0, 128));
  p.drawText(QRect(0, 0, 32, 15), Qt::AlignCenter, letters);
  if (concrete) {
    p.setPen(QColor(80, 80, 80));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(3, 17, 26, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 110, 110));
    for (const QPoint& stone : {QPoint(7, 21), QPoint(14, 26), QPoint(20, 20), QPoint(25, 26),
                                QPoint(10, 27), QPoint(17, 22)}) {
      p.drawEllipse(stone, 1, 1);
    }
  } else {
    p.setPen(QColor(60, 40, 30));
    p.setBrush(QColor(150, 90, 60));
    p.drawRoundedRect(2, 20, 28, 7, 3, 3);
    for (int x = 6; x < 29; x += 4) p.drawLine(x, 19, x - 2, 28);
  }
  return picture;
}

// A square picture button that opens the strength picker.
QToolButton* MakeStrengthButton(QWidget* parent, const QString& objectName, const QString& letters,
                                bool concrete, const QString& description) {
  auto* button = new QToolButton(parent);
  button->setObjectName(objectName);
  button->setAccessibleName(letters);
  button->setAccessibleDescription(description);
  button->setToolTip(description);
  button->setIcon(StrengthPicture(letters, concrete));
  button->setIconSize(QSize(32, 32));
  return button;
}

// The option panels of the placement and lap parts (AddOptionPanel).
struct OptionPanelPlace {
  const char* objectName;
  const char* accessibleName;
  QRect twips;
  int optionWidth;
};
const OptionPanelPlace kPlacementPanels[] = {
    {"positionPanel", "Bar position", {120, 120, 1740, 780}, 1560},
    {"coverPanel", "Concrete cover", {1980, 120, 1740, 780}, 1560},
    {"spacingPanel", "Bar spacing", {120, 1020, 1740, 780}, 1560},
    {"bundlePanel", "Bundling", {1980, 1020, 1740, 1080}, 1650},
};
const OptionPanelPlace kLapPanels[] = {
    {"tiePanel", "Tie bars", {120, 360, 1380, 855}, 1230},
    {"stressPanel", "Stress area", {1560, 360, 2025, 855}, 1980},
    {"fractionPanel", "Fraction of bars lapped", {3600, 360, 4695, 855}, 4560},
};

// Every option, in its panel's order, with its top in the panel (twips); its
// name (the key) and caption come from the model's option face. The fraction
// options take their captions from the model as it changes them.
struct OptionPlace {
  const char* panel;
  BarOption option;
  int top;
};
using O = BarOption;
const OptionPlace kOptions[] = {
    {"barEndPanel", O::StraightBar, 105},    {"barEndPanel", O::HookedBar, 405},
    {"positionPanel", O::TopBars, 150},      {"positionPanel", O::OtherBars, 450},
    {"coverPanel", O::CoverUnder3, 150},     {"coverPanel", O::CoverOver3, 450},
    {"spacingPanel", O::SpacingUnder6, 150}, {"spacingPanel", O::SpacingOver6, 450},
    {"bundlePanel", O::NotBundled, 150},     {"bundlePanel", O::Bundle3, 450},
    {"bundlePanel", O::Bundle4, 750},        {"tiePanel", O::TieBars, 150},
    {"tiePanel", O::NotTieBars, 480},        {"stressPanel", O::HighStress, 150},
    {"stressPanel", O::LowStress, 480},      {"fractionPanel", O::FractionLess, 150},
    {"fractionPanel", O::FractionMore, 480},
};

// The place of a bar details row (AddBarDetails) by its face key, top to bottom.
constexpr const char* kDetailRows[] = {"weight", "diameter", "area", "perimeter"};

// The picker's keys: Return or Enter in its list accepts the entry, Escape
// anywhere in the picker cancels, as its two buttons do.
class PickerKeys : public QObject {
 public:
  PickerKeys(QObject* parent, QPushButton* accept, QPushButton* cancel)
      : QObject(parent), accept_(accept), cancel_(cancel) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && qobject_cast<QListWidget*>(watched)) {
      if (!key->isAutoRepeat()) accept_->click();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      cancel_->click();
      return true;
    }
    return false;
  }

 private:
  QPushButton* accept_;
  QPushButton* cancel_;
};

}  // namespace

BarDataWindow::BarDataWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::BarData, 8595, 6165, parent),
      model_(context.services, context.state) {
  QMenu* print = AddMenu("&Print", "prt");
  AddMenuItem(print, "Fonts", Act(model_, &BarData::ChoosePrinterFont), "fnt");
  AddReportItems(print,
                 AddMenuItem(print, "Print", Act([this] { model_.PrintBarReport(); }), "prtt"),
                 Act(model_, &BarData::PrintBarReport));
  AddHelpItem();
  AddBarItem(
      "&ACI 318-19", [this] { ShowAci318(); }, "aci318");

  QWidget* c = client();

  QGroupBox* bar = MakeNamedPanel(c, "barPanel", "Bar");
  PlaceAt(bar, 120, 120, 1215, 3135);
  const auto& face = BarData::Face();
  barList_ = AddList(bar, "List1", FaceCaption(kBarSizeCaption), {120, 300, 975, 2715},
                     [this](int position) { model_.ClickBar(position); });

  // Development length.
  QGroupBox* dev = MakeNamedPanel(c, "developmentPanel", "Bar Development Length");
  PlaceAt(dev, 1320, 120, 7215, 4095);
  title_ = MakeValueBox(dev, "titleBox", FaceCaption(FaceRow(face, "title").caption));
  title_->setStyleSheet(
      "QLabel { background: rgb(192, 255, 255); color: black; "
      "border: 1px solid #808080; padding-left: 2px; }");
  PlaceAt(title_, 120, 480, 2175, 375);
  AddOptionPanel(dev, "barEndPanel", "Bar end", {2400, 120, 1455, 735}, 1300);
  AddStrengthButton(dev, "fyButton", "Fy", false, "Pick the bar yield strength Fy from a list",
                    3960, &BarData::OpenFyPicker);
  AddStrengthButton(dev, "fcButton", "Fc'", true,
                    "Pick the concrete compressive strength Fc' from a list", 4560,
                    &BarData::OpenFcPicker);
  fcText_ = AddFaceTextBox(dev, "fcText", "fcLabel", FaceRow(face, "fc"), {120, 960, 1050, 285},
                           {1200, 930, 1095, 315});
  fyText_ = AddFaceTextBox(dev, "fyText", "fyLabel", FaceRow(face, "fy"), {120, 1320, 1050, 285},
                           {1200, 1290, 1095, 315});
  connect(fcText_, &QLineEdit::textChanged, this, Act(model_, &BarData::SetFcText));
  connect(fyText_, &QLineEdit::textChanged, this, Act(model_, &BarData::SetFyText));
  developmentInches_ = AddFaceValueBox(dev, "developmentInches", "developmentInchesLabel",
                                       FaceRow(face, "developmentInches"), {2400, 960, 1890, 285},
                                       {4290, 930, 855, 315});
  developmentFeet_ = AddFaceValueBox(dev, "developmentFeet", "developmentFeetLabel",
                                     FaceRow(face, "developmentFeet"), {2400, 1320, 1890, 285},
                                     {4290, 1290, 855, 315});
  QGroupBox* placement = MakeNamedPanel(dev, "placementPanel", "", "Bar placement");
  PlaceAt(placement, 240, 1680, 3840, 2280);
  for (const OptionPanelPlace& p : kPlacementPanels) {
    AddOptionPanel(placement, p.objectName, p.accessibleName, p.twips, p.optionWidth);
  }
  AddBarDetails(dev);
  AddStrengthPicker(dev);

  // Lap splice length.
  QGroupBox* lap = MakeNamedPanel(c, "lapPanel", "Lap Length Data");
  PlaceAt(lap, 120, 4200, 8415, 1815);
  for (const OptionPanelPlace& p : kLapPanels) {
    AddOptionPanel(lap, p.objectName, p.accessibleName, p.twips, p.optionWidth);
  }
  for (BarOption option : {O::HighStress, O::LowStress}) {
    QFont narrow = c->font();  // the captions are a little wide for their panel
    narrow.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    options_[static_cast<int>(option)]->setFont(narrow);
  }
  lapInches_ = AddFaceValueBox(lap, "lapInches", "lapInchesLabel", FaceRow(face, "lapInches"),
                               {120, 1350, 1380, 285}, {1560, 1320, 900, 315});
  lapFeet_ = AddFaceValueBox(lap, "lapFeet", "lapFeetLabel", FaceRow(face, "lapFeet"),
                             {3600, 1350, 1380, 285}, {5040, 1320, 900, 315});

  model_.Load();
  Render();
}

void BarDataWindow::AddOptionPanel(QWidget* parent, const QString& objectName,
                                   const QString& accessibleName, const QRect& twips,
                                   int optionWidth) {
  QGroupBox* panel = MakeNamedPanel(parent, objectName, "", accessibleName);
  PlaceAt(panel, twips);
  for (const OptionPlace& o : kOptions) {
    if (objectName != o.panel) continue;
    const FaceOption<BarData>& face = BarData::Option(o.option);
    options_[static_cast<int>(o.option)] = AddOption(
        panel, FaceCaption(face.key), FaceCaption(face.caption), {30, o.top, optionWidth, 285},
        [this, option = o.option] { model_.ClickOption(option); });
  }
}

// The picker takes the focus while it is open and gives it back to the button
// that opened it.
void BarDataWindow::AddStrengthButton(QWidget* panel, const QString& objectName,
                                      const QString& letters, bool concrete,
                                      const QString& description, int left,
                                      void (BarData::*open)()) {
  QToolButton* button = MakeStrengthButton(panel, objectName, letters, concrete, description);
  PlaceAt(button, left, 120, 555, 555);
  connect(button, &QToolButton::clicked, this, [this, button, openPicker = Act(model_, open)] {
    openPicker();
    pickerOpener_ = button;
    pickerList_->setFocus();
  });
}

void BarDataWindow::AddBarDetails(QWidget* panel) {
  QGroupBox* details = MakeNamedPanel(panel, "barDetailsPanel", "BAR DETAILS");
  PlaceAt(details, 4200, 2040, 2655, 1815);
  QLabel** boxes[] = {&weight_, &diameter_, &area_, &perimeter_};
  int top = 360;
  for (std::size_t i = 0; i < std::size(kDetailRows); ++i) {
    const FaceValue<BarData>& row = FaceRow(BarData::Face(), kDetailRows[i]);
    const QString name = FaceCaption(row.key);
    *boxes[i] = AddFaceSquaredValueBox(details, name, name + "Label", row,
                                       {120, top + 30, 1560, 285}, {1740, top, 795, 315});
    top += 360;
  }
}

void BarDataWindow::AddStrengthPicker(QWidget* panel) {
  picker_ = MakeNamedPanel(panel, "pickerPanel", "", "Strength picker");
  picker_->setAutoFillBackground(true);  // shown over the development panel's edge
  PlaceAt(picker_, 5160, 0, 2055, 1935);
  pickerCaption_ = MakeLabel(picker_, "pickerCaption", "");
  pickerCaption_->setWordWrap(true);
  PlaceAt(pickerCaption_, 90, 60, 1875, 420);
  pickerList_ = AddList(picker_, "pickerList", "Strengths", {90, 480, 1875, 1005},
                        [this](int position) { model_.ClickPickerEntry(position); });
  QPushButton* buttons[2] = {};
  int i = 0;
  for (const auto& [name, caption, left, close] :
       {std::tuple{"acceptButton", "Accept", 90, &BarData::Accept},
        {"cancelButton", "Cancel", 1065, &BarData::Cancel}}) {
    buttons[i++] =
        AddButton(picker_, name, caption, {left, 1545, 900, 315}, [this, closePicker = close] {
          (model_.*closePicker)();
          if (pickerOpener_) pickerOpener_->setFocus();
        });
  }
  auto* keys = new PickerKeys(picker_, buttons[0], buttons[1]);
  for (QWidget* control : {static_cast<QWidget*>(pickerList_), static_cast<QWidget*>(buttons[0]),
                           static_cast<QWidget*>(buttons[1])}) {
    control->installEventFilter(keys);
  }
}

void BarDataWindow::ShowAci318() {
  if (!aci318_) {
    aci318_ = new Aci318DevelopmentWindow(context_, this);
    PlaceWindow(aci318_, services_, "aci318");
  }
  aci318_->CarryOver(model_.barList().selected, model_.fyText(), model_.fcText());
  aci318_->show();
  aci318_->raise();
  aci318_->activateWindow();
}

void BarDataWindow::Render() {
  ShowList(barList_, model_.barList());
  SetText(title_, model_.title());
  SetTextQuietly(fcText_, model_.fcText());
  SetTextQuietly(fyText_, model_.fyText());
  ShowResult(developmentInches_, model_.developmentInchesText());
  ShowResult(developmentFeet_, model_.developmentFeetText());
  SetText(weight_, model_.weightText());
  SetText(diameter_, model_.diameterText());
  SetText(area_, model_.areaText());
  SetText(perimeter_, model_.perimeterText());
  ShowResult(lapInches_, model_.lapInchesText());
  ShowResult(lapFeet_, model_.lapFeetText());
  // Tab enters an option panel at its selected option; arrows move within it.
  for (int i = 0; i < kBarOptionCount; ++i) {
    const bool selected = model_.IsSelected(static_cast<BarOption>(i));
    const QSignalBlocker blocker(options_[i]);
    options_[i]->setChecked(selected);
    options_[i]->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
  }
  options_[static_cast<int>(BarOption::FractionLess)]->setText(ToQt(model_.fractionLessCaption()));
  options_[static_cast<int>(BarOption::FractionMore)]->setText(ToQt(model_.fractionMoreCaption()));

  const bool pickerVisible = model_.pickerVisible();
  picker_->setVisible(pickerVisible);
  if (pickerVisible) picker_->raise();
  SetText(pickerCaption_, model_.pickerCaption());
  if (!model_.pickerCaption().empty()) pickerList_->setAccessibleName(ToQt(model_.pickerCaption()));
  ShowList(pickerList_, model_.pickerList());
  for (QListWidget* list : {barList_, pickerList_}) {
    if (list->currentItem()) list->scrollToItem(list->currentItem());
  }
}

}  // namespace qrv
