/*
 * Moves the reductive dechlorination record to and from its file through one traversal. The walk
 * holds the order of the file once, and the writer or reader derived from it decides whether an
 * item is put out or taken in, so both directions keep the same layout. The species definition
 * steers it: the PCE switch, the acceptors in use and the microbial populations decide which items
 * exist. The walk indexes the lists without checking their length, so import and export both fit
 * the record first, and import reads the head line before that because it sets the PCE switch.
 */
#include "models/mt3d/files/ReductFile.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/io/TokenReader.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/mt3d/Seam3dRows.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/arrays/TransportArrays.h"
#include "models/mt3d/files/Seam3dFileLines.h"
#include "models/mt3d/simulation/ReductPackage.h"

namespace {

// The file's own unit for its arrays.
constexpr int kRdpUnit = 16;
// PCE, TCE, DCE and VC: the most chlorinated compounds a NAPL can release.
constexpr int kChainCompounds = 4;
constexpr const char* kReductFileText = "Cannot read line containing descriptive text.";

// The electron acceptors in file order, oxygen with aerobic degradation or nitrate reduction.
std::vector<const char*> acceptorUseTitles(const EMtSeam3DDefineSpecies& d) {
  // A title's position is also the acceptor's index in the record: acceptor a owns useCoeff[2a]
  // and [2a + 1] and place a in each inhibition list. With only Fe(III) and SO4 in use, SO4 is
  // index 1 and takes entries 2 and 3, so this order must stay that of the file.
  std::vector<const char*> titles;
  if (d.aerobicDegradation || d.no3Reduction) titles.push_back("Use of O2");
  if (d.no3Reduction) titles.push_back("Use of NO3");
  if (d.mnIVReduction) titles.push_back("Use of Mn(IV)");
  if (d.feIIIReduction) titles.push_back("Use of Fe(III)");
  if (d.so4Reduction) titles.push_back("Use of SO4");
  return titles;
}

// The list holds at least n values (new ones 0.0), so a pass may address all of them.
void fitList(std::vector<double>& values, int n) {
  // Growing only: a list longer than the definition now needs keeps its tail, which the walk does
  // not reach.
  if (values.size() < static_cast<std::size_t>(n)) values.resize(static_cast<std::size_t>(n), 0.0);
}

// The record's lists and layers made to fit the definition and the grid before a pass.
void fitRecord(reductrec& rec, const EMtSeam3DDefineSpecies& d) {
  const int populations = static_cast<int>(mtGetSeam3DRows(d, Seam3dRowSet::D).size());
  const int acceptors = static_cast<int>(acceptorUseTitles(d).size());
  fitList(rec.halfSatDirectOx, 2 * populations);
  fitList(rec.maxRateDirectOx, 2 * populations);
  fitList(rec.useCoeff, 2 * acceptors);
  // Each compound has one term per acceptor plus one per compound before it. With PCE that adds 0
  // + 1 + 2 + 3 = 6, without it 0 + 1 + 2 = 3; two acceptors therefore need 14 or 9 entries.
  fitList(rec.inhibition, d.includePCE ? 4 * acceptors + 6 : 3 * acceptors + 3);
  const std::size_t nlay = static_cast<std::size_t>(mtGetNumTransportLayers());
  if (rec.startConc.size() < nlay) {
    std::array<arrayrec, 2> reducers;
    for (arrayrec& a : reducers) mtSetDefaultArrayRecord(a, kRealArray);
    rec.startConc.resize(nlay, reducers);
  }
}

// The file as a sequence of items. A false from any item ends the walk at once, so a reader stops
// at its first failure with the earlier values already stored.
class ReductSections {
 public:
  virtual ~ReductSections() = default;
  virtual bool title(const std::string& text) = 0;
  virtual bool value(double& value, const char* missing) = 0;
  virtual bool array(arrayrec& rec, int layer, int slot) = 0;
  virtual bool deathRate(double& rate, int& option) = 0;

  // The chain's entries from PCE, or from TCE without it.
  bool chain(double* values, int count, bool pce, const char* missing) {
    // Entry 0 belongs to PCE even when PCE is left out; it is then skipped and keeps its value,
    // and the other compounds keep their indices.
    for (int n = pce ? 0 : 1; n < count; ++n)
      if (!value(values[n], missing)) return false;
    return true;
  }
  bool list(std::vector<double>& values, std::size_t first, int count, const char* missing) {
    for (int n = 0; n < count; ++n)
      if (!value(values[first + static_cast<std::size_t>(n)], missing)) return false;
    return true;
  }

  bool walk(reductrec& r, const EMtSeam3DDefineSpecies& d, int nlay) {
    const bool pce = d.includePCE != 0;
    const std::vector<const char*> acceptors = acceptorUseTitles(d);
    const int nEA = static_cast<int>(acceptors.size());
    if (!title("Chlorinated Compound Minimum Concs.") ||
        !chain(r.minChlorinatedConc, 6, pce, "Cannot read line containing ymmin.") ||
        !title("Biomass Starting Concentrations"))
      return false;
    // Both populations of a layer come before the next layer. Layers count from 1 for the array
    // calls and from 0 in the record.
    for (int k = 1; k <= nlay; ++k)
      for (int slot = 0; slot < 2; ++slot)
        if (!array(r.startConc[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(slot)], k, slot)) return false;
    if (!value(r.minMicrobeConc, "Cannot read line containing ymmin.") || !title("Yield Coefficients") ||
        !chain(r.yieldCoeff, 4, pce, "Cannot read line containing yieldc.") ||
        !title("Chlorinated Ethene Inhibition Terms"))
      return false;
    // Each compound is inhibited by the acceptors and by every more chlorinated compound before it.
    static const char* const inhibitionTitles[] = {"Inhibition of PCE", "Inhibition of TCE", "Inhibition of DCE",
                                                   "Inhibition of VC"};
    // The inhibition lists lie end to end in one vector. With PCE and two acceptors they start at
    // 0, 2, 5 and 9 and end at 14; without PCE the TCE list starts at 0, so the offsets depend on
    // the switch.
    std::size_t at = 0;
    for (int c = pce ? 0 : 1, before = 0; c < 4; ++c, ++before) {
      if (!title(inhibitionTitles[c]) || !list(r.inhibition, at, nEA + before, "Cannot read line containing akinhc."))
        return false;
      at += static_cast<std::size_t>(nEA + before);
    }
    if (!title("Chlorinated Ethene Stoichiometric Factors")) return false;
    // Without PCE the first two factors are not in the file and seven remain.
    for (int n = pce ? 0 : 2; n < 9; ++n)
      if (!value(r.stoichFactor[n], "Cannot read line containing stoich.")) return false;
    if (!title("Half saturation constants for reductive dechlorination") ||
        !chain(r.halfSatReductive, 4, pce, "Cannot read line containing akhalfc.") ||
        !title("Maximum specific rate of reductive dechlorination") ||
        !chain(r.maxRateReductive, 4, pce, "Cannot read line containing vspmxa.") || !title("Death Rate") ||
        !deathRate(r.deathRate[0], r.deathRateOption[0]) || !deathRate(r.deathRate[1], r.deathRateOption[1]))
      return false;
    const std::vector<std::string> populations = mtGetSeam3DRows(d, Seam3dRowSet::D);
    for (std::size_t p = 0; p < populations.size(); ++p)
      if (!title(populations[p]) || !title("Half Saturation Constants") ||
          !list(r.halfSatDirectOx, 2 * p, 2, "Cannot read line containing akhalfd.") ||
          !title("Maximum specific rate of direct oxidation") ||
          !list(r.maxRateDirectOx, 2 * p, 2, "Cannot read line containing vspmxd."))
        return false;
    // Both coefficients belong to the file whatever the PCE switch, hence the fixed true.
    if (d.methanogenesis && (!title("Methane generation coefficients") ||
                             !chain(r.methaneGenCoeff, 2, true, "Cannot read line containing endc.")))
      return false;
    if (!title("Electron Acceptor Use Coefficients")) return false;
    for (std::size_t a = 0; a < acceptors.size(); ++a)
      if (!title(acceptors[a]) || !list(r.useCoeff, 2 * a, 2, "Cannot read line containing agamc.")) return false;
    return true;
  }
};

class ReductWriter : public EMtSeam3dWriter<ReductSections> {
 public:
  using EMtSeam3dWriter::EMtSeam3dWriter;
  bool array(arrayrec& rec, int layer, int slot) override {
    mtWriteLayerArray(file_, rec, kArrayReducerStartConc, layer, slot);
    return true;
  }
  // The option decides what is written, so the stored rate reaches the file only under option 2.
  bool deathRate(double& rate, int& option) override {
    mtWriteSeam3dDeathRate(file_, option, rate);
    return true;
  }
};

class ReductReader : public EMtSeam3dReader<ReductSections> {
 public:
  ReductReader(const std::string& path, std::FILE* file) : EMtSeam3dReader(path, file, false, kReductFileText) {}
  bool array(arrayrec& rec, int layer, int slot) override {
    return mfRead2DFloatArray(lines_.arrays(kRdpUnit), rec, kArrayReducerStartConc, layer, slot) != 0;
  }
  // The option comes from the sign of the number, and the rate is replaced only by a positive one:
  // -1.0 gives option 0 and leaves the rate as it was, 0.05 gives option 2 and a rate of 0.05.
  bool deathRate(double& rate, int& option) override {
    double read = 0.0;
    if (!lines_.value(read, "")) return false;
    option = mtSeam3dDeathRateOption(read);
    if (option == 2) rate = read;
    return true;
  }

  // Line 1: the PCE switch into the definition, ncdis into the count the NAPL import takes.
  bool readHead(EMtSeam3DDefineSpecies& d) {
    if (!lines_.next()) return lines_.fail(-1, "Cannot read line containing pceopt and ncdis.");
    bool pce = false;
    if (!lines_.flag(pce)) return lines_.fail(-1, "Cannot read line containing pceopt.");
    d.includePCE = pce ? 1 : 0;
    int ncdis = 0;
    // The count may be 0 to 4, as the chain has four chlorinated compounds that can dissolve.
    if (!ioReadInt(lines_.text(), ncdis) || ncdis < 0 || ncdis > kChainCompounds) return false;
    // Stored before the walk, so the count stays even when a later line fails.
    mtImportedNcdis() = ncdis;
    return true;
  }
};

}  // namespace

int& mtImportedNcdis() {
  static int ncdis = 0;
  return ncdis;
}

int mtExportSeam3dReduct(const std::string& path) {
  const std::optional<EMtSeam3DDefineSpecies>& definition = mtSeam3DDefineSpecies();
  reductrec* rec = mtSimulation().reductiveDechlorination.get();
  if (!definition || !rec) return 0;
  const mtfileptr file = mtOpenSeam3dFile(path, "w");
  if (!file) return 0;
  // Fitting may lengthen the lists of the live record; an export is not read-only.
  fitRecord(*rec, *definition);
  std::FILE* f = file.get();
  const naplrec* napl = mtSimulation().napl.get();
  // The switch fills two columns, the width the reader takes for a flag, and the count follows in
  // ten.
  std::fprintf(f, "%s%10d\n", definition->includePCE ? "T " : "F ", napl ? napl->numChlorinatedInNapl : 0);
  ReductWriter(f).walk(*rec, *definition, mtGetNumTransportLayers());
  return 1;
}

int mtImportSeam3dReduct(const std::string& path) {
  const mtfileptr file = mtOpenSeam3dFile(path, "r");
  if (!file) {
    mtDeleteSeam3DReductPackage(mtSimulation().reductiveDechlorination);
    mtInitializeSeam3DReductPackage();
    return 0;
  }
  mtInitializeSeam3DDefineSpecies(mtSeam3DDefineSpecies());
  if (!mtInitializeSeam3DReductPackage()) return 0;
  ReductReader reader(path, file.get());
  EMtSeam3DDefineSpecies& d = *mtSeam3DDefineSpecies();
  if (reader.readHead(d)) {
    // Sizing and fitting wait for the head line, since the PCE switch changes the length of the
    // inhibition list.
    mtSizeReductTables();
    reductrec& rec = *mtSimulation().reductiveDechlorination;
    fitRecord(rec, d);
    if (reader.walk(rec, d, mtGetNumTransportLayers())) return 1;
  }
  // A failed walk leaves the record partly filled, so it is replaced as a whole.
  mtDeleteSeam3DReductPackage(mtSimulation().reductiveDechlorination);
  mtInitializeSeam3DReductPackage();
  return 0;
}
