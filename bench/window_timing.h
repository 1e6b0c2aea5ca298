#pragma once
// Timing windows in benchmarks: one offscreen application for the run, and a
// wait that processes pending events until what they asked for - layout and
// painting - is done, so that a timed region ends when the user would see it.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <set>
#include <vector>

#include "common/qt/widgets.h"

namespace qrv::bench {

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* application = new QApplication(argc, argv);
    InstallAccessibility();
    return application;
  }();
  return *app;
}

// Watches widgets for their paint events: Settle processes pending events
// until every watched widget has been painted since Mark and a further round
// paints nothing.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(std::initializer_list<QWidget*> widgets) : widgets_(widgets) {
    for (QWidget* widget : widgets_) widget->installEventFilter(this);
  }
  void Mark() { painted_.clear(); }
  void Settle() {
    for (int round = 0; round < 10000; ++round) {
      const long start = paints_;
      QCoreApplication::processEvents();
      if (paints_ == start && painted_.size() == widgets_.size()) return;
    }
  }
  // As Settle, but waiting only for `first` to be painted: the other watched
  // widgets are waited for when they are painted at all.
  void SettleAfter(QWidget* first) {
    for (int round = 0; round < 10000; ++round) {
      const long start = paints_;
      QCoreApplication::processEvents();
      if (paints_ == start && painted_.count(first) > 0) return;
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints_;
      painted_.insert(watched);
    }
    return false;
  }

 private:
  std::vector<QWidget*> widgets_;
  std::set<QObject*> painted_;
  long paints_ = 0;
};

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<long>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

}  // namespace qrv::bench
