#pragma once
// The feature properties command of the map: the dialog of the coverage's model over the feature
// types that model offers.
#include <functional>
#include <string>

#include <vector>

class CDlgFProp;
class coveragerec;

// The attribute table that a simulator's interface brings for its coverages (true on OK, the
// tables stored); the program installs it at start-up. Coverages of other models open the
// generic dialog.
void fcSetModelAttributeTable(const std::string& model, std::function<bool(coveragerec* coverage)> show);

// Runs a feature-properties dialog over the kinds as the command does: kinds added, selection
// collected; on OK the tables stored and the map marked for drawing. True on OK.
bool fcRunFeatureProperties(CDlgFProp& dialog, const std::vector<std::string>& kinds);

// The dialog of the coverage's model (the generic one for a model without its own); nothing without
// the coverage or its attribute set; on OK the tables are stored and the map is drawn anew. True on OK.
bool fcDoFeaturePropertiesDialog(coveragerec* coverage);
// The explorer's Attribute Table... on one coverage: its feature properties, the map drawn anew on OK.
void fcAttributeTable(coveragerec* coverage);
