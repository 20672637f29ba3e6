// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <functional>
#include <map>

#include "session/front_end.h"
#include "state/state_files.h"
#include "ui/form_look.h"

namespace vekselgrad {

// The window the game talks to in a session: everything goes on to the front end, and the
// session follows what each form shows. A gesture on an end-of-game form that cannot load or
// save the game leaves that form as it was before the gesture, and the failure is reported; the
// form stays up for the next gesture.
class SessionWindow : public Window {
  public:
    struct Hooks {
        // The game of an end-of-game gesture could not be loaded or saved; the form shows again
        // what it showed before.
        std::function<void(const StateFileError&)> gestureFailed;
        // The achievements button has drawn up and saved the figures.
        std::function<void()> figuresDrawnUp;
    };

    SessionWindow(FrontEnd& frontEnd, Hooks hooks);

    void setBox(Form form, std::string_view box, std::string_view text) override;
    void print(Form form, std::string_view line) override;
    void clearPrinted(Form form) override;
    void messageBox(std::string_view text, std::string_view caption, MessageIcon icon) override;
    std::optional<std::string> inputBoxOrCancel(std::string_view body,
                                                std::string_view caption) override;
    void showModal(Form form, EndgameEvents& events) override;
    void unload(Form form) override;

    // What the form shows now; a form not loaded shows its fresh look.
    const FormLook& look(Form form);
    // Shows the form as `earlier` says, on the front end too.
    void showLook(Form form, const FormLook& earlier);

  private:
    FrontEnd& frontEnd_;
    Hooks hooks_;
    std::map<Form, FormLook> looks_;
};

}  // namespace vekselgrad
