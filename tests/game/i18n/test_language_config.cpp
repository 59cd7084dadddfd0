/*
 * Pins the contents of the translation table: its size, the version, Chinese and English columns
 * of each row, and chosen rows by index. Row positions matter because the language manager takes
 * the first row that matches, so moving or inserting a row can change what a label shows.
 */
#include "game/i18n/language_config.hpp"

#include <gtest/gtest.h>

#include <string>

namespace jc::test {
namespace {

const auto& table = LanguageConfig::languageArray;

TEST(LanguageConfig, EveryRowIsVersionChineseEnglish) {
    // An assertion, not an expectation: the fixed indexes used below go up to 154, the last of 155
    // rows.
    ASSERT_EQ(table.size(), 155u);
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i][0], "1.0") << "row " << i;
        EXPECT_FALSE(table[i][1].empty()) << "row " << i;
        EXPECT_FALSE(table[i][2].empty()) << "row " << i;
    }
    EXPECT_EQ(table[0][2], "Leaf camouflage");
    EXPECT_EQ(table[154][2], "Sun Glasses");
}

struct Row {
    int row;
    const char* chinese;
    const char* english;
};

TEST(LanguageConfig, TheTellingRowsHoldBothTexts) {
    // Many of these share one text and differ in the other, so their order decides a lookup. Going
    // to English, 简单 gives "Easy Room" from row 7, not row 8; going to Chinese, "Pistol" gives 手枪
    // from row 17, not row 39.
    const Row rows[] = {
        {1, "玩家", "Player"},
        {2, "会员", "VIP"},
        {7, "简单", "Easy Room"},
        {8, "简单", "Easy Room 2"},
        {9, "中等", "Medium Room"},
        {10, "困难", "Hard Room"},
        {11, "超级困难", "Super Hard Room"},
        {12, "疯狂的", "Insane"},
        {13, "城市", "City"},
        {14, "战场", "War"},
        {15, "100金币", "100 Gold Coins"},
        {16, "2倍", "2x"},
        {17, "手枪", "Pistol"},
        {39, "皮斯特尔", "Pistol"},
        {25, "暂停", "PAUSE"},
        {26, "灵敏", "Sensibility"},
        {27, "击败", "KILLED"},
        {28, "升级", "LEVEL UP"},
        {29, "BG", "加载"},
        {45, "伤害", "Busines Man"},
        {4, "女战士", "Soldier Woman"},
        {44, "女战士", "Soldier Woman"},
        {53, "女战士", "War Woman"},
        {6, "时尚女孩", "Top Girl"},
        {49, "顶尖女孩", "Top Girl"},
        {67, "彩虹猎枪", "Rainbolt Shotgun"},
        {88, "彩虹猎枪", "Rainbow Shottgun"},
        {135, "帽子", "Work Hat"},
        {149, "帽子", "Hat"},
        {108, "无", "None"},
        {117, "无", "None"},
        {139, "无", "None"},
        {152, "无", "None"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(table[r.row][1], r.chinese) << "row " << r.row;
        EXPECT_EQ(table[r.row][2], r.english) << "row " << r.row;
    }
}

// Rows whose English repeats further down, with the same Chinese each time.
TEST(LanguageConfig, RepeatedEnglishTextsKeepTheirChinese) {
    // For these pairs it makes no difference which row a lookup from English meets first: rows 4
    // and 44 both turn "Soldier Woman" into 女战士.
    const std::pair<int, int> repeats[] = {{0, 47}, {3, 52}, {4, 44}, {5, 43}, {51, 55}, {91, 132}, {145, 153}};
    for (auto [first, again] : repeats) {
        EXPECT_EQ(table[first][2], table[again][2]) << first << " and " << again;
        EXPECT_EQ(table[first][1], table[again][1]) << first << " and " << again;
    }
    int nones = 0;
    for (const auto& row : table) nones += row[2] == "None" ? 1 : 0;
    // Rows 108, 117, 139 and 152 are checked above; the count shows there is no fifth.
    EXPECT_EQ(nones, 4);
}

}  // namespace
}  // namespace jc::test
