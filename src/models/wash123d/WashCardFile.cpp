/*
 * Frames a card file: Open starts it, callers write cards through get(), and Finish ends it; the
 * destructor closes an unfinished file without adding "END".
 */
#include "models/wash123d/WashCardFile.h"

#include "base/io/FinishWriting.h"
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

bool EWsCardFile::Finish() {
  if (!file_) return false;
  std::fputs("END\n", file_);
  std::FILE* file = file_;
  // Cleared first, so the destructor has nothing left to close.
  file_ = nullptr;
  return ioCloseWrittenFile(file);
}

bool wsiWriteTitleCards(std::FILE* file) {
  if (!file) return false;
  std::fputs("T1\nT2\nT3\n", file);
  return true;
}
