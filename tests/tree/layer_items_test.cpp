/*
 * Checks the tree nodes of CAD layers, GIS layers and images, and the menus the explorer offers
 * for nodes. The nodes pass renames, visibility, order and deletion on to a drawing service, a
 * layer or an image, and the fakes here record what reaches them. A GIS node owns its layer, so
 * what happened to the layer is kept in a log outside it; an image node only points at its image.
 * The drawing service is registered globally, so the fixture has to install it and take it out
 * again around each test.
 */
#include <algorithm>
#include <functional>

#include "core/commands/PopupMenus.h"
#include "data/tree/ExplorerMenus.h"
#include "data/tree/FolderItems.h"
#include "data/tree/LayerItems.h"
#include "tree/TreeFixture.h"

namespace {
class FakeDrawing : public TreeDrawingServices {
 public:
  void ImageOrderChanged() override { ++orderChanges; }
  void RenameCadLayer(int index, const std::string& name) override { renamed.push_back({index, name}); }
  // Fills the output even when it reports failure, so a caller that ignores the result would pick
  // up flags that differ from what the tests expect.
  bool GetCadLayerFlags(std::vector<bool>& out) override {
    out = flags;
    return readable;
  }
  void SetCadLayerFlags(const std::vector<bool>& in) override {
    flags = in;
    // Counted so that a test can tell a write of unchanged flags from no write at all.
    ++flagWrites;
  }
  // Emptying layerNames is how a test says that no drawing is loaded.
  bool HasCadData() override { return !layerNames.empty(); }
  std::vector<std::string> GetCadLayerNames() override { return layerNames; }
  bool GetCadDisplay() override { return display; }
  void SetCadDisplay(bool shown) override { display = shown; }
  int orderChanges = 0, flagWrites = 0;
  bool readable = true, display = true;
  std::vector<std::string> layerNames;
  // One flag for each CAD layer by its index: layer 0 starts shown and layer 1 hidden.
  std::vector<bool> flags{true, false};
  std::vector<std::pair<int, std::string>> renamed;
};

// Lives outside the layer because the layer is destroyed with its node, and the test reads the
// counts afterwards. A movedTo of -1 means that no layer was told a new index.
struct LayerLog {
  int removed = 0, destroyed = 0, opened = 0, movedTo = -1;
};

class FakeLayer : public ETreeGisLayer {
 public:
  // The log is held by reference and must outlive the layer. In the initializers, name is the
  // parameter, which is moved into the member of the same name.
  FakeLayer(std::string name, LayerLog& log) : name(std::move(name)), log(log) {}
  ~FakeLayer() override { ++log.destroyed; }
  std::string GetLayerName() const override { return name; }
  void RenameLayer(const std::string& n) override { name = n; }
  bool IsLayerVisible() const override { return visible; }
  void SetLayerVisible(bool v, bool) override { visible = v; }
  void OpenLayer() override { ++log.opened; }
  void RemoveFromMap() override { ++log.removed; }
  void MoveToIndex(int index) override { log.movedTo = index; }
  std::string name;
  bool visible = true;
  LayerLog& log;
};

class FakeImage : public ETreeImageObject {
 public:
  std::string GetImageName() const override { return "air photo"; }
  bool IsImageVisible() const override { return visible; }
  void SetImageVisible(bool v) override { visible = v; }
  bool IsCollarCropped() const override { return cropped; }
  // Only counts, as the tests keep their images on the stack and read them after the node has
  // asked for the deletion.
  void DeleteImage() override { ++deleted; }
  bool visible = true, cropped = false;
  int deleted = 0;
};

class LayerItemsTest : public TreeTest {
 protected:
  // The tree is reset before the fake service goes in, so clearing leftovers from before does not
  // reach it.
  void SetUp() override {
    TreeTest::SetUp();
    ptSetDrawingServices(&drawing);
  }
  // The order matters: the nodes go first, while the service they may call is still installed. The
  // pointer is then cleared because the drawing dies with the fixture.
  void TearDown() override {
    TreeTest::TearDown();
    ptSetDrawingServices(nullptr);
  }
  // All layers of a test share one log, so its counts add up over them and movedTo holds the last
  // index reported by whichever layer.
  std::unique_ptr<ETreeGisLayer> layer(const std::string& name) { return std::make_unique<FakeLayer>(name, log); }
  // The ids that come back are the commands the node leaves out of its menu, not those it offers.
  // The node need not be in the tree.
  static std::vector<int> removedCommands(const ETreeItem& node) {
    std::vector<int> commands;
    node.GetMainMenuCommands(commands, 1);
    return commands;
  }

  FakeDrawing drawing;
  LayerLog log;
};

TEST_F(LayerItemsTest, CadLayerNamesTakeUnderscoresInTreeAndDrawing) {
  ETreeItem* first = ptInsertInDefaultParent(std::make_unique<ETreeItemCADLayer>("road edges"));
  ETreeItem* second = ptInsertInDefaultParent(std::make_unique<ETreeItemCADLayer>("wells"));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(ptGetParentItem(first), ptGetRootItem(SLOT_CAD));
  EXPECT_EQ(first->GetName(), "road_edges");
  EXPECT_TRUE(ptRenameItem(second, "new well field"));
  EXPECT_EQ(second->GetName(), "new_well_field");
  // One entry only: the underscore put into the first layer's name on creation is not reported to
  // the drawing, while a rename through the tree is. The index 1 is the second layer's place under
  // the CAD root.
  ASSERT_EQ(drawing.renamed.size(), 1u);
  EXPECT_EQ(drawing.renamed[0], (std::pair<int, std::string>{1, "new_well_field"}));
}

TEST_F(LayerItemsTest, RebuildingCadLayersFollowsTheLoadedDrawing) {
  ptInsertInDefaultParent(std::make_unique<ETreeItemCADLayer>("old"));
  drawing.layerNames = {"c", "a", "b"};
  // The result is 1 with three layers, and again on the second run, so it is not a number of
  // layers. The node "old" is gone because the drawing has no such layer, and the names keep the
  // drawing's order, unsorted.
  EXPECT_EQ(ptRebuildCadLayerItems(), 1);
  EXPECT_EQ(childNames(ptGetRootItem(SLOT_CAD)), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(ptRebuildCadLayerItems(), 1);
  EXPECT_EQ(childNames(ptGetRootItem(SLOT_CAD)), (std::vector<std::string>{"c", "a", "b"})) << "no layer twice";

  drawing.layerNames.clear();
  ptRebuildCadLayerItems();
  EXPECT_FALSE(ptRootItemExists(SLOT_CAD)) << "no drawing, no CAD root";
}

TEST_F(LayerItemsTest, CadLayerVisibilityFollowsTheFlagOfItsIndex) {
  ETreeItem* first = ptInsertInDefaultParent(std::make_unique<ETreeItemCADLayer>("a"));
  ETreeItem* second = ptInsertInDefaultParent(std::make_unique<ETreeItemCADLayer>("b"));
  EXPECT_EQ(first->IsVisible(), 1);
  EXPECT_EQ(second->IsVisible(), 0);
  EXPECT_EQ(ptGetItemCheck(second), 0);
  // The layer is hidden already, so nothing may be written; the next call does change the flag and
  // leaves that of layer 0 alone.
  second->SetVisible(0, true);
  EXPECT_EQ(drawing.flagWrites, 0);
  second->SetVisible(1, true);
  EXPECT_EQ(drawing.flags, (std::vector<bool>{true, true}));
  // When the flags cannot be read, a layer counts as visible: the first one answers 1 although its
  // flag is now false.
  drawing.readable = false;
  drawing.flags = {false, false};
  EXPECT_EQ(first->IsVisible(), 1);
  // A command the node does not know must end in a message to the user, not in silence.
  first->DoContextAction("Anything");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Programming error: right mouse action not defined.  Contact technical support.");
}

TEST_F(LayerItemsTest, TheCadRootsCheckIsTheDrawingsDisplay) {
  ptInsertInDefaultParent(std::make_unique<ETreeItemCADLayer>("a"));
  ETreeItem* root = ptGetRootItem(SLOT_CAD);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetCheckState(), 1);
  root->SetVisible(0, true);
  EXPECT_FALSE(drawing.display);
  EXPECT_EQ(root->GetCheckState(), 0);
  EXPECT_EQ(drawing.flags, (std::vector<bool>{true, false})) << "the layers keep their own checks";
  root->SetVisible(1, true);
  EXPECT_TRUE(drawing.display);
}

// Each layer is named after its type tag, so one string checks the node's name, its tag and the
// way back from tag to kind. The check state is 1 because a fake layer starts out visible.
TEST_F(LayerItemsTest, GisFactoriesMakeTheKindsTagsAndPlaces) {
  struct Case {
    std::unique_ptr<ETreeItem> (*make)(std::unique_ptr<ETreeGisLayer>);
    int kind;
    const char* tag;
    int icon;
  };
  // Icons do not identify a kind: the shape kinds share those of their generic counterparts, and
  // 27 serves the CAD layer as well as both polygons.
  const Case cases[] = {
      {ptNewGenericPolyItem, TI_GENERICPOLYGON, "TIGENERICPOLYGON", 27},
      {ptNewGenericArcItem, TI_GENERICARC, "TIGENERICARC", 28},
      {ptNewGenericPointItem, TI_GENERICPOINT, "TIGENERICPOINT", 29},
      {ptNewGisTinItem, TI_GISTIN, "TIGISTIN", 31},
      {ptNewGisRasterItem, TI_GISRASTER, "TIGISRASTER", 30},
      {ptNewGisCadItem, TI_GISCAD, "TIGISCAD", 27},
      {ptNewShapePolyItem, TI_SHAPEPOLY, "TISHAPEPOLY", 27},
      {ptNewShapeArcItem, TI_SHAPEARC, "TISHAPEARC", 28},
      {ptNewShapePointItem, TI_SHAPEPOINT, "TISHAPEPOINT", 29},
  };
  for (const Case& c : cases) {
    ETreeItem* node = ptInsertInDefaultParent(c.make(layer(c.tag)));
    ASSERT_TRUE(node) << c.tag;
    int normal = 0, active = 0;
    node->GetIcons(normal, active);
    EXPECT_EQ(node->GetKind(), c.kind);
    EXPECT_EQ(node->GetTypeTag(), c.tag);
    EXPECT_EQ(ptKindFromTypeTag(c.tag), c.kind);
    EXPECT_EQ(normal, c.icon);
    EXPECT_EQ(node->GetName(), c.tag);
    EXPECT_EQ(node->GetModuleKind(), MK_GIS);
    EXPECT_EQ(ptGetParentItem(node), ptGetRootItem(SLOT_GIS));
    EXPECT_EQ(ptGetItemCheck(node), 1);
  }
}

TEST_F(LayerItemsTest, LayerMenusLeaveOutWhatTheLayerCannotDo) {
  struct Case {
    std::unique_ptr<ETreeItem> (*make)(std::unique_ptr<ETreeGisLayer>);
    std::vector<int> removed;
  };
  const Case cases[] = {
      {ptNewGisTinItem, {40374, 40413, 38560}}, {ptNewGisCadItem, {40374, 40413, 38560}},
      {ptNewGisRasterItem, {40413, 38560}},     {ptNewShapePolyItem, {38560}},
      {ptNewShapePointItem, {}},                {ptNewGenericPointItem, {}},
  };
  // The node lives only to the end of this statement and takes its layer with it; the ids are
  // returned by value, so they can still be compared.
  for (const Case& c : cases) EXPECT_EQ(removedCommands(*c.make(layer("x"))), c.removed);
  FakeImage image;
  ETreeItemImage node(&image);
  EXPECT_EQ(removedCommands(node), std::vector<int>{38609});
  // The two commands exclude each other: an uncropped image leaves out 38609 and a cropped one
  // 38573. The node asks the image on every call, so the change shows without making a new node.
  image.cropped = true;
  EXPECT_EQ(removedCommands(node), std::vector<int>{38573});
}

TEST_F(LayerItemsTest, LayersRenameOpenAndLeaveTheirMapWhenDeleted) {
  ETreeItem* node = ptInsertInDefaultParent(ptNewShapeArcItem(layer("roads")));
  EXPECT_TRUE(ptRenameItem(node, "main roads"));
  EXPECT_EQ(node->GetName(), "main roads");
  node->Open();
  EXPECT_EQ(log.opened, 1);
  // Deleting the node takes the layer off its map once and then destroys it, as the node owns it.
  // The GIS root goes too, since it has no children left.
  ptDeleteItemAndObject(node, true);
  EXPECT_EQ(log.removed, 1);
  EXPECT_EQ(log.destroyed, 1);
  EXPECT_EQ(ptGetRootItem(SLOT_GIS), nullptr);
}

TEST_F(LayerItemsTest, DropsAcceptOnlyTheirOwnFamily) {
  auto generic = ptNewGenericArcItem(layer("a"));
  auto shape = ptNewShapeArcItem(layer("b"));
  auto raster = ptNewGisRasterItem(layer("c"));
  auto tin = ptNewGisTinItem(layer("d"));
  EXPECT_TRUE(generic->CanAccept(ptNewGenericPointItem(layer("e")).get()));
  EXPECT_FALSE(generic->CanAccept(shape.get()));
  // The family is not symmetric by file type: a shape layer takes a raster but neither a TIN nor a
  // generic layer.
  EXPECT_TRUE(shape->CanAccept(raster.get()));
  EXPECT_FALSE(shape->CanAccept(tin.get()));
  EXPECT_FALSE(shape->CanAccept(generic.get()));
  // After the moves the two smart pointers are null and the tree owns the nodes, so only the
  // returned pointers may be used from here on.
  ETreeItem* first = ptInsertInDefaultParent(std::move(shape));
  ETreeItem* second = ptInsertInDefaultParent(std::move(raster));
  // With no sibling to follow, the raster goes to the front, which pushes the shape layer from
  // index 0 to 1. Both write to the same log, so the call on the shape layer below makes movedTo
  // its index.
  ptMoveItem(second, ptGetRootItem(SLOT_GIS), nullptr);
  first->OnOrderChanged();
  EXPECT_EQ(log.movedTo, 1);
}

TEST_F(LayerItemsTest, ImageNodesShowTheImageAndFreeIt) {
  // The image is local to the test, so the node that points at it is deleted at the end of the
  // body; left in the tree, it would outlive the image until TearDown.
  FakeImage image;
  ETreeItem* node = ptInsertInDefaultParent(std::make_unique<ETreeItemImage>(&image));
  ASSERT_TRUE(node);
  EXPECT_EQ(ptGetParentItem(node), ptGetRootItem(SLOT_IMAGES));
  EXPECT_EQ(node->GetName(), "air photo");
  // The rename does not stick, because the node shows the name the image itself gives.
  ptRenameItem(node, "other");
  EXPECT_EQ(node->GetName(), "air photo");
  EXPECT_EQ(node->GetModuleKind(), MK_MAP);
  node->SetVisible(0, true);
  EXPECT_FALSE(image.visible);
  EXPECT_EQ(node->IsVisible(), 0);
  // An image has no index of its own to be told; the change goes to the drawing service as a
  // whole.
  node->OnOrderChanged();
  EXPECT_EQ(drawing.orderChanges, 1);
  FakeImage other;
  ETreeItemImage second(&other);
  EXPECT_TRUE(node->CanAccept(&second));
  ptDeleteItemAndObject(node, false);
  EXPECT_EQ(image.deleted, 1);
}

TEST_F(LayerItemsTest, NodeMenusComeFromTheirResources) {
  // Separators become "-", so the expected lists check the grouping as well as the order. Of a
  // sub-menu only the title is listed, not what it holds.
  auto names = [](const std::vector<MenuEntry>& entries) {
    std::vector<std::string> texts;
    for (const MenuEntry& e : entries) texts.push_back(e.kind == MenuEntry::Separator ? "-" : e.text);
    return texts;
  };
  // The second argument lists the command ids to take out; the groups that remain are still parted
  // by single separators.
  EXPECT_EQ(names(ptMenuResource(716, {40374, 40413, 38560})),
            (std::vector<std::string>{"Delete", "-", "Zoom To Layer", "Set Layer Transparency...", "-",
                                      "Properties..."}));
  EXPECT_EQ(names(ptMenuResource(720, {})),
            (std::vector<std::string>{"Delete", "-", "Zoom To Images Extents", "Transform..."}));
  EXPECT_EQ(names(ptMenuResource(726, {})), std::vector<std::string>{"View File"});
  // The roots of the map, the images and the CAD drawing: their object commands apart from the rest.
  EXPECT_EQ(names(ptMenuResource(693, {})),
            (std::vector<std::string>{"New Folder", "Delete", "Display Options...", "-", "New Conceptual Model...",
                                      "New Coverage..."}));
  EXPECT_EQ(names(ptMenuResource(718, {})), (std::vector<std::string>{"Delete", "-", "Transparency..."}));
  EXPECT_EQ(names(ptMenuResource(721, {})),
            (std::vector<std::string>{"Delete", "-", "CAD To", "Export...", "Zoom To CAD Extents"}));
  // The borehole menus without the display commands the explorer leaves out.
  const std::vector<int> display{37317, 37332, 37318};
  EXPECT_EQ(names(ptMenuResource(549, display)),
            (std::vector<std::string>{"Delete", "Duplicate", "Rename", "-", "Export...", "Transform...", "-",
                                      "Properties..."}));
  EXPECT_EQ(names(ptMenuResource(550, display)),
            (std::vector<std::string>{"Delete", "Duplicate", "-", "Export...", "Transform...", "-", "Edit Horizons...",
                                      "Properties..."}));
  // The scatter set's sub-menus stand between the display commands and the bounding grids.
  EXPECT_EQ(names(ptMenuResource(564, {})),
            (std::vector<std::string>{"New Folder", "Delete", "Duplicate...", "Rename", "-", "Hide", "Show", "Isolate", "-",
                                      "Interpolate To", "Convert To", "Bounding 2D Grid...", "Bounding 3D Grid...",
                                      "Transform...", "Import Data Set...", "Export...", "-", "Properties..."}));
  EXPECT_EQ(names(ptMenuResource(578, {})),
            (std::vector<std::string>{"Delete", "-", "Hide", "Show", "Isolate", "-", "Merge", "Transform..."}));
  // A cell-by-cell flow file: its conversions, then the table of its values.
  EXPECT_EQ(names(ptMenuResource(670, {})),
            (std::vector<std::string>{"Generate Vectors", "CCF -> Data Sets", "-", "View Values..."}));
  // A dataset's menu in its groups; inside a solution folder it can be neither renamed nor deleted.
  EXPECT_EQ(names(ptMenuResource(660, {38636, 38683, 38700})),
            (std::vector<std::string>{"Delete", "Duplicate", "Rename", "-", "Properties...", "View Values...", "-",
                                      "Export..."}));
  // Compared with the call above, 38700 is no longer taken out, and the water table entry appears.
  // Of the three ids added, only the entries Delete and Rename disappear, so an id that the menu
  // does not hold is simply passed over.
  EXPECT_EQ(names(ptMenuResource(660, {38308, 37355, 38306, 38636, 38683})),
            (std::vector<std::string>{"Duplicate", "-", "Properties...", "View Values...", "-", "Export...",
                                      "Extract 2D Water Table Data Set"}));
  EXPECT_EQ(names(ptMenuResource(729, {})), (std::vector<std::string>{"Delete", "-", "Create a Vector Dataset..."}));
  // The MODFLOW node: the simulation's own commands, then its options; an array node: its display
  // choice, then its values.
  EXPECT_EQ(names(ptMenuResource(671, {})),
            (std::vector<std::string>{"New Simulation...", "Delete Simulation", "Check Simulation...", "Run MODFLOW...",
                                      "Display Options...", "-", "Convergence Options...", "Parameters...",
                                      "Observations...", "Sensitivity...", "Parameter Estimation...",
                                      "Stochastic..."}));
  EXPECT_EQ(names(ptMenuResource(673, {})),
            (std::vector<std::string>{"Display Final Array Values", "Display Key Values", "-", "Properties...",
                                      "View Values..."}));
}

// A node's menu offers the commands of the program's menu of that number, or the item runs another
// command than the same menu elsewhere, down to which of the two delete ids an item carries.
TEST_F(LayerItemsTest, ExplorerMenusOfferTheCommandsOfTheirNumberedMenus) {
  // A std::function rather than auto, because the lambda calls itself for sub-menus and needs a
  // name with a known type. It captures that name by reference, so it works only while this
  // variable exists.
  std::function<void(const std::vector<MenuEntry>&, std::vector<int>&)> collect =
      [&](const std::vector<MenuEntry>& entries, std::vector<int>& ids) {
        for (const MenuEntry& e : entries) {
          if (e.kind == MenuEntry::Command) ids.push_back(e.id);
          if (e.kind == MenuEntry::Submenu) collect(e.children, ids);
        }
      };
  for (int number : cmPopupMenuNumbers()) {
    std::vector<int> offered, expected;
    collect(ptMenuResource(number, {}), offered);
    // A number for which the explorer has no commands is skipped, so only menus present on both
    // sides are compared.
    if (offered.empty()) continue;
    cmCollectCommandIds(*cmPopupMenu(number), expected);
    // Sorted because the explorer may group and order its entries differently. Duplicates are
    // kept, so a command offered twice must also stand twice in the program's menu.
    std::sort(offered.begin(), offered.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(offered, expected) << "menu " << number;
  }
}
}  // namespace
