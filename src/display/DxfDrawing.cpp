#include "display/DxfDrawing.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <ostream>

namespace {

void group(std::ostream& out, int code, const std::string& value) {
  std::string number = std::to_string(code);
  out << std::string(number.size() < 3 ? 3 - number.size() : 0, ' ') << number << '\n' << value << '\n';
}

void section(std::ostream& out, const char* name) {
  group(out, 0, "SECTION");
  group(out, 2, name);
}

// The line-type table: the one line type the entities use.
constexpr std::pair<int, const char*> kLineTypeTable[] = {
    {0, "TABLE"}, {2, "LTYPE"},      {70, "1"}, {0, "LTYPE"}, {2, "CONTINUOUS"}, {70, "0"},
    {3, "Solid line"}, {72, "65"},   {73, "0"}, {40, "0.0"}, {0, "ENDTAB"},
};

void writeTables(std::ostream& out, const std::vector<std::string>& layers) {
  section(out, "TABLES");
  for (const auto& [code, value] : kLineTypeTable) group(out, code, value);
  group(out, 0, "TABLE");
  group(out, 2, "LAYER");
  group(out, 70, std::to_string(layers.size()));
  for (const std::string& layer : layers) {
    group(out, 0, "LAYER");
    group(out, 2, layer);
    group(out, 70, "0");
    group(out, 62, "7");
    group(out, 6, "CONTINUOUS");
  }
  group(out, 0, "ENDTAB");
  group(out, 0, "ENDSEC");
}

bool keepsCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '$';
}

}  // namespace

std::string dxFormatReal(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

std::string dxDrawing::layerName(const std::string& name) {
  std::string layer = name.empty() ? std::string("0") : name;
  std::replace_if(layer.begin(), layer.end(), [](char c) { return !keepsCharacter(c); }, '_');
  return layer;
}

const std::string& dxDrawing::addLayer(const std::string& name) {
  const std::string layer = layerName(name);
  auto found = std::find(layers_.begin(), layers_.end(), layer);
  if (found != layers_.end()) return *found;
  layers_.push_back(layer);
  return layers_.back();
}

void dxDrawing::clear() {
  layers_.clear();
  entities_.clear();
}

void dxDrawing::write(std::ostream& out) const {
  section(out, "HEADER");
  group(out, 9, "$ACADVER");
  group(out, 1, "AC1009");
  group(out, 0, "ENDSEC");
  writeTables(out, layers_);
  section(out, "ENTITIES");
  for (const dxEntity& entity : entities_) {
    group(out, 0, entity.type);
    group(out, 8, entity.layer);
    for (const auto& [code, value] : entity.groups) group(out, code, value);
  }
  group(out, 0, "ENDSEC");
  group(out, 0, "EOF");
}
