#pragma once
// Cross-section tests start and end with no sections, TINs or explorer nodes, in plan view at one
// pixel per unit with y growing down the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/TriList.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "data/NodeList.h"
#include "data/tree/ProjectTree.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/solid/SolidShapes.h"
#include "geom/tin/Tin.h"
#include "geom/xsect/XSectGroups.h"
#include "geom/xsect/items/XSectTreeItem.h"
#include "geom/xsect/records/XSection.h"
#include "platform/RecordingUserInterface.h"
#include "support/PlanView.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQFileRegistry.h"

// Two hexahedra of size 10 stacked from the origin into the 3D mesh, materials 1 (below) and 2; their
// element ids, lower first.
inline std::vector<int> xsTestStackedHexahedra() {
  std::vector<noderec*> nodes;
  for (double z : {0.0, 10.0, 20.0})
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) {
      noderec* n = noNewNode(&me3DMesh().nodes, true, false);
      n->x = x, n->y = y, n->z = z;
      nodes.push_back(n);
    }
  std::vector<int> ids;
  for (int level = 0; level < 2; ++level) {
    elementrec* e = nullptr;
    elNewElement(&me3DMesh().elements, &e, level + 1, 8, -1);
    for (int k = 0; k < 8; ++k) e->nodes[k] = nodes[static_cast<size_t>(4 * level + k)];
    noAddElementToNodes(e);
    ids.push_back(e->id);
  }
  return ids;
}

// The empty modules and the plan view, for as long as it lives; fixtures of other modules hold one.
struct XSectScene {
  XSectScene() {
    ptResetTree();
    xsResetXSectionModule();
    tnResetTinModule();
    xsInstallXSectTreeItems();
    usePlanViewOnePixelPerUnit();
  }
  ~XSectScene() {
    xsResetXSectionModule();
    tnResetTinModule();
    ptResetTree();
  }
  XSectScene(const XSectScene&) = delete;
  XSectScene& operator=(const XSectScene&) = delete;

  // The window pixel of a world point of the plan.
  static IntPoint2d screenOf(double x, double y) {
    double sx = 0, sy = 0;
    maWorldToScreen({x, y, 0}, &sx, &sy);
    return {static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))};
  }
  static int layerCount(const xsectrec* section) {
    int n = 0;
    for (const xlayerrec* l = section->layers; l; l = l->next) ++n;
    return n;
  }
  // Writes every section to the "XSects" group of a new project file, deletes them all and reads
  // them back.
  static void saveAndReload(const std::string& path) {
    hid_t file = -1;
    zqCreateFile(path, &file, true);
    hid_t group = -1;
    zqCreateGenericGroup(file, "XSects", &group);
    EXPECT_TRUE(daiWriteHdf5XSects(group, 1));
    H5Gclose(group);
    zqCloseFile(file);
    xsDeleteAllXSections();
    zqOpenFile(path, &file, true);
    H5Handle read(H5Gopen2(file, "XSects", H5P_DEFAULT), H5Gclose);
    EXPECT_TRUE(daiReadHdf5XSects(read.get()));
    read.close();
    zqCloseFile(file);
  }
};

class XSectTest : public ::testing::Test {
 protected:
  static IntPoint2d screenOf(double x, double y) { return XSectScene::screenOf(x, y); }
  static int layerCount(const xsectrec* section) { return XSectScene::layerCount(section); }
  static void saveAndReload(const std::string& path) { XSectScene::saveAndReload(path); }

  XSectScene scene;

  RecordingUserInterface ui;
};
