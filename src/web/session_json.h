// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>

// What the page takes from the game session rather than writing it again: the gestures with
// their words and keys, the keys of the end-of-game forms, how a click came out, and the names
// of the files the page keeps for the game.
namespace vekselgrad::web {

// {"gestures": [{"word", "place", "control", "russianKey", "latinKey"}, ...],
//  "surface": {"click": "click", "doubleClick": "dblclick"},
//  "endgameKeys": {"Form6": {"escape": ["click", "dblclick"], ...}},
//  "scrollKeys": {"down": {"axis": "down", "step": "line", "direction": 1}, ...},
//  "status": {"played": 0, "numbersRanOut": 3},
//  "files": {"state": ["Data.txt", ...], "screen": "Screen.txt", "hallOfFame": "HallOfFame.txt",
//            "damagedHallOfFame": "HallOfFame.damaged", "sizeLimit": the largest state file}}
std::string sessionJson();

}  // namespace vekselgrad::web
