#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

extern char** environ;

namespace {

// A write to a child that has closed its input must fail with EPIPE, not end this program.
void ignoreBrokenPipeSignal() {
  static std::once_flag once;
  std::call_once(once, [] { ::signal(SIGPIPE, SIG_IGN); });
}

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

struct Pipe {
  int read = -1;
  int write = -1;
  bool open() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    read = fds[0];
    write = fds[1];
    return true;
  }
  void close() {
    closeFd(read);
    closeFd(write);
  }
};

int exitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Spawns the program with the given child-side descriptors (-1 keeps the parent's stream). A
// relative program path is made absolute first: the change of folder happens before the program
// is looked up.
int spawn(const ChildStart& start, const int childFds[3], pid_t& pid, std::string& error) {
  if (start.arguments.empty() || start.arguments[0].empty()) {
    error = "no program given";
    return EINVAL;
  }
  std::error_code ec;
  const std::string program = std::filesystem::absolute(start.arguments[0], ec).string();
  std::vector<std::string> args = start.arguments;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  for (int stream = 0; stream < 3; ++stream)
    if (childFds[stream] >= 0) posix_spawn_file_actions_adddup2(&actions, childFds[stream], stream);
  if (!start.workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, start.workingFolder.c_str());
  sigset_t defaults, noMask;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigemptyset(&noMask);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &noMask);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  const int result = ::posix_spawn(&pid, ec ? start.arguments[0].c_str() : program.c_str(), &actions,
                                   &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (result != 0) error = std::strerror(result);
  return result;
}

}  // namespace

ChildProcess::~ChildProcess() {
  kill();
  if (pid_ > 0 && !exited_) waitForExit();
  closePipes();
}

bool ChildProcess::start(const ChildStart& start, std::string& error) {
  ignoreBrokenPipeSignal();
  if (start.shareStreams) {
    const int parentStreams[3] = {-1, -1, -1};
    pid_t pid = -1;
    if (spawn(start, parentStreams, pid, error) != 0) return false;
    pid_ = pid;
    exited_ = false;
    exitCode_ = -1;
    return true;
  }
  Pipe input, output, errors;
  if (!input.open() || !output.open() || !errors.open()) {
    error = std::strerror(errno);
    input.close();
    output.close();
    errors.close();
    return false;
  }
  const int childFds[3] = {input.read, output.write, errors.write};
  pid_t pid = -1;
  const int result = spawn(start, childFds, pid, error);
  // The parent keeps only its own ends, so that a reader sees the end of its stream once the child
  // (and whatever it started) has closed the other one.
  closeFd(input.read);
  closeFd(output.write);
  closeFd(errors.write);
  if (result != 0) {
    closeFd(input.write);
    closeFd(output.read);
    closeFd(errors.read);
    return false;
  }
  pid_ = pid;
  exited_ = false;
  exitCode_ = -1;
  inputWrite_ = input.write;
  outputRead_ = output.read;
  errorRead_ = errors.read;
  return true;
}

int ChildProcess::read(Stream stream, char* buffer, int size, int timeoutMs) {
  const int fd = stream == Output ? outputRead_ : errorRead_;
  if (fd < 0) return -1;
  pollfd p{fd, POLLIN, 0};
  const int ready = ::poll(&p, 1, timeoutMs);
  if (ready == 0 || (ready < 0 && errno == EINTR)) return 0;
  if (ready < 0) return -1;
  const ssize_t n = ::read(fd, buffer, static_cast<size_t>(size));
  if (n < 0) return errno == EINTR || errno == EAGAIN ? 0 : -1;
  return n == 0 ? -1 : static_cast<int>(n);
}

bool ChildProcess::writeInput(const std::string& text) {
  if (inputWrite_ < 0) return false;
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(inputWrite_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

int ChildProcess::waitForExit() {
  if (pid_ <= 0) return -1;
  if (exited_) return exitCode_;
  // Wait without reaping, so that kill() can never hit a recycled process id.
  siginfo_t info{};
  while (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  std::lock_guard lock(reapMutex_);
  if (!exited_) {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    exitCode_ = exitCodeOf(status);
    exited_ = true;
  }
  return exitCode_;
}

bool ChildProcess::pollExit() {
  if (pid_ <= 0) return false;
  if (exited_) return true;
  siginfo_t info{};
  if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0)
    return false;
  waitForExit();
  return true;
}

void ChildProcess::kill() {
  std::lock_guard lock(reapMutex_);
  if (pid_ > 0 && !exited_) ::kill(-pid_, SIGKILL);
}

void ChildProcess::closePipes() {
  closeFd(inputWrite_);
  closeFd(outputRead_);
  closeFd(errorRead_);
}

bool KillProcessById(int pid) {
  if (pid <= 0) return false;
  if (::getpgid(pid) == pid) return ::kill(-pid, SIGKILL) == 0;
  return ::kill(pid, SIGKILL) == 0;
}

bool StartProgram(const ChildStart& start, bool wait, int* exitCode, std::string& error) {
  const int keepParentStreams[3] = {-1, -1, -1};
  pid_t pid = -1;
  if (spawn(start, keepParentStreams, pid, error) != 0) return false;
  const auto reap = [pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return exitCodeOf(status);
  };
  if (!wait) {
    std::thread(reap).detach();
    return true;
  }
  const int code = reap();
  if (exitCode) *exitCode = code;
  return true;
}
