/*
 * Chooses the feature-properties dialog by coverage type and runs it on the tabs that suit the
 * type. The installed callback gets the type from the coverage's attributes and passes it on;
 * false means that nothing was accepted or no dialog fits.
 */
#include "models/wash123d/ui/WashFeatureProperties.h"

#include <memory>
#include <vector>

#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/SimulatorServices.h"
#include "map/conmod/ui/FeatureProperties.h"
#include "models/wash123d/ui/CDlgFPropWS1D.h"
#include "models/wash123d/ui/CDlgFPropWS3D.h"
#include "models/wash123d/ui/CDlgFPropWSRech.h"

bool fcEditWash123dFeatureProps(coveragerec* coverage, const std::string& coverageType) {
  if (!coverage) return false;
  const std::vector<std::string> mesh = {"Points", "Nodes", "Arcs", "Polygons"};
  const std::vector<std::string> all = {"Points", "Nodes", "Arcs", "Arc Groups", "Polygons"};
  std::unique_ptr<CDlgFProp> dialog;
  // The 3D case returns on its own because an accepted edit must also delete the flow observation
  // files; a cancelled one leaves them.
  if (coverageType == "3D") {
    CDlgFPropWS3D subsurface(coverage);
    if (!fcRunFeatureProperties(subsurface, mesh)) return false;
    fcDeleteFlowObservationFiles();
    return true;
  }
  if (coverageType == "2D") dialog = std::make_unique<CDlgFPropWS2D>(coverage);
  if (coverageType == "1D") dialog = std::make_unique<CDlgFPropWS1D>(coverage);
  if (coverageType == "Rainfall" || coverageType == "ET") dialog = std::make_unique<CDlgFPropWSRech>(coverage);
  // An unknown type leaves dialog null and gives false. "Arc Groups" is offered for 1D, Rainfall
  // and ET, but not for 2D.
  return dialog && fcRunFeatureProperties(*dialog, coverageType == "2D" ? mesh : all);
}

void wsInstallFeatureProperties() {
  fcSetModelAttributeTable("WASH123D", [](coveragerec* coverage) {
    ECovAtts* atts = fcGetCoverageAtts(coverage);
    if (!atts) return false;
    std::string type;
    atts->GetCoverageType(type);
    return fcEditWash123dFeatureProps(coverage, type);
  });
}
