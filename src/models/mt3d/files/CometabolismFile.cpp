/*
 * Reads and writes the cometabolism file through one shared walk over its sections, so both
 * directions keep the same order of titles and values. The switches and counts ahead of the
 * sections are handled apart: the export prints them from the species definition, while the import
 * stores them there and derives the number of compounds that sizes the groups in the walk. That
 * number has to be checked against the slots of the record before the walk runs.
 */
#include "models/mt3d/files/CometabolismFile.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "base/Messages.h"
#include "base/io/TokenReader.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/files/Seam3dFileLines.h"
#include "models/mt3d/simulation/CometNaplPackages.h"

namespace {

// Slots in a group of compound values; it bounds the total of compounds and, on import, the
// recalcitrant and dissolving counts too.
constexpr int kSlots = 3;
constexpr const char* kCountsMissing = "Cannot read line containing rdpopt, nrcom, nrcomnc, and nrdis.";
constexpr const char* kCometabolismFileText = "Cannot read line containing descriptive text.";

// The number of cometabolised compounds: the switches on plus the recalcitrant compounds.
int cometabolismCount(int numRecalcitrant, bool tce, bool dce, bool vc) {
  // TCE and VC on with one recalcitrant compound give 1 + 1 + 0 + 1 = 3, which just fits; DCE as
  // well would make 4 and be refused.
  return numRecalcitrant + (tce ? 1 : 0) + (dce ? 1 : 0) + (vc ? 1 : 0);
}

// The sections after the counts: the three groups of nrcom values, the four growth-substrate
// values, the transformation capacities.
class CometSections {
 public:
  virtual ~CometSections() = default;
  virtual bool title(const std::string& text) = 0;
  virtual bool value(double& value, const char* missing) = 0;

  // Stops at the first title or value that fails, as the calls are chained with &&. nrcom must not
  // exceed kSlots, which both callers make sure of first; a larger one would index past the
  // group's own slots.
  bool walk(cometrec& rec, int nrcom) {
    // With nrcom 0 the title is still written or expected, and no value follows it.
    const auto group = [&](const char* text, int first, const char* missing) {
      if (!title(text)) return false;
      for (int n = 0; n < nrcom; ++n)
        if (!value(rec[static_cast<std::size_t>(first + n)], missing)) return false;
      return true;
    };
    const auto single = [&](const char* text, int at, const char* missing) {
      return title(text) && value(rec[static_cast<std::size_t>(at)], missing);
    };
    return group("Recalcitrant Compound Minimum Concs.", cometvalue::armin, "Cannot read line containing armin.") &&
           group("Enzyme Half Saturation Constants for Recalcitrant Compounds", cometvalue::akhalfr,
                 "Cannot read line containing akhalfr.") &&
           group("Maximum specific rate of cometabolism", cometvalue::vspmaxr,
                 "Cannot read line containing vspmaxr.") &&
           single("Enzyme half saturation constants for growth substrate", cometvalue::growthHalfSatConst,
                  "Cannot read line containing akenzs.") &&
           single("Haldine constant for growth substrate", cometvalue::growthHaldaneConst,
                  "Cannot read line containing akhals.") &&
           single("Death Rate", cometvalue::aerobeDeathRate, "Cannot read line containing rkd.") &&
           single("Fraction of aerobic population active towards cometabolism", cometvalue::fractionActive,
                  "Cannot read line containing rkf.") &&
           group("Transformation capacity for growth", cometvalue::trcap, "Cannot read line containing trcap.");
  }
};

using CometWriter = EMtSeam3dWriter<CometSections>;

class CometReader : public EMtSeam3dReader<CometSections> {
 public:
  CometReader(const std::string& path, std::FILE* file) : EMtSeam3dReader(path, file, false, kCometabolismFileText) {}

  // Line 1 and the counts into the definition; false when the file ends, a switch or count cannot
  // be read, or the compounds do not fit the record.
  bool readHead(EMtSeam3DDefineSpecies& d, int version, int& nrcom) {
    if (!lines_.next()) return lines_.fail(-1, kCountsMissing);
    bool on[3] = {};
    for (bool& flag : on)
      if (!lines_.flag(flag)) return lines_.fail(-1, "Cannot read line containing rdpopt.");
    d.cometabolizeTCE = on[0] ? 1 : 0;
    d.cometabolizeDCE = on[1] ? 1 : 0;
    d.cometabolizeVC = on[2] ? 1 : 0;
    // Up to version 2 the counts follow the switches on the same line, so reading goes on in the
    // text that is left; above 2 the next line is fetched first.
    if (version > 2 && !lines_.next()) return lines_.fail(-1, kCountsMissing);
    // The file's own total is read only to get past it; the total used is worked out from the
    // switches and the recalcitrant count.
    int ignored = 0, recalcitrant = 0, nrdis = 0;
    std::string& text = lines_.text();
    if (!ioReadInt(text, ignored) || !ioReadInt(text, recalcitrant) || !ioReadInt(text, nrdis)) return false;
    if (recalcitrant < 0 || recalcitrant > kSlots || nrdis < 0 || nrdis > kSlots)
      return lines_.fail(lines_.line(), kCountsMissing);
    nrcom = cometabolismCount(recalcitrant, on[0], on[1], on[2]);
    // Each count may fit alone and the sum still not: three recalcitrant compounds with TCE on
    // make 4.
    if (nrcom > kSlots) return lines_.fail(lines_.line(), kCountsMissing);
    d.numRecalcitrant = recalcitrant;
    mtImportedNrdis() = nrdis;
    return true;
  }
};

}  // namespace

int& mtImportedNrdis() {
  static int nrdis = 0;
  return nrdis;
}

int mtExportSeam3dComet(const std::string& path) {
  const std::optional<EMtSeam3DDefineSpecies>& definition = mtSeam3DDefineSpecies();
  cometrec* rec = mtSimulation().cometabolism.get();
  if (!definition || !rec) return 0;
  const EMtSeam3DDefineSpecies& d = *definition;
  const int nrcom = cometabolismCount(std::max(d.numRecalcitrant, 0), d.cometabolizeTCE != 0,
                                           d.cometabolizeDCE != 0, d.cometabolizeVC != 0);
  // Refused before the file is opened for writing, so a file already at path is not touched.
  if (nrcom > kSlots) {
    utMessage(MSG_ERROR,
              "The cometabolism package takes at most 3 cometabolized and recalcitrant compounds; the simulation "
              "defines " + std::to_string(nrcom) + ".  The cometabolism package file was not written.");
    return 0;
  }
  const mtfileptr file = mtOpenSeam3dFile(path, "w");
  if (!file) return 0;
  std::FILE* f = file.get();
  std::fputs(d.cometabolizeTCE ? "T " : "F ", f);
  std::fputs(d.cometabolizeDCE ? "T " : "F ", f);
  std::fputs(d.cometabolizeVC ? "T" : "F", f);
  const naplrec* napl = mtSimulation().napl.get();
  // TCE alone with two recalcitrant compounds and no NAPL record gives 3, 2 and 0. The counts get
  // their own line, the layout the reader takes for a version above 2.
  std::fprintf(f, "\n%10d%10d%10d\n", nrcom, std::max(d.numRecalcitrant, 0), napl ? napl->numRecalcitrantsInNapl : 0);
  CometWriter(f).walk(*rec, nrcom);
  return 1;
}

int mtImportSeam3dComet(const std::string& path, int version) {
  const mtfileptr file = mtOpenSeam3dFile(path, "r");
  if (!file) return 0;
  mtInitializeSeam3DDefineSpecies(mtSeam3DDefineSpecies());
  if (!mtInitializeSeam3DCometPackage()) return 0;
  CometReader reader(path, file.get());
  int nrcom = 0;
  if (reader.readHead(*mtSeam3DDefineSpecies(), version, nrcom)) {
    // The sections go into a local record, and the simulation's record is replaced only when walk
    // has read them all.
    cometrec read{};
    if (reader.walk(read, nrcom)) {
      *mtSimulation().cometabolism = read;
      return 1;
    }
  }
  mtDeleteSeam3DCometPackage();
  mtInitializeSeam3DCometPackage();
  return 0;
}
