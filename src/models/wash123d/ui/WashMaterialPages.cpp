/*
 * Builds the WASH123D pages of the materials editor and decides when each is shown. The pages hold
 * no values of their own: they get accessors that lead from a material to the fields of its wash
 * record, so one page serves whichever material is handed to it. wsRegisterMaterialPages pairs
 * each page's factory with a visibility test that combines the simulation's switches with those of
 * the conceptual models.
 */
#include "models/wash123d/ui/WashMaterialPages.h"

#include "data/materials/Material.h"
#include "data/materials/MaterialRecords.h"
#include "data/materials/ui/MaterialEditsPage.h"
#include "data/materials/ui/MaterialPages.h"
#include "data/materials/ui/MaterialSheetPage.h"
#include "data/materials/ui/UnsatFlowPage.h"
#include "map/conmod/ConceptModels.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/wash123d/WashSimulation.h"
#include "plots/series/TimeSeriesCurve.h"

namespace {

// Units label ids: length, length squared per time, mass per volume.
constexpr int kLength = 20000, kAreaPerTime = 20150, kDensity = 20350;

// The member pointer picks the field, and the accessor gives its address inside the material's own
// record, or null for a material without a wash record.
MaterialSheetRow row(const char* label, double washmatrec::*field, int unitsId) {
  return {label, unitsId, [field](materialrec& m) { return m.wash ? &((*m.wash).*field) : nullptr; }};
}

CMaterialPage* flowPage() {
  UnsatFlowModel model;
  // False tells the page that the material has no wash record. Otherwise v receives pointers into
  // the record, not copies.
  model.values = [](materialrec& m, UnsatFlowValues& v) {
    if (!m.wash) return false;
    washmatrec& w = *m.wash;
    // The list is filled by position, so its order must match the members of UnsatFlowValues;
    // swapping two of the doubles would still compile and show the wrong values.
    v = {&w.kxx, &w.kxy, &w.kxz, &w.kyy, &w.kyz, &w.kzz, &w.compressibility, &w.pondingDepth, &w.minPressureHead,
         {&w.moistureCurve, &w.relCondCurve, &w.waterCapCurve}};
    return true;
  };
  model.surfaceHeads = true;
  // The same transient-flow test as FEMWATER's page: WASH123D has no switch of its own for it.
  model.compressibilityInUse = [] { return fwRecord().steadyTransient != 0; };
  model.generatedCurveList = XY_NO_LIST;
  return new CUnsatFlowPage(434, "WASH 3D Flow", std::move(model));
}

CMaterialPage* transportPage() {
  return new CMaterialSheetPage(
      435, "WASH 3D Transport",
      {row("Bulk density:", &washmatrec::bulkDensity, kDensity), row("Tortuosity:", &washmatrec::tortuosity, 0),
       row("Longitudinal dispersivity:", &washmatrec::longDispersivity, kLength),
       row("Transverse/longitudinal dispersivity ratio:", &washmatrec::transLongDispRatio, kLength),
       row("Effective porosity:", &washmatrec::effPorosity, 0)});
}

// Like row, but with a control id for each edit, which must differ between the fields of the page.
MaterialEditField washEdit(const char* label, int id, double washmatrec::*field, int unitsId) {
  return {label, id, unitsId, [field](materialrec& m) { return m.wash ? &((*m.wash).*field) : nullptr; }};
}

CMaterialPage* surfacePage() {
  return new CMaterialEditsPage(
      436, "WASH 2D/1D Flow",
      {{"2D Flow",
        {washEdit("Manning's roughness coefficient:", 2634, &washmatrec::manning2D, 0),
         washEdit("XX-eddy viscosity:", 2635, &washmatrec::xxEddyViscosity2D, kAreaPerTime),
         washEdit("YY-edy viscosity:", 2636, &washmatrec::yyEddyViscosity2D, kAreaPerTime),
         washEdit("XY-eddy viscosity:", 2637, &washmatrec::xyEddyViscosity2D, kAreaPerTime)}},
       {"1D Flow",
        {washEdit("Manning's roughness coefficient:", 2638, &washmatrec::manning1D, 0),
         washEdit("XX-eddy viscosity:", 2639, &washmatrec::xxEddyViscosity1D, kAreaPerTime)}}});
}

// A WASH123D simulation's switch, or a WASH123D conceptual model's of the same name.
bool washInProject() { return wsSimulationExists() || fcConceptModelUses("WASH123D"); }
// The existence test comes first, so the simulation's switches are asked only when there is one; a
// conceptual model's switch can turn the domain on without it.
bool flow3D() { return (wsSimulationExists() && wsIs3DFlowOn()) || fcConceptModelUses("3DFLOW"); }
bool transport3D() { return (wsSimulationExists() && wsIs3DTransportOn()) || fcConceptModelUses("3DTRANS"); }
bool flow2DOr1D() {
  return (wsSimulationExists() && (wsIs2DFlowOn() || wsIs1DFlowOn())) || fcConceptModelUses("2DFLOW") ||
         fcConceptModelUses("1DFLOW");
}

}  // namespace

// Each page needs washInProject as well as its domain. With a simulation that has only 3D flow on
// and no conceptual model, the 3D flow and 3D transport pages appear; with only 1D flow on, just
// the 2D/1D page does.
void wsRegisterMaterialPages() {
  mlRegisterMaterialPage({MATPAGE_WASH3D_FLOW, [] { return washInProject() && flow3D(); }, flowPage});
  // Transport properties are shown for 3D flow alone too, not only when transport is on.
  mlRegisterMaterialPage(
      {MATPAGE_WASH3D_TRANSPORT, [] { return washInProject() && (flow3D() || transport3D()); }, transportPage});
  mlRegisterMaterialPage({MATPAGE_WASH2D_FLOW, [] { return washInProject() && flow2DOr1D(); }, surfacePage});
}
