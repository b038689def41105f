/*
 * Runs real shell scripts through ChildProcess, KillProcessById and StartProgram and checks what
 * passes in and out of them. Each test writes its script into its own FakeProgramFolder, starts
 * it, and then reads the streams, writes input or kills it before looking at the exit code. Failed
 * starts and writes must show as return values, and an ended stream as a negative read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/ChildProcess.h"
#include "platform/process/FakeProgram.h"

namespace {

// Everything the stream delivers up to its end (the safety net ends a hung test, it times nothing).
std::string readAll(ChildProcess& child, ChildProcess::Stream stream) {
  std::string text;
  char buffer[64];
  // Only empty reads count towards the limit, so a slow but talking child is not cut off: 600
  // waits of 100 ms give up after about a minute of silence. A negative result means the stream
  // has ended, while 0 means nothing has come yet.
  for (int idle = 0; idle < 600;) {
    const int n = child.read(stream, buffer, sizeof buffer, 100);
    if (n < 0) break;
    if (n == 0) ++idle;
    text.append(buffer, static_cast<size_t>(n));
  }
  return text;
}

TEST(ChildProcess, ArgumentsReachTheProgramUntouchedInItsFolder) {
  FakeProgramFolder dir;
  // The quoted "$@" prints each argument in its own brackets, so an argument that was split or
  // expanded on the way would show.
  const std::string program = dir.script("args", "pwd\nfor a in \"$@\"; do echo \"[$a]\"; done\necho oops >&2\n");
  const std::filesystem::path work = dir.path() / "work folder";
  std::filesystem::create_directories(work);

  ChildProcess child;
  std::string error;
  ASSERT_TRUE(child.start({{program, "two words", "$HOME;rm -rf x", "\"q\"", "*"}, work.string()}, error)) << error;
  EXPECT_EQ(readAll(child, ChildProcess::Output),
            work.string() + "\n[two words]\n[$HOME;rm -rf x]\n[\"q\"]\n[*]\n");
  EXPECT_EQ(readAll(child, ChildProcess::Error), "oops\n");
  EXPECT_EQ(child.waitForExit(), 0);
  EXPECT_TRUE(child.hasExited());
}

// Whatever the cause, a failed start leaves the object as if never started: pid -1, reads at their
// end and input refused, with a reason in the error text.
TEST(ChildProcess, FailedStartsKeepNothingOpen) {
  FakeProgramFolder dir;
  const std::string program = dir.script("ok", "exit 0\n");
  const struct {
    const char* name;
    ChildStart start;
  } cases[] = {
      {"missing program", {{dir.folder() + "missing"}, ""}},
      {"missing folder", {{program}, dir.folder() + "no-such-folder"}},
      {"no arguments", {{}, ""}},
  };
  for (const auto& c : cases) {
    ChildProcess child;
    std::string error;
    EXPECT_FALSE(child.start(c.start, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(child.pid(), -1) << c.name;
    char buffer[8];
    EXPECT_EQ(child.read(ChildProcess::Output, buffer, 8, 0), -1) << c.name;
    EXPECT_FALSE(child.writeInput("x")) << c.name;
  }
}

TEST(ChildProcess, InputReachesTheChild) {
  FakeProgramFolder dir;
  const std::string program = dir.script("ask", "read answer\necho \"got $answer\"\n");
  ChildProcess child;
  std::string error;
  ASSERT_TRUE(child.start({{program}, ""}, error)) << error;
  EXPECT_TRUE(child.writeInput("yes\n"));
  EXPECT_EQ(readAll(child, ChildProcess::Output), "got yes\n");
  EXPECT_EQ(child.waitForExit(), 0);
}

TEST(ChildProcess, KillStopsTheChildAndWhatItStarted) {
  FakeProgramFolder dir;
  // The background sleep keeps the output pipe open unless the whole group is stopped.
  const std::string program = dir.script("long", "sleep 300 &\necho started\nwait\n");
  ChildProcess child;
  std::string error;
  ASSERT_TRUE(child.start({{program}, ""}, error)) << error;
  char buffer[16];
  // Waiting for the first output makes sure that the background sleep is already running when the
  // kill comes, since the script starts it before the echo.
  int n = 0;
  while (n == 0) n = child.read(ChildProcess::Output, buffer, sizeof buffer, 100);
  ASSERT_GT(n, 0);
  child.kill();
  // A child ended by a signal reports 128 plus the signal number, as shells do: SIGKILL is 9, so
  // 137.
  EXPECT_EQ(child.waitForExit(), 128 + 9);
  EXPECT_EQ(readAll(child, ChildProcess::Output), "");  // the end of the stream, not a hang
  child.kill();  // after the reap: must not signal anything
}

TEST(ChildProcess, WritingToAChildThatClosedItsInputFailsQuietly) {
  FakeProgramFolder dir;
  const std::string program = dir.script("deaf", "exec 0<&-\nexit 0\n");
  ChildProcess child;
  std::string error;
  ASSERT_TRUE(child.start({{program}, ""}, error)) << error;
  // The child must be gone before the write, so that no reader is left on the pipe. Such a write
  // raises SIGPIPE, which by default would end the test program itself; here it must come back as
  // false.
  child.waitForExit();
  EXPECT_FALSE(child.writeInput(std::string(100000, 'x')));
}

TEST(KillProcessById, StopsARunningProcessAndRefusesNonsense) {
  FakeProgramFolder dir;
  ChildProcess child;
  std::string error;
  // With exec the sleep takes over the shell's process, so the id that is killed belongs to the
  // sleep itself.
  ASSERT_TRUE(child.start({{dir.script("sleeper", "exec sleep 300\n")}, ""}, error)) << error;
  EXPECT_TRUE(KillProcessById(child.pid()));
  EXPECT_EQ(child.waitForExit(), 128 + 9);
  // To the system's kill call, -1 means every process the caller may signal and 0 its own process
  // group, so neither may be passed on.
  EXPECT_FALSE(KillProcessById(-1));
  EXPECT_FALSE(KillProcessById(0));
}

TEST(StartProgram, WaitsForTheExitCodeOrReportsAFailedStart) {
  FakeProgramFolder dir;
  const std::string program = dir.script("code", "echo here > marker\nexit 3\n");
  int exitCode = 0;
  std::string error;
  // The script writes "marker" by a relative name, so finding it in the folder proves that the
  // program was started there.
  ASSERT_TRUE(StartProgram({{program}, dir.folder()}, true, &exitCode, error)) << error;
  EXPECT_EQ(exitCode, 3);
  EXPECT_EQ(dir.read("marker"), "here\n");
  EXPECT_FALSE(StartProgram({{dir.folder() + "missing"}, ""}, true, &exitCode, error));
}

}  // namespace
