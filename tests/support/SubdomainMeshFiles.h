#pragma once
// A 2D mesh of subdomains written to, and read from, a file of its own in the project layout.
#include <gtest/gtest.h>

#include <string>

#include "base/io/UniqueFileName.h"
#include "geom/mesh/record/MeshRecord.h"
#include "zopa/H5Handle.h"
#include "zopa/ZQChecked.h"
#include "zopa/ZQCheckedMeshes.h"
#include "zopa/ZQFileRegistry.h"

// The mesh's subdomains written as "2DMeshModule/2DMesh" of a new file; its path.
inline std::string writeSubdomainMeshFile(meshrec& mesh) {
  const std::string path = ioUniqueFileName("h5");
  hid_t file = -1;
  zqCreateFile(path, &file, true);
  hid_t module = -1, group = -1;
  zqCreateGenericGroup(file, "2DMeshModule", &module);
  zqCreateMeshGroup(module, "2DMesh", &group);
  EXPECT_TRUE(mesh.WriteSubdomainMesh(group, -1));
  H5Gclose(group);
  H5Gclose(module);
  zqCloseFile(file);
  return path;
}

// The subdomains of such a file read into the mesh; false when they could not be.
inline bool readSubdomainMeshFile(meshrec& mesh, const std::string& path) {
  hid_t file = -1;
  zqOpenFile(path, &file, true);
  const H5Handle group = h5OpenGroup(file, "2DMeshModule/2DMesh");
  const bool read = mesh.ReadSubdomains(group.get(), true, path, "2DMeshModule/2DMesh");
  zqCloseFile(file);
  return read;
}
