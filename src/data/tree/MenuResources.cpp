// The menu resources that the explorer's nodes name; their commands are the main frame's.
#include <algorithm>
#include <map>

#include "data/tree/ExplorerMenus.h"

namespace {
enum Command {
  MENU_RESOURCES_CMD_DELETE = 37355, MENU_RESOURCES_CMD_DELETE_DATASET = 38306, MENU_RESOURCES_CMD_NEW_FOLDER = 38311, CMD_EXPORT = 38312,
  CMD_DISPLAY_OPTIONS = 37322, CMD_PROPERTIES = 37349, CMD_IMPORT_DATASET = 38537, CMD_TRANSFORM = 38332,
  CMD_IMAGE_TRANSFORM = 38579, CMD_CROSS_SECTION_OPTIONS = 37827, CMD_PROPERTIES_DATASET = 38309,
};

MenuEntry cmd(const char* text, int id) { return {MenuEntry::Command, text, id, {}}; }
MenuEntry separator() { return {MenuEntry::Separator, "", 0, {}}; }
MenuEntry sub(const char* text, std::vector<MenuEntry> children) { return {MenuEntry::Submenu, text, 0, std::move(children)}; }

const std::map<int, std::vector<MenuEntry>>& resources() {
  static const std::map<int, std::vector<MenuEntry>> menus = {
      {686, {cmd("New Folder", MENU_RESOURCES_CMD_NEW_FOLDER), separator(), cmd("Horizons Editor...", 38286),
             cmd("Auto-assign Horizons...", 38513), cmd("Export...", CMD_EXPORT), separator(),
             cmd("Properties...", CMD_PROPERTIES)}},
      {687, {cmd("New Folder", MENU_RESOURCES_CMD_NEW_FOLDER), cmd("Delete", MENU_RESOURCES_CMD_DELETE), cmd("Export...", CMD_EXPORT),
             cmd("Display Options...", CMD_DISPLAY_OPTIONS), separator(), cmd("Properties...", CMD_PROPERTIES)}},
      {537, {cmd("New Folder", MENU_RESOURCES_CMD_NEW_FOLDER), cmd("Delete", MENU_RESOURCES_CMD_DELETE), cmd("Duplicate...", 38194),
             cmd("Rename", 38308), cmd("Hide", 37317), cmd("Show", 37332), cmd("Isolate", 37318),
             cmd("Triangulate", 37940), cmd("Subdivide...", 37939), cmd("Transform...", 38195),
             cmd("Select Boundary Triangles", 37941), cmd("Make Active", 37946),
             cmd("Import Data Set...", CMD_IMPORT_DATASET), cmd("Export...", CMD_EXPORT),
             cmd("Properties...", CMD_PROPERTIES),
             sub("Convert To", {cmd("2D Scatter Points", 37949), cmd("2D Mesh", 37932), cmd("Extruded Solid...", 37933),
                                cmd("Boundary Polygon", 37936), cmd("Theissen -> Map", 38436)})}},
      {546, {cmd("Delete", MENU_RESOURCES_CMD_DELETE), cmd("Duplicate ....", 38194), cmd("Hide", 37317), cmd("Show", 37332),
             cmd("Isolate", 37318), cmd("Triangulate", 37940), cmd("Subdivide...", 37939), cmd("Transform...", 38195),
             cmd("Fill Between TINS -> Solid", 37934), cmd("Fill Between TINS -> 3D Mesh", 37935),
             cmd("Intersect TINs", 37945),
             sub("Convert To", {cmd("2D Scatter Points", 37949), cmd("Extrude Solid", 37933),
                                cmd("Boundary Polygon", 37936)})}},
      {564, {cmd("New Folder", MENU_RESOURCES_CMD_NEW_FOLDER), cmd("Delete", MENU_RESOURCES_CMD_DELETE), cmd("Duplicate...", 38688),
             cmd("Rename", 38308), separator(), cmd("Hide", 37317), cmd("Show", 37332), cmd("Isolate", 37318), separator(),
             sub("Interpolate To", {cmd("Active TIN", 37177), cmd("2D Mesh", 37173), cmd("2D Grid", 37172),
                                    cmd("3D Mesh", 37175), cmd("3D Grid", 37174), cmd("MODFLOW Layers...", 37176)}),
             sub("Convert To", {cmd("TIN", 37186), cmd("2D Mesh Nodes", 37184), cmd("Observation Points", 37185)}),
             cmd("Bounding 2D Grid...", 37179), cmd("Bounding 3D Grid...", 37762), cmd("Transform...", CMD_TRANSFORM),
             cmd("Import Data Set...", CMD_IMPORT_DATASET), cmd("Export...", CMD_EXPORT), separator(),
             cmd("Properties...", CMD_PROPERTIES)}},
      {565, {cmd("Delete", MENU_RESOURCES_CMD_DELETE), separator(), cmd("Hide", 37317), cmd("Show", 37332),
             cmd("Isolate", 37318), separator(), cmd("Merge", 37183), cmd("Convert -> TINs", 37186),
             cmd("Transform...", 38531)}},
      {577, {cmd("New Folder", MENU_RESOURCES_CMD_NEW_FOLDER), cmd("Delete", MENU_RESOURCES_CMD_DELETE), cmd("Duplicate...", 38689),
             cmd("Rename", 38308), separator(), cmd("Hide", 37317), cmd("Show", 37332), cmd("Isolate", 37318), separator(),
             sub("Interpolate To", {cmd("TIN", 37235), cmd("2D Mesh", 37232), cmd("2D Grid", 37231), cmd("3D Mesh", 37234),
                                    cmd("3D Grid", 37233), cmd("MODFLOW Layers<not done>", 38154)}),
             sub("Convert To", {cmd("3D Mesh Nodes", 37246), cmd("Observation Points", 37247)}),
             cmd("Bounding 2D Grid...", 37179), cmd("Bounding 3D Grid...", 37241), cmd("Transform...", CMD_TRANSFORM),
             cmd("Import Data Set...", CMD_IMPORT_DATASET), cmd("Export...", CMD_EXPORT), separator(),
             cmd("Properties...", CMD_PROPERTIES)}},
      {578, {cmd("Delete", MENU_RESOURCES_CMD_DELETE), separator(), cmd("Hide", 37317), cmd("Show", 37332),
             cmd("Isolate", 37318), separator(), cmd("Merge", 37245), cmd("Transform...", 38201)}},
      {597, {cmd("New Folder", MENU_RESOURCES_CMD_NEW_FOLDER), cmd("Delete", MENU_RESOURCES_CMD_DELETE), cmd("Display Options...", CMD_DISPLAY_OPTIONS),
             separator(), cmd("New TIN...", 37928), cmd("Export...", CMD_EXPORT), separator(),
             cmd("Properties...", CMD_PROPERTIES)}},
      {690, {cmd("New Folder", MENU_RESOURCES_CMD_NEW_FOLDER), cmd("Delete", MENU_RESOURCES_CMD_DELETE), cmd("Display Options...", CMD_DISPLAY_OPTIONS),
             separator(),
             sub("Convert To", {cmd("2D Scatter Points", 37894), cmd("TIN", 38499), cmd("3D Tets", 37896)}),
             sub("Modify", {cmd("Triangulate", 37886), cmd("Renumber", 37887), cmd("Merge Triangles", 37889),
                            cmd("Split Quadrilaterals", 37890), cmd("Convert Elements", 37891),
                            cmd("Refine Elements", 37892), cmd("Relax Elements...", 37893)}),
             cmd("Import Data Set...", CMD_IMPORT_DATASET), cmd("Export...", CMD_EXPORT),
             cmd("Export UTEXAS...", 38636), cmd("Transform...", CMD_TRANSFORM), separator(),
             cmd("Properties...", CMD_PROPERTIES)}},
      {691, {cmd("New Folder", MENU_RESOURCES_CMD_NEW_FOLDER), cmd("Delete", MENU_RESOURCES_CMD_DELETE), cmd("Display Options...", CMD_DISPLAY_OPTIONS),
             separator(),
             sub("Convert To", {cmd("2D Scatter Points", 37145), cmd("TIN", 37151), cmd("2D Mesh", 37144)}),
             cmd("Import Data Set...", CMD_IMPORT_DATASET), cmd("Export...", CMD_EXPORT),
             cmd("Transform...", CMD_TRANSFORM), separator(), cmd("Properties...", CMD_PROPERTIES)}},
      {692, {cmd("New Folder", MENU_RESOURCES_CMD_NEW_FOLDER), cmd("Delete", MENU_RESOURCES_CMD_DELETE_DATASET),
             cmd("Display Options...", CMD_DISPLAY_OPTIONS), separator(),
             sub("Convert To", {cmd("3D Scatter Points", 37463), cmd("2D Mesh", 37462)}),
             sub("Modify", {cmd("Tessellate", 37471), cmd("Renumber", 37470), cmd("Refine Elements...", 37469)}),
             cmd("Import Data Set...", CMD_IMPORT_DATASET), cmd("Export...", CMD_EXPORT),
             cmd("Transform...", CMD_TRANSFORM), separator(), cmd("Properties...", CMD_PROPERTIES)}},
      {664, {cmd("New Folder", MENU_RESOURCES_CMD_NEW_FOLDER), cmd("Delete", MENU_RESOURCES_CMD_DELETE), cmd("Display Options...", CMD_DISPLAY_OPTIONS),
             separator(),
             sub("Convert To", {cmd("3D Scatter points", 37206), cmd("3D Mesh", 37205), cmd("2D Grid", 37204)}),
             cmd("New MODFLOW", 37485), cmd("New Material Set", 38360), cmd("Import Data Set...", CMD_IMPORT_DATASET),
             cmd("Export...", CMD_EXPORT), cmd("Transform...", CMD_TRANSFORM), separator(),
             cmd("Properties...", CMD_PROPERTIES)}},
      {717, {cmd("Add Data...", 37864), cmd("Add Shapefile Data...", 38557), cmd("Clear All Data", 38603), separator(),
             cmd("Display Options...", CMD_DISPLAY_OPTIONS)}},
      {549, {cmd("Delete", MENU_RESOURCES_CMD_DELETE), cmd("Duplicate", 38196), cmd("Rename", 38308), separator(),
             cmd("Hide", 37317), cmd("Isolate", 37318), separator(), cmd("Export...", CMD_EXPORT),
             cmd("Transform...", 38197), separator(), cmd("Properties...", CMD_PROPERTIES)}},
      {550, {cmd("Delete", MENU_RESOURCES_CMD_DELETE), cmd("Duplicate", 38196), separator(), cmd("Hide", 37317),
             cmd("Isolate", 37318), separator(), cmd("Export...", 38527), cmd("Transform...", 38197), separator(),
             cmd("Edit Horizons...", 38286), cmd("Properties...", CMD_PROPERTIES)}},
      {688, {cmd("New Folder", MENU_RESOURCES_CMD_NEW_FOLDER), cmd("Delete", MENU_RESOURCES_CMD_DELETE_DATASET)}},
      {696, {cmd("New Folder", MENU_RESOURCES_CMD_NEW_FOLDER), cmd("Delete", MENU_RESOURCES_CMD_DELETE),
             cmd("Display Options...", CMD_CROSS_SECTION_OPTIONS),
             separator(), cmd("Hide", 37317), cmd("Show", 37332), cmd("Isolate", 37318)}},
      {660, {cmd("Delete", MENU_RESOURCES_CMD_DELETE_DATASET), cmd("Duplicate", 38307), cmd("Rename", 38308), separator(),
             cmd("Properties...", CMD_PROPERTIES_DATASET), cmd("View Values...", 38310), separator(),
             cmd("Export...", CMD_EXPORT), cmd("Export UTEXAS...", 38636), cmd("Create XYZ Scalar Datasets", 38683),
             cmd("Extract 2D Water Table Data Set", 38700)}},
      {729, {cmd("Delete", MENU_RESOURCES_CMD_DELETE_DATASET), separator(), cmd("Create a Vector Dataset...", 38685)}},
      {665, {cmd("Delete", MENU_RESOURCES_CMD_DELETE_DATASET)}},
      {671, {cmd("New Simulation...", 37485), cmd("Delete Simulation", 37477), cmd("Check Simulation...", 37476),
             cmd("Run MODFLOW...", 37493), cmd("Display Options...", 37478), separator(),
             cmd("Convergence Options...", 37738), cmd("Parameters...", 37489), cmd("Observations...", 37486),
             cmd("Sensitivity...", 37496), cmd("Parameter Estimation...", 37488), cmd("Stochastic...", 37498)}},
      {673, {cmd("Display Final Array Values", 38390), cmd("Display Key Values", 38391), separator(),
             cmd("Properties...", CMD_PROPERTIES_DATASET), cmd("View Values...", 38310)}},
      {670, {cmd("Generate Vectors", 38373), cmd("CCF -> Data Sets", 38374), separator(), cmd("View Values...", 38310)}},
      {693, {cmd("New Folder", MENU_RESOURCES_CMD_NEW_FOLDER), cmd("Delete", MENU_RESOURCES_CMD_DELETE), cmd("Display Options...", CMD_DISPLAY_OPTIONS),
             separator(), cmd("New Conceptual Model...", 38508), cmd("New Coverage...", 38394)}},
      {718, {cmd("Delete", MENU_RESOURCES_CMD_DELETE), separator(), cmd("Transparency...", 38590)}},
      {721, {cmd("Delete", MENU_RESOURCES_CMD_DELETE), separator(),
             sub("CAD To", {cmd("Feature Objects...", 38586), cmd("TIN...", 38587)}), cmd("Export...", 38621),
             cmd("Zoom To CAD Extents", 38589)}},
      {716, {cmd("Delete", MENU_RESOURCES_CMD_DELETE), separator(), cmd("Attribute Table...", 40374),
             cmd("Join Table To Layer...", 40413), cmd("Zoom To Layer", 38561),
             cmd("Set Layer Transparency...", 38559), cmd("Convert To 2D Scatter Points", 38560), separator(),
             cmd("Properties...", 40375)}},
      {719, {cmd("Delete", MENU_RESOURCES_CMD_DELETE), separator(), cmd("Register Image...", 38571),
             cmd("Export World File...", 38572), cmd("Crop Collar", 38573), cmd("Uncrop Collar", 38609),
             cmd("Zoom To Image Extents", 38578), cmd("Transform...", CMD_IMAGE_TRANSFORM)}},
      {720, {cmd("Delete", MENU_RESOURCES_CMD_DELETE), separator(), cmd("Zoom To Images Extents", 38578),
             cmd("Transform...", CMD_IMAGE_TRANSFORM)}},
      {726, {cmd("View File", 38607)}},
      {727, {cmd("New Folder", MENU_RESOURCES_CMD_NEW_FOLDER), cmd("Delete", MENU_RESOURCES_CMD_DELETE), separator(), cmd("New Display Theme", 38616)}},
      {728, {cmd("Delete", MENU_RESOURCES_CMD_DELETE), cmd("Duplicate", 38307), cmd("Rename", 38308), separator(),
             cmd("Update With Current Display", 38617), cmd("Properties...", 38618)}},
  };
  return menus;
}

std::vector<MenuEntry> withoutCommands(const std::vector<MenuEntry>& entries, const std::vector<int>& removed) {
  std::vector<MenuEntry> kept;
  for (const MenuEntry& e : entries) {
    if (e.kind == MenuEntry::Command && std::count(removed.begin(), removed.end(), e.id)) continue;
    MenuEntry copy = e;
    if (e.kind == MenuEntry::Submenu) copy.children = withoutCommands(e.children, removed);
    if (e.kind == MenuEntry::Submenu && copy.children.empty()) continue;
    // No separator at the start, at the end or next to another.
    if (e.kind == MenuEntry::Separator && (kept.empty() || kept.back().kind == MenuEntry::Separator)) continue;
    kept.push_back(std::move(copy));
  }
  if (!kept.empty() && kept.back().kind == MenuEntry::Separator) kept.pop_back();
  return kept;
}

MenuResourceSource& resourceSource() {
  static MenuResourceSource source;
  return source;
}
}  // namespace

std::vector<MenuEntry> ptMenuResource(int resourceId, const std::vector<int>& removed) {
  auto it = resources().find(resourceId);
  if (it != resources().end()) return withoutCommands(it->second, removed);
  return resourceSource() ? withoutCommands(resourceSource()(resourceId), removed) : std::vector<MenuEntry>{};
}

void ptSetMenuResourceSource(MenuResourceSource source) { resourceSource() = std::move(source); }
