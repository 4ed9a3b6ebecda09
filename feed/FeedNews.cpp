#include "FeedNews.h"

#include "FeedPictures.h"
#include "FeedWire.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

struct Text
{
    const char *text[3]; // zh_CN, zh_TW, en_US
};

const Text kTypes[] = { { { "联赛", "聯賽", "Leagues" } }, { { "转会", "轉會", "Transfers" } },
                        { { "杯赛", "盃賽", "Cups" } }, { { "专访", "專訪", "Interviews" } } };

const Text kSource = { { "Strova 新闻", "Strova 新聞", "Strova News" } };

struct Story
{
    Text title, summary, content; // paragraphs of the content are apart by a blank line
};

// One story each, in the order of the article ids; the category is the id's place in
// the four (leagues, transfers, cups, interviews).
const Story kStories[] = {
    { { { "补时绝杀，争冠悬念延续", "補時絕殺，爭冠懸念延續", "Late winner keeps the title race open" } },
      { { "第94分钟的头球让榜首的领先优势缩小到两分。", "第94分鐘的頭球令榜首的領先優勢縮小至兩分。",
          "A header in the 94th minute cuts the leaders' lead to two points." } },
      { { "比赛大部分时间双方难分高下，直到补时阶段替补登场的前锋在角球后高高跃起，将球顶入远角。\n\n"
          "主队主帅赛后表示，球队从未放弃：“我们知道还有机会，球员们一直在压上。”\n\n"
          "联赛还剩六轮，前三名之间只相差四分。",
          "比賽大部分時間雙方難分高下，直至補時階段後備入替的前鋒在角球後高高躍起，將球頂入遠角。\n\n"
          "主隊領隊賽後表示，球隊從未放棄：「我們知道還有機會，球員們一直在壓上。」\n\n"
          "聯賽還剩六輪，前三名之間只相差四分。",
          "For most of the evening there was little between the sides, until a substitute striker rose at a "
          "corner in stoppage time and headed into the far corner.\n\n"
          "The home coach said his team never stopped believing: \"We knew there was a chance, and the players "
          "kept pushing.\"\n\n"
          "With six rounds to go, four points separate the top three." } } },
    { { { "门将续约三年", "門將續約三年", "Keeper signs a three-year extension" } },
      { { "俱乐部的头号门将将留队至2029年。", "球會的首席門將將留隊至2029年。",
          "The club's first-choice goalkeeper stays until 2029." } },
      { { "这位29岁的门将本赛季已经八次零封对手，是队内出场时间最多的球员之一。\n\n"
          "他说：“这里就是我的家，我想和这支球队一起赢得奖杯。”",
          "這位29歲的門將本季已經八次零封對手，是隊內上陣時間最多的球員之一。\n\n"
          "他說：「這裏就是我的家，我想和這支球隊一起贏得獎盃。」",
          "The 29-year-old has kept eight clean sheets this season and is among the squad's most-used players.\n\n"
          "\"This is home,\" he said. \"I want to win trophies with this team.\"" } } },
    { { { "卫冕冠军点球出局", "衛冕冠軍互射十二碼出局", "Cup holders out on penalties" } },
      { { "120分钟战成1比1后，卫冕冠军在点球大战中以3比4落败。", "120分鐘戰成1比1後，衛冕冠軍在互射十二碼中以3比4落敗。",
          "After 1-1 over 120 minutes the holders lose the shoot-out 3-4." } },
      { { "客队在第十分钟就取得领先，卫冕冠军直到第81分钟才扳平比分。\n\n"
          "加时赛双方都有机会，但门将们表现出色。点球大战中，第五轮的射门击中横梁，决定了比赛的结果。",
          "客隊在第十分鐘已經領先，衛冕冠軍直至第81分鐘才扳平比數。\n\n"
          "加時賽雙方都有機會，但門將們表現出色。互射十二碼中，第五輪的射門中楣，決定了比賽的結果。",
          "The visitors led after ten minutes, and the holders did not level until the 81st.\n\n"
          "Both sides had chances in extra time, but the keepers were equal to them. In the shoot-out a fifth "
          "kick off the crossbar settled it." } } },
    { { { "问答：主帅谈高位逼抢与耐心", "問答：主帥談高位壓迫與耐性", "Q&A: the coach on pressing and patience" } },
      { { "“逼抢是一种态度，但耐心才能赢下比赛。”", "「壓迫是一種態度，但耐性才能贏得比賽。」",
          "\"Pressing is an attitude, but patience wins matches.\"" } },
      { { "问：球队这个赛季的变化是什么？\n\n答：我们更敢于在对方半场拿球，也更懂得什么时候该慢下来。\n\n"
          "问：年轻球员呢？\n\n答：他们每天都在进步。给他们信任，他们就会回报你。",
          "問：球隊這個球季的變化是甚麼？\n\n答：我們更敢於在對方半場控球，也更懂得甚麼時候該慢下來。\n\n"
          "問：年輕球員呢？\n\n答：他們每天都在進步。給他們信任，他們就會回報你。",
          "Q: What has changed this season?\n\nA: We are braver on the ball in their half, and we know better when "
          "to slow down.\n\n"
          "Q: And the young players?\n\nA: They improve every day. Trust them and they pay you back." } } },
    { { { "德比战下半场激战，双方握手言和", "打吡戰下半場激戰，雙方握手言和", "Derby ends level after a wild second half" } },
      { { "下半场45分钟内打进五球，最终3比3。", "下半場45分鐘內射入五球，最終3比3。",
          "Five goals after the break, and it finishes 3-3." } },
      { { "上半场平淡无奇，双方只有一次射正。换边之后比赛完全变了样。\n\n"
          "两队轮流领先，最后时刻客队的远射击中立柱，比分定格在3比3。",
          "上半場平淡無奇，雙方只有一次射中門框範圍。換邊之後比賽完全變了樣。\n\n"
          "兩隊輪流領先，最後時刻客隊的遠射中柱，比數定格在3比3。",
          "A quiet first half brought one shot on target between them. After the break it was another match.\n\n"
          "The lead changed hands twice, and a late long shot from the visitors struck the post: 3-3 it stayed." } } },
    { { { "前锋赶在截止日前完成转会", "前鋒趕在截止日前完成轉會", "Striker completes move before the deadline" } },
      { { "在转会窗口关闭前两小时，双方完成了全部手续。", "在轉會窗關閉前兩小時，雙方完成了所有手續。",
          "The papers were signed two hours before the window closed." } },
      { { "这名前锋上赛季打进17球，新东家为他签下了一份四年合同。\n\n"
          "他将身穿9号球衣，最早可能在周末亮相。",
          "這名前鋒上季射入17球，新東家為他簽下了一份四年合約。\n\n"
          "他將身穿9號球衣，最快可能在周末亮相。",
          "The striker scored 17 goals last season and signs a four-year contract with his new club.\n\n"
          "He takes the number 9 shirt and could make his debut at the weekend." } } },
    { { { "杯赛揭幕战观众人数创纪录", "盃賽揭幕戰觀眾人數創紀錄", "Record crowd for the cup opener" } },
      { { "超过四万名观众见证了新赛季杯赛的第一场比赛。", "超過四萬名觀眾見證了新一季盃賽的第一場比賽。",
          "More than forty thousand saw the first tie of the new cup season." } },
      { { "开球前数小时，球场外就已经排起长队。主队以2比0取胜，让主场球迷满意而归。\n\n"
          "组织者表示，下一轮的门票在一小时内售罄。",
          "開賽前數小時，球場外已經大排長龍。主隊以2比0取勝，令主場球迷滿意而歸。\n\n"
          "主辦方表示，下一輪的門票在一小時內售罄。",
          "Queues formed outside the ground hours before kick-off. The hosts won 2-0 and sent their fans home "
          "happy.\n\n"
          "The organisers say tickets for the next round sold out within an hour." } } },
    { { { "队长：我们仍然相信", "隊長：我們仍然相信", "Captain: we still believe" } },
      { { "连续三场不胜之后，队长呼吁全队团结。", "連續三場不勝之後，隊長呼籲全隊團結。",
          "After three games without a win, the captain calls for unity." } },
      { { "“更衣室里没有人低头，”他说，“我们知道自己的实力，周六就要证明它。”\n\n"
          "球队目前排名第五，距离欧战资格区只有一分。",
          "「更衣室裏沒有人垂頭喪氣，」他說，「我們知道自己的實力，周六就要證明它。」\n\n"
          "球隊目前排名第五，距離歐洲賽資格只差一分。",
          "\"Nobody in the dressing room has their head down,\" he said. \"We know what we can do, and on Saturday "
          "we have to show it.\"\n\n"
          "The team lie fifth, one point off the European places." } } },
    { { { "升班马爆冷击败榜首", "升班馬爆冷擊敗榜首", "Promoted side stuns the leaders" } },
      { { "赛季前被普遍看衰的球队客场1比0取胜。", "季前被普遍看淡的球隊作客1比0取勝。",
          "The side most tipped to go down win 1-0 away." } },
      { { "唯一的进球来自第63分钟的一次快速反击。此后升班马顶住了对手的狂攻。\n\n"
          "这是榜首球队本赛季的第一场主场失利。",
          "唯一的入球來自第63分鐘的一次快速反擊。此後升班馬頂住了對手的狂攻。\n\n"
          "這是榜首球隊本季的第一場主場落敗。",
          "The only goal came from a quick break in the 63rd minute. After that the newcomers held out against "
          "wave after wave.\n\n"
          "It is the leaders' first home defeat of the season." } } },
    { { { "边锋租借加盟至夏天", "翼鋒借用加盟至夏天", "Winger joins on loan until the summer" } },
      { { "20岁的边锋希望获得更多出场时间。", "20歲的翼鋒希望獲得更多上陣時間。",
          "The 20-year-old winger wants more playing time." } },
      { { "这名边锋本赛季在母队只首发了两次。租借合同中没有买断条款。\n\n"
          "新主帅说：“他速度快、敢突破，正是我们需要的。”",
          "這名翼鋒本季在母會只正選上陣兩次。借用合約中沒有買斷條款。\n\n"
          "新領隊說：「他速度快、敢突破，正是我們需要的。」",
          "The winger has started only twice for his club this season. The loan carries no option to buy.\n\n"
          "\"He is quick and takes people on,\" said his new coach. \"That is what we need.\"" } } },
    { { { "半决赛抽签：两大热门提前相遇", "四強抽籤：兩大熱門提前相遇", "Semi-final draw pairs the two favourites" } },
      { { "另一场半决赛由两支黑马对决。", "另一場四強賽由兩支黑馬對決。",
          "The other semi-final brings together the two surprise sides." } },
      { { "两场半决赛将在下月初进行，决赛定于五月在中立场地举行。\n\n"
          "两位主帅都表示，现在谈论决赛还为时过早。",
          "兩場四強賽將於下月初進行，決賽定於五月在中立場地舉行。\n\n"
          "兩位領隊都表示，現在談論決賽還言之尚早。",
          "Both semi-finals are played early next month; the final is set for May at a neutral ground.\n\n"
          "Both coaches say it is too early to talk about the final." } } },
    { { { "后卫谈伤愈复出", "後衛談傷癒復出", "Defender on his comeback after injury" } },
      { { "缺阵七个月后，他终于重返赛场。", "缺陣七個月後，他終於重返球場。",
          "After seven months out, he is back on the pitch." } },
      { { "“最难的是看着队友比赛而自己无能为力，”他说。\n\n"
          "他在上周的比赛中替补出场踢了20分钟，主帅表示会逐步增加他的出场时间。",
          "「最難受的是看着隊友比賽而自己無能為力，」他說。\n\n"
          "他在上周的比賽中後備上陣踢了20分鐘，領隊表示會逐步增加他的上陣時間。",
          "\"The hardest part was watching the others play and not being able to help,\" he said.\n\n"
          "He came on for the last twenty minutes last week, and his coach says his minutes will grow step by "
          "step." } } },
};

struct SeedComment
{
    int article;
    const char *petname;
    Text content;
    int minutesBefore; // before the service day
};
const SeedComment kSeedComments[] = {
    { 101, "fan88", { { "太精彩了！", "太精彩了！", "What a finish!" } }, 30 },
    { 101, "north_stand", { { "这才是足球。", "這才是足球。", "This is why we watch football." } }, 20 },
    { 103, "keeper1", { { "点球大战太残酷了。", "互射十二碼太殘酷了。", "Shoot-outs are cruel." } }, 90 },
    { 104, "tactico", { { "很有见地的访谈。", "很有見地的訪問。", "A thoughtful interview." } }, 200 },
    { 108, "away_day", { { "周六见！", "周六見！", "See you on Saturday!" } }, 45 },
};

QByteArray json(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

} // namespace

FeedNews::FeedNews(qint64 t)
{
    for (int l = 0; l < 3; ++l)
        for (int c = 0; c < int(std::size(kTypes)); ++c)
            m_types[l].insert(c + 1, QString::fromUtf8(kTypes[c].text[l]));
    // midnight of the service day (UTC+8)
    const qint64 dayStart = t - (t + 8 * 3600) % 86400;
    for (int i = 0; i < int(std::size(kStories)); ++i) {
        Article a;
        a.id = 101 + i;
        a.category = 1 + i % 4;
        a.canDiscuss = i % 5 != 4;
        for (int l = 0; l < 3; ++l) {
            a.title[l] = QString::fromUtf8(kStories[i].title.text[l]);
            a.summary[l] = QString::fromUtf8(kStories[i].summary.text[l]);
            a.content[l] = QString::fromUtf8(kStories[i].content.text[l]);
        }
        a.updated = dayStart - i * 5400 - 3600;
        m_articles << a;
    }
    for (const SeedComment &c : kSeedComments)
        for (int l = 0; l < 3; ++l)
            m_seeded[l][c.article] << Comment { QString::fromLatin1(c.petname), QString::fromUtf8(c.content.text[l]),
                                                dayStart - c.minutesBefore * 60 };
}

int FeedNews::languageIndex(const QString &language)
{
    if (language == QLatin1String("zh_TW"))
        return 1;
    if (language == QLatin1String("en_US"))
        return 2;
    return 0;
}

const FeedNews::Article *FeedNews::article(int id) const
{
    for (const Article &a : m_articles)
        if (a.id == id)
            return &a;
    return nullptr;
}

QString FeedNews::picturePath(int article) { return QStringLiteral("mbnews/pic/%1.png").arg(article); }

void FeedNews::setPictureBase(const QString &base)
{
    if (base == m_pictureBase)
        return;
    m_pictureBase = base;
    ++m_revision;
}

QByteArray FeedNews::picture(int id) const
{
    const Article *a = article(id);
    if (!a)
        return QByteArray();
    auto it = m_pictures.find(id);
    if (it == m_pictures.end())
        it = m_pictures.insert(id, FeedPictures::articlePng(a->id, a->category));
    return *it;
}

QByteArray FeedNews::articleJson(const Article &a, bool full, int l) const
{
    QJsonObject o;
    o.insert(QStringLiteral("a"), a.canDiscuss ? 1 : 0);
    // odd articles by a full address on the service's host, even ones relative to it
    const bool absolute = a.id % 2 == 1 && !m_pictureBase.isEmpty();
    o.insert(QStringLiteral("b"), absolute ? m_pictureBase + picturePath(a.id) : picturePath(a.id));
    o.insert(QStringLiteral("c"), a.id);
    o.insert(QStringLiteral("d"), a.title[l]);
    o.insert(QStringLiteral("e"), FeedWire::timeText(a.updated));
    o.insert(QStringLiteral("f"), int(qMin<qsizetype>(kKept, m_seeded[l].value(a.id).size() + m_comments.value(a.id).size())));
    o.insert(QStringLiteral("g"), QString::fromUtf8(kSource.text[l]));
    if (full)
        o.insert(QStringLiteral("h"), a.content[l]);
    o.insert(QStringLiteral("i"), a.summary[l]);
    return json(o);
}

QByteArray FeedNews::types(int l) const
{
    QJsonArray ms;
    for (auto it = m_types[l].cbegin(); it != m_types[l].cend(); ++it)
        ms.append(QJsonObject { { QStringLiteral("a"), it.key() }, { QStringLiteral("b"), it.value() } });
    return json(QJsonObject { { QStringLiteral("ms"), ms } });
}

QByteArray FeedNews::top(int l) const
{
    QJsonObject o;
    o.insert(QStringLiteral("m"), QJsonDocument::fromJson(articleJson(m_articles.first(), false, l)).object());
    return json(o);
}

QByteArray FeedNews::list(int category, int l) const
{
    if (!m_types[l].contains(category))
        return QByteArray();
    QJsonArray ms;
    for (const Article &a : m_articles)
        if (a.category == category)
            ms.append(QJsonDocument::fromJson(articleJson(a, false, l)).object());
    return json(QJsonObject { { QStringLiteral("ms"), ms } });
}

QByteArray FeedNews::info(int id, int l) const
{
    const Article *a = article(id);
    if (!a)
        return QByteArray();
    return json(QJsonObject { { QStringLiteral("m"), QJsonDocument::fromJson(articleJson(*a, true, l)).object() } });
}

QByteArray FeedNews::reviews(int id, int l) const
{
    if (!article(id))
        return QByteArray();
    const QList<Comment> all = m_seeded[l].value(id) + m_comments.value(id);
    QJsonArray ms;
    for (qsizetype i = qMax<qsizetype>(0, all.size() - kKept); i < all.size(); ++i)
        ms.append(QJsonObject { { QStringLiteral("b"), all.at(i).petname }, { QStringLiteral("c"), all.at(i).content },
                                { QStringLiteral("d"), FeedWire::timeText(all.at(i).at) } });
    return json(QJsonObject { { QStringLiteral("ms"), ms } });
}

bool FeedNews::addComment(int id, const QString &petname, const QString &content, qint64 t)
{
    const Article *a = article(id);
    if (!a || !a->canDiscuss || content.trimmed().isEmpty())
        return false;
    QList<Comment> &list = m_comments[id];
    list << Comment { petname.left(40), content.left(2000), t };
    if (list.size() > kKept)
        list.removeFirst();
    ++m_revision;
    return true;
}

QList<int> FeedNews::categoryIds() const { return m_types[0].keys(); }

QList<int> FeedNews::articleIds() const
{
    QList<int> ids;
    for (const Article &a : m_articles)
        ids << a.id;
    return ids;
}
