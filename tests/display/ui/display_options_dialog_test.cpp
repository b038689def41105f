// The lighting page of the display options, and the exchange of display attributes with a page's
// controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <memory>
#include <string>

#include "core/drawing/ShapeDrawingSettings.h"
#include "core/drawing/ui/DispAttExchange.h"
#include "core/view/ViewRecord.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "display/GeneralDisplay.h"
#include "display/GisDisplayOptions.h"
#include "display/ImageSettings.h"
#include "display/ui/DisplayOptionsKinds.h"
#include "display/ui/DlgDispOptsDrawingGrid.h"
#include "display/ui/DlgDispOptsGIS.h"
#include "display/ui/DlgDispOptsLightingOpts.h"
#include "display/ui/DlgDisplayOptions.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/OrthoView.h"
#include "geom/grid/ui/CDlgDispOptsModflow.h"
#include "geom/grid/ui/CDlgDispOptsMt3d.h"
#include "geom/grid/ui/CDlgDispOptsParticles.h"
#include "geom/grid/ui/CDlgDispOptsUtchem.h"
#include "geom/grid/ui/GridDisplayOptionsPages.h"
#include "geom/grid/ui/CDlgDispOpts3DGrid.h"
#include "geom/mesh/display/ui/CDlgDispOpts2DMesh.h"
#include "geom/mesh/display/ui/CDlgDispOpts3DMesh.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/tin/VertexList.h"
#include "geom/tin/ui/DlgDispOptsTIN.h"
#include "support/ModalDialogs.h"
#include "uikit/ui/ColorButton.h"
#include "uikit/ui/ColorButtonStyles.h"
#include "uikit/ui/DialogItems.h"
#include "uikit/ui/EditZELTFloat.h"
#include "uikit/ui/KitControl.h"
#include "uikit/ui/TabDialogZELT.h"
#include "wingui/draw/Colors.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/DrawState.h"
#include "wingui/draw/Lighting.h"

namespace {

enum {
  IDC_TIN_CONTOURS = 26, IDC_TIN_EDGES_COLOR = 2226, IDC_TIN_EDGE_MODE = 1778, IDC_TIN_CONTOUR_OPTIONS = 54,
  IDC_TIN_VECTORS = 27, IDC_TIN_VECTOR_OPTIONS = 2079, IDC_TIN_TEXTURE = 2757,
  IDC_GRID_LINES = 11, IDC_GRID_POINTS = 12, IDC_GRID_LINE_COLOR = 2070, IDC_GRID_POINT_COLOR = 2071,
  IDC_GRID_LINE_INCREMENT = 8, IDC_GRID_POINT_INCREMENT = 14,
  IDC_USE_LIGHT = 13, IDC_SMOOTH = 15, IDC_AMBIENT = 9, IDC_SLIDER = 6, IDC_CLICK_HINT = 17,
  IDC_Z_MAGNIFICATION = 1000, IDC_BACKGROUND_COLOR = 2324, IDC_DISPLAY_TRIAD = 10, IDC_TRIAD_COLOR = 2069,
  IDC_TRIAD_SIZE = 16,
};

QAbstractButton* displayOptionsDialogButton(QWidget* parent, int id) { return qobject_cast<QAbstractButton*>(kitDialogItem(parent, id)); }

class DisplayOptionsDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ensureApplication();
    ptResetTree();
    tnResetTinModule();
    tnExchangeDisplayOptions(2);
    maResetViewRecord();
    dpResetGeneralDisplay();
    dpResetDispAttState();
    dpRegisterDisplayOptionsPages();
    tnRegisterTinDisplayOptionsPage();
  }
  void TearDown() override {
    dpSetRebuildAll(0);
    tnResetTinModule();
    ptResetTree();
    drResetLighting();
  }
};

TEST_F(DisplayOptionsDialogTest, LightingPageFollowsUseLightSourceAndOkAppliesIt) {
  drLighting lit = drGetLightingState();
  lit.lightSource = 1;
  CDlgDispOptsLightingOpts lightingPage;
  lightingPage.ExchangeRecord(kToDialog, lit);
  lightingPage.show();
  lightingPage.OnSetActive();
  for (int id : {IDC_SMOOTH, IDC_AMBIENT, IDC_SLIDER, IDC_CLICK_HINT}) EXPECT_TRUE(kitDialogItem(&lightingPage, id)->isEnabled());
  displayOptionsDialogButton(&lightingPage, IDC_USE_LIGHT)->click();
  for (int id : {IDC_SMOOTH, IDC_AMBIENT, IDC_SLIDER, IDC_CLICK_HINT}) EXPECT_FALSE(kitDialogItem(&lightingPage, id)->isEnabled()) << id;
  lightingPage.OnOK();
  drLighting back;
  lightingPage.ExchangeRecord(kFromDialog, back);
  EXPECT_EQ(back.lightSource, 0);

  // A click outside the unit circle puts the marker on it.
  lightingPage.m_options.clickAt(0, 0, 100, 100);
  const drPixelPoint mark = lightingPage.m_options.lightMark(100, 100);
  const double x = (mark.x / 50.0 - 1.0) * 1.03, y = (1.0 - mark.y / 50.0) * 1.03;
  EXPECT_NEAR(x * x + y * y, 1.0, 1e-9);
}

// Lists keep the normals of the shading they were built with: a change of shading rebuilds them.
TEST_F(DisplayOptionsDialogTest, LightingEntryRebuildsTheListsWhenTheShadingChanges) {
  const struct {
    bool smooth;
    double ambient;
    unsigned char rebuilt;
  } cases[] = {{false, 0.25, 0}, {false, 0.6, 0}, {true, 0.25, 1}};
  for (const auto& c : cases) {
    dpSetRebuildAll(0);
    LightingOptionsPages entry;
    entry.Exchange(kToDialog);
    auto* page = dynamic_cast<CDlgDispOptsLightingOpts*>(entry.Pages().front());
    ASSERT_NE(page, nullptr);
    page->m_options.setSmooth(c.smooth);
    page->m_options.setAmbient(c.ambient);
    entry.Exchange(kFromDialog);
    EXPECT_EQ(dpGetRebuildAll(), c.rebuilt) << c.smooth << " " << c.ambient;
  }
}

// The TIN page greys the edge colour for "Material" and each "Options..." while its kind is off;
// the texture check follows whether an image can be draped.
TEST_F(DisplayOptionsDialogTest, TinPageEnablingFollowsTheComboTheChecksAndTheImages) {
  const struct {
    int edgeMode;
    bool contours, vectors, image;
  } cases[] = {{0, false, false, false}, {1, true, false, true}, {2, false, true, false}, {2, true, true, true}};
  for (const auto& c : cases) {
    dpImageLink link;
    link.textureImageAvailable = [c] { return c.image; };
    dpSetImageLink(link);
    tinDisplayOptions options = tnGetDisplayOptions();
    options.contours.SetOn(0);
    options.vectors.SetOn(0);
    CDlgDispOptsTIN page;
    page.ExchangeRecord(kToDialog, options);
    page.show();
    page.OnSetActive();
    qobject_cast<QComboBox*>(kitDialogItem(&page, IDC_TIN_EDGE_MODE))->setCurrentIndex(c.edgeMode);
    if (c.contours) displayOptionsDialogButton(&page, IDC_TIN_CONTOURS)->click();
    if (c.vectors) displayOptionsDialogButton(&page, IDC_TIN_VECTORS)->click();
    const std::string label = std::to_string(c.edgeMode) + (c.contours ? " contours" : "") +
                              (c.vectors ? " vectors" : "") + (c.image ? " image" : "");
    EXPECT_EQ(kitDialogItem(&page, IDC_TIN_EDGES_COLOR)->isEnabled(), c.edgeMode != 2) << label;
    EXPECT_EQ(kitDialogItem(&page, IDC_TIN_CONTOUR_OPTIONS)->isEnabled(), c.contours) << label;
    EXPECT_EQ(kitDialogItem(&page, IDC_TIN_VECTOR_OPTIONS)->isEnabled(), c.vectors) << label;
    EXPECT_EQ(kitDialogItem(&page, IDC_TIN_TEXTURE)->isEnabled(), c.image) << label;
  }
  dpSetImageLink({});
}

// OK marks the triangle edges dirty when only the edge colour mode changed, and sends every TIN
// that has vertices, and only those, to a full rebuild.
TEST_F(DisplayOptionsDialogTest, TinPageOkMarksTheEdgesAndRebuildsTinsWithVertices) {
  dpSetRebuildAll(0);
  for (const bool modeChanged : {false, true}) {
    tnResetTinModule();
    tinrec* filled = tnNewTin(false, nullptr, "filled");
    vertexrec* v = nullptr;
    vrAddVertex(filled->vertices, v, true);
    tinrec* empty = tnNewTin(false, nullptr, "empty");
    filled->rebuildFlags = empty->rebuildFlags = 0;
    tinDisplayOptions options = tnGetDisplayOptions();
    options.edgeWhichColor = kTinEdgeMaterial;
    CDlgDispOptsTIN page;
    page.ExchangeRecord(kToDialog, options);
    page.show();
    page.OnSetActive();
    page.m_options.triangles.SetDirty(0);
    if (modeChanged)
      qobject_cast<QComboBox*>(kitDialogItem(&page, IDC_TIN_EDGE_MODE))->setCurrentIndex(kTinEdgeMaterialAlways);
    page.OnOK();
    EXPECT_EQ(page.m_options.triangles.IsDirty(), modeChanged ? 1 : 0) << modeChanged;
    EXPECT_EQ(page.m_options.edgeWhichColor, modeChanged ? kTinEdgeMaterialAlways : kTinEdgeMaterial);
    EXPECT_EQ(filled->rebuildFlags, TIN_REBUILD_ALL) << modeChanged;
    EXPECT_EQ(empty->rebuildFlags, 0u) << modeChanged;
  }
}

// The drawing-grid page offers each colour button and increment only while its kind is displayed.
TEST_F(DisplayOptionsDialogTest, DrawingGridPageEnablesWhatIsDisplayed) {
  const struct {
    bool lines, points;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    generaldisplayrec general = dpGetGeneralDisplay();
    general.gridLine.SetOn(0);
    general.gridPoint.SetOn(0);
    CDlgDispOptsDrawingGrid page;
    page.ExchangeRecord(kToDialog, general);
    page.show();
    page.OnSetActive();
    if (c.lines) displayOptionsDialogButton(&page, IDC_GRID_LINES)->click();
    if (c.points) displayOptionsDialogButton(&page, IDC_GRID_POINTS)->click();
    for (int id : {IDC_GRID_LINE_COLOR, IDC_GRID_LINE_INCREMENT})
      EXPECT_EQ(kitDialogItem(&page, id)->isEnabled(), c.lines) << id << " " << c.lines << c.points;
    for (int id : {IDC_GRID_POINT_COLOR, IDC_GRID_POINT_INCREMENT})
      EXPECT_EQ(kitDialogItem(&page, id)->isEnabled(), c.points) << id << " " << c.lines << c.points;
  }
}

// The shapes of map layers are drawn from the values the page hands over on OK, not from the
// values read at start-up.
TEST_F(DisplayOptionsDialogTest, GisPageOkHandsItsSymbologyToTheShapeDrawing) {
  constexpr int IDC_GIS_POINTS = 34;
  dpExchangeGisDisplayOptions(2);
  ASSERT_EQ(giShapeDisplaySettings().pointsShown, 1);
  gisdisplayrec options = dpGetGisDisplayOptions();
  options.lines.SetAll(1, 0x0000FF00, 4, 1);
  options.points.radius = 5;
  CDlgDispOptsGIS page;
  page.ExchangeRecord(kToDialog, options);
  page.show();
  page.OnSetActive();
  displayOptionsDialogButton(&page, IDC_GIS_POINTS)->click();
  page.OnOK();

  const xsShapeDrawingSettingsRec& drawn = giShapeDisplaySettings();
  EXPECT_EQ(drawn.pointsShown, 0);
  EXPECT_EQ(drawn.pointSize, 5.0);
  EXPECT_EQ(drawn.linesShown, 1) << "lines stay drawn when points are turned off";
  EXPECT_EQ(drawn.lineWidth, 4);
  EXPECT_EQ(drawn.linePattern, 1);
  EXPECT_EQ(drawn.polygonsShown, 1);
  dpExchangeGisDisplayOptions(2);
  EXPECT_EQ(giShapeDisplaySettings().pointsShown, 1) << "a reset hands over the defaults again";
}

// Only a new z magnification sends every display list to a rebuild: a new background colour is
// painted behind the lists as they are. Cancel keeps the view and the background as they were.
TEST_F(DisplayOptionsDialogTest, OnlyANewZMagnificationRebuildsEveryListAndCancelKeepsTheView) {
  constexpr uint32_t kRed = 0x0000FF;
  const drColor before{10, 20, 30, 0};
  const struct {
    const char* zTyped;  // null: left as it is
    bool newBackground;
    int button;
    double z;
    unsigned char rebuilt;
  } cases[] = {{"2.5", false, IDC_KIT_OK, 2.5, 1},
               {nullptr, true, IDC_KIT_OK, 1.0, 0},
               {"2.5", true, IDC_KIT_CANCEL, 1.0, 0}};
  for (const auto& c : cases) {
    const std::string label = std::string(c.zTyped ? c.zTyped : "-") + (c.newBackground ? " background " : " ") +
                              std::to_string(c.button);
    maResetViewRecord();
    drSetBackgroundColor(before, -1, -1);
    dpSetRebuildAll(0);
    whenModal([&](QWidget* dialog) {
      if (c.zTyped) {
        auto* edit = qobject_cast<QLineEdit*>(kitDialogItem(dialog, IDC_Z_MAGNIFICATION));
        QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
        QApplication::sendEvent(edit, &in);
        edit->setText(c.zTyped);
        QApplication::sendEvent(edit, &out);
      }
      if (c.newBackground) static_cast<CColorButton*>(kitDialogItem(dialog, IDC_BACKGROUND_COLOR))->SetColor(kRed);
      displayOptionsDialogButton(dialog, c.button)->click();
    });
    EXPECT_EQ(dpDisplayOptions(-1, 0), c.button == IDC_KIT_OK ? 1 : 0) << label;
    EXPECT_EQ(maGetZMagnification(), c.z) << label;
    EXPECT_EQ(dpGetRebuildAll(), c.rebuilt) << label;
    // No graphics window is current here: the drawing state holds the colour every window paints.
    const drColor background = drState().background;
    const bool red = background.red == 0xFF && background.green == 0 && background.blue == 0;
    const bool unchanged = background.red == before.red && background.green == before.green && background.blue == before.blue;
    EXPECT_TRUE(c.newBackground && c.button == IDC_KIT_OK ? red : unchanged) << label;
  }
}

// "Display triad" greys the triad's colour and size while it is off, from the opening on.
TEST_F(DisplayOptionsDialogTest, TheTriadCheckBoxEnablesTheTriadColourAndSize) {
  for (const unsigned char shown : {0, 1}) {
    dpGetGeneralDisplay().triad.SetOn(shown);
    CDlgDisplayOptions dialog(-1, 0);
    dialog.ExchangeRecords(kToDialog);
    dialog.show();
    QAbstractButton* triad = displayOptionsDialogButton(&dialog, IDC_DISPLAY_TRIAD);
    ASSERT_NE(triad, nullptr);
    for (const bool checked : {shown != 0, shown == 0}) {
      SCOPED_TRACE(std::to_string(shown) + (checked ? " checked" : " unchecked"));
      EXPECT_EQ(triad->isChecked(), checked);
      for (int id : {IDC_TRIAD_COLOR, IDC_TRIAD_SIZE}) EXPECT_EQ(kitDialogItem(&dialog, id)->isEnabled(), checked) << id;
      triad->click();
    }
  }
}

TEST(DispAttExchange, ButtonsCarryOnlyTheValuesOfTheirClass) {
  ensureApplication();
  QWidget page;
  auto* plain = new CColorButton(20, &page);
  auto* line = new CColorButtonLine(21, &page);
  auto* check = new QCheckBox(&page);
  setKitControlId(check, 22);
  (void)plain, (void)line;

  // A plain colour button given to a point attribute: the colour goes, the radius stays.
  EDispAttPoint point;
  point.SetAll(1, 0x00000011, 4);
  CDataExchange load{&page, false};
  DDX_DispAttPoint(load, 20, -1, point);
  plain->SetColor(0x00000022);
  CDataExchange save{&page, true};
  point.SetDirty(0);
  DDX_DispAttPoint(save, 20, -1, point);
  EXPECT_EQ(point.GetColorRef() & 0xFFFFFF, 0x22u);
  EXPECT_EQ(point.radius, 4);
  EXPECT_EQ(point.IsDirty(), 1);

  // Without a colour button only the on flag is exchanged; an unchanged save keeps the dirty flag.
  EDispAttLine edge;
  edge.SetAll(1, 0x00000033, 3, 1);
  DDX_DispAttLine(load, -1, 22, edge);
  EXPECT_TRUE(check->isChecked());
  edge.SetDirty(0);
  DDX_DispAttLine(save, -1, 22, edge);
  EXPECT_EQ(edge.IsDirty(), 0);
  check->setChecked(false);
  DDX_DispAttLine(save, -1, 22, edge);
  EXPECT_EQ(edge.IsOn(), 0);
  EXPECT_EQ(edge.IsDirty(), 1);

  // The line button carries width and style.
  DDX_DispAttLine(load, 21, -1, edge);
  EXPECT_EQ(line->m_nWidth, 3);
  line->m_nStyle = 0;
  DDX_DispAttLine(save, 21, -1, edge);
  EXPECT_EQ(edge.style, 0);

  // The pattern button carries the fill pattern, and a new pattern marks the attribute dirty.
  auto* pattern = new CColorButtonPattern(23, &page);
  EDispAttFill fill;
  fill.SetAll(1, 0x00000044, 7);
  DDX_DispAttFill(load, 23, -1, fill);
  EXPECT_EQ(pattern->m_nPattern, 7);
  pattern->m_nPattern = 12;
  fill.SetDirty(0);
  DDX_DispAttFill(save, 23, -1, fill);
  EXPECT_EQ(fill.pattern, 12);
  EXPECT_EQ(fill.IsDirty(), 1);
}

// "Texture map image" on the mesh pages follows whether an image exists to drape; "Material"
// colouring greys the element edge colour.
TEST(MeshDisplayOptionsPages, TextureCheckFollowsTheImagesAndMaterialGreysEdgeColour) {
  ensureApplication();
  enum { IDC_MESH_EDGE_COLOR = 2755, IDC_MESH_TEXTURE = 2757, IDC_MESH_COLOR_METHOD = 1778 };
  struct Case {
    bool is3D;
    bool imageLoaded;
  };
  for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
    dpImageLink link;
    link.textureImageAvailable = [c] { return c.imageLoaded; };
    dpSetImageLink(link);
    std::unique_ptr<CPropertyPageZELT> page;
    if (c.is3D)
      page = std::make_unique<CDlgDispOpts3DMesh>();
    else
      page = std::make_unique<CDlgDispOpts2DMesh>();
    page->OnSetActive();
    const std::string label = std::string(c.is3D ? "3D" : "2D") + (c.imageLoaded ? " with an image" : " without");
    EXPECT_EQ(kitDialogItem(page.get(), IDC_MESH_TEXTURE)->isEnabled(), c.imageLoaded) << label;
    auto* combo = qobject_cast<QComboBox*>(kitDialogItem(page.get(), IDC_MESH_COLOR_METHOD));
    combo->setCurrentIndex(2);
    EXPECT_FALSE(kitDialogItem(page.get(), IDC_MESH_EDGE_COLOR)->isEnabled()) << label;
    combo->setCurrentIndex(1);
    EXPECT_TRUE(kitDialogItem(page.get(), IDC_MESH_EDGE_COLOR)->isEnabled()) << label;
  }
  dpSetImageLink({});
}

// "Texture map image" on the 3D grid page follows whether an image exists to drape, in ortho view too:
// the choice holds for the general view the user goes back to.
TEST(GridDisplayOptionsPage, TextureCheckFollowsTheImagesInEveryView) {
  ensureApplication();
  enum { IDC_GRID_TEXTURE = 2757 };
  struct Case {
    bool imageLoaded;
    bool ortho;
    bool enabled;
  };
  for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, true}, Case{false, true, false}}) {
    dpImageLink link;
    link.textureImageAvailable = [c] { return c.imageLoaded; };
    dpSetImageLink(link);
    orSetOrthoMode(c.ortho ? 1 : 0);
    CDlgDispOpts3DGrid page;
    page.OnSetActive();
    EXPECT_EQ(kitDialogItem(&page, IDC_GRID_TEXTURE)->isEnabled(), c.enabled)
        << "image " << c.imageLoaded << ", ortho " << c.ortho;
  }
  orSetOrthoMode(0);
  dpSetImageLink({});
}

// The 3D grid entry: the grid's page, MODFLOW and its MODPATH particles, MT3D, UTCHEM, as far as the
// models exist; a page code opens its model's page, or the grid's when that model is missing.
using Grid3DDisplayPagesTest = GridFixture;

TEST_F(Grid3DDisplayPagesTest, ModelPagesFollowTheGridPageInTheirOrder) {
  ensureApplication();
  build3D(2, 2, 2);
  gdRegisterDisplayOptionsPages();
  struct Case {
    bool modflow, transport, utchem;
    std::vector<std::string> pages;
    std::vector<int> firstPages;  // for the page codes 0 to 4
  };
  const Case cases[] = {
      {true, true, true, {"grid", "modflow", "particles", "mt3d", "utchem"}, {0, 1, 2, 3, 4}},
      {false, true, false, {"grid", "mt3d"}, {0, 0, 0, 1, 0}},
      {true, false, true, {"grid", "modflow", "particles", "utchem"}, {0, 1, 2, 0, 3}},
  };
  const auto pageName = [](CPropertyPageZELT* page) -> std::string {
    if (dynamic_cast<CDlgDispOpts3DGrid*>(page)) return "grid";
    if (dynamic_cast<CDlgDispOptsModflow*>(page)) return "modflow";
    if (dynamic_cast<CDlgDispOptsParticles*>(page)) return "particles";
    if (dynamic_cast<CDlgDispOptsMt3d*>(page)) return "mt3d";
    if (dynamic_cast<CDlgDispOptsUtchem*>(page)) return "utchem";
    return "?";
  };
  for (const Case& c : cases) {
    fdiSetGridModelHooks(GridModel::Modflow, {[on = c.modflow] { return on; }, {}});
    fdiSetGridModelHooks(GridModel::Transport, {[on = c.transport] { return on; }, {}});
    fdiSetGridModelHooks(GridModel::Utchem, {[on = c.utchem] { return on; }, {}});
    const DisplayOptionsKind* entry = nullptr;
    for (const DisplayOptionsKind* k : dpPresentDisplayOptionsKinds())
      if (k->kind == kDispOpts3DGrid) entry = k;
    ASSERT_NE(entry, nullptr);
    std::unique_ptr<DisplayOptionsPages> pages = entry->make();
    std::vector<std::string> names;
    for (CPropertyPageZELT* page : pages->Pages()) names.push_back(pageName(page));
    EXPECT_EQ(names, c.pages);
    std::vector<int> firstPages;
    for (int code = 0; code <= 4; ++code) firstPages.push_back(pages->FirstPage(code));
    EXPECT_EQ(firstPages, c.firstPages);
    for (CPropertyPageZELT* page : pages->Pages()) delete page;
  }
}

// The particle page's three capture-zone choices (delineation, boundary colour, fill colour) open as
// the options hold them, stay apart when one of them is changed, and come back from OK as shown.
TEST_F(Grid3DDisplayPagesTest, ParticleCaptureZoneChoicesOpenApartAndOkKeepsThem) {
  ensureApplication();
  build3D(2, 2, 2);
  enum { kByWell = 2061, kByZone = 2062, kBoundaryDefault = 2044, kBoundaryByZone = 2064, kFillDefault = 2049,
         kFillByZone = 2065 };
  struct Case {
    int delineation, boundary, fill;
    int changed;  // a radio set in the page before OK, 0 for none
    int expected[3];
  };
  const Case cases[] = {
      {0, 0, 0, 0, {0, 0, 0}},
      {1, 1, 1, 0, {1, 1, 1}},
      {0, 1, 0, 0, {0, 1, 0}},
      {1, 0, 1, 0, {1, 0, 1}},
      {1, 0, 0, kBoundaryByZone, {1, 1, 0}},
      {1, 1, 0, kFillByZone, {1, 1, 1}},
      {0, 1, 1, kByZone, {1, 1, 1}},
  };
  const auto checked = [](QWidget* page, int id) {
    return qobject_cast<QAbstractButton*>(kitDialogItem(page, id))->isChecked();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.delineation << c.boundary << c.fill << " changed " << c.changed);
    CDlgDispOptsParticles page;
    page.m_options.delineationOption = c.delineation;
    page.m_options.boundaryColorOption = c.boundary;
    page.m_options.polyFillColorOption = c.fill;
    page.OnSetActive();
    EXPECT_EQ(checked(&page, kByWell), c.delineation == 0);
    EXPECT_EQ(checked(&page, kByZone), c.delineation == 1);
    EXPECT_EQ(checked(&page, kBoundaryDefault), c.boundary == 0);
    EXPECT_EQ(checked(&page, kBoundaryByZone), c.boundary == 1);
    EXPECT_EQ(checked(&page, kFillDefault), c.fill == 0);
    EXPECT_EQ(checked(&page, kFillByZone), c.fill == 1);
    if (c.changed) qobject_cast<QAbstractButton*>(kitDialogItem(&page, c.changed))->setChecked(true);
    page.OnOK();
    EXPECT_EQ(page.m_options.delineationOption, c.expected[0]);
    EXPECT_EQ(page.m_options.boundaryColorOption, c.expected[1]);
    EXPECT_EQ(page.m_options.polyFillColorOption, c.expected[2]);
  }
}

}  // namespace
