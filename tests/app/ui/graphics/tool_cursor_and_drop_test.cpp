/*
 * Drives graphics windows with Qt drag and drop events and with cursor changes, then reads back
 * what the windows and the event queue hold. A drop of local files leaves two traces: a
 * WN_FILES_DROPPED event on the queue, and the names, which wnTakeDroppedFiles fetches separately.
 * Both outlive the window, so TearDown clears them between tests.
 */
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "GuiFixture.h"
#include "wingui/dialogs/DroppedFiles.h"
#include "wingui/events/EventQueue.h"

namespace {

class ToolCursorAndDropTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureGraphicsApplication(); }
  void TearDown() override {
    wnFreeEventPools();
    std::vector<std::string> ignored;
    wnTakeDroppedFiles(ignored);
  }
};

// Both events are sent synchronously, so the local mime data outlives their handling.
void drop(QWidget& target, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  // A drop reaches only the window that took the drag when it entered.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &enter);
  QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &event);
}

TEST_F(ToolCursorAndDropTest, EachWindowCountsOnceAndSwapsItsToolCursor) {
  // Counts are compared with this starting value, so windows that exist already do not matter.
  const int before = CGraphicsWindow::GraphicsWindowCount();
  {
    CGraphicsWindow closed(5);
    EXPECT_EQ(CGraphicsWindow::GraphicsWindowCount(), before + 1);
  }
  EXPECT_EQ(CGraphicsWindow::GraphicsWindowCount(), before) << "a window gone is no longer counted";
  CGraphicsWindow window(6);
  CGraphicsWindow other(7);
  EXPECT_EQ(CGraphicsWindow::GraphicsWindowCount(), before + 2);

  // SetToolCursor answers the tool cursor it replaces, so the first call has none to give. Passing
  // nullopt takes the tool cursor off and brings the arrow back.
  EXPECT_FALSE(window.SetToolCursor(QCursor(Qt::CrossCursor)).has_value());
  EXPECT_EQ(window.cursor().shape(), Qt::CrossCursor);
  const std::optional<QCursor> previous = window.SetToolCursor(std::nullopt);
  ASSERT_TRUE(previous.has_value());
  EXPECT_EQ(previous->shape(), Qt::CrossCursor);
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(other.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ToolCursorAndDropTest, AnUnhandledDropQueuesOneDroppedFilesEventForTheApplicationThread) {
  CGraphicsWindow window(8);
  window.setAcceptDrops(true);
  wnSetRunning(true);
  wnSetAccepting(true);
  drop(window, {QUrl("https://example.org/page")});
  EXPECT_TRUE(wnQueuedEvents().empty()) << "only local files are taken";

  drop(window, {QUrl::fromLocalFile("/data/a.kvj"), QUrl::fromLocalFile("/data/b.kvj")});
  drop(window, {QUrl::fromLocalFile("/data/c.kvj")});
  const std::vector<wnEvent> queued = wnQueuedEvents();
  ASSERT_EQ(queued.size(), 1u) << "a second drop waits for the first event to be taken";
  EXPECT_EQ(queued[0].code, WN_FILES_DROPPED);
  EXPECT_EQ(queued[0].window, 8);
  EXPECT_EQ(queued[0].control, -1);
  std::vector<std::string> names;
  wnTakeDroppedFiles(names);
  // The later drop replaces the names of the earlier one: a.kvj and b.kvj are gone, though still
  // just one event is queued.
  EXPECT_EQ(names, std::vector<std::string>{"/data/c.kvj"});
}

}  // namespace
