#include "base/io/LineReader.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdio.h>

namespace {

constexpr char kCtrlZ = 26;

// Stream -> number of the line last read. Entries stay for the whole run (a reused handle keeps
// its old count until its reader enters it again); files are read on one thread at a time.
std::map<std::FILE*, int>& lineNumbers() {
  static std::map<std::FILE*, int> registry;
  return registry;
}

// Characters written on the current output line by ioWriteWrapped.
int outputColumn = 0;

void countLine(std::FILE* stream) { ioSetLineNumber(stream, ioGetLineNumber(stream) + 1); }

// A final "line" that is nothing or only the end-of-file mark of old editors is no line.
bool isEndOfFile(bool endedByLineFeed, std::size_t charactersRead, char firstCharacter) {
  return !endedByLineFeed && (charactersRead == 0 || (charactersRead == 1 && firstCharacter == kCtrlZ));
}

class StreamLock {
 public:
  explicit StreamLock(std::FILE* stream) : stream_(stream) { flockfile(stream_); }
  ~StreamLock() { funlockfile(stream_); }
  StreamLock(const StreamLock&) = delete;
  StreamLock& operator=(const StreamLock&) = delete;

 private:
  std::FILE* stream_;
};

}  // namespace

void ioSetLineNumber(std::FILE* stream, int number) { lineNumbers()[stream] = number; }

int ioGetLineNumber(std::FILE* stream) {
  const auto it = lineNumbers().find(stream);
  return it == lineNumbers().end() ? -1 : it->second;
}

bool ioReadLine(std::string& line, std::FILE* stream) {
  line.clear();
  std::size_t charactersRead = 0;
  bool endedByLineFeed = false;
  char first = 0;
  {
    StreamLock lock(stream);
    for (int c = getc_unlocked(stream); c != EOF; c = getc_unlocked(stream)) {
      if (charactersRead++ == 0) first = static_cast<char>(c);
      if (c == '\n') {
        endedByLineFeed = true;
        break;
      }
      if (c != '\0') line.push_back(static_cast<char>(c));
    }
  }
  if (isEndOfFile(endedByLineFeed, charactersRead, first)) {
    line.clear();
    return false;
  }
  while (!line.empty() && line.back() == '\r') line.pop_back();
  countLine(stream);
  return true;
}

bool ioReadLineChars(std::vector<char>& buffer, std::FILE* stream) {
  std::size_t position = 0;
  std::size_t charactersRead = 0;
  bool endedByLineFeed = false;
  {
    StreamLock lock(stream);
    for (int c = getc_unlocked(stream); c != EOF; c = getc_unlocked(stream)) {
      ++charactersRead;
      if (c == '\n') {
        endedByLineFeed = true;
        break;
      }
      // Grow by a fifth, and by at least one byte so that tiny buffers grow too, until the character
      // and the terminator behind it both fit.
      while (position + 1 >= buffer.size()) buffer.resize(std::max(buffer.size() * 6 / 5, buffer.size() + 1));
      buffer[position++] = static_cast<char>(c);
    }
  }
  if (buffer.empty()) buffer.resize(1);
  if (isEndOfFile(endedByLineFeed, charactersRead, buffer[0])) {
    buffer[0] = '\0';
    return false;
  }
  buffer[position] = '\0';
  if (char* carriageReturn = static_cast<char*>(std::memchr(buffer.data(), '\r', position))) *carriageReturn = '\0';
  countLine(stream);
  return true;
}

bool ioReadLineTrimmed(char* buffer, std::FILE* stream) {
  if (!std::fgets(buffer, IO_TRIMMED_LINE_BUFFER, stream)) return false;
  std::size_t length = std::strlen(buffer);
  while (length > 0 && std::strchr("\t\n\v\f\r ", buffer[length - 1])) --length;
  buffer[length] = '\0';
  countLine(stream);
  return true;
}

bool ioBackUpLines(std::FILE* stream, int count) {
  off_t position = ftello(stream);
  if (position < 0) return false;
  int lineEndsToPass = count + 1;
  // A last line that ended at the end of the file has no line feed of its own to pass.
  if (position > 0) {
    if (fseeko(stream, position - 1, SEEK_SET) != 0) return false;
    const int last = std::getc(stream);
    if (last != '\n' && last != kCtrlZ) --lineEndsToPass;
  }
  // Only line feeds end lines (a CR LF pair is one end, as ioReadLine reads it).
  while (lineEndsToPass > 0) {
    if (position == 0) {
      ioSetLineNumber(stream, 0);
      return fseeko(stream, 0, SEEK_SET) == 0;
    }
    --position;
    if (fseeko(stream, position, SEEK_SET) != 0) return false;
    if (std::getc(stream) == '\n') --lineEndsToPass;
  }
  // The stream now stands just after the line feed found last: at the first line to read again.
  ioSetLineNumber(stream, ioGetLineNumber(stream) - count);
  return true;
}

void ioWriteWrapped(std::FILE* stream, const std::string& item, int index, int count, int width,
                    const std::string& separator) {
  if (index == 0) outputColumn = 0;
  const int itemLength = static_cast<int>(item.size());
  const int separatorLength = static_cast<int>(separator.size());
  // An item never starts a line of its own with a line break in front of it.
  if (outputColumn > 0 && outputColumn + separatorLength + itemLength >= width) {
    std::fputc('\n', stream);
    outputColumn = 0;
  }
  if (outputColumn > 0) {
    std::fputs(separator.c_str(), stream);
    outputColumn += separatorLength;
  }
  std::fwrite(item.data(), 1, item.size(), stream);
  outputColumn += itemLength;
  if (index >= count - 1) std::fputc('\n', stream);
}

void ioResetLineReading() {
  lineNumbers().clear();
  outputColumn = 0;
}
