# The Debian package: "cpack -G DEB" in the release build, or scripts/package.sh. It holds what
# "cmake --install" puts under /usr; the Qt libraries it needs are found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvex)
set(CPACK_PACKAGE_VENDOR Korvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Korvex developers <korvex@korvex.example.org>"
    CACHE STRING "The package's Maintainer field")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "draughts against the computer or a friend over the network")
# CPack indents the lines and writes the blank line between paragraphs as " .".
set(CPACK_PACKAGE_DESCRIPTION [=[
Korvex plays the 8x8 draughts game: men move one square diagonally forward and
capture forward and backward, kings fly along whole diagonals, capturing is
compulsory and a man reaching the far row during a capture goes on capturing
as a king. Besides the ordinary game there is the reverse game, in which the
side left without a move wins.

The computer player plays at eight levels of difficulty, the eighth a master,
with an optional time limit, and gives a hint on request. Moves are made by
dragging pieces; moves can be taken back and replayed, any position can be
arranged, and games are saved as PDN files that other draughts programs read
(positions also as .kvx files).
Two players can also play each other over TCP.

The package also holds korvex-cli, which runs the rules and the computer
player on the command line.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(KORVEX_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KORVEX_HOMEPAGE})
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
