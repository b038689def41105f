/*
 * Saves a container's particle sets to HDF5 and reads them back. Each set has its own group,
 * numbered from 1 without gaps, because reading stops at the first number that is absent.
 * Particles are stored as parallel arrays in which one index describes one particle, so the arrays
 * must agree in length. Some settings are carried by the mere presence of a dataset, which ties
 * the writing and the reading code closely together.
 */
#include <list>
#include <string>
#include <vector>

#include "models/modpath/particles/Particles.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQGuids.h"
#include "zopa/ZQStrings.h"
#include "zopa/ZQexception.h"

namespace {

const char* groupName(unsigned char kind) { return kind == kContainerModflow ? "MODFLOW" : "FEMWATER"; }

std::string setGroupName(int number) { return "Set" + std::to_string(number); }

void writeInt(hid_t group, const char* name, int value, int compression) {
  zqCheckStatus(zqWriteIntArray(group, name, 1, &value, compression));
}

void writeReal(hid_t group, const char* name, double value, int compression) {
  zqCheckStatus(zqWriteDoubleArray(group, name, 1, &value, compression));
}

// A query that fails counts as an absent dataset.
bool exists(hid_t group, const char* name) {
  bool found = false;
  return zqDatasetExists(group, name, &found) >= 0 && found;
}

// An absent dataset gives 0, the same as an empty one, so a set stored without particles passes
// the size checks in ReadHdf5.
int size(hid_t group, const char* name) {
  int n = 0;
  if (!exists(group, name)) return 0;
  zqCheckStatus(zqGetDatasetSize(group, name, &n));
  return n;
}

// The fallback is returned when the dataset is absent or holds anything but exactly one value;
// otherwise it serves as the buffer for the value read.
int readInt(hid_t group, const char* name, int fallback) {
  if (size(group, name) != 1) return fallback;
  zqCheckStatus(zqReadIntArray(group, name, 1, &fallback));
  return fallback;
}

double readReal(hid_t group, const char* name, double fallback) {
  if (size(group, name) != 1) return fallback;
  zqCheckStatus(zqReadDoubleArray(group, name, 1, &fallback));
  return fallback;
}

void writeSet(hid_t group, const EParticleSet& s, bool active, int compression) {
  zqCheckStatus(zqWriteString(group, "Name", s.name));
  zqCheckStatus(zqWriteGuid(group, s.guid));
  // Written for the active set only; ReadHdf5 looks at whether the dataset exists and not at its
  // value.
  if (active) writeInt(group, "Active", 1, compression);
  writeInt(group, "Visible", s.visible ? 1 : 0, compression);
  writeInt(group, "Direction", s.direction, compression);
  writeReal(group, "Start Time", s.startTime, compression);
  // The presence of this dataset is also how ReadHdf5 recovers the tracking mode: it gives 1 when
  // found and 0 when not.
  if (s.trackingTimeMode == 1) writeReal(group, "Duration", s.duration, compression);
  const int n = static_cast<int>(s.particles.size());
  if (n == 0) return;
  std::vector<double> x, y, z;
  std::vector<int> ids, faces;
  for (const EParticle& p : s.particles) {
    x.push_back(p.x);
    y.push_back(p.y);
    z.push_back(p.z);
    ids.push_back(mpStoredParticleId(p));
    // MODFLOW particles add no face, so a set made up of them writes no "Face Id". A FEMWATER set
    // must have a face for each particle, or its count would differ from the coordinates and
    // ReadHdf5 would refuse the set.
    if (!(p.flags & kParticleModflow)) faces.push_back(p.face);
  }
  zqCheckStatus(zqWriteDoubleArray(group, "X Locations", n, x.data(), compression));
  zqCheckStatus(zqWriteDoubleArray(group, "Y Locations", n, y.data(), compression));
  zqCheckStatus(zqWriteDoubleArray(group, "Z Locations", n, z.data(), compression));
  zqCheckStatus(zqWriteIntArray(group, "Id", n, ids.data(), compression));
  if (!faces.empty())
    zqCheckStatus(zqWriteIntArray(group, "Face Id", static_cast<int>(faces.size()), faces.data(), compression));
}

H5Handle openSetGroup(hid_t container, int number) {
  const std::string name = setGroupName(number);
  htri_t present;
  // The macro pair keeps HDF5 from printing its error stack if the query fails. A failure is then
  // treated like a missing link, and the invalid handle returned ends the loop in ReadHdf5.
  H5E_BEGIN_TRY { present = H5Lexists(container, name.c_str(), H5P_DEFAULT); }
  H5E_END_TRY;
  if (present <= 0) return {};
  return h5OpenGroup(container, name.c_str());
}

std::vector<double> readReals(hid_t group, const char* name, int n) {
  std::vector<double> values(static_cast<size_t>(n));
  // With a count of zero the dataset may not exist at all, so it is not touched.
  if (n > 0) zqCheckStatus(zqReadDoubleArray(group, name, n, values.data()));
  return values;
}

std::vector<int> readInts(hid_t group, const char* name, int n) {
  std::vector<int> values(static_cast<size_t>(n));
  if (n > 0) zqCheckStatus(zqReadIntArray(group, name, n, values.data()));
  return values;
}

bool carriesGuid(const std::list<EParticleSet>& sets, const Guid& guid) {
  for (const EParticleSet& set : sets)
    if (set.guid == guid) return true;
  return false;
}

}  // namespace

void EParticles::WriteHdf5(hid_t parent, int compression) const {
  if (sets.empty()) return;
  hid_t created = -1;
  zqCheckStatus(zqCreateGenericGroup(parent, groupName(kind), &created));
  // Takes ownership straight after creation, so the group is closed however the function is left,
  // including by an exception.
  const H5Handle container(created, H5Gclose);
  int number = 0;
  for (const EParticleSet& s : sets) {
    hid_t setGroup = -1;
    // Group numbers start at 1 while number and activeSet start at 0: with activeSet equal to 1,
    // the "Active" mark goes into Set2.
    zqCheckStatus(zqCreateGenericGroup(container.get(), setGroupName(number + 1).c_str(), &setGroup));
    const H5Handle owner(setGroup, H5Gclose);
    writeSet(setGroup, s, number == activeSet, compression);
    ++number;
  }
}

// Expects the container's own group, not the parent that WriteHdf5 takes. The sets read are added
// behind those already present. A set joins the container only once it is complete, so an
// exception on Set3 leaves Set1 and Set2 in place but skips the rebuilding of the tree items.
void EParticles::ReadHdf5(hid_t group) {
  const bool femwater = kind == kContainerFemwater;
  for (int number = 1;; ++number) {
    const H5Handle setGroup = openSetGroup(group, number);
    if (!setGroup.valid()) break;
    const hid_t g = setGroup.get();
    const int n = size(g, "X Locations");
    const bool hasFaces = femwater && exists(g, "Face Id");
    // Arrays of different sizes cannot be told apart into particles: the set is refused whole.
    if (size(g, "Y Locations") != n || size(g, "Z Locations") != n || size(g, "Id") != n ||
        (hasFaces && size(g, "Face Id") != n))
      throw ZQOtherError("The particle arrays of " + setGroupName(number) + " differ in size.");
    EParticleSet s(false, kSetNoOwner);
    zqCheckStatus(zqReadString(g, "Name", &s.name));
    // A GUID that another set of the container already carries (the same project imported again)
    // stays the new one: editing finds each set by it.
    if (Guid guid; exists(g, "GUID") && zqReadGuid(g, &guid) >= 0 && !carriesGuid(sets, guid)) s.guid = guid;
    const bool active = exists(g, "Active");
    s.visible = readInt(g, "Visible", 1) != 0;
    // The fallbacks here and below are the values the new set was constructed with, so a missing
    // dataset leaves them unchanged.
    s.direction = readInt(g, "Direction", s.direction);
    s.startTime = readReal(g, "Start Time", s.startTime);
    s.trackingTimeMode = exists(g, "Duration") ? 1 : 0;
    s.duration = readReal(g, "Duration", s.duration);
    const std::vector<double> x = readReals(g, "X Locations", n), y = readReals(g, "Y Locations", n),
                              z = readReals(g, "Z Locations", n);
    const std::vector<int> ids = readInts(g, "Id", n);
    // Without stored faces each particle gets -1, which keeps this array as long as the others for
    // the loop below.
    const std::vector<int> faces = hasFaces ? readInts(g, "Face Id", n) : std::vector<int>(static_cast<size_t>(n), -1);
    const unsigned char flags = femwater ? 0 : static_cast<unsigned char>(kParticleModflow);
    for (size_t i = 0; i < static_cast<size_t>(n); ++i)
      s.particles.push_back(mpMakeStoredParticle(x[i], y[i], z[i], ids[i], faces[i], flags));
    // The set belongs to this container: its drawing asks it for the zones and the highlight direction.
    s.owner = this;
    // The set has to be in the list before it can be made active, as its index is taken from the
    // new number of sets.
    sets.push_back(std::move(s));
    if (active) SetActiveSet(GetNumSets() - 1, false);
  }
  RebuildTreeItems(kind == kContainerModflow);
}
