/*
 * Takes tokens off the front of a NUL-terminated buffer in place, moving the rest of the text
 * down. Two helpers do the work: takeQuotedToken honours double quotes, takeConvertedToken does
 * not, and both return 1 for success and 0 for failure. The line is altered only after the token
 * has been stored or converted, so a refused token can be read again by another call. Destinations
 * in character buffers and numbers are cleared first, so after a failure they do not hold an
 * earlier result.
 */
#include "base/io/TokenReaderChars.h"

#include <cstring>
#include <string_view>

#include "base/io/TokenScan.h"
#include "base/text/ScanNumber.h"

namespace {

enum class AfterToken { SkipDelimiters, KeepDelimiter };

const DelimiterSet& wordDelimiters() {
  // Carriage return is not in this set, so a word just before CR LF keeps the CR as its last
  // character.
  static const DelimiterSet delimiters(" ,\t\n");
  return delimiters;
}

void deleteFront(char* line, std::size_t count) {
  // The ranges overlap, which memmove allows, and the extra byte carries the closing NUL along.
  std::memmove(line, line + count, std::strlen(line + count) + 1);
}

// Takes a token as the quoting tokenizer does, hands its text to store (which may refuse it), and
// deletes what was passed over from the front of the line.
template <typename Store>
int takeQuotedToken(char* line, AfterToken after, Store store) {
  const std::string_view text(line);
  const TokenSpan span = findToken(text, 0, ioTokenDelimiters());
  // An unclosed quote is not refused here: its text is stored and the call succeeds.
  if (span.kind == TokenKind::None) return 0;
  if (!store(text.substr(span.begin, span.end - span.begin))) return 0;
  std::size_t cut = span.end;
  // The quotes become blanks, and text sees this because it views the same memory. The closing
  // quote then counts as a delimiter: from "a b",c with its quotes, SkipDelimiters leaves "c",
  // while KeepDelimiter leaves a blank, the comma and "c".
  if (span.kind != TokenKind::Plain) line[span.begin - 1] = ' ';
  if (span.kind == TokenKind::Quoted) line[span.end] = ' ';
  if (after == AfterToken::SkipDelimiters) cut = skipDelimiters(text, cut, ioTokenDelimiters());
  deleteFront(line, cut);
  return 1;
}

auto copyInto(char* token, std::size_t tokenSize) {
  return [token, tokenSize](std::string_view text) {
    // One place is needed for the NUL, so a buffer of 4 takes at most 3 characters. A longer token
    // is refused, not cut, and a size of 0 refuses everything.
    if (text.size() >= tokenSize) return false;
    text.copy(token, text.size());
    token[text.size()] = '\0';
    return true;
  };
}

void clear(char* token, std::size_t tokenSize) {
  if (tokenSize > 0) token[0] = '\0';
}

// Takes an unquoted token that convert(token) -> bool accepts, and the delimiters after it.
template <typename Convert>
int takeConvertedToken(char* line, const DelimiterSet& delimiters, Convert convert) {
  const std::string_view text(line);
  const TokenSpan span = findToken(text, 0, delimiters, Quotes::Ignore);
  if (span.kind == TokenKind::None) return 0;
  if (!convert(text.substr(span.begin, span.end - span.begin))) return 0;
  deleteFront(line, skipDelimiters(text, span.end, delimiters));
  return 1;
}

template <typename Integer>
int readIntegerChars(char* line, Integer& value) {
  // Unlike the std::string readers, this one writes its destination on failure too, as 0.
  value = 0;
  return takeConvertedToken(line, ioTokenDelimiters(), [&value](std::string_view token) {
    long long integer = 0;
    if (scanInteger(token, integer) != ScanResult::Converted) return false;
    value = clampInteger<Integer>(integer);
    return true;
  });
}

template <typename Byte>
int readByteChars(char* line, Byte& value) {
  int integer = 0;
  const int result = readIntegerChars(line, integer);
  // The number was already clamped to int, so 300 gives 44 but 3000000000 gives 255, the low byte
  // of the largest 32-bit int. After a failure integer is still 0.
  value = static_cast<Byte>(static_cast<unsigned char>(integer & 0xff));
  return result;
}

}  // namespace

int ioReadTokenChars(char* line, char* token, std::size_t tokenSize) {
  clear(token, tokenSize);
  return takeQuotedToken(line, AfterToken::SkipDelimiters, copyInto(token, tokenSize));
}

int ioCutTokenChars(char* line, char* token, std::size_t tokenSize) {
  clear(token, tokenSize);
  return takeQuotedToken(line, AfterToken::KeepDelimiter, copyInto(token, tokenSize));
}

int ioReadTokenCharsToString(char* line, std::string& token) {
  // A string has no size limit, so this store never refuses and only a line without a token gives
  // 0.
  return takeQuotedToken(line, AfterToken::SkipDelimiters, [&token](std::string_view text) {
    token.assign(text);
    return true;
  });
}

int ioReadFloatChars(char* line, float& value) {
  value = 0;
  return takeConvertedToken(line, ioTokenDelimiters(),
                            [&value](std::string_view token) { return scanFloat(token, value) == ScanResult::Converted; });
}

int ioReadDoubleChars(char* line, double& value) {
  value = 0;
  return takeConvertedToken(line, ioTokenDelimiters(),
                            [&value](std::string_view token) { return scanDouble(token, value) == ScanResult::Converted; });
}

int ioReadIntChars(char* line, int& value) { return readIntegerChars(line, value); }
int ioReadLongChars(char* line, long& value) { return readIntegerChars(line, value); }
int ioReadByteChars(char* line, unsigned char& value) { return readByteChars(line, value); }
int ioReadByteChars(char* line, signed char& value) { return readByteChars(line, value); }

int ioReadWordChars(char* line, char* token, std::size_t tokenSize) {
  clear(token, tokenSize);
  return takeConvertedToken(line, wordDelimiters(), copyInto(token, tokenSize));
}

int ioTrimLeadingBlanks(char* line) {
  std::size_t length = std::strlen(line);
  // A single line feed comes off the end; blanks before it stay unless the whole line is blank.
  // The result is -1 when nothing remains.
  if (length > 0 && line[length - 1] == '\n') line[--length] = '\0';
  const std::size_t blanks = std::strspn(line, " \t\r\n");
  deleteFront(line, blanks);
  return line[0] == '\0' ? -1 : 0;
}

int ioDeleteChars(char* text, int start, int count) {
  const int length = static_cast<int>(std::strlen(text));
  if (start < 0 || start >= length) return -1;
  if (count <= 0) return 0;
  // Comparing with length - start avoids the sum start + count, which could overflow for a huge
  // count. From "abcdef", start 2 and count 3 leave "abf".
  if (count >= length - start) {
    text[start] = '\0';
  } else {
    deleteFront(text + start, static_cast<std::size_t>(count));
  }
  return 0;
}
