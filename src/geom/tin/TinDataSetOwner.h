#pragma once
// The TINs as a dataset owner: the active TIN is the one the dataset code works on, and a dataset
// file that names a TIN by GUID makes that one active.
void tnInstallTinDataSetOwner();
