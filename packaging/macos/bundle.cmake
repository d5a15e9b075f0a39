# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the bundle's Info.plist says, from the app's identity (KELVORA_APP_NAME, KELVORA_APP_ID and
# the project's version): target properties of the bundle, also read by the check of the plist.
set(KELVORA_BUNDLE_PROPERTIES
  MACOSX_BUNDLE_INFO_PLIST "${CMAKE_CURRENT_LIST_DIR}/Info.plist.in"
  MACOSX_BUNDLE_BUNDLE_NAME "${KELVORA_APP_NAME}"
  MACOSX_BUNDLE_GUI_IDENTIFIER "${KELVORA_APP_ID}"
  MACOSX_BUNDLE_SHORT_VERSION_STRING "${PROJECT_VERSION}"
  MACOSX_BUNDLE_BUNDLE_VERSION "${PROJECT_VERSION}")
