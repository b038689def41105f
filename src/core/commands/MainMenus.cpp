/*
 * Holds the main menu bars as data and assembles each one from shared and module-specific popups.
 * buildMainMenu walks the titles of one bar in kTitles: a title that reads File, Edit, Display,
 * Window or Help gets a newly built shared menu, and any other title takes the next popup from the
 * bar's moduleMenus function. The two lists are matched by position, so they have to change
 * together. cmMainMenu builds the bars once and hands out pointers to them. The ids link the items
 * to the command table, the accelerators and the changing menu texts, so an id needs more care
 * than a wording.
 */
#include "core/commands/MainMenus.h"

#include <array>

namespace {

// The menus every module menu has. MAINMENU8 spells its Delete item "&Delete"; MAINMENU10 (the 1D mesh)
// lists its own tool bar among the Toolbars items.
MenuNode fileMenu(const std::string& title) {
  // The part after the tab in Save and Print names the key for the user. The key itself comes from
  // cmAccelerators, where Ctrl+S sends 37450 and Ctrl+P sends 37448, so a changed key or id has to
  // be changed in both places.
  return cmPopup(title, {
      cmItem("New", 37445),
      cmItem("Open...", 37447),
      cmItem("Import from Database...", 37444),
      cmItem("Save\tCTRL+S", 37450),
      cmItem("Save As...", 37451),
      cmItem("Edit File...", 37439),
      cmItem("Page Setup...", 37724),
      cmItem("Print...\tCTRL+P", 37448),
      cmItem("Exit", 37440),
  });
}

// Each bar gets its own copy of this menu, because one label depends on the bar's number. The
// number counts the MAINMENU bars from 0; it is not a command id. The title arrives with its
// ampersand, so the spelling in kTitles is kept.
MenuNode editMenu(const std::string& title, int number) {
  // Delete sends 37355 under both spellings, so it is one command in every bar. The command table
  // reads MAINMENU0 first and therefore records "Delete" without the ampersand. Select All, Screen
  // Capture and Paste Text name keys that cmAccelerators gives the same ids: 37358, 37352 and
  // 37868.
  return cmPopup(title, {
      cmItem(number == 8 ? "&Delete" : "Delete", 37355),
      cmItem("Select All\tCTRL+A", 37358),
      cmItem("Unselect All", 37362),
      cmItem("Select With Poly", 37360),
      cmItem("Select From List", 37359),
      cmItem("Properties...", 37349),
      cmItem("Materials...", 37357),
      cmItem("Units...", 37361),
      cmItem("Coordinate System...", 37354),
      cmItem("Coordinate Transformation...", 37351),
      cmItem("Single Point Transformation...", 37803),
      cmItem("Preferences...", 37348),
      cmItem("Screen Capture\tCTRL+C", 37352),
      cmItem("Paste Text\tCTRL+V", 37868),
  });
}

// Starts from the common list and changes only its own copy, since cmToolbarItems returns a new
// vector on each call. The other bars therefore never see the additional item.
MenuNode toolbarsMenu(int number) {
  MenuNode menu = cmPopup("Toolbars", cmToolbarItems());
  if (number == 10) {
    // Offset 9 skips the entries from Modules (0) to Solid Tools (8), so the iterator points at 2D
    // Grid Tools and the new item lands between the two. The offset is a fixed number: adding,
    // removing or moving an entry across this place in cmToolbarItems calls for a new value, and
    // the list must hold at least nine entries for the iterator to be valid.
    const auto afterSolidTools = menu.items.begin() + 9;
    // The insertion may reallocate the vector, so afterSolidTools must not be used after this
    // line.
    menu.items.insert(afterSolidTools, cmItem("1D Mesh Tools", 38651));
  }
  return menu;
}

// Nests three popups below the title: Visibility, View and Toolbars, of which only Toolbars needs
// the bar's number. TableBuilder::addMenu descends into nested popups, so their items get rows in
// the command table just as the direct items do.
MenuNode displayMenu(const std::string& title, int number) {
  // The keys after the tabs repeat entries of cmAccelerators. Plan View, for example, names
  // Shift+P and has 37718, the id which the key list gives Shift+P. The three Ctrl captions and
  // the seven Shift captions here all have such a partner, so edit the two lists together.
  return cmPopup(title, {
      cmItem("Display Options...\tCtrl+D", 37322),
      cmItem("Refresh\tCtrl+R", 37324),
      cmItem("Frame Image\tCtrl+F", 37315),
      cmPopup("Visibility", {
      cmItem("Hide", 37317),
      cmItem("Show", 37332),
      cmItem("Isolate", 37318),
      }),
      cmPopup("View", {
      cmItem("View Angle...\tShift+A", 37721),
      cmItem("Window Bounds...\tShift+W", 37715),
      cmItem("Plan View\tShift+P", 37718),
      cmItem("Front View\tShift+F", 37716),
      cmItem("Side View\tShift+S", 37720),
      cmItem("Oblique View\tShift+O", 37717),
      cmItem("Previous\tShift+V", 37719),
      }),
      cmItem("General Mode", 37316),
      cmItem("Ortho Mode", 37323),
      cmItem("Convert to CAD", 37343),
      cmItem("Plot Wizard...", 37321),
      cmItem("Animate...", 37822),
      cmItem("Play Animation...", 37820),
      toolbarsMenu(number),
  });
}

// The three ids equal kCommandCascade, kCommandTile and kCommandTileHorizontally.
// TableBuilder::add leaves out the range 57650 to 57652, so cmFindCommand returns null for them
// and cmCommandIsHandled answers false. A new item with an id outside that range would become an
// ordinary row of the table.
MenuNode windowMenu(const std::string& title) {
  // Tile stands before Tile Horizontally although its id is the higher one; the order of the items
  // follows this list and not the ids.
  return cmPopup(title, {
      cmItem("Cascade", 57650),
      cmItem("Tile", 57652),
      cmItem("Tile Horizontally", 57651),
  });
}

// The title is used as the caller spells it: MAINMENU0 passes "Help" and the other bars pass
// "&Help". The items are the same in each bar, and the command table keeps one row per id however
// many bars list it.
MenuNode helpMenu(const std::string& title) {
  return cmPopup(title, {
      cmItem("KVX Help...", 37728),
      cmItem("Quick Tour...", 37727),
      cmItem("About...", 37729),
  });
}

// MAINMENU0
std::vector<MenuNode> moduleMenus0() {
  // The popups stand in the order in which kTitles[0] names them, Data and then TINs, because
  // buildMainMenu takes them by position. Three commands here are also in the Boreholes menu of
  // MAINMENU1, where their texts end in dots: 37291, 37863 and 37290. This bar enters the command
  // table first, so the table has the texts without dots.
  return {
      cmPopup("D&ata",
              {
                  cmItem("Data Calculator...", 37649),
                  cmItem("Contour Options...", 37652),
                  cmItem("Contour Label Options...", 37651),
                  cmItem("Vector Options...", 37657),
                  cmItem("Color Ramp Options...", 37650),
              }),
      cmPopup("&TINs",
              {
                  cmItem("New TIN...", 37928),
                  cmItem("Lock All Vertices", 37929),
                  cmItem("TIN Settings...", 38647),
                  cmItem("Triangulate", 37940),
                  cmItem("Subdivide TIN...", 37939),
                  cmItem("TIN -> 2D Scatter Points", 37949),
                  cmItem("TIN -> 2D Mesh", 37932),
                  cmItem("Fill Between TINs -> 3D Mesh", 37935),
                  cmItem("Horizons -> Solids", 37291),
                  cmItem("Horizons -> 3D Mesh", 37863),
                  cmPopup("Advanced",
                          {
                              cmItem("TIN -> Extruded Solid", 37933),
                              cmItem("TIN Boundary -> Polygon", 37936),
                              cmItem("TIN Thiessen -> Polygons", 38436),
                              cmItem("TIN Contours -> Arcs", 37938),
                              cmItem("Fill Between TINs -> Solid", 37934),
                              cmItem("Vertex Strings -> Arcs", 37937),
                              cmItem("Add Breakline(s)", 37943),
                              cmItem("Select Boundary Triangles", 37941),
                              cmItem("Snap Vertices to TIN", 38191),
                              cmItem("Horizons -> HUF", 37290),
                          }),
              }),
  };
}

// MAINMENU1
std::vector<MenuNode> moduleMenus1() {
  // Horizons -> Solids, Horizons -> 3D Mesh and Horizons -> HUF send the same ids as in the TINs
  // menu, so one handler and one set of rules cover both places. Data Calculator and Color Ramp
  // Options are the opposite case: their texts are the same as in other bars, but their ids, 37287
  // and 37288, are used only here. Go by the id, not the text, to tell which command an item
  // sends.
  return {
      cmPopup("D&ata",
              {
                  cmItem("Data Calculator...", 37287),
                  cmItem("Color Ramp Options...", 37288),
              }),
      cmPopup("&Boreholes",
              {
                  cmItem("Borehole Editor...", 37298),
                  cmItem("Cross Section Editor...", 37297),
                  cmItem("Lock All Boreholes", 37300),
                  cmItem("Auto Select Contacts/Segments...", 37293),
                  cmItem("Auto-Create Blank Cross Sections...", 38512),
                  cmItem("Auto-Assign Horizons...", 38513),
                  cmItem("Auto-Fill Blank Cross Sections...", 38514),
                  cmItem("Horizons -> Solids...", 37291),
                  cmItem("Horizons -> 3D Mesh...", 37863),
                  cmPopup("Advanced",
                          {
                              cmItem("HGUs -> Soils", 37984),
                              cmItem("Soils -> HGUs", 37985),
                              cmItem("Snap Cross Sections to TIN", 38669),
                              cmItem("Add Contacts to TIN", 37292),
                              cmItem("Contacts -> TIN", 37859),
                              cmItem("Contacts -> 2D Scatter Points...", 37294),
                              cmItem("Watertable -> 2D Scatter Points...", 38418),
                              cmItem("Sample Data -> 3D Scatter Points...", 37302),
                              cmItem("Sample Data -> Stratigraphy", 38667),
                              cmItem("Horizons -> HUF...", 37290),
                          }),
              }),
      cmPopup("&T-PROGS",
              {
                  cmItem("New Simulation...", 37670),
                  cmItem("Delete Simulation", 37669),
                  cmItem("Options...", 37672),
                  cmItem("Vertical (Z) Markov Chains...", 37676),
                  cmItem("Strike (X) Markov Chains...", 37674),
                  cmItem("Dip (Y) Markov Chains...", 37675),
                  cmItem("Run TSIM...", 37673),
              }),
  };
}

// MAINMENU2
std::vector<MenuNode> moduleMenus2() {
  // The Data popup has a single item but can't simply be dropped. kTitles[2] has a Data title, and
  // without a popup for it the Solids popup would move into that place and the Solids title would
  // read past the end of the vector. Removing a popup means removing its title as well.
  return {
      cmPopup("&Data",
              {
                  cmItem("Cross Section Options...", 37827),
              }),
      cmPopup("&Solids",
              {
                  cmItem("Set Operations...", 37631),
                  cmItem("Cube...", 37625),
                  cmItem("Sphere...", 37632),
                  cmItem("Cylinder...", 37626),
                  cmItem("Prism...", 37630),
                  cmItem("Material Properties...", 37628),
                  cmItem("Solids -> MODFLOW...", 37629),
                  cmItem("Solids -> HUF", 37633),
                  cmItem("Solids -> Layered Mesh...", 37627),
              }),
  };
}

// MAINMENU3
std::vector<MenuNode> moduleMenus3() {
  // Data Calculator sends 37153, which is also the one item of MAINMENU10's Data popup, so its
  // handler has to serve both bars. Snap 2DMesh -> Map (38706) appears again in the WASH123D popup
  // of MAINMENU6. The existence of a SEEP2D simulation also changes a text in another bar:
  // GetMapToMeshModelText then gives item 37400 of MAINMENU9 the text Map -> SEEP2D.
  return {
      cmPopup("D&ata",
              {
                  cmItem("Data Calculator...", 37153),
                  cmItem("Contour Options...", 37156),
                  cmItem("Contour Label Options...", 37155),
                  cmItem("Vector Options...", 37161),
                  cmItem("Color Ramp Options...", 37154),
              }),
      cmPopup("&Mesh",
              {
                  cmItem("2D Mesh Settings...", 37879),
                  cmItem("Lock All Nodes", 37880),
                  cmItem("Find Element...", 37884),
                  cmItem("Find Node...", 37885),
                  cmItem("Triangulate", 37886),
                  cmItem("Renumber", 37887),
                  cmItem("Merge Triangles", 37889),
                  cmItem("Split Quadrilaterals", 37890),
                  cmItem("Mesh -> 2D Scatter Points", 37894),
                  cmItem("Mesh -> TIN", 38499),
                  cmItem("Contours -> Arcs", 37897),
                  cmPopup("Advanced",
                          {
                              cmItem("Select Thin Triangles", 37882),
                              cmItem("Find Duplicate Nodes...", 37883),
                              cmItem("Add Breaklines", 37888),
                              cmItem("Convert Elements", 37891),
                              cmItem("Refine Elements", 37892),
                              cmItem("Relax Elements...", 37893),
                              cmItem("Mesh -> 3D Tets", 37896),
                              cmItem("Snap 2DMesh -> Map", 38706),
                          }),
              }),
      cmPopup("&SEEP2D",
              {
                  cmItem("New Simulation...", 37618),
                  cmItem("Delete BC", 37613),
                  cmItem("Delete Simulation...", 37614),
                  cmItem("Check Simulation...", 37612),
                  cmItem("Run SEEP2D...", 37622),
                  cmItem("Read Solution...", 37621),
                  cmItem("Analysis Options...", 37611),
                  cmItem("Material Properties...", 37617),
                  cmItem("Display Options...", 37615),
                  cmItem("Node BC...", 37619),
                  cmItem("Flux BC...", 37616),
              }),
  };
}

// MAINMENU4
std::vector<MenuNode> moduleMenus4() {
  // Several texts come back in the Grid popup of MAINMENU7 with other ids: Create Grid is 37147
  // here and 37208 there, Find Cell is 37148 and 37209, Find Node is 37730 and 37731. A line
  // copied from one bar to the other needs its id changed too, or the menu sends the other grid's
  // command.
  return {
      cmPopup("D&ata",
              {
                  cmItem("Data Calculator...", 37135),
                  cmItem("Contour Options...", 37138),
                  cmItem("Contour Label Options...", 37137),
                  cmItem("Vector Options...", 37143),
                  cmItem("Color Ramp Options...", 37136),
              }),
      cmPopup("&Grid",
              {
                  cmItem("Create Grid...", 37147),
                  cmItem("Merge Cells", 37150),
                  cmItem("Find Cell...", 37148),
                  cmItem("Find Node...", 37730),
                  cmItem("Grid -> 2D Scatter Points", 37145),
                  cmItem("Grid -> TIN", 37151),
                  cmItem("Grid -> 2D Mesh", 37144),
                  cmItem("Contours -> Arcs", 37780),
              }),
  };
}

// MAINMENU5
std::vector<MenuNode> moduleMenus5() {
  // The text of 37176 here is the fixed one that goes into the command table; cmDynamicMenuText
  // returns it with a mnemonic, as "Interpolate -> MODF&LOW Layers". MAINMENU8 has popups with the
  // same three titles but ids of its own: Interpolation Options is 37169 here and 37237 there, and
  // Lock All Scatter Points is 37855 here and 37856 there.
  return {
      cmPopup("D&ata",
              {
                  cmItem("Data Calculator...", 37163),
                  cmItem("Data Color Options...", 37164),
                  cmItem("Color Ramp Options...", 37165),
              }),
      cmPopup("&Scatter Points",
              {
                  cmItem("New Scatter Point Set", 37847),
                  cmItem("Lock All Scatter Points", 37855),
                  cmItem("Scatter Point Settings...", 37776),
                  cmItem("Find Point...", 37180),
                  cmItem("Bounding 2D Grid...", 37179),
                  cmItem("Bounding 3D Grid...", 37762),
                  cmItem("Scatter Points -> TIN", 37186),
                  cmItem("Scatter Points -> Mesh Nodes", 37184),
                  cmItem("Scatter Points -> Obs. Pts.", 37185),
                  cmItem("Merge Scatter Point Sets", 37183),
              }),
      cmPopup("&Interpolation",
              {
                  cmItem("Interpolation Options...", 37169),
                  cmItem("Interpolate -> Active TIN", 37177),
                  cmItem("Interpolate -> 2D Mesh", 37173),
                  cmItem("Interpolate -> 2D Grid", 37172),
                  cmItem("Interpolate -> 3D Mesh", 37175),
                  cmItem("Interpolate -> 3D Grid", 37174),
                  cmItem("Interpolate -> MODFLOW Layers", 37176),
                  cmItem("Gaussian Simulation Options...", 37902),
                  cmItem("Run Gaussian Simulation", 37952),
                  cmItem("Jackknifing...", 37168),
                  cmItem("Summary...", 37171),
              }),
  };
}

// MAINMENU6
std::vector<MenuNode> moduleMenus6() {
  // Six popups answer the six module titles of kTitles[6]. The model popups repeat texts, so only
  // the ids tell the models apart: New Simulation is 37422 for FEMWATER, 37781 for WASH123D and
  // 38690 for ADH. Snap 2DMesh -> Map (38706) is the command already listed under Mesh in
  // MAINMENU3, and the table has one row for both places. The ampersand may stand inside a word,
  // as in "Particle Trackin&g...", where it marks the g as the mnemonic.
  return {
      cmPopup("D&ata",
              {
                  cmItem("Data Calculator...", 37214),
                  cmItem("Contour Options...", 37217),
                  cmItem("Contour Label Options...", 37216),
                  cmItem("Vector Options...", 37224),
                  cmItem("Color Ramp Options...", 37215),
                  cmItem("Cross Section Options...", 37218),
                  cmItem("Iso-surface Options...", 37221),
                  cmItem("Iso-surface Volumes...", 37222),
              }),
      cmPopup("&Mesh",
              {
                  cmItem("Classify Elements", 37464),
                  cmItem("Lock All Nodes", 37468),
                  cmItem("Find Duplicate Nodes...", 37465),
                  cmItem("Find Element...", 37466),
                  cmItem("Find Node...", 37467),
                  cmItem("Tessellate", 37471),
                  cmItem("Renumber", 37470),
                  cmItem("Refine Elements...", 37469),
                  cmItem("Mesh -> 3D Scatter Points", 37463),
                  cmItem("3D Mesh -> 2D Mesh", 37462),
              }),
      cmPopup("FEMWA&TER",
              {
                  cmItem("New Simulation...", 37422),
                  cmItem("Delete Simulation...", 37416),
                  cmItem("Check Simulation...", 37414),
                  cmItem("Run FEMWATER...", 37431),
                  cmItem("Read Solution...", 37429),
                  cmItem("Geometry File...", 37418),
                  cmItem("Titles...", 37436),
                  cmItem("Run Options...", 37432),
                  cmItem("Initial Conditions...", 37419),
                  cmItem("Iteration Parameters...", 37420),
                  cmItem("Particle Trackin&g...", 37425),
                  cmItem("Time Control...", 37435),
                  cmItem("Output Control...", 37424),
                  cmItem("Fluid Properties...", 37417),
                  cmItem("Material Properties...", 37421),
                  cmItem("BC Display Options...", 37410),
                  cmItem("Variable BC Options...", 37437),
                  cmItem("Assign Node/Face BC...", 37409),
                  cmItem("Point Source/Sink BC...", 37426),
                  cmItem("Delete BC", 37415),
              }),
      cmPopup("WA&SH123D",
              {
                  cmItem("New Simulation...", 37781),
                  cmItem("Delete Simulation", 37782),
                  cmItem("Check Simulation...", 37783),
                  cmItem("Run WASH123D", 37784),
                  cmItem("Read Solution...", 37785),
                  cmItem("Stitch Meshes...", 38440),
                  cmItem("Snap 2DMesh -> Map", 38706),
                  cmItem("Global Options...", 37787),
                  cmItem("Chemicals...", 37788),
                  cmItem("Solver Options...", 37789),
                  cmItem("Iteration Parameters...", 37790),
                  cmItem("Initial Conditions...", 37791),
                  cmItem("Mass Tracking...", 37792),
                  cmItem("Time Control...", 37793),
                  cmItem("Output Control...", 37794),
                  cmItem("Fluid Properties...", 37795),
                  cmItem("Material Properties...", 37796),
                  cmItem("Observations...", 38703),
                  cmItem("Conveyance Pipe Linkages...", 38678),
              }),
      cmPopup("&ADH",
              {
                  cmItem("New Simulation", 38690),
                  cmItem("Delete Simulation", 38691),
                  cmItem("Run ADH", 38692),
                  cmItem("Read Solution...", 38693),
                  cmItem("Display Options...", 38694),
                  cmItem("Analysis Options...", 38695),
                  cmItem("Create Set...", 38696),
                  cmItem("View Sets...", 38697),
                  cmItem("Boundary Conditions...", 38698),
                  cmItem("Node Properties...", 38699),
              }),
      cmPopup("&Particle Tracking",
              {
                  cmItem("Display Options...", 37747),
                  cmItem("Particle Sets...", 37748),
                  cmItem("Update Pathlines", 37749),
                  cmItem("Generate particles at wells...", 37750),
                  cmItem("Generate particles at selected elements", 37751),
                  cmItem("Generate particles at selected faces", 37752),
                  cmItem("Pathlines -> Arcs", 37823),
              }),
  };
}

// MAINMENU7
std::vector<MenuNode> moduleMenus7() {
  // Seven popups of its own and five shared ones give this bar twelve titles. Items 37483, 37497
  // and 37571 have texts that follow the model: the strings here go into the command table, while
  // cmDynamicMenuText gives the current wording. With no simulation, 37497 is "PCG2 Package..."
  // here and "GMG Package..." there. Nested popups such as Source/Sink Packages are part of their
  // parent and need no entry in kTitles.
  return {
      cmPopup("D&ata",
              {
                  cmItem("Flow Budget...", 37196),
                  cmItem("Data Calculator...", 37189),
                  cmItem("Contour Options...", 37193),
                  cmItem("Cell Shading Options...", 37190),
                  cmItem("Contour Label Options...", 37192),
                  cmItem("Vector Options...", 37201),
                  cmItem("Color Ramp Options...", 37191),
                  cmItem("Cross Section Options...", 37194),
                  cmItem("Iso-surface Options...", 37198),
                  cmItem("Iso-surface Volumes...", 37199),
                  cmItem("3D data -> 2D data", 37187),
                  cmItem("Velocity / Mass Flux Calculator...", 38686),
              }),
      cmPopup("&Grid",
              {
                  cmItem("Create Grid...", 37208),
                  cmItem("Merge Cells", 37211),
                  cmItem("Redistribute Layers...", 37733),
                  cmItem("Find Cell...", 37209),
                  cmItem("Find Node...", 37731),
                  cmItem("Grid -> 3D Scatter Points", 37206),
                  cmItem("Grid -> 3D Mesh", 37205),
                  cmItem("Grid -> 2D Grid", 37204),
                  cmItem("MODFLOW Layers -> 2D Scatter Points", 37212),
                  cmItem("Layer Contours -> Arcs", 37777),
              }),
      cmPopup("&MODFLOW",
              {
                  cmItem("New Simulation...", 37485),
                  cmItem("Delete Simulation", 37477),
                  cmItem("Check Simulation...", 37476),
                  cmItem("Run MODFLOW", 37493),
                  cmItem("Read Solution...", 37492),
                  cmItem("Display Options...", 37478),
                  cmItem("Sources/Sinks...", 37490),
                  cmItem("Toggle Barrier", 37499),
                  cmItem("Cell Properties...", 37475),
                  cmItem("Material Properties...", 37484),
                  cmItem("IFACE...", 37481),
                  cmItem("ITOP...", 37482),
                  cmItem("Global Options...", 37479),
                  cmItem("LPF Package...", 37483),
                  cmItem("PCG2 Package...", 37497),
                  cmItem("Output Control...", 37487),
                  cmItem("HFB Package...", 37480),
                  cmItem("Convergence Options...", 37738),
                  cmItem("Parameters...", 37489),
                  cmItem("Observations...", 37486),
                  cmItem("Sensitivity...", 37496),
                  cmItem("Parameter Estimation...", 37488),
                  cmItem("Stochastic...", 37498),
                  cmPopup("Source/Sink Packages",
                          {
                              cmItem("Well Package...", 37647),
                              cmItem("River Package...", 37644),
                              cmItem("Lake Package...", 38193),
                              cmItem("Drain Package...", 37640),
                              cmItem("General Head Package...", 37642),
                              cmItem("Recharge Package...", 37643),
                              cmItem("ET Package...", 37641),
                              cmItem("Stream Package...", 37645),
                              cmItem("Time Var. Head Package...", 37646),
                          }),
              }),
      cmPopup("MOD&PATH",
              {
                  cmItem("Display Options...", 37526),
                  cmItem("Generate Particles at Wells...", 37528),
                  cmItem("Generate Particles at Selected Cells", 37527),
                  cmItem("Cell Properties...", 37525),
                  cmItem("Porosity...", 37530),
                  cmItem("Zone Code Array...", 37531),
                  cmItem("General Options...", 37725),
                  cmItem("Capture Zone -> Arcs", 37524),
                  cmItem("Recompute Pathlines", 37802),
              }),
      cmPopup("M&T3D",
              {
                  cmItem("New Simulation...", 37566),
                  cmItem("Delete Simulation", 37560),
                  cmItem("Check Simulation...", 37557),
                  cmItem("Run Options...", 37572),
                  cmItem("Run MT3DMS...", 37571),
                  cmItem("Read Solution...", 37569),
                  cmItem("Display Options...", 37562),
                  cmItem("Point Sources/Sinks...", 37567),
                  cmItem("Areal Sources/Sinks...", 37553),
                  cmItem("Cell Properties...", 37556),
                  cmItem("Material Properties...", 37564),
                  cmItem("Calculate Mass...", 37899),
                  cmItem("Basic Transport Package...", 37554),
                  cmItem("Advection Package...", 37552),
                  cmItem("Dispersion Package...", 37561),
                  cmItem("Source/Sink Mixing Package...", 37575),
                  cmItem("Chemical Reaction Package...", 37558),
                  cmItem("Transport Observation Package...", 37950),
                  cmItem("GCG Package...", 37563),
                  cmItem("Biodegradation Package...", 37555),
                  cmItem("NAPL Dissolution Package...", 37565),
                  cmItem("Reductive Dechlorination Package...", 37570),
                  cmItem("Cometabolism Package...", 37559),
              }),
      cmPopup("&UTCHEM",
              {
                  cmItem("New Simulation...", 37695),
                  cmItem("Delete Simulation", 37692),
                  cmItem("Run UTCHEM...", 37710),
                  cmItem("Read Solution...", 37708),
                  cmItem("Display Options...", 37693),
                  cmItem("Cell Properties...", 37691),
                  cmItem("General Options...", 37694),
                  cmItem("Time Options...", 37713),
                  cmItem("Output Control...", 37696),
                  cmItem("Reservoir Properties...", 37709),
                  cmPopup("Physical Properties",
                          {
                              cmItem("Phase Behavior...", 37704),
                              cmItem("Interfacial Tension...", 37702),
                              cmItem("Organic Mass Transfer...", 37703),
                              cmItem("Relative Permeability...", 37705),
                              cmItem("Viscosity...", 37706),
                              cmItem("Component Density...", 37699),
                              cmItem("Fluid Compressibility...", 37701),
                              cmItem("Capillary Pressure...", 37698),
                              cmItem("Diffusion/Dispersion...", 37700),
                              cmItem("Adsorption...", 37697),
                              cmItem("Tracer Properties...", 37677),
                          }),
                  cmItem("Boundaries...", 37690),
                  cmPopup("Biodegredation",
                          {
                              cmItem("Bulk Density...", 37722),
                              cmItem("General Species Options...", 37684),
                              cmItem("Biological Species Properties...", 37679),
                              cmItem("Chemical Species Properties...", 37680),
                              cmItem("Convergence Options...", 37682),
                              cmItem("Kinetics Parameters...", 37686),
                              cmItem("Define Metabolic Combinations...", 37683),
                              cmItem("Metabolic Combination Parameters...", 37688),
                              cmItem("Products...", 37689),
                              cmItem("Inhibitors...", 37685),
                              cmItem("Limiting Nutrients...", 37687),
                              cmItem("Competing Substrates...", 37681),
                              cmItem("Aerobic Cometabolism...", 37678),
                          }),
                  cmItem("Wells...", 37714),
              }),
      cmPopup("A&RT3D",
              {
                  cmItem("New Simulation...", 37265),
                  cmItem("Delete Simulation", 37264),
                  cmItem("Run ART3D...", 37270),
                  cmItem("Read Solution...", 37269),
                  cmItem("Define Species...", 37263),
                  cmItem("General Options...", 37271),
                  cmItem("Output Control...", 37266),
                  cmItem("Yield Coefficients...", 37262),
                  cmItem("Parameters...", 37267),
                  cmItem("View Top", 37734),
                  cmItem("View Profile", 37735),
                  cmItem("View Iso-surfaces", 37736),
                  cmItem("Centerline Plot...", 37737),
              }),
  };
}

// MAINMENU8
std::vector<MenuNode> moduleMenus8() {
  // Read Script (37238) is in the command table's kWithoutCommand list, so it has a row, but
  // choosing it does nothing; a handler registered for it would not be called. The position of
  // this bar matters outside this function too: editMenu tests for number 8 to spell "&Delete", so
  // moving the bar to another number means changing that test.
  return {
      cmPopup("D&ata",
              {
                  cmItem("Data Calculator...", 37226),
                  cmItem("Data Color Options...", 37227),
                  cmItem("Color Ramp Options...", 37228),
              }),
      cmPopup("&Scatter Points",
              {
                  cmItem("New Scatter Point Set", 38213),
                  cmItem("Lock All Scatter Points", 37856),
                  cmItem("Scatter Point Settings...", 38205),
                  cmItem("Find Point...", 37242),
                  cmItem("Bounding 3D Grid...", 37241),
                  cmItem("Scatter Points -> Mesh Nodes", 37246),
                  cmItem("Scatter Points -> Obs. Pts.", 37247),
                  cmItem("Merge Scatter Point Sets", 37245),
              }),
      cmPopup("&Interpolation",
              {
                  cmItem("Read Script...", 37238),
                  cmItem("Interpolation Options...", 37237),
                  cmItem("Interpolate -> Active TIN", 37235),
                  cmItem("Interpolate -> 2D Mesh", 37232),
                  cmItem("Interpolate -> 2D Grid", 37231),
                  cmItem("Interpolate -> 3D Mesh", 37234),
                  cmItem("Interpolate -> 3D Grid", 37233),
                  cmItem("Jackknifing...", 37236),
                  cmItem("Summary...", 37239),
              }),
  };
}

// MAINMENU9
std::vector<MenuNode> moduleMenus9() {
  // Two texts follow the model through cmDynamicMenuText. Item 37403 is Map -> MT3D here and
  // becomes Map -> MT3DMS, Map -> RT3D or Map -> SEAM3D; item 37400 stays Map -> FEMWATER unless a
  // SEEP2D or WASH123D simulation exists. Solve names F5, which cmAccelerators gives the same id,
  // 37769. The three items about vertices and nodes have similar texts but are separate commands:
  // 37408, 38675 and 38676.
  return {
      cmPopup("D&ata",
              {
                  cmItem("Contour Options...", 38266),
                  cmItem("Contour Label Options...", 38267),
                  cmItem("Color Ramp Options...", 38268),
              }),
      cmPopup("Feature &Objects",
              {
                  cmItem("Build Polygons", 37390),
                  cmItem("Vertices<->Nodes", 37408),
                  cmItem("Vertices -> Nodes", 38675),
                  cmItem("Nodes -> Vertices", 38676),
                  cmItem("Redistribute Vertices...", 37406),
                  cmItem("Create Arc Group", 37393),
                  cmItem("Reverse Arc Direction", 37407),
                  cmItem("Clean...", 37391),
                  cmItem("Find Feature Object...", 38526),
                  cmItem("New Grid Frame", 37396),
                  cmItem("Activate Cells in Coverage(s)", 37387),
                  cmItem("Arc(s) -> Cross Section", 37388),
                  cmItem("Map -> TIN", 37773),
                  cmItem("Map -> 2D Mesh", 37398),
                  cmItem("Map -> 2D Grid", 37397),
                  cmItem("Map -> 3D Grid", 37399),
                  cmItem("Map -> 2D Scatter Points", 37405),
                  cmItem("Map -> MODFLOW", 37401),
                  cmItem("Map -> MT3D", 37403),
                  cmItem("Map -> FEMWATER", 37400),
              }),
      cmPopup("&MODAEM",
              {
                  cmItem("Global Options...", 37767),
                  cmItem("Display Options...", 37768),
                  cmItem("Solve\tF5", 37769),
                  cmItem("Pathlines -> Arcs", 37876),
                  cmItem("Contours -> Arcs", 37878),
              }),
  };
}

// MAINMENU10
std::vector<MenuNode> moduleMenus10() {
  // The single item shares 37153 with the Data popup of MAINMENU3, so a handler or rule set for
  // that id applies to both bars. A command meant for this bar alone needs an id of its own.
  return {
      cmPopup("D&ata",
              {
                  cmItem("Data Calculator...", 37153),
              }),
  };
}

// MAINMENU11
std::vector<MenuNode> moduleMenus11() {
  // This bar has no Data popup, so GIS is the first one taken and follows Display directly. The
  // ids neither run in sequence nor share one block: Add Data is 37864 while its neighbours are
  // above 40000. Look an item up by its id and don't work the id out from its position in the
  // popup.
  return {
      cmPopup("&GIS",
              {
                  cmItem("Enable ArcObjects", 40432),
                  cmItem("Add Data...", 37864),
                  cmItem("Delete Layer(s)...", 40350),
                  cmItem("ArcObjects -> Feature Objects", 40407),
                  cmItem("Shapes -> Feature Objects", 40446),
                  cmItem("Map Properties...", 40377),
              }),
      cmPopup("&Selection",
              {
                  cmItem("Select By Attributes...", 40309),
                  cmItem("Select By Location...", 40307),
                  cmItem("Clear Selected Features", 40308),
                  cmItem("Options...", 40311),
                  cmItem("Selectable Layers...", 40349),
                  cmItem("Visible Layers...", 40348),
                  cmPopup("Interactive Selection Method",
                          {
                              cmItem("Create New Selection", 40312),
                              cmItem("Add to Current Selection", 40313),
                              cmItem("Remove from Current Selection", 40314),
                              cmItem("Select From Current Selection", 40315),
                          }),
              }),
  };
}

using ModuleMenus = std::vector<MenuNode> (*)();
// The index is the bar's number, the same one that selects the row in kTitles. The array holds
// functions and not finished menus, so the popups are made only when buildMainMenu asks for them.
// One entry too many does not compile, but if kMainMenuCount grows without a new function here,
// the last entry is a null pointer that buildMainMenu would call.
constexpr std::array<ModuleMenus, kMainMenuCount> kModuleMenus{
    moduleMenus0, moduleMenus1, moduleMenus2, moduleMenus3, moduleMenus4,  moduleMenus5,
    moduleMenus6, moduleMenus7, moduleMenus8, moduleMenus9, moduleMenus10, moduleMenus11};

// The top-level titles of each menu bar, in order.
const std::array<std::vector<std::string>, kMainMenuCount> kTitles{{
    {"&File", "&Edit", "&Display", "D&ata", "&TINs", "Window", "Help"},
    {"&File", "&Edit", "&Display", "D&ata", "&Boreholes", "&T-PROGS", "&Window", "&Help"},
    {"&File", "&Edit", "&Display", "&Data", "&Solids", "&Window", "&Help"},
    {"&File", "&Edit", "&Display", "D&ata", "&Mesh", "&SEEP2D", "&Window", "&Help"},
    {"&File", "&Edit", "&Display", "D&ata", "&Grid", "&Window", "&Help"},
    {"&File", "&Edit", "&Display", "D&ata", "&Scatter Points", "&Interpolation", "&Window", "&Help"},
    {"&File", "&Edit", "&Display", "D&ata", "&Mesh", "FEMWA&TER", "WA&SH123D", "&ADH", "&Particle Tracking", "&Window", "&Help"},
    {"&File", "&Edit", "&Display", "D&ata", "&Grid", "&MODFLOW", "MOD&PATH", "M&T3D", "&UTCHEM", "A&RT3D", "&Window", "&Help"},
    {"&File", "&Edit", "&Display", "D&ata", "&Scatter Points", "&Interpolation", "&Window", "&Help"},
    {"&File", "&Edit", "&Display", "D&ata", "Feature &Objects", "&MODAEM", "&Window", "&Help"},
    {"&File", "&Edit", "&Display", "D&ata", "&Window", "&Help"},
    {"&File", "&Edit", "&Display", "&GIS", "&Selection", "&Window", "&Help"},
}};

// Compares a title with a plain name after dropping the mnemonic marks, so "&Window" and the
// "Window" of MAINMENU0 both count as Window. Otherwise the match is exact: letter case and spaces
// matter, and part of a title is not enough.
bool isTitle(const std::string& title, const char* plain) {
  std::string stripped;
  // Every ampersand goes, wherever it stands, so "D&ata" becomes "Data". A doubled ampersand would
  // disappear completely as well.
  for (char c : title)
    if (c != '&') stripped += c;
  return stripped == plain;
}

// The number indexes kModuleMenus and kTitles without a check, so it must lie from 0 to
// kMainMenuCount - 1; the loop in cmMainMenu keeps to that. For number 3, the titles File, Edit
// and Display give shared menus, Data, Mesh and SEEP2D take the three popups of moduleMenus3 in
// turn, and Window and Help complete the bar with eight entries.
MenuNode buildMainMenu(int number) {
  // The root's text is the name of the bar, such as MAINMENU3; the titles that make up the bar are
  // its items.
  MenuNode bar = cmPopup("MAINMENU" + std::to_string(number), {});
  // The vector is local and nothing else refers to it, so its popups can be moved into the bar
  // below instead of being copied with all their items.
  std::vector<MenuNode> own = kModuleMenus[static_cast<size_t>(number)]();
  // This iterator advances only for titles that are not shared names, so it always stands at the
  // first popup not yet placed.
  auto next = own.begin();
  // The titles that are not shared names have to be as many as the popups in own. One title too
  // many would read past the end of the vector, and one too few would leave out the last popup
  // without notice. For a module popup the string in kTitles only reserves the place; the title in
  // the bar is the one from its moduleMenus function, so keep the two alike.
  for (const std::string& title : kTitles[static_cast<size_t>(number)]) {
    // The shared names are tested first, so a module popup can't be titled File, Edit, Display,
    // Window or Help: the shared menu would take its place, and the popup would slip to the next
    // module title. The title is passed on with its ampersand, since the shared menus have no
    // title of their own.
    if (isTitle(title, "File"))
      bar.items.push_back(fileMenu(title));
    else if (isTitle(title, "Edit"))
      bar.items.push_back(editMenu(title, number));
    else if (isTitle(title, "Display"))
      bar.items.push_back(displayMenu(title, number));
    else if (isTitle(title, "Window"))
      bar.items.push_back(windowMenu(title));
    else if (isTitle(title, "Help"))
      bar.items.push_back(helpMenu(title));
    else
      bar.items.push_back(std::move(*next++));
  }
  return bar;
}

}  // namespace

// Gives null for a number outside 0 to kMainMenuCount - 1; buildTable dereferences the result
// unchecked because its loop stays in that range. The tree belongs to this function and lives
// until the program ends, so a caller may keep the pointer but must not delete it. The nodes are
// const: a text that follows the model comes from cmDynamicMenuText and is not written back here.
const MenuNode* cmMainMenu(int number) {
  // The lambda runs once, on the first call, and C++ makes other threads that arrive meanwhile
  // wait for it. It reads kTitles, whose strings are made during static initialisation, so the
  // first call must not come from a static initialiser in another file, which might run earlier.
  static const auto menus = [] {
    std::array<MenuNode, kMainMenuCount> all;
    // All bars are built together, so the first call pays for the whole set whichever number it
    // asks for, even one out of range.
    for (int n = 0; n < kMainMenuCount; ++n) all[static_cast<size_t>(n)] = buildMainMenu(n);
    return all;
  }();
  // The range test has to come before the cast, because a negative number turned into size_t would
  // become a huge index.
  return number >= 0 && number < kMainMenuCount ? &menus[static_cast<size_t>(number)] : nullptr;
}

// Each call returns a new vector, so a caller may change what it gets, as toolbarsMenu does. The
// function stands outside the anonymous namespace and can therefore be called from other files; a
// change to the list reaches those callers as well as the Toolbars popup of every bar.
std::vector<MenuNode> cmToolbarItems() {
  // The list reads across the two columns: Modules, Macros, Edit XYZF, Static Tools and so on,
  // seventeen entries in all. Counted from zero, Solid Tools is entry 8 and 2D Grid Tools is entry
  // 9, the gap into which toolbarsMenu puts the 1D mesh item. Entries added after 2D Grid Tools
  // leave that place correct; entries added before it shift it.
  return {
      cmItem("Modules", 38240),          cmItem("Macros", 37838),
      cmItem("Edit XYZF", 37835),        cmItem("Static Tools", 38409),
      cmItem("Dynamic Tools ", 38262),   cmItem("Drawing", 37837),
      cmItem("TIN Tools", 38242),        cmItem("Borehole Tools", 38410),
      cmItem("Solid Tools", 38411),      cmItem("2D Grid Tools", 38246),
      cmItem("2D Mesh Tools", 38412),    cmItem("2D Scatter Tools", 38413),
      cmItem("3D Mesh Tools", 38414),    cmItem("3D Grid Tools", 38415),
      cmItem("3D Scatter tools", 38416), cmItem("Map Tools", 38417),
      cmItem("GIS Tools", 38419),
  };
}
