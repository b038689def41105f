/*
 * Gives the shared wizard dialog an EGenericGISMappingWizard built for the coverage.
 */
#include "map/gismapping/ui/CDlgGenericGISMapping.h"

#include "map/gismapping/GenericGISMappingWizard.h"

CDlgGenericGISMapping::CDlgGenericGISMapping(coveragerec* coverage, QWidget* parent)
    : CDlgGISMappingWizard(std::make_unique<EGenericGISMappingWizard>(coverage), parent) {}
