# Saved-game loader fuzzer: any bytes, as a buffer and as a file on disk.
# The loader lives in korvex_rules; instrument it so the fuzzer sees its branches.
if(NOT KORVEX_RULES_FUZZ_INSTRUMENTED)
  set(KORVEX_RULES_FUZZ_INSTRUMENTED ON)
  target_compile_options(korvex_rules PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
endif()
add_executable(fuzz_files files_board.cpp)
target_link_libraries(fuzz_files PRIVATE korvex_rules korvex_warnings)
target_compile_options(fuzz_files PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_options(fuzz_files PRIVATE -fsanitize=fuzzer,address,undefined)
