/*
 * Maps an array code to the cell value behind it, so that reading and writing share one table.
 * Codes 10 and 50 are handled apart from it, as both rest on the cell's IBOUND.
 */
#include "models/modflow/simulation/CellArrayValues.h"

#include <cstdlib>

mfcellfield mfCellArrayField(int code) {
  switch (code) {
    case 11: return &mfcellrec::startingHead;
    case 18: return &mfcellrec::top;
    case 15: return &mfcellrec::bottom;
    case 13: return MfApartValue::Transmissivity;
    // Paired codes share one stored value, so writing 14 also changes what 20 reads.
    case 14:
    case 20: return MfApartValue::HorizontalConductivity;
    case 16:
    case 21: return MfApartValue::VerticalConductivity;
    case 12:
    case 22: return MfApartValue::PrimaryStorage;
    case 17:
    case 23: return MfApartValue::SecondaryStorage;
    case 19: return MfApartValue::WetDry;
    case 26: return MfApartValue::Eighth;
    case 51: return &mfcellrec::porosity;
    default: return {};
  }
}

double mfCellArrayValue(const mfcellrec& cell, int code) {
  if (code == 10) return cell.ibound;
  // Read only: -2 is given as 2, and setting code 50 returns false.
  if (code == 50) return std::abs(cell.ibound);
  const mfcellfield field = mfCellArrayField(code);
  return field ? field.Get(cell) : 0.0;
}

bool mfSetCellArrayValue(mfcellrec& cell, int code, double value) {
  if (code == 10) {
    // The cast cuts off the fraction: 2.9 becomes 2 and -0.5 becomes 0.
    cell.ibound = static_cast<int>(value);
    return true;
  }
  const mfcellfield field = mfCellArrayField(code);
  if (field) field.Set(cell, value);
  return static_cast<bool>(field);
}
