#include "wingui/os/ChildPrograms.h"

#include <memory>
#include <mutex>
#include <thread>

#include "platform/ChildProcess.h"
#include "platform/UserInterface.h"
#include "wingui/os/Desktop.h"
#include "wingui/os/FileUtilities.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

std::mutex childMutex;
std::unique_ptr<ChildProcess> lastChild;

// Shows the wait cursor while a program is being started (and waited for).
struct WaitCursor {
  WaitCursor() { userInterface().setWaitCursor(true); }
  ~WaitCursor() { userInterface().setWaitCursor(false); }
};

// The start of a command line in a folder; no arguments when it names no program. A program named
// without a folder is looked for as the system would: as given, then on the PATH.
ChildStart commandStart(const std::string& commandLine, const std::string& folder) {
  ChildStart start;
  start.arguments = ouSplitCommandLine(commandLine);
  if (!start.arguments.empty() && start.arguments[0].find('/') == std::string::npos)
    ouFindFileOnPath(start.arguments[0], "");
  start.workingFolder = folder;
  start.shareStreams = true;
  return start;
}

void minimiseIf(bool minimise) {
  if (minimise) ouRunInGuiThread([] { ouDesktop().minimiseMainWindow(); });
}

}  // namespace

std::vector<std::string> ouSplitCommandLine(const std::string& commandLine) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (char c : commandLine) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

int ouStartProgram(const std::string& commandLine, bool minimise) {
  WaitCursor cursor;
  std::string error;
  // Nothing is kept: the child goes on by itself and is reaped in the background.
  if (!StartProgram(commandStart(commandLine, ""), false, nullptr, error)) return 1;
  minimiseIf(minimise);
  return 0;
}

int ouRunProgram(const std::string& commandLine, const std::string& folder, bool minimise, bool noWait,
                 int* exitCode) {
  {
    std::lock_guard lock(childMutex);
    if (lastChild) {
      // Forgetting a child must not end it: it is reaped in the background instead.
      std::thread([child = std::move(lastChild)] { child->waitForExit(); }).detach();
    }
  }
  WaitCursor cursor;
  auto child = std::make_unique<ChildProcess>();
  std::string error;
  if (!child->start(commandStart(commandLine, folder), error)) return 1;
  minimiseIf(minimise);
  if (noWait) {
    std::lock_guard lock(childMutex);
    lastChild = std::move(child);
    return 0;
  }
  const int code = child->waitForExit();
  if (exitCode) *exitCode = code;
  return 0;
}

int ouPollChildProcess(int* exitCode) {
  std::lock_guard lock(childMutex);
  if (!lastChild) return -1;
  if (!lastChild->pollExit()) return 0;
  if (exitCode && *exitCode != 0) *exitCode = lastChild->waitForExit();
  lastChild.reset();
  return 1;
}

int ouTerminateChildProcess(int exitCode) {
  std::lock_guard lock(childMutex);
  if (!lastChild) return 0;
  lastChild->kill();
  lastChild->waitForExit();
  lastChild.reset();
  return 1;
}
