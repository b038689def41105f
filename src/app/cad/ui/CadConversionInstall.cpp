/*
 * Hooks the CAD conversions into the program through a callback that fills a TIN request's points
 * and name, and a routed feature-object command.
 */
#include "app/cad/ui/CadConversionInstall.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "display/CadData.h"
#include "io/datafiles/cad/ui/CadLayerConversion.h"

namespace {

constexpr int kCadToFeatureObjects = 38586;

}  // namespace

void dxInstallCadConversionCommands() {
  dxSetLayerPointsForTinRequest(
      [](std::vector<Point3d>& points, std::string& tinName) { return dxCADToTIN(points, tinName, true); });
  cmSetCommandHandler(kCadToFeatureObjects, [] { dxCADToFeatureObjects(true); });
  // Passes the function, not its result, so each query sees the current CAD state.
  cmSetEnableRule(kCadToFeatureObjects, dxHaveCADData);
}
