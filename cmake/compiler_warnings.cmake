# SPDX-FileCopyrightText: 2026 The Kelvora authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Warnings on for every compiler that builds Kelvora, each in its own spelling: cl and clang-cl
# (MSVC is set for both) take MSVC's options, GCC and Clang the GNU ones.
add_compile_options(
  "$<$<BOOL:${MSVC}>:/W4;/permissive-;/utf-8>"
  "$<$<AND:$<NOT:$<BOOL:${MSVC}>>,$<CXX_COMPILER_ID:GNU,Clang,AppleClang>>:-Wall;-Wextra;-Wpedantic>")
