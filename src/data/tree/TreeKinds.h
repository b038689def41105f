#pragma once
// Tree kinds (what a project-explorer node stands for), their type tags in the tree file, module
// kinds and the root slot of each module.
#include <string>

class ETreeItem;

enum TreeKind {
  TI_FOLDER = 0, TI_FUNC = 1, TI_VFUNC = 2, TI_FUNCMF = 3, TI_CCFFUNC = 4, TI_SOLUTION = 5, TI_TIN = 6,
  TI_BRHOLE = 7, TI_SOLID = 8, TI_SCAT2D = 9, TI_SCAT3D = 10, TI_COVER = 11, TI_PLOT = 12, TI_TXTFILE = 13,
  TI_BRHOLEFOLDER = 14, TI_BRHOLEDATAFOLDER = 15, TI_3DGRIDMATFOLDER = 16, TI_3DGRIDMATSIM = 17,
  TI_3DGRIDMATSET = 18, TI_HUFDATAFOLDER = 19, TI_HUFDATASIM = 20, TI_HUFDATA = 21, TI_GENERICPOLYGON = 22,
  TI_GENERICARC = 23, TI_GENERICPOINT = 24, TI_GISTIN = 25, TI_GISRASTER = 26, TI_GISCAD = 27,
  TI_SHAPEPOLY = 28, TI_SHAPEARC = 29, TI_SHAPEPOINT = 30, TI_MESH2D = 31, TI_GRID2D = 32, TI_MESH3D = 33,
  TI_GRID3D = 34, TI_CONMOD = 35, TI_IMAGE = 36, TI_IMAGEFOLDER = 37, TI_CADLAYER = 38, TI_CADFOLDER = 39,
  TI_PARTSET = 40, TI_PARTFOLDER = 41, TI_BHXSECTFOLDER = 42, TI_XSECT = 43, TI_REGXSECTFOLDER = 44,
  TI_REGXSECT = 45, TI_ROOT = 46, TI_GIS = 47, TI_MAP = 48, TI_MODFLOW = 49, TI_PACK = 50, TI_ARRAY = 51,
  TI_STOFOLDER = 52, TI_DISPLAY_THEME = 53, TI_DISPLAY_TEMPLATES_FOLDER = 54, TI_GRIDFRAME = 55,
  TI_MESH1D = 56, TI_SUBDOMAIN = 57, TI_SUBDOMAINFOLDER = 58,
  // Not a kind: the kind scan's marker for "no single data kind".
  TI_NO_SINGLE_KIND = 59,
};

enum ModuleKind {
  MK_NONE = -1, MK_TIN = 0, MK_BOREHOLE = 1, MK_SOLID = 2, MK_MESH2D = 3, MK_GRID2D = 4, MK_SCAT2D = 5,
  MK_MESH3D = 6, MK_GRID3D = 7, MK_SCAT3D = 8, MK_MAP = 9, MK_GIS = 10, MK_MESH1D = 11,
};

constexpr int TREE_ROOT_SLOTS = 16;
enum RootSlot {
  SLOT_DISPLAY_THEMES = 0, SLOT_BOREHOLE = 2, SLOT_GRID3D = 8, SLOT_MAP = 10, SLOT_GIS = 11, SLOT_IMAGES = 12,
  SLOT_CAD = 13, SLOT_UNUSED = 14, SLOT_MESH1D = 15,
};

// The kind of a type tag, compared whole and case-sensitively; 0 (folder) for any unknown tag.
int ptKindFromTypeTag(const std::string& tag);
// Module kind k gives slot k + 1 (0..10), the 1D mesh slot 15; anything else the Display Themes slot 0.
int ptGetRootIndex(int moduleKind);
// TINs, boreholes, solids, scatter sets and the four mesh and grid roots: the objects exports write.
bool ptIsDataObjectKind(int kind);

// Whether every data object below a node is of one kind. found: some data object lies below;
// uniform: no second kind was met; kind: that one kind when both hold, else TI_NO_SINGLE_KIND.
struct KindScan {
  int kind = TI_NO_SINGLE_KIND;
  bool uniform = true;
  bool found = false;
  bool single() const { return found && uniform; }
};
KindScan ptScanObjectKinds(const ETreeItem* node);
