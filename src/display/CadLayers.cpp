/*
 * Lists and edits the layer table of the one CAD drawing, writing straight into the DXF group
 * values of its records. Layers are addressed by position, and a removal shifts the positions
 * after it, so loops that remove work from the highest position down. After an edit the cached
 * extents, and the strokes where records may have changed, are marked for remaking.
 */
#include "display/CadLayers.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "display/CadData.h"
#include "display/CadDrawing.h"
#include "display/DxfStrokes.h"

namespace {

std::vector<dxRecord*> layerRecords() {
  ECADData* data = dxGetCADDataObject();
  return data ? data->drawing.tableRecords("LAYER") : std::vector<dxRecord*>{};
}

std::string nameOf(const dxRecord& layer) {
  const std::string* name = dxGroupValue(layer.groups, 2);
  return name ? *name : std::string();
}

bool isLayerZero(const dxRecord& layer) { return nameOf(layer) == "0"; }

// DXF leaves group 67 out for model space, so a missing group counts as model space and only "1"
// is paper space.
bool isModelSpace(const dxEntity& entity) {
  const std::string* space = dxGroupValue(entity.groups, 67);
  return !space || *space != "1";
}

// The strokes are marked too because they point to layer records, which a rename or removal may
// affect.
void layersChanged() {
  if (ECADData* data = dxGetCADDataObject()) data->extentsDirty = data->strokesDirty = true;
  dxRequestCADRegen();
}

}  // namespace

int dxGetNumCADLayers() { return static_cast<int>(layerRecords().size()); }

int dxGetCADLayerNames(std::vector<std::string>& names) {
  names.clear();
  for (const dxRecord* layer : layerRecords()) names.push_back(nameOf(*layer));
  return static_cast<int>(names.size());
}

int dxGetCADLayerVisibility(std::vector<unsigned char>& flags) {
  flags.clear();
  for (const dxRecord* layer : layerRecords()) flags.push_back(dxLayerIsOn(*layer) && !dxLayerIsFrozen(*layer) ? 1 : 0);
  return static_cast<int>(flags.size());
}

void dxSetCADLayerVisibility(const std::vector<unsigned char>& flags) {
  ECADData* data = dxGetCADDataObject();
  if (!data) return;
  // The strokes stay valid here: the records remain in place and their visibility is asked at each
  // draw. Only the box depends on which layers are frozen.
  data->extentsDirty = true;
  const std::vector<dxRecord*> layers = layerRecords();
  if (flags.size() != layers.size()) return;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const bool shown = flags[i] != 0;
    const int color = dxLayerColor(*layers[i]);
    // Group 62 holds the colour, and its sign says whether the layer is on: with colour 3, hiding
    // writes -3 and showing writes 3.
    dxSetGroupValue(layers[i]->groups, 62, std::to_string(shown ? color : -color));
    const std::string* flagText = dxGroupValue(layers[i]->groups, 70);
    const int bits = flagText ? std::atoi(flagText->c_str()) : 0;
    // Only bit 1, frozen, is changed and the other flags are kept: 4 becomes 5 when hidden and 4
    // again when shown.
    dxSetGroupValue(layers[i]->groups, 70, std::to_string(shown ? bits & ~1 : bits | 1));
  }
  dxRequestCADRegen();
}

bool dxRenameCADLayer(int index, const std::string& name) {
  const std::vector<dxRecord*> layers = layerRecords();
  if (index < 0 || index >= static_cast<int>(layers.size()) || isLayerZero(*layers[static_cast<std::size_t>(index)]))
    return false;
  std::string cleaned = name;
  std::replace(cleaned.begin(), cleaned.end(), ' ', '_');
  // The CAD data cannot be null here, since without it the layer list is empty and the index test
  // has already failed.
  dxGetCADDataObject()->drawing.renameLayer(index, cleaned);
  layersChanged();
  return true;
}

void dxPurgeUnusedCADLayers() {
  ECADData* data = dxGetCADDataObject();
  if (!data) return;
  std::set<std::string> used;
  // Names are compared in upper case, so an entity on "road" keeps the layer "Road". Entities in
  // paper space do not count as use.
  for (const dxEntity& entity : data->drawing.entities())
    if (isModelSpace(entity)) used.insert(dxUpper(entity.layer));
  const std::vector<dxRecord*> layers = layerRecords();
  // Going down keeps i equal to the position in the table, because a removal moves only the
  // records after it.
  for (int i = static_cast<int>(layers.size()) - 1; i >= 0; --i) {
    const dxRecord& layer = *layers[static_cast<std::size_t>(i)];
    if (!isLayerZero(layer) && !used.count(dxUpper(nameOf(layer)))) data->drawing.removeTableRecord("LAYER", i);
  }
  layersChanged();
}

bool dxDeleteCADLayer(int index) {
  const std::vector<dxRecord*> layers = layerRecords();
  if (index < 0 || index >= static_cast<int>(layers.size()) || isLayerZero(*layers[static_cast<std::size_t>(index)]))
    return false;
  const std::string name = dxUpper(nameOf(*layers[static_cast<std::size_t>(index)]));
  std::vector<dxEntity>& entities = dxGetCADDataObject()->drawing.entities();
  const auto before = entities.size();
  // A heavy polyline's vertices and end marker go with it.
  bool inDeleted = false;
  // Depends on the order of the entities: vertices and end markers follow their polyline and take
  // its answer, whatever layer they name themselves. Any other entity sets the answer anew.
  std::erase_if(entities, [&](const dxEntity& e) {
    if (e.type == "VERTEX" || e.type == "SEQEND") return inDeleted;
    inDeleted = isModelSpace(e) && dxUpper(e.layer) == name;
    return inDeleted;
  });
  if (entities.size() == before) return false;
  const bool removed = dxGetCADDataObject()->drawing.removeTableRecord("LAYER", index);
  layersChanged();
  return removed;
}

void dxDeleteCADLayers(const std::vector<int>& indices) {
  ECADData* data = dxGetCADDataObject();
  if (!data) return;
  std::vector<int> sorted = indices;
  // Highest first and without repeats, so each position still names the layer the caller meant:
  // {2, 5, 2} is removed as 5, then 2. A repeated 2 would take the layer that had moved into its
  // place.
  std::sort(sorted.rbegin(), sorted.rend());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  const std::vector<dxRecord*> layers = layerRecords();
  for (int index : sorted)
    if (index >= 0 && index < static_cast<int>(layers.size()) && !isLayerZero(*layers[static_cast<std::size_t>(index)]))
      data->drawing.removeTableRecord("LAYER", index);
  layersChanged();
}

// Gives -1 when no layer has the name and 0 when exactly one has. Upper and lower case differ
// here, unlike in purging and deleting.
int dxCountDuplicateCADLayerName(const std::string& name) {
  int count = 0;
  for (const dxRecord* layer : layerRecords()) count += nameOf(*layer) == name;
  return count - 1;
}
