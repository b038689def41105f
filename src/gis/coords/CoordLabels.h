#pragma once
// Texts around the coordinate-system record: unit labels for the project's units, the name tables by
// index, and the split of a state-plane zone name into its name and code.
#include <string>

// Quantities of csUnitLabel.
enum CoordLabelQuantity {
  CS_LABEL_LENGTH = 0,
  CS_LABEL_AREA = 1,
  CS_LABEL_VOLUME = 2,
  CS_LABEL_VELOCITY = 3,
  CS_LABEL_DENSITY = 4,
  CS_LABEL_TEMPERATURE = 5,
  CS_LABEL_DIFFUSIVITY = 6
};

// The unit of a quantity in the project's system: metric when the project is geographic or in
// Meters, else feet-based ("m" / "ft", "kg/m^3" / "slug/ft^3", ...); empty for an unknown quantity.
std::string csUnitLabel(int quantity);

// Table entries by index; an empty text outside the table.
std::string csNad27ZoneName(int index);
std::string csNad83ZoneName(int index);
std::string csHpgnAreaName(int index);
std::string csEllipsoidLocation(int index);

// Splits the zone name at index of the kind's list (NAD 27 names for kind 9, NAD 83 names otherwise),
// "Michigan South - 2113", into "Michigan South" and 2113. False when the index is outside the list.
bool csSplitZoneName(int kind, int index, std::string& name, int& code);
