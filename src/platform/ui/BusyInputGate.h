#pragma once
// Keeps the main window answering while a long operation runs on the UI thread and shows its progress:
// now and then the window's pending events are let through, but only so far as is safe while the
// operation holds the program's data half built. The menu bar and its menus get their input (a menu
// opens; its commands are refused while busy); every other widget's input is dropped, as a busy
// program does; the program's own posted work (its events of the user range: redraw requests, and
// PostedWork, which carries the calls other threads make on the UI thread) is held and posted again,
// so it runs after the operation; timers wait too.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

class QEvent;

class BusyInputGate final : public QObject {
 public:
  BusyInputGate();
  ~BusyInputGate() override;

  // Lets the pending events through when the last pass is long enough ago, while busy and never from
  // within a pass; called by the operation's own progress on the UI thread. Painting may leave
  // another OpenGL context current.
  void answer();
  // The next answer passes at once (a new operation's progress has just been shown).
  void restart() { sinceLastPass_.invalidate(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void postHeldWork();

  bool passing_ = false;
  QElapsedTimer sinceLastPass_;
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> held_;
};
