#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "wingui/draw/Attributes.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/DrawingRecord.h"
#include "support/DirectGuiThreadCaller.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// Stands for the UI thread as the test's own thread: a call from elsewhere waits until the test
// thread has run it in serve().
class RelayingUiThread : public GuiThreadCaller {
 public:
  int callBlocking(const std::function<int()>& routine) override {
    std::unique_lock lock(m_mutex);
    m_pending = &routine;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_pending == nullptr; });
    return m_answer;
  }
  // Runs what other threads hand over until the job on the other thread has ended.
  void serve(const std::function<void()>& job) {
    bool finished = false;
    std::thread other([&] {
      job();
      std::lock_guard lock(m_mutex);
      finished = true;
      m_changed.notify_all();
    });
    std::unique_lock lock(m_mutex);
    while (!finished) {
      m_changed.wait(lock, [&] { return finished || m_pending; });
      if (!m_pending) continue;
      m_answer = (*m_pending)();
      m_pending = nullptr;
      m_changed.notify_all();
    }
    lock.unlock();
    other.join();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  const std::function<int()>* m_pending = nullptr;
  int m_answer = 0;
};

// The drawing state belongs to the UI thread with the context: a setter called on the application
// thread goes over to the UI thread once and changes nothing where it was called.
TEST(AttributeSetterThreads, CallsFromAnotherThreadGoToTheUiThread) {
  const struct {
    const char* name;
    std::function<void()> call;
  } cases[] = {
      {"drSetColor", [] { drSetColor(drColor{10, 20, 30, 0}); }},
      {"drSetColorIndex", [] { drSetColorIndex(6); }},
      {"drSetRampColor", [] { drSetRampColor(0.5); }},
      {"drSetDrawMode", [] { drSetDrawMode(1); }},
      {"drSetLineAttributes", [] { drSetLineAttributes(3, 2); }},
      {"drSetFillMode", [] { drSetFillMode(1); }},
      {"drSetFillPattern", [] { drSetFillPattern(4); }},
      {"drSetPointSize", [] { drSetPointSize(2.5); }},
      {"drSetTransparency", [] { drSetTransparency(1, 0.25); }},
      {"drIncrementPolygonOffset", [] { drIncrementPolygonOffset(1); }},
      {"drSetPolygonOffsetUnits", [] { drSetPolygonOffsetUnits(1); }},
      {"drGetBackgroundColor", [] {
         drColor color;
         drGetBackgroundColor(&color);
       }},
  };
  for (const auto& c : cases) {
    drResetDrawState();
    drDrawingRecord record;  // a window without OpenGL: the setters keep their values and draw nothing
    drState().current = &record;
    EXPECT_EQ(callsCarriedOverFromAnotherThread(c.call), 1) << c.name;
    const drDrawState& s = drState();
    EXPECT_EQ(s.color, 0u) << c.name;
    EXPECT_EQ(s.drawMode, 0) << c.name;
    EXPECT_EQ(s.lineStyle, 0) << c.name;
    EXPECT_FALSE(s.fillPatterns) << c.name;
    EXPECT_EQ(s.fillPattern, 0) << c.name;
    EXPECT_DOUBLE_EQ(s.pointSize, 1.0) << c.name;
    EXPECT_FALSE(s.blending) << c.name;
    EXPECT_FLOAT_EQ(s.polygonOffset, 2.0f) << c.name;
  }
  drResetDrawState();
}

// What the UI thread answers comes back to the caller, but for the draw mode, whose previous value
// is the one in force when the caller asked.
TEST(AttributeSetterThreads, TheCallerGetsTheAnswerOfTheUiThread) {
  drResetDrawState();
  drDrawingRecord record;
  drState().current = &record;
  RelayingUiThread caller;
  ouSetGuiThreadCaller(&caller);
  int alpha = -1, firstMode = -1, secondMode = -1;
  float offset = -1.0f;
  drColor background{1, 2, 3, 4};
  drState().background = {40, 50, 60, 0};
  drState().listDefersOffset = true;
  caller.serve([&] {
    alpha = drSetTransparency(1, 0.25);
    firstMode = drSetDrawMode(1);
    secondMode = drSetDrawMode(0);
    offset = drIncrementPolygonOffset(1);
    drGetBackgroundColor(&background);
  });
  ouSetGuiThreadCaller(nullptr);
  EXPECT_EQ(alpha, 63);
  EXPECT_EQ(drState().alpha, 63);
  EXPECT_EQ(firstMode, 0);
  EXPECT_EQ(secondMode, 1);
  EXPECT_FLOAT_EQ(offset, 3.0f) << "a deferring list gets the offset back";
  EXPECT_EQ(background.red, 40);
  EXPECT_EQ(background.blue, 60);
  drResetDrawState();
}

}  // namespace
