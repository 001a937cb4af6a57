# Installs the build into scratch prefixes and checks what a Linux desktop and a package get: the
# exact file list, the programs' version, the desktop entry, the MIME type, the manual pages, and
# that the MIME and desktop caches are refreshed in a live prefix but never written into a staging
# tree. Run by ctest:
#   cmake -DBUILD_DIR=... -DSTAGE=... -DMANIFEST=... -DVERSION=... -P CheckInstall.cmake

# Installs and returns what the install printed.
function(install_into prefix output)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install --prefix ${prefix} failed: ${rc}")
  endif()
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

function(require_text file what)
  file(READ ${file} text)
  foreach(part IN LISTS ARGN)
    string(FIND "${text}" "${part}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what} lacks ${part}")
    endif()
  endforeach()
endfunction()

function(require_output expected)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "${expected}\n")
    message(FATAL_ERROR "${ARGN}: status ${rc}, printed '${out}', expected '${expected}'")
  endif()
endfunction()

function(run program)
  find_program(found_${program} ${program} REQUIRED)
  execute_process(COMMAND ${found_${program}} ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${program} ${ARGN} failed: ${rc}")
  endif()
endfunction()

# An empty database of each kind, as a desktop system has them under its prefixes.
function(create_databases share)
  file(MAKE_DIRECTORY ${share}/mime/packages ${share}/applications)
  run(update-mime-database ${share}/mime)
  run(update-desktop-database ${share}/applications)
endfunction()

# 1. A fresh prefix gets exactly the files of the manifest: no caches, nothing forgotten.
file(REMOVE_RECURSE ${STAGE})
install_into(${STAGE} out)
file(STRINGS ${MANIFEST} expected REGEX "^[^#]")
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
if(missing OR unexpected)
  message(FATAL_ERROR "install differs from the manifest; missing: ${missing}; "
                      "not in the manifest: ${unexpected}")
endif()

# 2. The programs carry the project's version.
require_output("Korvex Version ${VERSION}" ${STAGE}/bin/korvex --version)
require_output("korvex-cli ${VERSION}" ${STAGE}/bin/korvex-cli --version)

# 3. The desktop entry starts the game with the file and claims the type the MIME file defines.
require_text(${STAGE}/share/applications/korvex.desktop korvex.desktop
             "Exec=korvex %f" "Icon=korvex" "MimeType=application/x-korvex;" "Type=Application")
require_text(${STAGE}/share/mime/packages/korvex.xml korvex.xml
             "type=\"application/x-korvex\"" "<comment>Korvex Document</comment>"
             "<glob pattern=\"*.kvx\"/>" "<icon name=\"application-x-korvex\"/>")
file(GLOB metainfo ${STAGE}/share/metainfo/*.metainfo.xml)
require_text(${metainfo} metainfo "<release version=\"${VERSION}\""
             "<launchable type=\"desktop-id\">korvex.desktop</launchable>"
             "<mediatype>application/x-korvex</mediatype>")

# 4. The manual pages are gzip files of pages that name this version.
foreach(page korvex korvex-cli)
  string(TOUPPER ${page} title)
  string(REPLACE "-" "\\-" title ${title})
  set(plain ${STAGE}/${page}.6)
  execute_process(COMMAND gzip -dc ${STAGE}/share/man/man6/${page}.6.gz OUTPUT_FILE ${plain}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${page}.6.gz is not a gzip file")
  endif()
  require_text(${plain} ${page}.6 ".TH ${title} 6 " "\"Korvex ${VERSION}\"")
endforeach()

# 5. A live prefix, whose databases exist, has them refreshed: *.kvx is known at once.
set(live ${STAGE}-live)
file(REMOVE_RECURSE ${live})
create_databases(${live}/share)
install_into(${live} out)
require_text(${live}/share/mime/globs2 "the refreshed MIME database" "application/x-korvex:*.kvx")
require_text(${live}/share/applications/mimeinfo.cache "the refreshed desktop database"
             "application/x-korvex=korvex.desktop;")

# 6. Under DESTDIR (a package being built) the databases are left to the system: neither the
#    prefix's own, which belong to the machine building the package, nor any in the staging tree.
set(dest ${STAGE}-destdir)
file(REMOVE_RECURSE ${dest})
set(ENV{DESTDIR} ${dest})
install_into(${live} out)
unset(ENV{DESTDIR})
if(NOT EXISTS ${dest}${live}/share/mime/packages/korvex.xml)
  message(FATAL_ERROR "the DESTDIR install put nothing under ${dest}")
endif()
string(FIND "${out}" "Refreshing" at)
if(NOT at EQUAL -1 OR EXISTS ${dest}${live}/share/mime/mime.cache
   OR EXISTS ${dest}${live}/share/applications/mimeinfo.cache)
  message(FATAL_ERROR "the DESTDIR install refreshed a database:\n${out}")
endif()
message(STATUS "install layout under ${STAGE}: ok")
