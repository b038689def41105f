// Map files in the running program: File > Open of a map file shows its coverages, drawing objects and
// grid frame; saved as a map file, after File > New and File > Open of that file, the project holds the
// same again. A file of the older layout opens with the values of its cards in the Attribute Table...
// of its coverage, its observation points and flow observations among them, and one naming a species
// it lacks shows why the read stopped.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "RunningProgramFixture.h"
#include "base/text/GuidText.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreeServices.h"
#include "data/tree/ui/DlgTreeKVX.h"
#include "data/tree/ui/ExplorerTreeCtrl.h"
#include "edit/drawing/DrawingObjects.h"
#include "geom/grid/GridFrameItem.h"
#include "map/conmod/ui/CDlgFProp.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "platform/process/FakeProgram.h"
#include "uikit/ui/ComboBoxZELT.h"

namespace {

constexpr int kMapFilesProgramFileOpen = 37447, kMapFilesProgramFileSaveAs = 37451, kFileNew = 37445, kAttributeTable = 38405;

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
  // A file dialog of the command: the path typed in, the type whose filter holds the pattern chosen;
  // then, when given, what is to answer the windows the command shows next.
  void runFileCommand(int id, const std::string& path, const char* pattern, std::function<void()> then = {}) {
    ASSERT_TRUE(processUntil([] { return (wnWaitFlags() & WN_WAIT_COMMANDS) != 0; }));
    whenModal([path, pattern, then](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      if (pattern)
        for (const QString& type : dialog->nameFilters())
          if (type.contains(pattern)) {
            dialog->selectNameFilter(type);
            emit dialog->filterSelected(type);
          }
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
      if (then) then();
      static_cast<QDialog*>(dialog)->accept();
    });
    triggerWhenAccepted(id);
  }
  // Opens an older map file and shows the Attribute Table of its coverage from the explorer menu; what
  // read takes from the dialog comes back once the dialog has closed. The menu is handed back to check.
  std::string attributeTableOfOlderMap(const std::string& file, const char* contents, const std::string& coverageName,
                                       std::function<std::string(CDlgFProp&)> read, ContextMenu& menu) {
    const std::string fixture = dir.folder() + file;
    std::ofstream(fixture) << contents;
    start({"zelt"});
    runFileCommand(kMapFilesProgramFileOpen, fixture, nullptr);
    EXPECT_TRUE(processUntil([&] { return feCoverageList.head && feCoverageList.head->name == coverageName; }));
    coveragerec* coverage = feCoverageList.head;
    if (!coverage) return {};
    ptEnsureItemVisible(coverage->treeItem);
    std::string shown;
    whenModal([&shown, read](QWidget* modal) {
      auto* dialog = dynamic_cast<CDlgFProp*>(modal);
      ASSERT_NE(dialog, nullptr);
      shown = read(*dialog);
      QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    CDlgTreeKVX* explorer = app->frame()->explorerTree();
    explorer->Tree()->SelectByClick(explorer->EntryOf(coverage->treeItem), Qt::NoModifier);
    menu = ptPrepareContextMenu(coverage->treeItem, 0, 0);
    EXPECT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));
    ptRunContextCommand(menu, kAttributeTable);
    EXPECT_TRUE(processUntil([&shown] { return !shown.empty() && !QApplication::activeModalWidget(); }));
    return shown;
  }
  FakeProgramFolder dir;
};

TEST_F(MapFilesProgramTest, AMapFileOpensAndSavedAsAMapFileOpensTheSame) {
  const std::string fixture = dir.folder() + "site.map";
  std::ofstream(fixture) << kMap;
  start({"zelt"});
  runFileCommand(kMapFilesProgramFileOpen, fixture, nullptr);
  ASSERT_TRUE(processUntil([] { return ptGetGridFrameItem() != nullptr; }));
  const std::string opened = mapContents();
  EXPECT_EQ(opened, "river #4 points 0 arcs 1 (1-2) active\nwells #" + std::to_string(feCoverageList.head->next->number) +
                        " points 1 arcs 0\nshapes 1 lines 1 texts 1\nframe 10 15\n");

  const std::string saved = dir.folder() + "copy.map";
  runFileCommand(kMapFilesProgramFileSaveAs, saved, "*.map");
  ASSERT_TRUE(processUntil([&] { return std::filesystem::exists(dir.folder() + "copy.mapatt"); }));
  std::ifstream written(saved);
  std::string first;
  std::getline(written, first);
  EXPECT_EQ(first, "MAP");

  // A map file is not the project: New would ask to save it, which is not what this test is about.
  const std::string riverList = "MAP_" + utGuidToText(feCoverageList.head->guid);
  ASSERT_TRUE(processUntil([&] { return displayListShown(riverList.c_str()); }));
  setProjectModifiedFlags(PM_ALL, 0);
  triggerWhenAccepted(kFileNew);
  ASSERT_TRUE(processUntil([] { return feCoverageList.head == nullptr || feCoverageList.head->name != "river"; }));
  EXPECT_TRUE(processUntil([&] { return !displayListShown(riverList.c_str()); })) << "the closed map is still drawn";
  runFileCommand(kMapFilesProgramFileOpen, saved, nullptr);
  ASSERT_TRUE(processUntil([] { return ptGetGridFrameItem() != nullptr && feCoverageList.head && feCoverageList.count >= 2; }));
  EXPECT_EQ(mapContents().substr(mapContents().find("river")), opened);
}

// River nodes with stage, bottom and conductance, and the river arc between them.
const char* const kOlderMap =
    "MAP\nBEGCOV\nCOVATTS mflocal\nCOVNAME \"reach\"\nNODE\nXY 0 0 0\nID 1\nriverstage 1 5\nriverelev 1\nrivercond 2\n"
    "END\nNODE\nXY 10 0 0\nID 2\nriverstage 1 4\nriverelev 0\nrivercond 4\nEND\nARC\nID 1\nNODES 1 2\nriver\nEND\n"
    "ENDCOV\n";

TEST_F(MapFilesProgramTest, AnOlderMapFileShowsItsRiverArcsInTheAttributeTable) {
  ContextMenu menu;
  const std::string shown = attributeTableOfOlderMap("reach.map", kOlderMap, "reach", [](CDlgFProp& dialog) {
    CComboBoxZELT* kinds = dialog.FeatureTypeCombo();
    kinds->setCurrentIndex(kinds->findText("Arcs"));
    emit kinds->activated(kinds->currentIndex());
    const EAttTable& arcs = *dialog.GetWorkingTable();
    std::string text;
    for (int row = 0; row < arcs.GetNumRows(); ++row) {
      std::string type;
      double conductance = 0.0, stage = 0.0;
      arcs.GetStringValueByName(row, "Type", type);
      arcs.GetDoubleValueByName(row, "Cond.", conductance);
      arcs.GetDoubleValueByName(row, "Node2 Head-Stage", stage);
      text += type + " " + std::to_string(conductance) + " " + std::to_string(stage) + ";";
    }
    return text;
  }, menu);
  ASSERT_TRUE(std::any_of(menu.entries.begin(), menu.entries.end(), [](const MenuEntry& e) {
    return e.id == kAttributeTable && e.text == "Attribute Table...";
  }));
  // The conductance is the mean of the two nodes', the stage the second node's.
  EXPECT_EQ(shown, "river 3.000000 4.000000;");
}

// An observation point measuring heads by layer and a stream arc with a steady flow observation.
const char* const kObservedMap =
    "MAP\nBEGCOV\nCOVATTS mflocal\nCOVNAME \"targets\"\nFLUXOPTS 0\nMEASTYPE 1\n1 MODFLOW Head 0 1\nPOINT\n"
    "XY 1 1 0\nID 5\nOBSPT \"well A\" 0 0 255\n1 7.5 1.0 95 0.51 2\nEND\nNODE\nXY 0 0 0\nID 1\nEND\nNODE\nXY 10 0 0\n"
    "ID 2\nEND\nARC\nID 1\nNODES 1 2\nstream\nOBSFLUX 1 12.5 0 1.0 95\nEND\nENDCOV\n";

TEST_F(MapFilesProgramTest, AnOlderMapFileShowsItsObservationsInTheAttributeTable) {
  ContextMenu menu;
  const std::string shown = attributeTableOfOlderMap("targets.map", kObservedMap, "targets", [](CDlgFProp& dialog) {
    CComboBoxZELT* kinds = dialog.FeatureTypeCombo();
    std::string text;
    for (const char* kind : {"Points", "Arcs"}) {
      kinds->setCurrentIndex(kinds->findText(kind));
      emit kinds->activated(kinds->currentIndex());
      const EAttTable& table = *dialog.GetWorkingTable();
      for (int row = 0; row < table.GetNumRows(); ++row) {
        std::string name;
        double head = 0.0, rate = 0.0;
        int layer = 0, observed = 0;
        if (table.GetStringValueByName(row, "Name", name) && table.GetDoubleValueByName(row, "Obs. Head", head) &&
            table.GetIntValueByName(row, "Layer", layer))
          text += name + " " + std::to_string(head) + " layer " + std::to_string(layer) + ";";
        if (table.GetIntValueByName(row, "Obs. flow", observed) && table.GetDoubleValueByName(row, "Obs. flow rate", rate))
          text += "flow " + std::to_string(observed) + " " + std::to_string(rate) + ";";
      }
    }
    return text;
  }, menu);
  EXPECT_EQ(shown, "well A 7.500000 layer 2;flow 1 12.500000;");
}

TEST_F(MapFilesProgramTest, AnOlderMapFileNamingAMissingSpeciesShowsWhyTheReadStopped) {
  const std::string fixture = dir.folder() + "species.map";
  std::ofstream(fixture) << "MAP\ntranmod 0\nmt3dspecies 1 1\nspc P 1 1\nBEGCOV\nCOVATTS mflocal\nPOINT\nXY 0 0 0\nID 1\n"
                            "speccconc 1 2.5 9\nEND\nENDCOV\n";
  start({"zelt"});
  static std::vector<std::string> messages;
  messages.clear();
  // The species message, then the one naming the file and line.
  const auto answer = [](QWidget* box) {
    messages.push_back(qobject_cast<QMessageBox*>(box)->text().toStdString());
    qobject_cast<QMessageBox*>(box)->accept();
  };
  runFileCommand(kMapFilesProgramFileOpen, fixture, nullptr, [answer] {
    whenModal([answer](QWidget* box) {
      answer(box);
      whenModal(answer);
    });
  });
  ASSERT_TRUE(processUntil([] { return messages.size() == 2 && !QApplication::activeModalWidget(); }));
  EXPECT_EQ(messages.front(), "feReadMapFile: species id is larger than the number of species");
  EXPECT_NE(messages.back().find("species.map"), std::string::npos) << messages.back();
}

}  // namespace
