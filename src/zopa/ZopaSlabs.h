#pragma once
// Reading boxes (hyperslabs) and unions of boxes out of a dataset. Values come in the dataset's
// row-major order (last dimension fastest), also for a union: elements selected twice are read once.
// A missing dataset, wrong class or rank gives -4304; a selection outside the extent -4301.
#include <hdf5.h>

int xfiReadFloatSlab2D(hid_t loc, const char* name, hsize_t start1, hsize_t count1, hsize_t start2, hsize_t count2,
                       float* values);
int xfiReadDoubleSlab2D(hid_t loc, const char* name, hsize_t start1, hsize_t count1, hsize_t start2, hsize_t count2,
                        double* values);
int xfiReadIntSlab2D(hid_t loc, const char* name, hsize_t start1, hsize_t count1, hsize_t start2, hsize_t count2,
                     int* values);
int xfiReadByteSlab2D(hid_t loc, const char* name, hsize_t start1, hsize_t count1, hsize_t start2, hsize_t count2,
                      unsigned char* values);
int xfiReadDoubleSlab3D(hid_t loc, const char* name, const hsize_t start[3], const hsize_t count[3], double* values);
int xfiReadFloatSlab3D(hid_t loc, const char* name, const hsize_t start[3], const hsize_t count[3], float* values);

// The variants other subsystems call, with 32-bit starts and counts.
int xfReadByteSlab1D(hid_t loc, const char* name, int start, int count, unsigned char* values);  // 1-byte integers
int xfReadIntSlab1D(hid_t loc, const char* name, int start, int count, int* values);
int xfReadCharSlab1D(hid_t loc, const char* name, int start, int count, signed char* values);
int xfReadIntSlab2D(hid_t loc, const char* name, int start1, int count1, int start2, int count2, int* values);
// -1 for any failure.
int xfReadDoubleSlab2D(hid_t loc, const char* name, int start1, int count1, int start2, int count2, double* values);
int xfReadDoubleSlab3D(hid_t loc, const char* name, const int start[3], const int count[3], double* values);

// Union of k boxes; starts and counts per dimension as arrays of k. Fewer than one box: -4301.
int xfiReadFloatPoints2D(hid_t loc, const char* name, int k, const hsize_t* starts1, const hsize_t* counts1,
                         const hsize_t* starts2, const hsize_t* counts2, float* values);
int xfiReadDoublePoints3D(hid_t loc, const char* name, int k, const hsize_t* starts1, const hsize_t* counts1,
                          const hsize_t* starts2, const hsize_t* counts2, const hsize_t* starts3,
                          const hsize_t* counts3, double* values);
