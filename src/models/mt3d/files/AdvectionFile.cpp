/*
 * Writes the advection record of the transport simulation to a package file and reads one back
 * into it. The scheme decides which lines follow the first: a tracking line for the characteristic
 * schemes, then the particle line, the sink line and the DCHMOC line, and writer and reader must
 * keep the same order. The reader fills the simulation's existing record in place, so a failed
 * import removes that record rather than leave it half filled.
 */
#include "models/mt3d/files/AdvectionFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "models/modflow/import/PackageFileReader.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/mt3d/TransportSimulation.h"

namespace {

// The schemes, MIXELM + 1.
enum Scheme : int { kTvd = 0, kFiniteDifference = 1, kMoc = 2, kMmoc = 3, kHmoc = 4 };

// HMOC is in both this test and the next, so its file carries the particle line and the sink line.
bool tracksParticles(int scheme) { return scheme == kMoc || scheme == kHmoc; }
bool tracksSinks(int scheme) { return scheme == kMmoc || scheme == kHmoc; }
// Relies on MOC, MMOC and HMOC having consecutive numbers.
bool usesCharacteristics(int scheme) { return scheme >= kMoc && scheme <= kHmoc; }

// One blank and a number of width 9 make up a 10-column field.
std::string real(double value) { return " " + mfFormatReal(value, 9, -1); }

class AdvectionReader : public EMfiPackageReader {
 public:
  AdvectionReader(const std::string& path, std::FILE* file, advectionrec& rec)
      : EMfiPackageReader(path, file, false), rec_(rec) {}

  bool read() {
    advparticlerec& p = rec_.particles;
    int mixelm = 0;
    if (!next()) return fail(-1, "Cannot read line containing mixelm, percel, mxpart.");
    // The range -1 to 3 maps to schemes 0 to 4, so a MIXELM of -1 is stored as TVD. Anything else
    // is refused before it can select lines below.
    if (!readInt(mixelm) || mixelm < -1 || mixelm > 3) return fail(line_, "Failed reading mixelm.");
    rec_.scheme = mixelm + 1;
    if (!readReal(p.numCellsMovePerStep)) return fail(line_, "Failed reading percel.");
    if (!readWeighting()) return false;
    if (usesCharacteristics(rec_.scheme)) {
      int itrack = 0;
      if (!next()) return fail(-1, "Cannot read line containing itrack, wd.");
      if (!readInt(itrack)) return fail(line_, "Failed reading itrack.");
      // ITRACK counts from 1 in the file and from 0 in the record; the export adds the 1 back.
      rec_.tracking = itrack - 1;
      if (!readReal(rec_.concWeightingFactor)) return fail(line_, "Failed reading wd.");
    }
    if (tracksParticles(rec_.scheme) && !readParticles()) return false;
    if (tracksSinks(rec_.scheme)) {
      // INTERP is read to get past its field but is not stored; the export writes 1 in its place.
      int interp = 0;
      if (!next()) return fail(-1, "Cannot read line containing interp, nlsink, npsink.");
      if (!readInt(interp)) return fail(line_, "Failed reading interp.");
      if (!readInt(p.sinkCellPlanes)) return fail(line_, "Failed reading nlsink.");
      // The file has no field for the placement: a plane count other than 0 means placement by
      // planes. The export does the reverse and writes 0 planes when the placement is 0.
      p.sinkCellPlacement = p.sinkCellPlanes != 0 ? 1 : 0;
      if (!readInt(p.sinkCellNumParticles)) return fail(line_, "Failed reading npsink.");
    }
    if (rec_.scheme == kHmoc) {
      if (!next()) return fail(-1, "Cannot read line containing dchmoc.");
      if (!readReal(p.relativeGradient)) return fail(line_, "Failed reading dchmoc.");
    }
    return true;
  }

 private:
  // MIXELM PERCEL MXPART NADVFD in 10 columns each, blank fields 0; NADVFD 2 is central weighting of
  // the finite-difference scheme, anything else upstream. An older layout held the weighting in the
  // MXPART column: a finite-difference line without a fourth field whose third is 1 or 2.
  bool readWeighting() {
    advparticlerec& p = rec_.particles;
    int mxpart = 0, nadvfd = 0;
    // Blankness is looked at before reading, because a blank field and a written 0 differ here: a
    // blank MXPART leaves the record's particle total unchanged, a 0 sets it.
    const bool third = !blank(text_.substr(0, 10));
    if (third && !readInt(mxpart)) return fail(line_, "Failed reading mxpart.");
    // readInt takes its field off the front of the text. A blank third field was not read, so its
    // 10 columns are removed here to bring the fourth to the front.
    text_.erase(0, std::min<std::size_t>(third ? 0 : 10, text_.size()));
    const bool fourth = !blank(text_.substr(0, 10));
    if (fourth && !readInt(nadvfd)) return fail(line_, "Failed reading nadvfd.");
    // A finite-difference line whose third field is 2 and whose fourth is blank gives central
    // weighting and leaves the particle total alone. With 5000 in the third field the number is a
    // particle total, and the weighting is upstream.
    if (rec_.scheme == kFiniteDifference && !fourth && (mxpart == 1 || mxpart == 2)) {
      nadvfd = mxpart;
    } else if (third) {
      p.numTotalParticles = mxpart;
    }
    // Other schemes keep the weighting already in the record, whatever the fourth field holds.
    if (rec_.scheme == kFiniteDifference) rec_.weighting = nadvfd == 2 ? 1 : 0;
    return true;
  }

  static bool blank(const std::string& field) { return field.find_first_not_of(" \t\r\n") == std::string::npos; }

  bool readParticles() {
    advparticlerec& p = rec_.particles;
    if (!next()) return fail(-1, "Cannot read line containing dceps, nplane, npl, nph, npmin, npmax, srmult.");
    if (!readReal(p.thresholdGradient)) return fail(line_, "Failed reading dceps.");
    if (!readInt(p.thresholdPlanes)) return fail(line_, "Failed reading nplane.");
    p.thresholdPlacement = p.thresholdPlanes != 0 ? 1 : 0;
    // The order of this table is the order of the fields on the line, and each count is paired
    // with its own message.
    const std::pair<int*, const char*> counts[] = {{&p.numParticlesLowGradient, "Failed reading npl."},
                                                    {&p.numParticlesHighGradient, "Failed reading nph."},
                                                    {&p.minParticles, "Failed reading npmin."},
                                                    {&p.maxParticles, "Failed reading npmax."}};
    for (const auto& [value, message] : counts)
      if (!readInt(*value)) return fail(line_, message);
    // SRMULT, which MT3DMS takes as 1.0, stood after NPMAX in older files.
    p.multiplierAtSourceCells = 1.0;
    // SRMULT is optional: a blank field keeps the 1.0 just set, while an unreadable one fails the
    // import.
    if (!blank(text_.substr(0, 10)) && !readReal(p.multiplierAtSourceCells))
      return fail(line_, "Failed reading srmult.");
    return true;
  }

  advectionrec& rec_;
};

}  // namespace

int mtExportAdvection(const std::string& path) {
  // Without an advection record there is nothing to write, and 0 is returned without a message.
  const advectionrec* rec = mtSimulation().advection.get();
  if (!rec) return 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "w"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  std::FILE* f = file.get();
  const advparticlerec& p = rec->particles;
  const int scheme = rec->scheme;
  // A copy is limited, so the record keeps the user's value: 1.5 is written as 1.0 for finite
  // differences and stays 1.5 in the simulation.
  double percel = p.numCellsMovePerStep;
  if (scheme == kFiniteDifference && percel > 1.0) {
    utMessage(MSG_WARNING,
              "The upstream finite difference method for solving advection, requires PERCEL to not exceed 1.  "
              "PERCEL exported as 1.0.");
    percel = 1.0;
  }
  // MIXELM is the scheme less 1. NADVFD is 1 for upstream and 2 for central weighting, and 0 for
  // the other schemes.
  std::fprintf(f, "%10d%s%10d%10d\n", scheme - 1, real(percel).c_str(), p.numTotalParticles,
               scheme == kFiniteDifference ? rec->weighting + 1 : 0);
  if (usesCharacteristics(scheme)) std::fprintf(f, "%10d%s\n", rec->tracking + 1, real(rec->concWeightingFactor).c_str());
  if (tracksParticles(scheme))
    std::fprintf(f, "%s%10d%10d%10d%10d%10d%s\n", real(p.thresholdGradient).c_str(),
                 p.thresholdPlacement ? p.thresholdPlanes : 0, p.numParticlesLowGradient, p.numParticlesHighGradient,
                 p.minParticles, p.maxParticles, real(p.multiplierAtSourceCells).c_str());
  if (tracksSinks(scheme))
    std::fprintf(f, "%10d%10d%10d\n", 1, p.sinkCellPlacement ? p.sinkCellPlanes : 0, p.sinkCellNumParticles);
  if (scheme == kHmoc) std::fprintf(f, "%s\n", real(p.relativeGradient).c_str());
  std::fputc('\n', f);
  // release() hands the file over, so that the smart pointer does not close it a second time. A
  // failure reported at closing makes the export return 0.
  return ioCloseWrittenFile(file.release()) ? 1 : 0;
}

int mtImportAdvection(const std::string& path) {
  // The import does not create the record; it must exist beforehand, or the import fails.
  advectionrec* rec = mtSimulation().advection.get();
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "r"), std::fclose);
  if (!file) utMessage(MSG_ERROR, "Error opening file: " + path);
  if (file && rec && AdvectionReader(path, file.get(), *rec).read()) return 1;
  if (file) utMessage(MSG_ERROR, "Error reading the specified advection package file.");
  // Reached on every failure, including a file that does not open. The record rec points to is
  // gone afterwards.
  mtDeleteAdvection();
  return 0;
}
