/*
 * Reads a binary variogram file: a run of 32-bit codes, each followed by the data that belongs to
 * it, up to the end code. Begin codes add an experimental variogram or a model structure to the
 * result and make it the open one; field codes then fill whichever is open. Since nothing in the
 * file gives the length of a field, each field's bytes have to be consumed even when its value is
 * dropped. The first failed read sets the caller's flag, which stops the loop and discards the
 * result.
 */
#include <cstdint>
#include <cstring>

#include "base/Messages.h"
#include "data/BinaryDatasetReader.h"
#include "geom/scatter/kriging/KrigingData.h"
#include "io/datafiles/FileReadingHelpers.h"
#include "io/datafiles/variogram/VariogramFile.h"
#include "io/datafiles/variogram/VariogramPoints.h"
#include "platform/MessageBoxes.h"

namespace {

// These numbers are stored in the files, so changing one makes existing files unreadable. Model
// angles have codes of their own, apart from those of the experimental variogram.
enum BinaryVariogramCode : std::int32_t {
  BV_BEGEXP = 305, BV_EXPNAM = 310, BV_VARTYP = 315, BV_POINTS = 320, BV_AZANG = 325, BV_AZTOL = 330,
  BV_AZBAND = 335, BV_DIPANG = 340, BV_DIPTOL = 345, BV_DIPBAND = 350, BV_NUMLAG = 355, BV_LAGSEP = 360,
  BV_LAGTOL = 365, BV_ENDEXP = 370, BV_BEGMOD = 375, BV_MODNAM = 380, BV_MODTYP = 385, BV_MODAZANG = 390,
  BV_MODDIPANG = 395, BV_PLNANG = 400, BV_NUGGET = 405, BV_CONTRB = 410, BV_RANGE = 415, BV_ANIS1 = 420,
  BV_ANIS2 = 425, BV_ENDMOD = 430, BV_ENDVAR = 435
};
// Names take up this many bytes in the file, however short they are.
constexpr std::size_t kNameBytes = 40;
// One point is two 8-byte reals.
constexpr long kPointBytes = 16;

// A double field of a card: the field's name in messages and where it goes.
struct RealField {
  std::int32_t code;
  const char* name;
  // Each table row sets just one of the two member pointers; the null one tells ReadReal which
  // kind of object the field does not belong to.
  double EExpVariogram::*sample;
  double EVariogramStructure::*nested;
};

// A new 8-byte real field needs only a row here and its code in the enum, as ReadCode sends codes
// without a case of their own through this table.
constexpr RealField kRealFields[] = {
    {BV_AZANG, "AZANG", &EExpVariogram::azimuth, nullptr},
    {BV_AZTOL, "AZTOL", &EExpVariogram::azimuthTolerance, nullptr},
    {BV_AZBAND, "AZBAND", &EExpVariogram::azimuthBandwidth, nullptr},
    {BV_DIPANG, "DIPANG", &EExpVariogram::dip, nullptr},
    {BV_DIPTOL, "DIPTOL", &EExpVariogram::dipTolerance, nullptr},
    {BV_DIPBAND, "DIPBAND", &EExpVariogram::dipBandwidth, nullptr},
    {BV_LAGSEP, "LAGSEP", &EExpVariogram::lagDistance, nullptr},
    {BV_LAGTOL, "LAGTOL", &EExpVariogram::lagTolerance, nullptr},
    {BV_MODAZANG, "AZANG", nullptr, &EVariogramStructure::azimuth},
    {BV_MODDIPANG, "DIPANG", nullptr, &EVariogramStructure::dip},
    {BV_PLNANG, "PLNANG", nullptr, &EVariogramStructure::plunge},
    {BV_NUGGET, "NUGGET", nullptr, &EVariogramStructure::nugget},
    {BV_CONTRB, "CONTRB", nullptr, &EVariogramStructure::contribution},
    {BV_RANGE, "RANGE", nullptr, &EVariogramStructure::range},
    {BV_ANIS1, "ANIS1", nullptr, &EVariogramStructure::anis1},
    {BV_ANIS2, "ANIS2", nullptr, &EVariogramStructure::anis2},
};

// Null means the code is not a real field; ReadCode then ignores it and reads no data for it.
const RealField* findRealField(std::int32_t code) {
  for (const RealField& field : kRealFields)
    if (field.code == code) return &field;
  return nullptr;
}

// Gives 0 when the position is unknown or past the end, so ReadPoints then accepts only a count of
// 0.
long bytesLeft(std::FILE* file) {
  const long position = std::ftell(file);
  const long size = daGetFileSize(file);
  return position < 0 || size < position ? 0 : size - position;
}

// Made for a single read: Read moves the data out, after which the object has nothing more to
// give.
class BinaryVariogramReader {
 public:
  // Data passed in is added to, not replaced; without it a new object is made. The flag is held by
  // reference, so the caller sees a failure directly.
  BinaryVariogramReader(std::FILE* file, bool swapped, bool& failed, std::unique_ptr<EKrigingData> data)
      : file_(file), swapped_(swapped), failed_(failed), data_(data ? std::move(data) : std::make_unique<EKrigingData>()) {}

  std::unique_ptr<EKrigingData> Read() {
    while (!failed_) {
      std::int32_t code = 0;
      // The end code is required: a file that stops before it fails here.
      if (!daReadInt32(file_, swapped_, code)) {
        Fail("Error reading from binary file (card)");
        break;
      }
      if (code == BV_ENDVAR) break;
      ReadCode(code);
    }
    // Null has two meanings, told apart by the flag: the read failed, or there was neither a
    // variogram nor a structure. In both cases the data passed in is destroyed with the reader.
    if (failed_ || (data_->expVariograms.empty() && data_->structures.empty())) return nullptr;
    return std::move(data_);
  }

 private:
  // Fields of a structure that is not open are read and dropped, so that the codes stay in step.
  void ReadCode(std::int32_t code) {
    switch (code) {
      case BV_BEGEXP:
        data_->expVariograms.push_back(std::make_unique<EExpVariogram>());
        // The vector holds owning pointers, so this raw pointer stays valid when later variograms
        // make the vector grow.
        variogram_ = data_->expVariograms.back().get();
        return;
      // Closing only stops further fields from reaching the variogram; it stays in the result.
      case BV_ENDEXP: variogram_ = nullptr; return;
      case BV_BEGMOD:
        data_->structures.push_back(std::make_unique<EVariogramStructure>());
        structure_ = data_->structures.back().get();
        return;
      case BV_ENDMOD: structure_ = nullptr; return;
      case BV_EXPNAM: return ReadName("EXPNAM", variogram_ ? &variogram_->name : nullptr);
      case BV_MODNAM: return ReadName("MODNAM", structure_ ? &structure_->name : nullptr);
      case BV_VARTYP: return ReadInt("VARTYP", variogram_ ? &variogram_->variogramType : nullptr);
      case BV_NUMLAG: return ReadInt("NUMLAG", variogram_ ? &variogram_->numLags : nullptr);
      case BV_MODTYP: return ReadInt("MODTYP", structure_ ? &structure_->modelType : nullptr);
      case BV_POINTS: return ReadPoints();
      default:
        if (const RealField* field = findRealField(code)) ReadReal(*field);
        return;
    }
  }

  // Setting the flag is what ends the loop in Read, so callers only need to return.
  void Fail(const std::string& text) {
    ouBeep();
    utMessage(MSG_ERROR, text);
    failed_ = true;
  }
  void FailField(const char* name) { Fail(std::string("Error reading binary file (") + name + ")"); }

  void ReadName(const char* field, std::string* name) {
    char bytes[kNameBytes];
    if (std::fread(bytes, 1, kNameBytes, file_) != kNameBytes) return FailField(field);
    // A name that fills all 40 bytes has no terminating zero, so the length is capped; a shorter
    // one ends at its first zero.
    if (name) name->assign(bytes, strnlen(bytes, kNameBytes));
  }

  void ReadInt(const char* field, int* value) {
    std::int32_t read = 0;
    if (!daReadInt32(file_, swapped_, read)) return FailField(field);
    if (value) *value = read;
  }

  void ReadReal(const RealField& field) {
    double value = 0.0;
    if (!daReadReal(file_, 8, swapped_, value)) return FailField(field.name);
    // An AZANG value that arrives with no variogram open has been read by now and is simply not
    // stored.
    if (field.sample && variogram_) variogram_->*field.sample = value;
    if (field.nested && structure_) structure_->*field.nested = value;
  }

  void ReadPoints() {
    std::int32_t count = 0;
    // The pairs must fit in what is left of the file before the lists are made.
    if (!daReadInt32(file_, swapped_, count) || count < 0 || count > bytesLeft(file_) / kPointBytes)
      return FailField("POINTS");
    // With no variogram open the points go into this temporary, so the file still moves past them
    // to the next code.
    EExpVariogram scratch;
    VariogramPointRange range(variogram_ ? *variogram_ : scratch, count);
    for (std::int32_t i = 0; i < count; ++i) {
      double value = 0.0, distance = 0.0;
      // The value comes before the distance in each pair.
      if (!daReadReal(file_, 8, swapped_, value) || !daReadReal(file_, 8, swapped_, distance))
        return FailField("POINTS");
      range.Set(i, value, distance);
    }
    // Reached only when all pairs were read; a short file returns above without it.
    range.Finish();
  }

  std::FILE* file_;
  bool swapped_;
  bool& failed_;
  std::unique_ptr<EKrigingData> data_;
  // Null outside a BEGEXP/ENDEXP block. This and structure_ are independent, so both can be open
  // at once.
  EExpVariogram* variogram_ = nullptr;
  EVariogramStructure* structure_ = nullptr;
};

}  // namespace

std::unique_ptr<EKrigingData> daiReadBinaryVariogramFile(std::FILE* file, bool swapped, bool& failed,
                                                         std::unique_ptr<EKrigingData> data) {
  // A flag already set on entry means nothing is read, and the data handed over is released.
  if (failed) return nullptr;
  return BinaryVariogramReader(file, swapped, failed, std::move(data)).Read();
}
