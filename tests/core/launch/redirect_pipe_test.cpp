/*
 * Runs real child processes, mostly short shell scripts, through the pipe and checks what its
 * owner is told. The pipe queues each line and announces it with an event, and the owner fetches
 * it with TakeLine; a run that starts reports its start first, and the end event closes a run.
 * Events come from the pipe's readers while the test goes on, so owners record them under a mutex
 * and a test waits for the end event before it reads the results. A failed start and a termination
 * are complete when the call returns, and those tests check without waiting.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/launch/RedirectPipe.h"
#include "platform/process/FakeProgram.h"

namespace {

using namespace std::chrono_literals;

// A run dialog stand-in: takes each line as it is announced and records every event in order.
class RecordingOwner : public CRedirectOwner {
 public:
  explicit RecordingOwner(CRedirectPipe& pipe) : pipe_(pipe) { pipe.SetOwner(this); }

  void OnRedirectNotify(int message, ERedirectEvent event) override {
    RedirectLine line;
    const bool isLine = event == REDIRECT_OUTPUT_LINE || event == REDIRECT_ERROR_LINE;
    // Just the two line events have a line behind them; taking one for a start or end event would
    // find none, or use up a line whose own event is still to come.
    if (isLine) { EXPECT_TRUE(pipe_.TakeLine(line)); }
    std::function<void(const RedirectLine&)> react;
    {
      std::lock_guard lock(mutex_);
      messages.push_back(message);
      events.push_back(event);
      if (isLine) (line.fromErrorStream ? errors : lines).push_back(line.text);
      // The reaction is copied under the lock and called after it is released. It may write to the
      // pipe, and a notification arriving meanwhile could otherwise wait on a mutex that is held
      // for the whole reaction.
      react = onLine;
    }
    if (isLine && react) react(line);
    changed_.notify_all();
  }

  // Waits for the end event (the bound only keeps a broken launcher from hanging the test run).
  bool waitForEnd() {
    std::unique_lock lock(mutex_);
    // Only the last event counts, so when the pipe is used again the new run's start event must
    // already have followed the earlier end event, or the wait would return at once.
    return changed_.wait_for(lock, 60s, [this] { return !events.empty() && events.back() == REDIRECT_ENDED; });
  }
  bool waitForLines(size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 60s, [&] { return lines.size() >= count; });
  }

  std::vector<int> messages;
  std::vector<ERedirectEvent> events;
  std::vector<std::string> lines;
  std::vector<std::string> errors;
  std::function<void(const RedirectLine&)> onLine;

 private:
  CRedirectPipe& pipe_;
  std::mutex mutex_;
  std::condition_variable changed_;
};

class RedirectPipeTest : public ::testing::Test {
 protected:
  FakeProgramFolder dir;
  CRedirectPipe pipe;
  // The constructor registers the owner with the pipe, so pipe has to be declared before it.
  RecordingOwner owner{pipe};
};

TEST_F(RedirectPipeTest, LinesArriveInOrderAndTheUnfinishedLastLineIsDelivered) {
  // Regression: the text after the last line feed used to be dropped at the child's end.
  const std::string program = dir.script("sim", "printf 'first\\na\\r\\nb'\n");
  pipe.SetNotifyMessage(1446);
  ASSERT_TRUE(pipe.StartChildProcess({{program}}, ""));
  ASSERT_TRUE(owner.waitForEnd());
  // The carriage return before the line feed arrives as a blank, which turns "a\r" into "a ".
  EXPECT_EQ(owner.lines, (std::vector<std::string>{"first", "a ", "b"}));
  EXPECT_EQ(owner.events, (std::vector<ERedirectEvent>{REDIRECT_STARTED, REDIRECT_OUTPUT_LINE,
                                                       REDIRECT_OUTPUT_LINE, REDIRECT_OUTPUT_LINE, REDIRECT_ENDED}));
  // One start, three lines and one end make five events, and each carries the number given to
  // SetNotifyMessage.
  EXPECT_EQ(owner.messages, std::vector<int>(5, 1446));
  EXPECT_FALSE(pipe.IsChildRunning());
}

TEST_F(RedirectPipeTest, ALineSplitOverSeveralReadsIsDeliveredWholeOnce) {
  const std::string half(300, 'x');
  // The pause lets the first 300 characters arrive on their own. The pipe has to hold them back
  // until the feed comes and then announce one line of 600, not two pieces.
  const std::string program = dir.script("split", "printf '%s' " + half + "\nsleep 0.2\nprintf '%s\\n' " + half +
                                                      "\necho next\n");
  ASSERT_TRUE(pipe.StartChildProcess({{program}}, ""));
  ASSERT_TRUE(owner.waitForEnd());
  EXPECT_EQ(owner.lines, (std::vector<std::string>{half + half, "next"}));
}

TEST_F(RedirectPipeTest, OutputWithoutLineFeedsArrivesInPiecesOf64KB) {
  const std::string program = dir.script("binary", "head -c 150000 /dev/zero | tr '\\0' x\n");
  ASSERT_TRUE(pipe.StartChildProcess({{program}}, ""));
  ASSERT_TRUE(owner.waitForEnd());
  std::vector<std::size_t> sizes;
  for (const std::string& line : owner.lines) sizes.push_back(line.size());
  // Two full pieces of 65536 leave 18928 characters, which are delivered when the output ends.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{65536, 65536, 150000 - 2 * 65536}));
}

TEST_F(RedirectPipeTest, ErrorLinesAreToldApartFromOutputLines) {
  const std::string program = dir.script("err", "echo out\necho 'bad thing' >&2\nprintf 'no feed' >&2\n");
  ASSERT_TRUE(pipe.StartChildProcess({{program}}, ""));
  ASSERT_TRUE(owner.waitForEnd());
  EXPECT_EQ(owner.lines, (std::vector<std::string>{"out"}));
  // The error stream also hands over its unfinished last line. Nothing is expected about the order
  // between the two streams, since each is read separately.
  EXPECT_EQ(owner.errors, (std::vector<std::string>{"bad thing", "no feed"}));
}

// A run dialog queues each event to its own thread, which then takes the front line: the line
// taken for an error event must be an error line, however the two readers interleave.
TEST(RedirectPipeOrder, AQueuedOwnerTakesTheLineOfEachEventsOwnStream) {
  // Takes no line during the notification. The line stays in the pipe until the test thread asks
  // for it, by which time more lines of either stream may have been queued.
  class QueueingOwner : public CRedirectOwner {
   public:
    void OnRedirectNotify(int, ERedirectEvent event) override {
      std::lock_guard lock(mutex);
      queued.push_back(event);
      changed.notify_all();
    }
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<ERedirectEvent> queued;
  };
  FakeProgramFolder dir;
  CRedirectPipe pipe;
  QueueingOwner owner;
  pipe.SetOwner(&owner);
  const std::string program =
      dir.script("both", "i=0\nwhile [ $i -lt 400 ]; do echo out$i; echo err$i >&2; i=$((i+1)); done\n");
  ASSERT_TRUE(pipe.StartChildProcess({{program}}, ""));
  int mismatched = 0, lines = 0;
  for (std::size_t next = 0;; ++next) {
    ERedirectEvent event{};
    {
      // The lock covers just the look at the event queue and is released before TakeLine, so the
      // readers can go on announcing.
      std::unique_lock lock(owner.mutex);
      ASSERT_TRUE(owner.changed.wait_for(lock, 60s, [&] { return owner.queued.size() > next; }));
      event = owner.queued[next];
    }
    if (event == REDIRECT_ENDED) break;
    // The start event has no line, so taking one here would shift every later event against its
    // line.
    if (event != REDIRECT_OUTPUT_LINE && event != REDIRECT_ERROR_LINE) continue;
    RedirectLine line;
    ASSERT_TRUE(pipe.TakeLine(line));
    ++lines;
    if (line.fromErrorStream != (event == REDIRECT_ERROR_LINE)) ++mismatched;
  }
  // 400 rounds with one line on each stream.
  EXPECT_EQ(lines, 800);
  EXPECT_EQ(mismatched, 0);
}

TEST_F(RedirectPipeTest, APromptIsAnsweredThroughTheChildsInput) {
  const std::string program = dir.script("prompt", "echo 'Press Enter to continue'\nread answer\necho \"done[$answer]\"\n");
  owner.onLine = [this](const RedirectLine& line) {
    // The child blocks in read until this line feed reaches its input, so without the reply the
    // run would not end. The answer is empty, hence "done[]".
    if (line.text == "Press Enter to continue") { EXPECT_TRUE(pipe.WriteChildStdIn("\n")); }
  };
  ASSERT_TRUE(pipe.StartChildProcess({{program}}, ""));
  ASSERT_TRUE(owner.waitForEnd());
  EXPECT_EQ(owner.lines, (std::vector<std::string>{"Press Enter to continue", "done[]"}));
}

TEST_F(RedirectPipeTest, ALongRunIsStoppedAndEndsTheRun) {
  // The background sleep inherits the output pipe. Stopping the shell alone would leave the pipe
  // open for up to 300 seconds, so the end event must not depend on sleep finishing by itself.
  const std::string program = dir.script("long", "echo working\nsleep 300 &\nwait\necho never\n");
  ASSERT_TRUE(pipe.StartChildProcess({{program}}, ""));
  // Waiting for the first line makes sure that the script is really running before it is stopped.
  ASSERT_TRUE(owner.waitForLines(1));
  EXPECT_TRUE(pipe.IsChildRunning());
  EXPECT_GT(pipe.ProcessId(), 0);
  pipe.TerminateChildProcess();
  // The checks follow with no wait, so TerminateChildProcess must not return before the end event
  // has been delivered.
  EXPECT_FALSE(pipe.IsChildRunning());
  EXPECT_EQ(owner.lines, (std::vector<std::string>{"working"}));
  EXPECT_EQ(owner.events.back(), REDIRECT_ENDED);
  EXPECT_FALSE(pipe.WriteChildStdIn("\n"));
}

TEST_F(RedirectPipeTest, AFailedStartIsReportedAsALineAndEndsTheRun) {
  const std::string missing = dir.folder() + "no-such-simulator";
  EXPECT_FALSE(pipe.StartChildProcess({{missing, "input.dat", "1"}}, ""));
  EXPECT_EQ(owner.lines, (std::vector<std::string>{"Unable to start \"" + missing + "\" \"input.dat\" 1"}));
  // There is no start event: the message takes the place of output, and the end event still
  // follows so that an owner waiting for it is released.
  EXPECT_EQ(owner.events, (std::vector<ERedirectEvent>{REDIRECT_OUTPUT_LINE, REDIRECT_ENDED}));
  EXPECT_FALSE(pipe.IsChildRunning());
}

// The stochastic run dialogs start one launcher run after run: a start that fails after a run that
// ended must not hand on that run's exit code, or the failed run is judged by the one before it.
TEST_F(RedirectPipeTest, AFailedStartAfterAnEndedRunHasNoExitCodeOfItsOwn) {
  for (const char* body : {"exit 0\n", "exit 3\n"}) {
    SCOPED_TRACE(body);
    ASSERT_TRUE(pipe.StartChildProcess({{dir.script("run", body)}}, ""));
    ASSERT_TRUE(owner.waitForEnd());
    // -1 stands for having no exit code; the ended run must have one first, or the check after the
    // failed start would prove nothing.
    EXPECT_NE(pipe.ExitCode(), -1);
    EXPECT_FALSE(pipe.StartChildProcess({{dir.folder() + "no-such-simulator"}}, ""));
    EXPECT_EQ(pipe.ExitCode(), -1);
  }
}

TEST_F(RedirectPipeTest, AnEmptyWorkingFolderIsTheCurrentOneAndAFolderIsUsed) {
  const std::string program = dir.script("where", "pwd\n");
  ASSERT_TRUE(pipe.StartChildProcess({{program}}, ""));
  ASSERT_TRUE(owner.waitForEnd());
  ASSERT_TRUE(pipe.StartChildProcess({{program}}, dir.path().string()));
  ASSERT_TRUE(owner.waitForEnd());
  // The owner keeps its lines over both runs, so the first entry is from the empty folder argument
  // and the second from dir.
  EXPECT_EQ(owner.lines, (std::vector<std::string>{std::filesystem::current_path().string(), dir.path().string()}));
}

TEST(RedirectPipeWithoutOwner, LinesAreDroppedAndTheRunStillEnds) {
  FakeProgramFolder dir;
  CRedirectPipe pipe;
  ASSERT_TRUE(pipe.StartChildProcess({{dir.script("chatty", "echo one\necho two\nprintf three\n")}}, ""));
  // The loop is bounded at 6000 waits of 10 ms, about a minute, because there is no owner to wait
  // on.
  for (int i = 0; i < 6000 && pipe.IsChildRunning(); ++i) std::this_thread::sleep_for(10ms);
  pipe.TerminateChildProcess();
  RedirectLine line;
  EXPECT_FALSE(pipe.TakeLine(line));
}

TEST(CommandLineText, QuotesEverythingButWholeNumbers) {
  // Quotes do not depend on blanks: the program path gets them too, and only the whole number 1
  // goes bare.
  EXPECT_EQ((CommandLine{{"/opt/models/mf2k", "my run.mfs", "1"}}.Text()), "\"/opt/models/mf2k\" \"my run.mfs\" 1");
  EXPECT_EQ((CommandLine{{"tsim", "tsim.par"}}.Text()), "\"tsim\" \"tsim.par\"");
}

}  // namespace
