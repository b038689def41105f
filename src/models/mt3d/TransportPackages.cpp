/*
 * Holds the model type, the species list and the package records as function-local statics, each
 * set up on the first call of its accessor and handed out by reference, so callers share and may
 * replace one object.
 */
#include "models/mt3d/TransportPackages.h"

int& mtModelType() {
  static int type = kMt3dms;
  return type;
}

std::vector<mtspeciesrec>& mtSpeciesList() {
  static std::vector<mtspeciesrec> species;
  return species;
}

// The pointer starts null, so a caller must test it before using the record.
#define MT_PACKAGE_RECORD(type, name)     \
  std::unique_ptr<type>& name() {         \
    static std::unique_ptr<type> record;  \
    return record;                        \
  }
MT_PACKAGE_RECORD(mtssmrec, mtSourceSinkRecord)
MT_PACKAGE_RECORD(mtrctrec, mtReactionRecord)
MT_PACKAGE_RECORD(rt3drctrec, mtRt3dReactionRecord)
MT_PACKAGE_RECORD(seambiorec, mtBiodegradationRecord)
MT_PACKAGE_RECORD(seamnaplrec, mtNaplRecord)
MT_PACKAGE_RECORD(seamrdrec, mtReductiveDechlorinationRecord)
#undef MT_PACKAGE_RECORD
