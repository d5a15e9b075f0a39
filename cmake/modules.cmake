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

# A program that loads modules finds them through its library path: the build's module folder,
# and once installed the program's own module folder.
function(kelvora_finds_modules target)
  if(UNIX AND NOT APPLE)
    set_target_properties(${target} PROPERTIES
      BUILD_RPATH ${KELVORA_MODULE_DIR}
      INSTALL_RPATH "$ORIGIN/../${KELVORA_MODULE_INSTALL_DIR}")
    # The old RPATH tag: it serves every dlopen in the process, also one that reaches the loader
    # through another library (Qt's library loader, the sanitizers' dlopen), where a RUNPATH
    # would serve only the program's own calls.
    target_link_options(${target} PRIVATE -Wl,--disable-new-dtags)
  elseif(APPLE)
    set_target_properties(${target} PROPERTIES BUILD_RPATH ${KELVORA_MODULE_DIR})
  endif()
endfunction()
