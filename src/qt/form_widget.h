// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QHash>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>
#include <utility>
#include <vector>

#include "ui/form_layouts.h"

// One form of the game built from its layout: its boxes and buttons, named as the layout names
// them, and the lines printed on its surface behind them. The form keeps its designed size;
// when the printed lines reach past its edges, scroll bars let the player read them to the end.
namespace vekselgrad::desktop {

// What a form shows: the texts of its boxes and the lines printed on it.
struct FormLook {
    QHash<QString, QString> boxTexts;
    QStringList printed;
};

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

    FormLook look() const;
    // Shows the boxes and printed lines as they were when `earlier` was taken.
    void showLook(const FormLook& earlier);

    // The scroll bars of the printed surface; hidden while everything fits the form.
    QScrollBar& verticalScrollBar() const { return *down_; }
    QScrollBar& horizontalScrollBar() const { return *across_; }

    // Puts the form in the middle of the screen it is on, with its frame once the window
    // system has drawn one.
    void centreOnScreen();

  Q_SIGNALS:
    void buttonClicked(const QString& name);
    void surfaceClicked();
    // A double click on the surface; its first click has already been reported. On a form
    // without buttons Enter and Space are a click, and Escape a click and a double click.
    void surfaceDoubleClicked();
    void closeRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void addBox(const ControlLayout& control);
    void addButton(const ControlLayout& control);
    void placeControl(QWidget& widget, const ControlLayout& control);
    static void paintControl(QWidget& widget, const ControlLayout& control,
                             QPalette::ColorRole background, QPalette::ColorRole text);
    void orderFocusForReading();
    void letTheSurfaceTakeTheKeys();
    QScrollBar* addScrollBar(Qt::Orientation orientation);
    QSize printedExtent() const;
    void fitScrollBars();
    void scrollContents();
    bool scrollByKey(int key);

    const FormLayout& layout_;
    QHash<QString, QLineEdit*> boxes_;
    QHash<QString, QPushButton*> buttons_;
    std::vector<std::pair<QWidget*, const ControlLayout*>> placed_;
    QStringList printed_;
    QScrollBar* down_ = nullptr;
    QScrollBar* across_ = nullptr;
    bool releaseEndsDoubleClick_ = false;
};

// Twips of the layouts to device-independent pixels.
int pixels(int twips);

}  // namespace vekselgrad::desktop
