# Writes a text file into a C++ source as an array of string literals, one a line, so that the
# program carries the data and needs no path to it. Run as a script:
#   cmake -DIN=FILE -DOUT=FILE.cpp -DNAME=Identifier -P EmbedText.cmake
# The array is NAME followed by "Lines", its length NAME followed by "LineCount".
file(READ "${IN}" text)
string(REPLACE "\\" "\\\\" text "${text}")
string(REPLACE "\"" "\\\"" text "${text}")
string(REPLACE "\r" "" text "${text}")
string(REPLACE "\n" "\\n\",\n\"" text "${text}")
file(WRITE "${OUT}"
    "// Generated from ${IN} at build time; edit that file instead.\n"
    "#include <cstddef>\n"
    "extern const char* const ${NAME}Lines[];\n"
    "extern const std::size_t ${NAME}LineCount;\n"
    "const char* const ${NAME}Lines[] = {\n\"${text}\"};\n"
    "const std::size_t ${NAME}LineCount = sizeof ${NAME}Lines / sizeof ${NAME}Lines[0];\n")
