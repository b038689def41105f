/*
 * Collects the species and their names, shows the names in a list on the UI thread, and stores the
 * id of the species at the selected row.
 */
#include "models/utchem/ui/UtchemSpeciesPicker.h"

#include "models/utchem/UtchemSimulation.h"
#include "models/utchem/UtchemSpecies.h"
#include "wingui/legacy/GetData.h"
#include "wingui/legacy/ui/DlgSelectFromList.h"
#include "wingui/os/GuiThreadCall.h"

bool chSelectSpecies(chspeciesref& chosen) {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  std::vector<chspeciesrec*> list;
  SelectFromListRecord record;
  record.caption = "Select Material";
  chCollectSpecies(*sim, list, nullptr, &record.names, false, nullptr);
  // The list's own run marks the project modified on OK.
  if (ouCallInGuiThread([&record] { return gnSelectFromList(record) ? 1 : 0; }) == 0) return false;
  // The row indexes list, so names and list must run in step; a row outside the list counts as no
  // choice.
  if (record.selected < 0 || record.selected >= static_cast<int>(list.size())) return false;
  chosen.species = list[record.selected]->id;
  return true;
}
