// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/mnemonics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

#include "qt/game_text.h"
#include "replay/gestures.h"

namespace vekselgrad::desktop {
namespace {

// The letter a key event carries, upper case: the key's own code for the letters of both
// layouts, else the text it types.
QString pressedLetter(const QKeyEvent& event) {
    const int key = event.key();
    if (key > 0 && key <= 0xFFFF && QChar(key).isLetter()) {
        return QString(QChar(key)).toUpper();
    }
    return event.text().toUpper();
}

// Watches every key pressed with Alt while the form is the active window, and presses the
// button whose letter it is. Qt's own shortcuts match a Cyrillic letter only while no Latin
// layout is installed beside the Russian one, so the keys are matched here by their letter.
class AltKeys : public QObject {
  public:
    explicit AltKeys(FormWidget& form) : QObject(&form), form_(form) {
        QApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto& key = static_cast<QKeyEvent&>(*event);
        if (widget == nullptr || widget->window() != &form_ || key.modifiers() != Qt::AltModifier) {
            return false;
        }
        QPushButton* button = buttonOf(pressedLetter(key));
        if (button == nullptr) {
            return false;
        }
        event->accept();
        if (event->type() == QEvent::KeyPress && !key.isAutoRepeat()) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->animateClick();
        }
        return event->type() == QEvent::KeyPress;
    }

  private:
    QPushButton* buttonOf(const QString& letter) const {
        for (const GestureSpec& gesture : gestureTable()) {
            if (!isOnForm(gesture, form_.layout().form) || gesture.control.empty()) {
                continue;
            }
            if (letter == gameText(gesture.russianKey) || letter == gameText(gesture.latinKey)) {
                return form_.button(gameText(gesture.control));
            }
        }
        return nullptr;
    }

    FormWidget& form_;
};

}  // namespace

void addMnemonics(FormWidget& form) {
    new AltKeys(form);
    for (const GestureSpec& gesture : gestureTable()) {
        if (isOnForm(gesture, form.layout().form) && !gesture.control.empty()) {
            const QKeySequence keys(QStringLiteral("Alt+") + gameText(gesture.russianKey));
            form.button(gameText(gesture.control))
                ->setToolTip(keys.toString(QKeySequence::NativeText));
        }
    }
}

}  // namespace vekselgrad::desktop
