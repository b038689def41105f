# The FEMWATER condition data file of a 10^6-node 3D mesh with 10^5 head values against the MESH3D
# card file of the same mesh, written and read in the same run: within 1.5 times its time.
zelt_bench(bench_femwater_bc_data_file femwater_bc_data_file_bench.cpp LIBS zelt_femwater zelt_meshfile)
