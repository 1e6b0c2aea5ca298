#pragma once

#include <QPointer>
#include <array>

#include "common/qt/tool_window.h"
#include "rebar/bar_data.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QToolButton;
class QWidget;

namespace qrv {

class Aci318DevelopmentWindow;

// "BAR DATA BASES": bar details, development length and lap splice length of
// a reinforcing bar, recomputed on every change, and the bar report.
class BarDataWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit BarDataWindow(ToolContext& context, QWidget* parent = nullptr);

 private:
  // An uncaptioned panel of options, in twips, with its options, each
  // `optionWidth` twips wide.
  void AddOptionPanel(QWidget* parent, const QString& objectName, const QString& accessibleName,
                      const QRect& twips, int optionWidth);
  // A picture button (Fy, Fc') that runs `open` and puts the focus in the picker.
  void AddStrengthButton(QWidget* panel, const QString& objectName, const QString& letters,
                         bool concrete, const QString& description, int left,
                         void (BarData::*open)());
  void AddBarDetails(QWidget* panel);  // "BAR DETAILS"
  void AddStrengthPicker(QWidget* panel);
  void Render() override;
  // Opens "Development Length, ACI 318-19" with this window's bar, Fy and Fc'.
  void ShowAci318();

  BarData model_;
  QPointer<Aci318DevelopmentWindow> aci318_;
  QListWidget* barList_;
  QLabel* title_;
  QLineEdit* fcText_;
  QLineEdit* fyText_;
  QLabel* developmentInches_;
  QLabel* developmentFeet_;
  QLabel* weight_;
  QLabel* diameter_;
  QLabel* area_;
  QLabel* perimeter_;
  QLabel* lapInches_;
  QLabel* lapFeet_;
  QGroupBox* picker_;
  QLabel* pickerCaption_;
  QListWidget* pickerList_;
  QToolButton* pickerOpener_ = nullptr;  // the strength button that opened the picker
  std::array<QRadioButton*, kBarOptionCount> options_{};
};

}  // namespace qrv
