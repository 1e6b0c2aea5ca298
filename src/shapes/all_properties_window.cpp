#include "shapes/all_properties_window.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/qt/report_menu.h"
#include "common/qt/widgets.h"
#include "shapes/text_table_model.h"

namespace qrv {

AllPropertiesWindow::AllPropertiesWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::ShapeBrowser, "All Properties", kAllPropertiesHelp, 0, 0, parent),
      model_(context.services, context.state) {
  layout()->setSizeConstraint(QLayout::SetDefaultConstraint);  // resizable
  const auto& face = AllProperties::Face();
  const auto& options = AllProperties::OptionFace();
  auto* column = new QVBoxLayout(client());
  caption_ = MakeLabel(client(), "Shape", QString());
  caption_->setAccessibleDescription(FaceCaption(FaceRow(face, "shape").caption));
  column->addWidget(caption_);

  auto* units = new QHBoxLayout;
  us_ = new QRadioButton(FaceCaption(FaceRow(options, "us").caption), client());
  us_->setObjectName("UnitsUS");
  metric_ = new QRadioButton(FaceCaption(FaceRow(options, "metric").caption), client());
  metric_->setObjectName("UnitsMetric");
  auto* group = new QButtonGroup(this);
  group->addButton(us_);
  group->addButton(metric_);
  units->addWidget(us_);
  units->addWidget(metric_);
  units->addStretch();
  column->addLayout(units);
  connect(us_, &QRadioButton::clicked, this, Act([this] { model_.ChooseSystem(UnitSystem::US); }));
  connect(metric_, &QRadioButton::clicked, this,
          Act([this] { model_.ChooseSystem(UnitSystem::Metric); }));

  table_ = new TextTableModel(this);
  table_->SetHeaders(
      {std::string(AllProperties::kPropertyHeading), std::string(AllProperties::kValueHeading)});
  view_ = MakeTableView(client(), "Properties", "Published properties", table_,
                        [this](const std::string& text) { services_.SetClipboardText(text); });
  column->addWidget(view_, 1);
  status_ = MakeLabel(client(), "Status", QString());
  status_->setAccessibleDescription(FaceCaption(FaceRow(face, "status").caption));
  column->addWidget(status_);

  QMenu* print = AddMenu("&Print", "prt");
  AddReportItems(print,
                 AddMenuItem(
                     print, "Print", [this] { model_.Print(); }, "prtt"),
                 Act(model_, &AllProperties::Print));
  QMenu* edit = AddMenu("&Edit", "edit");
  QAction* copy = AddMenuItem(
      edit, "Copy &All", [this] { model_.Copy(); }, "copyAll");
  copy->setShortcut(QKeySequence("Ctrl+Shift+C"));
  AddHelpItem();
  model_.Load();
  client()->setMinimumSize(460, 560);
  Render();
}

void AllPropertiesWindow::ShowShape(const std::string& dataFolder, const std::string& designation,
                                    bool reread) {
  model_.Show(dataFolder, designation, reread);
  Render();
}

void AllPropertiesWindow::Render() {
  SetText(caption_, Shown(model_, "shape"));
  CheckQuietly(FaceRow(AllProperties::OptionFace(), "us").chosen(model_) ? us_ : metric_);
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> tips, headings;
  for (const AllProperties::Row& row : model_.rows()) {
    rows.push_back({row.heading, row.value});
    tips.push_back(row.meaning);
    headings.push_back(row.heading);
  }
  table_->SetRows(rows);
  table_->SetTips(std::move(tips));
  // Sizing to contents measures every row: only when the headings change.
  if (headings != shownHeadings_) {
    view_->resizeColumnToContents(0);
    shownHeadings_ = std::move(headings);
  }
  SetText(status_, Shown(model_, "status"));
}

}  // namespace qrv
