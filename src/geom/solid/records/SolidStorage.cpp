/*
 * Frees a solid's in-memory triangles, writing them out first under fresh GUID names when needed.
 */
#include "geom/solid/records/SolidStorage.h"

#include "base/io/TempFolder.h"
#include "base/text/GuidText.h"
#include "core/prefs/Preferences.h"
#include "geom/solid/records/Solid.h"

void soPageOutSolidTriList(solidrec* solid, bool force) {
  if (!solid || !solid->triangles.InMemory()) return;
  trilistref& ref = solid->triangles;
  if (force || !ref.FileName().empty()) {
    ref.DropList();
    return;
  }
  // StoreToGroup records this place, so a later GetList can reload the triangles.
  const std::string file = ioGetTempFolder() + utGuidToText(newGuid());
  if (ref.StoreToGroup(file, utGuidToText(newGuid()), GetCompressionFactor())) ref.DropList();
}
