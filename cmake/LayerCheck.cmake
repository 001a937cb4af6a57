# Each layer may include only itself and the layers it stands on, so that nothing reaches upwards
# (net/ into view/, the rules into the engine, ...). Run at configure time from the top-level
# CMakeLists.txt and again by ctest (cmake -DSOURCE_DIR=... -P LayerCheck.cmake), so that an
# include added after configuring is caught too.
cmake_policy(SET CMP0057 NEW)
set(KORVEX_LAYER_BELOW_rules "")
set(KORVEX_LAYER_BELOW_record rules)
set(KORVEX_LAYER_BELOW_endgame rules)
# The engine's shared pieces (the thinking thread, the stop, the reports) stand on both searches;
# the seven levels and the Master share only those and the rules, never each other's code.
set(KORVEX_LAYER_BELOW_engine/classic rules engine)
set(KORVEX_LAYER_BELOW_engine/master rules endgame engine)
set(KORVEX_LAYER_BELOW_engine rules endgame engine/classic engine/master)
set(KORVEX_LAYER_BELOW_game rules)
set(KORVEX_LAYER_BELOW_analysis rules record endgame engine engine/master)
set(KORVEX_LAYER_BELOW_platform rules)
set(KORVEX_LAYER_BELOW_res "")
set(KORVEX_LAYER_BELOW_net rules game platform)
set(KORVEX_LAYER_BELOW_view rules record endgame engine engine/master analysis game platform net res)
set(KORVEX_LAYER_BELOW_app rules record endgame engine analysis game platform net view res)
set(KORVEX_LAYER_BELOW_tools rules record endgame engine engine/classic engine/master analysis)
set(KORVEX_LAYERS rules record endgame engine/classic engine/master engine analysis game platform res
    net view app tools)

# The layer a path (a file, or what an include names) belongs to: the longest layer folder it
# lies in, so that engine/master/X.h is engine/master's and engine/X.h engine's.
function(korvex_layer_of path out)
  set(found "")
  foreach(layer IN LISTS KORVEX_LAYERS)
    string(LENGTH "${layer}" len)
    string(LENGTH "${found}" found_len)
    if(path MATCHES "^${layer}/" AND len GREATER found_len)
      set(found ${layer})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(korvex_check_layers source_dir)
  set(problems "")
  foreach(layer IN LISTS KORVEX_LAYERS)
    set(allowed ${layer} ${KORVEX_LAYER_BELOW_${layer}})
    file(GLOB_RECURSE files ${source_dir}/${layer}/*.h ${source_dir}/${layer}/*.cpp)
    foreach(file IN LISTS files)
      file(RELATIVE_PATH rel ${source_dir} ${file})
      korvex_layer_of(${rel} own)
      if(NOT own STREQUAL layer)
        continue()  # a file of a folder nested in this one, checked as that folder's
      endif()
      file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" included "${line}")
        korvex_layer_of(${included} target)
        if(target AND NOT target IN_LIST allowed)
          string(APPEND problems "\n  ${rel}: ${layer}/ may not include ${target}/ (${line})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(problems)
    message(FATAL_ERROR "Layer rule broken (a layer includes one above it):${problems}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  korvex_check_layers(${SOURCE_DIR})
endif()
