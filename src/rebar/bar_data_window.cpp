#include "rebar/bar_data_window.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "common/qt/report_menu.h"
#include "common/qt/twips.h"
#include "common/qt/widgets.h"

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

}  // namespace

BarDataWindow::BarDataWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::BarData, 8595, 6165, parent),
      model_(context.services, context.state) {
  QMenu* print = AddMenu("&Print", "prt");
  AddMenuItem(print, "Fonts", [this] { model_.ChooseFonts(); }, "fnt");
  AddReportItems(print, AddMenuItem(print, "Print", [this] { model_.PrintBarReport(); }, "prtt"),
                 [this](ReportOutput how) { model_.PrintBarReport(how); });
  AddHelpItem();

  QWidget* c = client();

  QGroupBox* bar = MakeNamedPanel(c, "barPanel", "Bar");
  PlaceAt(bar, 120, 120, 1215, 3135);
  barList_ = MakeList(bar, "List1", "Bar size", [this](int row) {
    model_.ClickBar(row);
    Render();
  });
  PlaceAt(barList_, 120, 300, 975, 2715);

  // Development length.
  QGroupBox* dev = MakeNamedPanel(c, "developmentPanel", "Bar Development Length");
  PlaceAt(dev, 1320, 120, 7215, 4095);
  title_ = MakeValueBox(dev, "titleBox", "Bar size");
  title_->setStyleSheet("QLabel { background: rgb(192, 255, 255); color: black; "
                        "border: 1px solid #808080; padding-left: 2px; }");
  PlaceAt(title_, 120, 480, 2175, 375);

  QGroupBox* barEnd = MakeNamedPanel(dev, "barEndPanel", "", "Bar end");
  PlaceAt(barEnd, 2400, 120, 1455, 735);
  MakeOption(barEnd, BarOption::StraightBar, "straightBar", "Straight Bar", 105, 1300);
  MakeOption(barEnd, BarOption::HookedBar, "hookedBar", "Hooked Bar", 405, 1300);

  QToolButton* fyButton = MakeStrengthButton(dev, "fyButton", "Fy", false,
                                              "Pick the bar yield strength Fy from a list");
  PlaceAt(fyButton, 3960, 120, 555, 555);
  QToolButton* fcButton = MakeStrengthButton(
      dev, "fcButton", "Fc'", true, "Pick the concrete compressive strength Fc' from a list");
  PlaceAt(fcButton, 4560, 120, 555, 555);

  QLabel* fcLabel = MakeLabel(dev, "fcLabel", "Fc' (psi)");
  PlaceAt(fcLabel, 120, 960, 1050, 285);
  fcText_ = MakeTextBox(dev, "fcText", "Fc' (psi)", fcLabel);
  PlaceAt(fcText_, 1200, 930, 1095, 315);
  QLabel* fyLabel = MakeLabel(dev, "fyLabel", "Fy (psi)");
  PlaceAt(fyLabel, 120, 1320, 1050, 285);
  fyText_ = MakeTextBox(dev, "fyText", "Fy (psi)", fyLabel);
  PlaceAt(fyText_, 1200, 1290, 1095, 315);

  PlaceAt(MakeLabel(dev, "developmentInchesLabel", "Development Length (in)"), 2400, 960, 1890, 285);
  developmentInches_ = MakeValueBox(dev, "developmentInches", "Development Length (in)");
  PlaceAt(developmentInches_, 4290, 930, 855, 315);
  PlaceAt(MakeLabel(dev, "developmentFeetLabel", "Development length (ft)"), 2400, 1320, 1890, 285);
  developmentFeet_ = MakeValueBox(dev, "developmentFeet", "Development length (ft)");
  PlaceAt(developmentFeet_, 4290, 1290, 855, 315);

  QGroupBox* placement = MakeNamedPanel(dev, "placementPanel", "", "Bar placement");
  PlaceAt(placement, 240, 1680, 3840, 2280);
  QGroupBox* position = MakeNamedPanel(placement, "positionPanel", "", "Bar position");
  PlaceAt(position, 120, 120, 1740, 780);
  MakeOption(position, BarOption::TopBars, "topBars", "Top Bars", 150, 1560);
  MakeOption(position, BarOption::OtherBars, "otherBars", "Other", 450, 1560);
  QGroupBox* cover = MakeNamedPanel(placement, "coverPanel", "", "Concrete cover");
  PlaceAt(cover, 1980, 120, 1740, 780);
  MakeOption(cover, BarOption::CoverUnder3, "coverUnder3", "Cover < 3\"", 150, 1560);
  MakeOption(cover, BarOption::CoverOver3, "coverOver3", "Cover > 3\"", 450, 1560);
  QGroupBox* spacing = MakeNamedPanel(placement, "spacingPanel", "", "Bar spacing");
  PlaceAt(spacing, 120, 1020, 1740, 780);
  MakeOption(spacing, BarOption::SpacingUnder6, "spacingUnder6", "Spacing < 6\"", 150, 1560);
  MakeOption(spacing, BarOption::SpacingOver6, "spacingOver6", "Spacing > 6\"", 450, 1560);
  QGroupBox* bundle = MakeNamedPanel(placement, "bundlePanel", "", "Bundling");
  PlaceAt(bundle, 1980, 1020, 1740, 1080);
  MakeOption(bundle, BarOption::NotBundled, "notBundled", "Bars not bundled", 150, 1650);
  MakeOption(bundle, BarOption::Bundle3, "bundle3", "3 Bundle group", 450, 1650);
  MakeOption(bundle, BarOption::Bundle4, "bundle4", "4 Bundle group", 750, 1650);

  QGroupBox* details = MakeNamedPanel(dev, "barDetailsPanel", "BAR DETAILS");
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
    QLabel* label = MakeLabel(details, QString(row.name) + "Label", row.caption);
    if (row.caption != QString(row.description)) label->setAccessibleName(row.description);
    PlaceAt(label, 120, top + 30, 1560, 285);
    *row.box = MakeValueBox(details, row.name, row.description);
    PlaceAt(*row.box, 1740, top, 795, 315);
    top += 360;
  }
  // The exponent of "Bar Area (in   )", raised over the gap.
  QLabel* exponent = MakeLabel(details, "areaExponent", "2");
  QFont small = exponent->font();
  small.setPointSize(6);
  exponent->setFont(small);
  const int gap = QFontMetrics(c->font()).horizontalAdvance("Bar Area (in");
  exponent->setGeometry(TwipsToPixels(120) + gap + 1, TwipsToPixels(1080), 8, 12);

  picker_ = MakeNamedPanel(dev, "pickerPanel", "", "Strength picker");
  picker_->setAutoFillBackground(true);  // shown over the development panel's edge
  PlaceAt(picker_, 5160, 0, 2055, 1935);
  pickerCaption_ = MakeLabel(picker_, "pickerCaption", "");
  pickerCaption_->setWordWrap(true);
  PlaceAt(pickerCaption_, 90, 60, 1875, 420);
  pickerList_ = MakeList(picker_, "pickerList", "Strengths", [this](int row) {
    model_.ClickPickerEntry(row);
    Render();
  });
  PlaceAt(pickerList_, 90, 480, 1875, 1005);
  QPushButton* accept = MakeButton(picker_, "acceptButton", "Accept");
  PlaceAt(accept, 90, 1545, 900, 315);
  QPushButton* cancel = MakeButton(picker_, "cancelButton", "Cancel");
  PlaceAt(cancel, 1065, 1545, 900, 315);

  // Lap splice length.
  QGroupBox* lap = MakeNamedPanel(c, "lapPanel", "Lap Length Data");
  PlaceAt(lap, 120, 4200, 8415, 1815);
  QGroupBox* tie = MakeNamedPanel(lap, "tiePanel", "", "Tie bars");
  PlaceAt(tie, 120, 360, 1380, 855);
  MakeOption(tie, BarOption::TieBars, "tieBars", "Tie Bars", 150, 1230);
  MakeOption(tie, BarOption::NotTieBars, "notTieBars", "Not Tie Bars", 480, 1230);
  QGroupBox* stress = MakeNamedPanel(lap, "stressPanel", "", "Stress area");
  PlaceAt(stress, 1560, 360, 2025, 855);
  for (QRadioButton* button :
       {MakeOption(stress, BarOption::HighStress, "highStress", "Bars in high stress area", 150, 1980),
        MakeOption(stress, BarOption::LowStress, "lowStress", "Bars in low stress area", 480, 1980)}) {
    QFont narrow = c->font();  // the captions are a little wide for their panel
    narrow.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    button->setFont(narrow);
  }
  QGroupBox* fraction = MakeNamedPanel(lap, "fractionPanel", "", "Fraction of bars lapped");
  PlaceAt(fraction, 3600, 360, 4695, 855);
  MakeOption(fraction, BarOption::FractionLess, "fractionLess", "", 150, 4560);
  MakeOption(fraction, BarOption::FractionMore, "fractionMore", "", 480, 4560);

  PlaceAt(MakeLabel(lap, "lapInchesLabel", "Lap Length (in)"), 120, 1350, 1380, 285);
  lapInches_ = MakeValueBox(lap, "lapInches", "Lap Length (in)");
  PlaceAt(lapInches_, 1560, 1320, 900, 315);
  PlaceAt(MakeLabel(lap, "lapFeetLabel", "Lap Length (ft)"), 3600, 1350, 1380, 285);
  lapFeet_ = MakeValueBox(lap, "lapFeet", "Lap Length (ft)");
  PlaceAt(lapFeet_, 5040, 1320, 900, 315);

  connect(fcText_, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_.SetFcText(FromQt(text));
    Render();
  });
  connect(fyText_, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_.SetFyText(FromQt(text));
    Render();
  });
  // The picker takes the focus while it is open and gives it back to the
  // button that opened it.
  for (const auto& [button, open] :
       {std::pair{fyButton, &BarData::OpenFyPicker}, {fcButton, &BarData::OpenFcPicker}}) {
    connect(button, &QToolButton::clicked, this, [this, button = button, open = open] {
      (model_.*open)();
      Render();
      pickerOpener_ = button;
      pickerList_->setFocus();
    });
  }
  for (const auto& [button, close] :
       {std::pair{accept, &BarData::Accept}, {cancel, &BarData::Cancel}}) {
    connect(button, &QPushButton::clicked, this, [this, close = close] {
      (model_.*close)();
      Render();
      if (pickerOpener_) pickerOpener_->setFocus();
    });
  }
  Render();
}

QRadioButton* BarDataWindow::MakeOption(QGroupBox* panel, BarOption option,
                                        const QString& objectName, const QString& caption,
                                        int top, int width) {
  QRadioButton* button = qrv::MakeOption(panel, objectName, caption, [this, option] {
    model_.ClickOption(option);
    Render();
  });
  PlaceAt(button, 30, top, width, 285);
  options_[static_cast<int>(option)] = button;
  return button;
}

void BarDataWindow::Render() {
  const BarDataScreen& s = model_.screen();
  ShowList(barList_, s.barList);
  SetText(title_, s.title);
  SetTextQuietly(fcText_, s.fcText);
  SetTextQuietly(fyText_, s.fyText);
  ShowResult(developmentInches_, s.developmentInches);
  ShowResult(developmentFeet_, s.developmentFeet);
  SetText(weight_, s.weight);
  SetText(diameter_, s.diameter);
  SetText(area_, s.area);
  SetText(perimeter_, s.perimeter);
  ShowResult(lapInches_, s.lapInches);
  ShowResult(lapFeet_, s.lapFeet);
  // Tab enters an option panel at its selected option; arrows move within it.
  for (int i = 0; i < kBarOptionCount; ++i) {
    const QSignalBlocker blocker(options_[i]);
    options_[i]->setChecked(s.options[i]);
    options_[i]->setFocusPolicy(s.options[i] ? Qt::StrongFocus : Qt::ClickFocus);
  }
  options_[static_cast<int>(BarOption::FractionLess)]->setText(ToQt(s.fractionLess));
  options_[static_cast<int>(BarOption::FractionMore)]->setText(ToQt(s.fractionMore));

  picker_->setVisible(s.pickerVisible);
  if (s.pickerVisible) picker_->raise();
  SetText(pickerCaption_, s.pickerCaption);
  if (!s.pickerCaption.empty()) pickerList_->setAccessibleName(ToQt(s.pickerCaption));
  ShowList(pickerList_, s.pickerList);
  for (QListWidget* list : {barList_, pickerList_}) {
    if (list->currentItem()) list->scrollToItem(list->currentItem());
  }
}

}  // namespace qrv
