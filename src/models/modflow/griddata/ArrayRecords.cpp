/*
 * Fills, copies and frees array records: a kind, a constant, a print code and optional values.
 * mfAssignArrayRec builds on mfCopyArrayRec, which by itself leaves the target's old values in
 * place when the source has none.
 */
#include "models/modflow/griddata/ArrayRecords.h"

#include <new>

#include "base/Messages.h"
#include "models/modflow/griddata/ModflowDefaults.h"

void mfInitArrayRec(arrayrec& rec) { rec = arrayrec{}; }

void mfInitConstantArrayRec(arrayrec& rec, int dataType) {
  const mfdefaults& d = mfDefaults();
  rec.kind = kArrayConstant;
  rec.value = 1.0;
  rec.printCode = dataType == kIntegerArray ? d.integerPrintCode : d.floatPrintCode;
  rec.values.clear();
}

bool mfInitializeArrayControl(std::vector<arrayrec>& records, int n, int dataType) {
  try {
    // Built aside and moved in last, so a failed allocation leaves the caller's records as they
    // were; a negative n counts as 0.
    std::vector<arrayrec> made(static_cast<size_t>(n > 0 ? n : 0));
    for (arrayrec& rec : made) mfInitConstantArrayRec(rec, dataType);
    records = std::move(made);
    return true;
  } catch (const std::bad_alloc&) {
    utOutOfMemory("mfInitializeArrayControl");
    return false;
  }
}

// The values pass to a temporary that dies here, so their storage goes too.
void mfFreeArrayRecValues(arrayrec& rec) { mfmatrix().swap(rec.values); }

int mfCopyArrayRec(arrayrec& target, const arrayrec& source) {
  target.kind = source.kind;
  target.value = source.value;
  target.printCode = source.printCode;
  if (!source.hasValues()) return 0;
  try {
    target.values = source.values;
  } catch (const std::bad_alloc&) {
    // A copy cut short would leave the target the values it held before, or part of the source's.
    mfFreeArrayRecValues(target);
    return 0;
  }
  return static_cast<int>(target.values.size());
}

void mfAssignArrayRec(arrayrec& target, const arrayrec& source) {
  // Needed because the copy returns early for such a source.
  if (!source.hasValues()) mfFreeArrayRecValues(target);
  mfCopyArrayRec(target, source);
}
