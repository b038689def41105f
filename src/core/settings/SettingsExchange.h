#pragma once
// One routine per value type turns a value into the text of one settings entry and back; the same
// call reads (write = 0) or writes (write = 1), so an owner of settings describes them once.
// Reading leaves the variable unchanged when the entry is missing or does not convert.
#include <string>

#include "wingui/draw/Colors.h"
#include "wingui/draw/Fonts.h"

struct ColorRGB {
  unsigned char red = 0;
  unsigned char green = 0;
  unsigned char blue = 0;
};

int stExchangeInt(const std::string& section, const std::string& name, int* value, unsigned char write,
                  unsigned char useProfile);
int stExchangeFloat(const std::string& section, const std::string& name, float* value, unsigned char write,
                    unsigned char useProfile);
int stExchangeDouble(const std::string& section, const std::string& name, double* value, unsigned char write,
                     unsigned char useProfile);
int stExchangeString(const std::string& section, const std::string& name, std::string* value,
                     unsigned char write, unsigned char useProfile);
// Reads into a buffer of bufferSize bytes; a longer text is cut to fit, terminator included.
int stExchangeCharBuffer(const std::string& section, const std::string& name, char* buffer, size_t bufferSize,
                         unsigned char write, unsigned char useProfile);
int stExchangeChar(const std::string& section, const std::string& name, unsigned char* value,
                   unsigned char write, unsigned char useProfile);
int stExchangeBool(const std::string& section, const std::string& name, bool* value, unsigned char write,
                   unsigned char useProfile);
int stExchangeColor(const std::string& section, const std::string& name, ColorRGB* value, unsigned char write,
                    unsigned char useProfile);
// A drawing colour as its red, green and blue; the fourth byte is kept.
int stExchangeDrawColor(const std::string& section, const std::string& name, drColor* value, unsigned char write,
                        unsigned char useProfile);
int stExchangeFont(const std::string& section, const std::string& name, FontHandle* value, unsigned char write,
                   unsigned char useProfile);

// Reads a font value: a stock font number, or thirteen numbers and a quoted face name.
bool stParseFontValue(const std::string& text, FontHandle* handle);
