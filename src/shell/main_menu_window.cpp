#include "shell/main_menu_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

#include "common/tool_window.h"
#include "common/twips.h"
#include "common/widgets.h"
#include "shell/banner.h"
#include "shell/window_registry.h"

namespace qrv {

MainMenuWindow::MainMenuWindow(ToolContext& context, WindowRegistry& registry, QWidget* parent)
    : QMainWindow(parent), context_(context), registry_(registry) {
  setObjectName("mainMenu");
  setWindowTitle("Main Menu - Quorvane");

  auto* client = new QWidget(this);
  client->setObjectName("client");
  client->setFixedSize(TwipsSize(6510, 3495));
  client->setAutoFillBackground(true);
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, QColor(192, 192, 192));
  client->setPalette(palette);
  setCentralWidget(client);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  auto* banner = new QLabel(client);
  banner->setObjectName("banner");
  banner->setAccessibleName("Quorvane banner");
  banner->setPixmap(BannerPixmap());
  placeAt(banner, 0, 0, 6480, 810);

  UseDialogFont(client);
  int n = 0;
  for (const ToolSettings& tool : kTools) {
    auto* button = new QPushButton(QString::fromUtf8(tool.buttonCaption.data(),
                                                     tool.buttonCaption.size()), client);
    button->setObjectName(QString("Command3D%1").arg(++n));
    placeAt(button, tool.buttonLeft, tool.buttonTop, 2415, 375);
    const ToolId id = tool.id;
    connect(button, &QPushButton::clicked, this, [this, id] { registry_.Open(id); });
  }

  QAction* help = menuBar()->addAction("&Help");
  help->setObjectName("hlp");
  connect(help, &QAction::triggered, this, [this] { context_.services.ShowHelpIndex(kHelpFile); });
  QAction* about = menuBar()->addAction("&About");
  about->setObjectName("about");
  connect(about, &QAction::triggered, this, [this] { registry_.Open(ToolId::About); });
}

void MainMenuWindow::keyPressEvent(QKeyEvent* event) {
  if (!PressFocusedButton(this, event)) QMainWindow::keyPressEvent(event);
}

void MainMenuWindow::closeEvent(QCloseEvent* event) {
  registry_.CloseAll();
  context_.services.QuitHelp(kHelpQuitFile);
  event->accept();
}

}  // namespace qrv
