/*
 * Keeps a factory and a weak pointer to the latest window for each ToolId. Open asks Find first
 * and runs the factory only when no visible window exists; CloseAll uses the same test.
 */
#include "shell/window_registry.h"

#include "common/qt/tool_window.h"
#include "common/tool_names.h"
#include "shell/main_menu_layout.h"

namespace qrv {

WindowRegistry::WindowRegistry(ToolContext& context) : context_(context) {
  // The lambda holds this, so the registry must outlive any use of context_.openTool.
  context_.openTool = [this](ToolId id) { Open(id); };
}

void WindowRegistry::SetFactory(ToolId id, Factory factory) { factories_[id] = std::move(factory); }

QWidget* WindowRegistry::Find(ToolId id) const {
  const auto it = windows_.find(id);
  if (it == windows_.end() || !it->second) return nullptr;
  // A closed window waits for deletion; it no longer counts as open.
  return it->second->isVisible() ? it->second.data() : nullptr;
}

QWidget* WindowRegistry::Open(ToolId id) {
  QWidget* window = Find(id);
  if (!window) {
    const auto factory = factories_.find(id);
    if (factory == factories_.end()) return nullptr;
    window = factory->second(context_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Replaces the pointer to a closed window, which still deletes itself.
    windows_[id] = window;
    PlaceWindow(window, context_.services, std::string(ToolName(id)));
    window->show();
  } else if (window->isMinimized()) {
    // raise() alone would leave a minimized window minimized.
    window->showNormal();
  }
  window->raise();
  window->activateWindow();
  return window;
}

void WindowRegistry::CloseAll() {
  for (ToolId id : kClosingOrder) {
    if (QWidget* window = Find(id)) window->close();
  }
}

}  // namespace qrv
