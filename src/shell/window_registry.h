#pragma once
// The window registry: at most one instance of each window. Opening an open
// window brings it to the front unchanged; a closed window starts afresh.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "common/tool_context.h"

namespace qrv {

class WindowRegistry {
 public:
  using Factory = std::function<QWidget*(ToolContext&)>;

  // Points context.openTool at this registry.
  explicit WindowRegistry(ToolContext& context);

  void SetFactory(ToolId id, Factory factory);

  // Shows the window of `id`, modeless: creates, places (PlaceWindow) and shows it when it
  // is closed, otherwise brings it to the front. Returns the window.
  QWidget* Open(ToolId id);

  // The open window of `id`, or null.
  QWidget* Find(ToolId id) const;

  // Closes the open windows in the fixed closing order, each only if open.
  void CloseAll();

 private:
  ToolContext& context_;
  std::map<ToolId, Factory> factories_;
  std::map<ToolId, QPointer<QWidget>> windows_;
};

// Registers the twelve tool windows and the About window.
void RegisterStandardWindows(WindowRegistry& registry);

}  // namespace qrv
