#pragma once
// Controls shared by the steel design aid windows.

#include <QGroupBox>

namespace qrv {

// A captioned 3-D panel: a group frame whose caption wraps, centred, across
// its top, above the controls it holds. Screen readers see a group named by
// the caption.
class Panel3D : public QGroupBox {
  Q_OBJECT

 public:
  Panel3D(QWidget* parent, const QString& objectName, const QString& caption);

  QString caption() const { return caption_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
};

}  // namespace qrv
