/*
 * Joins a table picked by the user to a feature layer, asking for one key field on each side. The
 * table is put among the map's tables before the questions and taken out again when one of them is
 * cancelled. The layer receives its join as the last step, once the join has been built. The
 * second entry point first asks for a layer and then runs the same path.
 */
#include "gis/map/JoinTable.h"

#include <string>
#include <vector>

#include "data/tree/Questions.h"
#include "gis/map/DataSets.h"
#include "gis/map/FeatureClass.h"
#include "gis/map/FeatureLayer.h"
#include "gis/map/GdalSource.h"
#include "gis/map/GisMap.h"
#include "gis/map/MapLayerItems.h"
#include "gis/map/MapWindows.h"
#include "gis/map/TableJoin.h"
#include "platform/MessageBoxes.h"

namespace {

constexpr const char* kShapeField = "Shape";

// The fields a join may be based on: all but the one named exactly "Shape".
std::vector<std::string> joinFieldNames(const std::vector<aoTableField>& fields) {
  std::vector<std::string> names;
  for (const aoTableField& field : fields)
    if (field.name != kShapeField) names.push_back(field.name);
  return names;
}

bool askField(const char* prompt, const std::vector<std::string>& names, std::string& chosen) {
  int index = 0;
  // Having no names to offer counts as a cancel, so the combo box is never opened empty.
  if (names.empty() || !utAskComboBox("Join", prompt, names, &index)) return false;
  if (index < 0 || index >= static_cast<int>(names.size())) return false;
  chosen = names[static_cast<std::size_t>(index)];
  return true;
}

}  // namespace

HRESULT aoJoinTableToLayer(aoLayerRef* ref) {
  aoMap* map = aoGetGisMap();
  if (!ref || !ref->layer || !map) {
    ouBeep();
    return E_FAIL;
  }
  aoFeatureLayer* layer = aoAsFeatureLayer(ref->layer.get());
  if (!layer || !layer->GetFeatureClass()) return E_NOINTERFACE;
  std::string path, dataSet;
  const auto& browse = aoGetMapWindows().browseTable;
  // A missing browse callback or a cancelled choice ends here, before the map or the layer has
  // changed.
  if (!browse || !browse(path, dataSet)) return S_OK;
  const std::shared_ptr<aoGdalSource> source = aoGdalSource::Open(path);
  if (!source) return E_FAIL;
  const std::shared_ptr<aoFeatureClass> table = aoFindFeatureClass(source, dataSet);
  if (!table) return E_FAIL;
  if (!table->IsTable()) return S_OK;
  map->AddTable(table);

  // The key is asked of the layer's own fields: fields of an earlier join are not keys of it.
  const std::vector<aoTableField> display = layer->GetDisplayFields();
  const std::vector<aoTableField> own = layer->GetFeatureClass()->GetTableFields();
  std::string layerField, tableField;
  if (!askField("Choose a field in the layer to base join on", joinFieldNames(display), layerField) ||
      !askField("Choose a field in the table to base join on", joinFieldNames(table->GetTableFields()), tableField)) {
    map->RemoveTable(table.get());
    return S_FALSE;
  }
  // Display names and the class's own names are matched by position: choosing the display field at
  // index 2 yields own[2].name, which is the name passed to the join. A display field past the end
  // of own has no counterpart here and keeps its display name.
  for (std::size_t i = 0; i < own.size() && i < display.size(); ++i)
    if (display[i].name == layerField) layerField = own[i].name;
  std::unique_ptr<aoTableJoin> join = aoTableJoin::Make(*layer->GetFeatureClass(), layerField, table, tableField);
  if (!join) return E_FAIL;
  layer->SetJoin(std::move(join));
  return S_OK;
}

HRESULT aoJoinTableToChosenLayer() {
  aoMap* map = aoGetGisMap();
  if (!map) {
    ouBeep();
    return E_FAIL;
  }
  if (map->GetLayerCount() == 0) return S_OK;
  std::vector<std::string> names;
  for (int i = 0; i < map->GetLayerCount(); ++i) names.push_back(map->GetLayer(i)->GetName());
  int index = 0;
  const auto& choose = aoGetMapWindows().chooseLayer;
  if (!choose || !choose(names, index)) return S_OK;
  // An index out of range gives a null layer, which the call below answers with a beep and E_FAIL.
  aoLayerRef ref{map->GetLayer(index)};
  return aoJoinTableToLayer(&ref);
}
