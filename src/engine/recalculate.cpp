// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "engine/recalculate.h"

#include <cmath>

#include "text/words.h"
#include "ui/number_text.h"
#include "ui/trading_screen.h"

namespace vekselgrad {
namespace {

// The mean price of the firms times ten, rounded down. A mean price of 12.34 gives floor(123.4) =
// 123.
double stockIndexOf(const GameState& s) {
    double sum = 0.0;
    for (int k = 1; k <= firmCount; ++k) {
        sum += s.firm(k).price;
    }
    return std::floor(10 * sum / firmCount);
}

void message(Click& click, const std::string& text) {
    click.window().messageBox(text, tr(applicationTitle), MessageIcon::none);
}

// A warning of bankruptcy, bankruptcy (the player's shares are lost), or bonus shares paid.
void statusMessages(Click& click) {
    FirmRecord& offer = click.state.offer;
    // The three status checks are separate ifs, and each compares the offer's status counter with
    // one value.
    if (offer.status == firm_status::bankruptcyWarning) {
        message(click,
                std::string(tr("Эта компания находиться на грани банкротства. Вы рискуете потерять "
                               "все ваши вклады.")));
    }
    if (offer.status == firm_status::bankrupt) {
        message(click,
                std::string(
                    tr("Эта компания обанкротилась! Все её акции у вас на руках обесценились.")));
        // Only the offer record is changed here. The firm records keep their values until
        // storeOffer copies the offer back after this recalculation.
        offer.sharesHeld = 0;
        offer.price = 0;
    }
    if (offer.status == firm_status::bonusShares) {
        // The bonus is a tenth of the shares held, rounded down: 47 shares give 4, and the holding
        // becomes 51. The addition below recomputes the same value from the same shares, so it
        // matches the message.
        const double bonus = std::floor(offer.sharesHeld / 10);
        message(click,
                // TRANSLATORS: %1$s is the number of bonus shares with a blank before it (" 5").
                fill(tr("Благодаря успешной деятельности нашей компании в недавних торговых "
                        "операциях мы имеем удовольствие вознаградить вас %1$s призовыми акциями."),
                     {signedText(bonus)}));
        offer.sharesHeld += std::floor(offer.sharesHeld / 10);
        // Resetting the status means the bonus is paid once. Another recalculation pays nothing
        // until the status is set to the bonus value again.
        offer.status = 0;
    }
}

}  // namespace

void clampPrices(GameState& s) {
    for (int k = 1; k <= firmCount; ++k) {
        if (s.firm(k).price < 0) {
            s.firm(k).price = 0;
        }
    }
}

void recalculate(Click& click, StatusMessages messages) {
    GameState& s = click.state;
    s.stockIndex = stockIndexOf(s);
    clampPrices(s);
    for (int k = 1; k <= firmCount; ++k) {
        if (s.firm(k).marketState > market_state::soaring) {
            s.firm(k).marketState = market_state::soaring;
        }
    }
    // Computed after clampPrices, so a firm with a negative price counts as 0 in the index.
    s.stockIndex = stockIndexOf(s);
    for (int k = 1; k <= firmCount; ++k) {
        // Together with the clamp above, every firm record's market state ends up in
        // catastrophic..soaring. The offer record is not clamped here.
        if (s.firm(k).marketState < market_state::catastrophic) {
            s.firm(k).marketState = market_state::catastrophic;
        }
    }
    showIndexChange(s, click.ports);
    // With notShown, the effects of the statuses are skipped along with the messages: no zeroing
    // on bankruptcy and no bonus shares.
    if (messages == StatusMessages::shown) {
        statusMessages(click);
    }
    showIndexAndTrend(s, click.ports);
}

}  // namespace vekselgrad
