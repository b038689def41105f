/*
 * Puts the borehole names into a dialog's list box in list order, so an item's position is also
 * the position of its borehole in the list.
 */
#include "geom/borehole/HoleNamesList.h"

#include <string>
#include <vector>

#include "geom/borehole/Borehole.h"
#include "wingui/legacy/BoundValues.h"
#include "wingui/legacy/ControlItems.h"

void bhSetUpHoleNamesWindow(int dialog, int control, int* selection) {
  std::vector<std::string> names;
  for (const boreholerec* b = bhGetBoreholeList(); b; b = b->next) names.push_back(b->name.substr(0, 254));
  if (names.empty()) return;
  wnBindIndex(dialog, control, selection);
  wnSetListBoxItems(dialog, control, names);
}
