# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
# Every target of the project compiles with these warnings; in the dev, asan and CI builds a
# warning fails the build (VEKSELGRAD_WERROR), a user's release build only reports it.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wnon-virtual-dtor
                    -Wold-style-cast -Woverloaded-virtual)
if(VEKSELGRAD_WERROR)
    add_compile_options(-Werror)
endif()
# GCC 12 warns of overlapping copies inside std::string's operator+ when it optimises ("+" +
# text at -O2 and -O3): a known false -Wrestrict of that compiler, which would fail the
# optimised builds.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
endif()
