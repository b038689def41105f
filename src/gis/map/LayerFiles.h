#pragma once
// Layer files (".lyr"): the program's own text file of one layer of the GIS map, a card a line:
// "source" the data file, "layer" the class within it, "kind" feature, raster or cad, "name",
// "visible", "selectable", "transparency". Written when a project is saved, read back when it is
// opened or when a layer file is added as data.
#include <memory>
#include <string>

class aoLayer;

struct aoLayerFileRecord {
  std::string source, layer, kind, name;
  bool visible = true, selectable = true;
  int transparency = 0;
};

// Reads the text of a layer file; false when the first line is not the layer file's or a card does not read.
bool aoParseLayerFile(const std::string& text, aoLayerFileRecord& record);
std::string aoFormatLayerFile(const aoLayerFileRecord& record);
// The record of the layer, its source named relative to folder (the layer file's), so that the
// folder moves with its data; false for a layer that a file cannot name (a TIN without a source).
bool aoLayerFileRecordOf(const aoLayer& layer, const std::string& folder, aoLayerFileRecord& record);
// Writes the record's file; false (errno set) when the disk refused it.
bool aoWriteLayerFileRecord(const std::string& path, const aoLayerFileRecord& record);
bool aoWriteLayerFile(const std::string& path, const aoLayer& layer);
// The layer the file names, with its settings; null when the file or its source cannot be read. A
// relative source is found from the layer file's folder.
std::shared_ptr<aoLayer> aoReadLayerFile(const std::string& path);
