// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QHash>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>
#include <utility>
#include <vector>

#include "replay/gestures.h"
#include "ui/form_layouts.h"
#include "ui/form_look.h"

// One form of the game built from its layout: its boxes and buttons, named as the layout names
// them, and the lines printed on its surface behind them. The form keeps its designed size, or
// a multiple of it when the player zooms it; when the printed lines reach past its edges, scroll
// bars let the player read them to the end.
namespace vekselgrad::desktop {

class FormWidget : public QWidget {
    Q_OBJECT

  public:
    explicit FormWidget(const FormLayout& layout, QWidget* parent = nullptr);

    const FormLayout& layout() const { return layout_; }

    // Gives the box its text; a name that the form does not have is reported and ignored.
    void setBoxText(const QString& box, const QString& text);
    QLineEdit* box(const QString& name) const;
    QPushButton* button(const QString& name) const;

    // Prints a line under the previous one, from the top left, in the form's own font.
    void printLine(const QString& line);
    // Removes the printed lines; the next one prints at the top left again.
    void clearPrinted();
    const QStringList& printedLines() const { return printed_; }

    // The fixed captions of the boxes and buttons in the language spoken now.
    void showCaptions();

    // What the form shows now, and the form shown whole as a look says.
    FormLook look() const;
    void showLook(const FormLook& look);

    // The scroll bars of the printed surface; hidden while everything fits the form.
    QScrollBar& verticalScrollBar() const { return *down_; }
    QScrollBar& horizontalScrollBar() const { return *across_; }

    // Puts the form in the middle of the screen it is on, with its frame once the window
    // system has drawn one.
    void centreOnScreen();

    // Draws the whole form `zoom` times its designed size: the places and sizes of its controls
    // and every face together, the text drawn afresh at its size so that it stays sharp.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    // Places a widget beside the designed controls at a place given in twips, where it follows
    // the form's zoom and its scrolling.
    void place(QWidget& widget, QRect twips);

  Q_SIGNALS:
    // A gesture of the player on the form: a button pressed, a click on the surface, the second
    // click of a double click (its first has been reported as a click), or what a key makes on
    // a form without buttons (endgame keys of the session).
    void gesture(GestureKind gesture);
    void closeRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // A widget on the form: where it stands in twips, and its control of the layout (with its
    // designed face and fixed caption) if it has one.
    struct Placed {
        QPointer<QWidget> widget;
        QRect twips;
        const ControlLayout* control = nullptr;
    };

    void addBox(const ControlLayout& control);
    void addButton(const ControlLayout& control);
    void placeControl(QWidget& widget, const ControlLayout& control);
    int scaled(int twips) const;
    QRect scaled(QRect twips) const;
    static void paintControl(QWidget& widget, const ControlLayout& control,
                             QPalette::ColorRole background, QPalette::ColorRole text);
    void orderFocusForReading();
    void letTheSurfaceTakeTheKeys();
    QScrollBar* addScrollBar(Qt::Orientation orientation);
    QSize printedExtent() const;
    void fitScrollBars();
    void scrollContents();

    const FormLayout& layout_;
    QHash<QString, QLineEdit*> boxes_;
    QHash<QString, QPushButton*> buttons_;
    std::vector<Placed> placed_;
    double zoom_ = 1;
    QStringList printed_;
    QScrollBar* down_ = nullptr;
    QScrollBar* across_ = nullptr;
    bool releaseEndsDoubleClick_ = false;
};

// Twips of the layouts to device-independent pixels.
int pixels(int twips);

}  // namespace vekselgrad::desktop
