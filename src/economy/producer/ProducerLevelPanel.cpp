/*
 * Shows producers their level, its perks and their progress, and remembers for each account what
 * has already been announced. Figures come from the server's reply, perks from the producer table
 * through RowOf. ReportProducerProgress compares a reply with the stored preferences and opens
 * either the gains panel or the level-up panel; the gains panel opens the level-up panel itself
 * when it is confirmed. The level-up panel reads the stored level, so that must be written before
 * the panel is shown. In the main panel, toggles switch the views: the basic one asks the server
 * at each showing, while the perk grid is built once.
 */
#include "economy/producer/ProducerLevelPanel.h"

#include "account/AccountModule.h"
#include "core/utils/TimeUtil.h"
#include "economy/currency/CurrencyView.h"
#include "engine/files/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/messages/PlayerMessages.h"
#include "net/protocol/NetManager.h"
#include "net/resources/ResourceModule.h"
#include "shell/config/DataConfigManager.h"
#include "shell/config/GameConfigData.h"
#include "shell/config/tables/ProducerLevelConfigData.h"
#include "shell/ui/EditorPanelController.h"
#include "shell/ui/UISound.h"
#include "shell/ui/UText.h"

#include <algorithm>
#include <cmath>

namespace Script {
namespace {

// The key of the signed producers' own row in the level table. It sits among the ordinary levels,
// which start at 1, so code that counts or walks the rows has to allow for it.
constexpr int kSignedLevel = -1;
// kCellWidth is used for the width of the grid, the length of a page and the starting shift. It
// has to equal the column width of the layout, or pages would stop between columns.
constexpr float kCellWidth = 216, kRowHeight = 94, kBadgeHeight = 186, kExpBarWidth = 386;
constexpr int kPerkRows = 8;

// The name is a term to be translated. The colour is bare hex digits, and whoever uses it puts the
// '#' in front.
struct Rank {
    const char* name;
    const char* colour;
};
// Indexed by BuilderRank, from 0 to 10, where 0 means no rank. The range tests in this file spell
// out the 10, so a longer table needs them changed too.
constexpr Rank kRanks[] = {{"X", "ec8d00"},      {"青铜", "ec8d00"},    {"白银", "e3e3e3"},
                           {"黄金", "f2db00"},   {"翡翠", "09e52a"},    {"钻石", "3bceff"},
                           {"大师", "dc4fff"},   {"Diamond", "00C0FF"}, {"Master", "CC22DB"},
                           {"Legend", "FF00B1"}, {"Immortal", "FF0000"}};

// The pointer is followed at once, so the table must be loaded before anything here asks for a
// row.
const ProducerLevelConfigData& Table() {
    return *DataConfigManager::GetInstance()->GetConfigData<ProducerLevelConfigData>("producerLevel_data");
}

// A level without a row gives an empty pointer, which callers test for. Note that -1 does have a
// meaning here: it finds the signed row.
Ptr<ProducerLevelConfigItem> RowOf(int level) { return Table().GetAllProducerLevelData().ValueOr(level); }

// Returns a reference, so there has to be an object to refer to when no account is present; the
// static empty pointer is that object.
const Ptr<Net::RoleData>& CurrentRole() {
    static const Ptr<Net::RoleData> none;
    const auto& account = RequireModule<AccountModule>().CurrentAccount;
    return account ? account->roleData : none;
}

std::string ContractTime(std::int64_t milliseconds) {
    // Written as the lists of levels write their dates.
    return TimeUtil::Format(TimeUtil::ConvertTimeStampToLocalTime(milliseconds), "%Y/%m/%d %H:%M");
}

std::string Term(std::string_view term) { return engine::Localization::Translate(term); }

// The child and its Text component must both exist, as neither is tested.
void SetText(const Ref<SceneObject>& cell, std::string_view child, std::string text) {
    cell->Find(child)->GetComponent<engine::Text>()->SetText(std::move(text));
}

// The rank is part of the picture's path, so rank 3 loads "Producer/3". The sprite is made for the
// size the image has at this moment.
void ShowRankIcon(engine::Image& image, int rank) {
    image.SetSprite(ResourceModule::CreateUISprite(
        GameConfigData::GetImageRootPath(fmt::format("Producer/{}", rank)), image.Rectangle().LocalRect()));
}

/// The rank's name in its colour, in the current language.
void ShowRank(engine::Text& label, int rank) {
    // Digits that do not parse leave the label's colour as it was. The rank indexes the table
    // directly, so the caller checks its range first.
    label.SetColor(engine::Color::Parse(std::string("#") + kRanks[rank].colour).value_or(label.GetColor()));
    ShowTerm(label, kRanks[rank].name);
}

} // namespace

// The account id at the end keeps the progress of several accounts on one device apart: for id 42,
// "ProducerLevel" becomes "ProducerLevel42".
std::string ProducerKey(std::string_view prefix) {
    return std::string(prefix) + RequireModule<AccountModule>().GetId();
}

// Anything stored below 1 is read as level 1, the first ordinary level of the table.
int StoredProducerLevel() { return std::max(engine::Preferences::GetInt(ProducerKey("ProducerLevel")), 1); }

// Turns the rate a seller keeps into the share taken, in whole percent. A rate of 0.93 leaves
// 0.0699999…, which rounds to 7 and prints as "7%"; the 15 digits cut off the noise that
// multiplying 0.07 by 100 brings in. A half goes to the even number, so 0.375 leaves 62.5 and
// prints as "62%".
std::string FeeShareText(float rate) {
    const double share = std::nearbyint((1.0 - double{rate}) * 100) / 100;
    return fmt::format("{:.15g}%", share * 100);
}

// Prints the rate itself, not what is left of it, and keeps fractions: 0.125 gives "12.5%".
std::string RateText(float rate) { return fmt::format("{:.7g}%", rate * 100.0f); }

// The colour is written into the text as a tag, not set on the label, because the level-up panel
// puts two ranks of different colours into one label. Rank 3 gives its translated name inside
// <color=#f2db00>. A rank outside the table gives an empty text.
std::string BuilderRankLabel(int rank) {
    if (rank < 0 || rank > 10) return "";
    return fmt::format("<color=#{}>{}</color>", kRanks[rank].colour, Term(kRanks[rank].name));
}

void ReportProducerProgress(const Ptr<ProducerLevelDataCallbackMessage>& reply,
                            EditorPanelController& panels) {
    using engine::Preferences;
    // The reply's exp counts from the start of the present level. Adding what the lower levels
    // needed makes a total that can be compared across a level-up: at level 3 with 50 exp, after
    // levels that took 100 and 200, it is 350. With 280 stored, the gain is 70.
    int total = reply->exp;
    for (int level = 1; level < reply->level; ++level)
        if (const Ptr<ProducerLevelConfigItem> row = RowOf(level)) total += row->NextLevelExp;
    const int change = total - Preferences::GetInt(ProducerKey("ProducerLevelExp"));
    // The report is on unless it was switched off. While it is off the stored totals stay as they
    // are, so the next report covers everything since the last one.
    if (Preferences::GetInt(ProducerKey("ProducerExpUpShow"), 1) == 1 && change > 0) {
        // Both differences must be taken before the stored numbers are overwritten below.
        const int likes = reply->levelVotingNum - Preferences::GetInt(ProducerKey("LevelVotingNum"));
        const int plays = reply->playedNum - Preferences::GetInt(ProducerKey("PlayedNum"));
        Preferences::SetInt(ProducerKey("ProducerLevelExp"), total);
        Preferences::SetInt(ProducerKey("LevelVotingNum"), reply->levelVotingNum);
        Preferences::SetInt(ProducerKey("PlayedNum"), reply->playedNum);
        if (const Ref<ProducerExpUpPanel> report = panels.GetPanel<ProducerExpUpPanel>())
            report->Show(reply, change, likes, plays);
        // A level-up is left for ProducerExpUpPanel::OnOk, so that the two panels do not open on
        // top of each other.
        return;
    }
    // With nothing stored, the level counts as 1, so a new account at level 1 is not
    // congratulated. The test is for a different level, not a higher one.
    if (StoredProducerLevel() == reply->level) return;
    Preferences::SetInt(ProducerKey("ProducerLevel"), reply->level);
    // ProducerLevelShow holds the last level announced, which keeps the same level from being
    // announced twice.
    if (Preferences::GetInt(ProducerKey("ProducerLevelShow")) == reply->level) return;
    Preferences::SetInt(ProducerKey("ProducerLevelShow"), reply->level);
    panels.ShowPanel<ProducerLevelUpPanel>();
}

// Answers the untranslated term; BuilderRankLabel is the one that translates. Ranks outside 0 to
// 10 give an empty text.
std::string ProducerLevelUpPanel::GetBuilderRankNameByLevel(int rank) {
    return rank >= 0 && rank <= 10 ? kRanks[rank].name : "";
}

std::string ProducerLevelUpPanel::GetBuilderRankRGBByLevel(int rank) {
    return rank >= 0 && rank <= 10 ? kRanks[rank].colour : "";
}

void BasicInfoView::Describe(engine::Type<BasicInfoView>& type) {
    using T = BasicInfoView;
    type.Field("WorldRankNum", &T::WorldRankNum)
        .Field("TotalPlayNum", &T::TotalPlayNum)
        .Field("PlayerTotalLikeNum", &T::PlayerTotalLikeNum)
        .Field("LevelTotalLikeNum", &T::LevelTotalLikeNum)
        .Field("TotalFollowNum", &T::TotalFollowNum)
        .Field("UploadLevelAllowNum", &T::UploadLevelAllowNum)
        .Field("SellResObtainDiamondRateNum", &T::SellResObtainDiamondRateNum)
        .Field("BuilderRankNum", &T::BuilderRankNum)
        .Field("ADSeparateRateNum", &T::ADSeparateRateNum)
        .Field("VerifyPriorityNum", &T::VerifyPriorityNum)
        .Field("ExpBar", &T::ExpBar)
        .Field("ExpNum", &T::ExpNum)
        .Field("LevelNum", &T::LevelNum)
        .Field("Yes", &T::Yes)
        .Field("No", &T::No)
        .Field("BuilderRankNo", &T::BuilderRankNo)
        .Field("WorldRankText", &T::WorldRankText)
        .Field("TotalPlayText", &T::TotalPlayText)
        .Field("TotalPlayerLike", &T::TotalPlayerLike)
        .Field("TotalLevelLike", &T::TotalLevelLike)
        .Field("TotalFollowed", &T::TotalFollowed)
        .Field("ExpText", &T::ExpText)
        .Field("UploadLevelAllowText", &T::UploadLevelAllowText)
        .Field("SellResObtainDiamondRateText", &T::SellResObtainDiamondRateText)
        .Field("SellResObtainGoldRateText", &T::SellResObtainGoldRateText)
        .Field("BuilderRankText", &T::BuilderRankText)
        .Field("ADSeparateRateText", &T::ADSeparateRateText)
        .Field("VerifyPriorityText", &T::VerifyPriorityText)
        .Field("TipsObj", &T::TipsObj)
        .Field("SignedBtn", &T::SignedBtn)
        .Field("TipsBgBtn", &T::TipsBgBtn)
        .Field("TipsText", &T::TipsText);
}

// Runs its body on the first showing only; the flag keeps the button handlers from being added
// again at later ones.
void BasicInfoView::Setup() {
    if (std::exchange(_setUp, true)) return;
    const std::pair<Ref<engine::Text>, const char*> captions[] = {
        {WorldRankText, "producer_rank"},
        {TotalPlayText, "producer_total_played"},
        {TotalPlayerLike, "producer_total_playerliked"},
        {TotalLevelLike, "producer_total_leveliked"},
        {TotalFollowed, "producer_total_followed"},
        {UploadLevelAllowText, "producer_upload"},
        {SellResObtainDiamondRateText, "producer_selldiamond"},
        {SellResObtainGoldRateText, "producer_sellgold"},
        {BuilderRankText, "producer_builderrank"},
        {ADSeparateRateText, "producer_adrate"},
        {VerifyPriorityText, "producer_verifypriority"},
        {ExpText, "producer_exp"}};
    // A caption may be absent from the layout, so each is tested.
    for (const auto& [label, term] : captions)
        if (label) ShowTerm(*label, term);
    SignedBtn->onClick += {this, [this] { TipsObj->SetActive(true); }};
    TipsBgBtn->onClick += {this, [this] { TipsObj->SetActive(false); }};
    TipsObj->SetActive(false);
    const Ptr<Net::RoleData>& role = CurrentRole();
    // Without a role there is nothing to say about a contract, so the button is hidden and the tip
    // keeps its text.
    SignedBtn->Owner()->SetActive(role && role->isContractor != 0);
    if (role) TipsText->SetText(ContractTime(role->conDttm));
}

void BasicInfoView::OnSHow() {
    Owner()->SetActive(true);
    Setup();
    AccountModule& accounts = RequireModule<AccountModule>();
    // Taken off before it is added, because an earlier request may have gone unanswered and left
    // the handler in place; a reply would then be processed twice. It is added before the request
    // goes out, so the reply finds it there.
    accounts.OnProducerLevelSuccess -= {this, &BasicInfoView::ProcessMessage};
    accounts.OnProducerLevelSuccess += {this, &BasicInfoView::ProcessMessage};
    const auto request = Make<ProducerLevelMessage>();
    request->accId = accounts.GetIndex();
    NetManager::GetInstance()->SendCmdRequest(request);
}

void BasicInfoView::ProcessMessage(Ptr<ProducerLevelDataCallbackMessage> reply) {
    // One showing takes one reply. Letting go comes before the test for an empty reply, so that
    // one ends the wait as well.
    RequireModule<AccountModule>().OnProducerLevelSuccess -= {this, &BasicInfoView::ProcessMessage};
    if (!reply) return;
    // Ranks start at 1; anything lower means unranked and shows a dash.
    WorldRankNum->SetText(reply->rank > 0 ? engine::Localization::Number(reply->rank) : "\u2014");
    TotalPlayNum->SetText(engine::Localization::Number(reply->playedNum));
    PlayerTotalLikeNum->SetText(engine::Localization::Number(reply->votingNum));
    LevelTotalLikeNum->SetText(engine::Localization::Number(reply->levelVotingNum));
    TotalFollowNum->SetText(engine::Localization::Number(reply->favoritesNum));
    ShowTerm(*LevelNum, "producer_level_badge",
             engine::Localization::ValuesOf({"level", std::to_string(reply->level)}));
    const Ptr<ProducerLevelConfigItem> row = RowOf(reply->level);
    // The figures above need just the reply, those below need the table. Without a row the perks
    // and the bar stay as they were.
    if (!row) {
        engine::Log::Warning("the producer table has no level {}", reply->level);
        return;
    }
    UploadLevelAllowNum->SetText(engine::Localization::Number(row->UploadLevelAllow));
    SellResObtainDiamondRateNum->SetText(FeeShareText(row->SellResObtainDiamondRate));
    // Each reply shows the one of each pair that applies and hides the other.
    if (row->BuilderRank >= 0 && row->BuilderRank <= 10) {
        BuilderRankNum->SetText(BuilderRankLabel(row->BuilderRank));
        BuilderRankNum->Owner()->SetActive(row->BuilderRank != 0);
        BuilderRankNo->SetActive(row->BuilderRank == 0);
    }
    ADSeparateRateNum->SetText(RateText(row->ADSeparateRate));
    VerifyPriorityNum->SetText(std::to_string(row->VerifyPriority));
    // Other priorities appear as a number alone and leave the pair of marks untouched.
    if (row->VerifyPriority == 0 || row->VerifyPriority == 1) {
        Yes->SetActive(row->VerifyPriority == 1);
        No->SetActive(row->VerifyPriority == 0);
    }
    // A level that needs no more exp shows a full bar, which also avoids dividing by zero. With 50
    // of 200 the share is 0.25 and the bar 96.5 wide; the clamp below keeps exp beyond the need
    // from stretching it past its frame.
    const float share =
        row->NextLevelExp > 0 ? static_cast<float>(reply->exp) / static_cast<float>(row->NextLevelExp) : 1;
    ExpBar->SetSize(Vec2(std::clamp(share, 0.0f, 1.0f) * kExpBarWidth, 28));
    ExpNum->SetText(CountOutOf(reply->exp, row->NextLevelExp));
}

void ADView::Describe(engine::Type<ADView>& type) {
    type.Field("TipsObj", &ADView::TipsObj)
        .Field("TipsBtn", &ADView::TipsBtn)
        .Field("TipsBgBtn", &ADView::TipsBgBtn);
}

void ADView::OnSHow() {
    Owner()->SetActive(true);
    // The handlers go on at the first showing; later ones just make the view visible.
    if (std::exchange(_setUp, true)) return;
    TipsBtn->onClick += {this, [this] { TipsObj->SetActive(true); }};
    TipsBgBtn->onClick += {this, [this] { TipsObj->SetActive(false); }};
    TipsObj->SetActive(false);
}

void RewardPreviewView::Describe(engine::Type<RewardPreviewView>& type) {
    using T = RewardPreviewView;
    type.Field("middleTrans", &T::middleTrans)
        .Field("topTrans", &T::topTrans)
        .Field("leftTrans", &T::leftTrans)
        .Field("MiddleItem", &T::MiddleItem)
        .Field("TopItem", &T::TopItem)
        .Field("LeftItem", &T::LeftItem)
        .Field("SignItem", &T::SignItem)
        .Field("MiddleRoot", &T::MiddleRoot)
        .Field("TipsObj", &T::TipsObj)
        .Field("SignedBtn", &T::SignedBtn)
        .Field("TipsBgBtn", &T::TipsBgBtn)
        .Field("TipsText", &T::TipsText)
        .Field("TipsTitleText", &T::TipsTitleText)
        .Field("TipsBaseTrans", &T::TipsBaseTrans)
        .Field("MoreLeft", &T::MoreLeft)
        .Field("MoreRight", &T::MoreRight);
}

// The grid is built at the first showing and kept. OnLateFrame does nothing until _built is set.
void RewardPreviewView::OnSHow() {
    Owner()->SetActive(true);
    if (!std::exchange(_built, true)) Build();
}

// The copy joins the pattern's parent as its last child, so the order of the calls is the order of
// the cells in the grid. The perk number is one more than its place in the list of names in Build:
// perk 3 belongs to the third name. Change both together.
Ref<SceneObject> RewardPreviewView::AddCell(const ProducerLevelConfigItem& row, int perk) {
    const Ref<SceneObject> cell = engine::Instantiate(MiddleItem, MiddleItem->Parent());
    cell->SetActive(true);
    cell->SetName(fmt::format("Perk{}Level{}", perk, row.Level));
    const auto text = cell->Find("Text")->GetComponent<engine::Text>();
    // Swaps the text for one of the two marks. The other mark is not touched, so the pattern must
    // come with both hidden.
    const auto mark = [&](bool yes) {
        text->Owner()->SetActive(false);
        cell->Find(yes ? "yes" : "no")->SetActive(true);
    };
    switch (perk) {
    case 1: text->SetText(engine::Localization::Number(row.UploadLevelAllow)); break;
    case 2: text->SetText(FeeShareText(row.SellResObtainDiamondRate)); break;
    case 3:
        if (row.BuilderRank == 0)
            mark(false);
        else if (row.BuilderRank > 0 && row.BuilderRank <= 10)
            ShowRank(*text, row.BuilderRank);
        break;
    case 4: text->SetText(RateText(row.ADSeparateRate)); break;
    // A priority other than 0 or 1 has no mark, so its text is hidden and the cell stays empty.
    case 5:
        if (row.VerifyPriority == 0 || row.VerifyPriority == 1)
            mark(row.VerifyPriority == 1);
        else
            text->Owner()->SetActive(false);
        break;
    case 6: text->SetText(engine::Localization::Number(row.ResUploadAllow)); break;
    case 7: text->SetText(engine::Localization::Number(row.DailyCashOutMax)); break;
    default: text->SetText(""); break;
    }
    return cell;
}

void RewardPreviewView::Build() {
    SignedBtn->onClick += {this, [this] { TipsObj->SetActive(true); }};
    MoreLeft->onClick += {this, [this] { TurnPage(-1); }};
    MoreRight->onClick += {this, [this] { TurnPage(1); }};
    TipsBgBtn->onClick += {this, [this] { TipsObj->SetActive(false); }};
    TipsObj->SetActive(false);
    const Ptr<Net::RoleData>& role = CurrentRole();
    // A signed producer sees the date of the contract; everyone else sees a notice in its place,
    // without the title.
    if (role && role->isContractor == 1) {
        TipsText->SetText(ContractTime(role->conDttm));
    } else {
        TipsTitleText->Owner()->SetActive(false);
        ShowTerm(*TipsText, "您暂未成为签约作者，请与官方客服联系咨询");
    }

    constexpr const char* names[kPerkRows] = {
        "producer_upload",         "producer_selldiamond", "producer_builderrank", "producer_adrate",
        "producer_verifypriority", "上架素材上限",         "每日提现上限",         ""};
    // One row of the table is the signed one, so 31 rows make 30 ordinary levels, numbered from 1.
    dataNum = static_cast<int>(Table().GetAllProducerLevelData().Count()) - 1;
    const int cur = StoredProducerLevel();
    // One column more than there are levels leaves room for the signed column: 30 levels give 31 ×
    // 216 = 6696.
    const float width = static_cast<float>(dataNum + 1) * kCellWidth;
    topTrans->SetSize(Vec2(width, kBadgeHeight));
    middleTrans->SetSize(Vec2(width, kRowHeight * kPerkRows));

    const Ptr<ProducerLevelConfigItem> signedRow = RowOf(kSignedLevel);
    for (int perk = 1; perk < kPerkRows; ++perk)
        for (int level = 1; level <= dataNum; ++level) {
            // The signed column stands right before that of the present level. At level 3 a row
            // reads 1, 2, signed, 3, 4 and so on. Every row must get the same number of cells, or
            // the rows after it would slip sideways.
            if (level == cur && signedRow) AddCell(*signedRow, perk);
            if (const Ptr<ProducerLevelConfigItem> row = RowOf(level)) AddCell(*row, perk);
        }
    // The perks fill seven of the eight rows. These cells, as many as there are columns, make up
    // the last one.
    for (int k = 0; k <= dataNum; ++k) {
        const Ref<SceneObject> spacer = engine::Instantiate(MiddleItem, MiddleItem->Parent());
        spacer->SetActive(true);
        SetText(spacer, "Text", "");
    }

    SignItem->SetActive(false);
    for (int level = 1; level <= dataNum; ++level) {
        const Ref<SceneObject> badge = engine::Instantiate(TopItem, TopItem->Parent());
        badge->SetActive(true);
        badge->SetName(fmt::format("Badge{}", level));
        const Ref<SceneObject> icon = badge->Find("Image");
        ShowTerm(*icon->Find("Image")->Find("Text")->GetComponent<engine::Text>(), "producer_level_badge",
                 engine::Localization::ValuesOf({"level", std::to_string(level)}));
        if (const Ptr<ProducerLevelConfigItem> row = RowOf(level))
            ShowRankIcon(*icon->GetComponent<engine::Image>(), row->BuilderRank);
        if (level == cur && signedRow) {
            SignItem->SetActive(true);
            // Puts the signed badge where the grid has its signed column. With the pattern TopItem
            // as first child and level 3, the children run pattern, 1, 2, signed, 3. It has to
            // follow the making of this level's badge, or fewer children would be there to move
            // past.
            SignItem->SetSiblingIndex(cur);
            ShowRankIcon(*SignItem->Find("Image")->GetComponent<engine::Image>(), signedRow->BuilderRank);
        }
    }
    for (const char* name : names) {
        const Ref<SceneObject> cell = engine::Instantiate(LeftItem, LeftItem->Parent());
        cell->SetActive(true);
        SetText(cell, "Text", "");
        ShowTerm(*cell->Find("Text")->GetComponent<engine::Text>(), name);
    }
    // A pattern left visible would take up a cell itself and push all the others on by one.
    for (const Ref<SceneObject>& pattern : {MiddleItem, TopItem, LeftItem}) pattern->SetActive(false);

    // Starts with the columns before the present level scrolled away: level 3 moves the grid left
    // by 2 × 216 = 432, and level 1 does not move it.
    const auto scrolled = engine::RectTransform::Of(*MiddleRoot);
    scrolled->SetAnchoredPosition(scrolled->AnchoredPosition() +
                                  Vec2(static_cast<float>(cur - 1) * -kCellWidth, 0));
}

// The badges follow the grid sideways and the names up and down, like frozen panes.
void RewardPreviewView::OnLateFrame() {
    if (!_built) return;
    // Each strip takes over one coordinate and keeps its own other one. This has to be done every
    // frame, since dragging moves the grid without telling this view.
    topTrans->SetAnchoredPosition(Vec2(middleTrans->AnchoredPosition().x, topTrans->AnchoredPosition().y));
    leftTrans->SetAnchoredPosition(Vec2(leftTrans->AnchoredPosition().x, middleTrans->AnchoredPosition().y));
    if (TipsBaseTrans) TipsObj->SetPosition(TipsBaseTrans->Position());
    // The arrows say whether more levels lie beyond each edge.
    MoreLeft->SetInteractable(Shifted() > 1);
    // The slack of 1 keeps a rounding remainder from leaving an arrow lit at the very end. With a
    // grid 6696 wide and 1080 showing, the right arrow goes out from a shift of 5615.
    MoreRight->SetInteractable(Shifted() + Shown() < middleTrans->Size().x - 1);
}

// Content scrolled to the right sits at a negative x, so the sign is turned: -432 means that 432
// has gone past the left edge.
float RewardPreviewView::Shifted() const { return -middleTrans->AnchoredPosition().x; }

// The grid's parent is the window it is seen through, so its width is what fits on the screen at
// once.
float RewardPreviewView::Shown() const {
    return engine::RectTransform::Of(*middleTrans->Owner()->Parent())->Size().x;
}

void RewardPreviewView::TurnPage(int direction) {
    PlayUISound(UIAudioEvent::CLICK);
    // A page is as many whole columns as fit, and at least one, so that the arrows still work in a
    // very narrow window. A window of 1000 holds 4 columns, a page of 864.
    const float page = std::max(1.0f, std::floor(Shown() / kCellWidth)) * kCellWidth;
    // The furthest shift possible. It is never negative, which the clamp below needs for its upper
    // bound.
    const float last = std::max(0.0f, middleTrans->Size().x - Shown());
    // A page ends on a column's edge, or at the end of the table.
    const float target = std::clamp(
        std::round((Shifted() + static_cast<float>(direction) * page) / kCellWidth) * kCellWidth, 0.0f, last);
    // From a shift of 500, one page of 864 leads to 1364, and the nearest column edge is 6 × 216 =
    // 1296. The scroll view, two parents up, takes a position from 0 to 1, hence the division by
    // the furthest shift. If everything fits, that shift is 0 and the position is simply 0.
    if (const auto grid = middleTrans->Owner()->Parent()->Parent()->GetComponent<engine::ScrollView>()) {
        // Movement left over from a drag would otherwise carry the grid on past the column chosen.
        grid->StopMovement();
        grid->SetHorizontalPosition(last > 0 ? target / last : 0);
    }
}

using Self = ProducerLevelPanel;

void ProducerLevelPanel::Describe(engine::Type<ProducerLevelPanel>& type) {
    type.Base<CommonPanel>()
        .Field("BasicInfoTog", &Self::BasicInfoTog)
        .Field("RewardPreviewTog", &Self::RewardPreviewTog)
        .Field("ADTog", &Self::ADTog)
        .Field("CurrencyTog", &Self::CurrencyTog)
        .Field("RPView", &Self::RPView)
        .Field("BIView", &Self::BIView)
        .Field("AdView", &Self::AdView)
        .Field("CuView", &Self::CuView)
        .Field("CloseBtn", &Self::CloseBtn)
        .Field("BaisicText", &Self::BaisicText)
        .Field("RewardsText", &Self::RewardsText)
        .Field("MyLevelText", &Self::MyLevelText)
        .Field("ProducerHeadIcon1", &Self::ProducerHeadIcon1)
        .Field("ProducerHeadIcon2", &Self::ProducerHeadIcon2)
        .Field("ProducerHeadIcon3", &Self::ProducerHeadIcon3);
}

// The role and the account are stored before the base class shows the panel, so they are in place
// for anything the showing sets off. The views themselves ask CurrentRole.
void ProducerLevelPanel::Show(Ptr<Net::RoleData> role, std::int64_t account) {
    roleData = std::move(role);
    accId = account;
    CommonPanel::Show();
}

void ProducerLevelPanel::OnInited() {
    CommonPanel::OnInited();
    // Works for any view that has OnSHow and OnHide, with no common base class. It follows one
    // toggle and does not switch the others off; that is up to the toggles.
    const auto tab = [this](const Ref<engine::Toggle>& toggle, auto view) {
        toggle->onValueChanged += {this, [view](bool on) { on ? view->OnSHow() : view->OnHide(); }};
    };
    tab(BasicInfoTog, BIView);
    tab(RewardPreviewTog, RPView);
    tab(ADTog, AdView);
    tab(CurrencyTog, CuView);
    CloseBtn->onClick += {this, &Self::OnClose};
    for (const auto& [label, term] : {std::pair(BaisicText, "producer_basic"),
                                      {RewardsText, "producer_rewards"},
                                      {MyLevelText, "producer_mylevel"}})
        if (label) ShowTerm(*label, term);
    // The basic view is not hidden with the others, because OnShow opens the panel on it.
    RPView->OnHide();
    AdView->OnHide();
    CuView->OnHide();
}

void ProducerLevelPanel::OnShow() {
    Owner()->SetAsLastSibling();
    const Ptr<Net::RoleData>& role = CurrentRole();
    // A signed producer gets the icon of the signed row, whatever level is stored.
    const int level = role && role->isContractor == 1 ? kSignedLevel : StoredProducerLevel();
    for (const Ref<engine::Image>& icon : {ProducerHeadIcon1, ProducerHeadIcon2, ProducerHeadIcon3})
        if (icon) ResourceModule::SetProducerHeadIconByLevel(level, icon);
    // Switching the tab on shows its view, which asks for the figures; only a tab already on needs asking.
    if (BasicInfoTog->IsOn())
        BIView->OnSHow();
    else
        BasicInfoTog->SetIsOn(true);
}

// Hides through the panel stack, so that the panel gives the keys back.
void ProducerLevelPanel::OnClose() {
    PlayUISound(UIAudioEvent::CLOSEWINDOW);
    Hide();
}

void ProducerExpUpPanel::Describe(engine::Type<ProducerExpUpPanel>& type) {
    using T = ProducerExpUpPanel;
    type.Base<CommonPanel>()
        .Field("OKBtn", &T::OKBtn)
        .Field("TipsBtn", &T::TipsBtn)
        .Field("TipsBgBtn", &T::TipsBgBtn)
        .Field("CheckBtn", &T::CheckBtn)
        .Field("CheckImgObj", &T::CheckImgObj)
        .Field("TipsObj", &T::TipsObj)
        .Field("LevelVotingNumText", &T::LevelVotingNumText)
        .Field("PlayedText", &T::PlayedText)
        .Field("AssetStoreExpText", &T::AssetStoreExpText)
        .Field("ChangeValueExpNum", &T::ChangeValueExpNum);
}

void ProducerExpUpPanel::OnInited() {
    CommonPanel::OnInited();
    OKBtn->onClick += {this, &ProducerExpUpPanel::OnOk};
    TipsBtn->onClick += {this, [this] { TipsObj->SetActive(true); }};
    TipsBgBtn->onClick += {this, [this] { TipsObj->SetActive(false); }};
    CheckBtn->onClick += {this, &ProducerExpUpPanel::OnCheck};
    TipsObj->SetActive(false);
}

void ProducerExpUpPanel::Show(Ptr<ProducerLevelDataCallbackMessage> message, int changeNum,
                              int levelVotingNum, int playedNum) {
    mes = std::move(message);
    // A like is worth 7 exp and a play 1; what remains is put down to sales. A gain of 100 with 10
    // likes and 20 plays is split into 70, 20 and 10.
    const int likes = levelVotingNum * 7, rest = changeNum - playedNum - likes;
    // A line is shown when its number is above zero, so a source that brought nothing, or a
    // remainder below zero, does not appear.
    const auto line = [](const Ref<engine::Text>& label, bool shown, std::string text) {
        label->SetText(std::move(text));
        label->Owner()->SetActive(shown);
    };
    line(LevelVotingNumText, levelVotingNum > 0,
         engine::Localization::Translate("producer_gain_likes",
                                         {"likes", engine::Localization::Number(levelVotingNum), "exp",
                                          engine::Localization::Number(likes)}));
    line(PlayedText, playedNum > 0,
         engine::Localization::Translate("producer_gain_plays",
                                         {"plays", engine::Localization::Number(playedNum), "exp",
                                          engine::Localization::Number(playedNum)}));
    line(AssetStoreExpText, rest > 0,
         engine::Localization::Translate("producer_gain_sales", {"exp", engine::Localization::Number(rest)}));
    ChangeValueExpNum->SetText(engine::Localization::Number(changeNum));
    CommonPanel::Show();
}

void ProducerExpUpPanel::OnCheck() {
    PlayUISound(UIAudioEvent::SWITCH);
    // The check mark itself holds the state: it is flipped first and then stored.
    // ReportProducerProgress reads the value before it opens this panel the next time.
    CheckImgObj->SetActive(!CheckImgObj->IsActiveSelf());
    engine::Preferences::SetInt(ProducerKey("ProducerExpUpShow"), CheckImgObj->IsActiveSelf() ? 1 : 0);
}

void ProducerExpUpPanel::OnOk() {
    PlayUISound(UIAudioEvent::CLICK);
    // Catches up on the level-up that ReportProducerProgress left aside when it opened this panel,
    // with the same tests. Both preferences are written before the panel is asked for, as its Fill
    // reads the level from there.
    if (mes && StoredProducerLevel() != mes->level) {
        engine::Preferences::SetInt(ProducerKey("ProducerLevel"), mes->level);
        if (engine::Preferences::GetInt(ProducerKey("ProducerLevelShow")) != mes->level) {
            engine::Preferences::SetInt(ProducerKey("ProducerLevelShow"), mes->level);
            _panelController->ShowPanel<ProducerLevelUpPanel>();
        }
    }
    Hide();
}

void ProducerLevelUpPanel::Describe(engine::Type<ProducerLevelUpPanel>& type) {
    using T = ProducerLevelUpPanel;
    type.Base<CommonPanel>()
        .Field("OkBtn", &T::OkBtn)
        .Field("SellResObtainDiamondRateText", &T::SellResObtainDiamondRateText)
        .Field("SellResObtainGoldRateText", &T::SellResObtainGoldRateText)
        .Field("UploadLevelAllowText", &T::UploadLevelAllowText)
        .Field("BuilderRankText", &T::BuilderRankText)
        .Field("ADSeparateRateText", &T::ADSeparateRateText)
        .Field("VerifyPriorityText", &T::VerifyPriorityText)
        .Field("LastYes", &T::LastYes)
        .Field("LastNo", &T::LastNo)
        .Field("CurYes", &T::CurYes)
        .Field("CurNo", &T::CurNo)
        .Field("LevelText", &T::LevelText)
        .Field("RewardText", &T::RewardText)
        .Field("UploadLevelAllow", &T::UploadLevelAllow)
        .Field("SellResObtainDiamondRate", &T::SellResObtainDiamondRate)
        .Field("SellResObtainGoldRate", &T::SellResObtainGoldRate)
        .Field("BuilderRank", &T::BuilderRank)
        .Field("ADSeparateRate", &T::ADSeparateRate)
        .Field("VerifyPriority", &T::VerifyPriority)
        .Field("UploadLevelAllowName", &T::UploadLevelAllowName)
        .Field("SellResObtainDiamondRateName", &T::SellResObtainDiamondRateName)
        .Field("SellResObtainGoldRateName", &T::SellResObtainGoldRateName)
        .Field("BuilderRankName", &T::BuilderRankName)
        .Field("ADSeparateRateName", &T::ADSeparateRateName)
        .Field("VerifyPriorityName", &T::VerifyPriorityName);
}

void ProducerLevelUpPanel::OnInited() {
    CommonPanel::OnInited();
    OkBtn->onClick += {this, [this] {
                           PlayUISound(UIAudioEvent::CLICK);
                           Hide();
                       }};
    // Unlike the captions of the other panels, these are not tested, so the layout must supply
    // every one.
    for (const auto& [label, term] : {std::pair(RewardText, "奖励"),
                                      {UploadLevelAllowName, "producer_upload"},
                                      {SellResObtainDiamondRateName, "producer_selldiamond"},
                                      {SellResObtainGoldRateName, "producer_sellgold"},
                                      {BuilderRankName, "producer_builderrank"},
                                      {ADSeparateRateName, "producer_adrate"},
                                      {VerifyPriorityName, "producer_verifypriority"}})
        ShowTerm(*label, term);
}

// Compares the stored level with the one below it and shows just the perks that differ.
void ProducerLevelUpPanel::Fill() {
    const int level = engine::Preferences::GetInt(ProducerKey("ProducerLevel"));
    LevelText->SetText(std::to_string(level));
    const Ptr<ProducerLevelConfigItem> cur = RowOf(level), prev = RowOf(level - 1);
    // Level 1 has no level below it to compare with. The test also matters for a stored 0, where
    // level - 1 would be -1 and fetch the signed row.
    const bool comparable = level >= 2 && cur && prev;
    // Takes the perk as a pointer to member, so one function serves whole numbers and rates alike.
    // The rows are read only after comparable has vouched for both pointers. An upload limit going
    // from 5 to 6 reads "5→6"; an unchanged perk hides its line.
    const auto row = [&](const Ref<SceneObject>& node, const Ref<engine::Text>& value, auto field,
                         auto text) {
        const bool changed = comparable && (*prev).*field != (*cur).*field;
        node->SetActive(changed);
        if (changed && value) value->SetText(text((*prev).*field) + "→" + text((*cur).*field));
    };
    const auto integer = [](int value) { return engine::Localization::Number(value); };
    // Keeps fractions where FeeShareText rounds to whole percent: a rate of 0.375 gives "62.5%"
    // here.
    const auto goldShare = [](float rate) { return fmt::format("{:.7g}%", (1 - rate) * 100.0f); };
    row(SellResObtainDiamondRate, SellResObtainDiamondRateText,
        &ProducerLevelConfigItem::SellResObtainDiamondRate, &FeeShareText);
    row(SellResObtainGoldRate, SellResObtainGoldRateText, &ProducerLevelConfigItem::SellResObtainGoldRate,
        goldShare);
    row(UploadLevelAllow, UploadLevelAllowText, &ProducerLevelConfigItem::UploadLevelAllow, integer);
    row(BuilderRank, BuilderRankText, &ProducerLevelConfigItem::BuilderRank, &BuilderRankLabel);
    row(ADSeparateRate, ADSeparateRateText, &ProducerLevelConfigItem::ADSeparateRate, &RateText);
    // There is no label for this perk, since the marks below show it; the empty reference makes
    // row switch the line alone.
    row(VerifyPriority, Ref<engine::Text>(), &ProducerLevelConfigItem::VerifyPriority, integer);
    // Any priority other than 1 counts as no here, so each side always shows exactly one mark.
    if (comparable) {
        LastYes->SetActive(prev->VerifyPriority == 1);
        LastNo->SetActive(prev->VerifyPriority != 1);
        CurYes->SetActive(cur->VerifyPriority == 1);
        CurNo->SetActive(cur->VerifyPriority != 1);
    }
}

} // namespace Script
