// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "engine/story_table.h"

#include <array>

#include "text/words.h"

namespace vekselgrad {
namespace {

using S = GameState;
// Short names that keep each table entry on a few lines.
constexpr auto rise = PriceEffect::rise;
constexpr auto fall = PriceEffect::fall;
constexpr auto steady = PriceEffect::steady;
constexpr auto pricesUp = AllPrices::up;
constexpr auto pricesDown = AllPrices::down;

// A story shown once: its own flag must be 0, nothing else must have been shown, and a nonzero
// calmFirm must have a status counter below 3. For example, once(&S::newsOilFieldShown, 4) also
// needs firm 4's counter below 3.
constexpr StoryCondition once(Num S::*flag, int calmFirm = 0) {
    return StoryCondition{flag, nullptr, calmFirm, 0, false, false};
}

// Also needs the flag `after` to be 1. Story 16 therefore needs story 15's strike flag, and story
// 15 sets the processor flag back to 0 through reopens.
constexpr StoryCondition followUp(Num S::*flag, Num S::*after, int calmFirm = 0) {
    return StoryCondition{flag, after, calmFirm, 0, false, false};
}

// Has no flag of its own and needs the elections flag of story 1 to be 1. Story 21 adds the coin
// toss, story 22 needs firm 3 calm, and story 23 needs firm 3's counter to be 5.
constexpr StoryCondition afterElections(int calmFirm, int bankruptFirm, bool coinToss) {
    return StoryCondition{nullptr, &S::newsElectionsShown, calmFirm, bankruptFirm, coinToss, false};
}

// Firm 0 moves no single firm, so the only change is the one-rouble move of every price and the
// offer price.
constexpr StoryChange everyPrice(AllPrices direction) {
    StoryChange change;
    change.allPrices = direction;
    return change;
}

// Sets the market state to an absolute value and adds `price` to the firm's price. The status
// counter stays unset and the step is 0.
constexpr StoryChange setState(int firm, double state, double price,
                               AllPrices all = AllPrices::unchanged) {
    return StoryChange{firm, {}, state, 0, price, all, nullptr};
}

// Leaves marketState empty and adds `state` to the current market state instead, so the result
// depends on where the firm stands.
constexpr StoryChange stepState(int firm, double state, double price,
                                AllPrices all = AllPrices::unchanged) {
    return StoryChange{firm, {}, {}, state, price, all, nullptr};
}

// The list order fixes the positions, and entry 11 keeps its place so that later numbers do not
// shift. In every entry the effect agrees with allPrices: rise with up, fall with down, steady
// with unchanged. The amount in a firm line is priceStep plus the one-rouble move of every price,
// for example story 3: +5 - 1 = 4, story 10: -2 + 1 = -1.
constexpr std::array<Story, storyCount> stories{{
    // 1
    {{60, N_("Успешное завершение выборов")},
     {},
     rise,
     once(&S::newsElectionsShown),
     everyPrice(pricesUp)},
    // 2: the oil field also pays bonus shares at the firm's next recalculation
    {{61, N_("Новое месторождение нефти")},
     {54, N_("Акции Газовой к. прыгают на 5 руб.")},
     rise,
     once(&S::newsOilFieldShown, 4),
     StoryChange{4, -5.0, 5.0, 0, 4, pricesUp, nullptr}},
    // 3
    {{62, N_("Алкогольный бум в стране")},
     {55, N_("Акции Смирнова прыгают на 4 руб.")},
     fall,
     once(&S::newsAlcoholBoomShown, 5),
     setState(5, 5, 5, pricesDown)},
    // 4
    {{58, N_("Подписано соглашение с Китаем")},
     {},
     rise,
     followUp(&S::newsChinaDealShown, &S::newsAlcoholBoomShown),
     everyPrice(pricesUp)},
    // 5
    {{62, N_("Индекс Доу-Джонса падает")},
     {55, N_("Акции Агропрома растут на 3 руб.")},
     rise,
     once(&S::newsDowFallsShown, 3),
     stepState(3, +1, +2, pricesUp)},
    // 6
    {{62, N_("Индекс Доу-Джонса растёт")},
     {55, N_("Акции Агропрома падают на 3 руб.")},
     fall,
     once(&S::newsDowRisesShown, 3),
     stepState(3, -1, -2, pricesDown)},
    // 7
    {{59, N_("(ЭППЛ) анонсирует новый Р.С.")},
     {56, N_("Акции Телевидео падают на 4 руб.")},
     steady,
     once(&S::newsNewPcShown, 6),
     setState(6, 1, -4)},
    // 8
    {{57, N_("Забастовка в кремниевой долине")},
     {54, N_("Акции Телевидео взлетают на 5 руб.")},
     fall,
     once(&S::newsValleyStrikeShown, 6),
     setState(6, 5, +6, pricesDown)},
    // 9
    {{63, N_("Убийство посла в Нигерии")},
     {40, N_("Акции Руссо-Балт лихорадит они падают на 2 руб.")},
     steady,
     once(&S::newsNigeriaShown, 1),
     stepState(1, -1, -2)},
    // 10
    {{59, N_("ОПЕК уменьшает цену на нефть")},
     {58, N_("Акции Газовой к. теряют 1 руб.")},
     rise,
     once(&S::newsOpecShown, 4),
     stepState(4, -1, -2, pricesUp)},
    // 11: the gas price story ("Иран поднимает цены на газ") would need the OPEC flag to be 0 and 1
    // at once, so it never shows; its place in the list stays, empty.
    {{}, {}, steady, StoryCondition{.never = true}, StoryChange{}},
    // 12
    {{58, N_("Финансовый бум на Уолл-Стрите")},
     {},
     rise,
     once(&S::newsWallStreetShown),
     everyPrice(pricesUp)},
    // 13
    {{58, N_("Субсидия ЕЭС машиностроению")},
     {55, N_("Путиловские акции растут на 3 руб.")},
     steady,
     once(&S::newsSubsidyShown, 2),
     setState(2, 5, +3)},
    // 14
    {{62, N_("Блокада Балтийского моря")},
     {57, N_("Акции Руссо-Балт теряют 3 руб.")},
     steady,
     once(&S::newsBlockadeShown, 1),
     setState(1, 1, -3)},
    // 15: opens the way for the new processor
    {{48, N_("Забастовка в электронной промышленности")},
     {58, N_("Акции Телевидео теряют 4 руб.")},
     steady,
     once(&S::newsElectronicsStrikeShown, 6),
     StoryChange{6, {}, 1.0, 0, -4, AllPrices::unchanged, &S::newsProcessorShown}},
    // 16
    {{60, N_("Разработан новый процессор")},
     {56, N_("Акции Телевидео растут на 1 руб.")},
     steady,
     followUp(&S::newsProcessorShown, &S::newsElectronicsStrikeShown, 6),
     stepState(6, +1, +1)},
    // 17
    {{65, N_("Трезвость норма жизни")},
     {58, N_("Акции Смирноффа теряют 3 руб.")},
     steady,
     once(&S::newsSobrietyShown, 5),
     setState(5, 1, -3)},
    // 18
    {{55, N_("Конец антиалкогольной компании")},
     {55, N_("Акции Смирноффа растут на 2 руб.")},
     steady,
     followUp(&S::newsAntiAlcoholEndShown, &S::newsSobrietyShown, 5),
     stepState(5, +1, +2)},
    // 19
    {{55, N_("Заказы танковой промышленности")},
     {55, N_("Акции Путилова взлетают на 3 руб.")},
     steady,
     once(&S::newsTankOrdersShown, 2),
     setState(2, 5, +3)},
    // 20
    {{57, N_("Заказ нового авианосца для ВМС")},
     {54, N_("Акции Руссо-Балт прыгают на 4 руб.")},
     steady,
     once(&S::newsCarrierShown, 1),
     setState(1, 5, +4)},
    // 21
    {{60, N_("Повышение цен на автомобили")},
     {},
     rise,
     afterElections(0, 0, true),
     everyPrice(pricesUp)},
    // 22
    {{53, N_("Новая продовольственная программа")},
     {53, N_("Акции Агропрома взлетают на 4 руб.")},
     fall,
     afterElections(3, 0, false),
     setState(3, 5, +5, pricesDown)},
    // 23
    {{51, N_("Повышение благосостояния трудящихся")},
     {},
     fall,
     afterElections(0, 3, false),
     everyPrice(pricesDown)},
}};

}  // namespace

// The span views the constexpr array, which has static storage, so it stays valid for the whole
// program and holds storyCount entries.
std::span<const Story> storyTable() {
    return stories;
}

}  // namespace vekselgrad
