# Most of a Qt or GoogleTest source's compile time goes on reading the same large headers, so the
# targets below compile their sources sixteen at a time as one (CMake's unity build): a fresh
# build, such as CI's on a two-core machine, takes about half the processor time. The objects
# stay cacheable by ccache.
#
# A target joins only when its sources share no file-local names (two helpers called the same
# in two anonymous namespaces clash once they are one source). Such a clash in a listed target
# shows as a redefinition error in a Unity/unity_N_cxx.cxx: rename one of the two, or set
# SKIP_UNITY_BUILD_INCLUSION on the newer file. KORVEX_UNITY=OFF (the debug preset) builds each
# source alone: quicker to rebuild after an edit, and a source missing one of its own includes
# fails there.
option(KORVEX_UNITY "Compile the larger targets as combined sources" ON)
if(NOT KORVEX_UNITY)
  return()
endif()
set(KORVEX_UNITY_TARGETS
    # the Qt layers (view/ too: its file-local names are distinct)
    korvex_platform korvex_net korvex_view korvex_app
    # the plain layers whose file-local names are all distinct
    korvex_record korvex_endgame korvex_netcodec
    # the test programs whose file-local names are all distinct
    app_tests view_tests view_game_tests platform_tests korvex_net_tests korvex_rules_tests
    korvex_record_tests korvex_game_tests korvex_endgame_tests korvex_net_codec_tests
    korvex_engine_tests korvex_engine_thread_tests)
foreach(target IN LISTS KORVEX_UNITY_TARGETS)
  if(TARGET ${target})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    # A test fixture in an anonymous namespace is fine in its own file, but once that file is
    # included into a combined source GCC warns about the test classes derived from it.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endforeach()
