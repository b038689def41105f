/*
 * Saves and restores the MODFLOW and FEMWATER particle sets through one shared group of the
 * project file. The group is written only when either container has particles, and on reading its
 * absence is a success.
 */
#include "io/project/groups/ParticleGroups.h"

#include "io/project/GroupItems.h"
#include "io/project/ProjectReader.h"
#include "io/project/ProjectWriter.h"
#include "models/modpath/particles/Particles.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQexception.h"

namespace {

constexpr const char* kParticleGroupsGroup = "Particles";

// A container group that is absent is no error: that container had no sets.
void readContainer(hid_t particles, const char* name, EParticles& container) {
  if (!daiHasItem(particles, name)) return;
  const H5Handle group = h5OpenGroup(particles, name);
  // Unlike an absent container, one that is present but cannot be opened is an error, and it
  // leaves the step as an exception.
  if (!group.valid()) throw ZQFileError();
  container.ReadHdf5(group.get());
}

}  // namespace

void daInstallParticleGroups() {
  daSetProjectGroupWriter(ProjectWriteStep::Particles, [](ProjectWriteContext& context) {
    // One container with particles is enough for both to be written, the empty one included.
    if (mpModflowParticles().GetNumParticles() == 0 && mpFemwaterParticles().GetNumParticles() == 0) return true;
    hid_t created = -1;
    zqCheckStatus(zqCreateGenericGroup(context.file, kParticleGroupsGroup, &created));
    const H5Handle group(created, H5Gclose);
    mpModflowParticles().WriteHdf5(group.get(), context.compression);
    mpFemwaterParticles().WriteHdf5(group.get(), context.compression);
    return true;
  });
  daSetProjectGroupReader(ProjectReadStep::Particles, [](ProjectReadContext& context) {
    if (!daiHasItem(context.file, kParticleGroupsGroup)) return true;
    const H5Handle group = h5OpenGroup(context.file, kParticleGroupsGroup);
    if (!group.valid()) return false;
    // The two containers are looked up independently, so a file holding just one of them is still
    // read.
    readContainer(group.get(), "MODFLOW", mpModflowParticles());
    readContainer(group.get(), "FEMWATER", mpFemwaterParticles());
    return true;
  });
}
