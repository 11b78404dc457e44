# SPDX-License-Identifier: GPL-3.0-or-later
#
# Zorbly's history of releases is debian/changelog, newest first, each
# release with its own date and notes. Read before project(), so that the
# version of its newest entry is the project's version; the metainfo's
# <releases> are written from every entry.
#
# zorbly_read_releases(<changelog>) sets, in the caller's scope:
#   ZORBLY_DEBIAN_VERSION     the newest entry's version, as the package has it
#   ZORBLY_UPSTREAM_VERSION   the same without epoch and revision
#   ZORBLY_RELEASE_DATE       its date, yyyy-mm-dd
#   ZORBLY_RELEASE_STAMP      its date line as the changelog gives it
#   ZORBLY_METAINFO_RELEASES  every release as AppStream <release> elements
#
# Only what changelog lines hold is read: "zorbly (version) ...", "  * note"
# with its indented continuation lines, and " -- Name <address>  date".

function(_zorbly_xml_escape text out)
  string(REPLACE "<semicolon>" ";" text "${text}")
  string(REPLACE "<open>" "[" text "${text}")
  string(REPLACE "<close>" "]" text "${text}")
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The changelog's date ("Mon, 21 Dec 2026 00:00:00 +0000") as yyyy-mm-dd,
# the day as written there.
function(_zorbly_iso_date stamp out)
  if(NOT stamp MATCHES "^[A-Za-z]+, +([0-9]+) ([A-Za-z]+) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "debian/changelog: not a date: ${stamp}")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(month_name ${CMAKE_MATCH_2})
  set(year ${CMAKE_MATCH_3})
  list(FIND _zorbly_months "${month_name}" month)
  if(month LESS 0)
    message(FATAL_ERROR "debian/changelog: not a month: ${month_name}")
  endif()
  math(EXPR month "${month} + 1")
  foreach(part IN ITEMS day month)
    string(LENGTH "${${part}}" length)
    if(length LESS 2)
      set(${part} "0${${part}}")
    endif()
  endforeach()
  set(${out} "${year}-${month}-${day}" PARENT_SCOPE)
endfunction()
set(_zorbly_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

function(zorbly_read_releases changelog)
  file(READ "${changelog}" text)
  # What CMake's lists take for separators or brackets is stood in for until
  # a note is written out.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<open>" text "${text}")
  string(REPLACE "]" "<close>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(releases "")
  set(seen "")
  set(newest "")
  set(version "")
  set(notes "")
  set(note "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^zorbly \\(([^)]+)\\) ")
      set(version "${CMAKE_MATCH_1}")
      set(notes "")
      set(note "")
    elseif(line MATCHES "^  \\* (.*)$")
      if(NOT note STREQUAL "")
        list(APPEND notes "${note}")
      endif()
      set(note "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    +([^ ].*)$" AND NOT note STREQUAL "")
      string(APPEND note " ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ -- (.+>)  (.+)$")
      if(version STREQUAL "")
        message(FATAL_ERROR "${changelog}: a closing line without its entry: ${line}")
      endif()
      set(stamp "${CMAKE_MATCH_2}")
      if(NOT note STREQUAL "")
        list(APPEND notes "${note}")
      endif()
      _zorbly_iso_date("${stamp}" date)
      string(REGEX REPLACE "^[0-9]+:" "" upstream "${version}")
      string(REGEX REPLACE "-[^-]*$" "" upstream "${upstream}")
      if(newest STREQUAL "")
        set(newest "${version}")
        set(ZORBLY_DEBIAN_VERSION "${version}" PARENT_SCOPE)
        set(ZORBLY_UPSTREAM_VERSION "${upstream}" PARENT_SCOPE)
        set(ZORBLY_RELEASE_DATE "${date}" PARENT_SCOPE)
        set(ZORBLY_RELEASE_STAMP "${stamp}" PARENT_SCOPE)
      endif()
      # A new packaging of a version already told of is no new release.
      if(NOT upstream IN_LIST seen)
        list(APPEND seen "${upstream}")
        string(APPEND releases "    <release version=\"${upstream}\" date=\"${date}\">\n"
                               "      <description>\n")
        list(LENGTH notes count)
        if(count EQUAL 1)
          _zorbly_xml_escape("${notes}" escaped)
          string(APPEND releases "        <p>${escaped}</p>\n")
        else()
          string(APPEND releases "        <ul>\n")
          foreach(item IN LISTS notes)
            _zorbly_xml_escape("${item}" escaped)
            string(APPEND releases "          <li>${escaped}</li>\n")
          endforeach()
          string(APPEND releases "        </ul>\n")
        endif()
        string(APPEND releases "      </description>\n    </release>\n")
      endif()
      set(version "")
      set(note "")
    endif()
  endforeach()
  if(newest STREQUAL "")
    message(FATAL_ERROR "${changelog} holds no release")
  endif()
  string(REGEX REPLACE "\n$" "" releases "${releases}")
  set(ZORBLY_METAINFO_RELEASES "${releases}" PARENT_SCOPE)
endfunction()
