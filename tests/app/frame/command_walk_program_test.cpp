// Every command the window offers, walked in the running program with a small project holding one object
// of each kind: the items of every module's main menu, every tool-bar button and the items of each
// explorer node's menu. A command either reaches a handler (or switches the module or the tool) or is
// greyed by a rule this test knows; the table below lists the commands greyed by design and why.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ModflowProgramFixture.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/CommandTable.h"
#include "core/commands/MainMenus.h"
#include "core/commands/ToolBars.h"
#include "core/commands/UpdateRules.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectFileEntries.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/TextFileItem.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/solid/records/Solid.h"
#include "geom/xsect/records/XSection.h"
#include "platform/process/FakeProgram.h"
#include "support/Flat2DGrid.h"
#include "support/SmallObjectFiles.h"

namespace {

// Greyed by design: the id and why. A reason the program gives in the status bar is read from it.
struct GreyedByDesign {
  int id;
  const char* why;
};
const GreyedByDesign kGreyedByDesign[] = {
    {38692, "ADH > Run ADH: ADH runs outside the program"},
    {38693, "ADH > Read Solution...: ADH solutions are not read"},
};

const GreyedByDesign* designed(int id) {
  for (const GreyedByDesign& entry : kGreyedByDesign)
    if (entry.id == id) return &entry;
  return nullptr;
}

bool ruleShape(UpdateShape shape) {
  return shape == UpdateShape::Rule || shape == UpdateShape::RuleWithCheck || shape == UpdateShape::RuleWithText;
}

// What is wrong with a command of the menus or bars; empty when nothing is.
std::string mainCommandFault(int id) {
  const CommandRow* row = cmFindCommand(id);
  if (!row || row->kind != CommandKind::Forward || designed(id)) return "";
  if (!cmHasCommandHandler(id)) return "no handler";
  if (ruleShape(cmUpdateShape(id)) && !cmHasEnableRule(id)) return "greyed for good: no enable rule";
  return "";
}

void collect(const std::vector<MenuEntry>& entries, std::vector<const MenuEntry*>& commands) {
  for (const MenuEntry& entry : entries) {
    if (entry.kind == MenuEntry::Command) commands.push_back(&entry);
    collect(entry.children, commands);
  }
}

class CommandWalkProgramTest : public ModflowProgramFixture {
 protected:
  void TearDown() override {
    processUntil([] { return FrameAcceptsCommands(); });
    daDeleteAllData(0);
    ModflowProgramFixture::TearDown();
  }
  std::string file(const std::string& name) const { return dir.folder() + name; }
  // One object of each kind: data files opened as a user opens them, the rest made in place.
  void openSmallProject() {
    bool written = false;
    std::vector<std::string> files = writeSmallObjectFiles(dir.folder(), written);
    ASSERT_TRUE(written);
    std::ofstream(file("site.map"))
        << "MAP\nVERSION 5\nBEGCOV\nACTCOV\nCOVNAME \"river\"\nNODE\nXY 0 0 0\nID 1\nEND\nNODE\nXY 10 0 0\nID 2\n"
           "END\nARC\nID 1\nNODES 1 2\nEND\nENDCOV\nLINE\nPT 0 0 0\nPT 5 5 0\nEND\nGRIDFRAME 0 0 0 10 10 5 15\n";
    std::ofstream(file("notes.txt")) << "notes\n";
    files.push_back(file("site.map"));
    daOpenFiles(files);
    ASSERT_TRUE(buildFlat2DGrid(2, 2, 20.0, 20.0));
    ASSERT_NO_FATAL_FAILURE(newSimulationFromMenu({2, 2, 1, 20.0, 20.0, 5.0}));
    soNewSolid(true, "", "", nullptr);
    xsNewXSection(1, XSECT_MESH);
    ASSERT_NE(ptInsertTextFileItem(ptGetModuleRoot(MK_GRID3D), file("notes.txt")), nullptr);
  }
  // Every node of the explorer, depth first.
  static void nodesBelow(ETreeItem* node, std::vector<ETreeItem*>& nodes) {
    for (ETreeItem* child = ptGetFirstChildItem(node); child; child = ptGetNextSiblingItem(child)) {
      nodes.push_back(child);
      nodesBelow(child, nodes);
    }
  }
  FakeProgramFolder dir;
};

TEST_F(CommandWalkProgramTest, EveryOfferedCommandReachesAHandlerOrIsGreyedByAKnownRule) {
  start({"zelt"});
  ASSERT_NO_FATAL_FAILURE(openSmallProject());
  ASSERT_TRUE(processUntil([] { return FrameAcceptsCommands(); }));

  std::map<int, std::string> faults;
  std::vector<int> offered;
  for (int number = 0; number < kMainMenuCount; ++number)
    if (const MenuNode* menu = cmMainMenu(number)) cmCollectCommandIds(*menu, offered);
  for (const ToolBarDef& bar : cmFrameToolBars())
    for (const ToolButtonDef& button : bar.buttons) offered.push_back(button.id);
  for (int id : offered)
    if (const std::string fault = mainCommandFault(id); !fault.empty()) faults[id] = fault;

  // Each node's menu, with the node selected as a right click selects it.
  std::vector<ETreeItem*> nodes;
  for (int slot = 0; slot < TREE_ROOT_SLOTS; ++slot)
    if (ETreeItem* root = ptGetRootItem(slot)) {
      nodes.push_back(root);
      nodesBelow(root, nodes);
    }
  std::set<int> explorerKinds;
  for (ETreeItem* node : nodes) {
    QTreeWidgetItem* entry = app->frame()->explorerTree()->EntryOf(node);
    if (!entry) continue;
    app->frame()->explorerTree()->Tree()->SelectByClick(entry, Qt::NoModifier);
    const ContextMenu menu = ptPrepareContextMenu(node, 0, 0);
    if (menu.kind != ContextMenu::Resource) continue;
    explorerKinds.insert(node->GetKind());
    std::vector<const MenuEntry*> commands;
    collect(menu.entries, commands);
    for (const MenuEntry* command : commands) {
      const CommandRow* row = cmFindCommand(command->id);
      // New Folder, Rename and the two Deletes are the explorer's own.
      const bool served = command->id == 37355 || command->id == 38306 || command->id == 38308 || command->id == 38311;
      if (served) continue;
      if (command->enabled && !cmCommandIsHandled(command->id))
        faults[command->id] =
            "enabled in the menu of explorer kind " + std::to_string(node->GetKind()) + " without a handler";
      else if (row && row->kind == CommandKind::Forward && !cmHasCommandHandler(command->id) && !designed(command->id))
        faults[command->id] = "greyed for good in the menu of explorer kind " + std::to_string(node->GetKind());
    }
  }
  std::ostringstream listing;
  for (const auto& [id, fault] : faults) {
    const CommandRow* row = cmFindCommand(id);
    listing << id << " \"" << (row ? row->text : "") << "\": " << fault << "\n";
  }
  EXPECT_TRUE(faults.empty()) << listing.str();
  EXPECT_GE(explorerKinds.size(), 15u) << "the small project shows a node of each kind";

  // The commands greyed by design say why in the status bar.
  for (const GreyedByDesign& entry : kGreyedByDesign) {
    EXPECT_FALSE(cmUpdateCommand(entry.id).enabled.value_or(true)) << entry.why;
    EXPECT_FALSE(cmGreyedReason(entry.id).empty()) << entry.why;
  }
}

}  // namespace
