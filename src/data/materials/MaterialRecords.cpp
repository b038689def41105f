#include "data/materials/MaterialRecords.h"

#include <new>

#include "base/Messages.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialTemplate.h"

namespace {
// A copy of the template's record when it has one, else the built-in defaults.
template <class Record>
void newRecord(std::unique_ptr<Record>& slot, std::unique_ptr<Record> materialrec::*member, const char* routine) {
  try {
    const materialrec* templateMaterial = mlTemplateMaterialIfBuilt();
    const Record* source = templateMaterial ? (templateMaterial->*member).get() : nullptr;
    // Copied before the slot lets go, so that the template's own slot can be renewed too.
    slot = source ? std::make_unique<Record>(*source) : std::make_unique<Record>();
  } catch (const std::bad_alloc&) {
    slot.reset();
    utOutOfMemory(routine);
  }
}
}  // namespace

void mlNewModflowMatRec(std::unique_ptr<modflowmatrec>& slot) {
  newRecord(slot, &materialrec::modflow, "mlNewModflowMatRec");
}

void mlNewFemwaterMatRec(std::unique_ptr<femwatermatrec>& slot) {
  newRecord(slot, &materialrec::femwater, "mlNewFemwaterMatRec");
}

void mlNewSeep2DMatRec(std::unique_ptr<seep2dmatrec>& slot) {
  newRecord(slot, &materialrec::seep2d, "mlNewSeep2DMatRec");
}

void mlNewWASHMatRec(std::unique_ptr<washmatrec>& slot) { newRecord(slot, &materialrec::wash, "mlNewWASHMatRec"); }
