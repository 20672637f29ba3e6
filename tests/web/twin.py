# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vekselgrad developers
"""Plays a driver transcript on the page: each gesture becomes the player's click or typing, and
every message box, input box, box text and printed line that the transcript shows must be what
the page shows at that moment."""

FORM4_GESTURES = {"new": "Command5", "sell": "Command1", "buy": "Command2", "skip": "Command3",
                  "bank": "Command4"}
RESULTS_GESTURES = {"achievements": "Command2", "continue": "Command1"}
APPLICATION_TITLE = "ВЕКСЕЛЬГРАД"


class TranscriptPlayer:
    def __init__(self, page, test, state_dir_name="<state-dir>"):
        self.page = page
        self.test = test
        self.state_dir_name = state_dir_name
        self.expected = {form: {"boxes": {}, "printed": []} for form in ("Form4", "Form5", "Form6")}
        self.answer = None

    def play(self, transcript):
        for event in transcript:
            self.take(event)
        self.page.idle()
        self.check_screens()

    def take(self, event):
        if "gesture" in event:
            self.gesture(event["gesture"])
        elif "box" in event:
            self.expected[event["form"]]["boxes"][event["box"]] = event["text"]
        elif "print" in event:
            self.expected[event["form"]]["printed"].append(event["print"])
        elif "clear" in event:
            self.expected[event["form"]]["printed"] = []
        elif "unload" in event:
            self.expected[event["unload"]] = {"boxes": {}, "printed": []}
        elif "input" in event:
            self.input_box(event)
        elif "msgbox" in event:
            self.message_box(event["msgbox"], event["caption"], event["icon"] == "information")
        elif "error" in event:
            # The page names a file without the folder it keeps the game in.
            text = event["error"].replace(self.state_dir_name + "/", "")
            text = text.replace(self.state_dir_name, "/Векселград")
            self.message_box(text, APPLICATION_TITLE, False)

    def gesture(self, line):
        word = line.split(" ")[0]
        self.decline_hall_of_fame()
        if word in FORM4_GESTURES:
            self.page.idle()
            self.check_screens()
            self.page.press(FORM4_GESTURES[word])
        elif word == "type":
            self.answer = line[5:]
        elif word == "cancel":
            self.answer = None
        elif word in RESULTS_GESTURES:
            self.page.wait_for("return document.querySelector('dialog.form-window[open] #Form5')")
            self.check_screens()
            self.page.press(RESULTS_GESTURES[word], form="Form5")
        elif word in ("click", "dblclick"):
            self.page.wait_for("return document.querySelector('dialog.form-window[open] #Form6')")
            self.check_screens()
            self.page.click_analysis(double=word == "dblclick")

    def decline_hall_of_fame(self):
        """Cancels the name box of the hall of fame, which the page adds after the achievements
        of a finished game and the driver does not have."""
        self.page.driver.execute_script("""
            const asking = document.querySelector('dialog.name-dialog[open]');
            if (asking) asking.close('cancel');
            """)
        self.page.wait_for("return !document.querySelector('dialog.name-dialog')")

    def input_box(self, event):
        shown = self.page.top_dialog()
        self.test.assertTrue(shown["asks"], event)
        self.test.assertEqual((shown["text"], shown["caption"]), (event["input"], event["caption"]))
        self.check_screens()
        self.page.answer(None if event.get("cancelled") else self.answer)

    def message_box(self, text, caption, information):
        shown = self.page.top_dialog()
        self.test.assertFalse(shown["asks"], text)
        self.test.assertEqual((shown["text"], shown["caption"], shown["information"]),
                              (text, caption, information))
        self.check_screens()
        self.page.press_ok()

    def check_screens(self):
        screens = self.page.screens()
        for form, expected in self.expected.items():
            screen = screens.get(form)
            if screen is None:
                self.test.assertEqual(expected, {"boxes": {}, "printed": []}, form)
                continue
            shown = {box: screen["boxes"].get(box) for box in expected["boxes"]}
            self.test.assertEqual(shown, expected["boxes"], form)
            self.test.assertEqual(screen["printed"], expected["printed"], form)
