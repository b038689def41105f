/*
 * Converts values to and from the text of one settings entry, with a flag choosing the direction.
 * The exchange routines reach the settings store through writeText and readText, and differ in how
 * they format and parse. Some build on a wider type: float goes through double, bool through the
 * character flag, and the drawing colour through ColorRGB. A result of 1 means the text was
 * written, or was read and converted.
 */
#include "core/settings/SettingsExchange.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "base/io/IoExceptions.h"
#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "base/text/ScanNumber.h"
#include "core/settings/SettingsStore.h"

namespace {

// Empty when the text does not convert, which lets callers tell that case from a stored 0.
std::optional<int> readInt(const std::string& text) {
  long long value = 0;
  if (scanInteger(text, value) != ScanResult::Converted) return std::nullopt;
  return clampInteger<int>(value);
}

// Removes inner quotes as well as the enclosing ones: say "hi" becomes say hi.
std::string withoutQuotes(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  return text;
}

int writeText(const std::string& section, const std::string& name, const std::string& text,
              unsigned char useProfile) {
  return stWriteValue(section, name, text, useProfile) ? 1 : 0;
}

std::optional<std::string> readText(const std::string& section, const std::string& name,
                                    unsigned char useProfile) {
  std::string text;
  if (!stReadValue(section, name, text, useProfile)) return std::nullopt;
  return text;
}

}  // namespace

int stExchangeInt(const std::string& section, const std::string& name, int* value, unsigned char write,
                  unsigned char useProfile) {
  if (write) return writeText(section, name, std::to_string(*value), useProfile);
  const auto text = readText(section, name, useProfile);
  if (!text) return 0;
  const auto number = readInt(*text);
  if (!number) return 0;
  *value = *number;
  return 1;
}

int stExchangeDouble(const std::string& section, const std::string& name, double* value, unsigned char write,
                     unsigned char useProfile) {
  if (write) return writeText(section, name, ouFormatReal(*value, -1, 15, 0), useProfile);
  const auto text = readText(section, name, useProfile);
  if (!text) return 0;
  // Scanned into a local, so a failed conversion cannot leave a half-made result in the caller's
  // variable.
  double number = 0.0;
  if (scanDouble(*text, number) != ScanResult::Converted) return 0;
  *value = number;
  return 1;
}

int stExchangeFloat(const std::string& section, const std::string& name, float* value, unsigned char write,
                    unsigned char useProfile) {
  // The double carries the value in both directions. It is copied back only after a successful
  // read, so a write never alters the caller's float.
  double wide = *value;
  const int result = stExchangeDouble(section, name, &wide, write, useProfile);
  if (!write && result) *value = static_cast<float>(wide);
  return result;
}

int stExchangeString(const std::string& section, const std::string& name, std::string* value,
                     unsigned char write, unsigned char useProfile) {
  if (write) return writeText(section, name, *value, useProfile);
  const auto text = readText(section, name, useProfile);
  if (!text) return 0;
  *value = withoutQuotes(*text);
  return 1;
}

int stExchangeCharBuffer(const std::string& section, const std::string& name, char* buffer, size_t bufferSize,
                         unsigned char write, unsigned char useProfile) {
  if (write) return writeText(section, name, buffer, useProfile);
  auto text = readText(section, name, useProfile);
  // A buffer of zero bytes has no room even for the terminator, and bufferSize - 1 below would
  // wrap round to a huge length.
  if (!text || bufferSize == 0) return 0;
  // Quotes are removed only when the text starts with one. The text 12" pipe stays whole here,
  // while stExchangeString would drop its quote.
  if (!text->empty() && (*text)[0] == '"') *text = withoutQuotes(*text);
  // One byte is kept for the terminator: with a bufferSize of 8, a text of ten characters is cut
  // to seven.
  const size_t length = std::min(text->size(), bufferSize - 1);
  std::memcpy(buffer, text->data(), length);
  buffer[length] = '\0';
  return 1;
}

int stExchangeChar(const std::string& section, const std::string& name, unsigned char* value,
                   unsigned char write, unsigned char useProfile) {
  if (write) return writeText(section, name, std::to_string(static_cast<unsigned>(*value)), useProfile);
  const auto text = readText(section, name, useProfile);
  if (!text) return 0;
  // Read as a flag: 0 stays 0, and any other number, negative ones included, becomes 1.
  const auto number = readInt(*text);
  if (!number) return 0;
  *value = *number != 0 ? 1 : 0;
  return 1;
}

int stExchangeBool(const std::string& section, const std::string& name, bool* value, unsigned char write,
                   unsigned char useProfile) {
  unsigned char flag = *value ? 1 : 0;
  const int result = stExchangeChar(section, name, &flag, write, useProfile);
  // A successful read yields only 0 or 1, so the comparison with 1 covers both cases.
  if (!write && result) *value = flag == 1;
  return result;
}

int stExchangeColor(const std::string& section, const std::string& name, ColorRGB* value, unsigned char write,
                    unsigned char useProfile) {
  if (write) {
    const std::string text = std::to_string(value->red) + " " + std::to_string(value->green) + " " +
                             std::to_string(value->blue);
    return writeText(section, name, text, useProfile);
  }
  const auto text = readText(section, name, useProfile);
  if (!text) return 0;
  std::string line = *text;
  // The numbers are gathered first and the colour is assigned after the loop, so a text with only
  // two of them, such as 255 128, changes no component.
  int rgb[3];
  for (int& component : rgb)
    if (!ioReadInt(line, component)) return 0;
  // Only the low byte is kept, with no clamping: 256 becomes 0 and -1 becomes 255.
  value->red = static_cast<unsigned char>(rgb[0] & 0xff);
  value->green = static_cast<unsigned char>(rgb[1] & 0xff);
  value->blue = static_cast<unsigned char>(rgb[2] & 0xff);
  return 1;
}

int stExchangeDrawColor(const std::string& section, const std::string& name, drColor* value, unsigned char write,
                        unsigned char useProfile) {
  ColorRGB rgb{value->red, value->green, value->blue};
  if (!stExchangeColor(section, name, &rgb, write, useProfile)) return 0;
  value->red = rgb.red, value->green = rgb.green, value->blue = rgb.blue;
  return 1;
}

// The count of numbers decides the form. For the text 3 the second read fails and 3 itself becomes
// the handle; a second number commits the text to being a full description. Without even a first
// number the handle stays as it was, while a description that breaks off later sets it to 2.
bool stParseFontValue(const std::string& text, FontHandle* handle) {
  std::string line = text;
  int numbers[13];
  if (!ioReadInt(line, numbers[0])) return false;
  if (!ioReadInt(line, numbers[1])) {
    *handle = numbers[0];
    return true;
  }
  // The rest must all be there: the reader throws on the first that is missing.
  const int oldMode = ioSetThrowMode(1);
  drFont font;
  try {
    for (int i = 2; i < 13; ++i) ioReadInt(line, numbers[i]);
    ioReadToken(line, font.faceName);
  } catch (const ioexception&) {
    // The old mode is put back here and on the normal path, because it outlasts this call and
    // later reads would otherwise throw where their callers test for false.
    ioSetThrowMode(oldMode);
    *handle = 2;
    return false;
  }
  ioSetThrowMode(oldMode);
  font.height = numbers[0];
  font.width = numbers[1];
  font.escapement = numbers[2];
  font.orientation = numbers[3];
  font.weight = numbers[4];
  unsigned char* bytes[] = {&font.italic,       &font.underline,     &font.strikeOut, &font.charSet,
                            &font.outPrecision, &font.clipPrecision, &font.quality,   &font.pitchAndFamily};
  // The byte fields follow the five integers: numbers[5] goes to italic and numbers[12] to
  // pitchAndFamily. The order of the pointers is therefore the order of the stored text, and
  // changing it would misread saved fonts.
  for (int i = 0; i < 8; ++i) *bytes[i] = static_cast<unsigned char>(numbers[5 + i]);
  *handle = drNewFont(font);
  return true;
}

// On a read the handle becomes 2 before the entry is looked up, so a missing entry yields 2 and
// not the caller's earlier handle.
int stExchangeFont(const std::string& section, const std::string& name, FontHandle* value, unsigned char write,
                   unsigned char useProfile) {
  if (write) return writeText(section, name, drFontToText(*value), useProfile);
  *value = 2;
  const auto text = readText(section, name, useProfile);
  if (!text) return 0;
  return stParseFontValue(*text, value) ? 1 : 0;
}
