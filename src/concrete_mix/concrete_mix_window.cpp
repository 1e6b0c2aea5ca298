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

// Long gradation texts are cut in their lists; the tip shows them whole.
void ShowWholeInTips(QListWidget* list) {
  for (int i = 0; i < list->count(); ++i) list->item(i)->setToolTip(list->item(i)->text());
}

}  // namespace

ConcreteMixWindow::ConcreteMixWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::ConcreteMix, 8775, 5280, parent),
      model_(context.services, context.state) {
  AddHelpItem();
  QMenu* print = AddMenu("&Print Display", "prt");
  AddMenuItem(
      print, "Fonts", [this] { model_.ChoosePrinterFont(); }, "fnt");
  AddReportItems(print,
                 AddMenuItem(
                     print, "Print", [this] { model_.PrintMixReport(); }, "prtt"),
                 Act(model_, &ConcreteMix::PrintMixReport));

  QWidget* c = client();
  const auto& face = ConcreteMix::Face();
  const auto caption = [&face](std::string_view key) {
    return FaceCaption(FaceRow(face, key).caption);
  };
  const QString sizeCaption = caption("size");
  const QString strengthCaption = caption("strength");
  const QString aggregateCaption = caption("aggregateGradation");
  const QString finesCaption = caption("finesGradation");
  sizeList_ = AddChoiceList("Label1", sizeCaption, {360, 120, 855, 615}, "List1",
                            {360, 720, 855, 1005}, &ConcreteMix::ClickSizeList);
  sizeLabel_ = AddEcho("Label3", sizeCaption, {360, 1800, 855, 255});
  sizeHelpButton_ =
      AddGuideButton(c, "Command3D2", "Help", "Help for Max. Aggregate Size", {480, 2040, 615, 255},
                     [this] { model_.ShowAggregateSizeHelp(true); });
  strengthList_ = AddChoiceList("Label2", strengthCaption, {1320, 120, 1095, 615}, "List2",
                                {1320, 720, 1095, 1005}, &ConcreteMix::ClickStrengthList);
  strengthLabel_ = AddEcho("Label4", strengthCaption, {1320, 1800, 1095, 255});
  strengthHelpButton_ =
      AddGuideButton(c, "Command3D3", "Help", "Help for Selecting Comprissive Strength",
                     {1560, 2040, 615, 255}, [this] { model_.ShowStrengthHelp(true); });
  aggregateGradationList_ =
      AddChoiceList("Label25", aggregateCaption, {2520, 120, 6015, 255}, "List4",
                    {2520, 360, 6015, 615}, &ConcreteMix::ClickAggregateGradationList);
  aggregateGradationLabel_ = AddEcho("Label24", aggregateCaption, {2520, 960, 6015, 255});
  finesGradationList_ =
      AddChoiceList("Label26", finesCaption, {2520, 1200, 6015, 255}, "List5",
                    {2520, 1440, 6015, 615}, &ConcreteMix::ClickFinesGradationList);
  finesGradationLabel_ = AddEcho("Label27", finesCaption, {2520, 2040, 6015, 255});
  reportList_ = AddList(c, "List3", FaceCaption(FaceRow(ConcreteMix::ListFace(), "report").caption),
                        {120, 2520, 6015, 2175}, [this](int p) { model_.ClickReportList(p); });
  reportList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);  // long report lines

  QGroupBox* exposure = MakeNamedPanel(c, "Panel3D1", "Exposure (For Air Entrainment)");
  PlaceAt(exposure, 6240, 2520, 2415, 1215);
  // An option acts when it becomes the selected one.
  const auto& options = ConcreteMix::OptionFace();
  const auto addExposure = [this, exposure, &options](const QString& name, std::string_view key,
                                                      const QRect& twips, Exposure choice) {
    return AddOption(exposure, name, FaceCaption(FaceRow(options, key).caption), twips,
                     [this, choice] { model_.SelectExposure(choice); });
  };
  severe_ = addExposure("Option3D1", "severe", {720, 360, 1215, 255}, Exposure::Severe);
  moderate_ = addExposure("Option3D2", "moderate", {720, 600, 1215, 255}, Exposure::Moderate);
  none_ = addExposure("Option3D3", "none", {720, 840, 900, 255}, Exposure::None);
  AddGuideButton(exposure, "Command3D4", "Help", "Exposure help", {1680, 840, 615, 255},
                 [this] { model_.ShowExposureHelp(); });
  // The caption may take a smaller font than the controls inside.
  for (QWidget* child : exposure->findChildren<QWidget*>()) child->setFont(c->font());
  ShrinkFontToFit(exposure, [exposure](const QFont& f) {
    return QFontMetrics(f).horizontalAdvance(exposure->title()) + 16 <= exposure->width();
  });
  AddButton(c, "Command3D1", "Create Report", {7200, 3840, 1455, 375},
            [this] { return model_.BuildMixReport(); });

  sizeHelpPanel_ =
      MakeHelpPanel("Panel3D2", AggregateSizeHelp(), 2280, 1440, 4695, 2775, "Command3D5", 1920,
                    2400, [this] { model_.ShowAggregateSizeHelp(false); });
  strengthHelpPanel_ = MakeHelpPanel("Panel3D3", StrengthHelp(), 360, 840, 7575, 3015, "Command3D6",
                                     3240, 2520, [this] { model_.ShowStrengthHelp(false); });

  model_.Load();
  Render();
}

QListWidget* ConcreteMixWindow::AddChoiceList(const QString& headingName, const QString& caption,
                                              const QRect& headingTwips, const QString& listName,
                                              const QRect& listTwips,
                                              void (ConcreteMix::*click)(int)) {
  PlaceHeading(client(), headingName, caption, headingTwips.x(), headingTwips.y(),
               headingTwips.width(), headingTwips.height());
  return AddList(client(), listName, caption, listTwips,
                 [this, click](int position) { (model_.*click)(position); });
}

QPushButton* ConcreteMixWindow::AddGuideButton(QWidget* parent, const QString& objectName,
                                               const QString& caption, const QString& description,
                                               const QRect& twips, std::function<void()> action) {
  QPushButton* button = AddButton(parent, objectName, caption, twips, std::move(action));
  button->setAccessibleDescription(description);
  return button;
}

QLabel* ConcreteMixWindow::AddEcho(const QString& objectName, const QString& heading,
                                   const QRect& twips) {
  QLabel* label = MakeLabel(client(), objectName, QString());
  label->setAccessibleDescription(heading);
  PlaceAt(label, twips);
  return label;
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
  AddGuideButton(panel, doneName, "DONE", "Close " + ToQt(help.caption),
                 {doneLeft, doneTop, 615, 255}, std::move(done));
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
  ShowWholeInTips(aggregateGradationList_);
  ShowWholeInTips(finesGradationList_);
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
