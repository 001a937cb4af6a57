# Network record fuzzers: the record reader, and an in-game endpoint fed arbitrary bytes.
# The plain C++ part of net/ is built here too, since the fuzz build has no Qt layers.
include(${PROJECT_SOURCE_DIR}/net/codec.cmake)
target_compile_options(korvex_netcodec PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
if(NOT KORVEX_RULES_FUZZ_INSTRUMENTED)
  set(KORVEX_RULES_FUZZ_INSTRUMENTED ON)
  target_compile_options(korvex_rules PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
endif()
foreach(name net_record net_session)
  add_executable(fuzz_${name} ${name}.cpp)
  target_link_libraries(fuzz_${name} PRIVATE korvex_netcodec korvex_warnings)
  target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined)
endforeach()
