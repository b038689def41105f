#include "models/wash123d/ui/WashMaterialPages.h"

#include "data/materials/Material.h"
#include "data/materials/MaterialRecords.h"
#include "data/materials/ui/MaterialPages.h"
#include "data/materials/ui/MaterialSheetPage.h"
#include "models/wash123d/WashSimulation.h"

namespace {

// Units label ids: length, length per time, length squared per time, mass per volume, compressibility.
constexpr int kLength = 20000, kPerTime = 20100, kAreaPerTime = 20150, kDensity = 20350,
              kCompressibility = 20700;

MaterialSheetRow row(const char* label, double washmatrec::*field, int unitsId) {
  return {label, unitsId, [field](materialrec& m) { return m.wash ? &((*m.wash).*field) : nullptr; }};
}

CMaterialPage* flowPage() {
  return new CMaterialSheetPage(434, "WASH 3D Flow",
                                {row("Kxx:", &washmatrec::kxx, kPerTime), row("Kyy:", &washmatrec::kyy, kPerTime),
                                 row("Kzz:", &washmatrec::kzz, kPerTime), row("Kxy:", &washmatrec::kxy, kPerTime),
                                 row("Kxz:", &washmatrec::kxz, kPerTime), row("Kyz:", &washmatrec::kyz, kPerTime),
                                 row("Compressibility:", &washmatrec::compressibility, kCompressibility),
                                 row("Ponding Depth:", &washmatrec::pondingDepth, kLength),
                                 row("Minimum Pressure Head:", &washmatrec::minPressureHead, kLength)});
}

CMaterialPage* transportPage() {
  return new CMaterialSheetPage(
      435, "WASH 3D Transport",
      {row("Bulk density:", &washmatrec::bulkDensity, kDensity), row("Tortuosity:", &washmatrec::tortuosity, 0),
       row("Longitudinal dispersivity:", &washmatrec::longDispersivity, kLength),
       row("Transverse/longitudinal dispersivity ratio:", &washmatrec::transLongDispRatio, kLength),
       row("Effective porosity:", &washmatrec::effPorosity, 0)});
}

CMaterialPage* surfacePage() {
  return new CMaterialSheetPage(436, "WASH 2D/1D Flow",
                                {row("2D Manning's roughness coefficient:", &washmatrec::manning2D, 0),
                                 row("2D XX-eddy viscosity:", &washmatrec::xxEddyViscosity2D, kAreaPerTime),
                                 row("2D YY-eddy viscosity:", &washmatrec::yyEddyViscosity2D, kAreaPerTime),
                                 row("2D XY-eddy viscosity:", &washmatrec::xyEddyViscosity2D, kAreaPerTime),
                                 row("1D Manning's roughness coefficient:", &washmatrec::manning1D, 0),
                                 row("1D XX-eddy viscosity:", &washmatrec::xxEddyViscosity1D, kAreaPerTime)});
}

}  // namespace

void wsRegisterMaterialPages() {
  mlRegisterMaterialPage({MATPAGE_WASH3D_FLOW, [] { return wsSimulationExists() && wsIs3DFlowOn(); }, flowPage});
  mlRegisterMaterialPage(
      {MATPAGE_WASH3D_TRANSPORT, [] { return wsSimulationExists() && wsIs3DTransportOn(); }, transportPage});
  mlRegisterMaterialPage(
      {MATPAGE_WASH2D_FLOW, [] { return wsSimulationExists() && (wsIs2DFlowOn() || wsIs1DFlowOn()); }, surfacePage});
}
