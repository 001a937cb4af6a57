# The record codec, the reader and the in-game session: plain C++, no Qt, so that the fuzzers
# (built without Qt) link them too. Included from net/CMakeLists.txt and from the fuzz build.
include_guard(GLOBAL)
add_library(korvex_netcodec STATIC
    ${CMAKE_CURRENT_LIST_DIR}/NetMessage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetMoveCheck.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NetSession.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordReader.cpp
)
target_include_directories(korvex_netcodec PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(korvex_netcodec PUBLIC korvex_rules PRIVATE korvex_warnings)
