/*
 * Binds the mesh conversion commands to their menu ids, each with a rule that decides from a
 * mesh's node count whether the entry is enabled.
 */
#include "app/mesh/MeshConversionCommands.h"

#include "app/mesh/Mesh3DTo2DMesh.h"
#include "app/mesh/MeshTo3DTets.h"
#include "app/mesh/Tessellate3DMesh.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

enum {
  CMD_MESH_TO_3D_TETS = 37896,
  CMD_3D_MESH_TO_2D_MESH = 37462,
  CMD_TESSELLATE = 37471,
};

}  // namespace

void me3DMeshTo2DMesh() { me3DMeshTo2DMeshCommand(); }

void tnTessellate3DMesh() { ttTessellateCommand(); }

void meInstallMeshConversionCommands() {
  // The count is read each time a rule runs, so the entries follow the current mesh. Nodes alone
  // suffice: with nodes but no elements 3D Mesh -> 2D Mesh stays enabled, and the command itself
  // answers with its error message.
  const auto has3DMesh = [] { return me3DMesh().nodes.numNodes > 0; };
  cmSetCommandHandler(CMD_MESH_TO_3D_TETS, meMeshTo3DTets);
  cmSetEnableRule(CMD_MESH_TO_3D_TETS, [] { return me2DMesh().nodes.numNodes > 0; });
  cmSetCommandHandler(CMD_3D_MESH_TO_2D_MESH, me3DMeshTo2DMesh);
  cmSetEnableRule(CMD_3D_MESH_TO_2D_MESH, has3DMesh);
  cmSetCommandHandler(CMD_TESSELLATE, tnTessellate3DMesh);
  cmSetEnableRule(CMD_TESSELLATE, has3DMesh);
}
