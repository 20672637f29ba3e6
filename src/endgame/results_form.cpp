// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "endgame/results_form.h"

#include "endgame/endgame_forms.h"

namespace vekselgrad {

// The handler lives only for this call, so the modal form must be unloaded before the handler
// goes.
void ResultsForm::showResults(GameStore& store, Ports& ports) {
    EndgameForms forms(store, ports);
    ports.window.showModal(Form::Form5, forms);
}

// One form, built on the first call, serves every game.
GameEnd& resultsForm() {
    static ResultsForm form;
    return form;
}

}  // namespace vekselgrad
