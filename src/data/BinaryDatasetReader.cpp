/*
 * Decodes dataset files in two stages: daReadBinaryHeader works out byte order, record framing and
 * field widths, and the step readers use that header to decode one step at the current file
 * position. readStepStart handles what precedes the values; the scalar, skipping and vector
 * variants differ in what they do with the values behind it. The state carried between calls is
 * the file position and the filled header, so the header must be read first and the caller must
 * already have consumed the step's card code. After a failed call the position and the outputs may
 * be partly advanced or changed.
 */
#include "data/BinaryDatasetReader.h"

#include <bit>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "base/Messages.h"
#include "platform/MessageBoxes.h"

namespace {

// The first word of a file is a small number, so its upper two bytes are zero when it is read in
// the right order. 3000 stored high byte first reads as 0xB80B0000 here, far above this limit.
constexpr std::uint32_t SWAPPED_THRESHOLD = 0x10000;

void binaryDatasetReaderReportError(const std::string& text) {
  ouBeep();
  utMessage(MSG_ERROR, text);
}

void reportWarning(const std::string& text) {
  ouBeep();
  utMessage(MSG_WARNING, text);
}

// Assembles the value by shifts, so the result does not depend on the byte order of the machine.
// With swapped set the first byte is the highest: 0B B8 gives 0x0B00 | 0xB8 = 3000. size must not
// exceed 8, the width of the result.
std::uint64_t wordFromBytes(const unsigned char* bytes, int size, bool swapped) {
  std::uint64_t word = 0;
  for (int i = 0; i < size; ++i) {
    const int shift = swapped ? 8 * (size - 1 - i) : 8 * i;
    word |= static_cast<std::uint64_t>(bytes[i]) << shift;
  }
  return word;
}

// A count of 0 succeeds without calling fread, so the null pointer an empty vector may return is
// not passed on. A partial read counts as failure.
bool readBytes(std::FILE* file, void* bytes, std::size_t count) {
  return count == 0 || std::fread(bytes, 1, count, file) == count;
}

// Reals of one width, already in memory as raw file bytes, turned into the caller's type.
template <typename Out>
void convertReals(const unsigned char* bytes, std::size_t count, int size, bool swapped, Out* out) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint64_t word = wordFromBytes(bytes + i * size, size, swapped);
    // Any size other than 4 is taken as 8, so callers must have checked the width. The bits are
    // reinterpreted only after the bytes are in order; swapping a finished float could alter its
    // bits.
    const double value = size == 4 ? static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(word)))
                                   : std::bit_cast<double>(word);
    out[i] = static_cast<Out>(value);
  }
}

// count reals of the file's width into out; read straight into out when the bytes already are Out.
template <typename Out>
bool readReals(std::FILE* file, std::size_t count, int size, bool swapped, Out* out) {
  // The direct read needs all three conditions: equal width, a file in little-endian order and a
  // little-endian machine. If it comes up short, out may be partly overwritten, while the buffered
  // path below leaves out untouched.
  if (static_cast<int>(sizeof(Out)) == size && !swapped && std::endian::native == std::endian::little) {
    return readBytes(file, out, count * sizeof(Out));
  }
  std::vector<unsigned char> bytes(count * size);
  if (!readBytes(file, bytes.data(), bytes.size())) return false;
  convertReals(bytes.data(), count, size, swapped, out);
  return true;
}

// Whether count items of size bytes can still follow in the file: counts come from headers and
// callers, and nothing is allocated for bytes the file cannot hold.
bool fileHolds(std::FILE* file, std::int64_t count, int size) {
  struct stat status;
  const std::int64_t position = ftello(file);
  if (count < 0 || position < 0 || fstat(fileno(file), &status) != 0) return false;
  // Dividing the remaining bytes avoids the overflow that count * size could cause. With 100 bytes
  // left and 12-byte items, 100 / 12 = 8, so 8 items pass and 9 are refused. size must not be 0.
  return count <= (static_cast<std::int64_t>(status.st_size) - position) / size;
}

// Delivers one byte per entry whatever the width in the file. The size check comes before resize,
// so a negative or oversized nc leaves the vector as it was.
bool readFlags(std::FILE* file, int nc, int sizeflag, bool swapped, std::vector<unsigned char>& flags) {
  if (!fileHolds(file, nc, sizeflag)) return false;
  flags.resize(nc);
  if (sizeflag == 1) return readBytes(file, flags.data(), nc);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(nc) * sizeflag);
  if (!readBytes(file, bytes.data(), bytes.size())) return false;
  // Wider entries keep their low byte, the same part of the status word that readStepStart tests.
  for (int i = 0; i < nc; ++i) flags[i] = static_cast<unsigned char>(wordFromBytes(&bytes[i * sizeflag], sizeflag, swapped));
  return true;
}

// Message parts that differ between scalar and vector steps, so that readStepStart can serve both;
// routine is the name inserted into its warnings.
struct StepTexts {
  const char* routine;
  const char* time;
  const char* flags;
};

const StepTexts SCALAR_TEXTS{"daReadBinaryScalarTimestep", "Error reading scalar binary file, (timestep)",
                             "Error reading scalar binary file (activearray)"};
const StepTexts VECTOR_TEXTS{"daReadBinaryVectorTimestep", "Error reading vector binary file, (timestep)",
                             "Error reading vector binary file (activearray)"};

// Everything of a step before its values: status, time, flags and the values' leading marker.
// Returns the step's position, or 0 on failure (reported).
std::int64_t readStepStart(std::FILE* file, const BinaryDatasetHeader& header, int nc, double& time,
                           std::vector<unsigned char>& flags, const StepTexts& texts) {
  // Taken before anything is read, so it is the offset of the status, or of the time where there
  // is no status. The file header lies in front of every step, which leaves 0 free to mean
  // failure.
  const std::int64_t position = ftello(file);
  if (position < 0) return 0;
  // The header's flag decides for versions 1000 and 2000. A version 3000 step decides for itself
  // through its status word, so flags may be present in one step and absent in the next.
  bool hasFlags = header.activeFlag;
  if (header.version == 3000) {
    if (header.sizeflag != 1 && header.sizeflag != 2 && header.sizeflag != 4) {
      hasFlags = false;
    } else {
      std::uint64_t status = 0;
      if (!daReadWord(file, header.sizeflag, header.swapped, status)) {
        binaryDatasetReaderReportError("Error reading from binary file (STAT flag)");
        return 0;
      }
      hasFlags = (status & 0xFF) != 0;
    }
  }
  if (!daReadReal(file, header.sizefloat, header.swapped, time)) {
    binaryDatasetReaderReportError(texts.time);
    return 0;
  }
  // Closes the record that holds the time. In a framed file the flags, if present, then have a
  // record of their own with a marker on both sides, and the values follow in another.
  if (header.markers && !daSkipMarker(file)) return 0;
  // Callers reuse this vector, and an empty one means that the step has no flags; entries left
  // from the previous step would be taken for this one's.
  flags.clear();
  if (hasFlags) {
    if (header.sizeflag != 1 && header.sizeflag != 2 && header.sizeflag != 4) {
      reportWarning(std::string("sizeflag not supported in ") + texts.routine);
      return 0;
    }
    if (header.markers && !daSkipMarker(file)) return 0;
    if (!readFlags(file, nc, header.sizeflag, header.swapped, flags)) {
      flags.clear();
      binaryDatasetReaderReportError(texts.flags);
      return 0;
    }
    if (header.markers && !daSkipMarker(file)) return 0;
  }
  // Opens the values' record. Its closing marker is not consumed by the step readers, so in a
  // framed file the position afterwards is in front of that marker.
  if (header.markers && !daSkipMarker(file)) return 0;
  if (header.sizefloat != 4 && header.sizefloat != 8) {
    reportWarning(std::string("sizefloat not supported in ") + texts.routine);
    return 0;
  }
  return position;
}

template <typename Out>
std::int64_t readScalarStep(std::FILE* file, const BinaryDatasetHeader& header, int nd, int nc, double& time,
                            std::vector<Out>& values, std::vector<unsigned char>& flags) {
  const std::int64_t position = readStepStart(file, header, nc, time, flags, SCALAR_TEXTS);
  if (position == 0) return 0;
  // values is resized only after the check, and the || below keeps readReals from running on a
  // vector that was not resized. The message names the width in the file, not the width of Out.
  const bool fits = fileHolds(file, nd, header.sizefloat);
  if (fits) values.resize(nd);
  if (!fits || !readReals(file, nd, header.sizefloat, header.swapped, values.data())) {
    binaryDatasetReaderReportError(header.sizefloat == 4 ? "Error reading scalar binary file, (floatarray)"
                                      : "Error reading scalar binary file, (doublearray)");
    return 0;
  }
  return position;
}

}  // namespace

// The size limit matches the 8-byte buffer. word is left unchanged on failure.
bool daReadWord(std::FILE* file, int size, bool swapped, std::uint64_t& word) {
  unsigned char bytes[8];
  if (size < 1 || size > 8 || !readBytes(file, bytes, size)) return false;
  word = wordFromBytes(bytes, size, swapped);
  return true;
}

bool daReadInt32(std::FILE* file, bool swapped, std::int32_t& value) {
  std::uint64_t word = 0;
  if (!daReadWord(file, 4, swapped, word)) return false;
  // Goes through the unsigned 32-bit type to recover the sign: 0xFFFFFFFF becomes -1, where the
  // 64-bit word itself would be 4294967295.
  value = static_cast<std::int32_t>(static_cast<std::uint32_t>(word));
  return true;
}

bool daReadReal(std::FILE* file, int size, bool swapped, double& value) {
  if (size != 4 && size != 8) return false;
  unsigned char bytes[8];
  if (!readBytes(file, bytes, size)) return false;
  convertReals(bytes, 1, size, swapped, &value);
  return true;
}

bool daSkipMarker(std::FILE* file) { return daSkipMarker(file, "Premature end of file."); }

// The marker's value is not compared with the record's length; the four bytes are just consumed.
// feof separates a file that has ended from a read error.
bool daSkipMarker(std::FILE* file, const std::string& endOfFileText) {
  unsigned char bytes[4];
  if (readBytes(file, bytes, 4)) return true;
  utMessage(MSG_ERROR, std::feof(file) ? endOfFileText : std::string("Could not read blocksize marker info."));
  return false;
}

bool daReadBinaryHeader(std::FILE* file, BinaryDatasetHeader& header) {
  // Clears what an earlier file left in a reused header; objectType, for example, is not set by
  // the version 1000 and 2000 branch.
  header = BinaryDatasetHeader{};
  std::rewind(file);
  std::int32_t first = 0;
  // Captures header by reference and so uses the byte order stored in it. The first word is
  // therefore read raw, and this helper is first called after swapped has been set.
  auto readField = [&](std::int32_t& value, const char* what) {
    if (daReadInt32(file, header.swapped, value)) return true;
    binaryDatasetReaderReportError(std::string("Error reading from binary file (") + what + ")");
    return false;
  };
  unsigned char raw[4];
  if (!readBytes(file, raw, 4)) {
    binaryDatasetReaderReportError("Error reading from binary file (version)");
    return false;
  }
  header.swapped = wordFromBytes(raw, 4, false) >= SWAPPED_THRESHOLD;
  first = static_cast<std::int32_t>(wordFromBytes(raw, 4, header.swapped));
  // These are the byte lengths of the header record in a framed file: version plus four fields is
  // 5 * 4 = 20, and version 3000 with its three card codes is 7 * 4 = 28. The version is then the
  // next word.
  if (first == 20 || first == 28) {
    header.markers = true;
    if (!readField(first, "version")) return false;
  }
  header.version = first;
  // 16 is a width the format knows but this reader cannot decode, so it gets a warning of its own;
  // other values are reported as errors. All of them end the read.
  auto checkSizefloat = [&](std::int32_t value) {
    if (value == 4 || value == 8) return true;
    if (value == 16) {
      // Version-3000 files have always been refused in these words.
      reportWarning(header.version == 3000
                        ? "File contains 16 byte floating point numbers. No t supported on this machine"
                        : "File contains 16 byte floating point numbers. Not supported on this machine");
    } else {
      binaryDatasetReaderReportError("Error reading binary file (sizefloat is " + std::to_string(value) + ", should be 4, 8 or 16)");
    }
    return false;
  };
  auto checkSizeflag = [&](std::int32_t value) {
    if (value == 1 || value == 2 || value == 4) return true;
    binaryDatasetReaderReportError("Error reading binary file, (sizeflag is " + std::to_string(value) + ", should be 1, 2, or 4)");
    return false;
  };
  std::int32_t card = 0, sizefloat = 0, sizeflag = 0;
  if (header.version == 3000) {
    std::int32_t objectType = 0;
    // The chain reads the words in file order and stops at the first failure. The card codes are
    // consumed to keep the position right but not compared with expected values.
    if (!readField(card, "boguscard") || !readField(objectType, "objecttype") || !readField(card, "boguscard") ||
        !readField(sizefloat, "sizefloat") || !checkSizefloat(sizefloat) || !readField(card, "sizeflag") ||
        !readField(sizeflag, "sizeflag") || !checkSizeflag(sizeflag)) {
      return false;
    }
    header.objectType = objectType;
  } else if (header.version == 1000 || header.version == 2000) {
    std::int32_t numNodes = 0, activeFlag = 0;
    if (!readField(numNodes, "numnodes") || !readField(activeFlag, "activeflag") ||
        !readField(sizefloat, "sizefloat") || !checkSizefloat(sizefloat) || !readField(sizeflag, "sizeflag")) {
      return false;
    }
    header.numNodes = numNodes;
    header.activeFlag = (activeFlag & 0xFF) != 0;
    // The width matters here only when steps carry flags. Without them an unusual sizeflag is
    // accepted and stored, and readStepStart does not use it.
    if (header.activeFlag && !checkSizeflag(sizeflag)) return false;
  } else {
    binaryDatasetReaderReportError("Error reading binary file. (It does not appear to be a recognizable format)");
    return false;
  }
  header.sizefloat = sizefloat;
  header.sizeflag = sizeflag;
  // A framed file has the header record's closing marker here; skipping it leaves the position at
  // the first word behind the header.
  return !header.markers || daSkipMarker(file);
}

// Values from a file of 8-byte reals are narrowed to float; the time stays a double.
std::int64_t daReadBinaryScalarTimestepAsFloat(std::FILE* file, const BinaryDatasetHeader& header, int nd, int nc,
                                               double& time, std::vector<float>& values,
                                               std::vector<unsigned char>& flags) {
  return readScalarStep(file, header, nd, nc, time, values, flags);
}

std::int64_t daReadBinaryScalarTimestep(std::FILE* file, const BinaryDatasetHeader& header, int nd, int nc,
                                        double& time, std::vector<double>& values, std::vector<unsigned char>& flags) {
  return readScalarStep(file, header, nd, nc, time, values, flags);
}

// Shares readStepStart with the reading variants, so it ends at the same position as they do.
std::int64_t daSkipBinaryScalarTimestep(std::FILE* file, const BinaryDatasetHeader& header, int nd, int nc,
                                        double& time, std::vector<unsigned char>& flags) {
  const std::int64_t position = readStepStart(file, header, nc, time, flags, SCALAR_TEXTS);
  if (position == 0) return 0;
  // Seeking beyond the end of a file succeeds, so the size check is what detects a truncated step.
  // The cast to off_t keeps the product from being computed in int.
  if (!fileHolds(file, nd, header.sizefloat) ||
      fseeko(file, static_cast<off_t>(nd) * header.sizefloat, SEEK_CUR) != 0) {
    binaryDatasetReaderReportError("Error reading scalar binary file, (floatarray)");
    return 0;
  }
  return position;
}

std::int64_t daReadBinaryVectorTimestep(std::FILE* file, const BinaryDatasetHeader& header, int nd, int nc,
                                        double& time, std::vector<EVector3f>& values,
                                        std::vector<unsigned char>& flags) {
  const std::int64_t position = readStepStart(file, header, nc, time, flags, VECTOR_TEXTS);
  if (position == 0) return 0;
  // The vectors are filled as one flat run of floats, x after y after z for each, which works only
  // if EVector3f has no padding or further members.
  static_assert(sizeof(EVector3f) == 3 * sizeof(float));
  // One item is a whole vector: 24 bytes in a file of 8-byte reals, so nd = 10 needs 240 bytes.
  const bool fits = fileHolds(file, nd, 3 * header.sizefloat);
  if (fits) values.resize(nd);
  if (!fits || !readReals(file, static_cast<std::size_t>(nd) * 3, header.sizefloat, header.swapped,
                          reinterpret_cast<float*>(values.data()))) {
    binaryDatasetReaderReportError(header.sizefloat == 4 ? "Error reading vector binary file, (vector)"
                                      : "Error reading vector binary file, (doublevector)");
    return 0;
  }
  return position;
}
