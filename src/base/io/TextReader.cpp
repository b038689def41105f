/*
 * Keeps one current line and a position in it, which the token, number and column calls share.
 * ReadLine fills the line and sets the position to 0; takeToken moves the position on, while the
 * column calls merely count from it. Numbers pass through small converters that either accept a
 * piece of text or refuse it, and the two templates nextConverted and columnsConverted turn a
 * refusal into false or an exception. A line must have been read before anything can be taken from
 * it.
 */
#include "base/io/TextReader.h"

#include <cstdlib>
#include <cstring>
#include <stdio.h>
#include <sys/stat.h>

#include "base/io/IoExceptions.h"
#include "base/text/ScanNumber.h"

namespace {

constexpr std::size_t kInitialBufferSize = 512;
constexpr const char* kDefaultDelimiters = " ,\t\r\n";

bool convertInteger(std::string_view text, long long& value) {
  return scanInteger(text, value) == ScanResult::Converted;
}

// The result is a converter that refers to value, so it must not outlive the caller's variable.
// The text is scanned as long long first, and value is written only when that succeeds.
template <typename Integer>
auto toClampedInteger(Integer& value) {
  return [&value](std::string_view text) {
    long long integer = 0;
    if (!convertInteger(text, integer)) return false;
    value = clampInteger<Integer>(integer);
    return true;
  };
}

auto toBool(bool& value) {
  return [&value](std::string_view text) {
    long long integer = 0;
    if (!convertInteger(text, integer)) return false;
    value = integer != 0;
    return true;
  };
}

auto toByte(unsigned char& value) {
  return [&value](std::string_view text) {
    long long integer = 0;
    if (!convertInteger(text, integer)) return false;
    // Keeps the low eight bits instead of clamping: 300 gives 44 and -1 gives 255.
    value = static_cast<unsigned char>(integer & 0xff);
    return true;
  };
}

auto toFloat(float& value) {
  return [&value](std::string_view text) { return scanFloat(text, value) == ScanResult::Converted; };
}

auto toDouble(double& value) {
  return [&value](std::string_view text) { return scanDouble(text, value) == ScanResult::Converted; };
}

bool startsWith(const std::string& line, std::string_view bytes) {
  // compare stops at the end of a short line, which then counts as different, so no length check
  // is needed here.
  return line.compare(0, bytes.size(), bytes) == 0;
}

}  // namespace

void ioTextReader::FileCloser::operator()(std::FILE* file) const { std::fclose(file); }
void ioTextReader::BufferFree::operator()(char* buffer) const { std::free(buffer); }

ioTextReader::ioTextReader(const std::string& fileName)
    : delimiterText_(kDefaultDelimiters), delimiters_(kDefaultDelimiters), fileName_(fileName) {
  // Only the buffer is made here; the file stays closed until Open is called, even when a name is
  // given.
  SetBufferSize(static_cast<int>(kInitialBufferSize));
}

ioTextReader::~ioTextReader() = default;

bool ioTextReader::SetFileName(const std::string& name, bool open) {
  Close();
  fileName_ = name;
  return open ? Open() : true;
}

bool ioTextReader::Open() {
  Close();
  file_.reset(std::fopen(fileName_.c_str(), "r"));
  // A folder opens here as a stream that reads nothing but seeks to an endless size: it is no file.
  struct stat status{};
  if (file_ && (fstat(fileno(file_.get()), &status) != 0 || S_ISDIR(status.st_mode))) file_.reset();
  if (!file_) return false;
  byteOrderMark_ = NO_MARK;
  // The first line is read just to look at its leading bytes. An empty file fails here and still
  // opens, with NO_MARK.
  if (ReadLine()) {
    if (line_.size() > 2 && startsWith(line_, "\xef\xbb\xbf")) byteOrderMark_ = UTF8_MARK;
    if (line_.size() > 1 && (startsWith(line_, "\xff\xfe") || startsWith(line_, "\xfe\xff"))) {
      byteOrderMark_ = UTF16_MARK;
    }
  }
  fseeko(file_.get(), 0, SEEK_END);
  fileSize_ = static_cast<double>(ftello(file_.get()));
  // Undoes the trial read and the seek to the end: the line is dropped, the line number returns to
  // 0 and the stream stands at its start.
  Rewind();
  return true;
}

void ioTextReader::AttachFile(std::FILE* file) {
  Close();
  fileName_.clear();
  file_.reset(file);
}

// The current line, position and line number stay, so tokens can still be taken from the line
// already read.
std::FILE* ioTextReader::DetachFile() { return file_.release(); }

void ioTextReader::Close() {
  // The line goes with the file, so a failed Open leaves no old text to read from. The file name
  // is kept.
  ClearLine();
  file_.reset();
  lineNumber_ = 0;
  fileSize_ = 0;
}

void ioTextReader::Rewind() {
  ClearLine();
  if (file_) std::rewind(file_.get());
  lineNumber_ = 0;
}

void ioTextReader::SetBufferSize(int size) {
  if (size <= 0) return;
  bufferSize_ = static_cast<std::size_t>(size);
  // The memory must come from the malloc family, because getline may reallocate it and BufferFree
  // releases it with free.
  buffer_.reset(static_cast<char*>(std::calloc(bufferSize_, 1)));
}

bool ioTextReader::SetThrow(bool flag) {
  const bool previous = throw_;
  throw_ = flag;
  return previous;
}

std::string ioTextReader::SetDelimiters(const std::string& delimiters) {
  std::string previous = delimiterText_;
  delimiterText_ = delimiters;
  delimiters_ = DelimiterSet(delimiters);
  return previous;
}

double ioTextReader::FractionRead() const {
  if (!file_ || fileSize_ <= 0) return 0;
  // The position is that of the stream, not of the token within the line, so the fraction moves on
  // with each line read.
  return static_cast<double>(ftello(file_.get())) / fileSize_;
}

bool ioTextReader::ReadFailed() const { return file_ && std::ferror(file_.get()); }

bool ioTextReader::ReadLine(std::string* line) {
  if (!file_) return false;
  ClearLine();
  // getline grows the read buffer as a long line needs and counts NUL bytes, so a NUL in the
  // middle of a line cannot merge it with the next.
  char* buffer = buffer_.release();
  // getline may move the buffer and change bufferSize_. That is why ownership was released before
  // the call and is taken back after it, also when the read fails, since the old pointer may no
  // longer be valid.
  const ssize_t length = getline(&buffer, &bufferSize_, file_.get());
  buffer_.reset(buffer);
  // At the end of the file or on an error there is no current line and the line number stays at
  // the last line read.
  if (length <= 0) return false;
  ++lineNumber_;
  // The length bounds the search for a NUL. A line that begins with one becomes an empty line, not
  // the end of the file.
  line_.assign(buffer, strnlen(buffer, static_cast<std::size_t>(length)));
  while (!line_.empty() && (line_.back() == '\n' || line_.back() == '\r')) line_.pop_back();
  // Tells an empty line that was read from no line at all, which line_ alone cannot.
  hasLine_ = true;
  position_ = 0;
  if (line) *line = line_;
  return true;
}

void ioTextReader::ClearLine() {
  line_.clear();
  hasLine_ = false;
  position_ = 0;
}

bool ioTextReader::NextChar(char& c) {
  if (!hasLine_ || position_ >= line_.size()) return false;
  c = line_[position_++];
  return true;
}

template <typename Exception>
bool ioTextReader::fail() const {
  if (throw_) throw Exception();
  return false;
}

// The token is a view into line_, so it is valid only until the line is cleared or read again.
// With no token left the position goes to the end of the line.
bool ioTextReader::takeToken(std::string_view& token) {
  if (!hasLine_) return fail<ioNoText>();
  const TokenSpan span = findToken(line_, position_, delimiters_);
  if (span.kind == TokenKind::None) {
    position_ = line_.size();
    return fail<ioNoText>();
  }
  // Without the throw flag an unclosed quote falls through and its text is taken as an ordinary
  // token.
  if (span.kind == TokenKind::UnclosedQuote && throw_) {
    position_ = span.begin;
    throw ioNoCloseQuote();
  }
  token = std::string_view(line_).substr(span.begin, span.end - span.begin);
  position_ = span.next;
  return true;
}

bool ioTextReader::NextToken(std::string& token) {
  std::string_view text;
  if (!takeToken(text)) return false;
  token.assign(text);
  return true;
}

template <typename Convert>
bool ioTextReader::nextConverted(Convert convert) {
  // takeToken moves the position even when it fails, so the start is remembered and put back on
  // each path that does not convert, the throwing one included.
  const std::size_t start = position_;
  std::string_view token;
  bool taken = false;
  try {
    taken = takeToken(token);
  } catch (const ioexception&) {
    position_ = start;
    throw;
  }
  if (taken && convert(token)) return true;
  position_ = start;
  // When no token was taken, takeToken has already reported the failure, so only a refused
  // conversion is reported here.
  return taken ? fail<ioTextNotANumber>() : false;
}

bool ioTextReader::NextInt(int& value) { return nextConverted(toClampedInteger(value)); }
bool ioTextReader::NextLong(long& value) { return nextConverted(toClampedInteger(value)); }
bool ioTextReader::NextBool(bool& value) { return nextConverted(toBool(value)); }
bool ioTextReader::NextByte(unsigned char& value) { return nextConverted(toByte(value)); }
bool ioTextReader::NextFloat(float& value) { return nextConverted(toFloat(value)); }
bool ioTextReader::NextDouble(double& value) { return nextConverted(toDouble(value)); }

bool ioTextReader::columnRange(int first, int last, std::string_view& text) {
  if (!hasLine_) return fail<ioNoText>();
  const int low = std::min(first, last);
  const int high = std::max(first, last);
  // The sum is the index of the last character wanted. From position 5, columns 0 to 3 need index
  // 8, so a line of 8 characters fails and one of 9 succeeds.
  if (low < 0 || position_ + static_cast<std::size_t>(high) >= line_.size()) return fail<ioNoText>();
  text = std::string_view(line_).substr(position_ + static_cast<std::size_t>(low), static_cast<std::size_t>(high - low + 1));
  return true;
}

bool ioTextReader::Columns(int first, int last, std::string& text) {
  std::string_view range;
  if (!columnRange(first, last, range)) return false;
  text.assign(range);
  return true;
}

template <typename Convert>
bool ioTextReader::columnsConverted(int first, int last, Convert convert) {
  std::string_view range;
  if (!columnRange(first, last, range)) return false;
  return convert(range) || fail<ioTextNotANumber>();
}

bool ioTextReader::ColumnsInt(int first, int last, int& value) {
  return columnsConverted(first, last, toClampedInteger(value));
}
bool ioTextReader::ColumnsLong(int first, int last, long& value) {
  return columnsConverted(first, last, toClampedInteger(value));
}
bool ioTextReader::ColumnsBool(int first, int last, bool& value) { return columnsConverted(first, last, toBool(value)); }
bool ioTextReader::ColumnsByte(int first, int last, unsigned char& value) {
  return columnsConverted(first, last, toByte(value));
}
bool ioTextReader::ColumnsFloat(int first, int last, float& value) {
  return columnsConverted(first, last, toFloat(value));
}
bool ioTextReader::ColumnsDouble(int first, int last, double& value) {
  return columnsConverted(first, last, toDouble(value));
}
