#pragma once
// The MODFLOW records of the 3D grid's cells, kept by the MODFLOW model in one array by cell id (the
// grid cells carry none). A cell may hold no record; 2D and unnumbered cells never do. The records
// follow the grid's edits through the MODFLOW model's grid edit observer; the grid reads and makes
// them through the access installed here.
#include <vector>

#include "geom/mesh/ElementRecords.h"

// Gives the grid its access to the records; installed with the grid edit observer and by every
// record made.
void mfInstallCellRecordAccess();
// The cell's record; null for a null, 2D or unnumbered cell, or a cell without one. A record stays
// where it is until a record is made for a higher id or the records are renumbered.
mfcellrec* mfCellRecord(const gridcellrec* cell);
// Gives the cell a new record with the initial values in place of any it had; null for a null, 2D
// or unnumbered cell. Throws std::bad_alloc when the array cannot grow.
mfcellrec* mfNewCellRecord(const gridcellrec* cell);
// Makes room for the records of cell ids up to count at once, so that making them moves none.
void mfReserveCellRecords(int count);
// The cell's record goes.
void mfDeleteCellRecord(const gridcellrec* cell);
// Every record goes.
void mfClearCellRecords();
// The cells got new ids: oldIds[newId - 1] is the record's old id - 1, or -1 for a new cell, which
// starts without one.
void mfRenumberCellRecords(const std::vector<int>& oldIds);
// A copy of the source cell's record, with its values kept apart, in place of any the cell had;
// nothing when the source has none or the cell cannot hold one. Throws std::bad_alloc as
// mfNewCellRecord.
void mfCopyCellRecord(const gridcellrec* source, const gridcellrec* cell);

// The flow properties, which most simulations give whole layers alike, are kept apart, each as runs
// of equal values by cell id (CellValueRuns.h), and are read and set here. The record is one the
// store handed out, never a copy. The leakance of the BCF lies in the vertical conductivity, its
// specific storage and yield in the primary and secondary storage.
enum class MfApartValue {
  Transmissivity,
  HorizontalConductivity,
  VerticalConductivity,
  PrimaryStorage,
  SecondaryStorage,
  Eighth,
  WetDry,
  Count
};
double mfCellApartValue(const mfcellrec& record, MfApartValue value);
// Throws std::bad_alloc when the cells' own values cannot be had.
void mfSetCellApartValue(mfcellrec& record, MfApartValue value, double to);

inline double mfCellTransmissivity(const mfcellrec& r) { return mfCellApartValue(r, MfApartValue::Transmissivity); }
inline double mfCellHorizontalConductivity(const mfcellrec& r) {
  return mfCellApartValue(r, MfApartValue::HorizontalConductivity);
}
inline double mfCellVerticalConductivity(const mfcellrec& r) {
  return mfCellApartValue(r, MfApartValue::VerticalConductivity);
}
inline double mfCellPrimaryStorage(const mfcellrec& r) { return mfCellApartValue(r, MfApartValue::PrimaryStorage); }
inline double mfCellSecondaryStorage(const mfcellrec& r) { return mfCellApartValue(r, MfApartValue::SecondaryStorage); }
inline double mfCellEighth(const mfcellrec& r) { return mfCellApartValue(r, MfApartValue::Eighth); }
inline double mfCellWetDry(const mfcellrec& r) { return mfCellApartValue(r, MfApartValue::WetDry); }
inline void mfSetCellTransmissivity(mfcellrec& r, double v) { mfSetCellApartValue(r, MfApartValue::Transmissivity, v); }
inline void mfSetCellHorizontalConductivity(mfcellrec& r, double v) {
  mfSetCellApartValue(r, MfApartValue::HorizontalConductivity, v);
}
inline void mfSetCellVerticalConductivity(mfcellrec& r, double v) {
  mfSetCellApartValue(r, MfApartValue::VerticalConductivity, v);
}
inline void mfSetCellPrimaryStorage(mfcellrec& r, double v) { mfSetCellApartValue(r, MfApartValue::PrimaryStorage, v); }
inline void mfSetCellSecondaryStorage(mfcellrec& r, double v) {
  mfSetCellApartValue(r, MfApartValue::SecondaryStorage, v);
}
inline void mfSetCellEighth(mfcellrec& r, double v) { mfSetCellApartValue(r, MfApartValue::Eighth, v); }
inline void mfSetCellWetDry(mfcellrec& r, double v) { mfSetCellApartValue(r, MfApartValue::WetDry, v); }

// A real value of a record, a field of its own or one kept apart: what the loops over a property's
// cells, its checks and its columns name.
class mfcellfield {
 public:
  constexpr mfcellfield() = default;
  constexpr mfcellfield(double mfcellrec::*field) : field_(field) {}
  constexpr mfcellfield(MfApartValue apart) : apart_(apart) {}

  explicit operator bool() const { return field_ || apart_ != MfApartValue::Count; }
  double Get(const mfcellrec& record) const { return field_ ? record.*field_ : mfCellApartValue(record, apart_); }
  void Set(mfcellrec& record, double value) const {
    if (field_)
      record.*field_ = value;
    else
      mfSetCellApartValue(record, apart_, value);
  }

 private:
  double mfcellrec::*field_ = nullptr;
  MfApartValue apart_ = MfApartValue::Count;
};
