/*
 * Holds the English and Chinese wording side by side and offers two ways from one to the other.
 * Code that writes a text itself calls shown, which looks the text up and picks a side by the
 * display language of that moment. A label written in English goes through addTranslation instead,
 * which works out its Chinese once and leaves it on the label's object in an ItemTransalte. Both
 * rely on find for whole texts, while fill lets addTranslation recognise a listed pattern that
 * already has its value in it.
 */
#include "game/i18n/game_texts.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/i18n/display_region.hpp"
#include "game/i18n/item_transalte.hpp"
#include "game/i18n/language_config.hpp"
#include "game/i18n/language_manager.hpp"

#include <array>
#include <optional>

namespace jc {

namespace {

// clang-format off
constexpr std::array kTexts{
    // the title and the start-up screen
    GameText{"Jingle Cart", "圣诞铃铛车"},
    GameText{"Deliver the gifts before the clock runs out", "在时间用完之前把礼物送到"},
    GameText{"Loading...", "加载中…"},
    GameText{"Loading…", "加载中…"},
    // the level: driving controls, map, call, pause, complete and failed panels
    GameText{"GO", "前进"},
    GameText{"BRAKE", "刹车"},
    GameText{"MAP", "地图"},
    GameText{"SOUND", "声音"},
    GameText{"MUTED", "静音"},
    GameText{"TOWN MAP", "小镇地图"},
    GameText{"Incoming call", "来电"},
    GameText{"ANSWER", "接听"},
    GameText{"REJECT", "拒绝"},
    GameText{"Paused", "已暂停"},
    GameText{"RESUME", "继续"},
    GameText{"RESTART", "重新开始"},
    GameText{"MAIN MENU", "主菜单"},
    GameText{"SKIP LEVEL (VIDEO)", "跳过关卡（视频）"},
    GameText{"PRIVACY", "隐私政策"},
    GameText{"MORE GAMES", "更多游戏"},
    GameText{"Gift delivered!", "礼物送到了！"},
    GameText{"Level reward", "关卡奖励"},
    GameText{"Level bonus", "关卡加成"},
    GameText{"Time left", "剩余时间"},
    GameText{"Your time", "本次用时"},
    GameText{"Best time", "最佳时间"},
    GameText{"NEW BEST!", "新纪录！"},
    // the ghost of the best run: how far ahead (-) or behind (+) it the driver is
    GameText{"{} s", "{} 秒"},
    GameText{"Total", "合计"},
    GameText{"NEXT", "下一关"},
    GameText{"+100 REWARD", "+100 奖励"},
    GameText{"100 COINS (VIDEO)", "100金币（视频）"},
    GameText{"MENU", "菜单"},
    GameText{"REPLAY", "再玩一次"},
    GameText{"Time is up!", "时间到！"},
    GameText{"TRY AGAIN", "再试一次"},
    GameText{"The level data could not be read", "无法读取关卡数据"},
    GameText{"ROUTE TO THE HOUSE", "去往房子的路线"},
    // the first level's hints
    GameText{"Wait for the phone to ring", "等待电话铃响"},
    GameText{"Press ANSWER to take the call", "按“接听”接电话"},
    GameText{"Follow the arrows and the arches", "跟着箭头和拱门走"},
    // the caller line: a child's name and what the phone says
    GameText{" is calling you", " 正在打电话给你"},
    GameText{"Xiaoming", "小明"},
    GameText{"Xiaohong", "小红"},
    GameText{"Lele", "乐乐"},
    GameText{"Doudou", "豆豆"},
    GameText{"Sweetie", "甜甜"},
    GameText{"Tiantian", "天天"},
    GameText{"Beibei", "贝贝"},
    GameText{"Huanhuan", "欢欢"},
    // the stand-in menu and Santa's walking round
    GameText{"DELIVERY", "送礼"},
    GameText{"PARKING", "停车"},
    GameText{"SANTA'S WALK", "圣诞老人散步"},
    GameText{"Walk Santa to the glowing ring", "带圣诞老人走进发光的圆圈"},
    GameText{"WELL PLAYED!", "干得好！"},
    // the menu: its pages, the garage, modes and levels, the spin, the daily wheel, the dialogs
    GameText{"PLAY", "开始游戏"},
    GameText{"DAILY REWARD", "每日奖励"},
    GameText{"LUCKY SPIN", "幸运转盘"},
    GameText{"WALK THE TOWN", "小镇漫步"},
    GameText{"SHOP", "商店"},
    GameText{"+1000 VIDEO", "+1000（视频）"},
    GameText{"SHARE +50", "分享 +50"},
    GameText{"RATE US", "给我们评分"},
    GameText{"EXIT", "退出游戏"},
    GameText{"BACK", "返回"},
    GameText{"GARAGE", "车库"},
    GameText{"GET COINS", "获取金币"},
    GameText{"Acceleration", "加速"},
    GameText{"Speed", "速度"},
    GameText{"Handling", "操控"},
    GameText{"SELECT", "选择"},
    GameText{"BUY  {}", "购买  {}"},
    GameText{"Buy faster carts with the coins you earn delivering gifts.", "用送礼赚来的金币购买更快的车。"},
    GameText{"Not enough coins for this cart!", "金币不足，买不了这辆车！"},
    GameText{"BUY THIS CART?", "购买这辆车？"},
    GameText{"Buy this cart for {} coins?", "花费 {} 金币购买这辆车？"},
    GameText{"CHOOSE A MODE", "选择模式"},
    GameText{"Answer the call, deliver the gift", "接听电话，送出礼物"},
    GameText{"Walk to the cart, park at the house", "走到车旁，停到房前"},
    GameText{"UNLOCK {}", "解锁 {}"},
    GameText{"DELIVERY LEVELS", "送礼关卡"},
    GameText{"PARKING LEVELS", "停车关卡"},
    GameText{"NEXT LEVEL", "下一个关卡"},
    GameText{"SPIN", "转动"},
    GameText{"One free spin each time you play", "每次进入游戏可免费转一次"},
    GameText{"Spin the wheel for today's gift!", "转动转盘，领取今天的礼物！"},
    GameText{"{} : DAY REWARD", "第 {} 天奖励"},
    GameText{"Next spin in", "距离下次转动"},
    GameText{"WATCH A VIDEO  +1000", "观看视频  +1000"},
    GameText{"SHARE THE GAME  +50", "分享游戏  +50"},
    GameText{"UNLOCK PARKING MODE", "解锁停车模式"},
    GameText{"Open the twenty parking levels for {} coins?", "花费 {} 金币开启二十个停车关卡？"},
    GameText{"Not enough coins!", "金币不足！"},
    GameText{"YES", "确定"},
    GameText{"NO", "取消"},
    GameText{"DO YOU LIKE JINGLE CART?", "你喜欢圣诞铃铛车吗？"},
    GameText{"RATE", "去评分"},
    GameText{"Thank you! Please give us five stars.", "谢谢！请给我们五颗星。"},
    GameText{"Thank you! We will keep making it better.", "谢谢！我们会继续把它做得更好。"},
    GameText{"LEAVE THE GAME?", "要离开游戏吗？"},
    GameText{"COINS CLAIMED!", "金币已领取！"},
    GameText{"GAME CENTRE", "游戏中心"},
    GameText{"Enter the game centre for a reward once a day", "进入游戏中心，每天可领取一次奖励"},
    GameText{"ENTER", "进入"},
    // shown in domestic builds only: the healthy-gaming advice and the age rating
    GameText{"Healthy gaming advice", "健康游戏忠告"},
    GameText{"Say no to bad games and pirated copies. Look after yourself and beware of scams. A little "
             "play is good for the mind, too much harms the body. Plan your time and enjoy a healthy life.",
             "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。"},
    GameText{"Age rating 8+", "适龄提示 8+"},
    // the classic flow
    GameText{"Jingle Cart Classic", "圣诞铃铛车经典版"},
    GameText{"A child is calling Santa!", "有个孩子在给圣诞老人打电话！"},
    GameText{"Choose a delivery", "选择一次送礼"},
    GameText{"Delivery", "送礼任务"},
    GameText{"Delivered!", "送到了！"},
    GameText{"CART SHOP", "车辆商店"},
    GameText{"SOLD IN THE GARAGE", "车库有售"},
    GameText{"BUY", "购买"},
    GameText{"BUY {}", "购买 {}"},
    GameText{"FREE", "免费"},
    GameText{"OPEN", "打开"},
    GameText{"CLOSE", "关闭"},
    GameText{"WATCH", "观看"},
    GameText{"NO THANKS", "不用了"},
    GameText{"SOUND ON", "声音：开"},
    GameText{"SOUND OFF", "声音：关"},
    GameText{"SKIP: 100 COINS", "跳过：100金币"},
    GameText{"VIDEO: +100", "视频：+100"},
    GameText{"Watch a video and get 100 coins.", "观看视频即可获得100金币。"},
    GameText{"Free coins", "免费金币"},
    GameText{"FREE COINS", "领取免费金币"},
    GameText{"Not enough coins", "金币不够"},
    GameText{"More sleigh games", "更多雪橇游戏"},
    GameText{"Leave the North Pole?", "要离开北极吗？"},
    GameText{"Enjoying the ride?", "玩得开心吗？"},
    GameText{"Classic Sleigh", "经典雪橇"},
    GameText{"Snow Runner", "雪地飞驰"},
    GameText{"Gift Hauler", "礼物运输车"},
    GameText{"Northern Star", "北极星"},
    GameText{"Vixen Deer Cart", "雌狐鹿车"},
    GameText{"Spencer Deer Cart", "斯宾塞鹿车"},
    GameText{"Santa's own sleigh, always yours.", "圣诞老人自己的雪橇，永远属于你。"},
    GameText{"A sleigh for the long nights.", "适合漫漫长夜的雪橇。"},
    // the bridge's developer panel
    GameText{"Interstitial", "插屏广告"},
    GameText{"Rewarded video", "激励视频"},
    GameText{"Banner", "横幅广告"},
    GameText{"Native", "原生广告"},
    GameText{"Hide native", "隐藏原生广告"},
    GameText{"Age notice", "适龄提示"},
    GameText{"More games", "更多游戏"},
    GameText{"Privacy policy", "隐私政策"},
    GameText{"Game centre", "游戏中心"},
    GameText{"Exit", "退出"},
    // the level's speedometer; Santa's walking round: the next stop and the way to its ring
    GameText{"{} km/h", "{} 公里/小时"},
    GameText{"Stop {} of 10", "第 {} 站，共 10 站"},
    GameText{"Next ring ahead, {} m", "下一个光圈在前方，{} 米"},
    GameText{"Next ring to the left, {} m", "下一个光圈在左边，{} 米"},
    GameText{"Next ring to the right, {} m", "下一个光圈在右边，{} 米"},
    GameText{"Next ring behind you, {} m", "下一个光圈在身后，{} 米"},
    // the settings page: its rows, values, driving actions, key names and notes
    GameText{"SETTINGS", "设置"},
    GameText{"MUSIC", "音乐"},
    GameText{"EFFECTS", "音效"},
    GameText{"STEERING", "转向灵敏度"},
    GameText{"LEFT-HANDED", "左手布局"},
    GameText{"AUTO-ACCELERATE", "自动加速"},
    GameText{"CAMERA", "镜头"},
    GameText{"INTERFACE SIZE", "界面大小"},
    GameText{"GHOSTS", "幽灵车"},
    GameText{"SHADOWS AND SNOW", "阴影和雪花"},
    GameText{"ON", "开"},
    GameText{"OFF", "关"},
    GameText{"NEAR", "近"},
    GameText{"DEFAULT", "默认"},
    GameText{"FAR", "远"},
    GameText{"SMALL", "小"},
    GameText{"NORMAL", "正常"},
    GameText{"LARGE", "大"},
    GameText{"AUTOMATIC", "自动"},
    GameText{"HIGH", "高"},
    GameText{"LOW", "低"},
    GameText{"DRIVE", "前进"},
    GameText{"STEER LEFT", "左转"},
    GameText{"STEER RIGHT", "右转"},
    GameText{"PAUSE", "暂停"},
    GameText{"RESET KEYS", "恢复默认按键"},
    GameText{"PRESS A KEY", "请按一个键"},
    GameText{"Press the key for {}. Esc cancels.", "请按下“{}”的新按键，按 Esc 取消。"},
    GameText{"is already used for {}", "已用于“{}”"},
    GameText{"{} set", "“{}”已设置"},
    GameText{"Keys back to their defaults", "按键已恢复默认"},
    GameText{"No gamepad plugged in", "未连接手柄"},
    GameText{"Gamepad: {}", "手柄：{}"},
    GameText{"UP", "上"},
    GameText{"DOWN", "下"},
    GameText{"LEFT", "左"},
    GameText{"RIGHT", "右"},
    GameText{"SPACE", "空格"},
    GameText{"ESC", "Esc 键"},
    GameText{"BACKSPACE", "退格"},
    GameText{"TAB", "Tab 键"},
    GameText{"CAPS LOCK", "大写锁定"},
    GameText{"INSERT", "插入"},
    GameText{"HOME", "Home 键"},
    GameText{"PAGE UP", "上翻页"},
    GameText{"DELETE", "删除"},
    GameText{"END", "End 键"},
    GameText{"PAGE DOWN", "下翻页"},
    GameText{"KEYPAD ENTER", "小键盘回车"},
    GameText{"KEYPAD {}", "小键盘 {}"},
    GameText{"KEY {}", "按键 {}"},
    GameText{"LEFT CTRL", "左 Ctrl"},
    GameText{"LEFT SHIFT", "左 Shift"},
    GameText{"LEFT ALT", "左 Alt"},
    GameText{"RIGHT CTRL", "右 Ctrl"},
    GameText{"RIGHT SHIFT", "右 Shift"},
    GameText{"RIGHT ALT", "右 Alt"},
    // the host's ad screens and notices
    GameText{"Advertisement  ·  banner", "广告  ·  横幅"},
    GameText{"Ad", "广告"},
    GameText{"Game centre\nSigned in", "游戏中心\n已登录"},
    GameText{"Advertisement\nJingle all the way!", "广告\n铃儿响叮当，一路送礼忙！"},
    GameText{"Reward earned", "已获得奖励"},
    GameText{"Rewarded video  ·  {} s", "激励视频  ·  {} 秒"},
    GameText{"OK", "确定"},
    GameText{"Quit the game?", "退出游戏？"},
    GameText{"Yes", "是"},
    GameText{"No", "否"},
    GameText{"Congratulations, you got a reward", "恭喜获得奖励"},
    GameText{"Copied to the clipboard: paste it anywhere to share", "已复制到剪贴板：粘贴到任意位置即可分享"},
};
// clang-format on

}  // namespace

// The table is a namespace-scope constant, so this span, the pointers from find and the views
// inside the entries stay valid for the whole run.
std::span<const GameText> GameTexts::all() { return kTexts; }

// Scans from the top and compares exactly, capitals and spaces included: "Free coins" and "FREE
// COINS" are two entries with different Chinese.
const GameText* GameTexts::find(std::string_view text) {
    // The first match wins, which matters where entries share their Chinese: "确定" stands beside
    // both "YES" and "OK", and looking it up gives the "YES" entry, the earlier one.
    for (const GameText& t : kTexts)
        if (t.english == text || t.chinese == text) return &t;
    return nullptr;
}

// Matches the fixed parts around the "{}" and carries what lies between them into the other
// pattern. With "{} : DAY REWARD" and the text "3 : DAY REWARD", `before` is empty, `after` is " :
// DAY REWARD" and the value is "3", so "第 {} 天奖励" becomes "第 3 天奖励".
std::optional<std::string> GameTexts::fill(std::string_view pattern, std::string_view text, std::string_view into) {
    const size_t at = pattern.find("{}");
    // An entry without a placeholder never fits, which lets addTranslation offer the whole table
    // here without picking out the patterns first.
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view before = pattern.substr(0, at), after = pattern.substr(at + 2);
    // The length test makes the value at least one byte long and keeps the two fixed parts from
    // overlapping in the text, which would make the subtraction below wrap around. "UNLOCK " has 7
    // bytes, no more than the fixed part of "UNLOCK {}", and is refused; "UNLOCK 500" has 10 and
    // yields "500".
    if (text.size() <= before.size() + after.size() || !text.starts_with(before) || !text.ends_with(after))
        return std::nullopt;
    const std::string_view value = text.substr(before.size(), text.size() - before.size() - after.size());
    std::string out(into);
    // `into` must hold a "{}" of its own: otherwise find gives npos and replace throws
    // std::out_of_range. A new pattern in the table therefore needs the placeholder in its Chinese
    // as well as in its English.
    out.replace(out.find("{}"), 2, value);
    return out;
}

// Works in both directions, since find accepts either language: "选择" comes back as "SELECT" in
// English display. For a listed text the result may point into the table, but for an unlisted one
// it is the caller's own characters, so the string behind them must outlive the result.
std::string_view GameTexts::shown(std::string_view text) {
    const GameText* t = find(text);
    // Without the bridge there is no display language yet: the text stays as written.
    if (!t || !DisplayRegion::domestic()) return text;
    // The test above asks only whether a bridge is alive, not what its flag says, so a false flag
    // gets here too. The choice itself is LanguageManager's, and any type but kChinese gives
    // English.
    return LanguageManager::getLanguageType() == LanguageConfig::kChinese ? t->chinese : t->english;
}

// Translates the pattern first and fills it afterwards, so the value lands where each language
// wants it: "Stop {} of 10" with "3" gives "Stop 3 of 10" or "第 3 站，共 10 站". The other order would
// find nothing, as the table lists the pattern and not the filled text. The value goes in as
// given; a caller that wants it translated has to do that beforehand.
std::string GameTexts::shown(std::string_view pattern, std::string_view value) {
    std::string s(shown(pattern));
    // Only the first "{}" is replaced, and a pattern without one comes back without the value.
    if (const size_t at = s.find("{}"); at != std::string::npos) s.replace(at, 2, value);
    return s;
}

// Leaves the label's own text as it is and at most adds a component to its object.
void addTranslation(Text& label) {
    // A whole text first, so that "UNLOCK PARKING MODE" is not read as "UNLOCK {}".
    std::optional<std::string> chinese;
    // find matches Chinese too, so the English side is compared again: a label already written in
    // Chinese must not count as one to translate.
    if (const GameText* t = GameTexts::find(label.text); t && t->english == label.text)
        chinese = std::string(t->chinese);
    // Table order decides between patterns that both fit. "BUY  1500", with two spaces, fits "BUY
    // {}" as well as "BUY {}"; the two-space pattern is listed earlier, so the value is "1500"
    // without a leading space.
    for (const GameText& t : GameTexts::all()) {
        // Checked before fill runs, so a whole-text match skips the patterns and a match already
        // found is not overwritten by the next entry's empty result.
        if (chinese) break;
        chinese = GameTexts::fill(t.english, label.text, t.chinese);
    }
    if (chinese) label.gameObject().addComponent<ItemTransalte>().transstr = std::move(*chinese);
}

}  // namespace jc
