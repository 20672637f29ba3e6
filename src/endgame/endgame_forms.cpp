// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "endgame/endgame_forms.h"

#include "endgame/analysis.h"
#include "endgame/results.h"

namespace vekselgrad {

void EndgameForms::achievementsClicked() {
    showAchievements(store_, ports_);
}

// Form6 is shown modally, so Form5 is unloaded only after the analysis form has closed.
void EndgameForms::continueClicked() {
    ports_.window.showModal(Form::Form6, *this);
    ports_.window.unload(Form::Form5);
}

// Every click reloads the state files, so a repeated click prints what is stored at that moment.
void EndgameForms::analysisClicked() {
    printAnalysis(store_, ports_);
}

void EndgameForms::analysisDoubleClicked() {
    ports_.window.unload(Form::Form6);
}

}  // namespace vekselgrad
