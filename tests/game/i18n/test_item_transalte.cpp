/*
 * Checks that an ItemTransalte replaces the text, font or sprite of its own object when the
 * build's language differs from the one the scene was written in. start() settles both sides: its
 * flag picks the build, and isChinese on the manager marks a scene written in Chinese. The page is
 * opened after that, and items on active objects have done their work by the time open() returns.
 * An item under an inactive parent waits until that parent is shown.
 */
#include "i18n_fixture.hpp"

namespace jc::test {
namespace {

class ItemTransalteTest : public I18nFixture {
protected:
    // A title label with its own translation, a picture with a replacement sprite, and a
    // hidden notice whose translation waits for its first showing.
    void openPage() {
        open([](Scene& s) {
            GameObject& canvas = s.create("Canvas");
            Text& title = labelUnder(canvas, "Title", "Jingle Cart");
            // Differs from the manager's "cjk", so a test can tell whether the font was replaced.
            title.font = "serif";
            title.gameObject().addComponent<ItemTransalte>().transstr = "圣诞铃铛车";
            GameObject& logo = canvas.createChild("Logo");
            logo.addComponent<Image>().sprite = "UI/logo";
            // No sprite is registered with the engine here, so the replacement can come only from
            // the item's own field.
            Sprite chinese;
            chinese.path = "chinese/UI 2.0/logo";
            logo.addComponent<ItemTransalte>().trancsprite = chinese;
            GameObject& plain = canvas.createChild("Plain");
            plain.addComponent<Image>().sprite = "UI/plain";
            plain.addComponent<ItemTransalte>();
            GameObject& notice = canvas.createChild("Notice");
            // Set inactive before the label is added, so the item does not run while the page
            // opens.
            notice.setActive(false);
            Text& t = labelUnder(notice, "Text", "Time is up!");
            t.gameObject().addComponent<ItemTransalte>().transstr = "时间到！";
        });
    }
};

TEST_F(ItemTransalteTest, DomesticBuildsShowTheItemsOwnTextFontAndSprite) {
    start(true);
    openPage();
    EXPECT_EQ(label("Canvas/Title").text, "圣诞铃铛车");
    EXPECT_EQ(label("Canvas/Title").font, "cjk");
    EXPECT_EQ(driver.component<Image>("Canvas/Logo").sprite, "chinese/UI 2.0/logo");
    EXPECT_EQ(driver.component<Image>("Canvas/Plain").sprite, "UI/plain");  // no replacement sprite
    EXPECT_EQ(label("Canvas/Notice/Text").text, "Time is up!");
    // Shown in the middle of a frame: translated before anything draws it.
    driver.object("Canvas/Notice").setActive(true);
    EXPECT_EQ(label("Canvas/Notice/Text").text, "时间到！");
}

TEST_F(ItemTransalteTest, OverseasBuildsChangeNothing) {
    start(false);
    openPage();
    EXPECT_EQ(label("Canvas/Title").text, "Jingle Cart");
    EXPECT_EQ(label("Canvas/Title").font, "serif");
    EXPECT_EQ(driver.component<Image>("Canvas/Logo").sprite, "UI/logo");
}

TEST_F(ItemTransalteTest, AChineseSceneShownInEnglishUsesTheItemsText) {
    start(false, [](LanguageManager& m) { m.isChinese = true; });
    open([](Scene& s) {
        Text& t = labelUnder(s.create("Canvas"), "Title", "圣诞铃铛车");
        // transstr holds the text to show, not a Chinese text as such: in a scene written in
        // Chinese it is the English one.
        t.gameObject().addComponent<ItemTransalte>().transstr = "Jingle Cart";
    });
    EXPECT_EQ(label("Canvas/Title").text, "Jingle Cart");
}

TEST_F(ItemTransalteTest, AManagerWithoutAFontKeepsTheLabelsFont) {
    // start() sets the font to "cjk" before it calls this setup, so the cleared value is the one
    // the manager keeps.
    start(true, [](LanguageManager& m) { m.font.clear(); });
    openPage();
    EXPECT_EQ(label("Canvas/Title").text, "圣诞铃铛车");
    EXPECT_EQ(label("Canvas/Title").font, "serif");
}

}  // namespace
}  // namespace jc::test
