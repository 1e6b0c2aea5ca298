#pragma once
// The frame every tool window shares: caption, fixed client size in twips, a
// menu bar, F1 help at the window's context number, Ctrl+W to close it, Enter
// on the focused button, and its ToolContext.

#include <QEvent>
#include <QList>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "common/face.h"
#include "common/tool_context.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QStyle;

namespace qrv {

class ToolWindow : public QMainWindow {
  Q_OBJECT

 public:
  ToolWindow(ToolContext& context, ToolId id, int clientWidthTwips, int clientHeightTwips,
             QWidget* parent = nullptr);
  // A window that belongs to tool `owner` with a caption and help topic of its
  // own; a client size of 0 x 0 leaves the size to the client's layout.
  ToolWindow(ToolContext& context, ToolId owner, const QString& caption, int helpContext,
             int clientWidthTwips, int clientHeightTwips, QWidget* parent = nullptr);

  ToolId id() const { return id_; }
  int helpContext() const { return helpContext_; }
  // The client area: controls are placed on it in twips.
  QWidget* client() const { return client_; }

  // Opens this window's help topic (what F1 does).
  void ShowHelp();

  // The services this window reaches the platform through.
  Services& services() const { return services_; }

 protected:
  // Shows the model's state in the controls. Every control action made by Act
  // ends with it.
  virtual void Render() {}

  // The action of a control: the model's `modelEvent`, called with the control's
  // arguments (a QString passed on as std::string), then Render. Connect it to
  // a signal, or hand it to a Make... helper. What the event returns (a
  // Refusal, which the model has shown) is not needed here.
  template <class Model, class Result, class... Params>
  auto Act(Model& model, Result (Model::*modelEvent)(Params...)) {
    return [this, &model, modelEvent](ControlArgument<Params>... args) {
      static_cast<void>((model.*modelEvent)(FromControl(args)...));
      Render();
    };
  }
  // Any other action, then Render; it takes what arguments `action` takes.
  template <class Action>
  auto Act(Action action) {
    return Acting<Action>{this, std::move(action)};
  }

  // A caption label and the box it names (its buddy, and its accessible name),
  // placed in twips: a text box that reads its leading number and says how it
  // reads a text that is not wholly a number (ShowNumberReading), or a value
  // box that shows a result.
  QLineEdit* AddLabelledTextBox(QWidget* parent, const QString& boxName, const QString& labelName,
                                const QString& caption, const QRect& labelTwips,
                                const QRect& boxTwips);
  QLabel* AddLabelledValueBox(QWidget* parent, const QString& boxName, const QString& labelName,
                              const QString& caption, const QRect& labelTwips,
                              const QRect& boxTwips);
  // A caption of a model's face (common/face.h) as Qt text.
  static QString FaceCaption(std::string_view caption);

  // The same with the caption of a row of the model's face.
  template <class Model>
  QLabel* AddFaceValueBox(QWidget* parent, const QString& boxName, const QString& labelName,
                          const FaceValue<Model>& row, const QRect& labelTwips,
                          const QRect& boxTwips) {
    return AddLabelledValueBox(parent, boxName, labelName, FaceCaption(row.caption), labelTwips,
                               boxTwips);
  }
  template <class Model>
  QLineEdit* AddFaceTextBox(QWidget* parent, const QString& boxName, const QString& labelName,
                            const FaceValue<Model>& row, const QRect& labelTwips,
                            const QRect& boxTwips) {
    return AddLabelledTextBox(parent, boxName, labelName, FaceCaption(row.caption), labelTwips,
                              boxTwips);
  }

  // A command button placed in twips that runs `action`, then Render, when it
  // is pressed.
  QPushButton* AddButton(QWidget* parent, const QString& objectName, const QString& caption,
                         const QRect& twips, std::function<void()> action);
  // A list placed in twips whose pick (MakeList) runs `onPick`, then Render.
  QListWidget* AddList(QWidget* parent, const QString& objectName, const QString& accessibleName,
                       const QRect& twips, std::function<void(int)> onPick,
                       QLabel* heading = nullptr);

  // An option button placed in twips that runs `action`, then Render, when it
  // is chosen and on every click on it (MakeOption). A narrow option keeps its
  // caption close to the button.
  enum class OptionWidth { Standard, Narrow };
  QRadioButton* AddOption(QWidget* parent, const QString& objectName, const QString& caption,
                          const QRect& twips, std::function<void()> action,
                          OptionWidth width = OptionWidth::Standard);

  // A menu bar entry with drop-down items; an item runs `action`, then Render.
  QMenu* AddMenu(const QString& caption, const QString& objectName = {});
  QAction* AddMenuItem(QMenu* menu, const QString& caption, std::function<void()> action,
                       const QString& objectName = {});
  // A menu bar entry without drop-down items: acts at once when clicked, then
  // renders.
  QAction* AddBarItem(const QString& caption, std::function<void()> action,
                      const QString& objectName = {});
  // "&Help": sends F1 to this window.
  QAction* AddHelpItem();

  // F1 opens the help topic; Enter presses the focused push or tool button.
  void keyPressEvent(QKeyEvent* event) override;

  ToolContext& context_;
  Services& services_;
  ProgramState& state_;

 private:
  // The action Act makes of `action`: callable with whatever `action` is.
  template <class Action>
  struct Acting {
    ToolWindow* window;
    Action action;
    template <class... Args>
    requires std::invocable<const Action&, Args&...>
    void operator()(Args&&... args) const {
      action(args...);
      window->Render();
    }
  };

  // What a control hands over for a model parameter of type T.
  template <class T>
  using ControlArgument =
      std::conditional_t<std::is_same_v<std::remove_cvref_t<T>, std::string>, const QString&, T>;
  static std::string FromControl(const QString& text);
  template <class T>
  static T&& FromControl(T&& value) {
    return std::forward<T>(value);
  }

  // The actions of OnEvent; made before the client, whose making sends this
  // window events.
  struct EventAction {
    QObject* watched;
    QEvent::Type type;
    std::function<void(QEvent*)> action;
  };
  std::vector<EventAction> eventActions_;

  ToolId id_;
  int helpContext_;
  QWidget* client_;

 protected:
  // AddFaceValueBox for a caption with one squared unit, "Bar Area (in²)": the
  // label reads "Bar Area (in   )" with the 2 drawn small and raised in the gap
  // right after "in", and is named as the caption reads, so that no stray "2"
  // reaches a screen reader. Any other caption makes a plain one.
  template <class Model>
  QLabel* AddFaceSquaredValueBox(QWidget* parent, const QString& boxName, const QString& labelName,
                                 const FaceValue<Model>& row, const QRect& labelTwips,
                                 const QRect& boxTwips) {
    return AddSquaredValueBox(parent, boxName, labelName, FaceCaption(row.caption), labelTwips,
                              boxTwips);
  }
  QLabel* AddSquaredValueBox(QWidget* parent, const QString& boxName, const QString& labelName,
                             const QString& caption, const QRect& labelTwips,
                             const QRect& boxTwips);

  // An event that no control's signal gives (the window activated,
  // deactivated or closing, a key released on a control, a control's focus
  // leaving) as an action: `action` runs with the event, then Render,
  // whenever `watched` (this window or a control on it) receives an event of
  // `type`, before `watched` handles it.
  void OnEvent(QObject* watched, QEvent::Type type, std::function<void(QEvent*)> action);
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // A checkable push button placed in twips that acts as an option (AddOption):
  // it runs `action`, then Render, whenever it becomes checked (a click, an
  // assistive tool's Toggle) and on every click while checked; not when it is
  // cleared, nor when CheckQuietly checks it. Its caption is its icon, its
  // accessible name and tip say what it is; a QButtonGroup makes a set of them
  // exclusive.
  QPushButton* AddOptionButton(QWidget* parent, const QString& objectName,
                               const QString& accessibleName, const QRect& twips,
                               std::function<void()> action);
};

// The style of a narrow option (ToolWindow::AddOption): the application's,
// with the caption close to the button.
QStyle* NarrowOptionStyle();

// Enter on a focused push or tool button presses it; returns whether it did
// (for a window's keyPressEvent).
bool PressFocusedButton(QWidget* window, QKeyEvent* event);

// Moves a top-level window about to be shown to where the user last left the
// window called `name` (setting "windows/<name>"), or centres it when there is
// no such place, the setting is nonsense or the place is off every screen.
// The window is fitted to its screen and kept inside it (FitToScreen,
// KeepOnScreen), also once more when it is first shown and its frame is known.
// When the window closes after the user moved it, its place is remembered.
void PlaceWindow(QWidget* window, Services& services, const std::string& name);

// Puts a top-level window about to be shown beside `anchor`, the window it
// belongs to, so that the two can be seen together: on the first side with
// room (right, left, above, below); where no side has room but the two fit
// side by side on the screen, the anchor moves over as far as needed; else on
// the side that hides the least of the anchor. Fitted to the screen first.
void PlaceBeside(QWidget* window, QWidget* anchor);

// A remembered place, "x,y" in pixels; empty for anything else.
std::optional<QPoint> ParseWindowPosition(const std::string& text);

// Whether a window whose frame is `frame` can be reached: enough of its top
// strip (the title bar) lies on one of the screens' available areas.
bool IsWindowReachable(const QRect& frame, const QList<QRect>& screens);

}  // namespace qrv
