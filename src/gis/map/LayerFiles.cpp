/*
 * Turns a layer into a small text record and back. Writing goes from layer to record to text to
 * file, with the source made relative to the file's folder. Reading parses the text, resolves and
 * opens the source, builds a raster or feature layer and then applies the stored settings. The
 * formatter and the parser share the first line and the card names, so a change to one needs the
 * same change in the other.
 */
#include "gis/map/LayerFiles.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/io/FinishWriting.h"
#include "base/io/RelativePaths.h"
#include "base/text/PathParts.h"
#include "gis/map/DataSets.h"
#include "gis/map/FeatureClass.h"
#include "gis/map/FeatureLayer.h"
#include "gis/map/GdalSource.h"
#include "gis/map/RasterLayer.h"

namespace {

constexpr const char* kFirstLine = "ZELT Layer File 1";

// Accepts just 0 and 1; on any other value the flag is left untouched.
bool readFlag(const std::string& value, bool& flag) {
  if (value != "0" && value != "1") return false;
  flag = value == "1";
  return true;
}

const char* kindName(const aoLayer& layer) {
  switch (layer.Kind()) {
    case aoLayerKind::Feature:
      return "feature";
    case aoLayerKind::Raster:
      return "raster";
    case aoLayerKind::Cad:
      return "cad";
    case aoLayerKind::Tin:
      return "tin";
  }
  return "";
}

}  // namespace

bool aoParseLayerFile(const std::string& text, aoLayerFileRecord& record) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line)) return false;
  // getline leaves the carriage return of a CRLF line end in place, and the comparison below would
  // fail on it.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line != kFirstLine) return false;
  // Cards are collected in a local, so a file refused halfway leaves the caller's record as it
  // was. Settings whose card is absent keep their defaults, such as visible true and transparency
  // 0.
  aoLayerFileRecord read;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    // Only the first blank splits the line, so "name Main roads" gives the key "name" and the
    // value "Main roads". A line without a blank is a key with an empty value.
    const std::size_t blank = line.find(' ');
    const std::string key = line.substr(0, blank);
    const std::string value = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    if (key == "source") {
      read.source = value;
    } else if (key == "layer") {
      read.layer = value;
    } else if (key == "kind") {
      read.kind = value;
    } else if (key == "name") {
      read.name = value;
    } else if (key == "visible") {
      if (!readFlag(value, read.visible)) return false;
    } else if (key == "selectable") {
      if (!readFlag(value, read.selectable)) return false;
    } else if (key == "transparency") {
      int percent = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
      // The whole value must read as a number from 0 to 100: 50 passes, while 50%, 101 and an
      // empty value refuse the file.
      if (error != std::errc() || end != value.data() + value.size() || percent < 0 || percent > 100) return false;
      read.transparency = percent;
    } else {
      // An unknown card refuses the whole file, so a card added to the formatter needs its branch
      // here too.
      return false;
    }
  }
  if (read.source.empty() || (read.kind != "feature" && read.kind != "raster" && read.kind != "cad")) return false;
  record = read;
  return true;
}

std::string aoFormatLayerFile(const aoLayerFileRecord& record) {
  std::ostringstream out;
  out << kFirstLine << "\nsource " << record.source << "\nlayer " << record.layer << "\nkind " << record.kind
      << "\nname " << record.name << "\nvisible " << (record.visible ? 1 : 0) << "\nselectable "
      << (record.selectable ? 1 : 0) << "\ntransparency " << record.transparency << "\n";
  return out.str();
}

bool aoLayerFileRecordOf(const aoLayer& layer, const std::string& folder, aoLayerFileRecord& record) {
  if (layer.GetSource().empty()) return false;
  // The values follow the field order of aoLayerFileRecord; swapping two of its strings would
  // still compile but mix up the cards.
  record = {layer.GetSource(), layer.GetSourceClass(), kindName(layer),        layer.GetName(),
            layer.IsVisible(), layer.IsSelectable(),   layer.GetTransparency()};
  ioMakeRelativePath(folder, record.source);
  return true;
}

bool aoWriteLayerFileRecord(const std::string& path, const aoLayerFileRecord& record) {
  const std::string text = aoFormatLayerFile(record);
  // Binary mode keeps the line ends as formatted on Windows too.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  std::fwrite(text.data(), 1, text.size(), file);
  return ioCloseWrittenFile(file);
}

bool aoWriteLayerFile(const std::string& path, const aoLayer& layer) {
  aoLayerFileRecord record;
  // A layer without a source fails before the file is opened, so an existing file at the path is
  // not emptied.
  return aoLayerFileRecordOf(layer, ouGetFilePath(path), record) && aoWriteLayerFileRecord(path, record);
}

std::shared_ptr<aoLayer> aoReadLayerFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream text;
  text << in.rdbuf();
  aoLayerFileRecord record;
  if (!aoParseLayerFile(text.str(), record)) return nullptr;
  // A source that is no file beside the layer file (a data source name, a full path) stays as it is.
  std::string beside = record.source;
  ioMakeFullPath(ouGetFilePath(path), beside);
  std::error_code ignored;
  // The error code overload answers false on failure instead of throwing, and the source then
  // stays as the file gives it.
  if (std::filesystem::exists(beside, ignored)) record.source = beside;
  std::shared_ptr<aoGdalSource> source = aoGdalSource::Open(record.source);
  if (!source) return nullptr;
  std::shared_ptr<aoLayer> layer;
  if (record.kind == "raster") {
    if (!source->HasRaster()) return nullptr;
    layer = std::make_shared<aoRasterLayer>(source);
  } else {
    // Feature and cad records are both read through a feature class; the kind decides only which
    // layer kind is passed on.
    std::shared_ptr<aoFeatureClass> featureClass = aoFindFeatureClass(source, record.layer);
    if (!featureClass) return nullptr;
    layer =
        std::make_shared<aoFeatureLayer>(featureClass, record.kind == "cad" ? aoLayerKind::Cad : aoLayerKind::Feature);
  }
  layer->SetName(record.name);
  layer->SetVisible(record.visible);
  layer->SetSelectable(record.selectable);
  layer->SetTransparency(record.transparency);
  // This setting has no card in the file: it follows from the type of the layer.
  layer->SetShowsSelection(layer->IsFeatureLayer());
  return layer;
}
