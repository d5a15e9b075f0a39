# Modules: libraries that a program loads only when one of its roles needs them (the screens and
# the history file; the Wayland idle protocol), so the tray process never maps them.
if(WIN32)
  # Windows looks for a library beside the program first.
  set(KELVORA_MODULE_DIR ${CMAKE_BINARY_DIR})
else()
  set(KELVORA_MODULE_DIR ${CMAKE_BINARY_DIR}/lib)
endif()

# Installed, the modules are private libraries in a folder of Kelvora's own: under Debian's
# multiarch folder where the system has one (as its own private libraries are), so that nothing
# takes them for libraries on the linker's path and runs ldconfig for them.
include(GNUInstallDirs)
if(UNIX AND NOT APPLE AND CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
  set(KELVORA_MODULE_INSTALL_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/kelvora)
else()
  set(KELVORA_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/kelvora)
endif()
# Where an installed program finds its modules.
set(KELVORA_INSTALLED_MODULE_PATH "$ORIGIN/../${KELVORA_MODULE_INSTALL_DIR}")

# A program that loads modules finds them through its library path: the build's module folder,
# and once installed the program's own module folder, both spelled from $ORIGIN.
#
# The path never holds an empty entry, which the dynamic loader reads as the working folder: a
# library left in the folder Kelvora was started from would then run inside it. CMake's own
# rewrite at install pads the build's path with such entries (":::") to make room for the longer
# installed one, so the path is written whole at link and set anew at install
# (kelvora_install_programs).
function(kelvora_finds_modules target)
  if(UNIX AND NOT APPLE)
    get_target_property(folder ${target} BINARY_DIR)
    file(RELATIVE_PATH to_modules ${folder} ${KELVORA_MODULE_DIR})
    set_target_properties(${target} PROPERTIES
      BUILD_WITH_INSTALL_RPATH ON
      INSTALL_RPATH "$ORIGIN/${to_modules}")
    # The old RPATH tag: it serves every dlopen in the process, also one that reaches the loader
    # through another library (Qt's library loader, the sanitizers' dlopen), where a RUNPATH
    # would serve only the program's own calls.
    target_link_options(${target} PRIVATE -Wl,--disable-new-dtags)
  elseif(APPLE)
    set_target_properties(${target} PROPERTIES BUILD_RPATH ${KELVORA_MODULE_DIR})
  endif()
endfunction()

# Installs programs that load modules into the binaries' folder, their library path pointing at
# the installed modules.
function(kelvora_install_programs)
  install(TARGETS ${ARGN} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(NOT UNIX OR APPLE)
    return()
  endif()
  string(LENGTH "${KELVORA_INSTALLED_MODULE_PATH}" needed)
  foreach(target IN LISTS ARGN)
    # The path is rewritten in place, so the one written at link must be at least as long: it
    # is padded with slashes, which the loader drops from the end of an entry.
    get_target_property(path ${target} INSTALL_RPATH)
    string(LENGTH "${path}" length)
    while(length LESS needed)
      string(APPEND path "/")
      math(EXPR length "${length} + 1")
    endwhile()
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "${path}")
    install(CODE "file(RPATH_SET
      FILE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>\"
      NEW_RPATH [[${KELVORA_INSTALLED_MODULE_PATH}]])")
  endforeach()
endfunction()
