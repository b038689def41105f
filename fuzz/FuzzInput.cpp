#include "FuzzInput.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/RecordingUserInterface.h"

namespace {

// Messages are recorded, never shown; the recorder lives for the whole run.
RecordingUserInterface& recorder() {
  static RecordingUserInterface ui;
  return ui;
}

}  // namespace

std::string fuzzInputFile(const std::uint8_t* data, std::size_t size) {
  recorder().messages.clear();
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("zelt-fuzz-" + std::to_string(getpid()) + ".bin")).string();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file) {
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  return path;
}
