/*
 * Moves chemical reaction input between text files and the simulation's reaction records: it reads
 * the MT3DMS layout and the older MT3D one, and both reads and writes the RT3D layout. Three
 * readers share a base that parses header counts and arrays, and they go strictly forward, so the
 * order of the reads is the file format. An import creates the record, lets a reader fill it, then
 * either clears its default mark or replaces it with a new one. Layer and species counts come from
 * the current grid and simulation, which must be set up beforehand. RT3D tolerances and parameters
 * go to lists kept beside the record.
 */
#include "models/mt3d/files/ReactionFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "base/Messages.h"
#include "base/io/FinishWriting.h"
#include "base/io/FixedFields.h"
#include "base/io/TokenReader.h"
#include "base/text/FormatReal.h"
#include "data/tree/Questions.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/import/ArrayReaders.h"
#include "models/modflow/import/PackageFileReader.h"
#include "models/modflow/mf2kfiles/RealFields.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/mt3d/Rt3dReactions.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/arrays/ExternalUnits.h"
#include "models/mt3d/arrays/TransportArrays.h"
#include "models/mt3d/simulation/ReactionPackages.h"
#include "models/mt3d/simulation/TransportLifecycle.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;


int numLayers() {
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  return nk;
}

std::string real15(double value) { return ouFormatReal(value, -1, 15, 0); }

// The reaction types whose parameters are each constant or spatially varied on their own; the
// others vary all together or not at all.
bool eachParameterOnItsOwn(int reactionType) { return reactionType == 0 || reactionType == 10 || reactionType == 11; }

// The RT3D reactions without a solver: tracer and the instantaneous ones.
bool hasSolver(int reactionType) { return reactionType > 2; }

// What both layouts' readers share: integer header fields read as reals and truncated, the
// report's line number, the file size that bounds the counts a file may claim.
class ReactionReader : public EMfiPackageReader {
 public:
  // If the size cannot be had it counts as 0, so bytesLeft() returns 0 and the RT3D reader refuses
  // any positive parameter count.
  ReactionReader(const std::string& path, std::FILE* file) : EMfiPackageReader(path, file, false) {
    std::error_code error;
    size_ = static_cast<long long>(std::filesystem::file_size(path, error));
    if (error) size_ = 0;
    nlay_ = numLayers();
  }

 protected:
  // Takes the next header field, ten columns wide. A field that cannot be read leaves value
  // untouched and returns false, which the callers use to recognise shorter, older headers. The
  // clamp keeps the conversion to int in range: where long has 64 bits, 3000000000 becomes
  // 2147483647.
  bool readCount(int& value) {
    long read = 0;
    if (!ioReadFixedLong(text_, 10, read)) return false;
    value = static_cast<int>(std::clamp<long>(read, -2147483647L, 2147483647L));
    return true;
  }
  // The size is taken once at construction and the position now, so the result shrinks as lines
  // are read; it never goes below 0.
  long long bytesLeft() const { return std::max(0LL, size_ - static_cast<long long>(std::ftell(file_))); }
  // Passes the address of line_, so the array readers can keep the same line count that later
  // error reports use.
  mfiarrayinput arrays() {
    return {path_, file_, &line_, mtPackageUnit("RCT"), mtiResolveExternalUnit, &mtExternalUnits()};
  }
  // One layer array per layer into the records, which are sized first; values are kept.
  bool readLayers(std::vector<arrayrec>& records, int code, int species) {
    int rows = 0, columns = 0;
    geGet3DGridDimensions(&rows, &columns, nullptr);
    // Records are added when there are too few for the grid, but surplus ones are not removed.
    if (static_cast<int>(records.size()) < nlay_) records.resize(static_cast<std::size_t>(nlay_));
    for (int k = 1; k <= nlay_; ++k) {
      arrayrec& rec = records[static_cast<std::size_t>(k - 1)];
      // Values present: the reader keeps them in the record instead of handing them to the cells.
      rec.values.assign(static_cast<std::size_t>(columns), std::vector<double>(static_cast<std::size_t>(rows), 0.0));
      if (!mfRead2DFloatArray(arrays(), rec, code, k, species)) return false;
    }
    return true;
  }

  long long size_ = 0;
  int nlay_ = 0;
};

// --------------------------------------------------------------------------------------------
// MT3DMS layout
// --------------------------------------------------------------------------------------------

// One family of arrays of the MT3DMS record: per layer (species -1) or per species and layer.
struct Family {
  // Selects which pair of pointers is in use: a family has either the two layer members or the two
  // species members set, and the other two are null. Code that handles families tests layerArrays
  // to tell them apart.
  int code;
  std::vector<arrayrec>* layerArrays;  // layer quantities
  std::vector<double>* layerValues;
  mtlayerarrays* speciesArrays;  // species quantities
  mtlayerspecies* speciesValues;
};

// Joins the columns into one run so that a single comparison covers the whole layer. A record
// without values counts as not uniform, which lets store() read values[0][0] after a true result.
bool isUniform(const arrayrec& rec) {
  std::vector<double> all;
  for (const std::vector<double>& column : rec.values) all.insert(all.end(), column.begin(), column.end());
  return !all.empty() && mfIsUniformReal(all.data(), all.size());
}

class Mt3dmsReader : public ReactionReader {
 public:
  using ReactionReader::ReactionReader;

  // 1 read, 0 failed (reported), 2 handed to the old layout's reader, whose result is in old.
  int read(chemicalrec& rct, const std::string& path, int& old) {
    // The comma expression makes the report first and then yields 0, since fail() does not give
    // the three-way result this method returns.
    if (!next()) return fail(-1, "Cannot read line containing isothm, ireact."), 0;
    int isothm = 0, ireact = 0, irctop = 0, igetsc = 0;
    if (!readCount(isothm)) return fail(line_, "Failed reading isothm."), 0;
    if (!readCount(ireact)) return fail(line_, "Failed reading ireact."), 0;
    if (!readCount(irctop)) {
      bool yes = false;
      utAskYesNo(2, "Reading an old MT3D chemical reaction package file?", &yes, nullptr);
      if (!yes) return fail(line_, "Failed reading irctop."), 0;
      old = mtiImportChemical(path);
      return 2;
    }
    if (!readCount(igetsc)) return fail(line_, "Failed reading igetsc."), 0;
    rct.sorptionType = isothm;
    rct.kineticReaction = ireact;
    rct.specifyInitialPhase = igetsc != 0 ? 1 : 0;
    // Must come before the families are built, because they hold pointers to these vectors and
    // index them by layer and species without further checks.
    size(rct);
    // The order in which families are added is the order of the arrays in the file. With isothm 6,
    // igetsc 0 and ireact 1 there are six: bulk density, immobile porosity, two sorption and two
    // rate families. For 2 species and 3 layers that makes 2 * 3 + 4 * 2 * 3 = 30 arrays.
    std::vector<Family> families;
    if (isothm != 0 && isothm != 5)
      families.push_back({kArrayBulkDensity, &rct.bulkDensityArrays, &rct.bulkDensity, nullptr, nullptr});
    if (isothm == 5 || isothm == 6)
      families.push_back({kArrayImmobilePorosity, &rct.immobilePorosityArrays, &rct.immobilePorosity, nullptr, nullptr});
    if (igetsc != 0)
      families.push_back({kArrayInitialSorbed, nullptr, nullptr, &rct.initialPhaseConcArrays, &rct.initialPhaseConc});
    if (isothm != 0) {
      families.push_back({kArrayFirstSorption, nullptr, nullptr, &rct.sorptionConst1Arrays, &rct.sorptionConst1});
      families.push_back({kArraySecondSorption, nullptr, nullptr, &rct.sorptionConst2Arrays, &rct.sorptionConst2});
    }
    if (ireact != 0) {
      families.push_back({kArrayDissolvedRate, nullptr, nullptr, &rct.rateConstDissolvedArrays, &rct.rateConstDissolved});
      families.push_back({kArraySorbedRate, nullptr, nullptr, &rct.rateConstSorbedArrays, &rct.rateConstSorbed});
    }
    for (const Family& f : families) {
      if (f.layerArrays) {
        if (!readLayers(*f.layerArrays, f.code, -1)) return 0;
        continue;
      }
      for (int s = 0; s < species_; ++s)
        if (!readLayers((*f.speciesArrays)[static_cast<std::size_t>(s)], f.code, s)) return 0;
    }
    // Runs after all arrays are in, since the choice between layer constants and cell values is
    // made once for the whole package.
    store(rct, families);
    return 1;
  }

 private:
  // Gives the vectors one entry per layer and species. Mind the index order: values are
  // [layer][species], while array records are [species][layer]. New entries start at zero and
  // existing ones are kept.
  void size(chemicalrec& rct) {
    species_ = mtGetNumSpecies();
    const auto n = static_cast<std::size_t>(nlay_), s = static_cast<std::size_t>(species_);
    for (std::vector<double>* values : {&rct.bulkDensity, &rct.immobilePorosity}) values->resize(n, 0.0);
    for (std::vector<arrayrec>* arrays : {&rct.bulkDensityArrays, &rct.immobilePorosityArrays}) arrays->resize(n);
    for (mtlayerspecies* values : {&rct.initialPhaseConc, &rct.sorptionConst1, &rct.sorptionConst2,
                                   &rct.rateConstDissolved, &rct.rateConstSorbed}) {
      values->resize(n);
      for (std::vector<double>& layer : *values) layer.resize(s, 0.0);
    }
    for (mtlayerarrays* arrays : {&rct.initialPhaseConcArrays, &rct.sorptionConst1Arrays, &rct.sorptionConst2Arrays,
                                  &rct.rateConstDissolvedArrays, &rct.rateConstSorbedArrays}) {
      arrays->resize(s);
      for (std::vector<arrayrec>& layers : *arrays) layers.resize(n);
    }
  }

  // Layer by layer while every array is uniform over its layer, each layer's value the record's
  // constant; at the first array that is not, cell by cell with every array's values in the cells.
  void store(chemicalrec& rct, const std::vector<Family>& families) {
    bool uniform = true;
    // Calls each() with every array record of a family and the layer constant that belongs to it.
    // A layer family runs the outer loop once, with s = -1, and a species family runs it from 0 to
    // species_ - 1.
    const auto visit = [&](const Family& f, auto&& each) {
      for (int s = f.layerArrays ? -1 : 0; s < (f.layerArrays ? 0 : species_); ++s)
        for (int k = 0; k < nlay_; ++k) {
          std::vector<arrayrec>& records = f.layerArrays ? *f.layerArrays : (*f.speciesArrays)[static_cast<std::size_t>(s)];
          double& value = f.layerArrays ? (*f.layerValues)[static_cast<std::size_t>(k)]
                                        : (*f.speciesValues)[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)];
          each(records[static_cast<std::size_t>(k)], value);
        }
    };
    for (const Family& f : families)
      visit(f, [&](arrayrec& rec, double& value) {
        // One array that varies within its layer decides for the whole package, so the remaining
        // arrays need no test. Constants already stored stay behind, but cellByCell is then 1.
        if (!uniform) return;
        if (!isUniform(rec)) {
          uniform = false;
          return;
        }
        // The multiplier is folded into the constant: a layer full of 0.15 with multiplier 2 gives
        // 0.3.
        value = rec.value * rec.values[0][0];
      });
    rct.cellByCell = uniform ? 0 : 1;
    for (const Family& f : families) {
      // This second pass must wait until every family has been tested. A late array that varies
      // sends all families to the cells, the uniform ones too, and their values must still be in
      // the records then.
      if (!uniform) {
        for (int s = f.layerArrays ? -1 : 0; s < (f.layerArrays ? 0 : species_); ++s) mfCopyArrayRecsToCells(f.code, s);
        continue;
      }
      visit(f, [](arrayrec& rec, double&) {
        // The multiplier is already part of the layer constant, so it goes back to 1, and the cell
        // values are no longer needed.
        rec.value = 1.0;
        mfFreeArrayRecValues(rec);
      });
    }
  }

  int species_ = 0;
};

// The old MT3D layout: line 1 again for isothm and ireact, then list arrays over the layers.
class OldMt3dReader : public ReactionReader {
 public:
  using ReactionReader::ReactionReader;

  bool read(chemicalrec& rct) {
    if (!next()) return fail(-1, "Cannot read line containing isothm, ireact.");
    int isothm = 0, ireact = 0;
    if (!readCount(isothm)) return fail(line_, "Failed reading isothm.");
    if (!readCount(ireact)) return fail(line_, "Failed reading ireact.");
    rct.sorptionType = isothm;
    rct.kineticReaction = ireact;
    // The old layout gives one value per layer and no initial phase concentrations, so both flags
    // are cleared whatever the record held before.
    rct.cellByCell = 0;
    rct.specifyInitialPhase = 0;
    const auto n = static_cast<std::size_t>(nlay_);
    rct.bulkDensity.resize(n, 0.0);
    for (mtlayerspecies* values : {&rct.sorptionConst1, &rct.sorptionConst2, &rct.rateConstDissolved,
                                   &rct.rateConstSorbed}) {
      values->resize(n);
      // At least one species entry per layer is needed, because readFirstSpecies writes to index 0
      // unchecked. Layers that have more species keep them.
      for (std::vector<double>& layer : *values) layer.resize(std::max<std::size_t>(layer.size(), 1), 0.0);
    }
    std::vector<double> values;
    // The lists are in the file only for a positive isothm or ireact, and are read in this order:
    // bulk density, two sorption constants, two rate constants.
    if (isothm > 0) {
      if (!mfRead1DFloatArray(arrays(), values, nlay_)) return false;
      rct.bulkDensity = values;
      if (!readFirstSpecies(rct.sorptionConst1) || !readFirstSpecies(rct.sorptionConst2)) return false;
    }
    if (ireact > 0 && (!readFirstSpecies(rct.rateConstDissolved) || !readFirstSpecies(rct.rateConstSorbed)))
      return false;
    return true;
  }

 private:
  // Reads one list over the layers into the entries of species 0; other species are not changed.
  // The target must already have nlay_ layers. It is written only after the whole list has been
  // read.
  bool readFirstSpecies(mtlayerspecies& target) {
    std::vector<double> values;
    if (!mfRead1DFloatArray(arrays(), values, nlay_)) return false;
    for (int k = 0; k < nlay_; ++k) target[static_cast<std::size_t>(k)][0] = values[static_cast<std::size_t>(k)];
    return true;
  }
};

// Discards whatever a failed read left in the record and puts a new default one in its place.
void resetMt3dmsRecord() {
  mtDeleteMt3dmsChemical();
  mtInitializeMt3dmsChemical();
}

// --------------------------------------------------------------------------------------------
// RT3D layout
// --------------------------------------------------------------------------------------------

struct ParameterCounts {
  int constant = 0, variable = 0;
};

// Gives the two counts for the RT3D header. Type 10 with five parameters, two of them spatially
// varied, gives 3 constant and 2 variable. Type 3 with four parameters gives 0 and 4 when varyAll
// is set, otherwise 4 and 0.
ParameterCounts countParameters(int reactionType, bool varyAll) {
  const std::vector<EMtReactionParameter>& parameters = mtReactionParameters();
  ParameterCounts counts;
  if (eachParameterOnItsOwn(reactionType)) {
    for (const EMtReactionParameter& p : parameters) ++(p.spatiallyVaried ? counts.variable : counts.constant);
  } else {
    (varyAll ? counts.variable : counts.constant) = static_cast<int>(parameters.size());
  }
  return counts;
}

// Adds default records for layers the parameter does not have yet, so that a whole array is
// written for each grid layer; this changes the parameter itself.
void writeParameterArrays(std::FILE* file, EMtReactionParameter& p, int index, int nlay) {
  while (static_cast<int>(p.layerArrays.size()) < nlay) mtSetDefaultArrayRecord(p.layerArrays.emplace_back(), kRealArray);
  for (int k = 1; k <= nlay; ++k)
    mtWriteLayerArray(file, p.layerArrays[static_cast<std::size_t>(k - 1)], kArrayReactionParameter, k, index);
}

// Records 3 and 4: layer by layer one list per mobile species, cell by cell per layer one array
// per mobile species.
void writeSorption(std::FILE* file, rt3dchemicalrec& rt, mtlayerspecies& values, mtlayerarrays& arrays, int code,
                   int nlay, int mobile) {
  // Layers are the outer loop here and species the inner one, as readSorption expects: for two
  // layers and two species the order is layer 1 species 0, layer 1 species 1, layer 2 species 0,
  // layer 2 species 1.
  if (rt.cellByCell) {
    if (static_cast<int>(arrays.size()) < mobile) arrays.resize(static_cast<std::size_t>(mobile));
    for (std::vector<arrayrec>& layers : arrays)
      while (static_cast<int>(layers.size()) < nlay) mtSetDefaultArrayRecord(layers.emplace_back(), kRealArray);
    for (int k = 1; k <= nlay; ++k)
      for (int s = 0; s < mobile; ++s)
        mtWriteLayerArray(file, arrays[static_cast<std::size_t>(s)][static_cast<std::size_t>(k - 1)], code, k, s);
    return;
  }
  std::vector<double> list(static_cast<std::size_t>(nlay), 0.0);
  for (int s = 0; s < mobile; ++s) {
    for (int k = 0; k < nlay; ++k) {
      const auto at = static_cast<std::size_t>(k);
      // A layer or species missing from the record is written as 0, which keeps the list at nlay
      // values.
      list[at] = at < values.size() && static_cast<std::size_t>(s) < values[at].size() ? values[at][static_cast<std::size_t>(s)] : 0.0;
    }
    mtWriteRealArray(file, list.data(), nlay);
  }
}

class Rt3dReader : public ReactionReader {
 public:
  using ReactionReader::ReactionReader;

  bool read(rt3dchemicalrec& rt, bool takeReactionType) {
    mtsimulationrec& sim = mtSimulation();
    if (!next()) return fail(-1, "Cannot read line containing isothm, ireact.");
    int sorption = 0, reactionType = 0, constants = 0, variables = 0, solverField = 0, inputMode = 0;
    if (!readCount(sorption)) return fail(line_, "Failed reading isothm.");
    if (!readCount(reactionType)) return fail(line_, "Failed reading ireact.");
    // Either the file sets the simulation's reaction type, or it has to agree with the one already
    // chosen, because the type decides which parameters the rest of the file is matched to.
    if (takeReactionType)
      sim.reactionModel = reactionType;
    else if (reactionType != sim.reactionModel)
      return fail(line_,
                  "This file reaction type does not match the reaction currently defined in RT3D packages dialog.");
    // Each constant takes a line and each variable parameter a line per layer at the least.
    if (!readCount(constants) || constants < 0 || constants > bytesLeft())
      return fail(line_, "Failed reading number of reaction parameters.");
    // The product is formed in 64 bits, so a huge count cannot wrap around and pass the test. Both
    // bounds keep a damaged header from making the parameter list enormous.
    if (!readCount(variables) || !readCount(solverField) || variables < 0 ||
        static_cast<long long>(variables) * nlay_ > bytesLeft())
      return fail(line_, "Failed reading reaction parameters.");
    // The field holds the solver number plus 1, with 0 meaning that no tolerances follow: field 1
    // is solver 0 and field 3 is solver 2. Because fields 0 and 1 both give solver 0, the test
    // before readTolerances uses the field and not the solver.
    const int solver = solverField < 1 ? solverField : solverField - 1;
    if (!readCount(inputMode)) {
      bool ok = false;
      utMessageOkCancel(MSG_WARNING, "Reading a chemical reaction package file from RT3D v1.0?", &ok);
      if (!ok) return fail(line_, "Failed reading reaction parameters.");
      // A header without the sixth field is treated as layer-by-layer input, the same as mode 1.
      inputMode = 1;
    }
    rt.sorptionType = sorption;
    rt.solver = solver;
    rt.cellByCell = inputMode == 2 ? 1 : 0;
    mobile_ = mtGetNumMobileSpecies();
    const auto n = static_cast<std::size_t>(nlay_), m = static_cast<std::size_t>(mobile_);
    rt.bulkDensity.resize(n, 0.0);
    rt.bulkDensityArrays.resize(n);
    // Unlike the bulk density vectors, these are rebuilt from scratch, as [layer][species] values
    // and [species][layer] records, so nothing from an earlier import remains.
    for (mtlayerspecies* values : {&rt.sorptionConst1, &rt.sorptionConst2}) values->assign(n, std::vector<double>(m, 0.0));
    for (mtlayerarrays* records : {&rt.sorptionConst1Arrays, &rt.sorptionConst2Arrays})
      records->assign(m, std::vector<arrayrec>(n));
    if (!readBulkDensity(rt)) return false;
    if (sorption >= 1 && (!readSorption(rt, rt.sorptionConst1, rt.sorptionConst1Arrays, kArrayFirstSorption) ||
                          !readSorption(rt, rt.sorptionConst2, rt.sorptionConst2Arrays, kArraySecondSorption)))
      return false;
    if (solverField != 0 && !readTolerances(solver)) return false;
    return readParameters(reactionType, constants, variables);
  }

 private:
  // Bulk density is read whatever the sorption type is, and mtExportChemical writes it the same
  // way. The list goes through a temporary, so a failed read leaves the record's values alone.
  bool readBulkDensity(rt3dchemicalrec& rt) {
    if (!rt.cellByCell) {
      std::vector<double> values;
      if (!mfRead1DFloatArray(arrays(), values, nlay_)) return false;
      rt.bulkDensity = values;
      return true;
    }
    for (int k = 1; k <= nlay_; ++k)
      if (!mfRead2DFloatArray(arrays(), rt.bulkDensityArrays[static_cast<std::size_t>(k - 1)], kArrayBulkDensity, k, -1))
        return false;
    return true;
  }

  // Mirrors writeSorption. In cell-by-cell mode the records come new from read() and hold no
  // values, so the array reader hands the numbers to the cells instead of keeping them.
  bool readSorption(rt3dchemicalrec& rt, mtlayerspecies& values, mtlayerarrays& records, int code) {
    if (rt.cellByCell) {
      for (int k = 1; k <= nlay_; ++k)
        for (int s = 0; s < mobile_; ++s)
          if (!mfRead2DFloatArray(arrays(), records[static_cast<std::size_t>(s)][static_cast<std::size_t>(k - 1)], code, k, s))
            return false;
      return true;
    }
    std::vector<double> list;
    for (int s = 0; s < mobile_; ++s) {
      if (!mfRead1DFloatArray(arrays(), list, nlay_)) return false;
      for (int k = 0; k < nlay_; ++k) values[static_cast<std::size_t>(k)][static_cast<std::size_t>(s)] = list[static_cast<std::size_t>(k)];
    }
    return true;
  }

  bool readTolerances(int solver) {
    std::vector<EMtSpecies>& species = mtSpecies();
    // Solvers 0 and 1 have a line with an absolute and a relative tolerance for each species, in
    // the order of the species list. The other solvers take a single absolute tolerance, which is
    // kept with the first species.
    if (solver == 0 || solver == 1) {
      for (EMtSpecies& s : species) {
        double atol = 0.0, rtol = 0.0;
        if (!next() || !ioReadDouble(text_, atol) || !ioReadDouble(text_, rtol))
          return fail(-1, "Cannot read line containing isolver.");
        s.atol = atol, s.rtol = rtol;
      }
      return true;
    }
    double atol = 0.0, second = 0.0;
    if (!next()) return fail(-1, "Cannot read line containing isolver.");
    // A missing number is accepted here and leaves the tolerance as it was. A second number on the
    // line marks a file with a line per species: with 4 species, three more lines are skipped so
    // that the parameters start at the right place.
    if (ioReadDouble(text_, atol) && !species.empty()) species[0].atol = atol;
    // Older files gave every species its line.
    if (ioReadDouble(text_, second) && species.size() >= 2)
      for (std::size_t n = 1; n < species.size(); ++n)
        if (!next()) return fail(-1, "Cannot read line containing isolver.");
    return true;
  }

  // Builds the parameter list and fills it from the rest of the file, constants first and then the
  // arrays. The list does not follow that order: variable parameters take the first places and
  // constants the ones behind them.
  bool readParameters(int reactionType, int constants, int variables) {
    mtsimulationrec& sim = mtSimulation();
    std::vector<EMtReactionParameter>& parameters = mtReactionParameters();
    // A mix of both kinds, or type 10, takes the list's length from the file. Otherwise the list
    // is the default one for the reaction type, whose length may differ from the file's counts.
    if ((constants > 0 && variables > 0) || reactionType == 10)
      parameters.assign(static_cast<std::size_t>(constants + variables), EMtReactionParameter());
    else
      mtSetRT3DDefaultParameters(parameters, reactionType);
    for (EMtReactionParameter& p : parameters) p.spatiallyVaried = 1;
    // With 2 variable and 3 constant parameters, the three constants go to places 2, 3 and 4. A
    // constant beyond the end of the list still uses up its line, so that the arrays after it are
    // found.
    for (int n = variables; n < variables + constants; ++n) {
      double value = 0.0;
      if (!next() || !ioReadDouble(text_, value)) return fail(-1, "Cannot read line containing isothm, ireact.");
      if (static_cast<std::size_t>(n) < parameters.size()) {
        parameters[static_cast<std::size_t>(n)].spatiallyVaried = 0;
        parameters[static_cast<std::size_t>(n)].value = value;
      }
    }
    // When the file has both kinds, this flag is left as it was and the spatiallyVaried marks tell
    // the parameters apart. With no parameters at all it ends up false.
    if (constants == 0) sim.variableParameters = true;
    if (variables == 0) {
      sim.variableParameters = false;
      return true;
    }
    mtResetCellParameterValues(true);
    std::vector<arrayrec> scratch;
    for (int m = 0; m < variables; ++m) {
      // A parameter the list does not hold is read past.
      const bool held = static_cast<std::size_t>(m) < parameters.size();
      std::vector<arrayrec>& records = held ? parameters[static_cast<std::size_t>(m)].layerArrays : scratch;
      if (static_cast<int>(records.size()) < nlay_) records.resize(static_cast<std::size_t>(nlay_));
      for (int k = 1; k <= nlay_; ++k) {
        arrayrec& rec = records[static_cast<std::size_t>(k - 1)];
        // The shared scratch record is emptied before each array, so nothing from the previous one
        // affects how the next is read.
        if (!held) rec = arrayrec();
        if (!mfRead2DFloatArray(arrays(), rec, kArrayReactionParameter, k, held ? m : -1)) return false;
      }
    }
    return true;
  }

  int mobile_ = 0;
};

}  // namespace

int mtImportChemical(const std::string& path) {
  const FilePtr file(std::fopen(path.c_str(), "r"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  // The reader works on the record itself, so it must exist before the dereference below.
  if (!mtInitializeMt3dmsChemical()) return 0;
  int old = 0;
  const int result = Mt3dmsReader(path, file.get()).read(*mtSimulation().mt3dmsReaction, path, old);
  // The old layout's import has already set the default mark or reset the record, so its result is
  // passed on and nothing here may touch the record again.
  if (result == 2) return old;
  if (result == 1) {
    // Cleared only after a complete read; a failed import ends with the record that initialization
    // makes.
    mtSimulation().mt3dmsReaction->isDefault = 0;
    return 1;
  }
  resetMt3dmsRecord();
  return 0;
}

// Reads the old layout from a stream of its own, so it works both as a direct import and when
// mtImportChemical hands over while its own file is still open.
int mtiImportChemical(const std::string& path) {
  const FilePtr file(std::fopen(path.c_str(), "r"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  if (!mtInitializeMt3dmsChemical()) return 0;
  if (OldMt3dReader(path, file.get()).read(*mtSimulation().mt3dmsReaction)) {
    mtSimulation().mt3dmsReaction->isDefault = 0;
    return 1;
  }
  resetMt3dmsRecord();
  return 0;
}

// Writes the layout that Rt3dReader::read takes in, so a change to the order or the conditions in
// one has to be made in the other. Without an RT3D record it returns before opening, which leaves
// an existing file at that path untouched.
int mtExportChemical(const std::string& path) {
  mtsimulationrec& sim = mtSimulation();
  rt3dchemicalrec* rt = sim.rt3dReaction.get();
  if (!rt) return 0;
  FilePtr file(std::fopen(path.c_str(), "w"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  std::FILE* f = file.get();
  const int type = sim.reactionModel, nlay = numLayers(), mobile = mtGetNumMobileSpecies();
  const ParameterCounts counts = countParameters(type, sim.variableParameters);
  // Shifted up by 1 so that 0 can mean no solver: solver 0 is written as 1, and reaction types 0
  // to 2 write 0 and no tolerance lines.
  const int solverField = hasSolver(type) ? rt->solver + 1 : 0;
  std::fprintf(f, "%10d%10d%10d%10d%10d%10d\n", rt->sorptionType, type, counts.constant, counts.variable, solverField,
               rt->cellByCell ? 2 : 1);
  if (rt->cellByCell) {
    // Array records missing for some layers are added with defaults, in the record itself, so that
    // the loop below can index all layers.
    while (static_cast<int>(rt->bulkDensityArrays.size()) < nlay)
      mtSetDefaultArrayRecord(rt->bulkDensityArrays.emplace_back(), kRealArray);
    for (int k = 1; k <= nlay; ++k)
      mtWriteLayerArray(f, rt->bulkDensityArrays[static_cast<std::size_t>(k - 1)], kArrayBulkDensity, k, -1);
  } else {
    // Starts with zeros and copies what the record has, so layers beyond its length are written as
    // 0 and the list has one value per grid layer.
    std::vector<double> list(static_cast<std::size_t>(nlay), 0.0);
    for (int k = 0; k < nlay && static_cast<std::size_t>(k) < rt->bulkDensity.size(); ++k)
      list[static_cast<std::size_t>(k)] = rt->bulkDensity[static_cast<std::size_t>(k)];
    mtWriteRealArray(f, list.data(), nlay);
  }
  if (rt->sorptionType > 0) {
    writeSorption(f, *rt, rt->sorptionConst1, rt->sorptionConst1Arrays, kArrayFirstSorption, nlay, mobile);
    writeSorption(f, *rt, rt->sorptionConst2, rt->sorptionConst2Arrays, kArraySecondSorption, nlay, mobile);
  }
  const std::vector<EMtSpecies>& species = mtSpecies();
  if (solverField != 0) {
    // These two branches must match readTolerances: two numbers per species for solvers 0 and 1,
    // otherwise one number alone, since a second number on that line would make the reader skip
    // further lines.
    if (rt->solver == 0 || rt->solver == 1)
      for (const EMtSpecies& s : species) std::fprintf(f, "%s %s\n", real15(s.atol).c_str(), real15(s.rtol).c_str());
    else
      std::fprintf(f, "%s\n", real15(species.empty() ? 0.0 : species[0].atol).c_str());
  }
  std::vector<EMtReactionParameter>& parameters = mtReactionParameters();
  if (eachParameterOnItsOwn(type)) {
    // The constants all come before the first array, which takes two passes over the list because
    // the two kinds may be mixed in it.
    for (const EMtReactionParameter& p : parameters)
      if (!p.spatiallyVaried) std::fprintf(f, "%s\n", real15(p.value).c_str());
    int m = 0;
    for (EMtReactionParameter& p : parameters)
      if (p.spatiallyVaried) writeParameterArrays(f, p, m++, nlay);
  } else {
    if (sim.variableParameters)
      for (std::size_t w = 0; w < parameters.size(); ++w) writeParameterArrays(f, parameters[w], static_cast<int>(w), nlay);
    for (const EMtReactionParameter& p : parameters) std::fprintf(f, "%s\n", real15(p.value).c_str());
  }
  // release() gives up ownership, so the stream is not closed a second time when file goes out of
  // scope. The export counts as written only if this last step succeeds.
  return ioCloseWrittenFile(file.release()) ? 1 : 0;
}

int mtImportRT3DChemical(const std::string& path, bool takeReactionType) {
  const FilePtr file(std::fopen(path.c_str(), "r"), std::fclose);
  if (!file) {
    utMessage(MSG_ERROR, "Error opening file: " + path);
    return 0;
  }
  // Creates the record before reading, because the reader fills it in place and the line below
  // dereferences it.
  if (!mtrtInitializeChemical()) return 0;
  if (Rt3dReader(path, file.get()).read(*mtSimulation().rt3dReaction, takeReactionType)) {
    mtSimulation().rt3dReaction->isDefault = 0;
    return 1;
  }
  // A failed read may have changed sizes, flags and constants part way, so the record is replaced
  // as a whole rather than repaired.
  mtrtDeleteChemical();
  mtrtInitializeChemical();
  return 0;
}
