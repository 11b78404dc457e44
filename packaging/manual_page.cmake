# Writes a manual page from its source with the release's version and date,
# compressed without a name or time stamp.
#
#   cmake -DINPUT=<zorbly.6.in> -DOUTPUT=<zorbly.6> -DPROJECT_VERSION=<x.y>
#         -DZORBLY_RELEASE_DATE=<yyyy-mm-dd> -P manual_page.cmake
cmake_minimum_required(VERSION 3.25)
# po4a leaves out the page of a language whose translation is unfinished.
if(NOT EXISTS "${INPUT}")
  message(FATAL_ERROR "${INPUT} was not written: translations/manual/ lacks some of the page's "
                      "translations (make translations, then translate what it marks)")
endif()
configure_file("${INPUT}" "${OUTPUT}" @ONLY)
execute_process(COMMAND gzip -9nf "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip ${OUTPUT} failed")
endif()
