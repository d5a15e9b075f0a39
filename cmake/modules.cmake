# Modules: libraries that a program loads only when one of its roles needs them (the screens and
# the history file; the Wayland idle protocol), so the tray process never maps them.
if(WIN32)
  # Windows looks for a library beside the program first.
  set(KELVORA_MODULE_DIR ${CMAKE_BINARY_DIR})
else()
  set(KELVORA_MODULE_DIR ${CMAKE_BINARY_DIR}/lib)
endif()

# A program that loads modules finds them through its library path: the build's module folder,
# and once installed the program's own lib/kelvora.
function(kelvora_finds_modules target)
  if(UNIX AND NOT APPLE)
    include(GNUInstallDirs)
    set_target_properties(${target} PROPERTIES
      BUILD_RPATH ${KELVORA_MODULE_DIR}
      INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}/kelvora")
    # The old RPATH tag: it serves every dlopen in the process, also one that reaches the loader
    # through another library (Qt's library loader, the sanitizers' dlopen), where a RUNPATH
    # would serve only the program's own calls.
    target_link_options(${target} PRIVATE -Wl,--disable-new-dtags)
  elseif(APPLE)
    set_target_properties(${target} PROPERTIES BUILD_RPATH ${KELVORA_MODULE_DIR})
  endif()
endfunction()
