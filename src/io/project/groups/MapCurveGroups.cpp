/*
 * Stores the program's XY series inside the map data group of a project file and reads them back.
 * In both directions a library exception becomes one warning and a false result, while having no
 * curves to write, or finding no group to read, counts as success.
 */
#include "io/project/groups/MapCurveGroups.h"

#include "base/Messages.h"
#include "io/project/GroupItems.h"
#include "plots/series/TimeSeriesDatabase.h"
#include "plots/series/XYSeriesH5.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQexception.h"

namespace {

H5Handle mapCurveGroupsOpenGroup(hid_t parent, const char* name) {
  if (!daiHasItem(parent, name)) return {};
  H5Handle group;
  // The macros switch off HDF5's own error printing during the open. A group that does not open
  // comes back as an invalid handle, which the callers test.
  H5E_BEGIN_TRY { group = h5OpenGroup(parent, name); }
  H5E_END_TRY;
  return group;
}

H5Handle mapCurveGroupsCreateGroup(hid_t parent, const char* name) {
  hid_t group = -1;
  zqCreateGenericGroup(parent, name, &group);
  return {group, H5Gclose};
}

}  // namespace

bool feWriteMapCurvesHdf5(hid_t file, int compression) {
  if (xyGlobalDatabase().NumCurves() == 0) return true;
  try {
    H5Handle mapData = mapCurveGroupsOpenGroup(file, "Map Data");
    if (!mapData.valid()) {
      mapData = mapCurveGroupsCreateGroup(file, "Map Data");
      daiWriteIntItem(mapData.get(), "Number", 0);
    }
    H5Handle curves = mapCurveGroupsCreateGroup(mapData.get(), "XYS");
    xyWriteSeriesH5(curves.get(), compression, XY_WRITE_ALL, -1);
    // Closed by hand, child before parent, so that a failing close is reported like any other
    // write failure.
    if (curves.close() < 0 || mapData.close() < 0) throw ZQFileError();
  } catch (const ZQexception&) {
    utMessage(MSG_WARNING, "Error writing the XY series of the map data.");
    return false;
  }
  return true;
}

bool feReadMapCurvesHdf5(hid_t file) {
  try {
    const H5Handle mapData = mapCurveGroupsOpenGroup(file, "Map Data");
    const H5Handle curves = mapData.valid() ? mapCurveGroupsOpenGroup(mapData.get(), "XYS") : H5Handle();
    if (curves.valid()) xyReadSeriesH5(curves.get(), XY_NO_LIST, false);
  } catch (const ZQexception&) {
    utMessage(MSG_WARNING, "Error reading the XY series of the map data.");
    return false;
  }
  return true;
}
