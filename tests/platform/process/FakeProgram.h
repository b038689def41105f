#pragma once
// Small fake programs for the launcher tests: shell scripts written into a fresh temporary folder.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

class FakeProgramFolder {
 public:
  FakeProgramFolder() {
    static int counter = 0;
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("zelt-fake-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
  }
  ~FakeProgramFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  FakeProgramFolder(const FakeProgramFolder&) = delete;
  FakeProgramFolder& operator=(const FakeProgramFolder&) = delete;

  // Writes an executable shell script with the body and returns its full path.
  std::string script(const std::string& name, const std::string& body) const {
    const std::filesystem::path p = path_ / name;
    std::ofstream(p, std::ios::binary) << "#!/bin/sh\n" << body;
    ::chmod(p.c_str(), 0755);
    return p.string();
  }
  std::string file(const std::string& name, const std::string& text = "") const {
    const std::filesystem::path p = path_ / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // A named pipe in the folder that a fake program writes to (`echo > name`) once it is done.
  std::string signal(const std::string& name) const {
    const std::filesystem::path p = path_ / name;
    ::mkfifo(p.c_str(), 0600);
    return p.string();
  }
  // Waits, up to the limit, for a fake program to write to the named pipe; false when it did not.
  bool waitForSignal(const std::string& name, std::chrono::milliseconds limit) const {
    const int fd = ::open((path_ / name).c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    pollfd ready{fd, POLLIN, 0};
    const bool written = ::poll(&ready, 1, static_cast<int>(limit.count())) > 0 && (ready.revents & POLLIN);
    ::close(fd);
    return written;
  }
  // The folder with its trailing separator.
  std::string folder() const { return path_.string() + "/"; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
