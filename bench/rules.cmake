# Rules engine benchmarks: perft from the start position, every leaf move made.
add_executable(korvex_rules_bench ${CMAKE_CURRENT_LIST_DIR}/rules_perft.cpp)
target_link_libraries(korvex_rules_bench PRIVATE korvex_rules korvex_warnings benchmark::benchmark)
