// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "engine/world_news.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/story_table.h"

#include "click_fixture.h"

namespace vekselgrad {
namespace {

using testing_state::blanks;

class WorldNewsTest : public ClickTest {
  protected:
    // The tests' numbers imply both marks start at 175 (135 is forty below the fall mark, 215
    // forty above the rise mark), so with the index on them news depend on the gate draws; the
    // offer starts as firm 1's record and is kept apart from it.
    WorldNewsTest() {
        s.stockIndex = 175;
        s.offer = s.firm(1);
    }
    // A box never written reads "<unwritten>", which is how the gate tests tell that no news
    // appeared.
    std::string headline() const { return window.box("Form4 FG(0)"); }
    // The story list entered at position 5 x d.
    static float entryAt(int d) { return (static_cast<float>(d) + 0.5f) / 23; }
};

struct Gate {
    double level;
    std::vector<float> numbers;  // the gate's draws, then (if news follow) the story's entry
    bool newsAppear;
};

// Each Gate runs the same fixture with its own level and numbers.
class NewsGateTest : public WorldNewsTest, public ::testing::WithParamInterface<Gate> {};

TEST_P(NewsGateTest, EachLevelTestDrawsItsOwnNumber) {
    const auto& g = GetParam();
    s.level = g.level;
    random.numbers.assign(g.numbers.begin(), g.numbers.end());
    newsStep(click);
    // Every prepared number must be used, so a gate that drew one number more or less fails here.
    EXPECT_TRUE(random.numbers.empty());
    EXPECT_EQ(headline() != "<unwritten>", g.newsAppear);
}

// The counts pin the order of draws: a closed gate stops after as many draws as the level (one,
// two or three), while news always take three gate draws and then the entry; only the draw at the
// game's own level decides, as the 0.01 first draws at levels 2 and 3 show, and the edges lie
// between 0.06 and 0.07, 0.07 and 0.09, and 0.11 and 0.13.
INSTANTIATE_TEST_SUITE_P(Levels, NewsGateTest,
                         ::testing::Values(Gate{1, {0.07f}, false},
                                           Gate{1, {0.06f, 0.9f, 0.9f, 0.0f}, true},
                                           Gate{1, {0.05f, 0.9f, 0.9f, 0.0f}, true},
                                           Gate{2, {0.01f, 0.09f}, false},
                                           Gate{2, {0.9f, 0.07f, 0.9f, 0.0f}, true},
                                           Gate{3, {0.01f, 0.01f, 0.13f}, false},
                                           Gate{3, {0.9f, 0.9f, 0.11f, 0.0f}, true}));

// The list is entered at story 5 x p for a drawn place p of 1..4, else at the first story;
// with no story told yet, that story is the one shown.
TEST_F(WorldNewsTest, TheListIsEnteredAtTheDrawnPlace) {
    s.indexRiseMark = 135;  // news are certain
    // entryAt(d) is (d + 0.5) / 23, so place 2 is about 0.109 and enters at story 10; places 0, 5
    // and 22 lie outside 1..4 and give the first story.
    const std::vector<std::pair<int, std::string>> entries{
        {0, blanks(60) + "Успешное завершение выборов"},
        {1, blanks(62) + "Индекс Доу-Джонса падает"},
        {2, blanks(59) + "ОПЕК уменьшает цену на нефть"},
        {3, blanks(48) + "Забастовка в электронной промышленности"},
        {4, blanks(57) + "Заказ нового авианосца для ВМС"},
        {5, blanks(60) + "Успешное завершение выборов"},
        {22, blanks(60) + "Успешное завершение выборов"}};
    for (const auto& [place, story] : entries) {
        // Restoring the snapshot clears the flag each told story sets, so every entry starts with
        // no story told.
        const GameState before = s;
        random.numbers = {entryAt(place)};
        newsStep(click);
        EXPECT_EQ(headline(), story) << "place " << place;
        s = before;
    }
}

TEST_F(WorldNewsTest, IndexFortyBelowTheFallMarkRaisesAllPricesTwice) {
    // Forty below the fall mark both rises come with no draw at all, and the fall mark moves down
    // to the index.
    s.stockIndex = 135;
    newsStep(click);
    EXPECT_EQ(headline(), blanks(55) + "Повышение зарплаты: Рост спроса");
    EXPECT_EQ(window.box("Form4 FG(1)"), blanks(45));
    EXPECT_EQ(window.box("Form4 FG(2)"), s.pricesRiseText);
    EXPECT_EQ(s.indexFallMark, 135);
    EXPECT_EQ(s.firm(6).price, 21);
    EXPECT_EQ(s.offer.price, 15);
    EXPECT_EQ(random.drawn, 0);
}

TEST_F(WorldNewsTest, IndexExactlyFortyAboveTheRiseMarkDrawsAStory) {
    // Exactly forty above skips the gate: the single number is the entry, place 0, so the
    // elections story is told and its one-time flag set.
    s.stockIndex = 215;
    random.numbers = {0.0f};
    newsStep(click);
    EXPECT_EQ(headline(), blanks(60) + "Успешное завершение выборов");
    EXPECT_EQ(s.newsElectionsShown, 1);
    EXPECT_EQ(s.firm(2).price, 10);
}

TEST_F(WorldNewsTest, IndexFortyOneAboveTheRiseMarkLowersAllPricesTwice) {
    // One point more turns the step into the double fall, again with no draw, and the rise mark
    // moves up to 216.
    s.stockIndex = 216;
    newsStep(click);
    EXPECT_EQ(headline(), blanks(65) + "Волнения в прибалтике");
    EXPECT_EQ(window.box("Form4 FG(2)"), s.pricesFallText);
    EXPECT_EQ(s.indexRiseMark, 216);
    EXPECT_EQ(s.firm(2).price, 7);
}

TEST_F(WorldNewsTest, StoryAboutTheFirmOnOfferChangesTheOfferRecordToo) {
    s.stockIndex = 135 + 1;
    s.indexRiseMark = 96;  // the index is 40 above: news are certain
    s.offer = s.firm(4);
    random.numbers = {entryAt(2)};  // position 10
    newsStep(click);
    EXPECT_EQ(headline(), blanks(59) + "ОПЕК уменьшает цену на нефть");
    EXPECT_EQ(window.box("Form4 FG(1)"), blanks(58) + "Акции Газовой к. теряют 1 руб.");
    // Firm 4 goes from 27 to 26, minus 2 for the story and plus 1 as all prices rise, and its firm
    // line reports that net loss of 1.
    EXPECT_EQ(s.firm(4).price, 26);
    EXPECT_EQ(s.offer.price, 26);
    EXPECT_EQ(s.firm(4).marketState, 2);
    EXPECT_EQ(s.offer.marketState, 2);
    EXPECT_EQ(s.firm(1).price, 14);
}

TEST_F(WorldNewsTest, OilFieldPaysBonusSharesThroughTheStatus) {
    s.indexRiseMark = 135;
    s.offer = s.firm(4);
    random.numbers = {0.0f};
    s.newsElectionsShown = 1;
    random.numbers = {0.0f, 0.9f};  // entry 1; position 1 shown already, position 2 holds
    newsStep(click);
    EXPECT_EQ(headline(), blanks(61) + "Новое месторождение нефти");
    // The bonus shares go through the status, -5 on both firm 4 and the offer record, while the
    // price takes the story's 4 and the general 1 on top of 27.
    EXPECT_EQ(s.firm(4).status, -5);
    EXPECT_EQ(s.offer.status, -5);
    EXPECT_EQ(s.offer.price, 27 + 4 + 1);
}

TEST_F(WorldNewsTest, NewProcessorComesOnlyAfterTheElectronicsStrike) {
    // Every listed one-time flag is set while the processor's stays at 0.
    for (Num* shown :
         {&s.newsElectionsShown, &s.newsOilFieldShown, &s.newsAlcoholBoomShown,
          &s.newsChinaDealShown, &s.newsDowFallsShown, &s.newsDowRisesShown, &s.newsNewPcShown,
          &s.newsValleyStrikeShown, &s.newsNigeriaShown, &s.newsOpecShown, &s.newsWallStreetShown,
          &s.newsSubsidyShown, &s.newsBlockadeShown, &s.newsSobrietyShown,
          &s.newsAntiAlcoholEndShown, &s.newsTankOrdersShown, &s.newsCarrierShown}) {
        *shown = 1;
    }
    s.indexRiseMark = 135;
    random.numbers = {entryAt(3)};
    newsStep(click);
    EXPECT_EQ(headline(), blanks(48) + "Забастовка в электронной промышленности");
    EXPECT_EQ(s.newsProcessorShown, 0);
    // The same entry a second time tells the processor instead and sets its flag.
    random.numbers = {entryAt(3)};
    newsStep(click);
    EXPECT_EQ(headline(), blanks(60) + "Разработан новый процессор");
    EXPECT_EQ(s.newsProcessorShown, 1);
    // Every one-time story told: the list goes on to the coin toss of 21, then to 22.
    random.numbers = {entryAt(3), 0.6f};
    newsStep(click);
    EXPECT_EQ(headline(), blanks(60) + "Повышение цен на автомобили");
    random.numbers = {entryAt(3), 0.4f};
    newsStep(click);
    EXPECT_EQ(headline(), blanks(53) + "Новая продовольственная программа");
    EXPECT_TRUE(random.numbers.empty());
}

TEST_F(WorldNewsTest, BankruptFirmThreeLeavesOnlyTheTwoGeneralStoriesAfterTheElections) {
    s.newsElectionsShown = 1;
    // Status 5 keeps firm 3 from counting as calm, which the later step needs to pass over story
    // 22.
    s.firm(3).status = 5;
    s.indexRiseMark = 135;
    random.numbers = {entryAt(4), 0.3f};  // position 20 tells the carrier story first
    newsStep(click);
    EXPECT_EQ(headline(), blanks(57) + "Заказ нового авианосца для ВМС");
    random.numbers = {entryAt(4), 0.3f};  // 21 loses its coin toss, 22 needs firm 3 calm
    newsStep(click);
    EXPECT_EQ(headline(), blanks(51) + "Повышение благосостояния трудящихся");
}

// One story as the player sees it told, and what it does to the market: the moved firm's market
// state (every firm starts in 3) and its price change, and the change of every other price.
struct Told {
    int position;
    std::string headline;
    std::string firmLine;            // empty when the story names no firm
    std::string GameState::*effect;  // the prices line the story shows
    int firm;                        // 0 when the story moves only all prices together
    // The moved firm's market state after the story; every other firm keeps 3.
    double marketState;
    // The net change, the general one included: position 2's 4 + 1 is the story's 4 and the
    // general rise of 1.
    double priceChange;
    double otherPricesChange;
    int calmFirm;  // the firm that must be calm for the story to show, 0 for none
};

class StoryTest : public WorldNewsTest, public ::testing::WithParamInterface<Told> {
  protected:
    StoryTest() {
        s.indexRiseMark = 135;  // the index is 40 above the mark: news are certain
        s.newsProcessorShown = 0;
    }
    // Every story before the position told already, the list entered at or before it, and the
    // coin toss of position 21 lost on the way to 22 and 23.
    void reachStory(int position) {
        const auto stories = storyTable();
        // Each earlier story with a one-time flag is marked told, so the walk from the entry
        // passes over it.
        for (int earlier = 1; earlier < position; ++earlier) {
            const StoryCondition& c = stories[static_cast<std::size_t>(earlier - 1)].condition;
            if (c.notYetShown != nullptr) {
                s.*c.notYetShown = 1;
            }
        }
        // Firm 3 at status 5 keeps story 22 from showing, so position 23 is reached.
        if (position == 23) {
            s.firm(3).status = 5;
        }
        // Integer division gives the place: position 13 enters at 10 and walks on to 13, and
        // positions 1 to 4 give place 0 and enter at the first story.
        random.numbers = {entryAt(position / 5)};
        // Past 21 the toss is lost with 0.3; at 21 it is won with 0.6.
        if (position > 21) {
            random.numbers.push_back(0.3f);
        } else if (position == 21) {
            random.numbers.push_back(0.6f);
        }
    }
};

TEST_P(StoryTest, EachStoryTellsItsLinesAndMovesItsFirm) {
    const Told& t = GetParam();
    // Taken before reachStory, which changes no price, so every difference below comes from the
    // story.
    const GameState before = s;
    reachStory(t.position);
    newsStep(click);
    EXPECT_EQ(headline(), t.headline);
    EXPECT_EQ(window.box("Form4 FG(1)"), t.firmLine.empty() ? blanks(45) : t.firmLine);
    EXPECT_EQ(window.box("Form4 FG(2)"), s.*t.effect);
    EXPECT_TRUE(random.numbers.empty());
    for (int k = 1; k <= firmCount; ++k) {
        SCOPED_TRACE(k);
        const bool moved = k == t.firm;
        EXPECT_EQ(s.firm(k).price,
                  before.firm(k).price + (moved ? t.priceChange : t.otherPricesChange));
        // Only the moved firm leaves market state 3.
        EXPECT_EQ(s.firm(k).marketState, moved ? t.marketState : 3);
    }
    // The story's own flag, where it has one, is set once the story is told.
    const StoryCondition& c = storyTable()[static_cast<std::size_t>(t.position - 1)].condition;
    if (c.notYetShown != nullptr) {
        EXPECT_EQ(s.*c.notYetShown, 1);
    }
}

// A story that names no firm, or moves all prices together, waits for no firm to settle.
class GeneralStoryTest : public StoryTest {};

TEST_P(GeneralStoryTest, StoryAboutNoFirmShowsWhileEveryFirmIsUnsettled) {
    const Told& t = GetParam();
    for (int k = 1; k <= firmCount; ++k) {
        // Status 3 on every firm leaves none calm, yet a general story still shows; firm 3 gets 5
        // for position 23 so that story 22 is still passed over.
        s.firm(k).status = k == 3 && t.position == 23 ? 5 : 3;
    }
    reachStory(t.position);
    newsStep(click);
    EXPECT_EQ(headline(), t.headline);
}

class UnsettledFirmTest : public StoryTest {};

TEST_P(UnsettledFirmTest, StoryAboutAnUnsettledFirmIsPassedOver) {
    const Told& t = GetParam();
    reachStory(t.position);
    // Set after reachStory so that nothing there overrides it: status 3 makes the named firm
    // uncalm.
    s.firm(t.calmFirm).status = 3;
    random.numbers.push_back(0.6f);  // a later coin toss, should the list get that far
    try {
        newsStep(click);
    } catch (const std::runtime_error&) {
        // the list ran past its end and drew again: no later story could be told either
    }
    EXPECT_NE(headline(), t.headline);
    // The other firms go back to 3 and the named firm to 2, which counts as calm, and reachStory
    // refills the numbers the first step used.
    for (int k = 1; k <= firmCount; ++k) {
        if (k != t.calmFirm) {
            s.firm(k).status = 3;
        }
    }
    s.firm(t.calmFirm).status = 2;
    reachStory(t.position);
    newsStep(click);
    EXPECT_EQ(headline(), t.headline);
}

// Member pointers to the three prices lines, read from the state after the step.
constexpr auto rise = &GameState::pricesRiseText;
constexpr auto fall = &GameState::pricesFallText;
constexpr auto steady = &GameState::pricesSteadyText;

// Each price change is the net one its firm line reports: position 3 is 5 − 1 = 4, "прыгают на 4
// руб.", and position 10 is −2 + 1 = −1, "теряют 1 руб.".
const std::vector<Told> everyStory{

    Told{1, blanks(60) + "Успешное завершение выборов", "", rise, 0, 3, 1, 1, 0},
    Told{2, blanks(61) + "Новое месторождение нефти",
         blanks(54) + "Акции Газовой к. прыгают на 5 руб.", rise, 4, 5, 4 + 1, 1, 4},
    Told{3, blanks(62) + "Алкогольный бум в стране",
         blanks(55) + "Акции Смирнова прыгают на 4 руб.", fall, 5, 5, 5 - 1, -1, 5},
    Told{4, blanks(58) + "Подписано соглашение с Китаем", "", rise, 0, 3, 1, 1, 0},
    Told{5, blanks(62) + "Индекс Доу-Джонса падает",
         blanks(55) + "Акции Агропрома растут на 3 руб.", rise, 3, 4, 2 + 1, 1, 3},
    Told{6, blanks(62) + "Индекс Доу-Джонса растёт",
         blanks(55) + "Акции Агропрома падают на 3 руб.", fall, 3, 2, -2 - 1, -1, 3},
    Told{7, blanks(59) + "(ЭППЛ) анонсирует новый Р.С.",
         blanks(56) + "Акции Телевидео падают на 4 руб.", steady, 6, 1, -4, 0, 6},
    Told{8, blanks(57) + "Забастовка в кремниевой долине",
         blanks(54) + "Акции Телевидео взлетают на 5 руб.", fall, 6, 5, 6 - 1, -1, 6},
    Told{9, blanks(63) + "Убийство посла в Нигерии",
         blanks(40) + "Акции Руссо-Балт лихорадит они падают на 2 руб.", steady, 1, 2, -2, 0, 1},
    Told{10, blanks(59) + "ОПЕК уменьшает цену на нефть",
         blanks(58) + "Акции Газовой к. теряют 1 руб.", rise, 4, 2, -2 + 1, 1, 4},
    Told{12, blanks(58) + "Финансовый бум на Уолл-Стрите", "", rise, 0, 3, 1, 1, 0},
    Told{13, blanks(58) + "Субсидия ЕЭС машиностроению",
         blanks(55) + "Путиловские акции растут на 3 руб.", steady, 2, 5, 3, 0, 2},
    Told{14, blanks(62) + "Блокада Балтийского моря", blanks(57) + "Акции Руссо-Балт теряют 3 руб.",
         steady, 1, 1, -3, 0, 1},
    Told{15, blanks(48) + "Забастовка в электронной промышленности",
         blanks(58) + "Акции Телевидео теряют 4 руб.", steady, 6, 1, -4, 0, 6},
    Told{16, blanks(60) + "Разработан новый процессор",
         blanks(56) + "Акции Телевидео растут на 1 руб.", steady, 6, 4, 1, 0, 6},
    Told{17, blanks(65) + "Трезвость норма жизни", blanks(58) + "Акции Смирноффа теряют 3 руб.",
         steady, 5, 1, -3, 0, 5},
    Told{18, blanks(55) + "Конец антиалкогольной компании",
         blanks(55) + "Акции Смирноффа растут на 2 руб.", steady, 5, 4, 2, 0, 5},
    Told{19, blanks(55) + "Заказы танковой промышленности",
         blanks(55) + "Акции Путилова взлетают на 3 руб.", steady, 2, 5, 3, 0, 2},
    Told{20, blanks(57) + "Заказ нового авианосца для ВМС",
         blanks(54) + "Акции Руссо-Балт прыгают на 4 руб.", steady, 1, 5, 4, 0, 1},
    Told{21, blanks(60) + "Повышение цен на автомобили", "", rise, 0, 3, 1, 1, 0},
    Told{22, blanks(53) + "Новая продовольственная программа",
         blanks(53) + "Акции Агропрома взлетают на 4 руб.", fall, 3, 5, 5 - 1, -1, 3},
    Told{23, blanks(51) + "Повышение благосостояния трудящихся", "", fall, 0, 3, -1, -1, 0}};

// A nonzero calmFirm marks a story about one firm; the rest are the general stories.
std::vector<Told> storiesWhere(bool aboutOneFirm) {
    std::vector<Told> found;
    std::copy_if(everyStory.begin(), everyStory.end(), std::back_inserter(found),
                 [aboutOneFirm](const Told& t) { return (t.calmFirm != 0) == aboutOneFirm; });
    return found;
}

// Names each case by its position, as in Position13, so a failure shows which story broke.
std::string positionName(const ::testing::TestParamInfo<Told>& info) {
    return "Position" + std::to_string(info.param.position);
}

INSTANTIATE_TEST_SUITE_P(EveryStory, StoryTest, ::testing::ValuesIn(everyStory), positionName);
INSTANTIATE_TEST_SUITE_P(EveryStoryAboutAFirm, UnsettledFirmTest,
                         ::testing::ValuesIn(storiesWhere(true)), positionName);
INSTANTIATE_TEST_SUITE_P(EveryGeneralStory, GeneralStoryTest,
                         ::testing::ValuesIn(storiesWhere(false)), positionName);

}  // namespace
}  // namespace vekselgrad
