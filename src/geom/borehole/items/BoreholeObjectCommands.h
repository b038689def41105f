#pragma once
// Commands on boreholes that the explorer nodes and the Boreholes menu share: duplicating at a free
// place, exporting, and copying soil IDs to HGU IDs or back.
#include <functional>
#include <string>
#include <vector>

class ETreeItem;
struct Point3d;
struct boreholerec;

// The place of a duplicate: the borehole's bottom moved by a tenth of the view's plan diagonal d in x
// and y (10 without a view extent), at its top z; moved east by d / 10 (1 when d is 0) while a
// borehole of the list already has its top there.
Point3d bhFindDuplicateLocation(const boreholerec* borehole, double viewDiagonal, const boreholerec* head);
// The plan diagonal of the current view's visible area.
double bhViewDiagonal();
// A copy of the borehole at the free place, named with " copy", with its own sample values and a
// node under the parent; null when it could not be made.
boreholerec* bhDuplicateBorehole(boreholerec* borehole, ETreeItem* parent);
// Writes boreholes as a card file (failed, path, boreholes, subset); the card-file module lies above
// the borehole module and installs it at start-up.
using BoreholeCardWriter = std::function<void(bool&, const std::string&, const std::vector<boreholerec*>&, bool)>;
void bhSetBoreholeCardWriter(BoreholeCardWriter writer);
// Asks for a file ("Export Boreholes", tab-delimited or card file) and writes the boreholes there.
void bhExportBoreholes(const std::string& suggestedName, const std::vector<boreholerec*>& boreholes);
// Direction 0 "Soils -> HGUs" sets every HGU ID to the soil ID, 1 "HGUs -> Soils" the other way;
// the changed boreholes are redrawn and the project marked modified only when something changed.
void bhCopySoilAndHguIds(int direction);
