#pragma once
// "Development Length, ACI 318-19": the lengths of the current code beside the
// bar data window's classic ones, opened from its menu. Every factor is an
// option or a box; the figures come from the model's table of figures.

#include <QString>
#include <map>
#include <string>
#include <vector>

#include "common/qt/tool_window.h"
#include "rebar/aci318_development.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qrv {

inline constexpr int kAci318HelpContext = 910;

class Aci318DevelopmentWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit Aci318DevelopmentWindow(ToolContext& context, QWidget* parent = nullptr);

  // Takes the bar data window's bar (its list position), Fy and Fc' texts.
  void CarryOver(int barIndex, const std::string& fyText, const std::string& fcText);

  const Aci318Development& model() const { return model_; }

 private:
  // The option `key` of the model's option face, on `panel`, that runs
  // `select` when chosen.
  QRadioButton* AddChoice(QWidget* panel, std::string_view key, std::function<void()> select);
  QWidget* MakeInputs();
  QWidget* MakeFigures(const QString& name, const QString& caption, bool lengths);
  void Render() override;

  Aci318Development model_;
  QComboBox* bar_;
  QLineEdit* fy_;
  QLineEdit* fc_;
  QLineEdit* cbKtr_;
  QLabel* notes_;
  std::vector<std::pair<QRadioButton*, const FaceOption<Aci318Development>*>> choices_;
  std::map<std::string, QLabel*, std::less<>> figures_;  // value boxes by figure key
};

}  // namespace qrv
