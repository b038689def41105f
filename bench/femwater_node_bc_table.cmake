# Applying the FEMWATER node table of 10^5 selected boundary nodes against the condition data file
# reader making the same 10^5 head values on the same 10^6-node 3D mesh, in the same run: within 2
# times its time.
zelt_bench(bench_femwater_node_bc_table femwater_node_bc_table_bench.cpp LIBS zelt_femwater)
