/*
 * Installs the attribute layer first, then the refinement source.
 */
#include "map/conmod/ConceptModelCommands.h"

#include "map/conmod/AttributeLayer.h"
#include "map/conmod/RefineSource.h"

void fcInstallConceptualModels() {
  fcInstallAttributeLayer();
  fcInstallRefineSource();
}
