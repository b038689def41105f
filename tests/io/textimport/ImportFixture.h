/*
 * Gives import tests a coverage to import into, a temporary text file to read and short ways to
 * look at the result. A test makes its coverage active, adds attribute columns if it needs them,
 * writes the file and then asks for the mapping, which takes its line count from the text last
 * written. After the import, the remaining helpers read messages, points and attribute values
 * back. Tear-down undoes the active coverage and the file before the base class cleans up.
 */
#pragma once
// A simulator coverage made active, a text file written for each import, and the mapping of its
// comma-separated columns with a heading line.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "SimulatorCoverage.h"
#include "data/attributes/AttColumn.h"
#include "io/textimport/ImportMapping.h"
#include "map/features/CoverageList.h"
#include "platform/RecordingUserInterface.h"

class MapImportTest : public SimulatorCoverageTest {
 protected:
  void ActiveCoverage(const std::string& simulator, std::set<std::string> bcs, std::set<std::string> obs = {}) {
    MakeCoverage(simulator);
    Choose(std::move(bcs), {}, std::move(obs));
    feSetActiveCoverage(coverage, false);
  }
  // The coverage stops being the active one before the base class tears down. The path is empty
  // when a test wrote no file, and then there is nothing to delete.
  void TearDown() override {
    feSetActiveCoverage(nullptr, false);
    if (!path_.empty()) std::filesystem::remove(path_);
    SimulatorCoverageTest::TearDown();
  }
  // The text's first line is the heading.
  const std::string& Write(const std::string& text) {
    // The process id keeps test programs running side by side from sharing a file. Within one test
    // the name stays the same, so a second call replaces the first text.
    path_ = (std::filesystem::temp_directory_path() / ("zelt-map-import-" + std::to_string(::getpid()) + ".csv"))
                .string();
    std::ofstream(path_, std::ios::binary) << text;
    // Newlines are counted, not lines of text: "id,x\n1,5\n" gives 2, and without the last newline
    // it would give 1.
    lines_ = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return path_;
  }
  // Call Write first, since the line count comes from there and is 0 until then. The types are
  // given in the order of the file's columns.
  ETextImportMapping Mapping(const std::string& kind, const std::vector<std::string>& types) const {
    ETextImportMapping mapping;
    mapping.m_kind = kind;
    for (const std::string& type : types) mapping.m_columns.push_back({type});
    mapping.m_parseOptions.m_delimiters = TI_COMMA;
    mapping.m_parseOptions.m_startRow = 1;
    mapping.m_parseOptions.m_headingRow = 1;
    mapping.m_parseOptions.m_lineCount = lines_;
    return mapping;
  }
  void AddColumn(int kind, const std::string& name, int type) {
    atts->GetTable(kind)->AddColumn(EAttColumn({name, type, ATT_EDIT_NONE, 0}));
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> all;
    for (const auto& m : ui.messages) all.push_back(m.text);
    return all;
  }
  // The free points' ids, oldest first.
  std::vector<int> PointIds() const {
    std::vector<int> all;
    for (const fpointrec* p = coverage->points.head; p; p = p->next) all.push_back(p->info->id);
    // Ids are returned in ascending order whatever the order of the linked list: 7, 3, 5 becomes
    // 3, 5, 7.
    std::sort(all.begin(), all.end());
    return all;
  }
  // Gives null when no free point has the id, so test the result before using it.
  const fpointrec* PointOf(int id) const {
    for (const fpointrec* p = coverage->points.head; p; p = p->next)
      if (p->info->id == id) return p;
    return nullptr;
  }
  std::string Text(int kind, int id, const std::string& column) const {
    std::string value;
    atts->GetStringValue(kind, id, column, value);
    return value;
  }
  double Real(int kind, int id, const std::string& column) const {
    // The -1 remains if the lookup writes nothing, which tells a missing value from a stored 0.
    double value = -1;
    atts->GetDoubleValue(kind, id, column, value);
    return value;
  }
  int Int(int kind, int id, const std::string& column) const {
    int value = -1;
    atts->GetIntValue(kind, id, column, value);
    return value;
  }

  RecordingUserInterface ui;
  std::string path_;
  int lines_ = 0;
};
