/*
 * Reads one MODFLOW array: a control record, then the data it points to. ArrayReader parses the
 * record, either by keyword or in fixed columns, into a location code, a constant, a format and a
 * print code; the location then selects a constant fill, a binary file, blocks, zones,
 * list-directed tokens or formatted fields. It works on a flat row-by-row buffer. The 2D functions
 * copy the record's column-first values into that buffer and back, and take over the control
 * fields as far as they were read.
 */
#include "models/modflow/import/ArrayReaders.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "base/io/FixedFields.h"
#include "base/io/LineReader.h"
#include "base/io/ProgramFolders.h"
#include "base/io/TokenReader.h"
#include "base/text/LowerCase.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/import/CardPaths.h"
#include "models/modflow/import/ExternalArrays.h"
#include "models/modflow/import/FormatStatement.h"
#include "models/modflow/import/ReadErrors.h"
#include "models/modflow/simulation/ArrayGridExchange.h"
#include "models/modflow/simulation/CellArrays.h"

namespace {

// The form decides more than the shape: 1D data can be multiplied while reading, 2D data leave the
// multiplier to the caller, and integer data lose their fraction.
enum class ArrayForm { Float1D, Float2D, Int2D };

// These codes share one number with the unit numbers of EXTERNAL files. 0 stands for a constant
// array, and a negative location marks binary data.
constexpr int kLocatOpenClose = 99, kLocatThisFile = 100, kLocatBlocks = 101, kLocatZones = 102,
              kLocatListDirected = 103;

// The number at the start of the token, or 0 when it holds none.
double numberOrZero(const std::string& token) {
  // ioReadDouble consumes the text it reads, so it works on a copy.
  std::string copy = token;
  double value = 0.0;
  return ioReadDouble(copy, value) ? value : 0.0;
}

// Where the data lines come from: the file being read (its lines counted) or another one.
struct DataFile {
  std::FILE* file = nullptr;
  bool counted = false;
};

// Serves for a single read(). The public fields hold what the control record gave, also after a
// failure, and the Read flags tell which of them are valid.
class ArrayReader {
 public:
  ArrayReader(const mfiarrayinput& input, ArrayForm form, int rows, int columns, std::vector<double>& values)
      : in_(input), form_(form), rows_(rows), columns_(columns), values_(values) {
    what_ = form == ArrayForm::Float1D ? "1D float array" : form == ArrayForm::Float2D ? "2D float array" : "2D int array";
  }

  // The whole array; values_ in file order (row by row), multiplied for the 1D form.
  bool read() {
    if (!readControl()) return false;
    if (locat == 0) {
      // The constant is now in the cells, so a 2D array gets the multiplier 1. Keeping 5 as both
      // value and multiplier would make 25 of a 5.
      values_.assign(values_.size(), cnstnt);
      if (form_ != ArrayForm::Float1D) cnstnt = 1.0;
      return true;
    }
    // The sign is tested first, because the codes compared below are all positive.
    if (locat < 0) return readBinary();
    if (locat == kLocatBlocks) return readBlocks();
    if (locat == kLocatListDirected) {
      // A keyword record has its format and print code already; a fixed one still holds them in
      // its later columns. List-directed data need no format, so a blank one passes here.
      if (!keyword_) readFixedFormat(false);
      return readTokens(ownFile(), values_, "List-directed input for " + what_ + " is not complete.");
    }
    // Zone numbers and located data are read by the format, so here a blank one is an error.
    if (!keyword_ && !readFixedFormat(true)) return false;
    return locat == kLocatZones ? readZones() : readLocated();
  }

  int locat = 0;
  // After read() this is the multiplier that 2D callers store beside the values.
  double cnstnt = 0.0;
  int iprn = -1;
  // Which of the three the control line gave; the print code counts once the line was read.
  bool locatRead = false, cnstntRead = false, lineRead = false;
  // An OPEN/CLOSE record: its data are in the file it names, whatever unit an EXTERNAL one would give.
  bool openClose = false;

 private:
  // Always returns false, so callers can report and leave in one statement. A line of -1 is passed
  // where no line number of the file applies, such as at its end.
  bool fail(int line, const std::string& text) const {
    mfiReportReadError(in_.fileName, line, text);
    return false;
  }
  int currentLine() const { return *in_.line; }
  DataFile ownFile() const { return {in_.file, true}; }
  bool nextLine(const DataFile& data, std::string& line) const {
    // Only lines of the file being imported move the caller's counter; lines of an OPEN/CLOSE or
    // EXTERNAL file leave it at the control record, where messages should point.
    if (data.counted) ++*in_.line;
    return ioReadLine(line, data.file);
  }
  bool integer() const { return form_ == ArrayForm::Int2D; }
  // Truncates toward zero: 2.7 becomes 2 and -2.7 becomes -2.
  double stored(double value) const { return integer() ? std::trunc(value) : value; }
  std::string incomplete() const { return "Input data for " + what_ + " is not complete."; }

  bool readControl() {
    std::string line;
    if (!nextLine(ownFile(), line)) return fail(-1, "Array-control record for " + what_ + " does not exist.");
    lineRead = true;
    // The trimming works on a copy, as fixed columns count from the start of the untrimmed line.
    // On a line of separators alone the search finds nothing, and the minimum then erases the
    // whole text. For the other two forms a leading blank gives an empty word, so the record is
    // taken as fixed.
    std::string scan = line;
    // Only the 2D float reader finds a keyword after leading blanks.
    if (form_ == ArrayForm::Float2D) scan.erase(0, std::min(scan.size(), scan.find_first_not_of(" ,\t\r\n")));
    const std::size_t end = scan.find(' ');
    const std::string word = utLowerCase(scan.substr(0, end));
    std::string rest = end == std::string::npos ? std::string() : scan.substr(end);
    const std::string control = "-control record does not exist.";
    keyword_ = true;
    bool internal = false;
    if (word.find("open/close") != std::string::npos) {
      locat = kLocatOpenClose;
      locatRead = openClose = true;
      if (!ioReadToken(rest, openCloseName_)) return fail(currentLine(), "Location value for " + what_ + control);
    } else if (word.find("external") != std::string::npos) {
      if (!ioReadInt(rest, locat)) return fail(currentLine(), "Location value for " + what_ + control);
      locatRead = true;
    } else if (word.find("internal") != std::string::npos) {
      // A file read without a unit of its own still holds its INTERNAL data.
      locat = in_.unit != 0 ? in_.unit : kLocatThisFile;
      locatRead = internal = true;
    } else if (word.find("constant") != std::string::npos) {
      locat = 0;
      locatRead = true;
      if (!ioReadDouble(rest, cnstnt)) return fail(currentLine(), "Constant value for " + what_ + control);
      // A constant record ends here: it has no format, and the print code stays -1.
      return cnstntRead = true;
    } else {
      // Columns 1 to 10 hold the location and 11 to 20 the constant. Each read takes its columns
      // off fixedRest_, which leaves the format and print code for readFixedFormat.
      keyword_ = false;
      fixedRest_ = line;
      const std::string fixed = form_ == ArrayForm::Float1D ? control : " does not exist.";
      if (!ioReadFixedInt(fixedRest_, 10, locat)) return fail(currentLine(), "Location value for " + what_ + fixed);
      locatRead = true;
      if (!ioReadFixedReal(fixedRest_, 10, cnstnt)) return fail(currentLine(), "Constant value for " + what_ + fixed);
      return cnstntRead = true;
    }
    if (!ioReadDouble(rest, cnstnt)) return fail(currentLine(), "Constant value for " + what_ + control);
    cnstntRead = true;
    if (!ioReadToken(rest, fmtin_)) return fail(currentLine(), "Format value for " + what_ + control);
    fmtin_ = utLowerCase(fmtin_);
    // The print code is optional; a missing one counts as -1 and is no error.
    if (form_ != ArrayForm::Float1D && !ioReadInt(rest, iprn)) iprn = -1;
    // INTERNAL data are never binary; an EXTERNAL unit is, even when it is the file's own.
    if (!internal && fmtin_.find("(binary)") != std::string::npos) locat = -locat;
    return true;
  }

  // FMTIN and IPRN from the columns after the constant of a fixed record; a blank FMTIN fails when
  // the data need it.
  bool readFixedFormat(bool required) {
    std::string text;
    // The 20 format columns must come off first, since the print code is in the 10 after them.
    ioReadFixedString(fixedRest_, 20, &text);
    fmtin_ = text;
    if (required && fmtin_.find_first_not_of(" \t\r\n") == std::string::npos)
      return fail(currentLine(), "Format value for " + what_ + "-control record does not exist.");
    if (form_ != ArrayForm::Float1D && !ioReadFixedInt(fixedRest_, 10, iprn)) iprn = -1;
    return true;
  }

  // Binary data are accepted only for a 2D float array in an OPEN/CLOSE file named by a keyword
  // record; the checks turn the other cases away one by one. The skipped header is seven 4-byte
  // fields and the 16-byte label, 28 + 16 = 44 bytes.
  bool readBinary() {
    if (form_ == ArrayForm::Float1D) return fail(currentLine(), "Cannot read data in binary format.");
    if (form_ == ArrayForm::Int2D) return fail(currentLine(), "Cannot read data in binary format");
    if (!keyword_) return fail(currentLine(), "Binary files must use free format");
    if (!openClose) return fail(currentLine(), "Cannot read data in binary format.");
    std::FILE* file = std::fopen(openClosePath().c_str(), "rb");
    if (!file) return fail(currentLine(), "Unable to open specified OPEN/CLOSE filename.");
    // The array header: KSTP, KPER, PERTIM, TOTIM, a 16-byte label, NCOL, NROW, ILAY.
    bool read = std::fseek(file, 44, SEEK_SET) == 0;
    for (std::size_t n = 0; read && n < values_.size(); ++n) {
      // The bytes are taken as they are, so the file must hold 4-byte floats in the machine's own
      // byte order.
      float value = 0.0f;
      read = std::fread(&value, sizeof value, 1, file) == 1;
      if (read) values_[n] = value;
    }
    // Closed before the result is judged, so a short file does not leave the handle open.
    std::fclose(file);
    return read || fail(-1, incomplete());
  }

  std::string openClosePath() const {
    std::string folder = ouGetCurrentDirectory();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return mfiResolveCardPath(openCloseName_, folder);
  }

  // Data after a record that names where they are: an OPEN/CLOSE file, this file or another unit.
  bool readLocated() {
    // The flag is tested rather than the code 99, which could also be the unit of this file or of
    // an EXTERNAL one.
    if (openClose) {
      std::FILE* file = std::fopen(openClosePath().c_str(), "r");
      if (!file) return fail(currentLine(), "Unable to open specified OPEN/CLOSE filename.");
      const bool read = readData({file, false}, fmtin_, values_);
      std::fclose(file);
      return read;
    }
    // An EXTERNAL record may name the unit of this very file; its data then follow here and their
    // lines are counted.
    if (locat == in_.unit || locat == kLocatThisFile) return readData(ownFile(), fmtin_, values_);
    const int index = in_.lookup ? in_.lookup(locat, in_.fileName) : mfiFindExternalFile(locat, in_.fileName);
    std::vector<mfexternalarrayfile>& table = in_.table ? *in_.table : mfGetExternalArrayFiles();
    if (index < 0 || static_cast<std::size_t>(index) >= table.size() || !table[static_cast<std::size_t>(index)].file)
      return false;
    // The table keeps this file open, unlike an OPEN/CLOSE file, which is closed after its one
    // array.
    return readData({table[static_cast<std::size_t>(index)].file, false}, fmtin_, values_);
  }

  // zoneText: the message of data that end early when they are a zone array's zone numbers.
  bool readData(const DataFile& data, const std::string& format, std::vector<double>& out,
                const std::string* zoneText = nullptr) {
    // The presence of zoneText is also the mark for zone numbers: they are read as integer fields
    // and never multiplied.
    const bool integerFields = zoneText != nullptr;
    const std::string& incompleteText = zoneText ? *zoneText : incomplete();
    const bool read = utLowerCase(format).find("(free)") != std::string::npos
                          ? readTokens(data, out, incompleteText)
                          : readFormatted(data, format, out, integerFields || integer(), incompleteText);
    // 1D callers get no multiplier back, so it is applied here. A constant of 0 leaves the values
    // unscaled: 3 stays 3 with 0 and becomes 6 with 2.
    if (read && form_ == ArrayForm::Float1D && !integerFields && cnstnt != 0.0)
      for (double& v : out) v *= cnstnt;
    return read;
  }

  // Tokens over as many lines as needed; n*v stands for n copies of v, a token without a number is 0.
  bool readTokens(const DataFile& data, std::vector<double>& out, const std::string& incompleteText) {
    std::string line, token;
    // The line starts empty, so the first pass fetches one. Tokens left over on the last line are
    // dropped with it, and the next record starts on a new line.
    for (std::size_t n = 0; n < out.size();) {
      if (!ioReadToken(line, token)) {
        if (!nextLine(data, line)) return fail(-1, incompleteText);
        continue;
      }
      std::size_t repeat = 1;
      // A token that begins with the star has no count and is not treated as a repeat.
      if (const std::size_t star = token.find('*'); star != std::string::npos && star > 0) {
        char* end = nullptr;
        const long long count = std::strtoll(token.c_str(), &end, 10);
        // The digits must reach up to the star and the copies must fit. With 8 of 10 values read,
        // 2*1.5 fills the rest while 3*1.5 fails; without this test the loop below would write
        // past the end.
        if (end != token.c_str() + star || count < 1 || static_cast<unsigned long long>(count) > out.size() - n)
          return fail(currentLine(), incompleteText);
        repeat = static_cast<std::size_t>(count);
        token.erase(0, star + 1);
      }
      // An integer array drops the fraction of each token here, so 2*3.9 stores 3 twice.
      const double value = stored(numberOrZero(token));
      for (std::size_t r = 0; r < repeat; ++r) out[n++] = value;
    }
    return true;
  }

  // The FORTRAN format's items walked over the lines until every value is read; fields without a
  // number are passed over.
  bool readFormatted(const DataFile& data, const std::string& format, std::vector<double>& out, bool integerFields,
                     const std::string& incompleteText) {
    std::vector<int> kinds, widths;
    bool error = false;
    mfiParseFormatStatement(format, kinds, widths, error);
    bool hasNumber = false;
    for (int kind : kinds) hasNumber = hasNumber || kind == kFormatNumber;
    // A format with no number item could never fill the array and would only use up the file's
    // lines.
    if (error || !hasNumber) return fail(currentLine(), "Unsupported FORTRAN format statement in " + what_ + ".");
    std::string line;
    if (!nextLine(data, line)) return fail(-1, incompleteText);
    // Each pass applies the whole format again from a new line. With ten number items and no line
    // breaks, 25 values take three lines of 10, 10 and 5.
    for (std::size_t n = 0;;) {
      for (std::size_t item = 0; item < kinds.size() && n < out.size(); ++item) {
        const int width = widths[item];
        if (kinds[item] == kFormatSkip) {
          // Nothing is left to skip, so the rest of the format is given up and the next pass
          // starts on a new line.
          if (line.empty()) break;
          line.erase(0, std::min(line.size(), static_cast<std::size_t>(width)));
        } else if (kinds[item] == kFormatLineBreak) {
          if (!nextLine(data, line)) return fail(-1, incompleteText);
        } else if (integerFields) {
          int value = 0;
          // n advances only for a number. Fields holding 1, a blank and 3 therefore store 1 and 3
          // as neighbouring values.
          if (ioReadFixedInt(line, width, value))
            out[n++] = value;
          else
            line.erase(0, std::min(line.size(), static_cast<std::size_t>(width)));
        } else {
          double value = 0.0;
          if (ioReadFixedReal(line, width, value))
            out[n++] = value;
          else
            line.erase(0, std::min(line.size(), static_cast<std::size_t>(width)));
        }
      }
      // Tested before the next line is fetched; otherwise a full array would swallow the record
      // after it.
      if (n >= out.size()) return true;
      if (!nextLine(data, line)) return fail(-1, incompleteText);
    }
  }

  // The count on the next line of this file; false after the message when it is missing or negative.
  bool readCount(const std::string& text, int& count) {
    std::string line;
    if (!nextLine(ownFile(), line)) return fail(-1, text);
    // A count of 0 is accepted and means that no block or zone records follow.
    if (!ioReadInt(line, count) || count < 0) return fail(currentLine(), text);
    return true;
  }

  // Cells outside every block keep the values the buffer came with, which for a 2D array are those
  // of the record. Where blocks overlap, the later one wins.
  bool readBlocks() {
    int blocks = 0;
    if (!readCount("Number of blocks for " + what_ + " does not exist.", blocks)) return false;
    const std::string incompleteText = "Block record for " + what_ + " is not complete.";
    for (int b = 0; b < blocks; ++b) {
      std::string line;
      if (!nextLine(ownFile(), line)) return fail(-1, "Block record for " + what_ + " does not exist.");
      int i1 = 0, i2 = 0, j1 = 0, j2 = 0;
      double value = 0.0;
      if (!ioReadInt(line, i1) || !ioReadInt(line, i2) || !ioReadInt(line, j1) || !ioReadInt(line, j2) ||
          !ioReadDouble(line, value))
        return fail(currentLine(), incompleteText);
      // A 1D record still has to give all five numbers, but its column range is ignored.
      if (form_ == ArrayForm::Float1D) j1 = j2 = 1;
      // The bounds are 1-based and inclusive. In a grid of 5 columns, rows 2 to 3 with columns 1
      // to 4 fill the indices 5 to 8 and 10 to 13. A range outside the array is refused before
      // anything is written.
      if (i1 < 1 || i2 < i1 || i2 > rows_ || j1 < 1 || j2 < j1 || j2 > columns_)
        return fail(currentLine(), incompleteText);
      for (int i = i1; i <= i2; ++i)
        for (int j = j1; j <= j2; ++j)
          values_[static_cast<std::size_t>(i - 1) * columns_ + static_cast<std::size_t>(j - 1)] = stored(value);
    }
    return true;
  }

  // The file gives the number of zones, one value per line, and then a zone number for each cell
  // in the control record's format.
  bool readZones() {
    int zones = 0;
    if (!readCount("Number of zones for " + what_ + " does not exist.", zones)) return false;
    const std::string incompleteText = "Zone record for " + what_ + " is not complete.";
    std::vector<double> zoneValues;
    for (int z = 0; z < zones; ++z) {
      std::string line;
      if (!nextLine(ownFile(), line)) return fail(-1, "Zone values for " + what_ + " do not exist.");
      double value = 0.0;
      if (!ioReadDouble(line, value)) return fail(currentLine(), incompleteText);
      zoneValues.push_back(stored(value));
    }
    // The numbers go to a buffer of their own, so data that end early leave the array's values
    // untouched.
    std::vector<double> zoneNumbers(values_.size());
    if (!readData(ownFile(), fmtin_, zoneNumbers, &incompleteText)) return false;
    for (std::size_t n = 0; n < values_.size(); ++n) {
      const double zone = zoneNumbers[n];
      if (zone < 0 || zone > zones) return fail(currentLine(), incompleteText);
      // Zone numbers count from 1: zone 2 takes zoneValues[1]. Zone 0 has no value and gives 0.
      values_[n] = zone < 1 ? 0.0 : zoneValues[static_cast<std::size_t>(zone) - 1];
    }
    return true;
  }

  // The input and the values are held by reference and must outlive the reader.
  const mfiarrayinput& in_;
  ArrayForm form_;
  int rows_, columns_;
  std::vector<double>& values_;
  std::string what_;
  // Tells a keyword record from a fixed one, whose format has yet to be cut from fixedRest_.
  bool keyword_ = false;
  std::string fixedRest_, fmtin_, openCloseName_;
};

bool gridRowsColumns(int& rows, int& columns) {
  int layers = 0;
  geGet3DGridDimensions(&rows, &columns, &layers);
  return rows > 0 && columns > 0;
}

// One layer into the record: values column by column, handed to the cells when the record had none
// and is the package's own.
int read2D(const mfiarrayinput& input, arrayrec& rec, ArrayForm form, int propertyCode, int layer, int index) {
  int rows = 0, columns = 0;
  if (!gridRowsColumns(rows, columns)) return 0;
  // Remembered before the record is filled, because hasValues() would answer differently
  // afterwards.
  const bool fromMaterials = !rec.hasValues();
  if (fromMaterials) mfFillArrayFromMaterials(rec, propertyCode, layer, index);
  rec.values.resize(static_cast<std::size_t>(columns));
  for (std::vector<double>& column : rec.values) column.resize(static_cast<std::size_t>(rows));
  std::vector<double> values(static_cast<std::size_t>(rows) * columns);
  // The buffer starts from the present values, which block input may overwrite only in part.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) values[static_cast<std::size_t>(r) * columns + c] = rec.values[c][r];
  // The reader changes the buffer alone. Afterwards the record's kind takes the location, except
  // that text data from an OPEN/CLOSE file are given the unit of the importing file instead of 99.
  ArrayReader reader(input, form, rows, columns, values);
  const bool read = reader.read();
  // A control line cut short leaves the record's other fields as they were: a multiplier of 0 over
  // the values would silently zero the layer.
  if (reader.locatRead) rec.kind = reader.openClose && reader.locat > 0 ? input.unit : reader.locat;
  // For a constant array this is 1, as the constant itself is in the values.
  if (reader.cnstntRead) rec.value = reader.cnstnt;
  if (reader.lineRead) rec.printCode = reader.iprn;
  // Copied back after a failure too, so the record then holds whatever was read up to that point.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) rec.values[c][r] = values[static_cast<std::size_t>(r) * columns + c];
  // layer counts from 1 here and the package's records from 0. The address comparison keeps a
  // temporary record from triggering a copy to the cells.
  if (read && fromMaterials && mfGetLayerArrayRec(propertyCode, index, layer - 1) == &rec)
    mfCopyArrayRecsToCells(propertyCode, index);
  return read ? 1 : 0;
}

int read2DControl(const mfiarrayinput& input, EArrayControl& control, ArrayForm form, int propertyCode, int layer,
                  int index) {
  int rows = 0, columns = 0;
  if (!gridRowsColumns(rows, columns)) return 0;
  arrayrec rec;
  rec.kind = form == ArrayForm::Int2D ? kIntegerArray : kRealArray;
  // Zeros of full size let read2D find values in this temporary record.
  rec.values.assign(static_cast<std::size_t>(columns), std::vector<double>(static_cast<std::size_t>(rows), 0.0));
  const int read = read2D(input, rec, form, propertyCode, layer, index);
  // A failed read leaves the control as it was.
  if (read) control.FromArrayRec(rec);
  return read;
}

}  // namespace

int mfRead1DFloatArray(const mfiarrayinput& input, std::vector<double>& values, int count) {
  // A negative count gives an empty array.
  values.assign(static_cast<std::size_t>(std::max(count, 0)), 0.0);
  // The array is passed as count rows of one column, so block records address it by their row
  // range.
  return ArrayReader(input, ArrayForm::Float1D, static_cast<int>(values.size()), 1, values).read() ? 1 : 0;
}

int mfRead2DFloatArray(const mfiarrayinput& input, arrayrec& rec, int propertyCode, int layer, int index) {
  return read2D(input, rec, ArrayForm::Float2D, propertyCode, layer, index);
}

int mfRead2DIntArray(const mfiarrayinput& input, arrayrec& rec, int propertyCode, int layer) {
  return read2D(input, rec, ArrayForm::Int2D, propertyCode, layer, 0);
}

int mfiRead2DFloatArrayControl(const mfiarrayinput& input, EArrayControl& control, int propertyCode, int layer,
                               int index) {
  return read2DControl(input, control, ArrayForm::Float2D, propertyCode, layer, index);
}

int mfiRead2DIntArrayControl(const mfiarrayinput& input, EArrayControl& control, int propertyCode, int layer) {
  return read2DControl(input, control, ArrayForm::Int2D, propertyCode, layer, 0);
}
