/*
 * Writes datasets as a stream of little-endian cards, each a 4-byte code followed by its data. A
 * file is started by fnInitializeBinaryFile; each dataset is then a scalar or vector header, its
 * time steps and an end card, in that order. The writers seek to the end first, so they append
 * wherever the caller left the position, and nothing here checks the order of calls. Headers and
 * steps return a file offset, with 0 for a reported failure, which is unambiguous because the
 * file's opening cards occupy the start.
 */
#include "data/BinaryDatasetWriter.h"

#include <algorithm>
#include <array>

#include "base/Messages.h"
#include "base/io/SharedFiles.h"
#include "base/text/GuidText.h"
#include "data/DataSet.h"
#include "data/LittleEndianWrite.h"
#include "data/RefTime.h"
#include "platform/MessageBoxes.h"

namespace {

const char* const HEADER_WRITE_ERROR =
    "Error writing to binary data set file. Data set info not stored! (Check permissions or disk space on current device)";
const char* const SCALAR_WRITE_ERROR =
    "Error writing to binary data set file. Scalar info not stored! (Check permissions or disk space on current device)";
const char* const VECTOR_WRITE_ERROR =
    "Error writing to binary data set file. Vector info not stored! (Check permissions or disk space on current device)";

void reportError(const char* text) {
  ouBeep();
  utMessage(MSG_ERROR, text);
}

// Returns the end offset, or -1. The seek also makes it legal to write after a read on the same
// update stream, and it pushes out buffered bytes, so an earlier write that cannot be completed
// can show up here.
std::int64_t seekEnd(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  return ftello(file);
}

bool writeCard(std::FILE* file, int card) { return ioWriteInt32LE(file, card); }

bool writeCardInt(std::FILE* file, int card, int value) {
  return writeCard(file, card) && ioWriteInt32LE(file, value);
}

// The text is stored without a length, so BINARY_GUID_WIDTH bytes are written whatever the text
// holds; it must supply at least that many, counting its terminator.
bool writeGuidCard(std::FILE* file, int card, const Guid& guid) {
  const std::string text = utGuidToText(guid);
  return writeCard(file, card) && ioWriteBytes(file, text.data(), BINARY_GUID_WIDTH);
}

// The first 40 bytes of the name, NUL-padded when shorter.
bool writeNameCard(std::FILE* file, const std::string& name) {
  // The braces zero the field, which provides the padding: "depth" is stored as 5 characters and
  // 35 NULs. A name that fills the field has no terminator, so a reader must go by the width.
  std::array<char, BINARY_NAME_WIDTH> field{};
  std::copy_n(name.begin(), std::min<std::size_t>(name.size(), field.size()), field.begin());
  return writeCard(file, CARD_NAME) && ioWriteBytes(file, field.data(), field.size());
}

// Writes at most one identity, the GUID taking precedence over the id. With neither, no card is
// written and the call still succeeds.
bool writeOwnerIdentity(std::FILE* file, int objectId, const Guid& ownerGuid) {
  if (ownerGuid != Guid{}) return writeGuidCard(file, CARD_OBJGUID, ownerGuid);
  if (objectId != 0) return writeCardInt(file, CARD_OBJID, objectId);
  return true;
}

bool writeSizesAndName(std::FILE* file, int nd, int nc, const std::string& name, double refTime) {
  if (!writeCardInt(file, CARD_ND, nd) || !writeCardInt(file, CARD_NC, nc) || !writeNameCard(file, name)) return false;
  // DATASET_NONE marks a dataset without a reference time; its card is then left out, which counts
  // as success.
  return refTime == DATASET_NONE || fnWriteDataSetRefTime(refTime, file, true);
}

// Card 200, STAT, the time in the values' width, the flags; returns the STAT position or -1.
template <typename Real>
std::int64_t writeStepStart(std::FILE* file, int nc, const unsigned char* flags, Real time) {
  // The card code goes out before the position is taken, so the returned offset points behind it,
  // where the step readers expect to start.
  if (seekEnd(file) < 0 || !writeCard(file, CARD_TS)) return -1;
  const std::int64_t position = ftello(file);
  // One byte, matching the flag width of 1 that fnInitializeBinaryFile records. It tells the
  // reader whether nc flag bytes follow the time.
  const unsigned char stat = flags ? 1 : 0;
  if (position < 0 || !ioWriteBytes(file, &stat, 1)) return -1;
  // Nothing in the step records the width of its reals, so Real must agree with the sizefloat
  // given to fnInitializeBinaryFile; otherwise a reader would misplace everything from the time
  // on.
  const bool timeWritten = sizeof(Real) == 4 ? ioWriteFloatLE(file, static_cast<float>(time))
                                             : ioWriteDoubleLE(file, static_cast<double>(time));
  if (!timeWritten) return -1;
  if (flags && !ioWriteBytes(file, flags, nc)) return -1;
  return position;
}

template <typename Real>
std::int64_t writeScalarStep(int nd, int nc, const unsigned char* flags, const Real* values, double time,
                             std::FILE* file) {
  std::int64_t position = -1;
  // A step of no values (an owner without points) has no array to point at.
  if (values || nd == 0) {
    position = writeStepStart(file, nc, flags, static_cast<Real>(time));
    // Both branches are compiled for either Real, which is why the casts are needed; the one whose
    // type matches is the one that runs.
    const bool written = sizeof(Real) == 4 ? ioWriteFloatsLE(file, reinterpret_cast<const float*>(values), nd)
                                           : ioWriteDoublesLE(file, reinterpret_cast<const double*>(values), nd);
    if (position >= 0 && !written) position = -1;
  }
  // Null values with a non-zero nd also end here, since position is still -1. The closing seek
  // flushes the step, so a full disk can be reported for this step rather than a later one.
  if (position < 0 || seekEnd(file) < 0) {
    reportError(SCALAR_WRITE_ERROR);
    return 0;
  }
  return position;
}

}  // namespace

// Most kinds map to themselves, but 11 becomes 13, and kinds without a case, such as 2 or 9,
// become 1.
int fnGetBinaryObjectType(int moduleKind) {
  switch (moduleKind) {
    case 1: return 2;
    case 3: return 3;
    case 4: return 4;
    case 5: return 5;
    case 6: return 6;
    case 7: return 7;
    case 8: return 8;
    case 11: return 13;
    default: return 1;
  }
}

// Opening with "w+b" empties an existing file. sizefloat is stored as given and fixes the width
// that later steps must use; the returned handle belongs to the caller.
FilePtr fnInitializeBinaryFile(int version, int objectType, const std::string& path, int sizefloat) {
  // A file that is another file's second name is replaced, not emptied with that file.
  FilePtr file = ioMakeFilePrivate(path, false) ? openFile(path, "w+b") : nullptr;
  // Seven 4-byte words in the order daReadBinaryHeader reads them for version 3000: version, card,
  // object type, card, sizefloat, card, sizeflag. They take 28 bytes and carry no record markers.
  if (file && writeCardInt(file.get(), version, CARD_OBJTYPE) && ioWriteInt32LE(file.get(), objectType) &&
      writeCardInt(file.get(), CARD_SFLT, sizefloat) && writeCardInt(file.get(), CARD_SFLG, 1)) {
    return file;
  }
  // The file's own folder: the current folder would name a place the file was never meant to be.
  ouBeep();
  utMessage(MSG_ERROR, "Couldn't initialize binary file, " + path +
                           " for writing. (Check permissions or disk space on current device)");
  return nullptr;
}

// The returned offset is that of the opening card itself, unlike a step's offset, which lies
// behind its card. The dataset GUID is written last.
std::int64_t fnWriteBinaryScalarHeader(int nd, int nc, int objectId, const std::string& name, double refTime,
                                       const Guid& datasetGuid, std::FILE* file, const Guid& ownerGuid) {
  const std::int64_t position = seekEnd(file);
  if (position < 0 || !writeCard(file, CARD_BEGSCL) || !writeOwnerIdentity(file, objectId, ownerGuid) ||
      !writeSizesAndName(file, nd, nc, name, refTime) || !writeGuidCard(file, CARD_DSGUID, datasetGuid)) {
    reportError(HEADER_WRITE_ERROR);
    return 0;
  }
  return position;
}

// Differs from the scalar header in the type card directly behind the opening card and in having
// no dataset GUID card.
std::int64_t fnWriteBinaryVectorHeader(int nd, int nc, int objectId, int headerTag, const std::string& name,
                                       double refTime, std::FILE* file, const Guid& ownerGuid) {
  const std::int64_t position = seekEnd(file);
  if (position < 0 || !writeCard(file, CARD_BEGVEC) || !writeCardInt(file, CARD_VECTYPE, headerTag) ||
      !writeOwnerIdentity(file, objectId, ownerGuid) || !writeSizesAndName(file, nd, nc, name, refTime)) {
    reportError(HEADER_WRITE_ERROR);
    return 0;
  }
  return position;
}

std::int64_t fnWriteBinaryScalarTimestep(int nd, int nc, const unsigned char* flags, const float* values, double time,
                                         std::FILE* file) {
  return writeScalarStep(nd, nc, flags, values, time, file);
}

std::int64_t fnWriteBinaryScalarTimestep(int nd, int nc, const unsigned char* flags, const double* values,
                                         double time, std::FILE* file) {
  return writeScalarStep(nd, nc, flags, values, time, file);
}

// Empty vectors become null pointers: no flags gives a STAT of 0, and no values is accepted only
// with nd = 0. The lengths are not compared with nd and nc, so the vectors must hold at least that
// many entries.
std::int64_t fnWriteBinaryScalarTimestep(int nd, int nc, const std::vector<unsigned char>& flags,
                                         const std::vector<float>& values, double time, std::FILE* file) {
  return writeScalarStep(nd, nc, flags.empty() ? nullptr : flags.data(), values.empty() ? nullptr : values.data(),
                         time, file);
}

// Components and time are written as 4-byte floats, so the file must have been initialized with a
// sizefloat of 4. Each vector adds 12 bytes to the step.
std::int64_t fnWriteBinaryVectorTimestep(int nd, int nc, const unsigned char* flags, const EVector3f* values,
                                         double time, std::FILE* file) {
  std::int64_t position = -1;
  if (values) {
    position = writeStepStart(file, nc, flags, static_cast<float>(time));
    if (position >= 0 && !ioWriteFloatsLE(file, reinterpret_cast<const float*>(values), std::size_t(nd) * 3)) {
      position = -1;
    }
  }
  if (position < 0 || seekEnd(file) < 0) {
    reportError(VECTOR_WRITE_ERROR);
    return 0;
  }
  return position;
}

std::int64_t fnWriteBinaryVectorTimestep(int nd, int nc, const std::vector<unsigned char>& flags,
                                         const std::vector<EVector3f>& values, double time, std::FILE* file) {
  return fnWriteBinaryVectorTimestep(nd, nc, flags.empty() ? nullptr : flags.data(),
                                     values.empty() ? nullptr : values.data(), time, file);
}

// Ends the dataset begun by the last header; call it after the final step, since the card is
// appended at the end of the file.
bool fnWriteBinaryDatasetEnd(std::FILE* file) {
  if (seekEnd(file) >= 0 && writeCard(file, CARD_ENDDS)) return true;
  reportError(HEADER_WRITE_ERROR);
  return false;
}
