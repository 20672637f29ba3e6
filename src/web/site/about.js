// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// "О программе": the game's version, copyright, licence and the fonts' licences, in a dialog
// written into the page, so that it opens before the game module has loaded.

const dialog = document.getElementById('about-dialog');
document.getElementById('about').addEventListener('click', () => {
  if (!dialog.open) dialog.showModal();
});
