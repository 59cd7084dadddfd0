#include "game/i18n/game_texts.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/bridge/ad_manager.hpp"
#include "game/i18n/item_transalte.hpp"
#include "game/i18n/language_config.hpp"
#include "game/i18n/language_manager.hpp"

#include <array>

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
    GameText{"Time bonus", "时间奖励"},
    GameText{"Total", "合计"},
    GameText{"NEXT", "下一关"},
    GameText{"+100 REWARD", "+100 奖励"},
    GameText{"100 COINS (VIDEO)", "100金币（视频）"},
    GameText{"MENU", "菜单"},
    GameText{"REPLAY", "再玩一次"},
    GameText{"Time is up!", "时间到！"},
    GameText{"TRY AGAIN", "再试一次"},
    GameText{"The level data could not be read", "无法读取关卡数据"},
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

std::span<const GameText> GameTexts::all() { return kTexts; }

const GameText* GameTexts::find(std::string_view text) {
    for (const GameText& t : kTexts)
        if (t.english == text || t.chinese == text) return &t;
    return nullptr;
}

std::string_view GameTexts::shown(std::string_view text) {
    const GameText* t = find(text);
    // Without the bridge there is no display language yet: the text stays as written.
    if (!t || !ADManager::_instance) return text;
    return LanguageManager::getLanguageType() == LanguageConfig::kChinese ? t->chinese : t->english;
}

std::string GameTexts::shown(std::string_view pattern, std::string_view value) {
    std::string s(shown(pattern));
    if (const size_t at = s.find("{}"); at != std::string::npos) s.replace(at, 2, value);
    return s;
}

void addTranslation(Text& label) {
    const GameText* t = GameTexts::find(label.text);
    if (!t || t->english != label.text) return;
    label.gameObject().addComponent<ItemTransalte>().transstr = std::string(t->chinese);
}

}  // namespace jc
