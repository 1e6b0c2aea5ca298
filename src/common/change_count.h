#pragma once
// How often what a model shows has changed, and what a view last took of it:
// a window redraws a costly part (a drawing, a table of figures) only after a
// change.

namespace qrv {

class ChangeCount {
 public:
  // Something the count stands for changed.
  void Note() { ++count_; }
  unsigned value() const { return count_; }

 private:
  unsigned count_ = 0;
};

// The count a view last showed. Take(now) says whether `now` differs from it
// and remembers `now`. A new one has shown nothing: its first Take is true,
// whatever the count.
class ShownChanges {
 public:
  ShownChanges() = default;
  // One that has shown `shown` already: its first Take is false while the
  // count is still `shown`.
  explicit ShownChanges(unsigned shown) : taken_(true), shown_(shown) {}

  bool Take(unsigned now) {
    if (taken_ && shown_ == now) return false;
    taken_ = true;
    shown_ = now;
    return true;
  }
  // Whether `now` is the count last taken.
  bool Saw(unsigned now) const { return taken_ && shown_ == now; }

 private:
  bool taken_ = false;
  unsigned shown_ = 0;
};

}  // namespace qrv
