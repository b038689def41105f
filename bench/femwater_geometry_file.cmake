# The FEMWATER geometry file against the MESH3D card file of the same 100 x 100 x 100 hexahedron
# mesh (10^6 elements), in the same run: within 1.2 times its time.
zelt_bench(bench_femwater_geometry_file femwater_geometry_file_bench.cpp LIBS zelt_femwater zelt_meshfile)
