/*
 * Reads a single step or a single value from a binary dataset file at a given offset, and
 * overwrites values in place. Whole-step reads go through openStep, which opens the file, checks
 * its header and leaves the position at the step for the dataset reader. Single-value reads
 * compute the byte position of the value and its flag instead, and fall back to reading the step
 * when the file is byte-swapped or has record markers. Overwriting uses the same position
 * arithmetic, so reader and writer agree on the layout: status, time, flags, values. No state is
 * shared between calls.
 */
#include "data/BinaryStepAccess.h"

#include "base/Messages.h"
#include "base/io/SharedFiles.h"
#include "base/text/PathParts.h"
#include "data/BinaryDatasetReader.h"
#include "data/LittleEndianWrite.h"
#include "data/OpenFile.h"
#include "platform/MessageBoxes.h"

namespace {

// What differs between scalar and vector files when openStep checks and reports, so that one
// routine serves both kinds.
struct BinaryStepAccessStepTexts {
  int version;  // the single-kind version this reader accepts besides 3000
  bool beep;
  const char* cannotOpen;
  // The only text with a %s for the file name, filled in by withName; the others are joined with
  // the name by concatenation.
  const char* wrongFormat;
  const char* countPrefix;
  const char* countNoun;
  const char* seekFailed;
};

const BinaryStepAccessStepTexts SCALAR{1000, false, "Couldn't open binary scalar file, ",
                       "Error reading binary scalar file %s. (It does not appear to be the correct format)",
                       "Error reading from scalar file ", "scalars", "Error reading from binary scalar file, "};
const BinaryStepAccessStepTexts VECTOR{2000, true, "Couldn't open data set vector file, ",
                       "Error reading binary vector file %s. (It does not appear to be the correct format)",
                       "Error reading from vector file ", "vectors", "Error reading from binary data set file, "};

// Replaces the first %s by plain text substitution, not by formatting, so a percent sign in a file
// name comes through unchanged.
std::string withName(const char* pattern, const std::string& name) {
  std::string text = pattern;
  const std::size_t at = text.find("%s");
  return at == std::string::npos ? text : text.replace(at, 2, name);
}

void report(const BinaryStepAccessStepTexts& texts, const std::string& text) {
  if (texts.beep) ouBeep();
  utMessage(MSG_ERROR, text);
}

// Opens the file, checks its header and seeks to the step. Null after reporting.
FilePtr openStep(const std::string& path, std::int64_t offset, int nd, const BinaryStepAccessStepTexts& texts,
                 BinaryDatasetHeader& header) {
  const std::string name = ouGetFileName(path);
  FilePtr file = openFile(path, "rb");
  if (!file) {
    report(texts, texts.cannotOpen + name);
    return nullptr;
  }
  // Returns without a message because the header reader has already reported its failure.
  if (!daReadBinaryHeader(file.get(), header)) return nullptr;
  // A scalar request accepts versions 1000 and 3000, a vector request 2000 and 3000. A version
  // 2000 file given to the scalar reader therefore stops here.
  if (header.version != texts.version && header.version != 3000) {
    report(texts, withName(texts.wrongFormat, name));
    return nullptr;
  }
  // Only the single-kind versions are held to the count in the header; a version 3000 file passes
  // this test whatever nd is.
  if (header.version == texts.version && header.numNodes != nd) {
    report(texts, texts.countPrefix + name + ". The number of " + texts.countNoun + " in the file (" +
                      std::to_string(header.numNodes) + ") is not compatible with object size (" +
                      std::to_string(nd) + ").");
    return nullptr;
  }
  // Must come after the header check, since reading the header moves the file position and the
  // step readers start from wherever it stands.
  if (fseeko(file.get(), offset, SEEK_SET) != 0) {
    report(texts, texts.seekFailed + name + " (fileoffset)");
    return nullptr;
  }
  return file;
}

// Value is float or double and picks the matching reader. The choice is made at compile time
// because the two readers take different vector types, so only the fitting call may be compiled.
template <typename Value>
bool readScalarStep(const std::string& path, std::int64_t offset, int nc, int nd, std::vector<Value>& values,
                    std::vector<unsigned char>& flags) {
  BinaryDatasetHeader header;
  double time = 0.0;
  bool read = false;
  if (FilePtr file = openStep(path, offset, nd, SCALAR, header)) {
    if constexpr (sizeof(Value) == 4) {
      read = daReadBinaryScalarTimestepAsFloat(file.get(), header, nd, nc, time, values, flags) != 0;
    } else {
      read = daReadBinaryScalarTimestep(file.get(), header, nd, nc, time, values, flags) != 0;
    }
  }
  // A reader that fails midway may have filled part of the arrays; emptying both keeps callers
  // from using half a step.
  if (!read) {
    values.clear();
    flags.clear();
  }
  return read;
}

// Appends its text to errors and leaves showing it to the caller, so that a failed request can end
// in one message.
bool seekTo(std::FILE* file, std::int64_t position, const std::string& name, std::string& errors) {
  if (fseeko(file, position, SEEK_SET) == 0) return true;
  errors += "Error setting file position in binary scalar file, " + name + " (fileoffset)";
  return false;
}

// Reads one value by trying each precondition in turn; the first that fails sets the text, which
// is shown once at the end. The value is cleared again on failure, so callers never see a partly
// read number.
template <typename Value>
bool readDatum(const std::string& path, std::int64_t offset, int index, unsigned char* flag, int nc, Value& value) {
  const std::string name = ouGetFileName(path);
  // Set before any check, so the value counts as active when the step has no flags or the index
  // lies beyond nc.
  if (flag) *flag = 1;
  value = 0;
  const int i = index - 1;
  std::string errors;
  bool read = false;
  FilePtr file = i >= 0 ? openFile(path, "rb") : nullptr;
  BinaryDatasetHeader header;
  if (i < 0) {
    errors = "Error reading scalar binary file";
  } else if (!file) {
    ouBeep();
    errors = "Couldn't open binary scalar file, " + name;
  } else if (!daReadBinaryHeader(file.get(), header)) {
    // the header reader has reported
  } else if (header.version != 1000 && header.version != 3000) {
    errors = "Error reading binary scalar file " + name + ". It does not appear to be the correct format";
  } else if (header.version == 1000 && header.numNodes <= i) {
    errors = "Error reading binary scalar file " + name + ". The number of scalars in the file (" +
             std::to_string(header.numNodes) + ") is not compatible with index size (" + std::to_string(i) + ").";
  } else if (fseeko(file.get(), offset, SEEK_SET) != 0) {
    errors = "Error reading binary scalar file, " + name + " (fileoffset). ";
  } else if (header.swapped || header.markers) {
    std::vector<double> values;
    std::vector<unsigned char> flags;
    double time = 0.0;
    // Version 1000 states its own count. For version 3000 the values up to the wanted one are
    // enough: index 5 gives i = 4 and reads 5 values, of which the last is returned.
    const int nd = header.version == 1000 ? header.numNodes : i + 1;
    read = daReadBinaryScalarTimestep(file.get(), header, nd, nc, time, values, flags) != 0;
    if (read) {
      value = static_cast<Value>(values[i]);
      if (flag && static_cast<std::size_t>(i) < flags.size()) *flag = flags[i];
    }
  } else {
    BinaryDatumOffsets offsets;
    std::uint64_t word = 0;
    double real = 0.0;
    if (fniGetBinaryDatumOffsets(file.get(), name, offset, index, nc, offsets, errors)) {
      read = true;
      // An index beyond nc has no flag cell; reading at flagOffset would then pick up bytes of the
      // values.
      if (flag && offsets.stepHasFlags && i < nc) {
        read = seekTo(file.get(), offsets.flagOffset, name, errors) &&
               daReadWord(file.get(), offsets.sizeflag, false, word);
        *flag = static_cast<unsigned char>(word);
      }
      read = read && seekTo(file.get(), offsets.valueOffset, name, errors) &&
             daReadReal(file.get(), offsets.sizefloat, false, real);
      if (read) value = static_cast<Value>(real);
      if (!read && errors.empty()) errors = "Error reading scalar binary file";
    }
  }
  if (!errors.empty()) utMessage(MSG_ERROR, errors);
  if (!read) value = 0;
  return read;
}

}  // namespace

bool fniGetScalarDataFromBinaryFile(const std::string& path, std::int64_t offset, int nc, int nd,
                                    std::vector<float>& values, std::vector<unsigned char>& flags) {
  return readScalarStep(path, offset, nc, nd, values, flags);
}

bool fniGetScalarDataFromBinaryFile(const std::string& path, std::int64_t offset, int nc, int nd,
                                    std::vector<double>& values, std::vector<unsigned char>& flags) {
  return readScalarStep(path, offset, nc, nd, values, flags);
}

bool fniGetVectorDataFromBinaryFile(const std::string& path, std::int64_t offset, int nc, int nd,
                                    std::vector<EVector3f>& values, std::vector<unsigned char>& flags) {
  BinaryDatasetHeader header;
  double time = 0.0;
  bool read = false;
  if (FilePtr file = openStep(path, offset, nd, VECTOR, header)) {
    read = daReadBinaryVectorTimestep(file.get(), header, nd, nc, time, values, flags) != 0;
  }
  if (!read) {
    values.clear();
    flags.clear();
  }
  return read;
}

bool fniGetScalarDatumFromBinaryFile(const std::string& path, std::int64_t offset, int index, unsigned char* flag,
                                     int nc, float& value) {
  return readDatum(path, offset, index, flag, nc, value);
}

bool fniGetScalarDatumFromBinaryFile(const std::string& path, std::int64_t offset, int index, unsigned char* flag,
                                     int nc, double& value) {
  return readDatum(path, offset, index, flag, nc, value);
}

bool fniGetBinaryDatumOffsets(std::FILE* file, const std::string& fileName, std::int64_t offset, int index, int nc,
                              BinaryDatumOffsets& offsets, std::string& errors) {
  // Fills offsets only once all checks have passed, so after a false return it is as the caller
  // passed it. A false return may come with no text added to errors, for instance when the header
  // reader has reported.
  const int i = index - 1;
  if (i < 0) {  // a position before the step's first value
    errors += "Error reading scalar binary file";
    return false;
  }
  BinaryDatasetHeader header;
  if (!daReadBinaryHeader(file, header)) return false;
  // The arithmetic below counts plain consecutive cells, which record markers would shift. This
  // refusal adds no text, so the caller must allow for an empty one.
  if (header.swapped || header.markers) return false;
  if (header.version != 1000 && header.version != 3000) {
    ouBeep();
    errors += "Error reading binary scalar file " + fileName + ". (It does not appear to be the correct format)";
    return false;
  }
  if (header.version == 1000 && header.numNodes <= i) {
    ouBeep();
    errors += "Error reading from scalar file " + fileName + ". The number of scalars in the file (" +
              std::to_string(header.numNodes) + ") is not compatible with index size (" + std::to_string(i) + ").";
    return false;
  }
  if (fseeko(file, offset, SEEK_SET) != 0) {
    ouBeep();
    errors += "Error reading from binary scalar file, " + fileName + " (fileoffset)";
    return false;
  }
  const std::int64_t f = header.sizefloat;
  const std::int64_t g = header.sizeflag;
  // Example for version 3000 with offset 1000, 4-byte values, 1-byte flags, nc 10 and index 3:
  // start is 1000 + 4 + 1 = 1005, the flag lies at 1007 and the value at 1005 + 10 + 8 = 1023.
  std::int64_t start = offset + f;  // behind the time
  if (header.version == 3000) {
    std::uint64_t status = 0;
    if (!daReadWord(file, header.sizeflag, false, status)) {
      if (!std::feof(file)) {
        ouBeep();
        errors += "Error reading from binary file (STAT flag)";
      }
      return false;
    }
    // Only the low byte of the status word decides, whatever width the flags have in this file.
    offsets.stepHasFlags = (status & 0xFF) != 0;
    start += g;
  } else {
    // Version 1000 steps have no status of their own; one setting in the header covers them, and
    // the flags follow the time directly.
    offsets.stepHasFlags = header.activeFlag;
  }
  offsets.sizefloat = header.sizefloat;
  offsets.sizeflag = header.sizeflag;
  offsets.flagOffset = start + g * i;
  // The flag array takes nc cells, not one per value, and is skipped only when the step carries
  // it.
  offsets.valueOffset = start + (offsets.stepHasFlags ? g * nc : 0) + f * i;
  return true;
}

bool fniSetScalarDatumInBinaryFile(const float* values, const unsigned char* flags, const std::string& path,
                                   std::int64_t offset, int index, int nc, int count) {
  const std::string name = ouGetFileName(path);
  // A dataset file that is also a solution file's second name must not change that file.
  FilePtr file = ioMakeFilePrivate(path, true) ? openFile(path, "r+b") : nullptr;
  // The file is opened for update without truncation, so bytes that are not overwritten stay as
  // they are.
  if (!file) {
    ouBeep();
    utMessage(MSG_ERROR, "Couldn't open binary scalar file, " + name);
    return false;
  }
  BinaryDatumOffsets offsets;
  std::string errors;
  if (!fniGetBinaryDatumOffsets(file.get(), name, offset, index, nc, offsets, errors)) {
    if (!errors.empty()) utMessage(MSG_ERROR, errors);
    // Shown even when errors is empty, so an edit refused without a text still tells the user
    // something.
    utMessage(MSG_ERROR,
              "There was a problem and the data set value could not be edited.  You will have to use the Data "
              "Browser to edit the value.");
    return false;
  }
  auto writeFailed = [&] {
    ouBeep();
    utMessage(MSG_ERROR, std::feof(file.get()) ? "Could not write data." : "Error reading scalar binary file");
    return false;
  };
  if (offsets.stepHasFlags && flags) {
    // Besides placing the flags, this seek separates the header reads from the writes; C requires
    // a positioning call between reading and writing on an update stream.
    if (!seekTo(file.get(), offsets.flagOffset, name, errors)) {
      utMessage(MSG_ERROR, errors);
      return false;
    }
    // Only values with a cell of their own have a flag; writing further would overwrite values.
    for (int k = 0; k < count && index - 1 + k < nc; ++k) {
      // The flag goes in the lowest byte with zeros above it: with 4-byte flags, 1 is written as
      // 01 00 00 00.
      unsigned char entry[4] = {flags[k], 0, 0, 0};
      if (!ioWriteBytes(file.get(), entry, offsets.sizeflag)) return writeFailed();
    }
  }
  // Needed even after the flags were written, because the position then lies behind the last flag
  // written, which need not be where the first value starts.
  if (!seekTo(file.get(), offsets.valueOffset, name, errors)) {
    utMessage(MSG_ERROR, errors);
    return false;
  }
  for (int k = 0; k < count; ++k) {
    // The cell width comes from the file, not from the float input; writing the other width would
    // shift every later value.
    const bool written = offsets.sizefloat == 8 ? ioWriteDoubleLE(file.get(), values[k])
                                                : ioWriteFloatLE(file.get(), values[k]);
    if (!written) return writeFailed();
  }
  return true;
}
