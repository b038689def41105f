/*
 * Moves the preferences between memory and the stored settings, with one list of keys serving both
 * directions. ExchangePreferences hands each part of the record to its exchange function, which
 * makes a GroupExchange for its section and calls it once per value. General, image and borehole
 * values go to the profile, while mesh, TIN and scatter values use the current settings table
 * unless they are written with no sink open. Mode 2 leaves these lists aside and takes the member
 * initialisers instead.
 */
#include "core/prefs/Preferences.h"

#include <string>

#include "core/prefs/ModelExecutables.h"
#include "core/settings/SettingsExchange.h"
#include "core/settings/SettingsStore.h"

namespace {

// One group's values under one section, in the profile or in the current settings table. A settings
// group written while no settings file is open goes to the profile, as reading it then comes from there:
// else the preferences dialog would drop it.
class GroupExchange {
 public:
  // The target and direction are settled once for the whole group. With inProfile false, a write
  // without an open sink sets profile_ to 1, while a read keeps it 0 and begins the section in the
  // settings table. Every mode but 1 counts as a read, so a reset must be handled before a
  // GroupExchange is made.
  GroupExchange(const char* section, bool inProfile, int mode)
      : section_(section),
        profile_(inProfile || (mode == 1 && !stHasOpenSink()) ? 1 : 0),
        write_(mode == 1 ? 1 : 0) {
    if (!profile_) stBeginSection(section);
  }
  // The type of the pointer picks the overload, so changing a field from int to double also
  // changes how its key is exchanged, with no edit in the lists below.
  void operator()(const char* key, bool* value) const { stExchangeBool(section_, key, value, write_, profile_); }
  void operator()(const char* key, int* value) const { stExchangeInt(section_, key, value, write_, profile_); }
  void operator()(const char* key, double* value) const { stExchangeDouble(section_, key, value, write_, profile_); }

 private:
  std::string section_;
  unsigned char profile_;
  unsigned char write_;
};

// Four groups share this section, so their keys must differ from one another. The TINs have a
// section of their own and can therefore reuse "Default Z Value" and "Retriangulate When
// Deleting".
const char* const kPreferences = "Preferences";

// The key texts are what ties a stored value to its field: after a renamed key, values saved under
// the old text are no longer found.
void exchangeGeneral(GeneralPreferences& g, int mode) {
  const GroupExchange x(kPreferences, true, mode);
  x("Confirm Deletions", &g.confirmDeletions);
  x("Use ZOPA Compression", &g.useCompression);
  x("ZOPA Compression Factor", &g.compressionFactor);
  x("Change Module", &g.changeModuleOnTreeSelection);
  x("Scroll To Module", &g.scrollTreeOnModuleChange);
  x("Filled Contour Tolerance", &g.filledContourTolerance);
  x("Show Welcome Dialog", &g.showWelcomeDialog);
}

void exchangeImages(ImagesCadPreferences& i, int mode) {
  const GroupExchange x(kPreferences, true, mode);
  x("Copy Bitmap Scale", &i.copyBitmapScale);
  x("JPEG Compression", &i.jpegCompression);
  x("Show Copy Scale Dlg", &i.showCopyScaleDialog);
  x("Specified DXF Symbol Size", &i.cadSymbolSize);
  x("Specify DXF Symbol Size", &i.specifyCadSymbolSize);
  x("Ask to Build Pyramids", &i.askToBuildPyramids);
}

void exchangeMesh2D(Mesh2DPreferences& m, int mode) {
  const GroupExchange x(kPreferences, false, mode);
  x("Interpolate Z On Interior", &m.interpolateZOnInterior);
  x("Default Z Value", &m.defaultZ);
  x("Prompt For Z Value", &m.promptForZ);
  x("Insert Nodes Into Triangulation", &m.insertNodesIntoTriangulation);
  x("Check For Coincident Nodes", &m.checkForCoincidentNodes);
  x("Retriangulate When Deleting", &m.retriangulateWhenDeleting);
  x("Minimum Element Aspect Ratio", &m.minimumElementAspectRatio);
}

void exchangeBoreholes(BoreholePreferences& b, int mode) {
  const GroupExchange x(kPreferences, true, mode);
  x("Ave. Slope", &b.averageSlope);
  x("Gap Weight", &b.gapWeight);
  x("Slope Weight", &b.slopeWeight);
  x("Rows per Lift", &b.rowsPerLift);
  x("Lift Overlap", &b.liftOverlap);
  x("Sets Retained", &b.setsRetained);
  x("Slope from Borehole Tops", &b.slopeFromBoreholeTops);
  x("Xsect Vert. Spacing", &b.xsectVertexSpacing);
  x("Vert. Spacing Ratio", &b.spacingRatio);
  x("Lense Thick. Ratio", &b.lensThicknessRatio);
}

void exchangeTins(TinPreferences& t, int mode) {
  const GroupExchange x("TINS", false, mode);
  x("Triangulation Method", &t.triangulationMethod);
  x("Retriangulate When Deleting", &t.retriangulateWhenDeleting);
  x("Adjust Boundary To Include New Vertices", &t.adjustBoundary);
  x("Default Z Value", &t.defaultZ);
  x("Confirm Z Value", &t.confirmZ);
  x("Interpolate For Z On Interior", &t.interpolateZOnInterior);
  x("Extrapolate For Z On Exterior", &t.extrapolateZOnExterior);
  x("Breakline Method", &t.breaklineMethod);
  x("Min Length Ratio", &t.minLengthRatio);
  x("Vertices Locked", &t.verticesLocked);
}

// Both scatter groups use the same keys and are kept apart by the section name alone. The default
// z is exchanged only for the 3D sets.
void exchangeScatter(ScatterPreferences& s, const char* section, bool withDefaultZ, int mode) {
  const GroupExchange x(section, false, mode);
  x("Dataset Default Value", &s.defaultValue);
  x("Confirm Default Value", &s.confirmDefaultValue);
  if (withDefaultZ) x("Dataset Default Z", &s.defaultZ);
}

}  // namespace

// The record is built on the first call and holds the factory values until a read replaces them.
PreferencesRecord& prefsrec() {
  static PreferencesRecord record;
  return record;
}

void ExchangePreferences(PreferencesRecord& record, int mode) {
  if (mode == 2) {
    // The CAD point drawing is a choice of this run only; a reset leaves it.
    const int cadPointDrawing = record.images.cadPointDrawing;
    // Assigning a fresh record resets every group at once, so a new field needs only its
    // initialiser to take part in the reset. Nothing is stored here; that takes a later call with
    // mode 1.
    record = PreferencesRecord{};
    record.images.cadPointDrawing = cadPointDrawing;
    ExchangeModelExecutables(2);
    return;
  }
  exchangeGeneral(record.general, mode);
  exchangeImages(record.images, mode);
  exchangeMesh2D(record.mesh2d, mode);
  exchangeBoreholes(record.boreholes, mode);
  ExchangeModelExecutables(mode);
  exchangeTins(record.tins, mode);
  exchangeScatter(record.scatter2d, "2D Scatter Point Sets Create Points", false, mode);
  exchangeScatter(record.scatter3d, "3D Scatter Point Sets Create Points", true, mode);
}

// Uses the same section and key as exchangeGeneral, and the two must stay alike. Only the caller's
// flag is touched, so prefsrec changes only if the flag passed in is its own.
void ExchangeWelcomeDialog(int mode, bool* flag) {
  if (mode == 2) {
    *flag = GeneralPreferences{}.showWelcomeDialog;
    return;
  }
  stExchangeBool(kPreferences, "Show Welcome Dialog", flag, mode == 1 ? 1 : 0, 1);
}

void ExchangePyramidQuestion(int mode, bool* flag) {
  if (mode == 2) {
    *flag = ImagesCadPreferences{}.askToBuildPyramids;
    return;
  }
  stExchangeBool(kPreferences, "Ask to Build Pyramids", flag, mode == 1 ? 1 : 0, 1);
}

// With the factory values this gives 1; once compression is switched off it gives -1, whatever
// factor is kept.
int GetCompressionFactor() {
  const GeneralPreferences& g = prefsrec().general;
  return g.useCompression ? g.compressionFactor : -1;
}

// The size is filled in even when the answer is false, so callers must go by the result and not by
// the size.
bool GetCadSymbolSize(double* size) {
  *size = prefsrec().images.cadSymbolSize;
  return prefsrec().images.specifyCadSymbolSize;
}
