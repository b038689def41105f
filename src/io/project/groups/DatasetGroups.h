#pragma once
// The datasets of one object in the project file: the object's "Datasets" group ("MULTI
// DATASETS") holds one group per scalar and per vector dataset, named after the dataset and made
// unique among the object's datasets ("head", "head1", "head2"). Once the project file has its
// final name, each saved scalar dataset loads its values from it on demand.
#include <hdf5.h>

#include <string>

#include "data/DatasetGroupExtras.h"

struct Guid;
class functionrec;
class ETreeItem;
class functionlisttype;
struct ProjectWriteContext;
struct vertexlistrec;

// Writes the scalar datasets that have a scalar tree node into the open "Datasets" group; each
// dataset's id becomes its place in the list, counted from 1. False when one could not be written.
bool daiWriteHdf5ScalarDatasets(hid_t datasets, functionlisttype& list, const ProjectWriteContext& context);
// Writes one scalar dataset as the group of that name in the open container (whose full path is
// given); once the project file has its final name the dataset loads its values from it (a ZOPA
// export leaves it in its own file). False when it could not be written.
bool daiWriteHdf5ScalarDataset(hid_t container, const std::string& containerPath, functionrec& dataset,
                               const std::string& name, bool active, const ProjectWriteContext& context);
// The full path of an open group, without the leading "/".
std::string daiGetObjectPath(hid_t object);
// Writes the vector datasets (ids counted from 0). False when one could not be written.
bool daiWriteHdf5VectorDatasets(hid_t datasets, functionlisttype& list, const ProjectWriteContext& context);

// Creates the object's "Datasets" group ("MULTI DATASETS", "Guid" = the owner's GUID text) in its
// open mesh group and writes both lists into it. False when a dataset could not be written.
bool daiWriteHdf5ObjectDatasets(hid_t mesh, const Guid& owner, functionlisttype& scalars, functionlisttype& vectors,
                                const ProjectWriteContext& context);

struct DataSetImportTarget;
// One scalar dataset group of the open container as a dataset of the target's scalar list that
// loads its values from the project file at path when first used; the module extras read their
// sub-groups. Null when the group cannot be read.
functionrec* daiReadHdf5ScalarDataset(hid_t container, const std::string& group, const std::string& groupPath,
                                      const DataSetImportTarget& target, const std::string& path);

struct DatasetGroupOwner {
  functionlisttype* scalars = nullptr;
  functionlisttype* vectors = nullptr;
  int moduleKind = 0;                 // the object kind: 0 TIN, ...
  int numLocations = 0;               // values per step the object needs
  ETreeItem* parent = nullptr;        // the new datasets' nodes go under it
  vertexlistrec* vertices = nullptr;  // a TIN's or scatter set's list, which the read marks
};
// Reads the datasets of the first "MULTI DATASETS" group below the owner's group of the project
// file at path: scalar datasets load on demand from that file, vector datasets are copied into
// files of their own. The stored active dataset (else the first) becomes active and gives the
// object's elevations; the object is marked as holding datasets of its present nodes
// (daSetDatasetsChangedFlags). True when everything was read or there was nothing to read.
bool daiReadHdf5Datasets(hid_t ownerGroup, const DatasetGroupOwner& owner, const std::string& path);
// The name the grid group readers know it by.
inline constexpr auto& daiReadGroupDatasets = daiReadHdf5Datasets;

// The number of values of the first scalar dataset stored below the owner's group; size is left as
// it is when the group holds none. False when the dataset could not be read.
bool fnGetFirstScalarDatasetSize(hid_t ownerGroup, int* size);
