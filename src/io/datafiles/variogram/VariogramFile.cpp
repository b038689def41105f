/*
 * Writes and reads the variogram section of ASCII dataset files, one card per line. Writing is a
 * chain of small print helpers joined by &&, so the first failure ends it. Reading is done by a
 * short-lived reader object that takes a line, looks up its card and stores the value in whichever
 * item is open. BEGEXP and BEGMOD open an item, ENDEXP and ENDMOD close it, and at most one is
 * open at a time. A false return from a card's handler drops the whole record.
 */
#include "io/datafiles/variogram/VariogramFile.h"

#include <limits>
#include <vector>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/io/TokenReader.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "io/datafiles/CardKeywords.h"
#include "io/datafiles/FileReadingHelpers.h"
#include "io/datafiles/variogram/VariogramPoints.h"

namespace {

// The shortest point line: two one-digit numbers, a blank and the line end (which the last line may lack).
constexpr long kMinPointLineBytes = 4;

bool put(std::FILE* file, const char* card, double value) { return std::fprintf(file, "%s %f\n", card, value) >= 0; }
bool put(std::FILE* file, const char* card, int value) { return std::fprintf(file, "%s %d\n", card, value) >= 0; }
bool putName(std::FILE* file, const char* card, const std::string& name) {
  return std::fprintf(file, "%s \"%s\"\n", card, name.c_str()) >= 0;
}
bool putCard(std::FILE* file, const char* card) { return std::fprintf(file, "%s\n", card) >= 0; }

// The count on the POINTS card must equal the number of lines printed after it, since the reader
// takes that many lines as points without looking for cards in them.
bool writeSampleVariogram(std::FILE* file, const EExpVariogram& v) {
  bool ok = putCard(file, "BEGEXP") && putName(file, "EXPNAM", v.name) && put(file, "VARTYP", v.variogramType) &&
            put(file, "POINTS", static_cast<int>(v.gammaValues.size()));
  for (std::size_t i = 0; ok && i < v.gammaValues.size(); ++i)
    ok = std::fprintf(file, "%f %f\n", v.gammaValues[i], i < v.distances.size() ? v.distances[i] : 0.0) >= 0;
  return ok && put(file, "AZANG", v.azimuth) && put(file, "AZTOL", v.azimuthTolerance) &&
         put(file, "AZBAND", v.azimuthBandwidth) && put(file, "DIPANG", v.dip) && put(file, "DIPTOL", v.dipTolerance) &&
         put(file, "DIPBAND", v.dipBandwidth) && put(file, "NUMLAG", v.numLags) && put(file, "LAGSEP", v.lagDistance) &&
         put(file, "LAGTOL", v.lagTolerance) && putCard(file, "ENDEXP");
}

bool writeNestedStructure(std::FILE* file, const EVariogramStructure& s) {
  return putCard(file, "BEGMOD") && putName(file, "MODNAM", s.name) && put(file, "MODTYP", s.modelType) &&
         put(file, "AZANG", s.azimuth) && put(file, "DIPANG", s.dip) && put(file, "PLNANG", s.plunge) &&
         put(file, "NUGGET", s.nugget) && put(file, "CONTRB", s.contribution) && put(file, "RANGE", s.range) &&
         put(file, "ANIS1", s.anis1) && put(file, "ANIS2", s.anis2) && putCard(file, "ENDMOD");
}

// Bounds the POINTS count before memory is reserved for it. With 7 bytes left, (7 + 1) / 4 allows
// 2 points, which "1 2", a line end and "3 4" just fill; the added 1 stands for the line end the
// last line may lack. An unknown position or size gives 0, and then only a count of 0 passes.
long variogramFileBytesLeft(std::FILE* file) {
  const long position = std::ftell(file);
  const long size = daGetFileSize(file);
  return position < 0 || size < position ? 0 : size - position;
}

// One ASCII section; Read gives the record or null.
class VariogramSectionReader {
 public:
  // The file name and the line counter are held by reference, so both must outlive the reader. The
  // caller sees the counter advance even when the result is null.
  VariogramSectionReader(std::FILE* file, const std::string& fileName, int& line, std::unique_ptr<EKrigingData> data)
      : file_(file), fileName_(fileName), line_(line), data_(data ? std::move(data) : std::make_unique<EKrigingData>()) {}

  // Good for one call, because the record is moved out at the end. The end of the file closes the
  // section just as ENDVAR does.
  std::unique_ptr<EKrigingData> Read() {
    std::string text;
    while (ioReadLine(text, file_)) {
      ++line_;
      const int card = daGetVariogramCard(text);
      if (card == VAR_ENDVAR) break;
      if (!ReadCard(card, text)) return nullptr;
    }
    // The test looks at the whole record, so variograms that were already in the one passed in
    // count as well.
    if (data_->expVariograms.empty() && data_->structures.empty()) return nullptr;
    return std::move(data_);
  }

 private:
  // False on an error that discards the record.
  bool ReadCard(int card, std::string& text) {
    switch (card) {
      case VAR_BEGEXP:
      case VAR_BEGMOD: return Begin(card == VAR_BEGEXP);
      case VAR_ENDEXP: variogram_ = nullptr; return true;
      case VAR_ENDMOD: structure_ = nullptr; return true;
      // Both kinds of item have these two angles, so they are not tied to one kind as the cards
      // below are.
      case VAR_AZANG:
      case VAR_DIPANG: return ReadAngle(card == VAR_AZANG, text);
      case VAR_EXPNAM: case VAR_VARTYP: case VAR_POINTS: case VAR_AZTOL: case VAR_AZBAND: case VAR_DIPTOL:
      case VAR_DIPBAND: case VAR_NUMLAG: case VAR_LAGSEP: case VAR_LAGTOL:
        // Cards of this group belong to a sample variogram only. With a nested structure open, or
        // with nothing open, the card is an error that discards the record.
        if (!variogram_) return DatatypeError(structure_ != nullptr, "nestedstructure", "samplevariogram");
        return ReadVariogramCard(card, text);
      case VAR_MODNAM: case VAR_MODTYP: case VAR_PLNANG: case VAR_NUGGET: case VAR_CONTRB: case VAR_RANGE:
      case VAR_ANIS1: case VAR_ANIS2:
        if (!structure_) return DatatypeError(variogram_ != nullptr, "samplevariogram", "nestedstructure");
        ReadStructureCard(card, text);
        return true;
      // Cards not listed above are skipped, so an unfamiliar line inside the section does not
      // spoil the record.
      default: return true;
    }
  }

  // Refuses to open an item while another of either kind is open. This keeps at most one of
  // variogram_ and structure_ non-null, which the choice of target in ReadAngle relies on.
  bool Begin(bool sample) {
    const char* what = sample ? "samplevariogram." : "nestedstructure.";
    if (variogram_) return Error(std::string("The command ENDEXP must be found before beginning a new ") + what);
    if (structure_) return Error(std::string("The command ENDMOD must be found before beginning a new ") + what);
    if (sample) {
      data_->expVariograms.push_back(std::make_unique<EExpVariogram>());
      // The raw pointer stays valid when the vector grows, because the vector moves its
      // unique_ptrs and not the objects they own.
      variogram_ = data_->expVariograms.back().get();
    } else {
      data_->structures.push_back(std::make_unique<EVariogramStructure>());
      structure_ = data_->structures.back().get();
    }
    return true;
  }

  // A card of one kind of structure while none of that kind is open: kind 1 when the other kind is.
  bool DatatypeError(bool otherOpen, const char* other, const char* own) {
    daiDatatypeError(otherOpen ? other : own, fileName_.c_str(), line_, otherOpen ? 1 : 0);
    return false;
  }

  bool ReadAngle(bool azimuth, std::string& text) {
    double* target = nullptr;
    if (variogram_) target = azimuth ? &variogram_->azimuth : &variogram_->dip;
    else if (structure_) target = azimuth ? &structure_->azimuth : &structure_->dip;
    if (!target) {
      Error("A datastructure has not been initialized for this datatype.");
      return true;
    }
    ioReadDouble(text, *target);
    return true;
  }

  bool ReadVariogramCard(int card, std::string& text) {
    EExpVariogram& v = *variogram_;
    switch (card) {
      case VAR_EXPNAM: ioReadToken(text, v.name); return true;
      case VAR_VARTYP: ioReadInt(text, v.variogramType); return true;
      case VAR_NUMLAG: ioReadInt(text, v.numLags); return true;
      case VAR_AZTOL: ioReadDouble(text, v.azimuthTolerance); return true;
      case VAR_AZBAND: ioReadDouble(text, v.azimuthBandwidth); return true;
      case VAR_DIPTOL: ioReadDouble(text, v.dipTolerance); return true;
      case VAR_DIPBAND: ioReadDouble(text, v.dipBandwidth); return true;
      case VAR_LAGSEP: ioReadDouble(text, v.lagDistance); return true;
      case VAR_LAGTOL: ioReadDouble(text, v.lagTolerance); return true;
      // POINTS is the one card of ReadCard's list without a case here. A card added to that list
      // needs its own case, or its line would be taken for a point count.
      default: return ReadPoints(text);
    }
  }

  bool ReadPoints(std::string& text) {
    int count = 0;
    if (!ioReadInt(text, count) || count < 0) return Error("The number of variogram data points is not valid.");
    // The points must fit in what is left of the file before the lists are made.
    if (count > (variogramFileBytesLeft(file_) + 1) / kMinPointLineBytes)
      return Error("The file does not hold the variogram data points of this line.");
    // Sizes both lists to count, which is why the checks for a negative and for a too large count
    // come first.
    VariogramPointRange range(*variogram_, count);
    std::string point;
    for (int i = 0; i < count && ioReadLine(point, file_); ++i) {
      // Counted before parsing, so that a message about a bad point names the point's own line and
      // not the POINTS line.
      ++line_;
      double value = 0.0, distance = 0.0;
      // The value comes before the distance, the order in which writeSampleVariogram prints them.
      // Both calls work on the same string, the second going on after the first number.
      if (!ioReadDouble(point, value) || !ioReadDouble(point, distance))
        return Error("The data on this line is not valid for a variogram data point.");
      range.Set(i, value, distance);
    }
    range.Finish();
    return true;
  }

  void ReadStructureCard(int card, std::string& text) {
    EVariogramStructure& s = *structure_;
    switch (card) {
      case VAR_MODNAM: ioReadToken(text, s.name); break;
      case VAR_MODTYP: ioReadInt(text, s.modelType); break;
      case VAR_PLNANG: ioReadDouble(text, s.plunge); break;
      case VAR_NUGGET: ioReadDouble(text, s.nugget); break;
      case VAR_CONTRB: ioReadDouble(text, s.contribution); break;
      case VAR_RANGE: ioReadDouble(text, s.range); break;
      case VAR_ANIS1: ioReadDouble(text, s.anis1); break;
      // Only ANIS2 is left for the default, given the cards ReadCard passes on.
      default: ioReadDouble(text, s.anis2); break;
    }
  }

  // The result is false every time, so a handler can report and give up in one return statement.
  bool Error(const std::string& what) {
    utMessage(MSG_ERROR, "Error on line " + std::to_string(line_) + " of " + fileName_ + ".  " + what);
    return false;
  }

  std::FILE* file_;
  const std::string& fileName_;
  int& line_;
  std::unique_ptr<EKrigingData> data_;
  EExpVariogram* variogram_ = nullptr;      // the open sample variogram
  EVariogramStructure* structure_ = nullptr;  // the open nested structure
};

}  // namespace

bool daWriteVariogramFile(std::FILE* file, const EKrigingData& data) {
  if (data.expVariograms.empty() && data.structures.empty()) return true;
  bool ok = putCard(file, "BEGVAR");
  for (const auto& variogram : data.expVariograms) ok = ok && writeSampleVariogram(file, *variogram);
  for (const auto& structure : data.structures) ok = ok && writeNestedStructure(file, *structure);
  return ok && putCard(file, "ENDVAR");
}

std::unique_ptr<EKrigingData> daiReadVariogramFile(std::FILE* file, const std::string& fileName, int& line,
                                                   std::unique_ptr<EKrigingData> data) {
  return VariogramSectionReader(file, fileName, line, std::move(data)).Read();
}
