#include "platform/ui/PostedWork.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <memory>
#include <mutex>

namespace {

// Lives on the UI thread with the application and runs the work posted to it.
class WorkRunner final : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() != PostedWorkEvent::kind()) return QObject::event(event);
    static_cast<PostedWorkEvent*>(event)->run();
    return true;
  }
};

// Made on first use by whichever thread posts first, and again for a later application; none without one.
WorkRunner* runner() {
  static std::mutex guard;
  static QPointer<WorkRunner> made;
  std::lock_guard<std::mutex> lock(guard);
  if (!made && QCoreApplication::instance()) {
    auto* r = new WorkRunner;
    r->moveToThread(QCoreApplication::instance()->thread());
    r->setParent(QCoreApplication::instance());
    made = r;
  }
  return made;
}

}  // namespace

PostedWorkEvent::PostedWorkEvent(QObject* context, std::function<void()> work)
    : QEvent(kind()), context_(context), work_(std::move(work)) {}

void PostedWorkEvent::run() const {
  if (context_ && work_) work_();
}

QEvent::Type PostedWorkEvent::kind() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

void ouPostUiWork(QObject* context, std::function<void()> work) {
  if (WorkRunner* r = runner()) QCoreApplication::postEvent(r, new PostedWorkEvent(context, std::move(work)));
}

void ouRunPostedUiWork(QObject* context, const std::function<void()>& work) {
  QSemaphore done;
  {
    // The last copy of the posted work lets the caller go: once it has run, or when it is dropped unrun.
    std::shared_ptr<void> release(nullptr, [&done](void*) { done.release(); });
    ouPostUiWork(context, [&work, release] { work(); });
  }
  done.acquire();
}
