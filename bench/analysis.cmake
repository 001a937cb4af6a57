# The live analysis: how soon a new position is thought on (the first report of the new
# position) and how soon Off ends the think, over the bench suite; and the review of a game.
add_executable(korvex_analysis_bench analysis_live.cpp)
target_link_libraries(korvex_analysis_bench PRIVATE korvex_analysis korvex_warnings)
target_compile_definitions(korvex_analysis_bench
    PRIVATE KORVEX_ENGINE_POSITIONS="${CMAKE_CURRENT_SOURCE_DIR}/engine_positions.txt")
