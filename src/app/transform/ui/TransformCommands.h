#pragma once
// The Transform commands of the explorer and the object menus, and the Edit menu's Coordinate
// System... and Coordinate Transformation...

class ETreeItem;
#include <string>
#include <vector>

// Moves the objects of the items (and of the object nodes below them) to another coordinate system
// or by a translation, rotation or scaling chosen in the wizard; label names them in the dialog
// ("Yo Sucka!!!" stands for the first item's name). False when there was nothing to move, the user
// cancelled, or an object could not be converted.
bool ptConvertItemCoordinates(const std::vector<ETreeItem*>& items, const std::string& label);

// Binds 38195 (TINs), 38197 (boreholes), 38199 (solids), 38531 and 38201 (2D and 3D scatter sets),
// 38332 (any explorer selection), 38579 (Image > Transform...), 37354 (Edit > Coordinate System...),
// 37351 (Edit > Coordinate Transformation..., whose wizard it installs) and 37803 (Edit > Single Point
// Transformation...).
void ptInstallTransformCommands();
