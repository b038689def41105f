/*
 * Keeps one static table of tool bars and palettes and answers lookups on it by name or by number.
 * The two functions that take a number return only a name; cmFindToolBar turns that name into the
 * definition with its buttons. The frame's own list is a second static table, copied from the
 * first without its last entry. Only string comparison ties these together, so a palette name must
 * be spelled alike in the table, in the number lookup and in the grid swap.
 */
#include "core/commands/ToolBars.h"

#include <array>

namespace {

// An id of 0 marks a gap instead of a command. No real button may use 0, and code that walks the
// buttons must test the id before treating it as a command.
constexpr ToolButtonDef kSeparator{0, ""};

// Built on the first call and shared by later ones, so references and pointers into it stay valid
// while the program runs. The end of the order matters: cmFrameToolBars cuts off the last entry,
// so "TB_DYNTOOLS_3DG_B" must stay last and a new frame bar goes before it. "TB_DYNTOOLS0" holds
// the same buttons as "TB_DYNTOOLS_TIN", and the two 3D grid palettes match each other, so a
// change to one of a pair needs making in both rows to keep them alike.
const std::vector<ToolBarDef>& allPalettes() {
  // The module tool bars are created hidden and float when shown; the drawing-objects bar docks at the
  // bottom. The 3D grid's second palette has the same buttons and no bar of its own.
  static const std::vector<ToolBarDef> bars{
      {"TB_MACROS", "Macros", 37838, ToolBarPlace::Top, true,
       {{32848, ""}, {32849, ""}, {32850, ""}, {32851, ""}, kSeparator, {32816, "Plan View"}, {32818, "Front View"}, {32819, "Side View"}, {32817, "Oblique View"}, {38270, "Ortho Mode"}, {32826, "Frame"}, kSeparator, {32823, "Display Options"}, {32824, "Properties"}, {32825, "Refresh"}, {32827, "Use light source"}, {32828, "Plot Wizard"}, {38665, "Contour Options"}, kSeparator, {32820, "Hide"}, {32821, "Show"}, {32822, "Isolate"}}},
      {"TB_MODULES", "Modules", 38240, ToolBarPlace::Left, true,
       {{32769, "TINs"}, {32770, "Boreholes"}, {32771, "Solids"}, {32772, "2D Mesh"}, {32773, "2D Grid"}, {32774, "2D Scatter Point"}, {32775, "3D Mesh"}, {32776, "3D Grid"}, {32777, "3D Scatter Point"}, {32778, "Map"}, {37772, "GIS"}}},
      {"TB_STATICTOOLS", "Static Tools", 38409, ToolBarPlace::Left, true,
       {{32800, "Pan"}, {32801, "Zoom"}, {32802, "Rotate"}}},
      {"TB_DYNTOOLS0", "Dynamic Tools", 38262, ToolBarPlace::Left, true,
       {{33024, "Select Vertices"}, {33025, "Select Triangles"}, {33026, "Select TINs"}, kSeparator, {33027, "Select Vertex Strings"}, {33028, "Create Vertices"}, {33029, "Create Triangles"}, {33030, "Swap Edges"}, {33031, "Contour Labels"}}},
      {"TB_DYNTOOLS_TIN", "TIN Tools", 38242, ToolBarPlace::Floating, false,
       {{33024, "Select Vertices"}, {33025, "Select Triangles"}, {33026, "Select TINs"}, kSeparator, {33027, "Select Vertex Strings"}, {33028, "Create Vertices"}, {33029, "Create Triangles"}, {33030, "Swap Edges"}, {33031, "Contour Labels"}}},
      {"TB_DYNTOOLS_BOR", "Borehole Tools", 38410, ToolBarPlace::Floating, false,
       {{33280, "Select Boreholes"}, {33281, "Select Segments"}, {33282, "Select Contacts"}, {33285, "Select Borehole Cross Sections"}, kSeparator, {33283, "Create Borehole"}, {33284, "Create Contact"}, {33286, "Create Borehole Cross Sections"}}},
      {"TB_DYNTOOLS_SOL", "Solid Tools", 38411, ToolBarPlace::Floating, false,
       {{33536, "Select Solids"}, {33537, "Select Cross Sections"}, kSeparator, {33538, "Create Cross Section"}}},
      {"TB_DYNTOOLS_2DM", "2D Mesh Tools", 38412, ToolBarPlace::Floating, false,
       {{33792, "Select Nodes"}, {33793, "Select Elements"}, kSeparator, {33794, "Select Node Strings"}, {33795, "Create Nodes"}, {33796, "Create Linear Triangle Element"}, {33797, "Create Quadratic Triangle Element"}, {33798, "Create Linear Quadrilateral Element"}, {33799, "Create Quadratic Quadrilateral Element"}, {33800, "Merge/Split"}, {33801, "Swap Edges"}, {33802, "Contour Labels"}}},
      {"TB_DYNTOOLS_2DG", "2D Grid Tools", 38246, ToolBarPlace::Floating, false,
       {{34048, "Select Cells"}, {34049, "Select i"}, {34050, "Select j"}, {34051, "Select Node"}, kSeparator, {34052, "Add i Boundary"}, {34053, "Add j Boundary"}, {34054, "Contour Labels"}}},
      {"TB_DYNTOOLS_2DS", "2D Scatter Tools", 38413, ToolBarPlace::Floating, false,
       {{34304, "Select Scatter Points"}, {34305, "Select Scatter Point Set"}, kSeparator, {34306, "Create Scatter Points"}}},
      {"TB_DYNTOOLS_3DM", "3D Mesh Tools", 38414, ToolBarPlace::Floating, false,
       {{34560, "Select Boundary Nodes"}, {34561, "Select Boundary Faces"}, {34562, "Select Material Zones"}, {34563, "Select Elements"}, {34564, "Select Nodes"}, {34573, "Select Node Strings"}, {34565, "Select Wells"}, {34566, "Select Cross Sections"}, {37771, "Select Particle Starting Locations"}, kSeparator, {34567, "Create Cross Section"}, {34568, "Define Tetrahedron"}, {34569, "Define Pyramid Element"}, {34570, "Define Wedge Element"}, {34571, "Define Hexahedron Element."}}},
      {"TB_DYNTOOLS_3DG", "3D Grid Tools", 38415, ToolBarPlace::Floating, false,
       {{34816, "Select Cells"}, {34825, "Select Node"}, {34826, "Select Material Zones"}, {34819, "Select i"}, {34820, "Select j"}, {34821, "Select k"}, {34817, "Select Cross Sections"}, {34827, "Select Particle Starting Locations"}, kSeparator, {34822, "Add i Boundary"}, {34823, "Add j Boundary"}, {34824, "Add k Boundary"}, {34818, "Create Cross Section"}}},
      {"TB_DYNTOOLS_3DS", "3D Scatter Tools", 38416, ToolBarPlace::Floating, false,
       {{35072, "Select Scatter Points"}, {35073, "Select Scatter Point Sets"}, kSeparator, {38204, "Create Scatter Points"}}},
      {"TB_DYNTOOLS_MAP", "Map Tools", 38417, ToolBarPlace::Floating, false,
       {{37981, "Select Objects"}, {35328, "Select Points\\Nodes"}, {35329, "Select Vertices"}, {35330, "Select Arcs"}, {35334, "Select Arc Groups"}, {35335, "Select Polygons"}, {35341, "Select grid frame"}, kSeparator, {35331, "Create Point"}, {35332, "Create Vertex"}, {35333, "Create Arc"}}},
      {"TB_DYNTOOLS_GIS", "GIS Tools", 38419, ToolBarPlace::Floating, false,
       {{40332, "Select Features"}, {40331, "Identify"}, {40333, "Select Elements"}}},
      {"TB_DYNTOOLS_1DM", "1D Mesh Tools", 38651, ToolBarPlace::Floating, false,
       {{38652, ""}, {38653, ""}, {38687, ""}}},
      {"TB_DYNTOOLS_DRW", "Drawing Objects", 37837, ToolBarPlace::Bottom, false,
       {{35336, "Create Line"}, {35337, "Create Rectangle"}, {35338, "Create Oval"}, {35339, "Create Text"}, {35340, "Select Drawing Objects"}, {37839, "Move to Front"}, {37840, "Move to Back"}, {37841, "Shuffle Up"}, {37843, "Shuffle Down"}}},
      {"TB_DYNTOOLS_3DG_B", "3D Grid Tools", 0, ToolBarPlace::Floating, false,
       {{34816, "Select Cells"}, {34825, "Select Node"}, {34826, "Select Material Zones"}, {34819, "Select i"}, {34820, "Select j"}, {34821, "Select k"}, {34817, "Select Cross Sections"}, {34827, "Select Particle Starting Locations"}, kSeparator, {34822, "Add i Boundary"}, {34823, "Add j Boundary"}, {34824, "Add k Boundary"}, {34818, "Create Cross Section"}}},
  };
  return bars;
}

// Palette names by tool palette number; empty numbers hide the dynamic-tools bar.
constexpr std::array<const char*, 19> kPaletteNames{
    "",  "TB_DYNTOOLS_TIN", "TB_DYNTOOLS_BOR", "TB_DYNTOOLS_SOL", "TB_DYNTOOLS_2DM", "", "TB_DYNTOOLS_2DG",
    "",  "TB_DYNTOOLS_2DS", "TB_DYNTOOLS_3DM", "",                "TB_DYNTOOLS_3DG", "", "TB_DYNTOOLS_3DS",
    "TB_DYNTOOLS_MAP", "TB_DYNTOOLS_GIS", "", "TB_DYNTOOLS_1DM", ""};

}  // namespace

const std::vector<ToolBarDef>& cmFrameToolBars() {
  // The table has eighteen entries, so this keeps seventeen: four general bars and thirteen module
  // bars. They are copies, so a bar from here and the same bar from cmFindToolBar have different
  // addresses; compare them by name.
  static const std::vector<ToolBarDef> bars(allPalettes().begin(), allPalettes().end() - 1);
  return bars;
}

const ToolBarDef* cmFindToolBar(const std::string& name) {
  // Compares the whole name, case included. It walks the full table and not the frame's list,
  // which is why the second 3D grid palette can be found here.
  for (const ToolBarDef& bar : allPalettes())
    if (bar.name == name) return &bar;
  // An empty name matches no entry either, so the empty result for a palette number out of range
  // ends here as null. Callers must test for it.
  return nullptr;
}

std::string cmDynamicToolBarName(int palette) {
  // The range test has to come before the cast, because a negative number turned into size_t
  // becomes a huge index. The array has 19 places, so 18 is the last valid number, and both -1 and
  // 19 give an empty name.
  if (palette < 0 || palette >= static_cast<int>(kPaletteNames.size())) return {};
  // The number is the position in the array: 1 gives "TB_DYNTOOLS_TIN" and 14 gives
  // "TB_DYNTOOLS_MAP". Inserting a name in the middle would shift the numbers of those after it.
  return kPaletteNames[static_cast<size_t>(palette)];
}

std::string cmGridPaletteName(int which) {
  if (which == 1) return "TB_DYNTOOLS_3DG";
  // This name is absent from cmFrameToolBars, so its buttons can be reached only through
  // cmFindToolBar.
  if (which == 2) return "TB_DYNTOOLS_3DG_B";
  return {};
}
