#pragma once
// The Section Builder window: the parts list and the editor of the chosen
// part on the left, the drawing in the middle, the exact figures on the
// right. Every change of the parts can be undone.

#include <QWidget>
#include <optional>
#include <vector>

#include "common/change_count.h"
#include "common/qt/tool_window.h"
#include "section_calc/section_builder_document.h"
#include "section_calc/section_torsion_view.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
class QUndoStack;

namespace qrv {

// The region with its grid, centroid, principal axes and plastic neutral
// axes, scaled to fit, y up.
class SectionDrawing : public QWidget {
 public:
  explicit SectionDrawing(QWidget* parent);
  void Show(const BuiltSection* built) {
    built_ = built;
    update();
  }
  // The shear centre, drawn when known.
  void ShowShearCentre(std::optional<Point2> centre) {
    shearCentre_ = centre;
    update();
  }
  QSize sizeHint() const override { return {420, 420}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const BuiltSection* built_ = nullptr;
  std::optional<Point2> shearCentre_;
};

class SectionBuilderWindow : public ToolWindow {
  Q_OBJECT

 public:
  explicit SectionBuilderWindow(ToolContext& context, QWidget* parent = nullptr);
  ~SectionBuilderWindow() override;

  SectionBuilderDocument& document() { return document_; }
  QUndoStack* undoStack() const { return undo_; }

  // Replaces the parts as one step that can be undone; `select` is the part
  // chosen afterwards.
  void ChangeParts(std::vector<SectionPart> parts, int select, const QString& what);
  // Shows the builder's parts as they stand, with part `select` chosen.
  void ShowParts(int select);

 protected:
  void Render() override;
  void closeEvent(QCloseEvent* event) override;
  // Esc cancels the torsion figures being worked out.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void MakeMenus();
  QWidget* MakePartsSide();
  QWidget* MakeFiguresSide();
  void AddPart(PartKind kind);
  void EditSelected();
  void ShowEditor();
  void ShowRecentFiles();
  int Selected() const;
  void Select(int index);
  void AfterFileChange(bool changed);
  void StartTorsion(std::optional<TorsionJob> job);
  void CancelTorsion();
  void PollTorsion();
  // The torsion figures' part of Render: shown when they changed.
  void RenderTorsion();

  SectionBuilderDocument document_;
  QUndoStack* undo_;
  QListWidget* parts_ = nullptr;
  SectionDrawing* drawing_ = nullptr;
  QTableWidget* figures_ = nullptr;
  QLabel* note_ = nullptr;
  QMenu* recent_ = nullptr;
  // The editor of the chosen part.
  QComboBox* kind_ = nullptr;
  QCheckBox* hole_ = nullptr;
  QCheckBox* mirror_ = nullptr;
  QLineEdit* width_ = nullptr;
  QLineEdit* thickness_ = nullptr;
  QLineEdit* diameter_ = nullptr;
  QLineEdit* x_ = nullptr;
  QLineEdit* y_ = nullptr;
  QLineEdit* angle_ = nullptr;
  QLineEdit* shape_ = nullptr;
  QLineEdit* corners_ = nullptr;
  bool showing_ = false;   // the editor is being filled, not edited
  ShownChanges shown_{0};  // an unchanged builder has nothing to draw
  // J, Cw and the shear centre by finite elements, on a thread of their own.
  SectionTorsionView torsion_;
  TorsionRunner runner_;
  QTableWidget* torsionTable_ = nullptr;
  QProgressBar* torsionProgress_ = nullptr;
  QPushButton* workOut_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QLabel* torsionNote_ = nullptr;
  QTimer* poll_ = nullptr;
  ShownChanges torsionShown_;
};

// Shows the one Section Builder window, making it when there is none.
SectionBuilderWindow* ShowSectionBuilder(ToolContext& context);

// Closes the Section Builder window, asking about unsaved changes; false when
// the user keeps it open.
bool CloseSectionBuilder();

}  // namespace qrv
