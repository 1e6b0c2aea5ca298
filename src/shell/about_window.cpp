#include "shell/about_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/banner.h"

namespace qrv {

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("aboutWindow");
  setWindowTitle("About Quorvane");

  auto* banner = new QLabel(this);
  banner->setObjectName("aboutBanner");
  banner->setPixmap(BannerPixmap());
  banner->setAccessibleName("Quorvane banner");

  auto* name = new QLabel("<b>Quorvane</b>, version 1.0", this);
  name->setObjectName("aboutName");
  auto* description =
      new QLabel("Calculators and reference tables for structural and civil engineers.", this);
  description->setObjectName("aboutDescription");
  description->setWordWrap(true);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("aboutOk");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(banner);
  layout->addWidget(name);
  layout->addWidget(description);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace qrv
