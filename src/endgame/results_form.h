// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "state/game_store.h"
#include "ui/ports.h"

namespace vekselgrad {

// The end of the game as designed: the results form Form5 shown modally with empty value boxes;
// its buttons and the analysis form it opens load and save the game of `store`. It returns when
// the form has been unloaded.
class ResultsForm : public GameEnd {
  public:
    void showResults(GameStore& store, Ports& ports) override;
};

// The results form as every game shows it; it keeps nothing of its own.
GameEnd& resultsForm();

}  // namespace vekselgrad
