/*
 * Gives the shared wizard dialog an EArcGISMappingWizard built for the coverage.
 */
#include "map/gismapping/ui/CDialogArcGISMapping.h"

#include "map/gismapping/ArcGISMappingWizard.h"

CDialogArcGISMapping::CDialogArcGISMapping(coveragerec* coverage, QWidget* parent)
    : CDlgGISMappingWizard(std::make_unique<EArcGISMappingWizard>(coverage), parent) {}
