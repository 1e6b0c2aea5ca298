#pragma once
// The main menu: the banner, one button per tool window, "&Help" and "&About";
// F1 opens the help contents as "&Help" does.

#include <QMainWindow>

#include "common/tool_context.h"

namespace qrv {

class WindowRegistry;

class MainMenuWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainMenuWindow(ToolContext& context, WindowRegistry& registry, QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowHelpContents();

  ToolContext& context_;
  WindowRegistry& registry_;
};

}  // namespace qrv
