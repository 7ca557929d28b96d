/*
 * Keeps the ids of fixed texts in one macro list and turns that list into named int constants.
 * SG_TEXT_IDS takes the name of a four-parameter macro and applies it to each row, so a user of
 * the list defines a macro that picks out the columns it needs. The namespace at the end is one
 * such user. Every row but the last ends in a backslash, so a row appended at the end needs one
 * added to the row before it. Notes inside the list must be block comments, because a line comment
 * would run on through the backslash and swallow the rows below.
 */
#pragma once
// The texts that code asks for by a fixed id (rows of the MultiLanguage table),
// in one list: X(name, first id, count, parameters) stands for `count` ids from
// the first one, each formatted with `parameters` arguments ("{0}", "{1}").
// `rowpak schema` prints the list; the content generator writes exactly these
// texts and `rowpak check` finds each of them in the tables.
#define SG_TEXT_IDS(X)                                                                     \
    X(GarageDays, 100328, 1, 1)             /* the statistics panel */                     \
    X(PartsCollected, 100329, 1, 0)                                                        \
    X(ModelsUnlocked, 100330, 1, 1)                                                        \
    X(SpecialModelsUnlocked, 100331, 1, 1)                                                 \
    X(CarsRepaired, 100332, 1, 1)                                                          \
    X(CarsRepairedPerfectly, 100333, 1, 1)                                                 \
    X(CarsSold, 100334, 1, 2)                                                              \
    X(TalentReset, 100335, 1, 1)                                                           \
    X(Notice, 102211, 1, 0)                                                                \
    X(PriceCap, 210301, 1, 1)                                                              \
    X(CarParts, 220206, 1, 0)                                                              \
    X(Reward, 220207, 1, 0)                                                                \
    X(HistoryCarSold, 240018, 1, 0)                                                        \
    X(HistoryCarBought, 240019, 1, 0)                                                      \
    X(HistorySalaries, 240020, 1, 0)                                                       \
    X(OfflineCapped, 240027, 1, 1)                                                         \
    X(OfflineAway, 240028, 1, 1)                                                           \
    X(Buy, 240031, 1, 0)                                                                   \
    X(Upgrade, 240032, 1, 0)                                                               \
    X(FeePerSale, 240055, 1, 0)                                                            \
    X(BuyInDiscount, 240061, 1, 0)                                                         \
    X(LoadingTips, 250101, 11, 0)                                                          \
    X(NewCarModel, 260001, 1, 1)                                                           \
    X(DayUnit, 260002, 1, 0)                                                               \
    X(HourUnit, 260003, 1, 0)                                                              \
    X(MinuteUnit, 260004, 1, 0)                                                            \
    X(SecondUnit, 260005, 1, 0)                                                            \
    X(OnlineMinutes, 260007, 1, 0)                                                         \
    X(TalentPoints, 260009, 1, 0)                                                          \
    X(QualityNames, 260020, 6, 0)           /* part qualities 1 to 6 */                    \
    X(LevelPrefix, 260037, 1, 0)                                                           \
    X(SpecialModelsAllUnlocked, 260040, 1, 0)                                              \
    X(TierModelsAllUnlocked, 260041, 1, 0)                                                 \
    X(NotEnoughCoins, 260044, 1, 0)                                                        \
    X(NotEnoughExperience, 260049, 1, 0)                                                   \
    X(AllModelsUnlocked, 260050, 1, 0)                                                     \
    X(SentenceEnd, 270705, 1, 0)            /* a statistics row with nothing more to say */ \
    X(PerfectRepair, 400301, 1, 0)                                                         \
    X(WindowHelp, 270201, 4, 0)             /* the desktop window's overlays: help lines */ \
    X(WindowFrameTime, 270205, 1, 1)                                                       \
    X(WindowUiScale, 270206, 1, 1)                                                         \
    X(WindowLoading, 270207, 1, 1)                                                         \
    X(WindowPaused, 270208, 1, 0)                                                          \
    X(OfflineDuration, 10030201, 1, 3)                                                     \
    X(HourMinuteSecond, 10170203, 1, 3)                                                    \
    X(MinuteSecond, 10220020, 1, 2)                                                        \
    X(GarageDay, 272201, 1, 1)              /* the statistics rows for a count of one */   \
    X(ModelUnlocked, 272202, 1, 1)                                                         \
    X(CarRepaired, 272203, 1, 1)                                                           \
    X(CarSoldToCustomers, 272204, 1, 2)                                                    \
    X(CarsSoldToCustomer, 272205, 1, 2)                                                    \
    X(CarSoldToCustomer, 272206, 1, 2)                                                     \
    X(TalentResetOne, 272301, 1, 1)         /* the talent reset for one point */

namespace TextIds {
// Uses a row's name and first id and drops the other two columns, so X(Buy, 240031, 1, 0) becomes
// a constant Buy equal to 240031. A row with a count above 1 still yields a single constant, and
// its further ids are reached by adding 0 to count - 1: LoadingTips with count 11 covers 250101 to
// 250111. Nothing here checks such an offset. Ranges can touch: WindowHelp covers 270201 to 270204
// and WindowFrameTime takes 270205, so raising the help count to 5 would make the two overlap.
#define SG_TEXT_ID_(name, id, count, parameters) inline constexpr int name = id;
// No semicolon follows because each generated definition brings its own. The names share one
// scope, so a repeated name fails to compile, while repeated or overlapping ids compile without
// notice. Being constexpr, the constants can serve as case labels, and inline gives them one
// definition across all files that include the header. The helper macro is undefined right after
// use to keep its name out of those files; SG_TEXT_IDS stays defined for other uses of the list.
SG_TEXT_IDS(SG_TEXT_ID_)
#undef SG_TEXT_ID_
}  // namespace TextIds
