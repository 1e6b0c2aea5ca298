#pragma once
// The frame every tool window shares: caption, fixed client size in twips, a
// menu bar, F1 help at the window's context number, Enter on the focused
// button, and its ToolContext.

#include <QList>
#include <QMainWindow>
#include <QRect>
#include <functional>
#include <optional>
#include <string>

#include "common/tool_context.h"

class QMenu;
class QAction;

namespace qrv {

class ToolWindow : public QMainWindow {
  Q_OBJECT

 public:
  ToolWindow(ToolContext& context, ToolId id, int clientWidthTwips, int clientHeightTwips,
             QWidget* parent = nullptr);
  // A window that belongs to tool `owner` with a caption and help topic of its own.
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
  // A menu bar entry with drop-down items.
  QMenu* AddMenu(const QString& caption, const QString& objectName = {});
  QAction* AddMenuItem(QMenu* menu, const QString& caption, std::function<void()> action,
                       const QString& objectName = {});
  // A menu bar entry without drop-down items: acts at once when clicked.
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
  ToolId id_;
  int helpContext_;
  QWidget* client_;
};

// Enter on a focused push or tool button presses it; returns whether it did
// (for a window's keyPressEvent).
bool PressFocusedButton(QWidget* window, QKeyEvent* event);

// Moves a top-level window about to be shown to where the user last left the
// window called `name` (setting "windows/<name>"), or centres it when there is
// no such place, the setting is nonsense or the place is off every screen.
// When the window closes after the user moved it, its place is remembered.
void PlaceWindow(QWidget* window, Services& services, const std::string& name);

// A remembered place, "x,y" in pixels; empty for anything else.
std::optional<QPoint> ParseWindowPosition(const std::string& text);

// Whether a window whose frame is `frame` can be reached: enough of its top
// strip (the title bar) lies on one of the screens' available areas.
bool IsWindowReachable(const QRect& frame, const QList<QRect>& screens);

}  // namespace qrv
