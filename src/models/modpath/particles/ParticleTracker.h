#pragma once
// The particle tracker of the 3D mesh pathlines. It knows the mesh only through eight callbacks and
// keeps the calling convention of a tracking library: every argument by address, results written
// through pointers, errors as codes whose texts it hands out. A path is followed element by element:
// the nodal velocities are interpolated inside the element with its shape functions, midpoint steps
// of half the element's extent advance the particle, and where a step leaves the element the chord
// is clipped at the face it crosses and the element across that face (callback 6) takes over. A path
// ends on the mesh boundary, at zero speed, at the duration, or when its point arrays are full.
//
// Callbacks take ids and local node numbers by value, write results through the pointers and end with
// an error flag (0 success, 1 failure). Elements and nodes are numbered from 1.
#include <cstdint>

struct ptcallbacks {
  void (*elementCount)(int32_t* count, int32_t* error) = nullptr;
  void (*nodeCount)(int32_t* count, int32_t* error) = nullptr;
  // At most 8 node ids, in the element's node order.
  void (*elementNodes)(int32_t element, int32_t* count, int32_t* nodes, int32_t* error) = nullptr;
  void (*nodeCoordinates)(int32_t node, double* x, double* y, double* z, int32_t* error) = nullptr;
  void (*nodeVelocity)(int32_t node, double* vx, double* vy, double* vz, int32_t* error) = nullptr;
  // The element across face (from 1) of the element; 0 on the mesh boundary.
  void (*faceNeighbour)(int32_t element, int32_t face, int32_t* neighbour, int32_t* error) = nullptr;
  // At most 50 element ids.
  void (*nodeElements)(int32_t node, int32_t* count, int32_t* elements, int32_t* error) = nullptr;
  // The elements sharing the edge between local nodes a and b (from 1) of the element, at most 50.
  void (*edgeElements)(int32_t element, int32_t a, int32_t b, int32_t* count, int32_t* elements,
                       int32_t* error) = nullptr;
};

// What the tracker answers for one path besides its points (results 15 to 19 of BUILD_PATH).
enum ptstopreason : int32_t {
  PT_STOP_NONE = 0, PT_STOP_BOUNDARY = 1, PT_STOP_ZERO_SPEED = 2, PT_STOP_DURATION = 3, PT_STOP_POINT_LIMIT = 4,
  PT_STOP_STALLED = 5,
};
// Error codes of BUILD_PATH; their texts come from ERROR_STRING.
enum pterrorcode : int32_t {
  PT_OK = 0, PT_ERROR_NO_CALLBACKS = 1, PT_ERROR_OUTSIDE_MESH = 2, PT_ERROR_CALLBACK_FAILED = 3,
  PT_ERROR_BAD_ELEMENT = 4, PT_ERROR_BAD_ARGUMENT = 5,
};

namespace ptrack {

// The eight callbacks in table order.
void SET_CALLBACKS(decltype(ptcallbacks::elementCount) elementCount, decltype(ptcallbacks::nodeCount) nodeCount,
                   decltype(ptcallbacks::elementNodes) elementNodes,
                   decltype(ptcallbacks::nodeCoordinates) nodeCoordinates,
                   decltype(ptcallbacks::nodeVelocity) nodeVelocity, decltype(ptcallbacks::faceNeighbour) faceNeighbour,
                   decltype(ptcallbacks::nodeElements) nodeElements, decltype(ptcallbacks::edgeElements) edgeElements);
// Starts a tracking run; the handle names it for ERROR_STRING and PTRACE_FINISH. The failures of the
// paths built until the next run starts are collected under it.
void PTRACE_INIT(int32_t* run);
// Tracks one particle from (x, y, z), forward (direction 0) or backward (1) in time, for the
// duration (tracking time), starting in element `cell` (or, when that is 0, `nodeCell`; a start
// element that does not hold the point is searched for around it, then in the whole mesh).
// `reserved` is not read. Writes up to `capacity` points with their tracking times from 0, their
// number, the last element, the face of the last crossing (from 1, 0 none), the stop reason, the
// number of elements entered, the number of steps, and the error code (0 success). A failing path
// keeps the points written before the failure.
void BUILD_PATH(const double* x, const double* y, const double* z, const double* duration, const int32_t* direction,
                const int32_t* nodeCell, const int32_t* cell, const int32_t* reserved, const int32_t* capacity,
                int32_t* count, double* xs, double* ys, double* zs, double* ts, int32_t* lastElement,
                int32_t* lastFace, int32_t* stopReason, int32_t* elementsEntered, int32_t* steps, int32_t* error);
// Copies the text of an error code, or of a run handle the run's collected failures (one line each,
// empty when none), into the buffer of the given length, cut to fit and zero-terminated.
void ERROR_STRING(const int32_t* code, char* buffer, const int32_t* length);
// Ends the run and forgets its failures.
void PTRACE_FINISH(const int32_t* run);

}  // namespace ptrack
