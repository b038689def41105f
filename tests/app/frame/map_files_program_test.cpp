// Map files in the running program: File > Open of a map file shows its coverages, drawing objects and
// grid frame; saved as a map file, after File > New and File > Open of that file, the project holds the
// same again.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <fstream>
#include <sstream>

#include "RunningProgramFixture.h"
#include "data/tree/TreeLookups.h"
#include "edit/drawing/DrawingObjects.h"
#include "geom/grid/GridFrameItem.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "platform/process/FakeProgram.h"

namespace {

constexpr int kFileOpen = 37447, kFileSaveAs = 37451, kFileNew = 37445;

const char* const kMap =
    "MAP\nVERSION 5\nBEGCOV\nACTCOV\nCOVNAME \"river\"\nCOVELEV 2\nFCOVID 4\nNODE\nXY 0 0 0\nID 1\nEND\nNODE\nXY 10 0 0\n"
    "ID 2\nEND\nARC\nID 1\nNODES 1 2\nARCVERTICES 1\n5 3 0\nEND\nENDCOV\nBEGCOV\nCOVNAME \"wells\"\nPOINT\nXY 4 4 0\nID 3\n"
    "END\nENDCOV\nRECT\nEND\nLINE\nPT 0 0 0\nPT 5 5 0\nEND\nTEXT\nSTRING \"site\"\nEND\nGRIDFRAME 0 0 0 10 10 5 15\n";

// What the map file carries, as text.
std::string mapContents() {
  std::ostringstream out;
  for (const coveragerec* c = feCoverageList.head; c; c = c->next) {
    out << c->name << " #" << c->number << " points " << c->points.count << " arcs " << c->arcs.count;
    for (const farcrec* a = c->arcs.head; a; a = a->next) out << " (" << a->startNode->info->id << '-' << a->endNode->info->id << ')';
    out << (c == feGetActiveCoverage() ? " active" : "") << '\n';
  }
  out << "shapes " << mwDrawingList(DrawingListKind::Shapes).size() << " lines " << mwDrawingList(DrawingListKind::Lines).size()
      << " texts " << mwDrawingList(DrawingListKind::Texts).size() << '\n';
  if (const auto* item = dynamic_cast<const ETreeItemGridFrame*>(ptGetGridFrameItem()))
    out << "frame " << item->Frame()->dimensions.x << ' ' << item->Frame()->angle << '\n';
  return out.str();
}

class MapFilesProgramTest : public RunningProgramFixture {
 protected:
  // A file dialog of the command: the path typed in, the type whose filter holds the pattern chosen.
  void runFileCommand(int id, const std::string& path, const char* pattern) {
    ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
    whenModal([path, pattern](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      if (pattern)
        for (const QString& type : dialog->nameFilters())
          if (type.contains(pattern)) {
            dialog->selectNameFilter(type);
            emit dialog->filterSelected(type);
          }
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
      static_cast<QDialog*>(dialog)->accept();
    });
    triggerWhenAccepted(id);
  }
  FakeProgramFolder dir;
};

TEST_F(MapFilesProgramTest, AMapFileOpensAndSavedAsAMapFileOpensTheSame) {
  const std::string fixture = dir.folder() + "site.map";
  std::ofstream(fixture) << kMap;
  start({"zelt"});
  runFileCommand(kFileOpen, fixture, nullptr);
  ASSERT_TRUE(processUntil([] { return ptGetGridFrameItem() != nullptr; }));
  const std::string opened = mapContents();
  EXPECT_EQ(opened, "river #4 points 0 arcs 1 (1-2) active\nwells #" + std::to_string(feCoverageList.head->next->number) +
                        " points 1 arcs 0\nshapes 1 lines 1 texts 1\nframe 10 15\n");

  const std::string saved = dir.folder() + "copy.map";
  runFileCommand(kFileSaveAs, saved, "*.map");
  ASSERT_TRUE(processUntil([&] { return std::filesystem::exists(dir.folder() + "copy.mapatt"); }));
  std::ifstream written(saved);
  std::string first;
  std::getline(written, first);
  EXPECT_EQ(first, "MAP");

  // A map file is not the project: New would ask to save it, which is not what this test is about.
  setProjectModifiedFlags(PM_ALL, 0);
  triggerWhenAccepted(kFileNew);
  ASSERT_TRUE(processUntil([] { return feCoverageList.head == nullptr || feCoverageList.head->name != "river"; }));
  runFileCommand(kFileOpen, saved, nullptr);
  ASSERT_TRUE(processUntil([] { return ptGetGridFrameItem() != nullptr && feCoverageList.head && feCoverageList.count >= 2; }));
  EXPECT_EQ(mapContents().substr(mapContents().find("river")), opened);
}

}  // namespace
