#pragma once
// A CAD drawing held as DXF entities on named layers, written as an AutoCAD R12 (AC1009) DXF file:
// a header naming the version, the line-type and layer tables, and the entities in recorded order.
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

// One entity: its DXF type ("LINE", "TEXT", ...) and its group codes after the layer, in file order.
struct dxEntity {
  std::string type;
  std::string layer;
  std::vector<std::pair<int, std::string>> groups;
};

class dxDrawing {
 public:
  // Layer names keep the letters, digits, '_', '-' and '$' of the name; other characters become '_'.
  static std::string layerName(const std::string& name);
  // Adds the layer (once) and returns its DXF name.
  const std::string& addLayer(const std::string& name);
  void addEntity(dxEntity entity) { entities_.push_back(std::move(entity)); }

  const std::vector<std::string>& layers() const { return layers_; }
  const std::vector<dxEntity>& entities() const { return entities_; }
  bool empty() const { return layers_.empty() && entities_.empty(); }
  void clear();

  // The whole file; numbers in the "C" locale's form whatever the program's locale.
  void write(std::ostream& out) const;

 private:
  std::vector<std::string> layers_;
  std::vector<dxEntity> entities_;
};

// A DXF real in its shortest exact form.
std::string dxFormatReal(double value);
