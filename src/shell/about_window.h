#pragma once
// The About window: program name, version and what it is for.

#include <QWidget>

namespace qrv {

class AboutWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);
};

}  // namespace qrv
