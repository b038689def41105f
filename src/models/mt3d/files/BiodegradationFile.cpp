/*
 * Writes and reads the file of the SEAM3D biodegradation package. A first part holds counts and
 * on/off flags, and the rest follows from them, so the species definition has to be known before
 * anything else can be sized or found. BioSections::walk lays down the order of that rest once;
 * BioWriter and BioReader supply what happens to each item, which keeps export and import in step.
 * Before a walk, fitRecord brings the record's lists to the definition's size, because walk
 * indexes them without checking. Both entry points turn aerobic degradation on, since the layout
 * takes oxygen for granted.
 */
#include "models/mt3d/files/BiodegradationFile.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "base/Messages.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/arrays/TransportArrays.h"
#include "models/mt3d/files/Seam3dFileLines.h"
#include "models/mt3d/simulation/BiodegradationPackage.h"
#include "models/mt3d/simulation/CometNaplPackages.h"

namespace {

// The array code of the methanotrophs' maximum rates; the cells hold no value of it.
constexpr int kMethanotrophRateCode = 49;
// The file's own unit for its arrays.
constexpr int kBioUnit = 14;
// A count above this is no count a file of this kind holds; it would only exhaust memory.
constexpr int kMaxGroupCount = 10000;
// Passed to the reader's base class by BioReader.
constexpr const char* kText = "Cannot read line containing text.";

// A microbial population of a process that is on: how many coefficient blocks it owns (the nitrate
// reducers use oxygen and nitrate) and whether it has acceptor half-saturation constants.
struct Population {
  // A block is one run of values per coefficient list, for instance one value per substrate in the
  // half-saturation list.
  int blocks;
  // Set for the aerobes and the nitrate and sulfate reducers, and off for the manganese and iron
  // reducers and the methanogens.
  bool acceptorHalfSat;
};

// The order is part of the file's layout: it fixes the microcolony arrays, the death rates, the
// coefficient blocks and the species names that walk looks up. Aerobes, nitrate and sulfate
// reducers give 3 populations with 4 blocks.
std::vector<Population> populationsOf(const EMtSeam3DDefineSpecies& d) {
  std::vector<Population> all;
  if (d.aerobicDegradation) all.push_back({1, true});
  if (d.no3Reduction) all.push_back({2, true});
  if (d.mnIVReduction) all.push_back({1, false});
  if (d.feIIIReduction) all.push_back({1, false});
  if (d.so4Reduction) all.push_back({1, true});
  if (d.methanogenesis) all.push_back({1, false});
  return all;
}

// The methanotrophs' death rate follows the populations' in the death-rate list.
double& methanotrophDeathRate(biodegradationrec& rec, std::size_t populations) {
  // Grows the list only when the entry is missing, so a stored rate is kept. The returned
  // reference is good until the list is resized again.
  if (rec.xkd.values.size() <= populations) rec.xkd.values.resize(populations + 1, 0.0);
  return rec.xkd.values[populations];
}

// One pass over sections 5 to 17 of the file: the writer puts each item, the reader takes it.
class BioSections {
 public:
  // Every item is passed by reference, so one walk can fill the record or write it out. A false
  // result ends the walk at once.
  virtual ~BioSections() = default;
  virtual bool title(const std::string& text) = 0;
  // The text is the report for a line that is not there when reading.
  virtual bool value(double& value, const char* missing) = 0;
  // Layers count from 1 and slots from 0; a slot of -1 goes with an array that has one record per
  // layer.
  virtual bool array(arrayrec& rec, int code, int layer, int slot) = 0;
  // A population's death rate as the death-rate option gives it.
  virtual bool deathRate(double& rate, int option) = 0;
  // The iteration count has a line of its own, and the three screen cell indices share the next.
  virtual bool iterationsAndScreenCell(biodegradationrec& rec) = 0;
  virtual bool nutrientOption(int& option) = 0;

  // The list must already hold first + count entries. A count of 0 succeeds without touching the
  // list or the file.
  bool values(std::vector<double>& list, std::size_t first, int count, const char* missing) {
    for (int n = 0; n < count; ++n)
      if (!value(list[first + static_cast<std::size_t>(n)], missing)) return false;
    return true;
  }
  // Handles one slot through the layers from the top down; the outer index is the layer less 1,
  // the inner one the slot.
  bool layerArrays(std::vector<std::vector<arrayrec>>& arrays, int code, int slot, int nlay) {
    for (int k = 1; k <= nlay; ++k)
      if (!array(arrays[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(slot)], code, k, slot)) return false;
    return true;
  }

  // Returns false as soon as an item fails; what was read until then stays in the record.
  bool walk(biodegradationrec& rec, const EMtSeam3DDefineSpecies& d, const std::vector<EMtSpecies>& species, int nlay);
};

// The section titles are passed even when a section has no values, so each optional part needs the
// same condition here as in the sizing of its list. The record has to be fitted to the definition
// beforehand.
bool BioSections::walk(biodegradationrec& r, const EMtSeam3DDefineSpecies& d, const std::vector<EMtSpecies>& species,
                       int nlay) {
  const int s = d.numSubstrates, nn = d.numNutrients;
  const bool no3 = d.no3Reduction, mn = d.mnIVReduction, fe = d.feIIIReduction, so4 = d.so4Reduction;
  // With 2 substrates, nitrate, iron and sulfate on and manganese off, oxygen is at 2, nitrate at
  // 3, iron at 4, sulfate at 5 and the nutrients start at 6. An acceptor that is off shares its
  // index with the next entry, so its index is used only under its flag.
  std::vector<double>& minConc = r.minConc.values;
  // The acceptors' minimum concentrations follow the substrates' in the order O2, NO3, Mn(IV),
  // Fe(III), SO4; oxygen is always there, aerobic degradation being on.
  const std::size_t o2At = static_cast<std::size_t>(s), no3At = o2At + 1, mnAt = o2At + (no3 ? 2 : 1),
                    feAt = mnAt + (mn ? 1 : 0), so4At = feAt + (fe ? 1 : 0),
                    nutrientsAt = so4At + (so4 ? 1 : 0);

  if (!title("Hydrocarbon Minimum Concentrations") ||
      !values(minConc, 0, s, "Cannot read line containing ahmin."))
    return false;
  if (!title("Electron Acceptor Starting Concentrations")) return false;
  // One counter numbers the starting arrays through this section and the microcolonies: iron takes
  // 0 and manganese 1 when both are on, and the first population then takes 2.
  int slot = 0;
  // In the file iron comes before manganese, while in the list of minimum concentrations manganese
  // comes first; hence the named indices.
  if (fe && (!layerArrays(r.startConcArrays, kArrayPopulationStartConc, slot++, nlay) ||
             !value(minConc[feAt], "Cannot read line containing semin.")))
    return false;
  if (mn && (!layerArrays(r.startConcArrays, kArrayPopulationStartConc, slot++, nlay) ||
             !value(minConc[mnAt], "Cannot read line containing semin.")))
    return false;
  // The dissolved acceptors have no starting arrays here, only their minimum concentrations, one
  // after the other.
  if (!value(minConc[o2At], "Cannot read line containing aemin.") ||
      (no3 && !value(minConc[no3At], "Cannot read line containing aemin.")) ||
      (so4 && !value(minConc[so4At], "Cannot read line containing aemin.")))
    return false;
  if (!title("Nutrient Minimum Concentrations") ||
      !values(minConc, nutrientsAt, nn, "Cannot read line containing anmin."))
    return false;

  const std::vector<Population> populations = populationsOf(d);
  if (!title("Microcolony Starting Concentrations")) return false;
  // The methanotrophs are no member of the population list, but their starting arrays follow those
  // of the populations.
  const int colonies = static_cast<int>(populations.size()) + (d.methanotrophs ? 1 : 0);
  for (int n = 0; n < colonies; ++n)
    if (!layerArrays(r.startConcArrays, kArrayPopulationStartConc, slot++, nlay)) return false;
  if (!value(r.xmmin, "Cannot read line containing xmmin.") || !iterationsAndScreenCell(r)) return false;

  if (!title("Electron Acceptor Inhibition Terms")) return false;
  // Without inhibition constants the section is its title alone, and the titles of the single
  // processes are left out as well.
  if (r.akini.count > 0) {
    // Each inhibited process is inhibited by every acceptor before it that is on.
    const struct {
      const char* title;
      bool on;
    } inhibited[] = {{"Inhibition of NO3", no3}, {"Inhibition of Mn(IV)", mn}, {"Inhibition of Fe(III)", fe},
                     {"Inhibition of SO4", so4}, {"Inhibition of methanogenesis", d.methanogenesis != 0}};
    // The number of values grows by one with each process that is on. With all five on they take
    // 1, 2, 3, 4 and 5 values from offsets 0, 1, 3, 6 and 10, so 15 in all; a process that is off
    // neither takes values nor inhibits later ones.
    int inhibitors = 1;  // oxygen
    std::size_t at = 0;
    for (const auto& process : inhibited) {
      if (!process.on) continue;
      if (!title(process.title) || !values(r.akini.values, at, inhibitors, "Cannot read line containing akini."))
        return false;
      at += static_cast<std::size_t>(inhibitors);
      ++inhibitors;
    }
  }
  if (!title("Elec. Acc. Product Generation Coeffs") ||
      !values(r.ende.values, 0, r.ende.count, "Cannot read line containing ende."))
    return false;
  // The title is there in any case; the values, one per substrate, only with methanogenesis.
  if (!title("Methane Generation Coeffs") ||
      (d.methanogenesis && !values(r.endh.values, 0, s, "Cannot read line containing endh.")))
    return false;
  if (!title("Daughter Generation Coeffs") ||
      !values(r.endd.values, 0, d.numDaughters, "Cannot read line containing endd."))
    return false;

  if (!title("Electron Acceptor Use Coeffs")) return false;
  if (r.agam.count > 0) {
    const struct {
      const char* title;
      bool on;
    } groups[] = {{"oxygen", true}, {"nitrate", no3}, {"Mn(IV)", mn}, {"Fe(III)", fe}, {"sulfate", so4}};
    // The values are packed without gaps for acceptors that are off: with 3 substrates, oxygen and
    // sulfate alone start at 0 and 3.
    std::size_t at = 0;
    for (const auto& group : groups) {
      if (!group.on) continue;
      if (!title(group.title) || !values(r.agam.values, at, s, "Cannot read line containing agam.")) return false;
      at += static_cast<std::size_t>(s);
    }
  }
  if (!title("Nutrient Use Coeffs")) return false;
  if (r.apsi.count > 0) {
    // The option line belongs to the nutrient coefficients and is absent when there are none.
    if (!nutrientOption(r.nutrientLimit)) return false;
    // Nutrient n starts at (n - 1) * s, so with 3 substrates the second one owns entries 3 to 5.
    for (int n = 1; n <= nn; ++n)
      if (!title("Nutrient #" + std::to_string(n)) ||
          !values(r.apsi.values, static_cast<std::size_t>((n - 1) * s), s, "Cannot read line containing apsi."))
        return false;
  }

  // The coefficient blocks run over the populations in order, the nitrate reducers owning two.
  int block = 0, halfSat = 0, rateSlot = 0;
  // With 2 substrates and aerobes, nitrate and sulfate reducers on, the blocks are 0, then 1 and
  // 2, then 3, and their substrate values start at 0, 2, 4 and 6.
  for (std::size_t j = 0; j < populations.size(); ++j) {
    const Population& p = populations[j];
    const int first = block;
    block += p.blocks;
    // In the species list the populations stand behind the tracers and the substrates, in the
    // order of populationsOf.
    if (!title("*** " + mtGetSpeciesNameAt(species, d.numTracers + s + static_cast<int>(j)) + " ***") ||
        !title("Death Rate") || !deathRate(r.xkd.values[j], r.deathOption) || !title("Half Saturation Constants"))
      return false;
    for (int b = first; b < block; ++b)
      if (!values(r.hydroHalfSat.values, static_cast<std::size_t>(b * s), s, "Cannot read line containing xkd."))
        return false;
    // These constants have a counter of their own because some populations have none. With
    // aerobes, nitrate, manganese and sulfate reducers on, the sulfate reducers are block 4 but
    // use entry 3.
    if (p.acceptorHalfSat && r.acceptorHalfSat.count > 0)
      for (int b = first; b < block; ++b)
        if (!value(r.acceptorHalfSat.values[static_cast<std::size_t>(halfSat++)], "Cannot read line containing xkd."))
          return false;
    // Here each block holds one value per nutrient, so the stride is the nutrient count and not
    // the substrate count.
    if (r.nutrientHalfSat.count > 0 && nn > 0)
      for (int b = first; b < block; ++b)
        if (!values(r.nutrientHalfSat.values, static_cast<std::size_t>(b * nn), nn, "Cannot read line containing xkd."))
          return false;
    if (r.vspmax.count > 0) {
      if (!title("Max. Spec. Util. Rates")) return false;
      for (int b = first; b < block; ++b)
        for (int h = 0; h < s; ++h) {
          const std::size_t at = static_cast<std::size_t>(b * s + h);
          // With stochopt on, each rate is a set of layer arrays in place of one number. The array
          // slot runs along with the index b * s + h, so both forms number the rates alike.
          if (r.stochopt ? !layerArrays(r.vspmaxArrays, kArrayMaxUtilizationRate, rateSlot, nlay)
                         : !value(r.vspmax.values[at], "Cannot read line containing vspmax."))
            return false;
          ++rateSlot;
        }
    }
    if (r.yield.count > 0) {
      if (!title("Yield Coefficients")) return false;
      for (int b = first; b < block; ++b)
        if (!values(r.yield.values, static_cast<std::size_t>(b * s), s, "Cannot read line containing yield."))
          return false;
    }
  }

  // The methanotrophs come last, with a section of their own form: single constants for methane
  // and oxygen use, one per nutrient, and rates that are given as layer arrays whatever stochopt
  // says.
  if (!d.methanotrophs) return true;
  if (!title("*** Methanotrophs ***") || !title("Death Rate") ||
      !value(methanotrophDeathRate(r, populations.size()), "Cannot read line containing xkd.") ||
      !title("Half Saturation Constants") || !value(r.akhalfm, "Cannot read line containing akhalfm.") ||
      !value(r.akhalfe, "Cannot read line containing akhalfe.") ||
      !values(r.akhalfn, 0, nn, "Cannot read line containing akhalfn.") ||
      !title("Maximum Specific Utilization Rate"))
    return false;
  // There is one record per layer and no slot, hence the -1.
  for (int k = 1; k <= nlay; ++k)
    if (!array(r.methanotrophRateArrays[static_cast<std::size_t>(k - 1)], kMethanotrophRateCode, k, -1)) return false;
  return title("Yield Coefficient") && value(r.yieldm, "Cannot read line containing yieldm.") &&
         title("Minimum Concentration for Methane as Growth Substrate") &&
         value(r.ahminm, "Cannot read line containing ahminm.");
}

// The writing side of the walk: the overrides here put out the items that need a special format
// and report success each time.
class BioWriter : public EMtSeam3dWriter<BioSections> {
 public:
  using EMtSeam3dWriter::EMtSeam3dWriter;
  bool array(arrayrec& rec, int code, int layer, int slot) override {
    mtWriteLayerArray(file_, rec, code, layer, slot);
    return true;
  }
  // The option decides how the rate is written; the reader takes it as a plain value and works the
  // option out afterwards.
  bool deathRate(double& rate, int option) override {
    mtWriteSeam3dDeathRate(file_, option, rate);
    return true;
  }
  bool iterationsAndScreenCell(biodegradationrec& rec) override {
    // Screen cell indices go out in the order layer, row, column, the order in which the reader
    // takes them.
    std::fprintf(file_, "%10d\n%10d%10d%10d\n", rec.niter, rec.kscr, rec.iscr, rec.jscr);
    return true;
  }
  bool nutrientOption(int& option) override {
    // Counted from 0 in memory and from 1 in the file: option 0 is written as 1, and the reader
    // subtracts the 1 again.
    std::fprintf(file_, "%10d\n", option + 1);
    return true;
  }
};

// The reading side of the walk. Lines go through the shared line reader, which also makes the
// failure reports, so a false result needs no further message from the callers.
class BioReader : public EMtSeam3dReader<BioSections> {
 public:
  BioReader(const std::string& path, std::FILE* file) : EMtSeam3dReader(path, file, true, kText) {}

  bool array(arrayrec& rec, int code, int layer, int slot) override {
    // The unit is passed so that array headers naming it are taken as pointing to this same file.
    return mfRead2DFloatArray(lines_.arrays(kBioUnit), rec, code, layer, slot) != 0;
  }
  // The option is ignored because it is not known yet; the import sets it from the first rate
  // after the walk.
  bool deathRate(double& rate, int) override { return lines_.value(rate, "Cannot read line containing xkd."); }
  bool iterationsAndScreenCell(biodegradationrec& rec) override {
    if (!lines_.next()) return lines_.fail(-1, "Cannot read line containing niter.");
    if (!lines_.readInt(rec.niter)) return lines_.fail(lines_.line(), "Failed reading niter.");
    if (!lines_.next()) return lines_.fail(-1, "Cannot read line containing kscr, iscr, and jscr.");
    // The references let one loop read, check and correct the three indices in file order.
    const struct {
      int& index;
      const char* failed;
      char name;
    } screen[] = {{rec.kscr, "Failed reading kscr.", 'K'}, {rec.iscr, "Failed reading iscr.", 'I'},
                  {rec.jscr, "Failed reading jscr.", 'J'}};
    for (const auto& entry : screen) {
      if (!lines_.readInt(entry.index)) return lines_.fail(lines_.line(), entry.failed);
      // Only 0 is replaced, with a warning, and the import goes on; other values are kept as read.
      if (entry.index != 0) continue;
      utMessage(MSG_WARNING, std::string("The ") + entry.name + " index for the screen output cell cannot be 0." +
                                 "  The " + entry.name + " index has been switched to 1.");
      entry.index = 1;
    }
    return true;
  }
  bool nutrientOption(int& option) override {
    int read = 0;
    if (!lines_.next()) return lines_.fail(-1, "");
    if (!lines_.readInt(read)) return lines_.fail(lines_.line(), "");
    option = read - 1;
    return true;
  }

  // Lines 1 to 4 into the new definition and stochopt; counts below 0 are refused before any sizing.
  bool readHead(EMtSeam3DDefineSpecies& d, bool& stochopt) {
    // Must succeed before the package is sized, because these numbers decide the length of every
    // list the walk fills.
    if (!lines_.next()) return lines_.fail(-1, "Cannot read line containing ntrac, nhcar, nnutr, and ndaut.");
    const struct {
      int& count;
      const char* failed;
    } counts[] = {{d.numTracers, "Failed reading ntrac."}, {d.numSubstrates, "Failed reading nhcar."},
                  {d.numNutrients, "Failed reading nnutr."}, {d.numDaughters, "Failed reading ndaut."}};
    // A count is kept only once it is known good: the defaults that follow a failure size by it.
    for (const auto& entry : counts) {
      int count = 0;
      if (!lines_.readInt(count) || count < 0 || count > kMaxGroupCount) return lines_.fail(lines_.line(), entry.failed);
      entry.count = count;
    }
    if (!lines_.next()) return lines_.fail(-1, "Cannot read line containing stochopt.");
    if (!lines_.flag(stochopt)) return lines_.fail(lines_.line(), "Failed reading stochopt.");
    // The flags are gathered first and copied into the definition only after the line has been
    // read.
    bool on[7] = {};
    if (!lines_.next()) return lines_.fail(-1, "Cannot read line containing clnopt.");
    // The seventh flag, for the methanotrophs, may be missing, and they then stay off; the first
    // six are required.
    for (int n = 0; n < 7; ++n)
      if (!lines_.flag(on[n]) && n < 6) return lines_.fail(lines_.line(), "Failed reading clnopt.");
    unsigned char* processes[] = {&d.aerobicDegradation, &d.no3Reduction, &d.mnIVReduction, &d.feIIIReduction,
                                  &d.so4Reduction,       &d.methanogenesis, &d.methanotrophs};
    for (int n = 0; n < 7; ++n) *processes[n] = on[n] ? 1 : 0;
    if (!lines_.next()) return lines_.fail(-1, "Cannot read line containing endopt.");
    // Here all four flags are required, and each is stored as soon as it is read.
    unsigned char* products[] = {&d.trackNOX, &d.trackMnII, &d.trackFeII, &d.trackH2S};
    for (unsigned char* product : products) {
      bool flag = false;
      if (!lines_.flag(flag)) return lines_.fail(lines_.line(), "Failed reading endopt.");
      *product = flag ? 1 : 0;
    }
    return true;
  }
};

// The record fitted to the definition for a pass: every list, array layer and the methanotrophs'
// death rate in place.
void fitRecord(biodegradationrec& rec, const EMtSeam3DDefineSpecies& d) {
  // The package's own sizing comes first; the steps after it add what the walk needs beyond that.
  mtFitSeam3DBiodegradationPackage(rec);
  const int nlay = mtGetNumTransportLayers();
  // The layer lists only grow, so arrays already there keep their contents.
  if (rec.startConcArrays.size() < static_cast<std::size_t>(nlay)) rec.startConcArrays.resize(static_cast<std::size_t>(nlay));
  if (rec.vspmaxArrays.size() < static_cast<std::size_t>(nlay)) rec.vspmaxArrays.resize(static_cast<std::size_t>(nlay));
  if (d.methanotrophs) {
    // Called for its effect alone: it makes the entry behind the populations' rates, so that the
    // list is not resized in the middle of the walk.
    methanotrophDeathRate(rec, populationsOf(d).size());
    // New layers get a copy of one default record, while existing ones stay as they are.
    arrayrec constant;
    mtSetDefaultArrayRecord(constant, kRealArray);
    if (rec.methanotrophRateArrays.size() < static_cast<std::size_t>(nlay))
      rec.methanotrophRateArrays.resize(static_cast<std::size_t>(nlay), constant);
    if (rec.akhalfn.size() < static_cast<std::size_t>(d.numNutrients))
      rec.akhalfn.resize(static_cast<std::size_t>(d.numNutrients), 0.0);
  }
}

}  // namespace

int mtExportSeam3dBiodegradation(const std::string& path) {
  biodegradationrec* rec = mtSimulation().biodegradation.get();
  // Tested before the file is opened, so nothing is created without species or a package.
  if (mtSpecies().empty() || !rec) return 0;
  const mtfileptr file = mtOpenSeam3dFile(path, "w");
  if (!file) return 0;
  std::optional<EMtSeam3DDefineSpecies>& definition = mtSeam3DDefineSpecies();
  // Without a definition the file is left empty and still counts as written.
  if (!definition) return 1;
  EMtSeam3DDefineSpecies& d = *definition;
  // The walk counts on oxygen and the aerobic population, so the process is turned on in the
  // definition itself and stays on after the export. If it was off there is now one population
  // more, and the cells' data has to be resized before the arrays are written.
  const bool aerobesAdded = !d.aerobicDegradation;
  d.aerobicDegradation = 1;
  fitRecord(*rec, d);
  if (aerobesAdded) mtResizeSeam3DCellData();
  std::FILE* f = file.get();
  std::fprintf(f, "%10d%10d%10d%10d\n", d.numTracers, d.numSubstrates, d.numNutrients, d.numDaughters);
  std::fputs(rec->stochopt ? "T\n" : "F\n", f);
  // The order of these flags, and of the products below, is the one readHead expects.
  const unsigned char processes[] = {d.aerobicDegradation, d.no3Reduction,   d.mnIVReduction, d.feIIIReduction,
                                     d.so4Reduction,       d.methanogenesis, d.methanotrophs};
  for (int n = 0; n < 7; ++n) mtWriteSeam3dFlag(f, processes[n] != 0, n == 0);
  std::fputc('\n', f);
  const unsigned char products[] = {d.trackNOX, d.trackMnII, d.trackFeII, d.trackH2S};
  for (int n = 0; n < 4; ++n) mtWriteSeam3dFlag(f, products[n] != 0, n == 0);
  std::fputc('\n', f);
  BioWriter(f).walk(*rec, d, mtSpecies(), mtGetNumTransportLayers());
  return 1;
}

int mtImportSeam3dBiodegradation(const std::string& path) {
  const mtfileptr file = mtOpenSeam3dFile(path, "r");
  // The file is opened before the old definition is deleted, so a wrong path costs nothing.
  if (!file) return 0;
  mtDeleteSeam3DDefineSpecies();
  mtInitializeSeam3DDefineSpecies(mtSeam3DDefineSpecies());
  EMtSeam3DDefineSpecies& d = *mtSeam3DDefineSpecies();
  if (!mtInitializeSeam3DBiodegradationPackage()) return 0;
  BioReader reader(path, file.get());
  bool stochopt = false;
  // The flag is held in a local variable because it belongs to the package record, which is only
  // sized once the counts are known.
  bool read = reader.readHead(d, stochopt);
  if (read) {
    // Set even if the file says otherwise, and before the sizing, so that the lists have room for
    // the aerobes.
    d.aerobicDegradation = 1;
    mtResizeSeam3DBiodegradationPackage();
    biodegradationrec& rec = *mtSimulation().biodegradation;
    // Has to be set before the walk, which chooses by it between single rates and layer arrays.
    rec.stochopt = stochopt;
    fitRecord(rec, d);
    read = reader.walk(rec, d, mtSpecies(), mtGetNumTransportLayers());
    if (read && !rec.xkd.values.empty()) {
      // The option is judged from the first population's rate alone; that population is the
      // aerobes, which are on at this point.
      rec.deathOption = mtSeam3dDeathRateOption(rec.xkd.values[0]);
    }
  }
  if (read) return 1;
  // A failed read gives way to a freshly initialised package, so no half-read coefficients remain;
  // the species definition keeps what was read into it.
  mtDeleteSeam3DBiodegradationPackage();
  mtInitializeSeam3DBiodegradationPackage();
  return 0;
}
