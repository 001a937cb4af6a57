# Who Korvex is to the system: the version (written once, in project() of the top CMakeLists.txt),
# the id software centres know it by, and where its pages live. The programs read the version from
# a generated header; the manual pages, the AppStream file and the package take all three from here.
configure_file(${CMAKE_CURRENT_LIST_DIR}/KorvexVersion.h.in
               ${PROJECT_BINARY_DIR}/generated/KorvexVersion.h @ONLY)
add_library(korvex_version INTERFACE)
target_include_directories(korvex_version INTERFACE ${PROJECT_BINARY_DIR}/generated)

# Published ids never change: software centres and users' reviews are keyed by it.
set(KORVEX_APPSTREAM_ID org.korvex.Korvex)
set(KORVEX_HOMEPAGE "https://korvex.example.org"
    CACHE STRING "The project's web site; the README's screenshot is published there")
set(KORVEX_SCREENSHOT_URL "${KORVEX_HOMEPAGE}/screenshot.png")
set(KORVEX_METAINFO ${PROJECT_BINARY_DIR}/res/${KORVEX_APPSTREAM_ID}.metainfo.xml)
