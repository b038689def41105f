#pragma once
// The dBase III table of a shapefile as the readers take it: the 32-byte header with its checks,
// the 32-byte field descriptors, and a field's bytes of a record turned into text, a number or a
// variant value. Numbers are read in the "C" form whatever the locale.
#include <cstdint>
#include <string>

constexpr int kDbaseHeaderBytes = 32;
constexpr int kDbaseDescriptorBytes = 32;

struct giDbaseHeader {
  std::int32_t recordCount = 0;
  std::int32_t headerLength = 0;
  std::int32_t recordLength = 0;
};

// Version 3, year byte not 0, month 1-12, day 1-31, record count and record length not negative,
// header length at least 32; false leaves the table unopened.
bool giParseDbaseHeader(const unsigned char* bytes, giDbaseHeader& header);

struct giFieldDescriptor {
  char name[11] = {};
  char type = 0;
  std::uint16_t offset = 0;  // in the record, computed: the first field starts after the deletion byte
  std::uint8_t length = 0;
  std::uint8_t decimals = 0;
};

enum class giDescriptorCheck { Kept, Dropped, Rejected };
// Kept: a C, D, F, L or N field with decimals not above its length. Dropped: the type byte is 0
// (the terminator read as a descriptor). Rejected: any other type, which empties the whole field list.
giDescriptorCheck giParseFieldDescriptor(const unsigned char* bytes, giFieldDescriptor& descriptor);

// A value as the automation types hold it: text (BSTR), real (R8), integer (I4), a date (days
// since 30 December 1899), a single-precision real (R4, its value widened into number) or null.
struct giVariant {
  enum Kind { Text, Real, Integer, Date, Single, Null } kind = Real;
  std::string text;
  double number = 0.0;
  std::int32_t integer = 0;
  bool operator==(const giVariant&) const = default;
};

// The field's bytes of the record (recordLength bytes): C trimmed at the end, its leading number;
// N and F trimmed at the start, their number; D as year/month/day, its year; L the raw byte, its leading
// number. Any other type, and a field that does not fit the record, give "" and 0 and false.
bool giParseFieldText(const giFieldDescriptor& field, const unsigned char* record, int recordLength, std::string& text,
                      double& number);
// C a text, N and F a real, L the real of the raw byte, D the date of year/month/day; false (real 0)
// for any other type.
bool giParseFieldVariant(const giFieldDescriptor& field, const unsigned char* record, int recordLength,
                         giVariant& value);
// The automation date of a day: days since 30 December 1899 at 00:00.
double giAutomationDate(int year, int month, int day);
