// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/form_widget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWheelEvent>
#include <QtDebug>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "qt/form_accessibility.h"
#include "qt/game_button.h"
#include "qt/game_fonts.h"
#include "qt/game_text.h"
#include "session/endgame_keys.h"
#include "ui/reading_order.h"

namespace vekselgrad::desktop {
namespace {

QColor colour(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The keys of the end-of-game forms by the session's names for them.
std::optional<FormKey> formKey(int key) {
    // Return and the keypad's Enter both stand for the session's enter, so the twelve Qt keys here
    // give eleven names.
    static constexpr std::array<std::pair<int, FormKey>, 12> keys{{
        {Qt::Key_Return, FormKey::enter},
        {Qt::Key_Enter, FormKey::enter},
        {Qt::Key_Space, FormKey::space},
        {Qt::Key_Escape, FormKey::escape},
        {Qt::Key_Up, FormKey::up},
        {Qt::Key_Down, FormKey::down},
        {Qt::Key_PageUp, FormKey::pageUp},
        {Qt::Key_PageDown, FormKey::pageDown},
        {Qt::Key_Home, FormKey::home},
        {Qt::Key_End, FormKey::end},
        {Qt::Key_Left, FormKey::left},
        {Qt::Key_Right, FormKey::right},
    }};
    for (const auto& [qtKey, named] : keys) {
        if (qtKey == key) {
            return named;
        }
    }
    // keyPressEvent passes any key without a name here on to QWidget unchanged.
    return std::nullopt;
}

// Only a positive direction scrolls forward (down or right); zero or a negative one scrolls back.
// A whole step jumps to an end of the bar, so direction 1 with step whole gives SliderToMaximum.
QAbstractSlider::SliderAction sliderAction(const AnalysisScroll& scroll) {
    const bool forward = scroll.direction > 0;
    switch (scroll.step) {
        case ScrollStep::line:
            return forward ? QAbstractSlider::SliderSingleStepAdd
                           : QAbstractSlider::SliderSingleStepSub;
        case ScrollStep::page:
            return forward ? QAbstractSlider::SliderPageStepAdd
                           : QAbstractSlider::SliderPageStepSub;
        case ScrollStep::whole:
            break;
    }
    return forward ? QAbstractSlider::SliderToMaximum : QAbstractSlider::SliderToMinimum;
}

}  // namespace

// Adding half of twipsPerPixel before the integer division rounds to the nearest pixel instead of
// down. Unlike scaled(), this ignores the zoom.
int pixels(int twips) {
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

// Qt::Window makes each form a top-level window even when it has a parent.
FormWidget::FormWidget(const FormLayout& layout, QWidget* parent)
    : QWidget(parent, Qt::Window), layout_(layout) {
    setObjectName(gameText(formName(layout.form)));
    setWindowTitle(gameText(layout.caption));
    setFixedSize(pixels(layout.width), pixels(layout.height));
    setFont(gameFont(layout.font));
    // The window is filled with a colour only when the layout gives one; otherwise the style's
    // window colour shows.
    if (layout.background) {
        QPalette surface = palette();
        surface.setColor(QPalette::Window, colour(*layout.background));
        setPalette(surface);
        setAutoFillBackground(true);
    }
    // Every control that is not a text box becomes a button.
    for (const auto& control : layout.controls) {
        if (control.kind == ControlKind::textBox) {
            addBox(control);
        } else {
            addButton(control);
        }
    }
    // The bars are created after the controls, so as later siblings they are drawn above any
    // control they overlap.
    down_ = addScrollBar(Qt::Vertical);
    across_ = addScrollBar(Qt::Horizontal);
    // This must run after all controls exist, since it finds them by object name.
    orderFocusForReading();
    if (buttons_.isEmpty()) {
        letTheSurfaceTakeTheKeys();
    }
}

// NoFocus keeps the bars out of the Tab walk. Any change of value, whether by drag, key or wheel,
// moves the controls through scrollContents.
QScrollBar* FormWidget::addScrollBar(Qt::Orientation orientation) {
    auto* bar = new QScrollBar(orientation, this);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->hide();
    connect(bar, &QScrollBar::valueChanged, this, &FormWidget::scrollContents);
    return bar;
}

// A form with nothing to press, the analysis form: its boxes take no focus, and the keys go to
// its surface.
void FormWidget::letTheSurfaceTakeTheKeys() {
    // Here the boxes lose even click focus, so a click on one cannot take the keys away from the
    // surface.
    for (QLineEdit* box : std::as_const(boxes_)) {
        box->setFocusPolicy(Qt::NoFocus);
    }
    // StrongFocus lets Tab or a click give the form itself the focus, so that keyPressEvent
    // receives the keys.
    setFocusPolicy(Qt::StrongFocus);
}

// Records the twips rectangle and the control so setZoom can recompute geometry and font. The
// control pointer points into layout_.controls, so the layout must outlive the form.
void FormWidget::placeControl(QWidget& widget, const ControlLayout& control) {
    widget.setObjectName(gameText(control.name));
    const QRect twips(control.left, control.top, control.width, control.height);
    widget.setGeometry(scaled(twips));
    widget.setFont(gameFont(control.font, zoom_));
    placed_.push_back({&widget, twips, &control});
}

// Recorded without a control, so zooming rescales the widget's geometry but leaves its font as it
// is.
void FormWidget::place(QWidget& widget, QRect twips) {
    widget.setGeometry(scaled(twips));
    placed_.push_back({&widget, twips, nullptr});
}

// The fraction is kept until lround, which rounds halves away from zero. For example, 100 pixels'
// worth of twips at zoom 1.25 gives 125.
int FormWidget::scaled(int twips) const {
    return static_cast<int>(std::lround(twips * zoom_ / twipsPerPixel));
}

// Each edge and size is rounded on its own, so the right edge can differ by a pixel from the
// scaled sum of left and width.
QRect FormWidget::scaled(QRect twips) const {
    return {scaled(twips.left()), scaled(twips.top()), scaled(twips.width()),
            scaled(twips.height())};
}

// The bars are refitted after the size and font change, because the view and the line height both
// depend on them. scrollContents is then called so the controls move even when the bar values have
// not changed.
void FormWidget::setZoom(double zoom) {
    zoom_ = zoom;
    setFixedSize(scaled(layout_.width), scaled(layout_.height));
    setFont(gameFont(layout_.font, zoom_));
    for (const Placed& placed : placed_) {
        // A QPointer becomes null when its widget is deleted, so deleted widgets are skipped.
        if (placed.widget == nullptr) {
            continue;
        }
        placed.widget->setGeometry(scaled(placed.twips));
        // Each control gets its own layout font at the new zoom, so controls designed in other
        // fonts keep them.
        if (placed.control != nullptr) {
            placed.widget->setFont(gameFont(placed.control->font, zoom_));
        }
    }
    fitScrollBars();
    scrollContents();
}

// The control's background and text colours, on the palette roles its kind of widget draws with.
void FormWidget::paintControl(QWidget& widget, const ControlLayout& control,
                              QPalette::ColorRole background, QPalette::ColorRole text) {
    // Only these two roles change; the rest of the widget's palette stays as it is.
    QPalette colours = widget.palette();
    colours.setColor(background, colour(control.background));
    colours.setColor(text, colour(control.text));
    widget.setPalette(colours);
}

void FormWidget::addBox(const ControlLayout& control) {
    auto* box = new QLineEdit(gameText(shownCaption(control)), this);
    placeControl(*box, control);
    paintControl(*box, control, QPalette::Base, QPalette::Text);
    // The text starts at the left edge even when it is wider than the box.
    box->setCursorPosition(0);
    // The boxes stay editable with the mouse, but Tab walks the buttons only.
    box->setFocusPolicy(Qt::ClickFocus);
    // Boxes are keyed by the name placeControl gave them. If two controls share a name, the later
    // one replaces the earlier in the hash, though both widgets stay on the form.
    boxes_.insert(box->objectName(), box);
}

void FormWidget::addButton(const ControlLayout& control) {
    auto* button = new GameButton(gameText(shownCaption(control)), this);
    placeControl(*button, control);
    paintControl(*button, control, QPalette::Button, QPalette::ButtonText);
    // A button with no gesture spec for this form is shown but emits nothing. The lambda copies
    // the kind rather than the pointer.
    if (const GestureSpec* pressed = buttonGesture(layout_.form, control.name)) {
        connect(button, &QPushButton::clicked, this,
                [this, kind = pressed->kind] { Q_EMIT gesture(kind); });
    }
    buttons_.insert(button->objectName(), button);
}

void FormWidget::showCaptions() {
    for (const Placed& placed : placed_) {
        // Controls with an empty caption keep their current text, so values set through setBoxText
        // survive a change of language.
        if (placed.control == nullptr || placed.control->caption.empty()) {
            continue;
        }
        const QString caption = gameText(shownCaption(*placed.control));
        QWidget* widget = placed.widget;
        // GameButton passes the QPushButton cast. A deleted widget gives null and matches neither
        // cast.
        if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            box->setText(caption);
            box->setCursorPosition(0);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->setText(caption);
        }
    }
}

// The Tab key walks the controls in reading order.
void FormWidget::orderFocusForReading() {
    QWidget* previous = nullptr;
    for (const ControlLayout* control : readingOrder(layout_)) {
        // Direct children are looked up by the object name that placeControl set. Each control is
        // chained after the one before it in readingOrder.
        auto* widget = findChild<QWidget*>(gameText(control->name), Qt::FindDirectChildrenOnly);
        if (previous != nullptr) {
            setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

void FormWidget::setBoxText(const QString& box, const QString& text) {
    QLineEdit* target = boxes_.value(box);
    if (target == nullptr) {
        qWarning() << objectName() << "has no box" << box;
        return;
    }
    target->setText(text);
    // The cursor goes back to the start so that long text shows its beginning, as in addBox.
    target->setCursorPosition(0);
}

QLineEdit* FormWidget::box(const QString& name) const {
    return boxes_.value(name);
}

QPushButton* FormWidget::button(const QString& name) const {
    return buttons_.value(name);
}

// One more line can make the text taller or wider than the form, so the bars are refitted before
// the repaint.
void FormWidget::printLine(const QString& line) {
    printed_.append(line);
    fitScrollBars();
    update();
}

// With no lines, the bars get a zero range, which clamps their values to 0 and moves the controls
// back to their places.
void FormWidget::clearPrinted() {
    printed_.clear();
    fitScrollBars();
    update();
}

// Every box is captured by name, including those still showing their caption, along with every
// printed line. Buttons are not part of the look.
FormLook FormWidget::look() const {
    FormLook now;
    for (auto box = boxes_.cbegin(); box != boxes_.cend(); ++box) {
        now.boxes.emplace(box.key().toStdString(), box.value()->text().toStdString());
    }
    for (const QString& line : printed_) {
        now.printed.push_back(line.toStdString());
    }
    return now;
}

// Boxes the look leaves out keep their text. The printed lines are replaced whole rather than
// appended, then refitted once.
void FormWidget::showLook(const FormLook& look) {
    for (const auto& [box, text] : look.boxes) {
        setBoxText(gameText(box), gameText(text));
    }
    printed_.clear();
    for (const auto& line : look.printed) {
        printed_.append(gameText(line));
    }
    fitScrollBars();
    update();
}

// The printed lines' width and height in the form's font.
QSize FormWidget::printedExtent() const {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& line : printed_) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // Empty gives 0 by 0. For example, 3 lines at a line height of 16 give a height of 48.
    return {widest, static_cast<int>(printed_.size()) * metrics.height()};
}

// Shows a scroll bar for each direction in which the printed lines reach past the form; a bar
// takes room from the other direction, which may then need its bar as well.
void FormWidget::fitScrollBars() {
    // The content is never smaller than the form, so either bar shrinks the view below it and
    // brings the other bar too. For example, with a 400 by 300 form, a bar of 16 and text 100 by
    // 350: needDown is true, needAcross is true (400 > 384), the view is 384 by 284, and the
    // ranges are 66 and 16.
    const QSize content = printedExtent().expandedTo(size());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool needDown = content.height() > height();
    const bool needAcross = content.width() > width() - (needDown ? bar : 0);
    needDown = content.height() > height() - (needAcross ? bar : 0);
    const QSize view(width() - (needDown ? bar : 0), height() - (needAcross ? bar : 0));
    const int line = QFontMetrics(font()).height();

    // The bars run along the view's right and bottom edges. When both show, the bar-sized square
    // at the bottom right stays uncovered.
    down_->setGeometry(view.width(), 0, bar, view.height());
    // A hidden bar gets range 0, which clamps its value to 0 and undoes any scroll in that
    // direction.
    down_->setRange(0, needDown ? content.height() - view.height() : 0);
    down_->setPageStep(view.height());
    down_->setSingleStep(line);
    down_->setVisible(needDown);
    across_->setGeometry(0, view.height(), view.width(), bar);
    across_->setRange(0, needAcross ? content.width() - view.width() : 0);
    across_->setPageStep(view.width());
    across_->setSingleStep(line);
    across_->setVisible(needAcross);
}

// The controls move with the printed lines, as if the form were as large as its text.
void FormWidget::scrollContents() {
    // Each widget stands at its scaled place less the bar values. For example, at a vertical value
    // of 40, a box designed 100 pixels from the top stands at 60.
    const QPoint offset(across_->value(), down_->value());
    for (const Placed& placed : placed_) {
        if (placed.widget != nullptr) {
            placed.widget->move(scaled(placed.twips).topLeft() - offset);
        }
    }
    // paintEvent reads the same values, so the printed lines move with the controls.
    update();
}

void FormWidget::centreOnScreen() {
    // Before the window has a screen, the primary screen is used. With no screen at all, the form
    // stays where it is.
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void FormWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    // The baseline of line i is ascent + i × height − the vertical value. With ascent 12, height
    // 16 and value 20, the second line's baseline is 8.
    int baseline = metrics.ascent() - down_->value();
    // Child controls paint after this surface, so the lines lie behind them.
    for (const QString& line : printed_) {
        painter.drawText(-across_->value(), baseline, line);
        baseline += metrics.height();
    }
}

// A click counts when the button is let go, as a click does everywhere else; the release that
// ends a double click is not a click of its own.
void FormWidget::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // A double click arrives as press, release, double click, release. The flag swallows that last
    // release so it does not count as one more click.
    if (releaseEndsDoubleClick_) {
        releaseEndsDoubleClick_ = false;
        return;
    }
    // Only a left release still inside the form counts, so dragging off the form before letting go
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT gesture(GestureKind::click);
    }
}

void FormWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        releaseEndsDoubleClick_ = true;
        Q_EMIT gesture(GestureKind::doubleClick);
    }
}

void FormWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The accessibility code is told on every focus gain, not only the first.
    formFocused(*this);
}

void FormWidget::closeEvent(QCloseEvent* event) {
    // The signal goes out before the base class accepts the event and the window closes.
    Q_EMIT closeRequested();
    QWidget::closeEvent(event);
}

// On a form without buttons, the analysis form, the keys make the gestures the session gives
// them (Enter and Space a click, Escape a click and a double click) and scroll the printed
// lines. A focused button takes Enter and Space itself.
void FormWidget::keyPressEvent(QKeyEvent* event) {
    const auto key = formKey(event->key());
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The form is passed along, so the same key can make different gestures on different forms, or
    // none at all.
    const auto gestures = endgameKeyGestures(layout_.form, *key);
    for (const GestureKind made : gestures) {
        Q_EMIT gesture(made);
    }
    const auto scroll = analysisScroll(*key);
    // One press can make gestures and scroll as well. A hidden bar's range is 0, so scrolling does
    // nothing while everything fits.
    if (scroll) {
        (scroll->axis == ScrollAxis::across ? across_ : down_)
            ->triggerAction(sliderAction(*scroll));
    }
    // Only a named key that does neither is passed on.
    if (gestures.empty() && !scroll) {
        QWidget::keyPressEvent(event);
    }
}

void FormWidget::wheelEvent(QWheelEvent* event) {
    // Any horizontal component sends the event to the horizontal bar; otherwise it goes to the
    // vertical bar.
    QScrollBar* bar = event->angleDelta().x() != 0 ? across_ : down_;
    if (bar->isVisible()) {
        QCoreApplication::sendEvent(bar, event);
        return;
    }
    // With the bar hidden, QWidget ignores the wheel, and it goes on to the parent.
    QWidget::wheelEvent(event);
}

}  // namespace vekselgrad::desktop
