#include "rebar/aci318_development_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "common/qt/report_menu.h"
#include "common/qt/twips.h"
#include "common/qt/widgets.h"
#include "rebar/bar_data.h"

namespace qrv {
namespace {

using Kind = Aci318Figure::Kind;

constexpr int kFirstBar = 1, kLastBar = 11;

bool IsLength(const Aci318Figure& figure) {
  return figure.kind == Kind::Length || figure.kind == Kind::Feet || figure.kind == Kind::Rounded ||
         figure.kind == Kind::FeetAndInches;
}

// A captioned panel whose options stack downwards.
QGroupBox* MakeOptionPanel(QWidget* parent, const QString& name, const QString& caption) {
  QGroupBox* panel = MakeNamedPanel(parent, name, caption);
  new QVBoxLayout(panel);
  return panel;
}

}  // namespace

Aci318DevelopmentWindow::Aci318DevelopmentWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::BarData, "Development Length, ACI 318-19", kAci318HelpContext, 0,
                 0, parent) {
  setObjectName("aci318Window");
  AddReportMenu(menuBar(),
                [this](ReportOutput how) { model_.PrintReport(services_, state_, how); });
  AddBarItem(
      "&Copy",
      [this] {
        std::string text = "Figure\tValue\tUnit\tClause\n";
        for (const Aci318Figure& figure : Aci318Development::Figures()) {
          text += std::string(figure.caption) + "\t" + model_.Text(figure) + "\t" +
                  std::string(figure.unit) + "\t" + std::string(figure.clause) + "\n";
        }
        services_.SetClipboardText(text);
      },
      "copyFigures");
  AddHelpItem();

  // Resizable, unlike the designed tool windows.
  layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
  auto* columns = new QHBoxLayout(client());
  columns->addWidget(MakeInputs(), 0, Qt::AlignTop);
  auto* results = new QVBoxLayout;
  results->addWidget(MakeFigures("lengthsPanel", "Lengths", true));
  results->addWidget(MakeFigures("factorsPanel", "Factors used", false));
  notes_ = MakeLabel(client(), "notes", "");
  notes_->setWordWrap(true);
  notes_->setAccessibleDescription("Notes");
  notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  notes_->setMinimumHeight(TwipsToPixels(600));
  notes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  results->addWidget(notes_, 1);
  columns->addLayout(results, 1);
  Render();
}

QRadioButton* Aci318DevelopmentWindow::AddChoice(QWidget* panel, std::string_view key,
                                                 std::function<void()> select) {
  const FaceOption<Aci318Development>& face = FaceRow(Aci318Development::OptionFace(), key);
  QRadioButton* option =
      MakeOption(panel, FaceCaption(face.key), FaceCaption(face.caption), Act(std::move(select)));
  panel->layout()->addWidget(option);
  choices_.emplace_back(option, &face);
  return option;
}

QWidget* Aci318DevelopmentWindow::MakeInputs() {
  auto* inputs = new QWidget(client());
  inputs->setObjectName("inputs");
  auto* column = new QVBoxLayout(inputs);
  column->setContentsMargins(0, 0, 0, 0);
  Aci318Development& m = model_;

  auto* boxes = new QGridLayout;
  const auto addBox = [&](int row, const char* name, const QString& caption) {
    QLabel* label = MakeLabel(inputs, QString(name) + "Label", caption);
    QLineEdit* box = MakeTextBox(inputs, name, caption, label);
    boxes->addWidget(label, row, 0);
    boxes->addWidget(box, row, 1);
    return box;
  };
  const auto& face = Aci318Development::Face();
  const QString barSize = FaceCaption(FaceRow(face, "bar").caption);
  QLabel* barLabel = MakeLabel(inputs, "barLabel", barSize);
  bar_ = new QComboBox(inputs);
  bar_->setObjectName("bar");
  bar_->setAccessibleName(barSize);
  barLabel->setBuddy(bar_);
  for (int i = kFirstBar; i <= kLastBar; ++i) bar_->addItem(ToQt(std::string(BarTable(i).name)));
  connect(bar_, &QComboBox::currentIndexChanged, this,
          Act([this](int position) { model_.ChooseBar(position + kFirstBar); }));
  boxes->addWidget(barLabel, 0, 0);
  boxes->addWidget(bar_, 0, 1);
  fy_ = addBox(1, "fy", FaceCaption(FaceRow(face, "fy").caption));
  fc_ = addBox(2, "fc", FaceCaption(FaceRow(face, "fc").caption));
  connect(fy_, &QLineEdit::textChanged, this, Act(model_, &Aci318Development::SetFyText));
  connect(fc_, &QLineEdit::textChanged, this, Act(model_, &Aci318Development::SetFcText));
  column->addLayout(boxes);

  QGroupBox* location = MakeOptionPanel(inputs, "locationPanel", "Bar location (\u03c8t)");
  AddChoice(location, "topBar", [&m] { m.SetTop(true); });
  AddChoice(location, "otherBar", [&m] { m.SetTop(false); });
  column->addWidget(location);

  QGroupBox* coating = MakeOptionPanel(inputs, "coatingPanel", "Coating (\u03c8e)");
  for (const auto& [key, c] : {std::pair{"uncoated", Coating::Uncoated},
                               {"epoxy", Coating::Epoxy},
                               {"epoxySmallCover", Coating::EpoxySmallCover}}) {
    AddChoice(coating, key, [&m, c = c] { m.SetCoating(c); });
  }
  column->addWidget(coating);

  QGroupBox* concrete = MakeOptionPanel(inputs, "concretePanel", "Concrete (\u03bb)");
  AddChoice(concrete, "normalWeight", [&m] { m.SetLightweight(false); });
  AddChoice(concrete, "lightweight", [&m] { m.SetLightweight(true); });
  column->addWidget(concrete);

  const QString cbKtr = FaceCaption(FaceRow(face, "cbKtr").caption);
  QGroupBox* confinement = MakeOptionPanel(inputs, "confinementPanel", cbKtr);
  auto* given = new QWidget(confinement);
  auto* givenRow = new QHBoxLayout(given);
  givenRow->setContentsMargins(0, 0, 0, 0);
  confinement->layout()->addWidget(given);
  AddChoice(given, "confinementGiven", [&m] { m.SetConfinement(Confinement::Given); });
  cbKtr_ = MakeTextBox(given, "cbKtr", cbKtr + ", given");
  connect(cbKtr_, &QLineEdit::textChanged, this, Act(model_, &Aci318Development::SetCbKtrText));
  givenRow->addWidget(cbKtr_, 1);
  for (const auto& [key, c] :
       {std::pair{"confinementStirrups", Confinement::SpacingAndCoverWithStirrups},
        {"confinementWide", Confinement::WideSpacing},
        {"confinementOther", Confinement::OtherCases}}) {
    AddChoice(confinement, key, [&m, c = c] { m.SetConfinement(c); });
  }
  column->addWidget(confinement);

  QGroupBox* confining =
      MakeOptionPanel(inputs, "psiRPanel", "Hook: confining reinforcement (\u03c8r)");
  AddChoice(confining, "hookConfined", [&m] { m.SetHookConfined(true); });
  AddChoice(confining, "hookUnconfined", [&m] { m.SetHookConfined(false); });
  column->addWidget(confining);

  QGroupBox* hookLocation = MakeOptionPanel(inputs, "psiOPanel", "Hook: location (\u03c8o)");
  AddChoice(hookLocation, "hookInCore", [&m] { m.SetHookInCore(true); });
  AddChoice(hookLocation, "hookOther", [&m] { m.SetHookInCore(false); });
  column->addWidget(hookLocation);
  return inputs;
}

// One row per figure: caption, value box, unit, clause.
QWidget* Aci318DevelopmentWindow::MakeFigures(const QString& name, const QString& caption,
                                              bool lengths) {
  QGroupBox* panel = MakeNamedPanel(client(), name, caption);
  auto* grid = new QGridLayout(panel);
  int row = 0;
  for (const Aci318Figure& figure : Aci318Development::Figures()) {
    if (IsLength(figure) != lengths) continue;
    const QString key = ToQt(std::string(figure.key));
    const QString figureCaption = ToQt(std::string(figure.caption));
    const QString unit = ToQt(std::string(figure.unit));
    QLabel* label = MakeLabel(panel, key + "Label", figureCaption);
    QLabel* box = MakeValueBox(panel, key,
                               unit.isEmpty() ? figureCaption : figureCaption + " (" + unit + ")");
    box->setMinimumWidth(TwipsToPixels(1500));
    QLabel* unitLabel = MakeLabel(panel, key + "Unit", unit);
    QLabel* clause = MakeLabel(panel, key + "Clause", ToQt(std::string(figure.clause)));
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(unitLabel, row, 2);
    grid->addWidget(clause, row, 3);
    figures_.emplace(std::string(figure.key), box);
    ++row;
  }
  grid->setColumnStretch(1, 1);
  return panel;
}

void Aci318DevelopmentWindow::CarryOver(int barIndex, const std::string& fyText,
                                        const std::string& fcText) {
  model_.CarryOver(barIndex, fyText, fcText);
  Render();
}

void Aci318DevelopmentWindow::Render() {
  {
    const QSignalBlocker blocker(bar_);
    bar_->setCurrentIndex(model_.bar() - kFirstBar);
  }
  SetTextQuietly(fy_, model_.fyText());
  SetTextQuietly(fc_, model_.fcText());
  SetTextQuietly(cbKtr_, model_.cbKtrText());
  MarkNumberBox(fy_, model_.fyMark());
  MarkNumberBox(fc_, model_.fcMark());
  MarkNumberBox(cbKtr_, model_.cbKtrMark());
  cbKtr_->setEnabled(model_.input().confinement == Confinement::Given);
  for (const auto& [option, face] : choices_) {
    const bool selected = face->chosen(model_);
    if (selected && !option->isChecked()) CheckQuietly(option);
    option->setFocusPolicy(selected ? Qt::StrongFocus : Qt::ClickFocus);
  }
  for (const Aci318Figure& figure : Aci318Development::Figures()) {
    ShowResult(figures_.at(std::string(figure.key)), model_.Text(figure));
  }
  std::string notes = model_.refusal();
  for (const std::string& note : model_.notes()) notes += (notes.empty() ? "" : "\n") + note;
  SetText(notes_, notes);
}

}  // namespace qrv
