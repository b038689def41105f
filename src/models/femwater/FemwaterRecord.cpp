/*
 * Holds the one record, built on the first call and returned by reference, so callers share their
 * changes.
 */
#include "models/femwater/FemwaterRecord.h"

femwaterrec& fwRecord() {
  static femwaterrec record;
  return record;
}
