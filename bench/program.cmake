# The desktop program: a planner click's recomputation and the statistics window's heat map (bench/program measures the whole program).
if(TARGET k3_app)
    k3_add_bench(program_bench SOURCES program_bench.cpp LIBS k3::app)
    k3_add_bench(statistics_bench SOURCES statistics_bench.cpp LIBS k3::app)
endif()
