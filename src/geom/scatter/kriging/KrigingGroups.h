#pragma once
// The kriging data of a scalar dataset's steps in an HDF5 dataset group: a sub-group "Kriging
// options" with one group "Kriging<i>" (i the step from 1) per step that has a record, holding the
// search ellipsoid, the sample variograms and the nested structures. Readers skip missing items, and
// a numbered group that does not open ends its list. ZOPA errors pass to the caller as ZQexception.
#include <hdf5.h>

class EExpVariogram;
class EKrigingData;
class EVariogramStructure;
class functionrec;

// 0 without a record, else 1.
int daiWriteHdf5KrigingOptions(hid_t group, const EKrigingData* data, int compression);
int daiWriteHdf5SampleVariogram(const EExpVariogram& variogram, int compression, hid_t group);
int daiWriteHdf5NestedStructure(const EVariogramStructure& structure, int compression, hid_t group);
int daiReadHdf5KrigingOptions(hid_t group, EKrigingData& data);
int daiReadHdf5SampleVariogram(EExpVariogram& variogram, hid_t group);
int daiReadHdf5NestedStructure(EVariogramStructure& structure, hid_t group);

// The "Kriging options" sub-group of the dataset's group; none when no step has a record.
void daiWriteHdf5DatasetKrigingOptions(hid_t datasetGroup, const functionrec& dataset, int compression);
// Attaches a record to every step i whose "Kriging<i>" group exists.
void daiReadHdf5DatasetKrigingOptions(hid_t datasetGroup, const functionrec& dataset);
