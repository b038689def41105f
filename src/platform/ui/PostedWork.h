#pragma once
// The program's own work posted to the UI thread, to run there later from the event loop. Unlike a
// queued call, such work can be held back: while a long operation lets the window answer, it waits
// for the operation's end (see BusyInputGate).
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <functional>

// Runs the work on the UI thread once the event loop gets to it; dropped when context is gone first.
void ouPostUiWork(QObject* context, std::function<void()> work);
// From another thread: posts the work and waits until it has run on the UI thread, or has been dropped.
void ouRunPostedUiWork(QObject* context, const std::function<void()>& work);

// The event that carries the work; a copy holds the same work, so the event can be held and posted again.
class PostedWorkEvent final : public QEvent {
 public:
  PostedWorkEvent(QObject* context, std::function<void()> work);
  PostedWorkEvent* clone() const override { return new PostedWorkEvent(*this); }
  void run() const;
  static QEvent::Type kind();

 private:
  PostedWorkEvent(const PostedWorkEvent&) = default;
  QPointer<QObject> context_;
  std::function<void()> work_;
};
