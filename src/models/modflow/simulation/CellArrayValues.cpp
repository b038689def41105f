#include "models/modflow/simulation/CellArrayValues.h"

#include <cstdlib>

#include "geom/mesh/ElementRecords.h"

namespace {

// The real field of a kind; null for IBOUND and kinds the record does not hold.
template <class Cell>
auto realField(Cell& c, int code) -> decltype(&c.top) {
  const auto field = mfCellArrayField(code);
  return field ? &(c.*field) : nullptr;
}

}  // namespace

double mfcellrec::*mfCellArrayField(int code) {
  switch (code) {
    case 11: return &mfcellrec::startingHead;
    case 18: return &mfcellrec::top;
    case 15: return &mfcellrec::bottom;
    case 13: return &mfcellrec::transmissivity;
    case 14:
    case 20: return &mfcellrec::horizontalConductivity;
    case 16:
    case 21: return &mfcellrec::verticalConductivity;
    case 12:
    case 22: return &mfcellrec::primaryStorage;
    case 17:
    case 23: return &mfcellrec::secondaryStorage;
    case 19: return &mfcellrec::wetDry;
    case 51: return &mfcellrec::porosity;
    default: return nullptr;
  }
}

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
