#include "concrete_mix/concrete_mix_window.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "common/qt/report_menu.h"
#include "common/qt/twips.h"
#include "common/qt/widgets.h"

namespace qrv {
namespace {

// The largest font, down to 6 points, at which `fits` holds.
template <class Fits>
void ShrinkFontToFit(QWidget* widget, Fits fits) {
  QFont font = widget->font();
  while (!fits(font) && font.pointSize() > 6) {
    font.setPointSize(font.pointSize() - 1);
    widget->setFont(font);
  }
}

// A heading over a list, wrapped inside its place.
QLabel* PlaceHeading(QWidget* parent, const QString& objectName, const QString& text, int left,
                     int top, int width, int height) {
  QLabel* label = MakeLabel(parent, objectName, text);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  PlaceAt(label, left, top, width, height);
  ShrinkFontToFit(label, [label](const QFont&) {
    return label->heightForWidth(label->width()) <= label->height();
  });
  return label;
}

// A label echoing a choice: its text is what a screen reader reads, the
// heading above the list describes it.
QLabel* MakeEcho(QWidget* parent, const QString& objectName, const QString& heading) {
  QLabel* label = MakeLabel(parent, objectName, QString());
  label->setAccessibleDescription(heading);
  return label;
}

// A button that opens or closes a guide: its description says which.
QPushButton* MakeGuideButton(QWidget* parent, const QString& objectName, const QString& caption,
                             const QString& description) {
  QPushButton* button = MakeButton(parent, objectName, caption);
  button->setAccessibleDescription(description);
  return button;
}

}  // namespace

ConcreteMixWindow::ConcreteMixWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::ConcreteMix, 8775, 5280, parent),
      model_(context.services, context.state) {
  AddHelpItem();
  QMenu* print = AddMenu("&Print Display", "prt");
  AddMenuItem(print, "Fonts", [this] { model_.ChoosePrinterFont(); }, "fnt");
  AddReportItems(print, AddMenuItem(print, "Print", [this] { model_.PrintMixReport(); }, "prtt"),
                 [this](ReportOutput how) { model_.PrintMixReport(how); });

  QWidget* c = client();
  const QFont font = c->font();
  // A list whose pick reaches the model's click event.
  const auto makeList = [this, c](const QString& name, const QString& caption,
                                  void (ConcreteMix::*click)(int)) {
    QListWidget* list = MakeList(c, name, caption, [this, click](int row) {
      (model_.*click)(row);
      Render();
    });
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
  };
  const QString sizeCaption = "Max. Aggregate Size (in)";
  const QString strengthCaption = "28 Day Compressive Strength (psi)";
  PlaceHeading(c, "Label1", sizeCaption, 360, 120, 855, 615);
  PlaceAt(sizeList_ = makeList("List1", sizeCaption, &ConcreteMix::ClickSizeList), 360, 720, 855,
          1005);
  PlaceAt(sizeLabel_ = MakeEcho(c, "Label3", sizeCaption), 360, 1800, 855, 255);
  PlaceAt(sizeHelpButton_ =
              MakeGuideButton(c, "Command3D2", "Help", "Help for Max. Aggregate Size"),
          480, 2040, 615, 255);
  PlaceHeading(c, "Label2", strengthCaption, 1320, 120, 1095, 615);
  PlaceAt(strengthList_ = makeList("List2", strengthCaption, &ConcreteMix::ClickStrengthList),
          1320, 720, 1095, 1005);
  PlaceAt(strengthLabel_ = MakeEcho(c, "Label4", strengthCaption), 1320, 1800, 1095, 255);
  PlaceAt(strengthHelpButton_ =
              MakeGuideButton(c, "Command3D3", "Help", "Help for Selecting Comprissive Strength"),
          1560, 2040, 615, 255);
  PlaceHeading(c, "Label25", "Aggregate Gradation", 2520, 120, 6015, 255);
  PlaceAt(aggregateGradationList_ = makeList("List4", "Aggregate Gradation",
                                            &ConcreteMix::ClickAggregateGradationList),
          2520, 360, 6015, 615);
  PlaceAt(aggregateGradationLabel_ = MakeEcho(c, "Label24", "Aggregate Gradation"), 2520, 960,
          6015, 255);
  PlaceHeading(c, "Label26", "Fines Gradation", 2520, 1200, 6015, 255);
  PlaceAt(finesGradationList_ =
              makeList("List5", "Fines Gradation", &ConcreteMix::ClickFinesGradationList),
          2520, 1440, 6015, 615);
  PlaceAt(finesGradationLabel_ = MakeEcho(c, "Label27", "Fines Gradation"), 2520, 2040, 6015,
          255);
  PlaceAt(reportList_ = makeList("List3", "Concrete mix design report",
                                &ConcreteMix::ClickReportList),
          120, 2520, 6015, 2175);
  reportList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  QGroupBox* exposure = MakeNamedPanel(c, "Panel3D1", "Exposure (For Air Entrainment)");
  PlaceAt(exposure, 6240, 2520, 2415, 1215);
  // An option acts when it becomes the selected one.
  const auto makeExposure = [this, exposure](const QString& name, const QString& caption,
                                             Exposure choice) {
    return MakeOption(exposure, name, caption, [this, choice] {
      model_.SelectExposure(choice);
      Render();
    });
  };
  PlaceAt(severe_ = makeExposure("Option3D1", "Severe", Exposure::Severe), 720, 360, 1215, 255);
  PlaceAt(moderate_ = makeExposure("Option3D2", "Moderate", Exposure::Moderate), 720, 600, 1215,
          255);
  PlaceAt(none_ = makeExposure("Option3D3", "None", Exposure::None), 720, 840, 900, 255);
  QPushButton* exposureHelp = MakeGuideButton(exposure, "Command3D4", "Help", "Exposure help");
  PlaceAt(exposureHelp, 1680, 840, 615, 255);
  // The caption may take a smaller font than the controls inside.
  for (QWidget* child : exposure->findChildren<QWidget*>()) child->setFont(font);
  ShrinkFontToFit(exposure, [exposure](const QFont& f) {
    return QFontMetrics(f).horizontalAdvance(exposure->title()) + 16 <= exposure->width();
  });
  QPushButton* create = MakeButton(c, "Command3D1", "Create Report");
  PlaceAt(create, 7200, 3840, 1455, 375);

  sizeHelpPanel_ = MakeHelpPanel("Panel3D2", AggregateSizeHelp(), 2280, 1440, 4695, 2775,
                                 "Command3D5", 1920, 2400, [this] {
                                   model_.ShowAggregateSizeHelp(false);
                                   Render();
                                 });
  strengthHelpPanel_ = MakeHelpPanel("Panel3D3", StrengthHelp(), 360, 840, 7575, 3015,
                                     "Command3D6", 3240, 2520, [this] {
                                       model_.ShowStrengthHelp(false);
                                       Render();
                                     });

  connect(exposureHelp, &QPushButton::clicked, this, [this] { model_.ShowExposureHelp(); });
  connect(create, &QPushButton::clicked, this, [this] {
    model_.BuildMixReport();
    Render();
  });
  connect(sizeHelpButton_, &QPushButton::clicked, this, [this] {
    model_.ShowAggregateSizeHelp(true);
    Render();
  });
  connect(strengthHelpButton_, &QPushButton::clicked, this, [this] {
    model_.ShowStrengthHelp(true);
    Render();
  });

  Render();
  // Long gradation texts are cut in their lists; the tip shows them whole.
  for (QListWidget* list : {aggregateGradationList_, finesGradationList_}) {
    for (int i = 0; i < list->count(); ++i) list->item(i)->setToolTip(list->item(i)->text());
  }
}

QGroupBox* ConcreteMixWindow::MakeHelpPanel(const QString& objectName, const HelpPanelText& help,
                                            int left, int top, int width, int height,
                                            const QString& doneName, int doneLeft, int doneTop,
                                            std::function<void()> done) {
  QGroupBox* panel = MakeNamedPanel(client(), objectName, ToQt(help.caption));
  // A help panel lies over other controls: a light background sets it apart.
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
  palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
  panel->setPalette(palette);
  PlaceAt(panel, left, top, width, height);
  panel->hide();

  const int margin = 120;
  const int inner = width - 2 * margin;
  QLabel* guide = MakeLabel(panel, objectName + "Guide", ToQt(help.guide));
  guide->setWordWrap(true);
  const int guideHeight = guide->heightForWidth(TwipsToPixels(inner)) * kTwipsPerPixel;
  PlaceAt(guide, margin, 300, inner, guideHeight);
  int y = 300 + guideHeight + 60;

  // The guide table is aligned with blanks, so it needs a fixed-pitch font.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPointSize(8);
  const int pitch = QFontMetrics(fixed).lineSpacing() * kTwipsPerPixel;
  // Read aloud, a line of the table is its cells in order, not its blanks.
  const auto addLine = [&](const QString& name, const QString& text, int lines,
                           const std::string& spoken) {
    QLabel* label = MakeLabel(panel, name, text);
    label->setFont(fixed);
    label->setAccessibleName(ToQt(spoken));
    PlaceAt(label, margin, y, inner, pitch * lines);
    y += pitch * lines;
  };
  QStringList headingLines;
  for (const std::string& line : help.table.headingLines) headingLines << ToQt(line);
  addLine(objectName + "Headings", headingLines.join('\n'), headingLines.size(),
          help.table.spokenHeadings);
  for (std::size_t row = 0; row < help.table.rowLines.size(); ++row) {
    addLine(objectName + "Row" + QString::number(row + 1), ToQt(help.table.rowLines[row]), 1,
            help.table.spokenRows[row]);
  }
  if (!help.footnote.empty()) {
    PlaceAt(MakeLabel(panel, objectName + "Footnote", ToQt(help.footnote)), margin, y + 60,
            doneLeft - 2 * margin, 255);
  }
  QPushButton* doneButton = MakeGuideButton(panel, doneName, "DONE", "Close " + ToQt(help.caption));
  PlaceAt(doneButton, doneLeft, doneTop, 615, 255);
  connect(doneButton, &QPushButton::clicked, this, std::move(done));
  return panel;
}

void ConcreteMixWindow::ShowHelpPanel(QGroupBox* panel, bool visible, QPushButton* opener) {
  if (panel->isHidden() != visible) return;
  panel->setVisible(visible);
  if (visible) {
    panel->raise();
    panel->findChild<QPushButton*>()->setFocus();  // DONE
  } else {
    opener->setFocus();
  }
}

void ConcreteMixWindow::Render() {
  ShowList(sizeList_, model_.sizeList());
  ShowList(strengthList_, model_.strengthList());
  ShowList(reportList_, model_.reportList());
  ShowList(aggregateGradationList_, model_.aggregateGradationList());
  ShowList(finesGradationList_, model_.finesGradationList());
  SetText(sizeLabel_, model_.sizeLabel());
  SetText(strengthLabel_, model_.strengthLabel());
  SetText(aggregateGradationLabel_, model_.aggregateGradationLabel());
  SetText(finesGradationLabel_, model_.finesGradationLabel());
  // Checking one option of the panel clears the others.
  const Exposure exposure = model_.exposure();
  CheckQuietly(exposure == Exposure::Severe     ? severe_
               : exposure == Exposure::Moderate ? moderate_
                                                : none_);
  ShowHelpPanel(sizeHelpPanel_, model_.sizeHelpVisible(), sizeHelpButton_);
  ShowHelpPanel(strengthHelpPanel_, model_.strengthHelpVisible(), strengthHelpButton_);
}

}  // namespace qrv
