# Writes the section-6 manual page of `zorbly` from the program's own --help
# text, so the page and the help can never tell different stories.
#
#   cmake -DPROGRAM=<zorbly> -DOUTPUT=<zorbly.6> -DVERSION=<x.y> -DDATE=<yyyy-mm-dd>
#         -P manual_page.cmake
cmake_minimum_required(VERSION 3.25)

# The English page, whatever language the build machine's desktop speaks.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE --unset=LC_MESSAGES LC_ALL=C.UTF-8
                        LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 "${PROGRAM}" --help
                OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help failed (${status})")
endif()

# roff reads a backslash as an escape, a minus as a hyphen, and a line that
# starts with a dot or an apostrophe as a request.
function(roff_escape text out)
  string(REPLACE "<semicolon>" ";" text "${text}")
  string(REPLACE "<open>" "[" text "${text}")
  string(REPLACE "<close>" "]" text "${text}")
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# One list item a line: what CMake's lists read as separators or brackets is
# stood in for until the line is written out.
string(REPLACE ";" "<semicolon>" help "${help}")
string(REPLACE "[" "<open>" help "${help}")
string(REPLACE "]" "<close>" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(part at_usage)
set(description "")
set(options "")
foreach(line IN LISTS lines)
  if(part STREQUAL "at_usage")
    set(part "at_description")
  elseif(line STREQUAL "Options:")
    set(part "at_options")
  elseif(part STREQUAL "at_description")
    if(NOT line STREQUAL "")
      list(APPEND description "${line}")
    endif()
  elseif(line MATCHES "^  (.*[^ ])  +([^ ].*)$")
    roff_escape("${CMAKE_MATCH_1}" flags)
    roff_escape("${CMAKE_MATCH_2}" what)
    string(APPEND options ".TP\n.B ${flags}\n${what}\n")
  elseif(line MATCHES "^ +([^ ].*)$")
    # A description that goes on below its option.
    roff_escape("${CMAKE_MATCH_1}" what)
    string(APPEND options "${what}\n")
  endif()
endforeach()
if(NOT description OR options STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help has no description or no options:\n${help}")
endif()

# The first sentence of the description names the program.
list(GET description 0 first)
string(REGEX REPLACE "\\.$" "" summary "${first}")
string(SUBSTRING "${summary}" 0 1 initial)
string(TOLOWER "${initial}" initial)
string(SUBSTRING "${summary}" 1 -1 rest)
roff_escape("${initial}${rest}" summary)
set(body "")
foreach(line IN LISTS description)
  roff_escape("${line}" line)
  string(APPEND body "${line}\n")
endforeach()

file(WRITE "${OUTPUT}" ".TH ZORBLY 6 \"${DATE}\" \"Zorbly ${VERSION}\" \"Games\"
.SH NAME
zorbly \\- ${summary}
.SH SYNOPSIS
.B zorbly
.RI [ options ]
.SH DESCRIPTION
${body}.SH OPTIONS
${options}")
