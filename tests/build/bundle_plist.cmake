# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fills the macOS bundle's Info.plist the way CMake's bundle does (the target properties become
# variables of the same name, then ${...} is replaced) and checks that every text is filled in and
# that the identifier and versions are the app's.
# cmake -DSOURCE_DIR=... -DOUTPUT=... -DKELVORA_APP_NAME=... -DKELVORA_APP_ID=...
#       -DPROJECT_VERSION=... -DEXECUTABLE_NAME=... -P bundle_plist.cmake
include(${SOURCE_DIR}/packaging/macos/bundle.cmake)

set(properties ${KELVORA_BUNDLE_PROPERTIES})
while(properties)
  list(POP_FRONT properties name value)
  set(${name} "${value}")
endwhile()
set(MACOSX_BUNDLE_EXECUTABLE_NAME "${EXECUTABLE_NAME}")
if(NOT MACOSX_BUNDLE_INFO_PLIST)
  message(FATAL_ERROR "kelvora: the bundle names no Info.plist template")
endif()
configure_file(${MACOSX_BUNDLE_INFO_PLIST} ${OUTPUT})

find_program(XMLLINT xmllint REQUIRED)
function(xpath expression out)
  execute_process(COMMAND ${XMLLINT} --nonet --xpath ${expression} ${OUTPUT}
    OUTPUT_VARIABLE text ERROR_VARIABLE error RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "kelvora: xmllint cannot read ${OUTPUT} (${expression}): ${error}")
  endif()
  # xmllint ends what it prints with one newline of its own.
  string(REGEX REPLACE "\n$" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

xpath("count(//string[normalize-space(.) = ''])" empty)
if(NOT empty EQUAL 0)
  file(READ ${OUTPUT} plist)
  message(FATAL_ERROR "kelvora: ${empty} empty <string> in the bundle's Info.plist:\n${plist}")
endif()

set(failed FALSE)
foreach(pair "CFBundleIdentifier=${KELVORA_APP_ID}" "CFBundleName=${KELVORA_APP_NAME}"
    "CFBundleShortVersionString=${PROJECT_VERSION}" "CFBundleVersion=${PROJECT_VERSION}"
    "CFBundleExecutable=${EXECUTABLE_NAME}")
  string(FIND "${pair}" "=" eq)
  string(SUBSTRING "${pair}" 0 ${eq} key)
  math(EXPR start "${eq} + 1")
  string(SUBSTRING "${pair}" ${start} -1 expected)
  xpath("string(//key[. = '${key}']/following-sibling::*[1][self::string])" actual)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "kelvora: ${key} is \"${actual}\", expected \"${expected}\"")
    set(failed TRUE)
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "kelvora: the bundle's Info.plist is not the app's")
endif()
