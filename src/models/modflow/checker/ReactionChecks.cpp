/*
 * Checks the chemical reaction input for negative values, with one entry for MT3D and one for
 * RT3D. The record's cell-by-cell switch selects the source of the MT3D values: arrays by layer
 * and species, or the records of the single cells. Both entries write the section header first and
 * then remember the list's length, so the no-errors record depends only on what the tests append.
 * Missing array entries read as zero and therefore never raise a finding.
 */
#include <vector>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/checker/TransportChecks.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"

namespace {

// Layer and species count from 0 here, while records name layers from 1; callers pass k - 1.
// Arrays shorter than the grid or the species list are accepted.
double at(const mtlayerspecies& values, int layer, int species) {
  if (layer >= static_cast<int>(values.size())) return 0.0;
  const std::vector<double>& row = values[static_cast<size_t>(layer)];
  return species < static_cast<int>(row.size()) ? row[static_cast<size_t>(species)] : 0.0;
}

double at(const std::vector<double>& values, int layer) {
  return layer < static_cast<int>(values.size()) ? values[static_cast<size_t>(layer)] : 0.0;
}

int numLayers() {
  // Start at zero, so that a layer loop has nothing to do if no dimensions are filled in.
  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  return nk;
}

// Each quantity over all layers and species before the next, one record {k} per negative value.
void testLayerSpecies(mcErrorList& list, const mtlayerspecies& values, int code) {
  const int species = mtGetNumMobileSpecies();
  for (int k = 1; k <= numLayers(); ++k)
    for (int s = 0; s < species; ++s)
      if (at(values, k - 1, s) < 0.0) mcAddError(list, code, k);
}

void testCellValues(mcErrorList& list, const std::vector<double>& values, int code, int cellId) {
  for (double v : values)
    if (mtiIsNegative(v)) mcAddError(list, code, cellId);
}

void testCells(mcErrorList& list) {
  for (const gridcellrec* cell : ge3DGrid().cells) {
    // Cells without a transport record have nothing to test.
    if (!mtCellRecord(cell)) continue;
    const mtcellrec& t = *mtCellRecord(cell);
    const int id = static_cast<int>(cell->id());
    // Findings come grouped by cell here, unlike the layer tests, which finish one quantity before
    // the next.
    if (mtiIsNegative(t.rhob)) mcAddError(list, 79, id);
    testCellValues(list, t.srconc(), 82, id);
    testCellValues(list, t.sp1(), 80, id);
    testCellValues(list, t.sp2(), 81, id);
    testCellValues(list, t.rc1(), 83, id);
    testCellValues(list, t.rc2(), 84, id);
  }
}

}  // namespace

void mtiCheckReaction(mcErrorList& list, mcCheckOptions options) {
  const mtrctrec* rct = mtReactionRecord().get();
  if (!rct) return;
  mcAddError(list, -7);
  // The package has no warning tests.
  if (!options.suppressWarnings) mcAddError(list, -1);
  // Taken after the header and the no-warnings record, which must not count as errors.
  const int start = list.count();
  if (rct->cellByCell == 0) {
    for (int k = 1; k <= numLayers(); ++k)
      if (at(rct->bulkDensity, k - 1) < 0.0) mcAddError(list, 42, k);
    testLayerSpecies(list, rct->initialPhaseConc, 52);
    testLayerSpecies(list, rct->sorptionConst1, 43);
    testLayerSpecies(list, rct->sorptionConst2, 44);
    testLayerSpecies(list, rct->rateConstDissolved, 45);
    testLayerSpecies(list, rct->rateConstSorbed, 46);
  } else {
    testCells(list);
  }
  if (list.count() == start) mcAddError(list, -2);
}

void mtiCheckRT3DReaction(mcErrorList& list) {
  mcAddError(list, -7);
  const int start = list.count();
  const rt3drctrec empty;
  // Without a reaction record the defaults stand in, so the section and the species tolerances
  // below are still handled.
  const rt3drctrec& rct = mtRt3dReactionRecord() ? *mtRt3dReactionRecord() : empty;
  if (rct.cellByCell == 0) {
    const int species = mtGetNumMobileSpecies();
    for (int k = 1; k <= numLayers(); ++k) {
      if (at(rct.bulkDensity, k - 1) < 0.0) mcAddError(list, 47, k);
      for (int s = 0; s < species; ++s) {
        // Type 1 tests the first constant only; type 2 and above test both.
        if (rct.sorptionType > 0 && at(rct.sorptionConst1, k - 1, s) < 0.0) mcAddError(list, 48, k);
        if (rct.sorptionType > 1 && at(rct.sorptionConst2, k - 1, s) < 0.0) mcAddError(list, 49, k);
      }
    }
  }
  for (const mtspeciesrec& s : mtSpeciesList()) {
    // Tolerances belong to a species and not to a layer, so these records carry no number.
    if (s.atol < 0.0) mcAddError(list, 50);
    if (s.rtol < 0.0) mcAddError(list, 51);
  }
  if (list.count() == start) mcAddError(list, -2);
}
