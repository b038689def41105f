#pragma once
// Borehole tests start and end with no boreholes, no sample datasets and an empty explorer; helpers
// build boreholes from contact elevations and give them sample points with values.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tree/ProjectTree.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/SampleData.h"
#include "geom/borehole/items/BoreholeTreeItems.h"
#include "platform/RecordingUserInterface.h"
#include "support/DataSetValues.h"

class BoreholeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    bhInstallBoreholeTreeItems();
    bhDeleteAllBoreholes();
  }
  void TearDown() override {
    bhDeleteAllBoreholes();
    ptResetTree();
  }

  // A borehole at (x, y) with contacts at the elevations, soil and HGU ID 1, 2, ... top down.
  // With a node when asked.
  static boreholerec* addBorehole(const std::string& name, double x, double y, std::initializer_list<double> zs,
                                  bool withNode = false) {
    boreholerec* b = nullptr;
    bhNewBorehole(bhGetBoreholeList(), b, withNode, nullptr, nullptr, false);
    b->SetName(name, false);
    int id = 1;
    for (double z : zs) bhAddContact(b, x, y, z, id, id, 0), ++id;
    bhSetEndPoints(b);
    return b;
  }

  static std::vector<double> elevations(const boreholerec* b) {
    std::vector<double> zs;
    for (const contactrec* c = b->contacts; c; c = c->below) zs.push_back(c->z);
    return zs;
  }

  // Sample points down the borehole at z = -1, -2, ...
  static std::vector<Point3d> samplesDown(const boreholerec* b, int count) {
    std::vector<Point3d> points;
    for (int i = 1; i <= count; ++i) points.push_back({b->top.x, b->top.y, -double(i)});
    return points;
  }

  static std::vector<float> values(functionrec* d) { return stepValues(d); }

  RecordingUserInterface ui;
};
