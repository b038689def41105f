#pragma once
// A CAD drawing held as the DXF file's own records: the header variables, the tables, the blocks and
// the sections the program does not use are kept as read and written back unchanged; the entities
// (model and paper space) and the layer table are what the program reads and edits. Drawings made
// here (Convert to CAD) start empty and are written as AutoCAD Release 14 (AC1014).
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

using dxGroups = std::vector<std::pair<int, std::string>>;

// One entity: its DXF type ("LINE", "TEXT", ...), its layer, and its group codes in file order. An
// entity read from a file keeps all its groups (its layer and handle among them); a recorded one
// holds those after the layer, and the writer puts the layer first.
struct dxEntity {
  std::string type;
  std::string layer;
  dxGroups groups;
  std::string handle;
};

// A record that starts with group 0: a table head, a table entry, a block, an object.
struct dxRecord {
  std::string type;
  dxGroups groups;
};

// A section in file order. HEADER holds one record of type "" with all its variables; ENTITIES
// holds no records (the drawing's entity list stands in its place).
struct dxSection {
  std::string name;
  std::vector<dxRecord> records;
};

// The value of the first group of the code, or null.
const std::string* dxGroupValue(const dxGroups& groups, int code);
// Replaces the first group of the code, or appends one.
void dxSetGroupValue(dxGroups& groups, int code, const std::string& value);

class dxDrawing {
 public:
  static constexpr const char* kRelease14 = "AC1014";

  // Layer names keep the letters, digits, '_', '-' and '$' of the name; other characters become '_'.
  static std::string layerName(const std::string& name);
  // Adds the layer (once; names compare without case) and returns its DXF name.
  const std::string& addLayer(const std::string& name);
  void addEntity(dxEntity entity);

  // The layer names in table order.
  std::vector<std::string> layers() const;
  const std::vector<dxEntity>& entities() const { return entities_; }
  std::vector<dxEntity>& entities() { return entities_; }
  bool empty() const { return layerCount() == 0 && entities_.empty(); }
  void clear();

  // The reader's way in: sections in file order (an ENTITIES section marks where the entities go).
  std::vector<dxSection>& sections() { return sections_; }
  const std::vector<dxSection>& sections() const { return sections_; }
  // The next handle continues after the largest one of the file and its $HANDSEED.
  void noteHandles();

  // "$ACADVER"; empty when the drawing names none.
  std::string version() const;
  void setVersion(const std::string& version);
  // A header variable ("$PDMODE") and its value group; null when absent.
  const std::pair<int, std::string>* headerVariable(const std::string& name) const;
  void setHeaderVariable(const std::string& name, int code, const std::string& value);

  // The records of a table ("LAYER", "LTYPE") in order; empty when the table is missing.
  std::vector<dxRecord*> tableRecords(const std::string& table);
  std::vector<const dxRecord*> tableRecords(const std::string& table) const;
  // Adds a record to the table (made when missing) with a new handle and the owner and subclass
  // groups the table's form asks for, followed by the fields; returns it.
  dxRecord& addTableRecord(const std::string& table, const dxGroups& fields);
  // Removes entry index of the table; false when there is none.
  bool removeTableRecord(const std::string& table, int index);
  std::string newHandle();

  int layerCount() const { return static_cast<int>(tableRecords("LAYER").size()); }
  // The records of the named block (names compare without case) from its BLOCK to its ENDBLK; empty
  // when the drawing lacks it.
  std::vector<const dxRecord*> blockRecords(const std::string& name) const;
  // Renames a layer in its table entry and on every entity and block entity that names it.
  void renameLayer(int index, const std::string& name);

  // The whole file; a version overrides the drawing's own (empty: its own, or AC1014 when it has none).
  void write(std::ostream& out, const std::string& version = {}) const;

 private:
  dxSection* section(const std::string& name);
  const dxSection* section(const std::string& name) const;
  // The named section, made in its usual place among the others when missing.
  dxSection& ensureSection(const std::string& name);
  dxRecord& header();

  std::vector<dxSection> sections_;
  std::vector<dxEntity> entities_;
  unsigned long long nextHandle_ = 1;
};

// A DXF real in its shortest exact form.
std::string dxFormatReal(double value);
// Upper-case copy for the comparisons DXF makes without case.
std::string dxUpper(const std::string& text);
