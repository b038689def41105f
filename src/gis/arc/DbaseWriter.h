#pragma once
// The dBase III table (no memo) that the shapefile exports write beside their shapes: create the file,
// declare the fields while no record exists, fill the current record field by field, write records
// by number, rewrite the header with the final count, close. Write failures are reported here.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct dbasefieldrec {
  char name[11] = {};  // at most 10 significant characters, upper case
  char type = 0;       // C, D, F, L or N
  std::uint16_t offset = 0;  // of the field's first byte in the record; the deletion flag is byte 0
  std::uint8_t width = 0;
  std::uint8_t decimals = 0;
};

struct dbaserec {
  ~dbaserec();
  std::FILE* file = nullptr;
  long position = 0;  // where the stream stands, so that records written in order need no seek
  std::vector<unsigned char> record;  // the current record, recordLength bytes
  int recordLength = 1;
  int recordCount = 0;
  int fieldCount = 0;
  int headerLength = 33;
  std::vector<dbasefieldrec> fields;  // in declaration order
};

// Creates (or truncates) the file and writes the header of an empty table. False, with no table, when
// the file cannot be opened or its header cannot be written (the file is then deleted).
bool giInitDBaseFile(const std::string& path, std::unique_ptr<dbaserec>& table);
// Declares a field; false while a record exists, for a duplicate name (first 10 characters, any case),
// a type other than C, D, F, L or N, a width of 0 or above 255, decimals above the width, or a field
// that would overflow the record or header length. A failed descriptor write beeps and reports.
bool giAddField(dbaserec& table, const std::string& name, char type, int width, int decimals);
// The first field whose name equals the given one in its first 10 characters, ignoring case.
dbasefieldrec* giFindDBaseField(dbaserec& table, const std::string& name);
// Sets one field of the current record: C from the text, D from the value as yyyymmdd, F and N from
// the value, L from the text's first character. False (the field blanked) for any other type.
bool giSetDBaseFieldValue(dbaserec& table, const dbasefieldrec& field, const std::string& text, double value);
// Blanks the current record: C spaces, D eight zeros, F and N zero, L a zero byte.
void giiBlankDBaseRecord(dbaserec& table);
// Writes the descriptor of the field that is to become field number fieldCount, with the terminator.
bool giiWriteDBaseFieldDescriptor(dbaserec& table, const dbasefieldrec& field);
// Writes the current record as record number (0 first): below the count it rewrites, at the count it
// appends; a number above the count is refused without a message.
bool giWriteDBaseRecord(dbaserec& table, int number);
// Writes the 32-byte header with the current counts and lengths; after the last record.
bool giWriteDBaseHeader(dbaserec& table);
// Closes the file and frees the table; false (reported) when what was buffered could not be written.
bool giCloseDBaseFile(std::unique_ptr<dbaserec>& table);
