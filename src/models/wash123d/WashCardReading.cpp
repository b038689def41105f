/*
 * Reads card files either line by line through a callback or as a token stream that crosses line
 * breaks. In the callback loop a failing line costs only itself, while the stream's typed reads
 * leave their exceptions to the caller. Both pull lines through ioReadLine and switch the token
 * readers' throw mode off where running out of tokens, or meeting a word, is a normal outcome.
 */
#include "models/wash123d/WashCardReading.h"

#include "base/Messages.h"
#include "base/io/CardBlockReader.h"
#include "base/io/IoExceptions.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "data/tree/Questions.h"

namespace {

constexpr long kLongFile = 30000;

}  // namespace

WsFile wsiOpenForReading(const std::string& path) {
  return WsFile(std::fopen(path.c_str(), "rb"), &std::fclose);
}

void wsiWarnLineError(const char* extension, int line) {
  utMessage(MSG_WARNING, std::string("Error reading *.") + extension + " file on line " + std::to_string(line) + ". ");
}

// Measures the file by seeking to its end, then returns to the starting position so reading is
// undisturbed. A length of 0 marks the display as off, and Update then does nothing.
EWsFileProgress::EWsFileProgress(std::FILE* file, const char* format, const std::string& path) : file_(file) {
  const long at = std::ftell(file);
  if (std::fseek(file, 0, SEEK_END) == 0) length_ = std::ftell(file);
  std::fseek(file, at, SEEK_SET);
  if (length_ <= kLongFile) {
    length_ = 0;
    return;
  }
  std::string text = format;
  const std::size_t slot = text.find("%s");
  if (slot != std::string::npos) text.replace(slot, 2, path);
  progress_.Begin(text.c_str());
}

void EWsFileProgress::Update() {
  if (length_ > 0) progress_.Update(static_cast<double>(std::ftell(file_)) / static_cast<double>(length_));
}

// A token given back by TryReadReal comes out first. Otherwise lines are fetched until one yields
// a token, so blank lines are passed over but still counted.
bool EWsTokenStream::Next(std::string& token) {
  if (hasPending_) {
    token = std::move(pending_);
    hasPending_ = false;
    return true;
  }
  for (;;) {
    // Throwing is off here because a used-up line only means that the next one is due.
    const int mode = ioSetThrowMode(0);
    const bool found = ioReadToken(line_, token);
    ioSetThrowMode(mode);
    if (found) return true;
    if (!ioReadLine(line_, file_)) return false;
    ++lineNumber_;
  }
}

std::string EWsTokenStream::Take() {
  std::string token;
  if (!Next(token)) throw ioNoText();
  return token;
}

int EWsTokenStream::ReadInt() {
  std::string token = Take();
  int value = 0;
  if (!ioReadInt(token, value)) throw ioTextNotANumber();
  return value;
}

double EWsTokenStream::ReadReal() {
  std::string token = Take();
  double value = 0.0;
  if (!ioReadDouble(token, value)) throw ioTextNotANumber();
  return value;
}

bool EWsTokenStream::TryReadReal(double& value) {
  std::string token;
  if (!Next(token)) return false;
  // The parse works on a copy, so a word such as "END" can be given back whole for the next read.
  std::string text = token;
  const int mode = ioSetThrowMode(0);
  const bool number = ioReadDouble(text, value);
  ioSetThrowMode(mode);
  if (number) return true;
  pending_ = std::move(token);
  hasPending_ = true;
  return false;
}

bool wsiReadCardLines(const std::string& path, const char* extension, const char* progressFormat,
                      const std::function<bool(std::string& line)>& readCard) {
  WsFile file = wsiOpenForReading(path);
  if (!file) {
    utReportFileOpenError(path);
    return false;
  }
  EWsFileProgress progress(file.get(), progressFormat, path);
  ioSetLineNumber(file.get(), 0);
  ioThrowModeScope throwing;
  bool result = true;
  std::string line;
  while (ioReadLine(line, file.get())) {
    // Caught inside the loop, so later lines are still read; the result stays false once a line
    // has failed.
    try {
      if (!readCard(line)) break;
    } catch (const ioexception&) {
      wsiWarnLineError(extension, ioGetLineNumber(file.get()));
      result = false;
    }
    progress.Update();
  }
  return result;
}
