# A program's manual page against its --help: groff reads the page without a warning, and both
# name the same subcommands (the page's .SS headings) and the same long options. Run by ctest:
#   cmake -DPROGRAM=path/to/program -DPAGE=path/to/page.6 -P CheckManPage.cmake

execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE rc OUTPUT_VARIABLE help)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help: status ${rc}")
endif()
execute_process(COMMAND groff -man -ww -z ${PAGE} RESULT_VARIABLE rc ERROR_VARIABLE warnings)
if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff on ${PAGE}: status ${rc}\n${warnings}")
endif()

# Matches of a regular expression's first group, sorted and without repeats.
function(collect out regex text)
  string(REGEX MATCHALL "${regex}" matches "${text}")
  set(found)
  foreach(m IN LISTS matches)
    string(REGEX REPLACE "${regex}" "\\1" name "${m}")
    list(APPEND found ${name})
  endforeach()
  list(REMOVE_DUPLICATES found)
  list(SORT found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(require_same what from_help from_page)
  if(NOT "${from_help}" STREQUAL "${from_page}")
    message(FATAL_ERROR "${what} differ: --help has '${from_help}', ${PAGE} has '${from_page}'")
  endif()
endfunction()

get_filename_component(name ${PROGRAM} NAME)
file(READ ${PAGE} page)
string(REPLACE "\\-" "-" page "${page}")

# Usage lines read "[usage:] NAME COMMAND ..."; the page gives each command a .SS heading.
collect(help_commands "\n[A-Za-z:]* +${name} ([a-z][a-z-]*)" "\n${help}")
collect(page_commands "\n\\.SS \"?([a-z][a-z-]*)" "\n${page}")
require_same("the commands" "${help_commands}" "${page_commands}")

collect(help_options "(--[a-z][a-z-]*)" "${help}")
collect(page_options "(--[a-z][a-z-]*)" "${page}")
require_same("the long options" "${help_options}" "${page_options}")
message(STATUS "${PAGE} agrees with ${name} --help: ${help_commands} ${help_options}")
