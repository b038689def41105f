// The dBase table reader: any table may be refused, none may crash it or read outside its records;
// every field of every record is read as a value and as the record's texts.
#include <algorithm>

#include "FuzzInput.h"
#include "gis/shapefile/ShapefileDbase.h"
#include "platform/RecordingUserInterface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RecordingUserInterface ui;
  EShapefileDbase table(fuzzInputFile(data, size));
  const std::size_t fields = table.GetFieldNames().size();
  const int records = std::min(table.GetRecordCount(), 1000);
  for (int record = 0; record < records; ++record) {
    for (std::size_t field = 0; field < fields; ++field) {
      char type = 0;
      std::string text, name;
      double number = 0;
      table.ReadValue(record, static_cast<int>(field), type, text, number, name);
      if (const giFieldDescriptor* descriptor = table.GetField(static_cast<int>(field))) {
        giVariant value;
        table.ParseVariant(*descriptor, value);
      }
    }
  }
  return 0;
}
