# Who Korvex is to the system: the version (written once, in project() of the top CMakeLists.txt),
# the id software centres know it by, and where its pages live. The programs read the version from
# a generated header; the manual pages, the AppStream file and the package take all three from here.
configure_file(${CMAKE_CURRENT_LIST_DIR}/KorvexVersion.h.in
               ${PROJECT_BINARY_DIR}/generated/KorvexVersion.h @ONLY)
add_library(korvex_version INTERFACE)
target_include_directories(korvex_version INTERFACE ${PROJECT_BINARY_DIR}/generated)

# Published ids never change: software centres and users' reviews are keyed by it.
set(KORVEX_APPSTREAM_ID org.korvex.Korvex)
# No address is written until the project has a real one: a made-up address sends software
# centres and package users nowhere. Set it at configure time to publish it (and the screenshot).
set(KORVEX_HOMEPAGE ""
    CACHE STRING "The project's web site (empty: none is published); the screenshot lives there")
set(KORVEX_METAINFO_LINKS "")
if(KORVEX_HOMEPAGE)
  set(KORVEX_SCREENSHOT_URL "${KORVEX_HOMEPAGE}/screenshot.png")
  string(CONCAT KORVEX_METAINFO_LINKS
         "  <url type=\"homepage\">${KORVEX_HOMEPAGE}</url>\n"
         "  <screenshots>\n"
         "    <screenshot type=\"default\">\n"
         "      <caption>Korvex after the first two moves</caption>\n"
         "      <image type=\"source\">${KORVEX_SCREENSHOT_URL}</image>\n"
         "    </screenshot>\n"
         "  </screenshots>\n")
endif()
set(KORVEX_METAINFO ${PROJECT_BINARY_DIR}/res/${KORVEX_APPSTREAM_ID}.metainfo.xml)
