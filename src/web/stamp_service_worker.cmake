# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
# Writes SITE/sw.js from TEMPLATE: @SITE_FILES@ becomes the list of the site's files and
# @SITE_VERSION@ a digest of their contents (without the licence texts).
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js vekselgrad-script.js)
# The compressed copies are the same files as a host may send them.
list(FILTER files EXCLUDE REGEX "\\.(br|gz)$")
# The licence texts are read on demand from the "О программе" dialog, not kept for offline play.
list(FILTER files EXCLUDE REGEX "\\.txt$")
list(SORT files)
set(contents "")
set(names "")
foreach(name ${files})
    file(SHA256 ${SITE}/${name} digest)
    string(APPEND contents "${name} ${digest}\n")
    string(APPEND names "  './${name}',\n")
endforeach()
string(SHA256 SITE_VERSION "${contents}")
string(SUBSTRING ${SITE_VERSION} 0 16 SITE_VERSION)
set(SITE_FILES "  './',\n${names}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
