#pragma once
// Typed groups of a ZOPA file. Every group the library creates carries the string attribute
// "Grouptype" naming its kind; an existing group is never retyped. Paths are "/"-separated group names
// relative to a location; the library hands full paths out without their leading "/".
#include <hdf5.h>

#include <string>
#include <vector>

// Group types.
inline constexpr char XF_GENERIC[] = "Generic";
inline constexpr char XF_MATERIAL_SIMULATION[] = "Material Simulation";
inline constexpr char XF_PROPERTIES[] = "PROPERTIES";
inline constexpr char XF_MESH[] = "MESH";
inline constexpr char XF_GRID[] = "GRID";
inline constexpr char XF_MULTI_DATASETS[] = "MULTI DATASETS";
inline constexpr char XF_DATASET_SCALAR[] = "DATASET SCALAR";
inline constexpr char XF_DATASET_VECTOR[] = "DATASET VECTOR";
inline constexpr char XF_XSECS[] = "XSECS";
inline constexpr char XF_GEOMETRIC_PATHS[] = "GEOMETRIC PATHS";
inline constexpr char XF_GROUPTYPE[] = "Grouptype";

hid_t xfOpenGroup(hid_t loc, const char* path, hid_t* group);
// Opens or creates each component of the path; only the last gets "Grouptype". The group (caller
// closes it); a failed creation's value; -1 when an existing group has another type.
hid_t xfiCreateGroupOfType(hid_t loc, const char* path, const char* type);
hid_t xfCreateGenericGroup(hid_t loc, const char* path, hid_t* group);
hid_t xfCreateMaterialSimulationGroup(hid_t loc, const char* path, hid_t* group);
// True when the group's "Grouptype" reads exactly this type.
bool xfiGroupIsOfType(hid_t group, const char* type);

// Property groups: "PROPERTIES" created, opened without probing, or opened-or-created.
hid_t xfCreatePropertyGroup(hid_t loc, hid_t* group);
hid_t xfOpenPropertyGroup(hid_t loc, hid_t* group);
hid_t zqOpenPropertyGroup(hid_t loc, hid_t* group);
hid_t xfOpenNodePropertyGroup(hid_t mesh, hid_t* group);
// The project writers' name for xfOpenNodePropertyGroup: "Nodes/PROPERTIES" opened or created.
hid_t zqOpenNodePropertyGroup(hid_t mesh, hid_t* group);
hid_t xfOpenElementPropertyGroup(hid_t mesh, hid_t* group);
hid_t xfOpenGridPropertyGroup(hid_t grid, hid_t* group);
hid_t xfOpenGridCellPropertyGroup(hid_t grid, hid_t* group);
hid_t xfOpenGridNodePropertyGroup(hid_t grid, hid_t* group);

// Length of the object's full HDF5 name without terminator.
int xfGetPathLength(hid_t object, int* length);
// 0 with the full name without its leading "/"; -1 when the name is shorter than 2.
int xfGetPath(hid_t object, std::string* path);
