/*
 * Describes the FEMWATER flow and transport pages to the materials editor. Each page reaches a
 * material's values through functions that return pointers into its FEMWATER record, or report
 * that it has none, so the pages hold no copy of their own. fwRegisterMaterialPages hands over the
 * condition for showing the pages and the functions that build them.
 */
#include "models/femwater/ui/FemwaterMaterialPages.h"

#include "data/materials/Material.h"
#include "data/materials/MaterialRecords.h"
#include "data/materials/ui/MaterialPages.h"
#include "data/materials/ui/MaterialSheetPage.h"
#include "data/materials/ui/UnsatFlowPage.h"
#include "map/conmod/ConceptModels.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterSimulation.h"

namespace {

// Units label ids: length, length squared per time, mass per volume.
constexpr int kLength = 20000, kAreaPerTime = 20150, kDensity = 20350;

bool femwaterInProject() { return fwSimulationExists() || fcConceptModelUses("FEMWATER"); }

CMaterialPage* flowPage() {
  UnsatFlowModel model;
  model.values = [](materialrec& m, UnsatFlowValues& v) {
    // A material without a FEMWATER record reports false and leaves v untouched.
    if (!m.femwater) return false;
    femwatermatrec& f = *m.femwater;
    // The order must match the members of UnsatFlowValues: six conductivities, the
    // compressibility, two entries FEMWATER does not fill, then the three curves. The pointers
    // hold only as long as the material keeps this record.
    v = {&f.kxx, &f.kxy, &f.kxz, &f.kyy, &f.kyz, &f.kzz, &f.compressibility, nullptr, nullptr,
         {&f.moistureCurve, &f.relCondCurve, &f.waterCapCurve}};
    return true;
  };
  model.surfaceHeads = false;
  // The compressibility matters only to a transient flow run (the first value of the OP2 card).
  model.compressibilityInUse = [] { return fwRecord().steadyTransient != 0; };
  return new CUnsatFlowPage(1485, "FEMWATER Flow", std::move(model));
}

MaterialSheetRow row(const char* label, double femwatermatrec::*field, int unitsId) {
  // The member pointer is captured by value, so one function serves every row: for
  // &femwatermatrec::tortuosity it returns the address of that material's tortuosity, or null when
  // the material has no FEMWATER record.
  return {label, unitsId, [field](materialrec& m) { return m.femwater ? &((*m.femwater).*field) : nullptr; }};
}

CMaterialPage* transportPage() {
  return new CMaterialSheetPage(
      1486, "FEMWATER Transport",
      {row("Bulk density:", &femwatermatrec::bulkDensity, kDensity), row("Tortuosity:", &femwatermatrec::tortuosity, 0),
       row("Longitudinal dispersivity:", &femwatermatrec::longDispersivity, kLength),
       row("Lateral dispersivity:", &femwatermatrec::latDispersivity, kLength),
       row("Molecular diffusion coefficient:", &femwatermatrec::molecularDiffusion, kAreaPerTime),
       row("Decay constant:", &femwatermatrec::decayConstant, 0),
       row("Distribution coefficient:", &femwatermatrec::distributionCoeff, 0),
       row("Frnd N or Lang SMAX:", &femwatermatrec::freundlichOrLangmuir, 0),
       row("Rate constant dissolved:", &femwatermatrec::rateDissolved, 0),
       row("Rate constant adsorbed:", &femwatermatrec::rateAdsorbed, 0),
       row("Effective porosity ratio:", &femwatermatrec::effPorosityRatio, 0)});
}

}  // namespace

void fwRegisterMaterialPages() {
  // flowPage and transportPage are passed as functions and not called here, so no page widget is
  // created at registration.
  mlRegisterMaterialPage({MATPAGE_FEMWATER_FLOW, femwaterInProject, flowPage});
  mlRegisterMaterialPage({MATPAGE_FEMWATER_TRANSPORT, femwaterInProject, transportPage});
}
