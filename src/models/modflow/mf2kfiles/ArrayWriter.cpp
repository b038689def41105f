/*
 * Writes one grid layer at a time into an already open package file, as a control record followed,
 * where needed, by the values. The real and the integer writer try the same forms in the same
 * order: a single constant, then a binary side file, then text lines. The multiplier is put in the
 * record and the values are left unscaled, so whoever reads the array has to apply it. A side file
 * is closed before the record that names it is written, because only the close tells whether its
 * data arrived.
 */
#include "models/modflow/mf2kfiles/ArrayWriter.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/Messages.h"
#include "base/io/FileNames.h"
#include "base/io/FinishWriting.h"
#include "base/io/RewrittenFile.h"
#include "models/modflow/mf2kfiles/LineBuffer.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/mf2kfiles/UniformArrays.h"

static_assert(std::endian::native == std::endian::little, "side files are written little-endian");

namespace {

constexpr double kEpsilon = 2.220446049250313e-16;

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The tolerance grows with the operands: against 1.0 it is about 4.4e-16, so a multiplier of
// 1.0000001 does not count as 1. Two zeros compare equal.
bool nearlyEqual(double a, double b) { return std::fabs(a - b) <= std::fabs((a + b) * kEpsilon); }

// Guards the reads of layer[0][0]: a layer without rows, or with an empty first row, has no value
// to write as a constant.
bool hasValues(const auto& layer) { return !layer.empty() && !layer[0].empty(); }

std::string sideFilePath(const mfarraytarget& target, const std::string& name) {
  std::string folder;
  ioExtractFilePath(target.filePrefix, folder);
  // Without the separator the folder and the file name would run together. An empty folder stays
  // empty, which leaves a name relative to the working directory.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + name;
}

FilePtr createSideFile(const std::string& path) {
  FilePtr out(ioOpenRewrittenFile(path, "wb"), &std::fclose);
  if (!out)
    utMessage(MSG_WARNING, "Could not create the binary array file " + path +
                               "; the array is written into the package file instead.");
  return out;
}

// Closes a written side file; false (the file removed) when a write to it failed, so that the
// layer goes into the package file instead of naming an incomplete file.
bool sideFileWritten(FilePtr out, const std::string& path) {
  // release() hands the stream over, so the smart pointer does not close it a second time.
  if (ioCloseWrittenFile(out.release())) return true;
  std::remove(path.c_str());
  return false;
}

// Puts 44 bytes before the values: 8 for the steps, 8 for the times, 16 of text and 12 for the
// sizes. The sizes are fixed at 1 and do not describe the layer.
void writeHeader(std::FILE* out) {
  const std::int32_t steps[2] = {1, 1};
  const float times[2] = {1.0f, 1.0f};
  const char text[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  const std::int32_t sizes[3] = {1, 1, 1};
  std::fwrite(steps, sizeof steps, 1, out);
  std::fwrite(times, sizeof times, 1, out);
  std::fwrite(text, sizeof text, 1, out);
  std::fwrite(sizes, sizeof sizes, 1, out);
}

}  // namespace

std::string mfBinaryArrayName(const std::string& filePrefix, const std::string& suffix) {
  std::string name = filePrefix;
  ioStripFilePath(name);
  return name + "_" + suffix + ".mbn";
}

void mfWrite2DRealArray(std::FILE* file, const mfRealLayer& layer, double multiplier, bool binary,
                        const std::string& suffix, bool writeControl, int printCode,
                        const mfarraytarget& target) {
  if (!file) return;
  // A uniform layer with another multiplier, say 2.0, is written out in full. Without a control
  // record the constant form is impossible, since the record is what carries the value.
  if (writeControl && hasValues(layer) && mfIsUniformRealArray(layer) && nearlyEqual(multiplier, 1.0)) {
    std::fprintf(file, "CONSTANT %s\n", mfFormatReal(multiplier * layer[0][0]).c_str());
    return;
  }
  if (binary) {
    const std::string name = mfBinaryArrayName(target.filePrefix, suffix);
    if (FilePtr out = createSideFile(sideFilePath(target, name))) {
      writeHeader(out.get());
      std::vector<float> row;
      for (const auto& values : layer) {
        // Narrows the doubles to single precision, the width of the side file's values; the buffer
        // is reused from row to row.
        row.assign(values.begin(), values.end());
        std::fwrite(row.data(), sizeof(float), row.size(), out.get());
      }
      if (sideFileWritten(std::move(out), sideFilePath(target, name))) {
        // The record holds the bare file name, not the path, so it resolves only from the folder
        // of the package file.
        std::fprintf(file, "OPEN/CLOSE %s %s (binary) %d\n", name.c_str(), mfFormatReal(multiplier).c_str(),
                     printCode);
        return;
      }
    }
    writeControl = true;  // the layer goes inside the file, so it needs its record
  }
  if (writeControl) std::fprintf(file, "INTERNAL %s (free) %d\n", mfFormatReal(multiplier).c_str(), printCode);
  mfLineBuffer text(file);
  for (const auto& values : layer) {
    text.AppendReals(values.data(), values.size(), ' ');
    text.EndLine();
  }
}

void mfWrite2DIntArray(std::FILE* file, const mfIntLayer& layer, int multiplier, bool binary,
                       const std::string& suffix, bool writeControl, int printCode,
                       const mfarraytarget& target) {
  if (!file) return;
  if (writeControl && hasValues(layer) && mfIsUniformIntArray(layer) && multiplier == 1) {
    std::fprintf(file, "CONSTANT %d\n", layer[0][0]);
    return;
  }
  if (binary) {
    const std::string name = mfBinaryArrayName(target.filePrefix, suffix);
    if (FilePtr out = createSideFile(sideFilePath(target, name))) {
      for (const auto& values : layer) {
        // Copying to a 32-bit type fixes the width on disk, whatever the size of int.
        const std::vector<std::int32_t> row(values.begin(), values.end());
        std::fwrite(row.data(), sizeof(std::int32_t), row.size(), out.get());
      }
      if (sideFileWritten(std::move(out), sideFilePath(target, name))) {
        std::fprintf(file, "OPEN/CLOSE %s %d (binary) %d\n", name.c_str(), multiplier, printCode);
        return;
      }
    }
    // Set even if the caller asked for no record: the OPEN/CLOSE line that would have stood here
    // was not written.
    writeControl = true;
  }
  if (writeControl) std::fprintf(file, "INTERNAL %d (free) %d\n", multiplier, printCode);
  mfLineBuffer text(file);
  for (const auto& values : layer) {
    for (int v : values) {
      text.AppendInt(v);
      text.Append(' ');
    }
    text.EndLine();
  }
}
