/*
 * Describes the SEEP2D page of the materials editor and registers it together with the condition
 * for showing it. The page is a table of titled groups of fields, and each field carries a
 * function that finds its number in the material it is handed. The page description therefore
 * holds no material values itself.
 */
#include "models/seep2d/ui/Seep2dMaterialPage.h"

#include "data/materials/Material.h"
#include "data/materials/MaterialRecords.h"
#include "data/materials/ui/MaterialEditsPage.h"
#include "data/materials/ui/MaterialPages.h"
#include "map/conmod/ConceptModels.h"
#include "models/seep2d/Seep2dSimulation.h"

namespace {

// Units label ids: length, length per time, one per length.
constexpr int kLength = 20000, kPerTime = 20100, kPerLength = 20300;

// The member pointer selects the number: with &seep2dmatrec::k1 the function returns the address
// of k1 inside the material's own record. A material without a SEEP2D record gives null.
MaterialEditField seep2dField(const char* label, int id, int unitsId, double seep2dmatrec::*value) {
  return {label, id, unitsId, [value](materialrec& m) { return m.seep2d ? &((*m.seep2d).*value) : nullptr; }};
}

// Angle, n-value and kro pass 0 where the other fields pass a units label id.
CMaterialPage* seep2dPage() {
  return new CMaterialEditsPage(
      1488, "SEEP2D",
      {{"Soil Coefficients",
        {seep2dField("k1:", 1874, kPerTime, &seep2dmatrec::k1), seep2dField("k2:", 1875, kPerTime, &seep2dmatrec::k2),
         seep2dField("Angle:", 1876, 0, &seep2dmatrec::angle)}},
       {"Van Genuchten saturated/unsaturated parameters",
        {seep2dField("Van Genuchten alpha:", 44, kPerLength, &seep2dmatrec::vgAlpha),
         seep2dField("Van Genuchten n-value:", 1877, 0, &seep2dmatrec::vgN)}},
       {"Saturated/Unsaturated modeling with linear front",
        {seep2dField("ho value:", 1843, kLength, &seep2dmatrec::ho), seep2dField("kro value:", 1844, 0, &seep2dmatrec::kro)}}});
}

}  // namespace

void spRegisterMaterialPage() {
  mlRegisterMaterialPage(
      {MATPAGE_SEEP2D, [] { return spSimulationExists() || fcConceptModelUses("SEEP2D"); }, seep2dPage});
}
