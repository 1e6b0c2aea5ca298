#include "reference/units_conversion_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "common/qt/twips.h"
#include "common/qt/widgets.h"

namespace qrv {
namespace {

// The category options: name, category number and position in the frame.
struct CategoryOption {
  const char* name;
  // The model's number from 1 to 11, which also picks the caption and the slot in categories_.
  int category;
  int left, top, width;
};

// Listed by screen column, not by number. Rows are 240 apart, and numbers 10 and 11 share the last
// row: 1080 + 675 = 1755, just left of 1800. The table has to cover 1 to 11 without a gap, or a
// slot in categories_ stays null.
constexpr CategoryOption kCategoryOptions[] = {
    {"Option3D1", 1, 120, 240, 960},     {"Option3D2", 2, 120, 480, 960},
    {"Option3D3", 3, 120, 720, 960},     {"Option3D7", 7, 120, 960, 960},
    {"Option3D9", 9, 120, 1200, 960},    {"Option3D4", 4, 1080, 240, 1455},
    {"Option3D5", 5, 1080, 480, 1455},   {"Option3D6", 6, 1080, 720, 1455},
    {"Option3D8", 8, 1080, 960, 1455},   {"Option3D10", 10, 1080, 1200, 675},
    {"Option3D11", 11, 1800, 1200, 795},
};

}  // namespace

UnitsConversionWindow::UnitsConversionWindow(ToolContext& context, QWidget* parent)
    : ToolWindow(context, ToolId::UnitsConversion, 7260, 4215, parent),
      model_(context.services),
      printList_(model_.printList()) {
  QWidget* w = client();

  auto* panel = MakeNamedPanel(w, "Panel3D1", "UNITS CONVERSION");
  auto* frame = MakeNamedPanel(panel, "Frame3D1", "Category");
  for (const CategoryOption& o : kCategoryOptions) {
    const int category = o.category;
    categories_[category - 1] = AddOption(
        frame, o.name, ToQt(CategoryCaption(category)), QRect(o.left, o.top, o.width, 255),
        [this, category] { model_.ClickCategory(category); }, OptionWidth::Narrow);
  }
  const auto& face = UnitsConversion::Face();
  const auto& lists = UnitsConversion::ListFace();
  const QString from = FaceCaption(FaceRow(lists, "fromList").caption);
  const QString to = FaceCaption(FaceRow(lists, "toList").caption);
  auto* fromHeading = MakeLabel(panel, "Label1", from);
  fromList_ = AddList(
      panel, "List1", from, QRect(240, 2040, 1215, 1005),
      [this](int p) { return model_.ClickFromList(p); }, fromHeading);
  auto* toHeading = MakeLabel(panel, "Label2", to);
  toList_ = AddList(
      panel, "List2", to, QRect(1680, 2040, 1215, 1005),
      [this](int p) { return model_.ClickToList(p); }, toHeading);
  fromLabel_ = MakeLabel(panel, "Label3", "");
  fromLabel_->setAccessibleDescription(FaceCaption(FaceRow(face, "from").caption));
  toLabel_ = MakeLabel(panel, "Label4", "");
  toLabel_->setAccessibleDescription(FaceCaption(FaceRow(face, "to").caption));
  value_ = MakeTextBox(panel, "Text1", FaceCaption(FaceRow(face, "value").caption));
  ShowNumberReading(value_);
  result_ = MakeValueBox(panel, "Label5", FaceCaption(FaceRow(face, "result").caption));
  printList_.MakeList(w, "Label6", "List3");
  AddButton(w, "Command3D1", PrintListView::kAddCaption, QRect(3600, 2880, 1335, 375),
            [this] { model_.AddToPrintList(); });
  printList_.clear = AddButton(w, "Command3D2", PrintListView::kClearCaption,
                               QRect(5520, 2880, 1335, 375), [this] { model_.ClearPrintList(); });

  PlaceAt(panel, 120, 120, 3255, 3975);
  PlaceAt(frame, 240, 240, 2655, 1455);
  PlaceAt(fromHeading, 240, 1800, 1215, 255);
  PlaceAt(toHeading, 1680, 1800, 1215, 255);
  PlaceAt(fromLabel_, 240, 3120, 1215, 255);
  PlaceAt(toLabel_, 1680, 3120, 1215, 255);
  PlaceAt(value_, 120, 3480, 1335, 285);
  PlaceAt(result_, 1680, 3480, 1335, 255);
  PlaceAt(printList_.heading, 3480, 840, 3615, 255);
  PlaceAt(printList_.list, 3480, 1080, 3615, 1590);
  printList_.AddReportMenu(menuBar(), services_, state_.printerFont, ToolId::UnitsConversion);
  AddHelpItem();

  connect(value_, &QLineEdit::textChanged, this, Act(model_, &UnitsConversion::ChangeValueText));
  model_.Load();
  Render();
}

void UnitsConversionWindow::Render() {
  // Relies on the category being 1 to 11; Load sets 1 and the options pass only numbers from the
  // table.
  CheckQuietly(categories_[model_.unitCategory() - 1]);
  ShowList(fromList_, model_.fromList());
  ShowList(toList_, model_.toList());
  SetText(fromLabel_, model_.fromLabel());
  SetText(toLabel_, model_.toLabel());
  SetTextQuietly(value_, model_.valueText());
  ShowResult(result_, model_.resultText());
  printList_.Show();
}

}  // namespace qrv
