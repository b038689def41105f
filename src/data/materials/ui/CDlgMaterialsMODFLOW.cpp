/*
 * Describes the MODFLOW properties as rows of label, value accessor and units id, and leaves the
 * sheet, the loading and the storing to CMaterialSheetPage.
 */
#include "data/materials/ui/CDlgMaterialsMODFLOW.h"

#include "data/materials/Material.h"
#include "data/materials/MaterialRecords.h"

namespace {

enum { IDD_MATERIALS_MODFLOW = 1487 };
// Units label ids of the kit's blocks: length per time, one per length; 0 none.
constexpr int kPerTime = 20100, kPerLength = 20300;

// The accessor finds the record anew at each call, so one row serves whichever material is passed.
// Without a MODFLOW record it returns null, which makes the base page disable the sheet on load
// and skip the row on store.
MaterialSheetRow row(const char* label, double modflowmatrec::*field, int unitsId) {
  return {label, unitsId, [field](materialrec& m) { return m.modflow ? &((*m.modflow).*field) : nullptr; }};
}

}  // namespace

CDlgMaterialsMODFLOW::CDlgMaterialsMODFLOW()
    : CMaterialSheetPage(IDD_MATERIALS_MODFLOW, "MODFLOW",
                         {row("Horizontal k", &modflowmatrec::horizK, kPerTime),
                          row("Vertical k", &modflowmatrec::vertK, kPerTime),
                          row("Horizontal anisotropy", &modflowmatrec::horizAnisotropy, 0),
                          row("Vertical anisotropy (Kh/Kv)", &modflowmatrec::vertAnisotropy, 0),
                          row("Specific storage", &modflowmatrec::specificStorage, kPerLength),
                          row("Specific yield", &modflowmatrec::specificYield, 0),
                          row("Long. disp.", &modflowmatrec::longDispersivity, 0),
                          row("Porosity", &modflowmatrec::porosity, 0)}) {}
