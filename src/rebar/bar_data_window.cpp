#include "rebar/bar_data_window.h"

#include <QFontMetrics>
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

// Every option, in its panel's order, with its top in the panel (twips). The
// fraction options take their captions from the model.
struct OptionPlace {
  const char* panel;
  BarOption option;
  const char* objectName;
  const char* caption;
  int top;
};
using O = BarOption;
const OptionPlace kOptions[] = {
    {"barEndPanel", O::StraightBar, "straightBar", "Straight Bar", 105},
    {"barEndPanel", O::HookedBar, "hookedBar", "Hooked Bar", 405},
    {"positionPanel", O::TopBars, "topBars", "Top Bars", 150},
    {"positionPanel", O::OtherBars, "otherBars", "Other", 450},
    {"coverPanel", O::CoverUnder3, "coverUnder3", "Cover < 3\"", 150},
    {"coverPanel", O::CoverOver3, "coverOver3", "Cover > 3\"", 450},
    {"spacingPanel", O::SpacingUnder6, "spacingUnder6", "Spacing < 6\"", 150},
    {"spacingPanel", O::SpacingOver6, "spacingOver6", "Spacing > 6\"", 450},
    {"bundlePanel", O::NotBundled, "notBundled", "Bars not bundled", 150},
    {"bundlePanel", O::Bundle3, "bundle3", "3 Bundle group", 450},
    {"bundlePanel", O::Bundle4, "bundle4", "4 Bundle group", 750},
    {"tiePanel", O::TieBars, "tieBars", "Tie Bars", 150},
    {"tiePanel", O::NotTieBars, "notTieBars", "Not Tie Bars", 480},
    {"stressPanel", O::HighStress, "highStress", "Bars in high stress area", 150},
    {"stressPanel", O::LowStress, "lowStress", "Bars in low stress area", 480},
    {"fractionPanel", O::FractionLess, "fractionLess", "", 150},
    {"fractionPanel", O::FractionMore, "fractionMore", "", 480},
};

// The caption "Bar Area (in   )": the exponent is drawn small and raised in
// the gap of blanks, right after "in", so that it reads "in²)". Being part of
// the caption, it adds no stray "2" to what a screen reader reads.
class AreaCaption : public QLabel {
 public:
  AreaCaption(QWidget* parent, const QString& objectName, const QString& text)
      : QLabel(text, parent) {
    setObjectName(objectName);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    const QString caption = text();
    const qsizetype gap = caption.indexOf(QStringLiteral("   "));
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetrics metrics(font());
    const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
    const QString head = caption.left(gap);
    p.drawText(QPoint(room.left(), baseline), head);
    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.7);
    const QFontMetrics smallMetrics(small);
    int x = room.left() + metrics.horizontalAdvance(head) + 1;
    p.setFont(small);
    p.drawText(QPoint(x, baseline - metrics.ascent() + smallMetrics.ascent()), QStringLiteral("2"));
    x += smallMetrics.horizontalAdvance(QStringLiteral("2")) + 1;
    p.setFont(font());
    p.drawText(QPoint(x, baseline), caption.mid(gap).trimmed());
  }
};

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
  barList_ = MakeList(bar, "List1", "Bar size", Act(model_, &BarData::ClickBar));
  PlaceAt(barList_, 120, 300, 975, 2715);

  // Development length.
  QGroupBox* dev = MakeNamedPanel(c, "developmentPanel", "Bar Development Length");
  PlaceAt(dev, 1320, 120, 7215, 4095);
  title_ = MakeValueBox(dev, "titleBox", "Bar size");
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
  fcText_ = AddLabelledTextBox(dev, "fcText", "fcLabel", "Fc' (psi)", {120, 960, 1050, 285},
                               {1200, 930, 1095, 315});
  fyText_ = AddLabelledTextBox(dev, "fyText", "fyLabel", "Fy (psi)", {120, 1320, 1050, 285},
                               {1200, 1290, 1095, 315});
  connect(fcText_, &QLineEdit::textChanged, this, Act(model_, &BarData::SetFcText));
  connect(fyText_, &QLineEdit::textChanged, this, Act(model_, &BarData::SetFyText));
  developmentInches_ =
      AddLabelledValueBox(dev, "developmentInches", "developmentInchesLabel",
                          "Development Length (in)", {2400, 960, 1890, 285}, {4290, 930, 855, 315});
  developmentFeet_ =
      AddLabelledValueBox(dev, "developmentFeet", "developmentFeetLabel", "Development length (ft)",
                          {2400, 1320, 1890, 285}, {4290, 1290, 855, 315});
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
  lapInches_ = AddLabelledValueBox(lap, "lapInches", "lapInchesLabel", "Lap Length (in)",
                                   {120, 1350, 1380, 285}, {1560, 1320, 900, 315});
  lapFeet_ = AddLabelledValueBox(lap, "lapFeet", "lapFeetLabel", "Lap Length (ft)",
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
    options_[static_cast<int>(o.option)] =
        AddOption(panel, o.objectName, o.caption, {30, o.top, optionWidth, 285},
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
  const struct {
    const char* name;
    const char* caption;
    const char* description;
    QLabel** box;
  } rows[] = {
      {"weight", "Bar Weight (lbs/ft)", "Bar Weight (lbs/ft)", &weight_},
      {"diameter", "Bar Diameter (in)", "Bar Diameter (in)", &diameter_},
      {"area", "Bar Area (in   )", "Bar Area (in\u00b2)", &area_},
      {"perimeter", "Bar Perimeter (in)", "Bar Perimeter (in)", &perimeter_},
  };
  int top = 360;
  for (const auto& row : rows) {
    const QString labelName = QString(row.name) + "Label";
    const QRect labelPlace(120, top + 30, 1560, 285);
    if (row.caption == QString(row.description)) {
      *row.box = AddLabelledValueBox(details, row.name, labelName, row.caption, labelPlace,
                                     {1740, top, 795, 315});
    } else {
      // A caption that shows its exponent by drawing it is named as it reads.
      auto* caption = new AreaCaption(details, labelName, row.caption);
      caption->setAccessibleName(row.description);
      PlaceAt(caption, labelPlace);
      *row.box = MakeValueBox(details, row.name, row.description);
      PlaceAt(*row.box, 1740, top, 795, 315);
    }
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
  pickerList_ =
      MakeList(picker_, "pickerList", "Strengths", Act(model_, &BarData::ClickPickerEntry));
  PlaceAt(pickerList_, 90, 480, 1875, 1005);
  QPushButton* buttons[2] = {};
  int i = 0;
  for (const auto& [name, caption, left, close] :
       {std::tuple{"acceptButton", "Accept", 90, &BarData::Accept},
        {"cancelButton", "Cancel", 1065, &BarData::Cancel}}) {
    QPushButton* button =
        MakeButton(picker_, name, caption, [this, closePicker = Act(model_, close)] {
          closePicker();
          if (pickerOpener_) pickerOpener_->setFocus();
        });
    PlaceAt(button, left, 1545, 900, 315);
    buttons[i++] = button;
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
