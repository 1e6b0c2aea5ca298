#include "shell/main_menu_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include "common/qt/tool_window.h"
#include "common/qt/twips.h"
#include "common/qt/widgets.h"
#include "section_calc/section_builder_window.h"
#include "shell/banner.h"
#include "shell/main_menu_layout.h"
#include "shell/window_registry.h"

namespace qrv {

MainMenuWindow::MainMenuWindow(ToolContext& context, WindowRegistry& registry, QWidget* parent)
    : QMainWindow(parent), context_(context), registry_(registry) {
  setObjectName("mainMenu");
  UseDesignedPalette(this);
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
  PlaceAt(banner, 0, 0, 6480, 810);

  UseDialogFont(client);
  for (std::size_t n = 0; n < kTools.size(); ++n) {
    const ToolSettings& tool = kTools[n];
    auto* button = new QPushButton(
        QString::fromUtf8(tool.buttonCaption.data(), tool.buttonCaption.size()), client);
    button->setObjectName(QString("Command3D%1").arg(n + 1));
    PlaceAt(button, tool.buttonLeft, tool.buttonTop, 2415, 375);
    const ToolId id = tool.id;
    connect(button, &QPushButton::clicked, this, [this, id] { registry_.Open(id); });
  }

  // Windows beside the tools' buttons.
  QMenu* tools = menuBar()->addMenu("&Tools");
  tools->setObjectName("tools");
  QAction* builder = tools->addAction("&Section Builder");
  builder->setObjectName("sectionBuilder");
  connect(builder, &QAction::triggered, this, [this] { ShowSectionBuilder(context_); });

  QAction* help = menuBar()->addAction("&Help");
  help->setObjectName("hlp");
  connect(help, &QAction::triggered, this, &MainMenuWindow::ShowHelpContents);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  f1->setContext(Qt::WindowShortcut);
  connect(f1, &QShortcut::activated, this, &MainMenuWindow::ShowHelpContents);
  QAction* about = menuBar()->addAction("&About");
  about->setObjectName("about");
  connect(about, &QAction::triggered, this, [this] { registry_.Open(ToolId::About); });
}

void MainMenuWindow::ShowHelpContents() { context_.services.ShowHelpIndex(kHelpFile); }

void MainMenuWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    ShowHelpContents();
    event->accept();
    return;
  }
  if (!PressFocusedButton(this, event)) QMainWindow::keyPressEvent(event);
}

void MainMenuWindow::closeEvent(QCloseEvent* event) {
  if (!CloseSectionBuilder()) {  // its unsaved changes kept
    event->ignore();
    return;
  }
  registry_.CloseAll();
  context_.services.QuitHelp(kHelpQuitFile);
  event->accept();
}

}  // namespace qrv
