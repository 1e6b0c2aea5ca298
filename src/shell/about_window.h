#pragma once
// The About window: program name, version, what it is for and its licence.

#include <QWidget>

namespace qrv {

class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);
};

}  // namespace qrv
