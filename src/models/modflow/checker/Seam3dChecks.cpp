/*
 * Checks the SEAM3D packages for biodegradation, NAPL dissolution and reductive dechlorination,
 * appending a section to the list for each. Most quantities go through a family of overloads that
 * all end in one loop over a pointer and a length, while values kept per cell are reached by
 * walking the grid. Each section notes the list's length before its error tests and compares it
 * afterwards. That comparison must be made before the no-warnings record is appended, as this
 * record would otherwise count as an error.
 */
#include <algorithm>
#include <vector>

#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/checker/TransportChecks.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"

namespace {

// One record per negative element, naming the element's index (from 0).
void testList(mcErrorList& list, const double* values, size_t n, int code) {
  for (size_t e = 0; e < n; ++e)
    if (mtiIsNegative(values[e])) mcAddError(list, code, static_cast<int>(e));
}
// An empty vector has length 0, so its data pointer is not read.
void testList(mcErrorList& list, const std::vector<double>& values, int code) {
  testList(list, values.data(), values.size(), code);
}
// A counted list: the values its count covers.
void testList(mcErrorList& list, const seamlist& values, int code) {
  // The smaller of the two lengths is used, so a count of 5 over 3 stored values tests 3.
  testList(list, values.values.data(), std::min(values.values.size(), static_cast<size_t>(values.count)), code);
}
// Takes the length of a fixed array from its type, so a resized member needs no change at the
// call.
template <size_t N>
void testList(mcErrorList& list, const double (&values)[N], int code) {
  testList(list, values, N, code);
}

// Passes the transport record and the cell's id, leaving out cells that have no such record.
template <class Test>
void forEachTransportCell(Test test) {
  for (const gridcellrec* cell : ge3DGrid().cells)
    if (mtCellRecord(cell)) test(*mtCellRecord(cell), static_cast<int>(cell->id()));
}

}  // namespace

void mtiCheckBiodegradation(mcErrorList& list) {
  const seambiorec* bio = mtBiodegradationRecord().get();
  if (!bio) return;
  mcAddError(list, -9);
  const gridcellrec* output = geGet3DCell(bio->iscr, bio->jscr, bio->kscr);
  // A position outside the grid and an inactive cell give the same warning.
  const bool warned = !output || !elIsGridCellActive(output);
  if (warned) mcAddError(list, 58);
  // Taken after the cell warning, so that it does not suppress the no-errors record.
  const int start = list.count();
  testList(list, bio->minConc, 59);
  // A single value has no element to name, so index 0 is stored.
  if (mtiIsNegative(bio->xmmin)) mcAddError(list, 60, 0);
  testList(list, bio->akini, 61);
  testList(list, bio->yield, 62);
  testList(list, bio->ende, 63);
  testList(list, bio->endh, 64);
  testList(list, bio->endd, 65);
  testList(list, bio->agam, 66);
  testList(list, bio->apsi, 67);
  testList(list, bio->hydroHalfSat, 68);
  testList(list, bio->acceptorHalfSat, 69);
  testList(list, bio->nutrientHalfSat, 70);
  // The death rates are tested only under option 2.
  if (bio->deathOption == 2) testList(list, bio->xkd, 71);
  // With this option set the rates come from the cells in place of the package's own table; both
  // use code 72.
  if (bio->stochopt)
    forEachTransportCell([&](const mtcellrec& t, int) { testList(list, t.acceptors(), 72); });
  else
    testList(list, bio->vspmax, 72);
  // Kept in a variable because the next step may append a record and change the count.
  const bool erred = list.count() != start;
  if (!warned) mcAddError(list, -1);
  if (!erred) mcAddError(list, -2);
}

// Writes its section even without a package record; the cell values are tested either way.
void mtiCheckNAPL(mcErrorList& list) {
  mcAddError(list, -10);
  const int start = list.count();
  if (const seamnaplrec* napl = mtNaplRecord().get()) {
    // The four groups lie one after another in the same arrays, so the sum of their counts is the
    // number of entries to test.
    const size_t components = static_cast<size_t>(napl->numTracersInNapl + napl->numHydrocarbonsInNapl +
                                                    napl->numChlorinatedInNapl + napl->numRecalcitrantsInNapl);
    for (size_t c = 0; c < components; ++c) {
      // An array shorter than the component count reads as 0.0, which is not negative.
      const auto value = [c](const std::vector<double>& v) { return c < v.size() ? v[c] : 0.0; };
      if (mtiIsNegative(value(napl->initialMassFraction))) mcAddError(list, 73, static_cast<int>(c));
      if (mtiIsNegative(value(napl->solubility))) mcAddError(list, 74, static_cast<int>(c));
      if (mtiIsNegative(value(napl->molecularWeight))) mcAddError(list, 75, static_cast<int>(c));
    }
    if (mtiIsNegative(napl->inertMolecularWeight)) mcAddError(list, 76);
  }
  // Two separate walks put every concentration record before the first dissolution rate record.
  forEachTransportCell([&](const mtcellrec& t, int id) {
    if (t.napl && mtiIsNegative((*t.napl)[0])) mcAddError(list, 77, id);
  });
  forEachTransportCell([&](const mtcellrec& t, int id) {
    if (t.napl && mtiIsNegative((*t.napl)[1])) mcAddError(list, 78, id);
  });
  if (list.count() == start) mcAddError(list, -2);
}

void mtiCheckReductiveDechlorination(mcErrorList& list) {
  mcAddError(list, -12);
  const int start = list.count();
  // Layer by layer, each layer j outer and i inner.
  int ni = 0, nj = 0, nk = 0;
  // The cells are fetched by position to fix the order of the records, where the other packages
  // walk the cell list as stored.
  geGet3DGridDimensions(&ni, &nj, &nk);
  for (int k = 1; k <= nk; ++k)
    for (int j = 1; j <= nj; ++j)
      for (int i = 1; i <= ni; ++i) {
        const gridcellrec* cell = geGet3DCell(i, j, k);
        if (!mtCellRecord(cell)) continue;
        const mtcellrec& t = *mtCellRecord(cell);
        // Inside this loop start is a cell's concentration and hides the list length of the same
        // name; the comparison at the end still uses the length. A cell with two negative values
        // gives two records.
        for (double start : t.dechlorinators)
          if (start != 0.0 && mtiIsNegative(start)) mcAddError(list, 95, static_cast<int>(cell->id()));
      }
  // Without a package record only the cells' starting concentrations have been tested.
  if (const seamrdrec* rd = mtReductiveDechlorinationRecord().get()) {
    if (mtiIsNegative(rd->minMicrobeConc)) mcAddError(list, 93, 0);
    // Ethene and chloride follow the four chlorinated compounds and are not tested.
    testList(list, rd->minChlorinatedConc, 4, 94);
    testList(list, rd->deathRate, 97);
    testList(list, rd->maxRateReductive, 98);
    testList(list, rd->yieldCoeff, 99);
    testList(list, rd->methaneGenCoeff, 100);
    testList(list, rd->stoichFactor, 101);
    testList(list, rd->halfSatDirectOx, 102);
    testList(list, rd->maxRateDirectOx, 103);
    testList(list, rd->useCoeff, 104);
    testList(list, rd->inhibition, 105);
  }
  // Compared before the closing no-warnings record goes in, which would otherwise make the counts
  // differ every time.
  if (list.count() == start) mcAddError(list, -2);
  // The package has no warning tests: its section always closes with the no-warnings line.
  mcAddError(list, -1);
}
