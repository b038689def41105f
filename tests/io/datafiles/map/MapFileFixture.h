#pragma once
// The project a map-file test reads into and writes from: a folder of its own, a read of a file or a
// text, and a clean project after each case.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/io/LineReader.h"
#include "data/tree/TreeServices.h"
#include "edit/drawing/DrawingObjects.h"
#include "io/datafiles/map/MapFileReader.h"
#include "io/datafiles/map/MapFileWriter.h"
#include "map/conmod/ConModFixture.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/conmod/CoverageGuidTranslation.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "platform/RecordingUserInterface.h"

// One cell of an attribute set as text, whatever its value type; "-" when the table, row or column is
// missing.
inline std::string Cell(const ECovAtts* atts, int kind, int id, const std::string& column) {
  int type = -1;
  if (!atts || !atts->GetColumnValueType(kind, column, type)) return "-";
  std::ostringstream out;
  int i = 0;
  double d = 0.0;
  std::string text;
  if (type == ATT_INT ? atts->GetIntValue(kind, id, column, i) && (out << i)
      : type == ATT_DOUBLE ? atts->GetDoubleValue(kind, id, column, d) && (out << d)
                           : atts->GetStringValue(kind, id, column, text) && (out << text))
    return out.str();
  return "-";
}

// A cell of the first coverage.
inline std::string Cell(int kind, int id, const std::string& column) {
  return Cell(fcGetCoverageAtts(feCoverageList.head), kind, id, column);
}

// Every coverage's lists and the tables of its points, arcs and polygons, so that two reads compare in
// one assertion.
inline std::string AttributesText() {
  std::ostringstream out;
  for (const coveragerec* c = feCoverageList.head; c; c = c->next) {
    const ECovAtts* atts = fcGetCoverageAtts(c);
    if (!atts) continue;
    out << "BCS";
    for (const std::string& name : atts->GetBcTypes()) out << " [" << name << "]";
    out << "\nAREAL";
    for (const std::string& name : atts->GetArealTypes()) out << " [" << name << "]";
    out << '\n';
    for (const int kind : {FK_POINT, FK_ARC, FK_POLYGON}) {
      std::vector<int> ids;
      atts->GetTable(kind)->GetIntColumnValues(ATT_ID_COLUMN, ids);
      std::vector<std::string> columns;
      atts->GetColumnNames(kind, columns);
      for (const int id : ids) {
        out << kind << ':' << id;
        for (const std::string& column : columns) out << " [" << column << "=" << Cell(atts, kind, id, column) << "]";
        out << '\n';
      }
    }
  }
  return out.str();
}

class MapFileTest : public ConModTest {
 protected:
  void SetUp() override {
    ConModTest::SetUp();
    folder = std::filesystem::temp_directory_path() / ("mapfile-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    ResetProject();
    std::filesystem::remove_all(folder);
    ConModTest::TearDown();
  }
  void ResetProject() {
    mwFreeAllDrawingObjects();
    CoverageBuilder::FreeCoverageList();
    ptResetTree();
    fcDeleteAllCoverageAtts();
    fcClearGuidTranslations();
  }
  std::string Path(const std::string& name) const { return (folder / name).string(); }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name), std::ios::binary) << text; }
  std::string Text(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  bool Read(const std::string& name) {
    std::FILE* file = std::fopen(Path(name).c_str(), "r");
    EXPECT_NE(file, nullptr);
    if (!file) return false;
    ioSetLineNumber(file, 0);
    const bool read = feReadMapFile(file, Path(name));
    std::fclose(file);
    return read;
  }
  bool ReadText(const std::string& text) {
    Write("in.map", text);
    return Read("in.map");
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& m : ui.messages) texts.push_back(m.text);
    return texts;
  }
  // A coverage block of one arc-group test: three arcs and a group of them in the lines' order.
  static std::string GroupFile(const std::string& version) {
    std::string text = "MAP\n" + version + "BEGCOV\n";
    for (int id = 1; id <= 2; ++id) text += "NODE\nXY " + std::to_string(id) + " 0 0\nID " + std::to_string(id) + "\nEND\n";
    for (int id = 1; id <= 3; ++id) text += "ARC\nID " + std::to_string(id) + "\nNODES 1 2\nEND\n";
    return text + "ARCGROUP\nARCS 3\n3\n1\n2\nID 1\nEND\nENDCOV\n";
  }
  static std::string GroupOrder() {
    std::string order;
    for (const farcgrouplink* l = feCoverageList.head->arcGroups.head->arcLinks; l; l = l->next) order += std::to_string(l->arc->id);
    return order;
  }

  // The project saved as a map file and read back into an empty project.
  bool RoundTrip() {
    if (!feWriteMapFile(Path("round.map"))) return false;
    ResetProject();
    return Read("round.map");
  }

  RecordingUserInterface ui;
  std::filesystem::path folder;
};
