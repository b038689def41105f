/*
 * Specialises the shared source/sink dialog for five packages by type index, window title and
 * value headers. Each constructor hands its index to the base class, and each GetValueNames
 * override sets the title and fills the column names through mfValueHeader, which adds the units.
 * Index 4 is not used here, since streams have a dialog of their own.
 */
#include "models/modflow/packages/ui/SourceSinkDialogs.h"

#include <cstdio>

#include "base/units/Units.h"

namespace {
constexpr int IDD_SOURCE_SINK = 4133;
constexpr int kSourceSinkLength = 20000, kSourceSinkLengthSquaredPerTime = 20150, kSourceSinkVolumePerTime = 20201;
}  // namespace

// The format must hold exactly one %s and no other conversion, because the units label is the only
// argument.
std::string mfValueHeader(const char* format, int unitsBlock) {
  std::string label;
  gnGetUnitsLabel(unitsBlock, label);
  // The first snprintf only measures: "Stage %s" with the label "(ft)" gives 10. The second may
  // write one character more, since its closing null lands on the string's own terminator.
  std::string text(std::snprintf(nullptr, 0, format, label.c_str()), '\0');
  std::snprintf(text.data(), text.size() + 1, format, label.c_str());
  return text;
}

CDlgMFRivers::CDlgMFRivers(QWidget* parent) : CDlgMFSourceSink(0, IDD_SOURCE_SINK, nullptr, parent) {}
void CDlgMFRivers::GetValueNames(std::vector<std::string>& names) {
  setWindowTitle("MODFLOW River Package");
  // The order of the names is the order of the value columns, here stage, conductance, elevation.
  // A change of order must match the order in which the package's values are stored.
  names = {mfValueHeader("Stage %s", kSourceSinkLength), mfValueHeader("conductance %s", kSourceSinkLengthSquaredPerTime),
           mfValueHeader("elevation %s", kSourceSinkLength)};
}

CDlgMFDrains::CDlgMFDrains(QWidget* parent) : CDlgMFSourceSink(1, IDD_SOURCE_SINK, nullptr, parent) {}
void CDlgMFDrains::GetValueNames(std::vector<std::string>& names) {
  setWindowTitle("MODFLOW Drain Package");
  names = {mfValueHeader("Conductance %s", kSourceSinkLengthSquaredPerTime), mfValueHeader("Elevation %s", kSourceSinkLength)};
}

CDlgMFGenHead::CDlgMFGenHead(QWidget* parent) : CDlgMFSourceSink(2, IDD_SOURCE_SINK, nullptr, parent) {}
void CDlgMFGenHead::GetValueNames(std::vector<std::string>& names) {
  setWindowTitle("MODFLOW General Head Package");
  names = {mfValueHeader("Head %s", kSourceSinkLength), mfValueHeader("Conductance %s", kSourceSinkLengthSquaredPerTime)};
}

CDlgMFWells::CDlgMFWells(QWidget* parent) : CDlgMFSourceSink(3, IDD_SOURCE_SINK, nullptr, parent) {
  // Set in the body, so the base constructor has already run without it; only later calls see the
  // flag.
  m_isWell = true;
}
void CDlgMFWells::GetValueNames(std::vector<std::string>& names) {
  setWindowTitle("MODFLOW Well Package");
  names = {mfValueHeader("flow %s", kSourceSinkVolumePerTime)};
}

CDlgMFSpecHead::CDlgMFSpecHead(QWidget* parent) : CDlgMFSourceSink(5, IDD_SOURCE_SINK, nullptr, parent) {}
void CDlgMFSpecHead::GetValueNames(std::vector<std::string>& names) {
  setWindowTitle("MODFLOW Time Var. Head Package");
  names = {mfValueHeader("Start Head %s", kSourceSinkLength), mfValueHeader("End Head %s", kSourceSinkLength)};
}
