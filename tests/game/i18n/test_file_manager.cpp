/*
 * Runs the harvest that collects label texts into languageconfig.txt beside the save file, and
 * checks which texts count as numbers. The fixture tests start the manager with the harvest
 * setting on or off, open a page of mixed labels, call the harvester and then look at the file on
 * disk. What has been harvested is remembered in addht, so the order of calls within a test
 * matters.
 */
#include "i18n_fixture.hpp"
#include "support/temp_folder.hpp"

#include <fstream>
#include <sstream>

namespace jc::test {
namespace {

// The harvest on a real save file's folder.
class FileManagerTest : public I18nFixture {
protected:
    // The harvest file lies in the store's folder, so a store on disk has to be in place before a
    // test loads a scene.
    void SetUp() override {
        engine.setStore(Store::open(folder / "save.txt", [](const std::string&) {}));
    }
    // folder is destroyed before the base fixture's engine, so the engine lets go of the store in
    // it first.
    void TearDown() override { engine.setStore(Store::inMemory()); }

    void openPage() {
        open([](Scene& s) {
            GameObject& canvas = s.create("Canvas");
            canvas.addComponent<FileManager>();
            // Only "Level 1" and "PAUSE" may reach the file: "12", "-3.5", "." and the empty text
            // all pass IsNumeric.
            for (const char* text : {"12", "-3.5", ".", "", "Level 1", "PAUSE"}) labelUnder(canvas, text, text);
            GameObject& hidden = canvas.createChild("Hidden");
            hidden.setActive(false);
            // Repeats a text from the visible labels, which must still give a single row.
            labelUnder(hidden, "Again", "Level 1");
            // Shows that labels under an inactive parent are harvested, and that quotes go into
            // the row unescaped.
            labelUnder(hidden, "Quote", "Santa's \"big\" day");
        });
    }
    FileManager& harvester() { return driver.component<FileManager>("Canvas"); }
    std::string harvest() {
        std::ifstream in(folder / "languageconfig.txt");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    TempFolder folder;
};

TEST_F(FileManagerTest, HarvestWritesEachNewTextOnceAsATableRow) {
    start(true, [](LanguageManager& m) { m.printTextArrr = true; });
    openPage();
    EXPECT_EQ(FileManager::harvestFile(), folder / "languageconfig.txt");
    harvester().partText(driver.object("Canvas"));
    // The second pass finds each text already recorded and adds no row.
    harvester().partText(driver.object("Canvas"));
    EXPECT_EQ(harvest(),
              "{\"1.0\",\"\",\"Level 1\"},\n{\"1.0\",\"\",\"PAUSE\"},\n{\"1.0\",\"\",\"Santa's \"big\" day\"},\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "languageconfig.txt.tmp"));
    harvester().addRootText(driver.object("Canvas"));
    EXPECT_FALSE(std::filesystem::exists(folder / "languageconfig.txt"));
}

TEST_F(FileManagerTest, WithTheSettingOffNothingIsWrittenThatRun) {
    start(true);
    openPage();
    harvester().partText(driver.object("Canvas"));
    EXPECT_FALSE(std::filesystem::exists(folder / "languageconfig.txt"));
    // The text is recorded even though nothing was written, which is why switching the setting on
    // afterwards has no effect on it.
    EXPECT_TRUE(FileManager::addht->contains("Level 1"));
    manager().printTextArrr = true;
    harvester().partText(driver.object("Canvas"));  // already recorded: never written this run
    EXPECT_FALSE(std::filesystem::exists(folder / "languageconfig.txt"));
}

TEST_F(FileManagerTest, ALinkInTheHarvestFilesPlaceIsNotWrittenThrough) {
    std::ofstream(folder / "elsewhere.txt") << "keep\n";
    std::filesystem::create_symlink(folder / "elsewhere.txt", folder / "languageconfig.txt");
    start(true, [](LanguageManager& m) { m.printTextArrr = true; });
    openPage();
    harvester().partText(driver.object("Canvas"));
    std::ifstream in(folder / "elsewhere.txt");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "keep");
    // The file still ends after its first line, so no row was appended through the link.
    EXPECT_FALSE(std::getline(in, line));
    EXPECT_TRUE(engine.log().contains("the harvest was not written"));
}

TEST(FileManagerNumbers, NumericTextsFollowTheSignDigitsPointDigitsPattern) {
    // Each part of the pattern is optional, so a lone sign, a lone point and even the empty text
    // count as numeric.
    for (const char* yes : {"", "+", "-", ".", "12", "-3.5", "+.5", "7.", "0012"})
        EXPECT_TRUE(FileManager::IsNumeric(yes)) << yes;
    for (const char* no : {"Level 1", "1.2.3", "1e5", " 1", "--1", "1-", "x"})
        EXPECT_FALSE(FileManager::IsNumeric(no)) << no;
}

}  // namespace
}  // namespace jc::test
