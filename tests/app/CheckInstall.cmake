# Installs the build into a scratch prefix and checks the desktop files land where a Linux desktop
# looks for them. Run by ctest: cmake -DBUILD_DIR=... -DSTAGE=... -P CheckInstall.cmake
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

set(expected
    bin/korvex
    share/applications/korvex.desktop
    share/mime/packages/korvex.xml)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/korvex.png
                       share/icons/hicolor/${size}x${size}/mimetypes/application-x-korvex.png)
endforeach()
foreach(f IN LISTS expected)
  if(NOT EXISTS ${STAGE}/${f})
    message(FATAL_ERROR "missing after install: ${f}")
  endif()
endforeach()

file(READ ${STAGE}/share/applications/korvex.desktop desktop)
foreach(line "Exec=korvex %f" "Icon=korvex" "MimeType=application/x-korvex;" "Type=Application")
  string(FIND "${desktop}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "korvex.desktop lacks ${line}")
  endif()
endforeach()
file(READ ${STAGE}/share/mime/packages/korvex.xml mime)
foreach(part "type=\"application/x-korvex\"" "<comment>Korvex Document</comment>"
             "<glob pattern=\"*.kvx\"/>" "<icon name=\"application-x-korvex\"/>")
  string(FIND "${mime}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "korvex.xml lacks ${part}")
  endif()
endforeach()

# Where the desktop's MIME tools are present, the description must compile and claim *.kvx.
find_program(UPDATE_MIME update-mime-database)
if(UPDATE_MIME)
  execute_process(COMMAND ${UPDATE_MIME} ${STAGE}/share/mime RESULT_VARIABLE rc
                  ERROR_VARIABLE err)
  file(READ ${STAGE}/share/mime/globs2 globs)
  string(FIND "${globs}" "application/x-korvex:*.kvx" at)
  if(NOT rc EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "update-mime-database did not take korvex.xml: ${err}")
  endif()
endif()
message(STATUS "install layout under ${STAGE}: ok")
