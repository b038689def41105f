#include "models/wash123d/WashCardFile.h"

#include <cerrno>

#include "data/tree/Questions.h"

EWsCardFile::~EWsCardFile() {
  if (file_) std::fclose(file_);
}

bool EWsCardFile::Open(const std::string& path, const char* header) {
  path_ = path;
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    utReportFileOpenError(path);
    return false;
  }
  std::fprintf(file_, "%s\n", header);
  return wsiWriteTitleCards(file_);
}

bool EWsCardFile::Finish(bool lineBreak) {
  if (!file_) return false;
  std::fputs(lineBreak ? "END\n" : "END", file_);
  const bool written = std::ferror(file_) == 0;
  const int error = errno;
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!written) errno = error;
  return written && closed;
}

bool wsiWriteTitleCards(std::FILE* file) {
  if (!file) return false;
  std::fputs("T1\nT2\nT3\n", file);
  return true;
}
