#pragma once
// TINs > TIN -> 2D Mesh: the one selected TIN becomes the project's 2D mesh, replacing the old one
// once the user agrees.
void meConvertTinTo2DMesh();
