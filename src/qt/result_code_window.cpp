// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/result_code_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QVBoxLayout>

#include "qt/game_text.h"
#include "text/words.h"

namespace vekselgrad::desktop {

// Qt::Tool makes a tool window over its parent. The label, the field and the button are children
// of this window and are deleted with it.
ResultCodeWindow::ResultCodeWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool),
      about_(new QLabel(this)),
      code_(new QLineEdit(this)),
      copyButton_(new QPushButton(this)) {
    setObjectName(QStringLiteral("resultCode"));
    // The field is read-only, so the code can be selected and copied but not edited.
    code_->setReadOnly(true);
    code_->setMinimumWidth(360);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about_);
    layout->addWidget(code_);
    layout->addWidget(copyButton_, 0, Qt::AlignRight);
    connect(copyButton_, &QPushButton::clicked, this, &ResultCodeWindow::copy);
}

// Every text is set here, not in the constructor, so each showing uses the language spoken at that
// moment.
void ResultCodeWindow::showCode(std::string_view code, std::string_view date) {
    setWindowTitle(gameText(vekselgrad::tr("Код результата")));
    // An empty date picks the general sentence. Otherwise the date fills %1$s in the dated one.
    about_->setText(gameText(
        date.empty() ? std::string(vekselgrad::tr(
                           "Код результата последнего рынка дня. Друг проверит его в игре."))
                     : fill(vekselgrad::tr("Код результата рынка дня %1$s. Друг проверит его в "
                                           "игре: «Проверить код»."),
                            {date})));
    copyButton_->setText(gameText(vekselgrad::tr("Копировать")));
    code_->setText(gameText(code));
    // The code starts selected, so a copy key in the field takes it whole.
    code_->selectAll();
}

void ResultCodeWindow::copy() {
    // Copies the field's text, which is the code last given to showCode.
    QGuiApplication::clipboard()->setText(code_->text());
}

}  // namespace vekselgrad::desktop
