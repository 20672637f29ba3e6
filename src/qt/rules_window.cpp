// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/rules_window.h"

#include <QVBoxLayout>

#include "qt/game_text.h"
#include "text/rules.h"
#include "text/words.h"
#include "ui/ports.h"

namespace vekselgrad::desktop {

// Builds the HTML in one pass over the rule blocks. A ul opens when items begin and closes when a
// block of another kind follows.
QString rulesAsHtml() {
    QString html;
    bool inList = false;
    for (const RulesBlock& block : rulesOfTheGame()) {
        // The text is escaped, so characters such as < and & in the rules show as text.
        const QString text = gameText(block.text).toHtmlEscaped();
        const bool item = block.kind == RulesBlock::Kind::item;
        // A tag is added only when the block kind switches between item and non-item. Items A and
        // B, then paragraph P, give <ul><li>A</li><li>B</li></ul><p>P</p>.
        if (item != inList) {
            html += item ? QStringLiteral("<ul>") : QStringLiteral("</ul>");
            inList = item;
        }
        switch (block.kind) {
            case RulesBlock::Kind::title:
                html += QStringLiteral("<h1>%1</h1>").arg(text);
                break;
            case RulesBlock::Kind::heading:
                html += QStringLiteral("<h2>%1</h2>").arg(text);
                break;
            case RulesBlock::Kind::item:
                html += QStringLiteral("<li>%1</li>").arg(text);
                break;
            case RulesBlock::Kind::paragraph:
                html += QStringLiteral("<p>%1</p>").arg(text);
                break;
        }
    }
    // Closes a list that is still open when the rules end with an item.
    return inList ? html + QStringLiteral("</ul>") : html;
}

// Qt::Window makes this a top-level window even though it has a parent.
RulesWindow::RulesWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), text_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("rulesWindow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    resize(640, 560);
    // Fills the window at once, so it is never shown empty.
    showRules();
}

void RulesWindow::showRules() {
    // Both parts of the title are translated again on each call, giving the rules' title, a dash,
    // then the application's title.
    setWindowTitle(gameText(vekselgrad::tr("Правила игры")) + QStringLiteral(" — ") +
                   gameText(vekselgrad::tr(applicationTitle)));
    text_->setHtml(rulesAsHtml());
}

}  // namespace vekselgrad::desktop
