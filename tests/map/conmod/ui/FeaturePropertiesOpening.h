#pragma once
// Shows a feature-properties dialog as the map's command does: every feature type, the selection
// collected, the window up.
#include <gtest/gtest.h>

#include <QTest>

#include "map/conmod/ui/CDlgFProp.h"

inline void openFeatureProperties(CDlgFProp& dialog) {
  for (const char* type : {"Points", "Nodes", "Arcs", "Arc Groups", "Polygons"}) dialog.AddFeatureType(type);
  dialog.CollectSelections();
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
}
