// Curves in the project file: one group "XYS<n>" per curve with its name, id, date flag and points.
#include "plots/series/TimeSeriesDatabase.h"
#include "plots/series/XYSeriesH5.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZopaGroups.h"

namespace {

// Writer and reader both take their names from here, so the numbering stays in step; n = 3 gives
// "XYS3".
std::string groupName(int n) { return "XYS" + std::to_string(n); }

}  // namespace

bool CTimeSeriesDatabase::WriteH5(hid_t group, int compression, int mode, int id) const {
  const std::vector<const CTimeSeriesCurve*> selected = Selected(mode, id);
  // An empty selection is a failure in the one-curve mode alone; in another mode it writes no
  // group and still returns true.
  if (group < 0 || m_curves.empty() || (mode == XY_WRITE_ONE && selected.empty())) return false;
  int n = 0;
  for (const CTimeSeriesCurve* curve : selected) {
    hid_t created = -1;
    zqCreateGenericGroup(group, groupName(++n).c_str(), &created);
    H5Handle handle(created, H5Gclose);  // closed also when a write throws
    const hid_t curveGroup = handle.get();
    const int dateTime = curve->isDateTime ? 1 : 0;
    zqWriteString(curveGroup, "Name", curve->name);
    zqWriteIntArray(curveGroup, "Id", 1, &curve->id, compression);
    zqWriteIntArray(curveGroup, "DateTime", 1, &dateTime, compression);
    zqWriteDoubleArray(curveGroup, "XVals", curve->NumPoints(), curve->xValues.data(), compression);
    zqWriteDoubleArray(curveGroup, "YVals", curve->NumPoints(), curve->yValues.data(), compression);
    // release() gives up ownership before the close, so the handle's destructor does not close the
    // group a second time.
    zqCloseGroup(handle.release());
  }
  return true;
}

bool CTimeSeriesDatabase::ReadH5(hid_t group, const std::string& listName, bool stopAfterFirst) {
  // Numbers are tried upwards until one cannot be opened, so a gap ends the reading: with XYS1,
  // XYS2 and XYS4 present, XYS4 is not read.
  for (int n = 1;; ++n) {
    hid_t opened = -1;
    if (xfOpenGroup(group, groupName(n).c_str(), &opened) < 0) break;
    H5Handle handle(opened, H5Gclose);  // closed also when a read throws
    const hid_t curveGroup = handle.get();
    std::string name;
    int fileId = 0, dateTime = 0, count = 0;
    zqReadString(curveGroup, "Name", &name);
    zqReadIntArray(curveGroup, "Id", 1, &fileId);
    zqReadIntArray(curveGroup, "DateTime", 1, &dateTime);
    zqGetDatasetSize(curveGroup, "XVals", &count);
    // A negative count would turn into a huge size in the casts below.
    if (count < 0) count = 0;
    // Both arrays take their size from "XVals"; "YVals" is then read with that same count.
    std::vector<double> x(static_cast<std::size_t>(count)), y(static_cast<std::size_t>(count));
    zqReadDoubleArray(curveGroup, "XVals", count, x.data());
    zqReadDoubleArray(curveGroup, "YVals", count, y.data());
    zqCloseGroup(handle.release());
    // AddCurve may return null, and then the group's name, id and date flag are dropped with its
    // points.
    if (CTimeSeriesCurve* curve = AddCurve(listName, count, x.data(), y.data())) {
      curve->name = name;
      curve->fileId = fileId;
      curve->isDateTime = dateTime != 0;
    }
    // This counts groups read, not curves added: a first group that gave no curve ends the loop
    // too.
    if (stopAfterFirst) break;
  }
  return true;
}

bool xyWriteSeriesH5(hid_t group, int compression, int mode, int id) {
  return xyGlobalDatabase().WriteH5(group, compression, mode, id);
}

bool xyReadSeriesH5(hid_t group, const std::string& listName, bool stopAfterFirst) {
  return xyGlobalDatabase().ReadH5(group, listName, stopAfterFirst);
}
