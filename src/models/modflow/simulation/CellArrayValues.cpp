#include "models/modflow/simulation/CellArrayValues.h"

#include <cstdlib>

#include "geom/mesh/ElementRecords.h"

namespace {

// The real field of a kind; null for IBOUND and kinds the record does not hold.
template <class Cell>
auto realField(Cell& c, int code) -> decltype(&c.top) {
  switch (code) {
    case 11: return &c.startingHead;
    case 18: return &c.top;
    case 15: return &c.bottom;
    case 13: return &c.transmissivity;
    case 14:
    case 20: return &c.horizontalConductivity;
    case 16:
    case 21: return &c.verticalConductivity;
    case 12:
    case 22: return &c.primaryStorage;
    case 17:
    case 23: return &c.secondaryStorage;
    case 19: return &c.wetDry;
    case 51: return &c.porosity;
    default: return nullptr;
  }
}

}  // namespace

double mfCellArrayValue(const mfcellrec& cell, int code) {
  if (code == 10) return cell.ibound;
  if (code == 50) return std::abs(cell.ibound);
  const double* field = realField(cell, code);
  return field ? *field : 0.0;
}

bool mfSetCellArrayValue(mfcellrec& cell, int code, double value) {
  if (code == 10) {
    cell.ibound = static_cast<int>(value);
    return true;
  }
  double* field = realField(cell, code);
  if (field) *field = value;
  return field != nullptr;
}
