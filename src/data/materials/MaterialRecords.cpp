/*
 * Creates, resets and copies the property records of the four simulator families. The mlNew
 * functions share newRecord and differ in the material member, the routine name and the init and
 * copy functions they hand it. Since the template's record is the preferred source, changing the
 * template changes what later materials start with, but not the records already made.
 */
#include "data/materials/MaterialRecords.h"

#include <new>

#include "base/Messages.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialTemplate.h"

namespace {
// A copy of the template's record when it has one, else the built-in defaults.
template <class Record, class Init, class Copy>
void newRecord(std::unique_ptr<Record>& slot, std::unique_ptr<Record> materialrec::*member, const char* routine,
               Init init, Copy copy) {
  try {
    // Null while there is no template, as when the template itself is being constructed; the
    // built-in defaults apply then.
    const materialrec* templateMaterial = mlTemplateMaterialIfBuilt();
    const Record* source = templateMaterial ? (templateMaterial->*member).get() : nullptr;
    // Filled before the slot lets go, so that the template's own slot can be renewed too.
    auto record = std::make_unique<Record>();
    if (source)
      copy(*source, *record);
    else
      init(*record);
    // The previous record is destroyed here, so raw pointers taken from the slot earlier become
    // invalid.
    slot = std::move(record);
  } catch (const std::bad_alloc&) {
    // The old record goes too, so code that reads a slot has to allow for null.
    slot.reset();
    utOutOfMemory(routine);
  }
}
}  // namespace

// The member initialisers of the records are the built-in defaults.
void mlInitModflowMatRec(modflowmatrec& record) { record = modflowmatrec{}; }
void mlInitFemwaterMatRec(femwatermatrec& record) { record = femwatermatrec{}; }
void mlInitWASHMatRec(washmatrec& record) { record = washmatrec{}; }
seep2dmatrec& mlInitSeep2DMatRec(seep2dmatrec& record) { return record = seep2dmatrec{}; }

void mlCopyModflowMatRec(const modflowmatrec& source, modflowmatrec& destination) { destination = source; }
// Curve ids are copied as plain numbers, so both records then refer to the same XY series.
void mlCopyFemwaterMatRec(const femwatermatrec& source, femwatermatrec& destination) { destination = source; }
void mlCopyWASHMatRec(const washmatrec& source, washmatrec& destination) { destination = source; }
// Returns the source, unlike mlInitSeep2DMatRec, which returns the record it filled; newRecord
// ignores both results.
const seep2dmatrec& mlCopySeep2DMatRec(const seep2dmatrec& source, seep2dmatrec& destination) {
  destination = source;
  return source;
}

void mlNewModflowMatRec(std::unique_ptr<modflowmatrec>& slot) {
  newRecord(slot, &materialrec::modflow, "mlNewModflowMatRec", mlInitModflowMatRec, mlCopyModflowMatRec);
}

void mlNewFemwaterMatRec(std::unique_ptr<femwatermatrec>& slot) {
  newRecord(slot, &materialrec::femwater, "mlNewFemwaterMatRec", mlInitFemwaterMatRec, mlCopyFemwaterMatRec);
}

void mlNewSeep2DMatRec(std::unique_ptr<seep2dmatrec>& slot) {
  newRecord(slot, &materialrec::seep2d, "mlNewSeep2DMatRec", mlInitSeep2DMatRec, mlCopySeep2DMatRec);
}

void mlNewWASHMatRec(std::unique_ptr<washmatrec>& slot) {
  newRecord(slot, &materialrec::wash, "mlNewWASHMatRec", mlInitWASHMatRec, mlCopyWASHMatRec);
}
