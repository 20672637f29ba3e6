// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/form_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>
#include <vector>

#include "qt/game_text.h"
#include "qt/history_chart_widget.h"
#include "ui/box_fields.h"
#include "ui/history_table.h"
#include "ui/reader_texts.h"
#include "ui/reading_order.h"

namespace vekselgrad::desktop {
namespace {

// A text that assistive technology reads and cannot change: no caret, no selection.
class ReadOnlyText : public QAccessibleTextInterface {
  public:
    // The whole text. Every offset the methods below take or give is an index into it.
    virtual QString readText() const = 0;

    // There is never a selection, so both ends read 0.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // A slice of the whole text: with "12,5", text(1, 3) gives "2,".
    QString text(int startOffset, int endOffset) const override {
        return readText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(readText().size()); }
    QRect characterRect(int) const override { return {}; }
    // Characters have no positions on screen, so no point maps to one.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run spanning the whole text, with no attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
};

// Declared here because Announcement::parent needs it before FormWindow, which it casts to, is
// defined.
QAccessibleInterface* groupOf(const FormWidget& form);

// What changed after a click, in the trading form's group: a notification whose name is the
// sentence, shown anew each time.
class Announcement : public QAccessibleInterface {
  public:
    // The form is held by a QPointer, so once the form is destroyed isValid turns false instead of
    // leaving a dangling pointer.
    explicit Announcement(FormWidget& form) : form_(&form) {}

    // The sentence is stored before the events go out, so a reader that asks for the name gets the
    // new text. ObjectShow is sent each time, so repeating the same sentence is announced again.
    void say(const QString& sentence) {
        said_ = sentence;
        for (const auto type : {QAccessible::NameChanged, QAccessible::ObjectShow}) {
            QAccessibleEvent event(this, type);
            QAccessible::updateAccessibility(&event);
        }
    }
    const QString& said() const { return said_; }

    bool isValid() const override { return form_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return form_->windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return groupOf(*form_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? said_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // A 1×1 rectangle at the form's top-left corner, giving the notification a place on screen.
    QRect rect() const override { return {form_->mapToGlobal(QPoint(0, 0)), QSize(1, 1)}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    // Invisible until something has been said.
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = said_.isEmpty();
        return state;
    }

  private:
    QPointer<FormWidget> form_;
    QString said_;
};

// The form's group: its controls in reading order; on the analysis, a document whose text is
// the printed lines.
class FormGroup : public QAccessibleInterface, public ReadOnlyText {
  public:
    // Only Form4 gets a notification. Registering it gives the Id by which the destructor frees
    // it.
    explicit FormGroup(FormWidget& form) : form_(&form) {
        if (form.layout().form == Form::Form4) {
            announcement_ = new Announcement(form);
            announcementId_ = QAccessible::registerAccessibleInterface(announcement_);
        }
    }
    // deleteAccessibleInterface destroys the registered notification along with its Id.
    ~FormGroup() override {
        if (announcement_ != nullptr) {
            QAccessible::deleteAccessibleInterface(announcementId_);
        }
    }
    // A copy would free the same registered notification a second time.
    FormGroup(const FormGroup&) = delete;
    FormGroup& operator=(const FormGroup&) = delete;

    Announcement* announcement() const { return announcement_; }

    using ReadOnlyText::text;
    bool isValid() const override { return form_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return form_->windowHandle(); }
    QAccessibleInterface* parent() const override {
        // The form's own interface, which the factory below makes a FormWindow.
        return QAccessible::queryAccessibleInterface(form_.data());
    }
    QAccessibleInterface* child(int index) const override {
        // children() is built anew on each call, so indexes follow what is visible now.
        const auto all = children();
        return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : nullptr;
    }
    int childCount() const override { return static_cast<int>(children().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto all = children();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i] == child) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Gives the first child in reading order whose rectangle holds the point.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QAccessibleInterface* child : children()) {
            if (child->rect().contains(x, y)) {
                return child;
            }
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        for (QAccessibleInterface* child : children()) {
            if (child->state().focused) {
                return child;
            }
        }
        return nullptr;
    }
    // Named after the form, in the language spoken now; the group has no other texts.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name
                   ? gameText(vekselgrad::tr(formReaderName(form_->layout().form)))
                   : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {form_->mapToGlobal(QPoint(0, 0)), form_->size()}; }
    QAccessible::Role role() const override {
        // A form with no buttons in its tab order is the analysis, and it reads as a document.
        return isAnalysis() ? QAccessible::Document : QAccessible::Grouping;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = isAnalysis();
        state.focusable = isAnalysis();
        // Only the analysis can take focus; it reports focus while the form widget holds it.
        state.focused = isAnalysis() && form_->hasFocus();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The text interface is offered only on the analysis. Other groups expose no text.
        return type == QAccessible::TextInterface && isAnalysis()
                   ? static_cast<QAccessibleTextInterface*>(this)
                   : nullptr;
    }
    // The printed lines of the analysis, one per line of the text.
    QString readText() const override { return form_->printedLines().join(QLatin1Char('\n')); }

  private:
    // A form without buttons: the analysis.
    bool isAnalysis() const { return tabOrder(form_->layout()).empty(); }

    // The controls a reader meets, in reading order: the value boxes, headings and buttons (not
    // the boxes read with a value), then the chart beside them and the notification.
    std::vector<QAccessibleInterface*> children() const {
        std::vector<QAccessibleInterface*> found;
        const Form which = form_->layout().form;
        // Buttons are looked up by their caption and all other controls as boxes. Controls that
        // the form lacks are skipped.
        for (const ControlLayout* control : readingOrder(form_->layout())) {
            const QString name = gameText(control->name);
            QWidget* widget = control->kind == ControlKind::button
                                  ? static_cast<QWidget*>(form_->button(name))
                                  : static_cast<QWidget*>(form_->box(name));
            const BoxField* field = fieldOf(which, control->name);
            // A box whose field names a different box as its value is only read as part of that
            // value box's name, so it is not listed apart.
            const bool readWithAValue = field != nullptr && field->value != control->name;
            if (widget != nullptr && !readWithAValue) {
                found.push_back(QAccessible::queryAccessibleInterface(widget));
            }
        }
        // Only charts that show now are listed, after the form's controls.
        for (auto* chart : form_->findChildren<HistoryChartWidget*>(Qt::FindDirectChildrenOnly)) {
            if (chart->isVisible()) {
                found.push_back(QAccessible::queryAccessibleInterface(chart));
            }
        }
        // The notification comes last, and only on Form4.
        if (announcement_ != nullptr) {
            found.push_back(announcement_);
        }
        return found;
    }

    QPointer<FormWidget> form_;
    Announcement* announcement_ = nullptr;
    QAccessible::Id announcementId_ = 0;
};

// A form's window, named after the game (its title bar keeps the form's designed caption):
// the group of its controls, and its scroll bars while they show.
class FormWindow : public QAccessibleWidget {
  public:
    explicit FormWindow(FormWidget& form)
        : QAccessibleWidget(&form, QAccessible::Window), group_(new FormGroup(form)) {
        groupId_ = QAccessible::registerAccessibleInterface(group_);
    }
    ~FormWindow() override { QAccessible::deleteAccessibleInterface(groupId_); }
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    FormGroup* group() const { return group_; }

    // The window is named after the game; every other text comes from the widget.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return gameText(vekselgrad::tr(gameWindowName));
        }
        return QAccessibleWidget::text(t);
    }
    // Children are the group first, then the scroll bars that show now.
    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto all = children();
        return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto all = children();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i] == child) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // The focused control inside the group comes first. Failing that, the group itself when it
    // holds focus, which only the analysis can do.
    QAccessibleInterface* focusChild() const override {
        if (QAccessibleInterface* focused = group_->focusChild()) {
            return focused;
        }
        return group_->state().focused ? group_ : nullptr;
    }

  private:
    std::vector<QAccessibleInterface*> children() const {
        std::vector<QAccessibleInterface*> found{group_};
        for (auto* bar : widget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            if (bar->isVisible()) {
                found.push_back(QAccessible::queryAccessibleInterface(bar));
            }
        }
        return found;
    }

    FormGroup* group_;
    QAccessible::Id groupId_ = 0;
};

// Querying the form goes through the factory below, which makes a FormWindow. The cast gives null
// for any other interface, and the const_cast is needed because the query takes a non-const
// object.
QAccessibleInterface* groupOf(const FormWidget& form) {
    auto* window = dynamic_cast<FormWindow*>(
        QAccessible::queryAccessibleInterface(const_cast<FormWidget*>(&form)));
    return window != nullptr ? window->group() : nullptr;
}

// A control of a form: its parent is the form's group.
class FormControl : public QAccessibleWidget {
  public:
    FormControl(QWidget& widget, FormWidget& form, QAccessible::Role role)
        : QAccessibleWidget(&widget, role), form_(&form) {}

    QAccessibleInterface* parent() const override {
        // Falls back to the widget's own parent once the form is gone.
        return form_ != nullptr ? groupOf(*form_) : QAccessibleWidget::parent();
    }

  protected:
    FormWidget& form() const { return *form_; }

  private:
    QPointer<FormWidget> form_;
};

// A box of a form. A value box is a read-only text, named by the boxes that name it (as the form
// shows them now) and described by its unit; a heading reads its caption; a box read with a
// value is not found apart.
class FormBox : public FormControl, public ReadOnlyText {
  public:
    FormBox(QLineEdit& box, FormWidget& form)
        : FormControl(box, form, QAccessible::EditableText), box_(&box) {}

    using ReadOnlyText::text;
    // A heading comes first. Otherwise a value box is editable text and any other box is static
    // text.
    QAccessible::Role role() const override {
        const std::string name = box_->objectName().toStdString();
        if (isHeading(form().layout().form, name)) {
            return QAccessible::Heading;
        }
        return valueField() != nullptr ? QAccessible::EditableText : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        const BoxField* field = valueField();
        switch (t) {
            case QAccessible::Name:
                // A value box is named by its field, in the form's current look. Any other box is
                // named by the spoken form of what it shows.
                if (field != nullptr) {
                    return gameText(fieldName(*field, form().look()));
                }
                return gameText(spokenText(box_->text().toStdString()));
            case QAccessible::Description:
                // The unit is given only for a value box.
                return field != nullptr ? gameText(fieldUnit(*field, form().look())) : QString();
            case QAccessible::Value:
                return field != nullptr ? readText() : QString();
            default:
                return {};
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = FormControl::state();
        state.readOnly = true;
        state.editable = false;
        // Boxes read with a value are marked invisible, so readers skip them and hear them in the
        // value box's name.
        state.invisible = state.invisible || isReadWithAValue();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Such boxes offer no text of their own.
        if (type == QAccessible::TextInterface && !isReadWithAValue()) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return FormControl::interface_cast(type);
    }
    QString readText() const override { return box_->text(); }

  private:
    // A box is a value box when fieldOf links it to a field and that field's value names this very
    // box. For example, a field whose value is "baf(7)" makes baf(7) its value box.
    const BoxField* valueField() const {
        const BoxField* field = fieldOf(form().layout().form, box_->objectName().toStdString());
        return field != nullptr && field->value == box_->objectName().toStdString() ? field
                                                                                    : nullptr;
    }
    // The box belongs to a field but is not that field's value box.
    bool isReadWithAValue() const {
        return valueField() == nullptr &&
               fieldOf(form().layout().form, box_->objectName().toStdString()) != nullptr;
    }

    QPointer<QLineEdit> box_;
};

// A button of a form, named by its caption and described by its keys, pressed by its action.
class FormButton : public FormControl {
  public:
    FormButton(QPushButton& button, FormWidget& form)
        : FormControl(button, form, QAccessible::Button), button_(&button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return button_->text();
        }
        return FormControl::text(t);
    }
    QStringList actionNames() const override {
        // The press action is listed first, ahead of the widget's own actions.
        return QStringList{pressAction()} + FormControl::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            // click() emits the button's signals as a mouse click would, so a reader's press plays
            // the gesture.
            button_->click();
            return;
        }
        FormControl::doAction(action);
    }

  private:
    QPointer<QPushButton> button_;
};

// The history chart: named by its title and described by its points, as the core's table
// gives them, a line for each part played.
class ChartAccessible : public QAccessibleWidget {
  public:
    explicit ChartAccessible(HistoryChartWidget& chart)
        : QAccessibleWidget(&chart, QAccessible::Chart), chart_(&chart) {}

    QAccessibleInterface* parent() const override {
        // The chart is a direct child of the form, so its parent is the form's group. Otherwise
        // the widget's own parent is used.
        auto* form = qobject_cast<FormWidget*>(chart_->parentWidget());
        return form != nullptr ? groupOf(*form) : QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text t) const override {
        const HistoryChart& chart = chart_->chart();
        if (t == QAccessible::Name) {
            // A message shown in place of the chart replaces both its title and its description.
            return chart_->message().isEmpty() ? gameText(chart.title) : chart_->message();
        }
        if (t == QAccessible::Description && chart_->message().isEmpty()) {
            // The points are described only while the chart draws them.
            return tableText(historyTable(chart));
        }
        return QAccessibleWidget::text(t);
    }

  private:
    // One line per row, such as "<row0>, <head1> <row1>: <head2> <row2>; <head3> <row3>.". Each
    // row and the heads need at least four entries.
    static QString tableText(const HistoryTable& table) {
        QStringList lines;
        for (const auto& row : table.rows) {
            lines << gameText(row[0]) + QStringLiteral(", ") + gameText(table.heads[1]) +
                         QLatin1Char(' ') + gameText(row[1]) + QStringLiteral(": ") +
                         gameText(table.heads[2]) + QLatin1Char(' ') + gameText(row[2]) +
                         QStringLiteral("; ") + gameText(table.heads[3]) + QLatin1Char(' ') +
                         gameText(row[3]) + QLatin1Char('.');
        }
        return lines.join(QLatin1Char('\n'));
    }

    QPointer<HistoryChartWidget> chart_;
};

// Qt's factory hook. Forms and charts are matched first; then only boxes and buttons that sit
// directly on a form and are not windows of their own. Everything else gets null, leaving it to
// Qt's default interfaces.
QAccessibleInterface* gameAccessible(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (auto* form = qobject_cast<FormWidget*>(widget)) {
        return new FormWindow(*form);
    }
    if (auto* chart = qobject_cast<HistoryChartWidget*>(widget)) {
        return new ChartAccessible(*chart);
    }
    auto* form = qobject_cast<FormWidget*>(widget->parentWidget());
    if (form == nullptr || widget->isWindow()) {
        return nullptr;
    }
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        return new FormBox(*box, *form);
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        return new FormButton(*button, *form);
    }
    return nullptr;
}

Announcement* announcementOf(FormWidget& form) {
    // groupOf returns the FormGroup's own pointer, so casting it back to FormGroup is sound.
    auto* group = static_cast<FormGroup*>(groupOf(form));
    return group != nullptr ? group->announcement() : nullptr;
}

}  // namespace

void installFormAccessibility() {
    // A function-local static runs its initialiser only once, so the factory is installed a single
    // time however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(gameAccessible);
        return true;
    }();
    static_cast<void>(installed);
}

void announceFrom(FormWidget& form, const QString& sentence) {
    // Does nothing on forms without a notification, such as any form other than Form4.
    if (Announcement* announcement = announcementOf(form)) {
        announcement->say(sentence);
    }
}

QString lastAnnouncement(FormWidget& form) {
    const Announcement* announcement = announcementOf(form);
    // Empty when the form has no notification or nothing has been said yet.
    return announcement != nullptr ? announcement->said() : QString();
}

void formFocused(FormWidget& form) {
    QAccessibleInterface* group = groupOf(form);
    // Only the analysis group is focusable, so only it sends a focus event.
    if (group != nullptr && group->role() == QAccessible::Document) {
        QAccessibleEvent event(group, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace vekselgrad::desktop
