/*
 * Holds one current line and takes values off its front, so the package readers built on it must
 * ask for fields in file order and call next() between lines. The path is kept by reference and
 * the file is not closed here: both belong to the caller and must outlive the reader.
 */
#include "models/modflow/import/PackageFileReader.h"

#include <filesystem>
#include <system_error>

#include "base/io/FixedFields.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "base/text/PathParts.h"
#include "models/modflow/import/ReadErrors.h"

namespace {
constexpr double kProgressSize = 30000.0;
}

EMfiPackageReader::EMfiPackageReader(const std::string& path, std::FILE* file, bool freeFormat)
    : path_(path), file_(file), free_(freeFormat) {}

bool EMfiPackageReader::fail(int line, const std::string& text) const {
  mfiReportReadError(path_, line, text);
  return false;
}

bool EMfiPackageReader::next() {
  // Counted before the read, so the first line is 1 and messages can use line_ directly.
  ++line_;
  return ioReadLine(text_, file_);
}

bool EMfiPackageReader::readInt(int& value, int width) {
  return free_ ? ioReadInt(text_, value) : ioReadFixedInt(text_, width, value);
}

bool EMfiPackageReader::readReal(double& value, int width) {
  return free_ ? ioReadDouble(text_, value) : ioReadFixedReal(text_, width, value);
}

bool EMfiPackageReader::moreListed() {
  while (text_.find_first_not_of(" ,\t\r\n") == std::string::npos)
    if (!next()) return false;
  return true;
}

bool EMfiPackageReader::readListed(int& value) { return moreListed() && ioReadInt(text_, value); }

bool EMfiPackageReader::readListed(double& value) { return moreListed() && ioReadDouble(text_, value); }

void EMfiPackageReader::beginProgress(const char* message) {
  std::error_code error;
  size_ = static_cast<double>(std::filesystem::file_size(path_, error));
  if (error || size_ <= kProgressSize) return;
  std::string text = message;
  if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, ouGetFileName(path_));
  progress_.Begin(text.c_str());
}

// The share of the file already passed: byte 15000 of 60000 gives 0.25. Until beginProgress has
// set the size it is 0 and nothing is updated.
void EMfiPackageReader::advance() {
  if (size_ > kProgressSize) progress_.Update(static_cast<double>(std::ftell(file_)) / size_);
}
