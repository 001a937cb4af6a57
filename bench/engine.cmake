# The computer player: nodes per second, and think time and nodes by level from the initial
# position and from the middle-game suite in engine_positions.txt. Peak memory of level 7 is
# measured on korvex-cli by engine_memory.sh.
add_executable(korvex_engine_bench engine_think.cpp)
target_link_libraries(korvex_engine_bench PRIVATE korvex_engine korvex_warnings benchmark::benchmark)
target_compile_definitions(korvex_engine_bench
    PRIVATE KORVEX_ENGINE_POSITIONS="${CMAKE_CURRENT_SOURCE_DIR}/engine_positions.txt")

# How quickly the thinking thread lets go (stop, Move Now, time limit, closing) and the memory it
# leaves behind: a plain program printing a table and the median and maximum of each.
add_executable(korvex_engine_stop_bench engine_stop.cpp)
target_link_libraries(korvex_engine_stop_bench PRIVATE korvex_engine korvex_warnings)
target_compile_definitions(korvex_engine_stop_bench
    PRIVATE KORVEX_ENGINE_POSITIONS="${CMAKE_CURRENT_SOURCE_DIR}/engine_positions.txt")

# The Master's nodes per second at a fixed depth, in processor time (a plain program).
add_executable(korvex_master_bench master_speed.cpp)
target_link_libraries(korvex_master_bench PRIVATE korvex_engine korvex_warnings)
target_compile_definitions(korvex_master_bench
    PRIVATE KORVEX_ENGINE_POSITIONS="${CMAKE_CURRENT_SOURCE_DIR}/engine_positions.txt")
