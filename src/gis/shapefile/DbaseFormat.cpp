/*
 * Turns raw dBase bytes into header numbers, field descriptors, text and typed values; no state is
 * kept between calls. A caller parses the header, then the descriptors, and has to fill in a
 * descriptor's offset itself before using it on a record, because the descriptor parser leaves it
 * at 0. Text parsing is the base step: the variant parser runs it first and then takes the text,
 * the number or the date parts out of its result.
 */
#include "gis/shapefile/DbaseFormat.h"

#include <cmath>
#include <cstring>

#include "base/text/ScanNumber.h"

namespace {

std::int32_t int32At(const unsigned char* bytes) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                   static_cast<std::uint32_t>(bytes[2]) << 16 |
                                   static_cast<std::uint32_t>(bytes[3]) << 24);
}

// A text that does not convert gives 0, so the result alone cannot tell it from a stored 0.
double leadingNumber(const std::string& text) {
  double value = 0.0;
  return scanDouble(text, value) == ScanResult::Converted ? value : 0.0;
}

// A year, month or day of a date field: at most four characters, so any finite number beyond four
// digits came from an exponent or "inf" and reads as no date part.
int datePart(const std::string& text) {
  const double value = leadingNumber(text);
  return std::isfinite(value) && std::fabs(value) <= 9999.0 ? static_cast<int>(value) : 0;
}

bool isKnownType(char type) { return type == 'C' || type == 'D' || type == 'F' || type == 'L' || type == 'N'; }

// The field's bytes, or false when the field runs beyond the record.
bool fieldBytes(const giFieldDescriptor& field, const unsigned char* record, int recordLength, std::string& raw) {
  // Both operands widen to int, so the sum cannot wrap: offset 250 with length 10 gives 260 and is
  // refused in a record of 255 bytes.
  if (field.offset + field.length > recordLength) return false;
  raw.assign(reinterpret_cast<const char*>(record) + field.offset, field.length);
  // The field is copied and terminated: a NUL inside ends the text.
  raw.resize(std::strlen(raw.c_str()));
  return true;
}

// The second position counts the slash already put in: "19991231" becomes "1999/1231", then
// "1999/12/31". Shorter text gets fewer slashes, so "199912" ends as "1999/12".
std::string slashedDate(const std::string& raw) {
  std::string text = raw;
  if (text.size() > 4) text.insert(4, "/");
  if (text.size() > 7) text.insert(7, "/");
  return text;
}

}  // namespace

bool giParseDbaseHeader(const unsigned char* bytes, giDbaseHeader& header) {
  const int month = bytes[2], day = bytes[3];
  header.recordCount = int32At(bytes + 4);
  header.headerLength = bytes[8] | bytes[9] << 8;
  // The cast to 16 bits makes a stored length of 0x8000 or more negative, which the check below
  // refuses; the header length stays unsigned, up to 65535.
  header.recordLength = static_cast<std::int16_t>(bytes[10] | bytes[11] << 8);
  return bytes[0] == 3 && bytes[1] != 0 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
         header.recordCount >= 0 && header.headerLength >= kDbaseHeaderBytes && header.recordLength >= 0;
}

giDescriptorCheck giParseFieldDescriptor(const unsigned char* bytes, giFieldDescriptor& descriptor) {
  descriptor = giFieldDescriptor();
  std::memcpy(descriptor.name, bytes, 10);
  descriptor.name[10] = '\0';
  descriptor.type = static_cast<char>(bytes[11]);
  descriptor.length = bytes[16];
  descriptor.decimals = bytes[17];
  // Tested before the type check, which would otherwise report the zero type as Rejected.
  if (descriptor.type == 0) return giDescriptorCheck::Dropped;
  if (!isKnownType(descriptor.type) || descriptor.decimals > descriptor.length) return giDescriptorCheck::Rejected;
  return giDescriptorCheck::Kept;
}

bool giParseFieldText(const giFieldDescriptor& field, const unsigned char* record, int recordLength, std::string& text,
                      double& number) {
  text.clear();
  number = 0.0;
  std::string raw;
  if (!isKnownType(field.type) || !fieldBytes(field, record, recordLength, raw)) return false;
  switch (field.type) {
    case 'C':
      // With nothing but spaces the search gives npos, and npos + 1 wraps to 0, so the text is
      // empty.
      text = raw.substr(0, raw.find_last_not_of(' ') + 1);
      break;
    case 'N':
    case 'F': {
      const std::size_t first = raw.find_first_not_of(' ');
      text = first == std::string::npos ? std::string() : raw.substr(first);
      break;
    }
    case 'D':
      text = slashedDate(raw);
      break;
    default:
      text = raw;
  }
  number = leadingNumber(text);
  return true;
}

bool giParseFieldVariant(const giFieldDescriptor& field, const unsigned char* record, int recordLength,
                         giVariant& value) {
  value = giVariant();
  std::string text;
  double number = 0.0;
  if (!giParseFieldText(field, record, recordLength, text, number)) return false;
  switch (field.type) {
    case 'C':
      value.kind = giVariant::Text;
      value.text = text;
      break;
    case 'D': {
      auto part = [&text](std::size_t at, std::size_t count) {
        // substr throws when its start is beyond the end, so a short date such as "1999" gives 0
        // for month and day instead.
        return at < text.size() ? datePart(text.substr(at, count)) : 0;
      };
      value.kind = giVariant::Date;
      value.number = giAutomationDate(part(0, 4), part(5, 2), part(8, 2));
      break;
    }
    default:
      value.kind = giVariant::Real;
      value.number = number;
  }
  return true;
}

double giAutomationDate(int year, int month, int day) {
  // Days from the civil date (proleptic Gregorian), counted from 1970-01-01, then moved to 1899-12-30.
  const int y = month <= 2 ? year - 1 : year;
  // Division truncates towards zero, so negative years are shifted first: y = -1 gives era -1 and
  // year 399 of it.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  const long long days1970 = static_cast<long long>(era) * 146097 + dayOfEra - 719468;
  // For 1970-01-01, y is 1969, era 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080, so
  // days1970 is 0 and the result 25569.
  return static_cast<double>(days1970 + 25569);
}
