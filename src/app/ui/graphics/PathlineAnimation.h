#pragma once
// The pathline indicator in the graphics window's status bar: a small ring of dots whose bright dot
// runs round while pathlines are recomputed. Hidden until played.
#include <QTimer>
#include <QWidget>

#include "base/progress/PathlineProgress.h"

class CPathlineAnimation final : public QWidget, public PathlineIndicator {
 public:
  explicit CPathlineAnimation(QWidget* parent);

  void Play() override;
  void Stop() override;
  void Close() override;

  bool playing() const { return timer_.isActive(); }
  int frame() const { return frame_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTimer timer_;
  int frame_ = 0;
};
