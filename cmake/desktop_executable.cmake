# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The program as the desktop starts it: a windowed program on Windows (no console beside the tray),
# an app bundle on macOS whose Info.plist carries the app's name, id and version.
include(${CMAKE_CURRENT_LIST_DIR}/../packaging/macos/bundle.cmake)

function(kelvora_desktop_executable target)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  if(APPLE)
    set_target_properties(${target} PROPERTIES MACOSX_BUNDLE ON ${KELVORA_BUNDLE_PROPERTIES})
  endif()
endfunction()
