#include "models/modpath/files/PathlineImport.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <vector>

#include "base/Messages.h"
#include "base/io/LineReader.h"
#include "base/progress/Progress.h"
#include "core/view/GridCoordinates.h"
#include "geom/grid/GridQueries.h"
#include "models/modpath/files/ModpathFileNames.h"
#include "models/modpath/particles/Particles.h"

namespace {

constexpr long kRecordBytes = 32;
constexpr long kHeaderBytes = 84;
constexpr int kReservedPoints = 500;
constexpr const char* kDoneText = "Done Reading MODPATH pathline file.";

// Takes the records of one file into one set: a particle's path is cleared at its first record
// only, so that records of a particle that are not consecutive extend the same path.
class PathlineTarget {
 public:
  explicit PathlineTarget(int setIndex) {
    EParticles& particles = mpModflowParticles();
    if (setIndex >= 0 && setIndex < particles.GetNumSets()) set_ = &particles.GetSet(setIndex);
    if (set_) seen_.assign(set_->particles.size(), 0);
    // The grid's placement is affine: taken once from three points rather than asked per point.
    double z;
    GridToWorldCoordinates(0.0, 0.0, 0.0, &origin_[0], &origin_[1], &z, kGrid3d);
    GridToWorldCoordinates(1.0, 0.0, 0.0, &xAxis_[0], &xAxis_[1], &z, kGrid3d);
    GridToWorldCoordinates(0.0, 1.0, 0.0, &yAxis_[0], &yAxis_[1], &z, kGrid3d);
    for (int i = 0; i < 2; ++i) xAxis_[i] -= origin_[i], yAxis_[i] -= origin_[i];
  }

  void Add(int id, double x, double y, double z, double t, int cell) {
    // Ids come from the file: one below 1 or beyond the set names no particle of it.
    if (!set_ || id < 1 || id > static_cast<int>(seen_.size())) return;
    const int particle = id - 1;
    if (id != previous_ && !seen_[particle]) {
      seen_[particle] = 1;
      set_->ClearParticlePath(particle);
      set_->ReserveParticlePath(particle);
    }
    previous_ = id;
    const double wx = origin_[0] + x * xAxis_[0] + y * yAxis_[0];
    const double wy = origin_[1] + x * xAxis_[1] + y * yAxis_[1];
    set_->AddParticlePathPoint(particle, wx, wy, z, t);
    set_->SetParticleEndCell(particle, cell);
  }

  void Finish() {
    for (std::size_t i = 0; i < seen_.size(); ++i)
      if (seen_[i]) set_->ShrinkParticlePath(static_cast<int>(i));
  }

 private:
  EParticleSet* set_ = nullptr;
  std::vector<char> seen_;
  int previous_ = 0;
  double origin_[2], xAxis_[2], yAxis_[2];
};

long fileSize(std::FILE* file) {
  const long at = std::ftell(file);
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::fseek(file, at, SEEK_SET);
  return size < 0 ? 0 : size;
}

bool blank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

// One record of the line; false when a field does not read.
bool readRecord(const std::string& line, bool compact, PathlineTarget& target) {
  std::istringstream in(line);
  int id = 0, cell = 0, step = 0;
  double x = 0, y = 0, localZ = 0, z = 0, t = 0;
  if (!(in >> id >> x >> y >> localZ >> z >> t)) return false;
  if (compact) {
    if (!(in >> cell >> step)) return false;
  } else {
    int column = 0, row = 0, layer = 0;
    if (!(in >> column >> row >> layer >> step)) return false;
    cell = geGet3DCellId(row, column, layer, kGrid3DOwnOrder, kGrid3DOwnOrder, kGrid3DOwnOrder);
  }
  target.Add(id, x, y, z, t, cell);
  return true;
}

}  // namespace

void mpImportPathlines(const std::string& baseFileName, int setIndex) {
  std::string path;
  mpGetFileName(path, kMpPathlines, 1, baseFileName);
  std::FILE* probe = std::fopen(path.c_str(), "rb");
  if (!probe) {
    utMessage(MSG_WARNING, "Could not open the MODPATH pathline file.");
    return;
  }
  std::fclose(probe);
  mpiImportPathlineFile(path, setIndex);
}

bool mpiImportPathlineFile(const std::string& path, int setIndex) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    utMessage(MSG_ERROR, "Error:  Unable to open MODPATH pathline file.");
    return false;
  }
  // The first character of the first non-empty line tells the format, without reading a binary
  // file as one long line.
  int first = std::fgetc(file);
  while (first == '\n' || first == '\r') first = std::fgetc(file);
  bool ok = false;
  std::rewind(file);
  if (first == '@') {
    ok = mpiImportAsciiPathlineFile(file, setIndex, path);
  } else if (std::fgetc(file) != 'M') {
    utMessage(MSG_ERROR, "Error: MODPATH pathline file format not recognized.");
  } else {
    std::rewind(file);
    ok = mpiImportBinaryPathlineFile(file, setIndex);
  }
  std::fclose(file);
  EParticles& particles = mpModflowParticles();
  if (setIndex < 0 || setIndex >= particles.GetNumSets()) return ok;
  // A failed import leaves the set out of date as well, so that no emptied set passes for tracked.
  if (ok) {
    particles.SetPathlinesCurrent(setIndex);
    particles.GetSet(setIndex).dirty = kSetDirtyAll;
  } else {
    particles.InvalidatePathlines(setIndex);
  }
  return ok;
}

bool mpiImportAsciiPathlineFile(std::FILE* file, int setIndex, const std::string& path) {
  EWaitCursor wait;
  wait.Begin();
  const long size = fileSize(file);
  EProgress progress;
  if (size > 30000) progress.Begin("Reading MODPATH pathline ASCII file", 0.01);
  PathlineTarget target(setIndex);
  std::string line;
  while (ioReadLine(line, file) && blank(line)) {
  }
  const bool compact = line.find("COMPACT") != std::string::npos || line.find("compact") != std::string::npos;
  int skipped = 0;
  while (ioReadLine(line, file)) {
    if (blank(line) || line[0] == '@') continue;
    if (!readRecord(line, compact, target)) ++skipped;
    if (size > 30000) progress.Update(static_cast<double>(std::ftell(file)) / static_cast<double>(size));
  }
  target.Finish();
  // A line whose fields do not read would otherwise repeat the previous point.
  if (skipped > 0)
    utMessage(MSG_WARNING, "The MODPATH pathline file " + path + " has " + std::to_string(skipped) +
                               " line(s) that could not be read; they were skipped.");
  progress.SetMessage(kDoneText);
  progress.Update(1.0);
  return true;
}

bool mpiImportBinaryPathlineFile(std::FILE* file, int setIndex) {
  EWaitCursor wait;
  wait.Begin();
  const long size = fileSize(file);
  EProgress progress;
  const bool shown = size > 90000;
  if (shown) progress.Begin("Reading MODPATH binary file", 0.01);
  const long records = size > kHeaderBytes ? (size - kHeaderBytes) / kRecordBytes : 0;
  const long every = records / 100 > 1 ? records / 100 : 1;
  PathlineTarget target(setIndex);
  char header[kHeaderBytes];
  bool ok = std::fread(header, 1, kHeaderBytes, file) == static_cast<std::size_t>(kHeaderBytes);
  // Records are read a block at a time; bytes left over that make no whole record are a short read.
  std::vector<std::int32_t> block(8 * 4096);
  for (long read = 0; ok && read < records;) {
    const long want = std::min<long>(records - read, static_cast<long>(block.size() / 8));
    if (std::fread(block.data(), kRecordBytes, want, file) != static_cast<std::size_t>(want)) {
      ok = false;
      break;
    }
    for (long r = 0; r < want; ++r, ++read) {
      const std::int32_t* record = &block[8 * r];
      float x, y, z, t;
      std::memcpy(&x, &record[1], 4);
      std::memcpy(&y, &record[2], 4);
      std::memcpy(&z, &record[4], 4);
      std::memcpy(&t, &record[5], 4);
      target.Add(record[0], x, y, z, t, record[6]);
      if (shown && read % every == 0) progress.Update(static_cast<double>(read) / static_cast<double>(records));
    }
  }
  if (ok && size > kHeaderBytes && (size - kHeaderBytes) % kRecordBytes != 0) ok = false;
  if (!ok) {
    utMessage(MSG_ERROR, "Error: Unable to read MODPATH pathline file.");
    progress.SetMessage("Can't read MODPATH binary file");
    progress.Update(1.0);
    return false;
  }
  target.Finish();
  progress.SetMessage(kDoneText);
  progress.Update(1.0);
  return true;
}
