#include "shell/about_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/version.h"
#include "shell/banner.h"

namespace qrv {

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("aboutWindow");
  setWindowTitle("About Quorvane");

  auto* banner = new QLabel(this);
  banner->setObjectName("aboutBanner");
  banner->setPixmap(BannerPixmap());
  banner->setAccessibleName("Quorvane banner");

  auto* name = new QLabel(QString("<b>Quorvane</b>, version ") + kVersion, this);
  name->setObjectName("aboutName");
  auto* description =
      new QLabel("Calculators and reference tables for structural and civil engineers.", this);
  description->setObjectName("aboutDescription");
  description->setWordWrap(true);
  auto* licence = new QLabel(
      "Quorvane is free software: you may share and change it under the GNU General Public "
      "License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes "
      "with no warranty.",
      this);
  licence->setObjectName("aboutLicence");
  licence->setWordWrap(true);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("aboutOk");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(banner);
  layout->addWidget(name);
  layout->addWidget(description);
  layout->addWidget(licence);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace qrv
