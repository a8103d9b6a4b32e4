# The desktop program: a planner click's recomputation (bench/program measures the whole program).
if(TARGET k3_app)
    k3_add_bench(program_bench SOURCES program_bench.cpp LIBS k3::app)
endif()
