/*
 * Takes values off the front of a std::string, so that repeated calls on one line walk through its
 * fields. The typed readers go through readConverted, which finds the token, converts it and only
 * then shortens the line; the integer readers convert by way of double. ioReadToken works on its
 * own because it alters the line even when it fails. All failures end in fail, which looks at the
 * shared throw mode.
 */
#include "base/io/TokenReader.h"

#include <string_view>

#include "base/io/IoExceptions.h"
#include "base/io/TokenScan.h"
#include "base/text/GuidText.h"
#include "base/text/ScanNumber.h"

namespace {

int throwMode = 0;

template <typename Exception>
bool fail() {
  if (throwMode == 1) throw Exception();
  return false;
}

// A missing closing quote is a failure for these readers, whatever the throw mode; the mode only
// decides how it is reported.
bool failFor(TokenKind kind) {
  return kind == TokenKind::UnclosedQuote ? fail<ioNoCloseQuote>() : fail<ioNoText>();
}

// Takes the next token and converts it with convert(token) -> bool, which writes the destination
// only on success. The line is shortened only on success.
template <typename Convert>
bool readConverted(std::string& line, Convert convert) {
  const TokenSpan span = findToken(line, 0, ioTokenDelimiters());
  if (span.kind == TokenKind::None || span.kind == TokenKind::UnclosedQuote) return failFor(span.kind);
  if (!convert(std::string_view(line).substr(span.begin, span.end - span.begin))) return fail<ioTextNotANumber>();
  // The erase comes last because the token is a view into line. The delimiters after the token go
  // too: "12, 7" leaves "7".
  line.erase(0, skipDelimiters(line, span.next, ioTokenDelimiters()));
  return true;
}

bool toDouble(std::string_view token, double& value) { return scanDouble(token, value) == ScanResult::Converted; }

// Reading through double lets an integer field hold a fraction or an exponent: "2.9" gives 2,
// "-2.9" gives -2 and "1e3" gives 1000.
template <typename Integer>
bool readTruncated(std::string& line, Integer& value) {
  return readConverted(line, [&value](std::string_view token) {
    double real = 0;
    return toDouble(token, real) && truncateToInteger(real, value);
  });
}

// The low byte of the truncated value, or whether it is non-zero.
template <typename Byte, typename FromInteger>
bool readFromInteger(std::string& line, Byte& value, FromInteger fromInteger) {
  // The wide type keeps the value from being clamped to the byte's range first, so 300 gives its
  // low byte 44 and not 255.
  long long integer = 0;
  if (!readTruncated(line, integer)) return false;
  value = fromInteger(integer);
  return true;
}

template <typename Byte>
Byte lowByte(long long integer) {
  // For signed char the upper half turns negative: 200 becomes -56.
  return static_cast<Byte>(static_cast<unsigned char>(integer & 0xff));
}

}  // namespace

int ioSetThrowMode(int mode) {
  const int previous = throwMode;
  throwMode = mode;
  return previous;
}

bool ioReadToken(std::string& line, std::string& token) {
  token.clear();
  const TokenSpan span = findToken(line, 0, ioTokenDelimiters());
  if (span.kind == TokenKind::None || span.kind == TokenKind::UnclosedQuote) {
    // What is dropped depends on the kind of failure: the whole line when there is no token, or
    // the text up to and including the opening quote when it is never closed.
    line.erase(0, span.begin);
    return failFor(span.kind);
  }
  token.assign(line, span.begin, span.end - span.begin);
  line.erase(0, skipDelimiters(line, span.next, ioTokenDelimiters()));
  return true;
}

bool ioReadDouble(std::string& line, double& value) {
  return readConverted(line, [&value](std::string_view token) { return toDouble(token, value); });
}

bool ioReadFloat(std::string& line, float& value) {
  return readConverted(line, [&value](std::string_view token) {
    double real = 0;
    if (!toDouble(token, real)) return false;
    value = static_cast<float>(real);
    return true;
  });
}

bool ioReadInt(std::string& line, int& value) { return readTruncated(line, value); }
bool ioReadInt(std::string& line, unsigned& value) { return readTruncated(line, value); }
bool ioReadLong(std::string& line, long& value) { return readTruncated(line, value); }

bool ioReadChar(std::string& line, signed char& value) {
  return readFromInteger(line, value, lowByte<signed char>);
}
bool ioReadChar(std::string& line, unsigned char& value) {
  return readFromInteger(line, value, lowByte<unsigned char>);
}

bool ioReadFlag(std::string& line, unsigned char& value) {
  return readFromInteger(line, value, [](long long integer) -> unsigned char { return integer != 0 ? 1 : 0; });
}
bool ioReadBool(std::string& line, bool& value) {
  return readFromInteger(line, value, [](long long integer) { return integer != 0; });
}

bool ioReadGuid(std::string& line, Guid& guid) {
  // Text that utTextToGuid refuses is reported as ioTextNotANumber, like a bad number.
  return readConverted(line, [&guid](std::string_view token) { return utTextToGuid(token, guid); });
}
