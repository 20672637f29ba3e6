#include "qt/desktop_game.h"

#include <QLocale>
#include <utility>

#include "actions/form4_buttons.h"
#include "qt/state_file_errors.h"

namespace vekselgrad::desktop {

DesktopGame::DesktopGame(std::filesystem::path stateFolder, RandomSource& random,
                         char decimalSeparator)
    : stateFolder_(std::move(stateFolder)), ports_{window_, random, decimalSeparator} {
    connect(&window_.tradingForm(), &FormWidget::buttonClicked, this, &DesktopGame::play);
}

void DesktopGame::show() {
    FormWidget& form = window_.tradingForm();
    form.centreOnScreen();
    form.show();
    form.centreOnScreen();
}

// A click whose files could not be read or written leaves the form as it was before the click,
// which is the game the files still hold.
void DesktopGame::play(const QString& button) {
    FormWidget& form = window_.tradingForm();
    const FormLook before = form.look();
    const std::string control = button.toStdString();
    reportStateFileErrors(
        window_, [&] { pressForm4Button(control, stateFolder_, ports_); },
        [&] { form.showLook(before); });
}

char userDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point == QLatin1String(",") ? ',' : '.';
}

}  // namespace vekselgrad::desktop
