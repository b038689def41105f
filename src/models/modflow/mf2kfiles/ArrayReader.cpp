/*
 * Reads one array of a MODFLOW-2000 file in two stages: the control record settles where the
 * values come from, their format and multiplier, then a free, formatted or binary reader appends
 * them to a flat list. The 2D entry points shape that list into rows, while the 1D one treats it
 * as a single row. Streams opened by unit live in the source's shared map and keep their position
 * between records, whereas an OPEN/CLOSE stream ends with its record. Because the readers consume
 * the file as they go, arrays must be read in file order.
 */
#include "models/modflow/mf2kfiles/ArrayReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "models/modflow/mf2kfiles/DataLines.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The overloads let the templates below parse by value type. A parsed number is taken off the
// front of the line, which the loop in readFree relies on to move forward.
bool readValue(std::string& line, double& value) { return ioReadDouble(line, value); }
bool readValue(std::string& line, int& value) { return ioReadInt(line, value); }

// A fixed-width field that must hold a number.
template <typename T>
bool fieldValue(const std::string& line, std::size_t first, std::size_t width, T& value) {
  // A short line ends here, as substr throws when the start lies beyond the end.
  if (first >= line.size()) return false;
  std::string field = line.substr(first, width);
  return readValue(field, value);
}

// What the control record said about the values that follow it.
struct Record {
  std::FILE* values = nullptr;  // the file the values are read from
  // Owns the OPEN/CLOSE stream alone; values merely borrows a stream, so the main file and the
  // units stay open when the record is destroyed.
  FilePtr opened{nullptr, &std::fclose};
  std::string path;  // of an OPEN/CLOSE file, for reopening it in binary
  std::string format;
  bool openClose = false;
};

bool openUnit(std::FILE* file, const mfarraysource& source, int unit, Record& record) {
  // For the file's own unit the values follow in the stream already being read; a second stream on
  // the same file would start again at its top.
  record.values = unit == source.ownUnit ? file : mf2kUnitFile(source, unit);
  return record.values != nullptr;
}

// IPRN only says how the listing prints the array; MODFLOW-2000 reads a missing one as 0.
void readPrintCode(std::string& line) {
  int printCode = 0;
  ioReadInt(line, printCode);
}

// The values of a constant (fill is set and the multiplier is 1), or the source of the values.
template <typename T>
bool readControlRecord(std::FILE* file, const std::string& control, const mfarraysource& source,
                       Record& record, T& constant, bool& fill) {
  fill = false;
  // Words are cut from this copy. The control text stays whole because the fixed-column record
  // further down is read by character position.
  std::string line = control;
  std::string keyword;
  mf2kReadWord(line, keyword);
  keyword = upper(keyword);
  // An unreadable constant makes both fill and the result false, so the caller stops instead of
  // filling.
  if (keyword == "CONSTANT") return fill = readValue(line, constant);
  if (keyword == "INTERNAL") {
    record.values = file;
    if (!readValue(line, constant) || !mf2kReadWord(line, record.format)) return false;
    readPrintCode(line);
    return true;
  }
  if (keyword == "EXTERNAL") {
    int unit = 0;
    if (!ioReadInt(line, unit) || !readValue(line, constant) || !mf2kReadWord(line, record.format)) return false;
    readPrintCode(line);
    return openUnit(file, source, unit, record);
  }
  if (keyword == "OPEN/CLOSE") {
    std::string name;
    if (!mf2kReadWord(line, name) || !readValue(line, constant) || !mf2kReadWord(line, record.format)) return false;
    readPrintCode(line);
    record.openClose = true;
    record.path = mf2kResolvedPath(source, name);
    record.opened.reset(std::fopen(record.path.c_str(), "r"));
    record.values = record.opened.get();
    return record.values != nullptr;
  }
  int locat = 0;
  // Without a keyword the record is fixed-column: characters 0-9 hold LOCAT, 10-19 the constant,
  // 20-39 the format and 40-49 the print code.
  if (!fieldValue(control, 0, 10, locat) || !fieldValue(control, 10, 10, constant)) return false;
  if (locat == 0) return fill = true;
  // Units 100 to 103 name no file format this reader knows.
  if (locat >= 100 && locat <= 103) return false;
  int printCode = 0;
  if (control.size() > 20) record.format = trimmed(control.substr(20, 20));
  // A blank or absent print code passes, but text there that is no number refuses the record.
  if (control.size() > 40 && !trimmed(control.substr(40, 10)).empty() && !fieldValue(control, 40, 10, printCode))
    return false;
  if (record.format.empty()) return false;
  // The file's own unit is accepted here when unitPath names a file for it.
  if (locat == source.ownUnit && (!source.unitPath || source.unitPath(locat).empty())) return false;
  return openUnit(file, source, locat, record);
}

template <typename T>
bool readFree(std::FILE* file, std::vector<T>& values, std::size_t count) {
  std::string line;
  // Values may wrap over lines regardless of the grid's rows. What remains on the last line is
  // dropped, so the next record starts on a fresh line; a count of 0 consumes no line.
  while (values.size() < count) {
    if (!mf2kReadDataLine(line, file)) return false;
    T value{};
    while (values.size() < count && readValue(line, value)) values.push_back(value);
  }
  return true;
}

// One line's fields in the format's items; stops when the target size is reached.
template <typename T>
bool readFormattedLine(std::string line, const std::vector<int>& repeats, const std::vector<int>& widths,
                       std::vector<T>& values, std::size_t target) {
  for (std::size_t item = 0; item < repeats.size(); ++item)
    for (int r = 0; r < repeats[item] && values.size() < target; ++r) {
      std::string field = line.substr(0, static_cast<std::size_t>(widths[item]));
      // Fields are cut by width, not by blanks: with width 5, "1234512346" gives 12345 and 12346.
      line.erase(0, field.size());
      T value{};
      if (!readValue(field, value)) return false;
      values.push_back(value);
    }
  return true;
}

template <typename T>
bool readFormatted(std::FILE* file, const std::string& format, const mfarraysource& source,
                   std::vector<T>& values, std::size_t rows, std::size_t columns) {
  std::vector<int> repeats, widths;
  mf2kParseArrayFormat(format, repeats, widths, source.maxRepeat);
  int perLine = 0;
  for (std::size_t i = 0; i < repeats.size(); ++i) {
    // A width below 1 would cut no text, or turn huge when cast to an unsigned size, so the format
    // is refused before a line is read.
    if (widths[i] < 1 || repeats[i] < 1) return false;
    perLine += repeats[i];
  }
  if (perLine == 0) return false;
  // Rounds up, as a grid row starts on a new line: 25 columns at 10 per line take (25 + 9) / 10 =
  // 3 lines, holding 10, 10 and 5 values.
  const std::size_t linesPerRow = std::max<std::size_t>(1, (columns + perLine - 1) / perLine);
  std::string line;
  for (std::size_t row = 0; row < rows; ++row) {
    const std::size_t rowEnd = (row + 1) * columns;
    for (std::size_t l = 0; l < linesPerRow && values.size() < rowEnd; ++l) {
      if (!mf2kReadDataLine(line, file)) return false;
      // Stopping at rowEnd keeps surplus fields of a row's last line from spilling into the next
      // row.
      if (!readFormattedLine(line, repeats, widths, values, rowEnd)) return false;
    }
    if (values.size() < rowEnd) return false;
  }
  return true;
}

// A side file this system wrote: reals carry a 44-byte header, integers none.
template <typename T>
bool readBinary(const std::string& path, std::vector<T>& values, std::size_t count) {
  FilePtr in(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!in) return false;
  using Stored = std::conditional_t<std::is_same_v<T, double>, float, std::int32_t>;
  if (std::is_same_v<T, double> && std::fseek(in.get(), 44, SEEK_SET) != 0) return false;
  // Values are stored in 32 bits, taken in the machine's own byte order and then converted to T.
  Stored value{};
  while (values.size() < count) {
    if (std::fread(&value, sizeof value, 1, in.get()) != 1) return false;
    values.push_back(static_cast<T>(value));
  }
  return true;
}

// Reads the record and count values into a flat list; rows x columns shapes formatted reading.
template <typename T>
bool readArray(std::FILE* file, std::vector<T>& values, std::size_t rows, std::size_t columns, T& multiplier,
               const mfarraysource& source, bool allowBinary, bool* binaryRead, const char* missingRecord) {
  const std::size_t count = rows * columns;
  std::string control;
  if (!file || !mf2kReadDataLine(control, file)) {
    utMessage(MSG_ERROR, missingRecord);
    return false;
  }
  Record record;
  T constant{};
  bool fill = false;
  if (!readControlRecord(file, control, source, record, constant, fill)) return false;
  if (fill) {
    values.assign(count, constant);
    // The values already hold the constant, so a caller that applies the multiplier must not scale
    // them again.
    multiplier = 1;
    return true;
  }
  // MODFLOW-2000 leaves the values as read when the multiplier is 0.
  multiplier = constant == T{} ? T{1} : constant;
  const std::string format = upper(record.format);
  // An unquoted format with a comma is cut at the comma, which MODFLOW-2000 refuses as well.
  if (format.size() < 2 || format.front() != '(' || format.back() != ')') return false;
  if (format == "(BINARY)") {
    if (!allowBinary) {
      utMessage(MSG_ERROR, "KVX can't read binary array control records.");
      return false;
    }
    // Binary values need a path to reopen, and OPEN/CLOSE is the record type that stores one.
    if (!record.openClose) return false;
    // Closes the text stream before the file is opened again in binary mode; record.values dangles
    // from here on and must not be used.
    record.opened.reset();
    // Set before reading, so it is true even when the binary file then fails.
    if (binaryRead) *binaryRead = true;
    return readBinary(record.path, values, count);
  }
  if (format == "(FREE)") return readFree(record.values, values, count);
  return readFormatted(record.values, record.format, source, values, rows, columns);
}

template <typename T>
void shape(const std::vector<T>& values, std::vector<std::vector<T>>& layer, int rows, int columns) {
  // A partial list leaves the remaining cells at zero. With no columns the bound is 0, so the
  // division by columns is not reached.
  for (std::size_t i = 0; i < values.size() && i < static_cast<std::size_t>(rows) * columns; ++i)
    layer[i / columns][i % columns] = values[i];
}

template <typename T>
bool read2D(std::FILE* file, std::vector<std::vector<T>>& layer, int rows, int columns, T& multiplier,
            const mfarraysource& source, bool* binaryRead) {
  if (binaryRead) *binaryRead = false;
  // Negative sizes become 0, since the casts below would turn them into enormous ones.
  rows = std::max(rows, 0);
  columns = std::max(columns, 0);
  layer.assign(static_cast<std::size_t>(rows), std::vector<T>(static_cast<std::size_t>(columns), T{}));
  std::vector<T> values;
  const bool ok = readArray(file, values, rows, columns, multiplier, source, true, binaryRead,
                            "Array control rec for 2d array doesn't exist.");
  // Runs after a failed read too, which is how the values read so far reach the layer.
  shape(values, layer, rows, columns);
  return ok;
}

}  // namespace

std::string mf2kResolvedPath(const mfarraysource& source, const std::string& name) {
  // A leading slash marks an absolute name, returned unchanged; "a.dat" in folder "/data" becomes
  // "/data/a.dat".
  if (name.empty() || name[0] == '/' || source.folder.empty()) return name;
  return source.folder.back() == '/' ? source.folder + name : source.folder + "/" + name;
}

std::FILE* mf2kUnitFile(const mfarraysource& source, int unit) {
  // The lookup adds an empty entry for a new unit; a failed open leaves it null, so the next call
  // tries again.
  auto& open = (*source.openUnits)[unit];
  if (!open) {
    const std::string path = source.unitPath ? source.unitPath(unit) : std::string();
    if (path.empty()) return nullptr;
    // A shared_ptr runs its deleter even for a null pointer given with one, hence the test before
    // fclose. The stream closes once no source shares the map.
    open.reset(std::fopen(path.c_str(), "r"), [](std::FILE* f) {
      if (f) std::fclose(f);
    });
  }
  return open.get();
}

bool mf2kReadWord(std::string& line, std::string& word) {
  // Separators in front are skipped as a group, so two commas in a row do not yield an empty word.
  const std::size_t first = line.find_first_not_of(" ,\t\r\n");
  if (first == std::string::npos) {
    line.clear();
    return false;
  }
  const char quote = line[first];
  std::size_t end = 0;
  if (quote == '\'' || quote == '"') {
    // Without a closing quote the word takes the rest of the line. Otherwise end moves past the
    // quote, so it is not left for the next word.
    end = line.find(quote, first + 1);
    word = line.substr(first + 1, end == std::string::npos ? std::string::npos : end - first - 1);
    if (end != std::string::npos) ++end;
  } else {
    end = line.find_first_of(" ,\t\r\n", first);
    word = line.substr(first, end == std::string::npos ? std::string::npos : end - first);
  }
  line.erase(0, end == std::string::npos ? line.size() : end);
  return true;
}

void mf2kParseArrayFormat(std::string format, std::vector<int>& repeats, std::vector<int>& widths,
                          int maxRepeat) {
  repeats.clear();
  widths.clear();
  std::replace(format.begin(), format.end(), '(', ' ');
  std::replace(format.begin(), format.end(), ')', ' ');
  format = trimmed(format);
  for (char& c : format) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::size_t start = 0;
  // After the last item start becomes size + 1, which ends the loop; an item without a letter is
  // skipped.
  while (start <= format.size()) {
    const std::size_t comma = format.find(',', start);
    std::string item = trimmed(format.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    start = comma == std::string::npos ? format.size() + 1 : comma + 1;
    const auto letter = std::find_if(item.begin(), item.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    if (letter == item.end()) continue;
    const std::size_t at = static_cast<std::size_t>(letter - item.begin());
    int repeat = 1;
    if (at > 0) {
      std::string count = item.substr(0, at);
      // A missing or unreadable count means one field, as in "f10.3".
      if (!ioReadInt(count, repeat)) repeat = 1;
    }
    if (maxRepeat > 0) repeat = std::min(repeat, maxRepeat);
    std::string rest = item.substr(at + 1);
    double width = 0.0;
    // The width is read as a real, so "12.4" gives 12.4 and truncates to 12, dropping the decimals
    // part. An unreadable width becomes 0, which readFormatted refuses; the clamp below keeps the
    // cast to int in range.
    if (!ioReadDouble(rest, width) || !std::isfinite(width)) width = 0.0;
    repeats.push_back(repeat);
    widths.push_back(static_cast<int>(std::clamp(width, -1.0, 1e6)));
  }
}

bool mf2kRead2DRealArray(std::FILE* file, mfRealLayer& layer, int rows, int columns, double& multiplier,
                         const mfarraysource& source, bool* binaryRead) {
  return read2D(file, layer, rows, columns, multiplier, source, binaryRead);
}

bool mf2kRead2DIntArray(std::FILE* file, mfIntLayer& layer, int rows, int columns, int& multiplier,
                        const mfarraysource& source, bool* binaryRead) {
  return read2D(file, layer, rows, columns, multiplier, source, binaryRead);
}

bool mf2kRead1DArray(std::FILE* file, std::vector<double>& values, int count, double& multiplier,
                     const mfarraysource& source) {
  // The readers append until the list reaches the count, so leftover values would pass for values
  // read.
  values.clear();
  // A 1D array is one row of its own count, whatever the grid's columns: a format's lines follow one
  // another until the count is reached.
  mfarraysource row = source;
  // The copy shares openUnits with the caller's source, so units read here move on for both. A
  // negative count is taken as 0.
  row.maxRepeat = std::max(count, 0);
  return readArray(file, values, 1, static_cast<std::size_t>(row.maxRepeat), multiplier, row, false, nullptr,
                   "Array control rec for 1d array doesn't exist.");
}
