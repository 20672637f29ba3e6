# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
# The browser edition is built with emscripten: the core keeps its C++ exceptions (em++ drops
# them unless told), and the site, with the node driver, goes to one folder.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
set(VEKSELGRAD_SITE_DIR "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH
    "Where the browser edition's static site and the node driver are written")
