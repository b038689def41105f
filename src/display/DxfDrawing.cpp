/*
 * Holds a drawing as lists of code and value groups and writes them out as DXF text. Lookups and
 * edits go through section() and ensureSection(); a table is the stretch of records from its TABLE
 * head to the next ENDTAB. addTableRecord takes its handle from a counter that noteHandles sets
 * from the groups present, so after filling sections() and entities() run noteHandles before
 * adding records. write follows the order of the sections and puts the entity list where ENTITIES
 * stands. Adding or removing sections or records can invalidate pointers and references obtained
 * earlier.
 */
#include "display/DxfDrawing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <ostream>

namespace {

constexpr std::array<const char*, 6> kSectionOrder{"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"};

// The code is padded on the left to three columns: 0 becomes "  0", 62 becomes " 62" and 100 stays
// as it is.
void group(std::ostream& out, int code, const std::string& value) {
  std::string number = std::to_string(code);
  out << std::string(number.size() < 3 ? 3 - number.size() : 0, ' ') << number << '\n' << value << '\n';
}

void writeGroups(std::ostream& out, const dxGroups& groups) {
  for (const auto& [code, value] : groups) group(out, code, value);
}

// The cast matters because std::isalnum is undefined for a negative char, which bytes above 127
// can be.
bool keepsCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '$';
}

bool sameName(const std::string& a, const std::string& b) { return dxUpper(a) == dxUpper(b); }

int sectionRank(const std::string& name) {
  // A name outside the list ranks 6, one past the last entry, and so sorts behind OBJECTS.
  const auto at = std::find_if(kSectionOrder.begin(), kSectionOrder.end(), [&](const char* n) { return name == n; });
  return static_cast<int>(at - kSectionOrder.begin());
}

const char* subclassOf(const std::string& table) {
  return table == "LAYER" ? "AcDbLayerTableRecord" : table == "LTYPE" ? "AcDbLinetypeTableRecord" : nullptr;
}

// Reading stops at the first character that is no hex digit; text without leading digits, or too
// large for 64 bits, gives 0.
unsigned long long hexValue(const std::string& text) {
  unsigned long long value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return value;
}

std::string hexText(unsigned long long value) {
  // A 64-bit value needs 16 hex digits at most. to_chars writes them in lower case, hence the
  // upper-casing.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
  return dxUpper(std::string(buffer, result.ptr));
}

// Index of the table's head among the section's records, or -1.
int tableHead(const std::vector<dxRecord>& records, const std::string& table) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string* name = dxGroupValue(records[i].groups, 2);
    if (records[i].type == "TABLE" && name && sameName(*name, table)) return static_cast<int>(i);
  }
  return -1;
}

// Index of the ENDTAB after the head (or the end of the section).
std::size_t tableEnd(const std::vector<dxRecord>& records, int head) {
  std::size_t i = static_cast<std::size_t>(head) + 1;
  while (i < records.size() && records[i].type != "ENDTAB") ++i;
  return i;
}

void replaceLayerName(dxGroups& groups, const std::string& from, const std::string& to) {
  for (auto& [code, value] : groups)
    if (code == 8 && sameName(value, from)) value = to;
}

}  // namespace

const std::string* dxGroupValue(const dxGroups& groups, int code) {
  for (const auto& [c, value] : groups)
    if (c == code) return &value;
  return nullptr;
}

void dxSetGroupValue(dxGroups& groups, int code, const std::string& value) {
  for (auto& [c, v] : groups)
    if (c == code) {
      v = value;
      return;
    }
  groups.emplace_back(code, value);
}

// 5 comes out as "5" and gets ".0" so that it reads as a real; 0.25 and 1e+20 already show a point
// or an exponent and stay.
std::string dxFormatReal(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

std::string dxUpper(const std::string& text) {
  std::string upper = text;
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return upper;
}

std::string dxDrawing::layerName(const std::string& name) {
  std::string layer = name.empty() ? std::string("0") : name;
  // The test runs byte by byte: "Wall 1/A" becomes "Wall_1_A".
  std::replace_if(layer.begin(), layer.end(), [](char c) { return !keepsCharacter(c); }, '_');
  return layer;
}

const std::string& dxDrawing::addLayer(const std::string& name) {
  const std::string layer = layerName(name);
  for (const dxRecord* record : tableRecords("LAYER")) {
    const std::string* existing = dxGroupValue(record->groups, 2);
    // The spelling already in the table wins: with "Walls" present, asking for "WALLS" returns
    // "Walls" and adds nothing.
    if (existing && sameName(*existing, layer)) return *existing;
  }
  const dxRecord& added = addTableRecord("LAYER", {{2, layer}, {70, "0"}, {62, "7"}, {6, "CONTINUOUS"}});
  return *dxGroupValue(added.groups, 2);
}

void dxDrawing::addEntity(dxEntity entity) {
  // Gives the entities their place among the sections; without it write would put them after the
  // last section, behind OBJECTS.
  ensureSection("ENTITIES");
  entities_.push_back(std::move(entity));
}

std::vector<std::string> dxDrawing::layers() const {
  std::vector<std::string> names;
  for (const dxRecord* record : tableRecords("LAYER")) {
    const std::string* name = dxGroupValue(record->groups, 2);
    // A nameless record still takes a slot, so positions here match the index that renameLayer and
    // removeTableRecord expect.
    names.push_back(name ? *name : std::string());
  }
  return names;
}

void dxDrawing::clear() {
  sections_.clear();
  entities_.clear();
  nextHandle_ = 1;
}

void dxDrawing::noteHandles() {
  unsigned long long largest = 0;
  const auto note = [&](const dxGroups& groups) {
    // Only groups are scanned, not dxEntity::handle. The header's groups count too, so a $HANDSEED
    // of 2F held in group 5 makes the next handle at least 30 (hex).
    for (const auto& [code, value] : groups)
      if (code == 5 || code == 105) largest = std::max(largest, hexValue(value));
  };
  for (const dxSection& s : sections_)
    for (const dxRecord& record : s.records) note(record.groups);
  for (const dxEntity& entity : entities_) note(entity.groups);
  if (const auto* seed = headerVariable("$HANDSEED")) largest = std::max(largest, hexValue(seed->second) - 1);
  nextHandle_ = largest + 1;
}

std::string dxDrawing::version() const {
  const auto* variable = headerVariable("$ACADVER");
  return variable ? variable->second : std::string();
}

void dxDrawing::setVersion(const std::string& version) { setHeaderVariable("$ACADVER", 1, version); }

const std::pair<int, std::string>* dxDrawing::headerVariable(const std::string& name) const {
  const dxSection* s = section("HEADER");
  if (!s || s->records.empty()) return nullptr;
  const dxGroups& groups = s->records.front().groups;
  // The header is a flat run of group 9 names, each followed by its values. Only the first value
  // group is returned, and the bound i + 1 keeps a name at the very end from being read past.
  for (std::size_t i = 0; i + 1 < groups.size(); ++i)
    if (groups[i].first == 9 && groups[i].second == name) return &groups[i + 1];
  return nullptr;
}

void dxDrawing::setHeaderVariable(const std::string& name, int code, const std::string& value) {
  dxGroups& groups = header().groups;
  for (std::size_t i = 0; i + 1 < groups.size(); ++i)
    if (groups[i].first == 9 && groups[i].second == name) {
      // Replaces just the one group behind the name; further groups of a variable with several
      // values stay.
      groups[i + 1] = {code, value};
      return;
    }
  groups.emplace_back(9, name);
  groups.emplace_back(code, value);
}

std::vector<dxRecord*> dxDrawing::tableRecords(const std::string& table) {
  std::vector<dxRecord*> records;
  dxSection* tables = section("TABLES");
  const int head = tables ? tableHead(tables->records, table) : -1;
  if (head < 0) return records;
  const std::size_t end = tableEnd(tables->records, head);
  for (std::size_t i = static_cast<std::size_t>(head) + 1; i < end; ++i) records.push_back(&tables->records[i]);
  return records;
}

std::vector<const dxRecord*> dxDrawing::tableRecords(const std::string& table) const {
  std::vector<const dxRecord*> records;
  // The cast only shares the search with the other overload, which changes nothing in the drawing.
  for (dxRecord* record : const_cast<dxDrawing*>(this)->tableRecords(table)) records.push_back(record);
  return records;
}

dxRecord& dxDrawing::addTableRecord(const std::string& table, const dxGroups& fields) {
  std::vector<dxRecord>& records = ensureSection("TABLES").records;
  int head = tableHead(records, table);
  if (head < 0) {
    records.push_back({"TABLE", {{2, table}, {70, "0"}}});
    records.push_back({"ENDTAB", {}});
    // Points at the TABLE record just added, the last but one. Its head has no group 100, so
    // entries of a table made here get no owner or subclass groups.
    head = static_cast<int>(records.size()) - 2;
  }
  const dxGroups& headGroups = records[static_cast<std::size_t>(head)].groups;
  // newHandle may update $HANDSEED, but only when the header already has it. No section is
  // inserted, so the records reference stays valid.
  dxRecord record{table, {{5, newHandle()}}};
  // Drawings of Release 13 and later name each entry's owner and subclasses.
  if (dxGroupValue(headGroups, 100)) {
    if (const std::string* owner = dxGroupValue(headGroups, 5)) record.groups.emplace_back(330, *owner);
    record.groups.emplace_back(100, "AcDbSymbolTableRecord");
    if (const char* subclass = subclassOf(table)) record.groups.emplace_back(100, subclass);
  }
  record.groups.insert(record.groups.end(), fields.begin(), fields.end());
  const std::size_t end = tableEnd(records, head);
  records.insert(records.begin() + static_cast<std::ptrdiff_t>(end), std::move(record));
  // The insert may have moved the records, so the head is looked up again by index. With the head
  // at 4 and ENDTAB at 7 there were two entries; the new one goes to 7 and the count becomes 7 - 4
  // = 3.
  dxSetGroupValue(records[static_cast<std::size_t>(head)].groups, 70, std::to_string(end - head));
  return records[end];
}

bool dxDrawing::removeTableRecord(const std::string& table, int index) {
  dxSection* tables = section("TABLES");
  const int head = tables ? tableHead(tables->records, table) : -1;
  if (head < 0 || index < 0) return false;
  const std::size_t end = tableEnd(tables->records, head);
  const std::size_t at = static_cast<std::size_t>(head) + 1 + static_cast<std::size_t>(index);
  // Stops an index past the last entry from erasing ENDTAB or a record of the next table.
  if (at >= end) return false;
  tables->records.erase(tables->records.begin() + static_cast<std::ptrdiff_t>(at));
  // end dates from before the erase: with the head at 4 and ENDTAB at 7, two entries become 7 - 4
  // - 2 = 1.
  dxSetGroupValue(tables->records[static_cast<std::size_t>(head)].groups, 70, std::to_string(end - head - 2));
  return true;
}

std::string dxDrawing::newHandle() {
  const std::string handle = hexText(nextHandle_++);
  // The seed is stored after the increment, so it names the next free handle, not the one just
  // given out.
  if (headerVariable("$HANDSEED")) setHeaderVariable("$HANDSEED", 5, hexText(nextHandle_));
  return handle;
}

std::vector<const dxRecord*> dxDrawing::blockRecords(const std::string& name) const {
  std::vector<const dxRecord*> records;
  const dxSection* blocks = section("BLOCKS");
  if (!blocks) return records;
  bool inside = false;
  for (const dxRecord& record : blocks->records) {
    if (record.type == "BLOCK") {
      const std::string* blockName = dxGroupValue(record.groups, 2);
      // Recomputed at each BLOCK, so a block that lacks its ENDBLK ends where the next one begins.
      inside = blockName && sameName(*blockName, name);
    }
    if (!inside) continue;
    records.push_back(&record);
    if (record.type == "ENDBLK") break;
  }
  return records;
}

void dxDrawing::renameLayer(int index, const std::string& name) {
  const std::vector<dxRecord*> records = tableRecords("LAYER");
  if (index < 0 || index >= static_cast<int>(records.size())) return;
  const std::string* current = dxGroupValue(records[static_cast<std::size_t>(index)]->groups, 2);
  // A copy is needed: current points into the group that the next statement overwrites, and the
  // old name is still compared below.
  const std::string old = current ? *current : std::string();
  dxSetGroupValue(records[static_cast<std::size_t>(index)]->groups, 2, name);
  for (dxEntity& entity : entities_) {
    if (!sameName(entity.layer, old)) continue;
    entity.layer = name;
    // An entity read from a file names its layer in group 8 as well, and write prefers that group
    // to entity.layer, so both must change.
    replaceLayerName(entity.groups, old, name);
  }
  if (dxSection* blocks = section("BLOCKS"))
    for (dxRecord& record : blocks->records) replaceLayerName(record.groups, old, name);
}

void dxDrawing::write(std::ostream& out, const std::string& version) const {
  std::string written = version.empty() ? this->version() : version;
  if (written.empty()) written = kRelease14;
  const auto writeEntities = [&] {
    group(out, 0, "SECTION");
    group(out, 2, "ENTITIES");
    for (const dxEntity& entity : entities_) {
      group(out, 0, entity.type);
      if (!dxGroupValue(entity.groups, 8)) group(out, 8, entity.layer);
      writeGroups(out, entity.groups);
    }
    group(out, 0, "ENDSEC");
  };
  // The method is const, so the header is made in a copy. setVersion creates that section, which
  // ends the recursion after one step.
  if (!section("HEADER")) {
    dxDrawing copy = *this;
    copy.setVersion(written);
    copy.write(out, written);
    return;
  }
  bool entitiesWritten = false;
  for (const dxSection& s : sections_) {
    if (s.name == "ENTITIES") {
      writeEntities();
      entitiesWritten = true;
      continue;
    }
    group(out, 0, "SECTION");
    group(out, 2, s.name);
    if (s.name == "HEADER") {
      // The conditional yields a temporary copy, kept alive by the reference it is bound to.
      const dxGroups& groups = s.records.empty() ? dxGroups{} : s.records.front().groups;
      bool named = false;
      for (std::size_t i = 0; i < groups.size(); ++i) {
        // The version is swapped in while writing, so the drawing keeps its own value.
        const bool isVersion = i > 0 && groups[i - 1].first == 9 && groups[i - 1].second == "$ACADVER";
        named = named || isVersion;
        group(out, groups[i].first, isVersion ? written : groups[i].second);
      }
      if (!named) {
        group(out, 9, "$ACADVER");
        group(out, 1, written);
      }
    } else {
      for (const dxRecord& record : s.records) {
        group(out, 0, record.type);
        writeGroups(out, record.groups);
      }
    }
    group(out, 0, "ENDSEC");
  }
  // Covers a drawing whose sections were filled without an ENTITIES mark.
  if (!entitiesWritten) writeEntities();
  group(out, 0, "EOF");
}

dxSection* dxDrawing::section(const std::string& name) {
  for (dxSection& s : sections_)
    if (s.name == name) return &s;
  return nullptr;
}

const dxSection* dxDrawing::section(const std::string& name) const {
  return const_cast<dxDrawing*>(this)->section(name);
}

dxSection& dxDrawing::ensureSection(const std::string& name) {
  if (dxSection* existing = section(name)) return *existing;
  const int rank = sectionRank(name);
  // Goes before the first section of higher rank: TABLES (2) added to HEADER (0) and ENTITIES (4)
  // lands between them.
  auto at = std::find_if(sections_.begin(), sections_.end(), [&](const dxSection& s) { return sectionRank(s.name) > rank; });
  return *sections_.insert(at, dxSection{name, {}});
}

dxRecord& dxDrawing::header() {
  dxSection& s = ensureSection("HEADER");
  if (s.records.empty()) s.records.push_back({"", {}});
  return s.records.front();
}
